#include "source/format_table.h"

#include <cstring>
#include <utility>

#include "base/digits.h"
#include "source/literal_store.h"
#include "source/source_characters.h"

namespace kelpran {

namespace {

// Column positions (0-based) inside an entry.
constexpr std::size_t kWordPos = 1;
constexpr std::size_t kClassPos = 31;
constexpr std::size_t kSizePos = 34;
constexpr std::size_t kReplacementPos = 36;

bool IsBlankField(std::string_view field) {
  return AllSpaces(field.data(), field.size());
}

// Orders two entries: by word, character codes compared as unsigned bytes,
// then by division letter.
bool Lower(const FormatEntry& a, const FormatEntry& b) {
  int order = a.word().compare(b.word());
  if (order != 0) return order < 0;
  return static_cast<unsigned char>(a.division()) <
         static_cast<unsigned char>(b.division());
}

// The 30 characters of a word, eight at a time (the last eight overlap
// the third).
struct WordChunks {
  std::uint64_t part[4];
  explicit WordChunks(const char* word) {
    std::memcpy(&part[0], word, 8);
    std::memcpy(&part[1], word + 8, 8);
    std::memcpy(&part[2], word + 16, 8);
    std::memcpy(&part[3], word + kFormatWordWidth - 8, 8);
  }
};

bool SameWord(const char* a, const char* b) {
  WordChunks x(a);
  WordChunks y(b);
  return ((x.part[0] ^ y.part[0]) | (x.part[1] ^ y.part[1]) |
          (x.part[2] ^ y.part[2]) | (x.part[3] ^ y.part[3])) == 0;
}

}  // namespace

void FormatEntry::Decode() {
  position_number_ = static_cast<std::uint16_t>(FieldNumber(position()));
  has_replacement_ = !IsBlankField(replacement());
  has_replacement_size_ = !IsBlankField(replacement_size());
  replacement_has_lower_case_ = HasLowerCase(replacement());
  replacement_size_number_ =
      static_cast<std::uint16_t>(FieldNumber(replacement_size()));
}

FormatTable::FormatTable(const Settings& settings, Diagnostics& diagnostics,
                         const char& current_division)
    : settings_(settings),
      diagnostics_(diagnostics),
      current_division_(current_division) {}

// The entries after the last one never hold a whole value: a new entry
// comes without one.
void FormatTable::Clear() {
  for (int number = 1; number <= count_; ++number)
    MutableEntry(number).whole_value_ = 0;
  count_ = 0;
  index_valid_ = false;
  whole_values_.clear();
}

void FormatTable::AddRecord(std::string_view record) {
  if (count_ == kFormatTableLimit) {
    diagnostics_.RaiseDiagnostic(diagnostic::kFormatTableFull);
    return;
  }
  if (record.size() > kFormatRecordWidth)
    record = record.substr(0, kFormatRecordWidth);
  FormatEntry& entry = entries_[static_cast<std::size_t>(count_)];
  ++count_;
  index_valid_ = false;
  entry.columns_.Assign(record);
  if (IsBlankField(entry.replacement_size()) &&
      !IsBlankField(entry.replacement())) {
    std::size_t size = UpToSpace(entry.replacement()).size();
    entry.columns_.Put(kSizePos, Digits(size, 2));
  }
  entry.Decode();
}

// The result is always that of the plain exchange sort, which decides the
// order of entries equal in word and division and so which of them a search
// finds. It makes no exchange in a table that is in order, and on a table
// in order but for a last entry just appended, it only carries that entry
// down to its place; both are told apart in one pass instead of sorting
// again each time a word is learnt or defined.
void FormatTable::SortTable() {
  int in_order = 1;
  while (in_order < count_ && !Lower(Entry(in_order + 1), Entry(in_order)))
    ++in_order;
  if (in_order + 1 == count_) {
    InsertLast();
  } else if (in_order < count_) {
    ExchangeSort();
  }
  RebuildIndex();
}

void FormatTable::ExchangeSort() {
  for (int i = 1; i < count_; ++i) {
    for (int j = i + 1; j <= count_; ++j) {
      if (Lower(Entry(j), Entry(i)))
        std::swap(MutableEntry(i), MutableEntry(j));
    }
  }
}

// With entries 1 to n-1 in order, pass i of the exchange sort finds nothing
// below entry i among them, so it can only exchange entry i with entry n,
// the one being carried down; passes after the place it settles in carry on
// with the entry it displaced.
void FormatTable::InsertLast() {
  FormatEntry carried = Entry(count_);
  for (int i = 1; i < count_; ++i) {
    if (Lower(carried, Entry(i))) std::swap(carried, MutableEntry(i));
  }
  MutableEntry(count_) = carried;
}

void FormatTable::RebuildIndex() {
  index_.Reset(kIndexSlots);
  first_pairs_.Clear();
  for (int number = 1; number <= count_; ++number) {
    const char* word = Entry(number).columns_.data() + kWordPos;
    if (number > 1 &&
        SameWord(word, Entry(number - 1).columns_.data() + kWordPos))
      continue;
    first_pairs_.Add(word[0], word[1]);
    index_.Add(word, kFormatWordWidth, static_cast<std::uint16_t>(number));
  }
  index_valid_ = true;
}

int FormatTable::FirstEntryOf(const char* key) const {
  const std::string_view word(key, kFormatWordWidth);
  int number = Search(word);
  if (number == 0) return 0;
  while (number > 1 && Entry(number - 1).word() == word) --number;
  return number;
}

int FormatTable::Search(std::string_view word) const {
  Word key(word);
  int low = 1;
  int high = count_;
  while (low <= high) {
    int middle = (low + high) / 2;
    int order = Entry(middle).word().compare(key.View());
    if (order == 0) return middle;
    if (order > 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return 0;
}

int FormatTable::LookUp(std::string_view word, char division,
                        bool stop_at_structure_keyword) const {
  // A word of the full width, as an item's text gives it, is its own key.
  if (word.size() != kFormatWordWidth) {
    const Word padded(word);
    return FindEntry(padded.View(), division, stop_at_structure_keyword);
  }
  const char* key = word.data();
  int number = 0;
  if (index_valid_) {
    number = index_.Find(key, kFormatWordWidth, [&](std::uint16_t indexed) {
      return SameWord(Entry(indexed).columns_.data() + kWordPos, key);
    });
  } else {
    number = FirstEntryOf(key);
  }
  if (number == 0) return 0;
  // Entries of one word stand in division order, blank first, so the walk
  // can stop at the first letter past the one wanted. The first entry is
  // the word's own.
  for (;;) {
    const FormatEntry& entry = Entry(number);
    if (stop_at_structure_keyword &&
        entry.class_letter() == item_subtype::kStructureKeyword)
      return 0;
    if (static_cast<unsigned char>(entry.division()) >
        static_cast<unsigned char>(division))
      return 0;
    if (entry.division() == ' ' || entry.division() == division) return number;
    ++number;
    if (number > count_ ||
        !SameWord(Entry(number).columns_.data() + kWordPos, key))
      return 0;
  }
}

std::uint16_t FormatTable::NewPosition(const FormatEntry& entry,
                                       const Item& item) const {
  const std::uint16_t position = entry.position_number_;
  if (position == 0 && settings_.indent_step_char == '0')
    return item.input_column;
  return position;
}

std::string_view FormatTable::ApplyEntry(const FormatEntry& entry,
                                         Item& item) const {
  std::string_view whole;
  if (entry.whole_value_ != 0 &&
      !whole_values_[entry.whole_value_ - 1u].empty()) {
    whole = ApplyWholeValue(whole_values_[entry.whole_value_ - 1u], item);
  } else if (entry.has_replacement_) {
    item.text.Assign(entry.replacement());
    if (entry.has_replacement_size_) item.size = entry.replacement_size_number_;
    // A replacement in lower case is a word of the program's, which the
    // writer spells as it was written.
    if (entry.replacement_has_lower_case_)
      NoteLetterCase(item);
    else
      ForgetLetterCase(item);
  }
  item.new_position = NewPosition(entry, item);
  item.subtype = entry.class_letter();
  if (entry.class_letter() == item_subtype::kLiteralWord)
    item.type = item_type::kWord;
  return whole;
}

// A literal value makes a literal item, as a scanned literal does: its text
// holds the first 80 characters, and the whole literal, when it is longer,
// is handed back to be kept for the item. A word value fits the item's text.
std::string_view FormatTable::ApplyWholeValue(const std::string& value,
                                              Item& item) const {
  item.size = static_cast<std::uint16_t>(value.size());
  if (!IsQuote(value.front())) {
    item.text.Assign(std::string_view(value).substr(0, kItemTextWidth));
    NoteLetterCase(item);
    return {};
  }
  ForgetLetterCase(item);
  item.type = item_type::kLiteral;
  item.text.Assign(std::string_view(value).substr(0, kLiteralTextWidth));
  item.literal = kNoLiteral;
  if (value.size() <= static_cast<std::size_t>(kLiteralTextWidth)) return {};
  return value;
}

std::string_view FormatTable::ClassifyWord(Item& item) {
  const bool zero_step = settings_.indent_step_char == '0';
  if (item.size > kFormatWordWidth) {
    if (zero_step) item.new_position = 0;
    return {};
  }
  if (item.IsType(item_type::kAreaAName))
    item.subtype = item_subtype::kParagraphName;
  std::string_view word = item.text.First(kFormatWordWidth);
  int number = FindEntry(word, current_division_, false);
  bool appended = false;
  if (number == 0) {
    // Usage mode 2 learns the program's own data and paragraph names.
    bool learn = (item.IsSubtype(item_subtype::kDataName) ||
                  item.IsSubtype(item_subtype::kParagraphName)) &&
                 settings_.usage_mode == 2 && count_ < kFormatTableLimit;
    if (!learn) {
      if (zero_step) item.new_position = 0;
      return {};
    }
    number = ++count_;
    index_valid_ = false;
    FormatEntry& entry = MutableEntry(number);
    entry.columns_.Clear();
    entry.columns_.Put(kWordPos, word);
    entry.columns_[kClassPos] = item.subtype;
    entry.Decode();
    appended = true;
  }
  const std::string_view whole = ApplyEntry(Entry(number), item);
  if (appended) SortTable();
  return whole;
}

void FormatTable::PlaceWord(Item& item) const {
  if (IsSeparatorOrMarker(item.type)) return;
  // A parked literal's reference is not a word.
  if (item.IsType(item_type::kLiteral) && item.First() == '/') return;
  int number = 0;
  if (item.size <= kFormatWordWidth)
    number =
        FindEntry(item.text.First(kFormatWordWidth), current_division_, true);
  if (number == 0) {
    item.new_position =
        settings_.indent_step_char == '0' ? item.input_column : 0;
    item.subtype = item_subtype::kNone;
    return;
  }
  const FormatEntry& entry = Entry(number);
  item.new_position = NewPosition(entry, item);
  item.subtype = entry.class_letter();
  if (entry.class_letter() == item_subtype::kLiteralWord ||
      entry.class_letter() == item_subtype::kVerb)
    item.type = item_type::kWord;
}

// A name is defined in upper case, the case of the words looked up.
bool FormatTable::DefineEntry(std::string_view name, std::string_view value,
                              int value_size) {
  Word key(name);
  FoldToUpperCase(key.data(), kFormatWordWidth);
  int number = Search(key.View());
  if (number == 0) {
    if (count_ == kFormatTableLimit) return false;
    number = ++count_;
  }
  index_valid_ = false;
  FormatEntry& entry = MutableEntry(number);
  entry.columns_.Clear();
  entry.columns_.Put(kWordPos, key.View());
  entry.columns_[kClassPos] = item_subtype::kDefinedName;
  // The size is kept modulo 100; a negative size, which no item has, counts
  // as 0.
  entry.columns_.Put(
      kSizePos,
      Digits(static_cast<std::uint64_t>(value_size < 0 ? 0 : value_size), 2));
  entry.columns_.Put(kReplacementPos, Word(value).View());
  entry.Decode();
  KeepWholeValue(entry, value);
  SortTable();
  return true;
}

// An entry keeps the place it was given for as long as the table holds it;
// a value that fits the columns leaves the place empty.
void FormatTable::KeepWholeValue(FormatEntry& entry, std::string_view value) {
  const bool whole = value.size() > kFormatWordWidth;
  if (entry.whole_value_ == 0) {
    if (!whole) return;
    whole_values_.emplace_back();
    entry.whole_value_ = static_cast<std::uint16_t>(whole_values_.size());
  }
  whole_values_[entry.whole_value_ - 1u].assign(whole ? value
                                                      : std::string_view());
}

}  // namespace kelpran
