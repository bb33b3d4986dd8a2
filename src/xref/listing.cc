#include "xref/listing.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/digits.h"
#include "base/fixed_text.h"
#include "source/item.h"

namespace kelpran {

namespace {

constexpr std::array<std::string_view, 4> kEmptyBanner = {
    "**************************************",
    "*   NO COBOL TEXT IN SOURCE FILE     *",
    "*   NOTHING TO CROSS REFERENCE       *",
    "**************************************",
};
constexpr std::array<std::string_view, 4> kTooManyItemsBanner = {
    "*****************************************",
    "* PROGRAM TOO COMPLEX - TOO MANY ITEMS  *",
    "* CROSS REFERENCE INCOMPLETE            *",
    "*****************************************",
};
constexpr std::array<std::string_view, 4> kTooManyReferencesBanner = {
    "*********************************************",
    "* PROGRAM TOO COMPLEX - TOO MANY REFERENCES *",
    "* CROSS REFERENCE INCOMPLETE                *",
    "*********************************************",
};

constexpr bool AllOfWidth(const std::array<std::string_view, 4>& lines,
                          std::size_t width) {
  for (std::string_view line : lines)
    if (line.size() != width) return false;
  return true;
}
static_assert(AllOfWidth(kEmptyBanner, 38));
static_assert(AllOfWidth(kTooManyItemsBanner, 41));
static_assert(AllOfWidth(kTooManyReferencesBanner, 45));

// A listing line is built in a buffer wider than any record; positions are
// counted from 1.
constexpr int kBufferWidth = 160;
constexpr int kRecordWidth = 132;
constexpr int kLabelPosition = 32;
constexpr int kFirstNumberPosition = 41;
constexpr int kNumberWidth = 5;
static_assert(kXrefWideWidth <= kBufferWidth &&
              kXrefNarrowWidth <= kBufferWidth);

void ShowLines(Console& console, const std::array<std::string_view, 4>& lines) {
  for (std::string_view line : lines) console.WriteLine(line);
}

}  // namespace

std::string XrefClassLabel(char item_class) {
  switch (item_class) {
    case item_subtype::kReservedWord:
      return "Reserved";
    case item_subtype::kVerb:
      return "Verb    ";
    case item_subtype::kLevelNumber:  // and kLiteralWord
    case item_subtype::kNumeric:
      return "Literal ";
    case item_subtype::kParagraphName:
      return "Paragrph";
    case item_subtype::kDataName:
      return "Dataname";
    default:
      return std::string(1, item_class) + "       ";
  }
}

namespace {

// A line number right-aligned in 5 positions, leading zeros as spaces; 0
// keeps its one digit.
std::array<char, kNumberWidth> EditLineNumber(std::uint32_t line) {
  std::array<char, kNumberWidth> out;
  out.fill(' ');
  int i = kNumberWidth;
  do {
    out[static_cast<std::size_t>(--i)] = static_cast<char>('0' + line % 10);
    line /= 10;
  } while (line != 0 && i > 0);
  return out;
}

// Builds the listing lines of one entry after another and writes them. A
// failed write is shown once; the listing goes on.
class ListingWriter {
 public:
  ListingWriter(const CrossReference& xref, const FileName& listing_name,
                Console& console, TextOutput& output)
      : xref_(xref),
        listing_name_(listing_name),
        console_(console),
        output_(output) {}

  void ListEntry(std::uint32_t entry_number) {
    const XrefEntry& entry = xref_.entry(entry_number);
    buffer_.fill(' ');
    pointer_ = 1;
    Place(entry.name.View());
    pointer_ = kLabelPosition;
    Place(XrefClassLabel(entry.item_class));
    pointer_ = kFirstNumberPosition;
    for (const NameReference& reference : xref_.ReferencesOf(entry_number)) {
      if (pointer_ + 7 > xref_.line_width()) {
        FinishLine();
        buffer_.fill(' ');
        pointer_ = kFirstNumberPosition;
      }
      // A number always fits: the line is ended before one would pass
      // the line width, which is within the buffer.
      const std::array<char, kNumberWidth> edited =
          EditLineNumber(reference.line % kXrefLineModulus);
      std::memcpy(&buffer_[static_cast<std::size_t>(pointer_ - 1)],
                  edited.data(), kNumberWidth);
      pointer_ += kNumberWidth + 1;
    }
    FinishLine();
  }

  // Closes the file; returns false when this or any write failed.
  bool Close() {
    FileStatus status = output_.Close();
    if (!status.ok()) ShowWriteFailure(status);
    return !failed_;
  }

 private:
  // Places `field` at the pointer, cut at the end of the buffer, and moves
  // the pointer past it.
  void Place(std::string_view field) {
    for (char c : field) {
      if (pointer_ > kBufferWidth) break;
      buffer_[static_cast<std::size_t>(pointer_ - 1)] = c;
      ++pointer_;
    }
  }

  // Records are written without their trailing spaces: the line is still 132
  // characters wide, padded with spaces, for anyone reading it back.
  void FinishLine() {
    if (xref_.echo_listing())
      console_.WriteLine({buffer_.data(), kXrefNarrowWidth});
    FileStatus status =
        output_.WriteLine(TrimRight({buffer_.data(), kRecordWidth}));
    if (!status.ok()) ShowWriteFailure(status);
  }

  void ShowWriteFailure(FileStatus status) {
    if (failed_) return;
    failed_ = true;
    console_.WriteLine(FailureMessage(status, " in writing output file ",
                                      listing_name_.View()));
    console_.WriteError(
        FileFailureLine("write", listing_name_.Trimmed(), status));
  }

  const CrossReference& xref_;
  const FileName& listing_name_;
  Console& console_;
  TextOutput& output_;
  std::array<char, kBufferWidth> buffer_{};
  int pointer_ = 1;
  bool failed_ = false;
};

void ShowCounts(const CrossReference& xref, Console& console) {
  console.WriteLine(" ");
  console.WriteLine(Signed8(xref.item_count()) +
                    " Items found. Program limit is " +
                    Signed8(xref.item_limit()));
  if (xref.item_count() >= xref.item_limit())
    ShowLines(console, kTooManyItemsBanner);
  console.WriteLine(Signed8(xref.reference_count()) +
                    " References found. Program limit is " +
                    Signed8(xref.reference_limit()));
  if (xref.reference_count() >= xref.reference_limit())
    ShowLines(console, kTooManyReferencesBanner);
}

}  // namespace

ListingOutcome XrefReport(const CrossReference& xref,
                          const FileName& listing_name, Console& console,
                          FileSystem& files) {
  if (xref.item_count() == 0) {
    ShowLines(console, kEmptyBanner);
    return ListingOutcome::kWritten;
  }

  std::unique_ptr<TextOutput> output;
  FileStatus status =
      files.OpenOutput(std::string(listing_name.Trimmed()), &output);
  if (!status.ok()) {
    console.WriteLine(FailureMessage(status, " in opening output file ",
                                     listing_name.View()));
    console.WriteError(FileFailureLine("open", listing_name.Trimmed(), status));
    return ListingOutcome::kNotOpened;
  }

  ListingWriter writer(xref, listing_name, console, *output);
  for (std::uint32_t e : xref.listed_entries()) writer.ListEntry(e);
  bool written = writer.Close();

  ShowCounts(xref, console);
  return written ? ListingOutcome::kWritten : ListingOutcome::kWriteFailed;
}

namespace {

// A name as four 64-bit numbers whose order is the byte order of the
// name: the sort compares numbers it has at hand instead of reaching
// through the table for two names at every comparison (which, for the
// 35,000 names of a large program, took as long as the listing's lines).
struct NameKey {
  std::array<std::uint64_t, 4> words{};
  std::uint32_t entry = 0;
};

NameKey KeyOf(const XrefName& name, std::uint32_t entry) {
  static_assert(kXrefNameWidth <= 32 && kXrefNameWidth > 24);
  std::array<unsigned char, 32> bytes{};
  std::memcpy(bytes.data(), name.data(), kXrefNameWidth);
  NameKey key;
  for (std::size_t w = 0; w < key.words.size(); ++w)
    for (std::size_t b = 0; b < 8; ++b)
      key.words[w] = key.words[w] << 8 | bytes[8 * w + b];
  key.entry = entry;
  return key;
}

}  // namespace

std::vector<std::uint32_t> EntriesByName(const CrossReference& xref) {
  const std::uint32_t count = static_cast<std::uint32_t>(xref.stored_items());
  std::vector<NameKey> keys;
  keys.reserve(count);
  for (std::uint32_t e = 1; e <= count; ++e)
    keys.push_back(KeyOf(xref.entry(e).name, e));
  std::sort(keys.begin(), keys.end(), [](const NameKey& a, const NameKey& b) {
    return a.words < b.words;
  });
  std::vector<std::uint32_t> order;
  order.reserve(count);
  for (const NameKey& key : keys) order.push_back(key.entry);
  return order;
}

}  // namespace kelpran
