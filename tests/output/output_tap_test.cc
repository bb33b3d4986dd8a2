/*
 * Checks in which order an output tap hands an item to its sinks and what it publishes as the last
 * output word. The fixture wires one tap to four recording sinks that append to a shared list, so
 * a test hands in an item and compares that list. The parameterized tests reuse this wiring but
 * read the subtype and verb from the object the tap was built with. They first hand in two words,
 * so that a case can show either a change or the earlier value kept.
 */
#include "output/output_tap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/run_state.h"
#include "source/item.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

using testing_support::RecordingSink;

// Holds a view, not a copy, so the text must outlive it; the tests pass string literals.
struct Handed {
  char type;
  char subtype;
  std::string_view text;
};

// Takes the size from the text as given, so an empty text yields size 0.
Item ItemOf(const Handed& handed) {
  Item item;
  item.type = handed.type;
  item.subtype = handed.subtype;
  item.text.Assign(handed.text);
  item.size = static_cast<std::uint16_t>(handed.text.size());
  return item;
}

class OutputTapTest : public ::testing::Test {
 protected:
  OutputTapTest() {
    // The recorder is absent here because the tap gets it through its constructor.
    tap_.AddListener(&listener_);
    tap_.AddFollower(&follower_);
    tap_.AddEndOfInputListener(&end_listener_);
    // Each sink notes its name, so the order they are told in shows.
    listener_.on_receive = [this](const Item&) { told_.push_back("listener"); };
    recorder_.on_receive = [this](const Item&) { told_.push_back("recorder"); };
    follower_.on_receive = [this](const Item&) { told_.push_back("follower"); };
    end_listener_.on_receive = [this](const Item&) { told_.push_back("end"); };
  }

  void Hand(const Handed& handed) {
    Item item = ItemOf(handed);
    tap_.Receive(item);
  }

  LastOutputWord last_output_;
  RecordingSink recorder_;
  RecordingSink listener_;
  RecordingSink follower_;
  RecordingSink end_listener_;
  // Declared after the sinks and the last-word object because it is built from references to them,
  // and so is destroyed before them.
  OutputTap tap_{recorder_, last_output_};
  std::vector<std::string> told_;
};

TEST_F(OutputTapTest, TellsListenersThenTheRecorderThenFollowers) {
  Hand({item_type::kWord, ' ', "MOVE"});
  EXPECT_EQ(told_,
            (std::vector<std::string>{"listener", "recorder", "follower"}));
}

TEST_F(OutputTapTest, FollowersAreNotToldLayoutItems) {
  for (char type :
       {item_type::kSpace, item_type::kEndOfLine, item_type::kLineBreak,
        item_type::kTab, item_type::kWholeLine}) {
    // One fixture serves all the types, so names left from the previous type would spoil the
    // comparison.
    told_.clear();
    Hand({type, ' ', ""});
    EXPECT_EQ(told_, (std::vector<std::string>{"listener", "recorder"}))
        << "type '" << type << "'";
  }
}

TEST_F(OutputTapTest, TheEndOfInputReachesItsListenersLast) {
  Hand({item_type::kEndOfInput, ' ', ""});
  EXPECT_EQ(told_, (std::vector<std::string>{"listener", "recorder", "follower",
                                             "end"}));
}

struct LastWordCase {
  Handed item;
  char last_subtype;
  const char* last_verb;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its item
// instead of as raw bytes.
void PrintTo(const LastWordCase& c, std::ostream* os) {
  *os << "type '" << c.item.type << "' subtype '" << c.item.subtype << "' "
      << c.item.text;
}

class LastOutputWordTest : public OutputTapTest,
                           public ::testing::WithParamInterface<LastWordCase> {
};

TEST_P(LastOutputWordTest, TheTapPublishesTheLastWord) {
  const LastWordCase& c = GetParam();
  // These two leave subtype 'L' and verb "ADD". The layout cases carry subtype 'V' on purpose: if
  // {'X', 'V', "BREAK"} counted as a word, the result would be 'V' instead of 'L'.
  Hand({'W', 'V', "ADD"});
  Hand({'W', 'L', "05"});
  Hand(c.item);
  EXPECT_EQ(last_output_.subtype(), c.last_subtype);
  // The published verb has a fixed width of 30, so the expected text is padded before comparing.
  EXPECT_EQ(last_output_.verb().View(), PadTo(c.last_verb, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Items, LastOutputWordTest,
    ::testing::Values(
        // Layout items, comment lines and the end of input leave the last
        // subtype alone.
        LastWordCase{{'X', 'V', "BREAK"}, 'L', "ADD"},
        LastWordCase{{'T', 'V', "TAB"}, 'L', "ADD"},
        LastWordCase{{'Z', 'V', "EOL"}, 'L', "ADD"},
        LastWordCase{{'*', 'V', "* NOTE"}, 'L', "ADD"},
        LastWordCase{{' ', 'V', " "}, 'L', "ADD"},
        LastWordCase{{'$', 'V', ""}, 'L', "ADD"},
        // Any other item sets it, skipped by the selection or not.
        LastWordCase{{'W', 'D', "CUST-NAME"}, 'D', "ADD"},
        LastWordCase{{'L', ' ', "\"Q\""}, ' ', "ADD"},
        LastWordCase{{',', ' ', ","}, ' ', "ADD"},
        LastWordCase{{'.', ' ', "."}, ' ', "ADD"},
        // A verb also becomes the last verb, cut at 30 characters.
        LastWordCase{{'W', 'V', "SUBTRACT"}, 'V', "SUBTRACT"},
        LastWordCase{{'P', 'V', "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"},
                     'V',
                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}));

}  // namespace
}  // namespace kelpran
