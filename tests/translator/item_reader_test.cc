#include "translator/item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_sinks.h"
#include "support/test_pipeline.h"

namespace kelpran {
namespace {

using testing_support::RecordingSink;
using testing_support::RecordingTrace;
using Words = std::vector<std::string>;

// The reader over source lines (their text from column 8 on), reading every
// item; records the words it shows and the words that reach the output.
class ItemReaderTest : public ::testing::Test {
 protected:
  ItemReaderTest() {
    pipeline_.AddWords({"MOVE", "EXEC", "SELECT", "DISPLAY"}, 'V');
    pipeline_.AddWords({"TO", "INTO", "FROM"}, 'R');
  }

  void ReadAll(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "000100 " + line + "\n";
    pipeline_.Start(text);
    ItemReader& reader = pipeline_.Translate(sink_, trace_).reader;
    for (reader.NextItem(); !reader.end_of_items(); reader.NextItem())
      if (IsWord(reader.item()))
        seen_.emplace_back(reader.item().text.Trimmed());
  }

  Words Output() const {
    Words words;
    for (const Item& item : sink_.items())
      if (IsWord(item)) words.emplace_back(item.text.Trimmed());
    return words;
  }

  testing_support::TestPipeline pipeline_;
  RecordingSink sink_;
  RecordingTrace trace_;
  Words seen_;
};

// The text of an EXEC block after its EXEC word goes to the output as it
// stands; the translator sees EXEC and what follows END-EXEC.
TEST_F(ItemReaderTest, TheTextOfAnExecBlockGoesStraightToTheOutput) {
  ReadAll({"    EXEC SQL SELECT NAME INTO :WS-NAME",
           "    FROM T END-EXEC MOVE A TO B"});
  EXPECT_EQ(seen_, (Words{"EXEC", "MOVE", "A", "TO", "B"}));
  EXPECT_EQ(Output(), (Words{"SQL", "SELECT", "NAME", "INTO", ":WS-NAME",
                             "FROM", "T", "END-EXEC"}));
  EXPECT_TRUE(pipeline_.recorded.messages().empty());
}

// A full stop that ends a block without its END-EXEC is warned of at the
// EXEC line, once the translator reads on.
TEST_F(ItemReaderTest, AFullStopEndingAnExecBlockIsWarnedOfAtItsLine) {
  ReadAll({"    MOVE A TO B", "    EXEC SQL COMMIT. DISPLAY C"});
  EXPECT_EQ(seen_, (Words{"MOVE", "A", "TO", "B", "EXEC", "DISPLAY", "C"}));
  EXPECT_EQ(Output(), (Words{"SQL", "COMMIT"}));
  EXPECT_EQ(pipeline_.recorded.messages(),
            (Words{"2: warning: END-EXEC missing: the full stop ends the EXEC "
                   "block"}));
}

}  // namespace
}  // namespace kelpran
