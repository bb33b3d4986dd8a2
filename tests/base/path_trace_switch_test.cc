#include "base/path_trace_switch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelpran {
namespace {

// What the switch reads after each step: "on" and "off" set it as the run
// parameters and the directives do, "D" passes a DECLARATIVES word.
std::string Switched(std::initializer_list<const char*> steps) {
  PathTraceSwitch path_trace;
  std::string seen;
  for (std::string_view step : steps) {
    if (step == "D") {
      path_trace.PassDeclaratives();
    } else {
      path_trace.Set(step == "on");
    }
    seen += path_trace.on() ? '1' : '0';
  }
  return seen;
}

TEST(PathTraceSwitch, DeclarativesTurnItOffUntilTheirEnd) {
  const struct {
    std::initializer_list<const char*> steps;
    const char* expected;
  } kCases[] = {
      // Off inside, back on after END DECLARATIVES.
      {{"on", "D", "D"}, "101"},
      // Off before stays off.
      {{"off", "D", "D"}, "000"},
      // A directive inside the section holds until its end, which gives
      // back the setting from before it.
      {{"on", "D", "on", "D"}, "1011"},
      {{"off", "D", "on", "D"}, "0010"},
      // After END DECLARATIVES the directives decide again, and a later
      // DECLARATIVES word changes nothing.
      {{"on", "D", "D", "off", "D", "on", "D"}, "1010011"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Switched(c.steps), c.expected);
}

}  // namespace
}  // namespace kelpran
