#ifndef KELPRAN_TESTS_XREF_XREF_FIXTURE_H_
#define KELPRAN_TESTS_XREF_XREF_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/line_locator.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "source/item.h"
#include "support/memory_platform.h"
#include "xref/cross_reference.h"

namespace kelpran {
namespace xref_test {

/// One item as the hook receives it, on a given source line.
struct Fed {
  std::uint32_t line;
  char type;
  char subtype;
  std::string_view text;
};

inline constexpr std::string_view kListingName = "XREF.LST";

/// A listing row: the name in 30 positions, the 8-character label, and the
/// line-number columns from position 41 on.
inline std::string Row(std::string_view name, std::string_view label,
                       std::string_view numbers) {
  return PadTo(name, 30) + " " + PadTo(label, 8) + " " + std::string(numbers);
}

/// A continuation row: blank up to position 40.
inline std::string Continued(std::string_view numbers) {
  return std::string(40, ' ') + std::string(numbers);
}

/// The line-number columns of `count` references that all stand on `line`
/// (a number of at most 5 digits), as the listing writes them.
inline std::string Repeated(std::string_view edited, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out.push_back(' ');
    out.append(edited);
  }
  return out;
}

/// The console lines of the counts, without banners.
inline std::vector<std::string> Counts(std::string_view items,
                                       std::string_view references) {
  return {" ", std::string(items) + " Items found. Program limit is +00003000",
          std::string(references) +
              " References found. Program limit is +00012000"};
}

class XrefFixture : public ::testing::Test {
 protected:
  XrefFixture() : xref_(settings_, console_, files_, lines_, tag_) {
    settings_.listing_name.Assign(kListingName);
  }

  /// The XREF options; taken by the hook when the first item arrives.
  void Options(std::string_view options) {
    settings_.xref_options.Assign(options);
  }

  void Note(std::uint32_t line, char type, char subtype,
            std::string_view text) {
    lines_.line = line;
    Item item;
    item.type = type;
    item.subtype = subtype;
    item.text.Assign(text);
    item.size = static_cast<std::uint16_t>(text.size());
    xref_.XrefNoteItem(item);
  }
  void Note(const Fed& fed) { Note(fed.line, fed.type, fed.subtype, fed.text); }
  void NoteAll(const std::vector<Fed>& items) {
    for (const Fed& fed : items) Note(fed);
  }
  void Word(std::uint32_t line, std::string_view text, char subtype = ' ') {
    Note(line, item_type::kWord, subtype, text);
  }
  /// Sends the end-of-input item, which produces the report.
  void Finish() { Note(lines_.line, item_type::kEndOfInput, ' ', ""); }

  bool ListingExists() const { return files_.Has(std::string(kListingName)); }

  std::vector<std::string> Listing() const {
    std::vector<std::string> out;
    const std::string& content = files_.Content(std::string(kListingName));
    std::size_t start = 0;
    while (start < content.size()) {
      std::size_t end = content.find('\n', start);
      if (end == std::string::npos) end = content.size();
      out.push_back(content.substr(start, end - start));
      start = end + 1;
    }
    return out;
  }

  const std::vector<std::string>& ConsoleLines() const {
    return console_.lines();
  }

  Settings settings_;
  MemoryConsole console_;
  MemoryFileSystem files_;
  testing_support::HandSetLine lines_;
  TraceTag tag_;
  CrossReference xref_;
};

}  // namespace xref_test
}  // namespace kelpran

#endif  // KELPRAN_TESTS_XREF_XREF_FIXTURE_H_
