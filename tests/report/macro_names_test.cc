#include "report/macro_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

using testing_support::HandSetLine;
using testing_support::RecordingDiagnostics;

// Each name once, in byte order, with its calls in program order; its file
// counts as read from the first call that opened it.
TEST(NamedMacrosTest, EachNameOnceInByteOrderWithItsCalls) {
  DiagnosticCatalogue catalogue;
  HandSetLine lines;
  RecordingDiagnostics recorded;
  Diagnostics diagnostics{catalogue, lines, recorded};
  XrefModel model{diagnostics};
  model.MacroCalled("SHOW", "SHOW.DEF", 10, {10, 13, 16, true});
  model.MacroCalled("GONE", "GONE.DEF", 11, {11, 13, 16, false});
  model.MacroCalled("SHOW-2", "SHOW-2.DEF", 12, {12, 13, 18, true});
  model.MacroCalled("LATE", "LATE.DEF", 13, {13, 13, 16, false});
  model.MacroCalled("SHOW", "SHOW.DEF", 14, {14, 13, 16, true});
  model.MacroCalled("LATE", "LATE.DEF", 15, {15, 13, 16, true});
  std::vector<std::string> got;
  for (const NamedMacro& macro : NamedMacros(model)) {
    std::string text = std::string(macro.name) + " file " +
                       std::to_string(macro.file_read) + " calls";
    for (std::uint32_t call : macro.calls) text += " " + std::to_string(call);
    got.push_back(text);
  }
  // The macro files are numbered in the order of their first calls.
  EXPECT_EQ(got, (std::vector<std::string>{
                     "GONE file 0 calls 1", "LATE file 4 calls 3 5",
                     "SHOW file 1 calls 0 4", "SHOW-2 file 3 calls 2"}));
}

// The file defines the name at its first call, when a call could open it;
// each call uses it and leaves no translated line.
TEST(NamedMacrosTest, OccurrencesAreTheFileAndTheCalls) {
  DiagnosticCatalogue catalogue;
  HandSetLine lines;
  RecordingDiagnostics recorded;
  Diagnostics diagnostics{catalogue, lines, recorded};
  XrefModel model{diagnostics};
  model.MacroCalled("SHOW", "SHOW.DEF", 10, {10, 13, 16, true});
  model.MacroCalled("GONE", "GONE.DEF", 11, {11, 13, 16, false});
  model.MacroCalled("SHOW", "SHOW.DEF", 14, {14, 13, 16, true});
  auto text = [&model](const NamedMacro& macro) {
    std::string out;
    for (const LineOccurrence& o : MacroOccurrences(model, macro))
      out += std::to_string(o.line) + "/" + std::to_string(o.output_line) +
             (o.kind == OccurrenceKind::kDefinition ? "D " : "U ");
    return out;
  };
  const std::vector<NamedMacro> macros = NamedMacros(model);
  ASSERT_EQ(macros.size(), 2u);
  EXPECT_EQ(text(macros[0]), "11/0U ");
  EXPECT_EQ(text(macros[1]), "10/0D 10/0U 14/0U ");
}

TEST(NamedMacrosTest, NoneWithoutCalls) {
  DiagnosticCatalogue catalogue;
  HandSetLine lines;
  RecordingDiagnostics recorded;
  Diagnostics diagnostics{catalogue, lines, recorded};
  const XrefModel model{diagnostics};
  EXPECT_TRUE(NamedMacros(model).empty());
}

}  // namespace
}  // namespace kelpran
