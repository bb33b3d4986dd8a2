#include "source/copy_statement.h"

#include <cstddef>

#include "source/source_characters.h"

namespace kelpran {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

enum class TokenKind { kWord, kLiteral, kPseudoText, kFullStop };

struct Token {
  TokenKind kind;
  std::string text;
};

// The end of the literal that opens at `start`: just past its closing
// quote, a doubled quote standing for itself; the end of `text` when it is
// not closed.
std::size_t LiteralEnd(std::string_view text, std::size_t start) {
  const char quote = text[start];
  std::size_t i = start + 1;
  while (i < text.size()) {
    if (text[i] == quote) {
      if (i + 1 < text.size() && text[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return text.size();
}

// A full stop, comma or semicolon separates when a space or the end
// follows it.
bool SeparatesAt(std::string_view text, std::size_t i) {
  return IsSeparator(text[i]) && (i + 1 == text.size() || IsSpace(text[i + 1]));
}

// The statement's text cut into words, literals, pseudo-texts and the full
// stop; false when a literal or a pseudo-text is left open.
bool Tokenize(std::string_view text, std::vector<Token>* tokens) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsSpace(c)) {
      ++i;
    } else if (text.substr(i, 2) == "==") {
      const std::size_t close = text.find("==", i + 2);
      if (close == std::string_view::npos) return false;
      tokens->push_back({TokenKind::kPseudoText,
                         std::string(text.substr(i + 2, close - i - 2))});
      i = close + 2;
    } else if (IsQuote(c)) {
      const std::size_t end = LiteralEnd(text, i);
      if (text[end - 1] != c || end == i + 1) return false;
      tokens->push_back(
          {TokenKind::kLiteral, std::string(text.substr(i, end - i))});
      i = end;
    } else if (SeparatesAt(text, i)) {
      if (c == '.') tokens->push_back({TokenKind::kFullStop, "."});
      ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !IsSpace(text[i]) && !SeparatesAt(text, i) &&
             text.substr(i, 2) != "==")
        ++i;
      tokens->push_back(
          {TokenKind::kWord, std::string(text.substr(start, i - start))});
    }
  }
  return true;
}

// The words of a pseudo-text.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text.push_back(' ');
    text += word;
  }
  return text;
}

// An operand of REPLACING as its words.
std::optional<std::vector<std::string>> Operand(const Token& token) {
  switch (token.kind) {
    case TokenKind::kPseudoText:
      return WordsOf(token.text);
    case TokenKind::kWord:
    case TokenKind::kLiteral:
      return std::vector<std::string>{token.text};
    case TokenKind::kFullStop:
      break;
  }
  return std::nullopt;
}

// The name a literal gives, without its quotes.
std::string NameOf(const Token& token) {
  if (token.kind != TokenKind::kLiteral) return token.text;
  return token.text.substr(1, token.text.size() - 2);
}

bool IsName(const Token& token) {
  return token.kind == TokenKind::kWord || token.kind == TokenKind::kLiteral;
}

bool IsWordToken(const Token& token, std::string_view word) {
  return token.kind == TokenKind::kWord && SameWord(token.text, word);
}

// Matches `word` at `at` of `line`: its letters without regard to case,
// but for a literal's, which are matched as written.
bool WordAt(std::string_view line, std::size_t at, std::string_view word) {
  if (line.size() - at < word.size()) return false;
  const bool literal = IsQuote(word.front());
  for (std::size_t k = 0; k < word.size(); ++k) {
    const char a = line[at + k];
    if (literal ? a != word[k] : Upper(a) != Upper(word[k])) return false;
  }
  return true;
}

// The end of the text `from` matches at `at` of `line`, or npos. A match
// that begins or ends with a name's character must not run on into a
// longer name.
std::size_t MatchEnd(std::string_view line, std::size_t at,
                     const CopyReplacement& replacement) {
  using Part = CopyReplacement::Part;
  const std::vector<std::string>& from = replacement.from;
  if (from.empty()) return std::string_view::npos;
  if (replacement.part != Part::kTrailing &&
      IsNameCharacter(from.front().front()) && at > 0 &&
      IsNameCharacter(line[at - 1]))
    return std::string_view::npos;
  std::size_t i = at;
  for (std::size_t w = 0; w < from.size(); ++w) {
    if (w > 0) {
      const std::size_t spaced = i;
      while (i < line.size() && IsSpace(line[i])) ++i;
      if (i == spaced) return std::string_view::npos;
    }
    if (!WordAt(line, i, from[w])) return std::string_view::npos;
    i += from[w].size();
  }
  if (replacement.part != Part::kLeading &&
      IsNameCharacter(from.back().back()) && i < line.size() &&
      IsNameCharacter(line[i]))
    return std::string_view::npos;
  // The part of a name: there is more of the name on its other side.
  if (replacement.part == Part::kLeading &&
      (i == line.size() || !IsNameCharacter(line[i])))
    return std::string_view::npos;
  if (replacement.part == Part::kTrailing &&
      (at == 0 || !IsNameCharacter(line[at - 1])))
    return std::string_view::npos;
  return i;
}

}  // namespace

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

bool CopyStatementText::Add(char type, std::string_view text) {
  switch (type) {
    case ' ':
    case 'Z':
    case 'X':
    case 'T':
      text_.push_back(' ');
      return false;
    case '*':
      // A comment line inside the statement is no part of it.
      return false;
    case '.': {
      // Inside pseudo-text a full stop is part of the text.
      std::size_t marks = 0;
      for (std::size_t at = text_.find("=="); at != std::string::npos;
           at = text_.find("==", at + 2))
        ++marks;
      text_.append(". ");
      return marks % 2 == 0;
    }
    default:
      text_.append(text);
      return false;
  }
}

std::optional<CopyStatement> ParseCopyStatement(std::string_view text) {
  std::vector<Token> tokens;
  if (!Tokenize(text, &tokens)) return std::nullopt;
  if (tokens.size() < 2 || tokens.back().kind != TokenKind::kFullStop)
    return std::nullopt;
  std::size_t i = 0;
  auto at = [&tokens](std::size_t k) -> const Token& { return tokens[k]; };
  if (!IsName(at(i))) return std::nullopt;
  CopyStatement statement;
  statement.name = NameOf(at(i++));
  if (statement.name.empty()) return std::nullopt;
  if (IsWordToken(at(i), "OF") || IsWordToken(at(i), "IN")) {
    ++i;
    if (!IsName(at(i))) return std::nullopt;
    statement.library = NameOf(at(i++));
  }
  if (IsWordToken(at(i), "SUPPRESS")) {
    ++i;
    if (IsWordToken(at(i), "PRINTING")) ++i;
  }
  if (IsWordToken(at(i), "REPLACING")) {
    ++i;
    while (at(i).kind != TokenKind::kFullStop) {
      using Part = CopyReplacement::Part;
      Part part = Part::kWhole;
      if (IsWordToken(at(i), "LEADING") || IsWordToken(at(i), "TRAILING")) {
        part = IsWordToken(at(i), "LEADING") ? Part::kLeading : Part::kTrailing;
        ++i;
      }
      std::optional<std::vector<std::string>> from = Operand(at(i++));
      if (!from.has_value() || from->empty() || !IsWordToken(at(i), "BY"))
        return std::nullopt;
      // Part of a word is one word.
      if (part != Part::kWhole && from->size() != 1) return std::nullopt;
      ++i;
      std::optional<std::vector<std::string>> to = Operand(at(i));
      if (!to.has_value()) return std::nullopt;
      ++i;
      statement.replacements.push_back({std::move(*from), Joined(*to), part});
    }
  }
  if (i != tokens.size() - 1) return std::nullopt;
  return statement;
}

std::string ApplyReplacements(
    std::string_view line, const std::vector<CopyReplacement>& replacements) {
  std::string result;
  result.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    bool replaced = false;
    for (const CopyReplacement& replacement : replacements) {
      const std::size_t end = MatchEnd(line, i, replacement);
      if (end == std::string_view::npos) continue;
      result += replacement.to;
      i = end;
      replaced = true;
      break;
    }
    if (replaced) continue;
    // A literal is one piece of text: nothing is found inside it.
    const std::size_t end = IsQuote(line[i]) ? LiteralEnd(line, i) : i + 1;
    result.append(line.substr(i, end - i));
    i = end;
  }
  return result;
}

}  // namespace kelpran
