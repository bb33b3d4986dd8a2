#ifndef KELPRAN_DRIVER_RUN_PARAMETERS_H_
#define KELPRAN_DRIVER_RUN_PARAMETERS_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/growing_text.h"
#include "base/settings.h"
#include "platform/console.h"

namespace kelpran {

/// Turns a 40-character layout value into its layout: the names DEC, ANS and
/// UTAH, or a four-character code whose faulty parts fall back to "6" and
/// "061".
Layout ResolveLayout(std::string_view value);

inline constexpr std::size_t kKeywordWidth = 8;
inline constexpr int kTableEntries = 20;
inline constexpr int kParameterCount = 15;
inline constexpr std::size_t kCommandLineWidth = 200;

/// One keyword/value pair of a parameter table. A value is 40 characters;
/// the value of a file-name parameter grows to hold a longer name.
struct Parameter {
  FixedText<kKeywordWidth> keyword;
  GrowingText<kNameWidth> value;
};

/// A table of keyword/value pairs; only the first `count` are in use.
using ParameterTable = std::array<Parameter, kTableEntries>;

/// The fifteen run parameters with their defaults, in table order.
ParameterTable DefaultParameters();

/// The command-line text and where its arguments lie in it. Each argument
/// is one value, or several separated by commas: a space inside an argument
/// is part of its value, and only a space between arguments separates.
struct CommandLine {
  /// The arguments joined by single spaces, padded to 200 characters; a
  /// longer text is kept whole, with one space after it.
  std::string text;
  /// For each position of `text`, from the first: whether it belongs to an
  /// argument rather than to the spaces between and after them.
  std::vector<bool> in_argument;
};

/// The command-line text of `arguments`.
CommandLine CommandLineText(const std::vector<std::string>& arguments);

/// The command-line fetch: applies `command_line` to the first `count`
/// entries of `table`, prints the parameter confirmation, warns on standard
/// error of every keyword it does not know and every value past the last
/// parameter, and returns 0.
int COMMLINE(ParameterTable& table, int count, const CommandLine& command_line,
             Console& console);

/// Fills `settings` from the resolved values of the parameter table.
void DeriveSettings(const ParameterTable& table, Settings* settings);

/// Warns on standard error of every value outside its parameter's set,
/// naming it and what it is taken as. The values are used all the same.
void WarnOfValues(const ParameterTable& table, const Settings& settings,
                  Console& console);

/// Fills the parameter table with its defaults, applies the command line,
/// prints the confirmation, keeps what it showed and derives the settings.
/// Returns the result of the fetch.
int ResolveParameters(const CommandLine& command_line, Console& console,
                      Settings* settings);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_RUN_PARAMETERS_H_
