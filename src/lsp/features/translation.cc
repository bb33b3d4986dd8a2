/*
 * Hands out the translated program held in the analysis, either as one text with the source line
 * of each translated line, or as the lines that came from one source line. Both rely on
 * translated_lines and translated_sources running in parallel.
 */
#include "lsp/features/translation.h"

namespace kelpran::lsp {

ProgramTranslation TranslationOf(const DocumentAnalysis& analysis) {
  ProgramTranslation translation;
  const DocumentTexts& texts = analysis.texts;
  translation.lines.reserve(texts.translated_lines.size());
  for (std::size_t i = 0; i < texts.translated_lines.size(); ++i) {
    translation.text.append(texts.translated_lines[i]).push_back('\n');
    // Keeps one entry per line of text; a line without a recorded source gets 0.
    translation.lines.push_back(
        i < texts.translated_sources.size() ? texts.translated_sources[i] : 0);
  }
  return translation;
}

std::vector<std::string> TranslatedLinesOf(const DocumentAnalysis& analysis,
                                           std::uint32_t line) {
  std::vector<std::string> lines;
  const DocumentTexts& texts = analysis.texts;
  for (std::size_t i = 0;
       i < texts.translated_sources.size() && i < texts.translated_lines.size();
       ++i)
    if (texts.translated_sources[i] == line)
      lines.push_back(texts.translated_lines[i]);
  return lines;
}

}  // namespace kelpran::lsp
