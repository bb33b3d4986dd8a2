/*
 * Checks how a byte stream is cut into message bodies by their Content-Length headers, and how a
 * body is framed for sending. Bytes go into a MessageReader by Append and come out by calling Next
 * until it reports kNeedMore. A bad header comes out as a frame of its own with the reason as its
 * body, and reading goes on behind it.
 */
#include "lsp/message_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran::lsp {
namespace {

// Every frame the reader gives for `pieces` fed one after the other, a
// message as its body and a bad header as "!" and its reason.
std::vector<std::string> Frames(const std::vector<std::string>& pieces) {
  MessageReader reader;
  std::vector<std::string> frames;
  for (const std::string& piece : pieces) {
    reader.Append(piece);
    // Drains the reader after each piece, since one piece may complete several messages or none. A
    // bad header does not end the loop, so the message after it is collected too.
    for (Frame frame = reader.Next(); frame.kind != FrameKind::kNeedMore;
         frame = reader.Next()) {
      frames.push_back(frame.kind == FrameKind::kMessage ? frame.body
                                                         : "!" + frame.body);
    }
  }
  return frames;
}

// Pieces are what successive reads deliver; frames are the results over all of them, in order.
struct FramingCase {
  const char* name;
  std::vector<std::string> pieces;
  std::vector<std::string> frames;
};

class FramingTest : public ::testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, CutsTheStreamIntoBodies) {
  EXPECT_EQ(Frames(GetParam().pieces), GetParam().frames);
}

// SplitEverywhere cuts inside the header name, between \r and \n, and inside the body, and must
// still give "abc". HugeLength is a well-formed number and so gets a different reason from 1x and
// -1. EmptyBody is a complete message with an empty body, while PartialBody has two of five bytes
// and gives no frame.
INSTANTIATE_TEST_SUITE_P(
    Streams, FramingTest,
    ::testing::Values(
        FramingCase{"Whole", {"Content-Length: 2\r\n\r\n{}"}, {"{}"}},
        FramingCase{"TwoInOnePiece",
                    {"Content-Length: 1\r\n\r\naContent-Length: 2\r\n\r\nbc"},
                    {"a", "bc"}},
        // A message split anywhere, in the header and in the body.
        FramingCase{"SplitEverywhere",
                    {"Cont", "ent-Length: 3\r", "\n\r", "\nab", "c"},
                    {"abc"}},
        FramingCase{"OtherHeadersAndCase",
                    {"content-type: application/vscode-jsonrpc; "
                     "charset=utf-8\r\nCONTENT-LENGTH:  4 \r\n\r\nnull"},
                    {"null"}},
        FramingCase{"BareNewlines", {"Content-Length: 1\n\nx"}, {"x"}},
        FramingCase{"EmptyBody", {"Content-Length: 0\r\n\r\n"}, {""}},
        // A bad header block is skipped; the message after it is read.
        FramingCase{"NoLength",
                    {"X-Other: 1\r\n\r\nContent-Length: 1\r\n\r\ny"},
                    {"!no Content-Length header", "y"}},
        FramingCase{"LengthNotANumber",
                    {"Content-Length: 1x\r\n\r\nContent-Length: 1\r\n\r\nz"},
                    {"!bad Content-Length", "z"}},
        FramingCase{"NegativeLength",
                    {"Content-Length: -1\r\n\r\n"},
                    {"!bad Content-Length"}},
        FramingCase{"HugeLength",
                    {"Content-Length: 999999999999\r\n\r\n"},
                    {"!Content-Length too large"}},
        FramingCase{
            "NoColon", {"garbage\r\n\r\n"}, {"!header line without a colon"}},
        // A body not yet complete waits for the rest.
        FramingCase{"PartialBody", {"Content-Length: 5\r\n\r\nab"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One byte over the limit without a line end. The reader must give up instead of buffering on, and
// must drop what it holds: any 'h' left over would spoil the header appended next.
TEST(Framing, SkipsAHeaderBlockThatNeverEnds) {
  MessageReader reader;
  reader.Append(std::string(MessageReader::kMostHeaderBytes + 1, 'h'));
  const Frame frame = reader.Next();
  EXPECT_EQ(frame.kind, FrameKind::kBadHeader);
  EXPECT_FALSE(reader.holds_partial());
  reader.Append("Content-Length: 1\r\n\r\nq");
  EXPECT_EQ(reader.Next().body, "q");
}

// The length counts bytes, not characters. The second body is two characters in three bytes; a
// length of 2 would cut it after \xc3 and the round trip through the reader would fail.
TEST(Framing, FramesABodyForTheWire) {
  EXPECT_EQ(FrameMessage("{\"a\":1}"), "Content-Length: 7\r\n\r\n{\"a\":1}");
  EXPECT_EQ(Frames({FrameMessage("h\xc3\xa9")}),
            std::vector<std::string>{"h\xc3\xa9"});
}

}  // namespace
}  // namespace kelpran::lsp
