#ifndef KELPRAN_TESTS_TRANSLATOR_FULL_TRANSLATOR_FIXTURE_H_
#define KELPRAN_TESTS_TRANSLATOR_FULL_TRANSLATOR_FIXTURE_H_

#include <memory>
#include <string>
#include <vector>

#include "translator_fixture.h"

namespace kelpran {
namespace structure_test {

/// One output item in short: an area-A word "P:NAME", a comment line
/// "*:TEXT", a line break "X", a line end "Z", a space "_", and every other
/// item its text as output (its first `size` characters).
inline std::string Token(const Item& item) {
  std::string token;
  switch (item.type) {
    case item_type::kAreaAName:
      token.append("P:").append(item.text.First(item.size));
      break;
    case item_type::kWholeLine:
      token.append("*:").append(item.text.Trimmed());
      break;
    case item_type::kLineBreak:
      token.append("X");
      break;
    case item_type::kEndOfLine:
      token.append("Z");
      break;
    case item_type::kSpace:
      token.append("_");
      if (item.size != 1) token.append(std::to_string(item.size));
      break;
    case item_type::kEndOfInput:
      token.append("$");
      break;
    default:
      token.append(item.text.First(item.size));
      break;
  }
  return token;
}

/// The translator with the output shown item by item.
class FullTranslatorTest : public TranslatorTest {
 protected:
  /// The main pass over `lines`; returns the output as text.
  std::vector<std::string> Run(const std::vector<std::string>& lines) {
    Start(lines);
    main_pass_->TranslateProgram();
    return Render(sink_.items());
  }

  /// `body` as the body of the first procedure, PROC P1.
  std::vector<std::string> RunBody(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"    PROC P1.", "    PROCBEGIN"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("    EPROC");
    return Run(lines);
  }

  /// Every output item, as `Token`.
  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (const Item& r : sink_.items()) tokens.push_back(Token(r));
    return tokens;
  }
};

}  // namespace structure_test
}  // namespace kelpran

#endif  // KELPRAN_TESTS_TRANSLATOR_FULL_TRANSLATOR_FIXTURE_H_
