/*
 * Drives a schedule that holds back work on a changed document until it has been quiet for a wait,
 * here 50 ms. The tests pass every time in as an offset from one fixed start, so no clock is read
 * and nothing sleeps. Each puts documents in with Changed or DueNow, then compares NextDue with
 * what TakeDue hands out and removes.
 */
#include "lsp/change_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelpran::lsp {
namespace {

using std::chrono::milliseconds;
using Uris = std::vector<std::string>;

const TimePoint kStart{};

TEST(ChangeSchedule, ADocumentIsDueAWhileAfterItsLastChange) {
  ChangeSchedule schedule(milliseconds(50));
  schedule.Changed("a", kStart);
  schedule.Changed("a", kStart + milliseconds(30));
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(80));
  // One millisecond early gives nothing and leaves the document pending; the due time itself
  // already counts as due.
  EXPECT_EQ(schedule.TakeDue(kStart + milliseconds(79)), Uris{});
  EXPECT_TRUE(schedule.Pending("a"));
  EXPECT_EQ(schedule.TakeDue(kStart + milliseconds(80)), Uris{"a"});
  EXPECT_FALSE(schedule.Pending("a"));
  EXPECT_EQ(schedule.NextDue(), std::nullopt);
}

TEST(ChangeSchedule, DueDocumentsComeEarliestFirst) {
  ChangeSchedule schedule(milliseconds(50));
  schedule.Changed("b", kStart);
  schedule.DueNow("c", kStart + milliseconds(20));
  schedule.Changed("a", kStart + milliseconds(10));
  schedule.Changed("later", kStart + milliseconds(100));
  // Due times are c 20, b 50, a 60 and later 150: DueNow adds no wait.
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(20));
  EXPECT_EQ(schedule.TakeDue(kStart + milliseconds(60)), (Uris{"c", "b", "a"}));
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(150));
}

TEST(ChangeSchedule, ADocumentThatKeepsChangingIsDueAfterTenWaits) {
  ChangeSchedule schedule(milliseconds(50));
  // A change every 40 ms, from 0 to 480: each would put it off by 50.
  for (int at = 0; at <= 480; at += 40) {
    schedule.Changed("a", kStart + milliseconds(at));
    // The last round would look at 519, past the 500 ms limit, so the time is capped at 499.
    EXPECT_EQ(schedule.TakeDue(kStart + milliseconds(std::min(at + 39, 499))),
              Uris{})
        << at;
  }
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(500));
  EXPECT_EQ(schedule.TakeDue(kStart + milliseconds(500)), Uris{"a"});
  // The next change waits from itself again.
  schedule.Changed("a", kStart + milliseconds(510));
  EXPECT_EQ(schedule.NextDue(), kStart + milliseconds(560));
}

TEST(ChangeSchedule, AForgottenDocumentIsNotDue) {
  ChangeSchedule schedule(milliseconds(50));
  schedule.Changed("a", kStart);
  schedule.Forget("a");
  // Forgetting a document that was never scheduled must be harmless.
  schedule.Forget("never");
  EXPECT_EQ(schedule.TakeDue(kStart + milliseconds(100)), Uris{});
}

}  // namespace
}  // namespace kelpran::lsp
