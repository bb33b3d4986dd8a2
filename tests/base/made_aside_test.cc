/*
 * Checks that MadeAside makes its value on another thread while the caller goes on, and that Take
 * hands over the value or throws what the making threw.
 */
#include "base/made_aside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace kelpran {
namespace {

TEST(MadeAsideTest, TheValueIsMadeWhileTheCallerGoesOn) {
  std::atomic<bool> caller_went_on{false};
  MadeAside<std::string> made([&] {
    while (!caller_went_on) std::this_thread::yield();
    return std::string("MADE");
  });
  // The value waits for this: made on the caller's thread it never would.
  caller_went_on = true;
  EXPECT_EQ(made.Take(), "MADE");
}

TEST(MadeAsideTest, AFailureInMakingPassesOnWhenTheValueIsTaken) {
  MadeAside<int> made([]() -> int { throw std::runtime_error("no value"); });
  EXPECT_THROW(
      {
        try {
          made.Take();
        } catch (const std::runtime_error& failure) {
          EXPECT_STREQ(failure.what(), "no value");
          // Thrown again so that EXPECT_THROW still sees the exception; the inner catch only
          // checks its message.
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace kelpran
