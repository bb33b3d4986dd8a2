/*
 * Turns the words of a document into highlighting tokens, line by line. SemanticTokens first finds
 * the PROCEDURE DIVISION header, then passes each word outside literals and EXEC blocks to
 * TokenOf, which tests it against the word tables and prefixes. Two pieces of state steer the
 * walk: in_exec lasts across lines, while after_quit starts afresh on each line. Since lines and
 * their words are read in order, the result needs no sorting.
 */
#include "lsp/features/semantic_tokens.h"

#include <algorithm>
#include <optional>

#include "lsp/features/source_words.h"

namespace kelpran::lsp {

namespace {

// The words the format table classes as structure keywords.
constexpr std::array<std::string_view, 26> kStructureKeywords{
    "ADMIT",     "ASSUME",     "BEGIN",    "CASE",  "EPROC",     "FI",
    "IPROC",     "OTHERWISE",  "POSIT",    "PROC",  "PROCBEGIN", "PSVNAME",
    "PSVTHREAD", "QUIT",       "RCALL",    "RESET", "RETURN",    "RPROC",
    "SELECT",    "SELECTCASE", "SEQUENCE", "SREAD", "SWRITE",    "UNLESS",
    "UNTIL",     "WHILE"};

constexpr std::array<std::string_view, 10> kDirectives{
    "&DEFINE", "&IFDEF",     "&IFDEFALL", "&IFDEFANY", "&ELSE",
    "&ENDIF",  "&INCLUSION", "&TRACEON",  "&TRACEOFF", "&PARAM"};

constexpr std::array<std::string_view, 7> kPercentSymbols{
    "%PROG", "%PARA", "%YYMMDD", "%1", "%MACRO", "%QUOTE", "%APOST"};

bool IsOneOf(std::string_view word, const auto& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The token a word of the source is, if any. `procedure` says whether the
// line is in the PROCEDURE DIVISION, `after_quit` whether the word comes
// right after a QUIT.
std::optional<SemanticToken> TokenOf(const SourceWord& word, bool procedure,
                                     bool after_quit) {
  SemanticToken token;
  token.first_column = word.first_column;
  token.last_column = word.last_column;
  const std::string_view text = word.key;
  // Directives, %-symbols and macro calls are tested before the division check, so they give
  // tokens in any division. The keys are in upper case, so &ifdef matches &IFDEF.
  if (IsOneOf(text, kDirectives)) {
    token.type = TokenType::kMacro;
    token.modifiers = token_modifier::kDefaultLibrary;
  } else if (IsOneOf(text, kPercentSymbols)) {
    token.type = TokenType::kVariable;
    token.modifiers =
        token_modifier::kReadonly | token_modifier::kDefaultLibrary;
  } else if (text.size() > 1 && text[0] == '!' && IsLetter(text[1])) {
    token.type = TokenType::kMacro;
  } else if (!procedure) {
    return std::nullopt;
  } else if (IsOneOf(text, kStructureKeywords)) {
    token.type = TokenType::kKeyword;
  } else if (text.size() > 1 && text[0] == ':' && !word.in_parentheses) {
    token.type = TokenType::kLabel;
    // In :SCAN WHILE the label names the structure and is a declaration; in QUIT :SCAN it refers
    // to one, so the modifiers stay 0.
    if (!after_quit) token.modifiers = token_modifier::kDeclaration;
  } else {
    return std::nullopt;
  }
  return token;
}

}  // namespace

std::vector<SemanticToken> SemanticTokens(const DocumentAnalysis& analysis) {
  std::vector<SemanticToken> tokens;
  const std::uint32_t procedure_division = ProcedureDivisionLine(analysis);
  const auto count =
      static_cast<std::uint32_t>(analysis.texts.source_lines.size());
  // Declared outside the loop because an EXEC block may run over several lines.
  bool in_exec = false;
  for (std::uint32_t line = 1; line <= count; ++line) {
    // Without a header the line is 0 and no line counts as procedure code; the header's own line
    // does not count either.
    const bool procedure = procedure_division != 0 && line > procedure_division;
    bool after_quit = false;
    for (const SourceWord& word : DocumentLineWords(analysis, line)) {
      // Skipped before the EXEC test, so a quoted 'EXEC' opens no block.
      if (word.literal) continue;
      // An EXEC block is another language.
      if (word.key == "EXEC") in_exec = true;
      if (in_exec) {
        // A full stop ends a block whose END-EXEC is missing.
        if (word.key == "END-EXEC" || word.full_stop) in_exec = false;
        continue;
      }
      if (std::optional<SemanticToken> token =
              TokenOf(word, procedure, after_quit)) {
        token->line = line;
        tokens.push_back(*token);
      }
      after_quit = word.key == "QUIT";
    }
  }
  return tokens;
}

}  // namespace kelpran::lsp
