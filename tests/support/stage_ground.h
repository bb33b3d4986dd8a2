#ifndef KELPRAN_TESTS_SUPPORT_STAGE_GROUND_H_
#define KELPRAN_TESTS_SUPPORT_STAGE_GROUND_H_

// What every output-side stage stands on: the settings, the diagnostics,
// the run state and the format table, for the fixtures that build one stage
// by hand. Its members carry the fixtures' own names, so that a fixture
// derives from it and goes on as before.

#include <string>
#include <string_view>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "source/format_table.h"
#include "support/recording_sinks.h"

namespace kelpran::testing_support {

/// A format table record: `word` of class `class_letter` in `division`
/// (blank: every division), with its position code when it has one.
inline std::string TableRecord(std::string_view word, char class_letter,
                               char division = ' ',
                               std::string_view position = "") {
  std::string record(1, division);
  record.append(PadTo(word, 30));
  record.push_back(class_letter);
  if (!position.empty()) record.append(PadTo(position, 2));
  return record;
}

struct StageGround {
  Settings settings_;
  TestDiagnostics diagnostics_under_test_;
  Diagnostics& diagnostics_ = diagnostics_under_test_.diagnostics;
  RunState state_;
  FormatTable table_{settings_, diagnostics_, state_.division.letter()};
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_STAGE_GROUND_H_
