#ifndef KELPRAN_SOURCE_FORMAT_TABLE_H_
#define KELPRAN_SOURCE_FORMAT_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/hash_index.h"
#include "base/settings.h"
#include "base/word_list.h"
#include "source/item.h"

namespace kelpran {

/// Most entries the format table holds.
inline constexpr int kFormatTableLimit = 600;
/// Characters of a table file record that count; the rest is ignored.
inline constexpr std::size_t kFormatRecordWidth = 80;
/// Columns of a record that an entry keeps: division, word, class,
/// position, replacement size and replacement word.
inline constexpr std::size_t kFormatEntryWidth = 66;
/// Width of the word (the key) and of the replacement word.
inline constexpr std::size_t kFormatWordWidth = 30;

/// One entry of the format table: columns 1 to 66 of its record.
class FormatEntry {
 public:
  FormatEntry() = default;

  /// Column 1: blank for every division, else the one division's letter.
  char division() const { return columns_[0]; }
  /// Columns 2-31: the key.
  std::string_view word() const { return Field(1, kFormatWordWidth); }
  /// Column 32: the subtype a match gives.
  char class_letter() const { return columns_[31]; }
  /// Columns 33-34: the new position, two digits; blank or "00" for none.
  std::string_view position() const { return Field(32, 2); }
  /// Columns 35-36: the size of the replacement word, two digits.
  std::string_view replacement_size() const { return Field(34, 2); }
  /// Columns 37-66: the replacement word; blank for none.
  std::string_view replacement() const { return Field(36, kFormatWordWidth); }
  /// All 66 columns.
  std::string_view View() const { return columns_.View(); }

 private:
  friend class FormatTable;

  std::string_view Field(std::size_t pos, std::size_t width) const {
    return columns_.View().substr(pos, width);
  }
  /// Reads the position and the replacement out of the columns once, for
  /// the lookups that apply them; called whenever the columns change.
  void Decode();

  FixedText<kFormatEntryWidth> columns_;
  // What the columns say, as a lookup applies it.
  std::uint16_t position_number_ = 0;
  std::uint16_t replacement_size_number_ = 0;
  bool has_replacement_ = false;
  bool has_replacement_size_ = false;
  bool replacement_has_lower_case_ = false;
  // 1 + the number of the table's whole value that belongs to the entry,
  // 0 for none: a defined name whose value is longer than the replacement
  // word takes the value held there in its place.
  std::uint16_t whole_value_ = 0;
};

/// The word dictionary: up to 600 entries kept in ascending order of word,
/// and of division letter within one word, searched by binary search.
class FormatTable {
 public:
  /// `current_division` is the division letter kept by the division stage
  /// (space before the first division header); it is read at every lookup.
  FormatTable(const Settings& settings, Diagnostics& diagnostics,
              const char& current_division);

  /// Empties the table.
  void Clear();
  /// Adds one record read from a table file. Only its first 80 characters
  /// count and a shorter record reads as padded with spaces. A blank
  /// replacement size is filled in from the replacement word. Past 600
  /// entries the record is dropped and 0101 raised.
  void AddRecord(std::string_view record);
  /// Brings the entries into their order with an exchange sort.
  void SortTable();

  /// The number (from 1) of the entry for `word` (its first 30 characters)
  /// that applies in `division`, or 0 for none. With
  /// `stop_at_structure_keyword` a class J entry met on the way gives none.
  int FindEntry(std::string_view word, char division,
                bool stop_at_structure_keyword) const {
    // Most words of a program are its own names, which the table does not
    // hold; most of them begin with two characters that no entry does, and
    // are told apart here, before any hashing.
    if (index_valid_ && word.size() == kFormatWordWidth &&
        !first_pairs_.MayHold(word[0], word[1]))
      return 0;
    return LookUp(word, division, stop_at_structure_keyword);
  }

  /// The lookup for a word read from the program text: may set the item's
  /// text, size, type, subtype and new position; in usage mode 2 an unknown
  /// data or paragraph name is appended to the table. A defined name whose
  /// value is longer than the replacement word takes its whole value: a
  /// word, or a literal, which makes the item a literal item. Returns the
  /// whole text of a literal longer than an item's text holds, for the
  /// caller to keep for the item; empty otherwise.
  std::string_view ClassifyWord(Item& item);
  /// The lookup for a generated word: sets the item's new position and
  /// subtype and may make it a word item. Structure keywords never match.
  void PlaceWord(Item& item) const;

  /// Makes `name` a defined name (class "&") whose occurrences are replaced
  /// by `value` with size `value_size`. The entry's columns hold the first
  /// 30 characters of the value and its size modulo 100; a longer value is
  /// kept whole beside them, and its occurrences take all of it. An entry
  /// for the name is replaced, whatever it held before. False when the name
  /// is new and the table is full.
  bool DefineEntry(std::string_view name, std::string_view value,
                   int value_size);

  int entry_count() const { return count_; }
  /// The entry with `number`, from 1 to entry_count().
  const FormatEntry& Entry(int number) const {
    return entries_[static_cast<std::size_t>(number - 1)];
  }

 private:
  using Word = FixedText<kFormatWordWidth>;

  /// FindEntry past the test of the first two characters.
  int LookUp(std::string_view word, char division,
             bool stop_at_structure_keyword) const;
  /// The binary search alone: the number of some entry whose word is
  /// `word`, or 0.
  int Search(std::string_view word) const;
  /// The number of the first entry whose word is the 30 characters at
  /// `key`, or 0, found by the binary search (while the index is out of
  /// use).
  int FirstEntryOf(const char* key) const;
  /// The plain exchange sort over all entries.
  void ExchangeSort();
  /// What the exchange sort does to a table whose entries before the last
  /// one are in order.
  void InsertLast();
  void RebuildIndex();
  /// Gives the item what a matching entry says; returns what ClassifyWord
  /// does.
  std::string_view ApplyEntry(const FormatEntry& entry, Item& item) const;
  /// Puts the whole value in place of the item's text.
  std::string_view ApplyWholeValue(const std::string& value, Item& item) const;
  /// Keeps `value` whole for `entry`, or nothing when `value` fits the
  /// replacement word.
  void KeepWholeValue(FormatEntry& entry, std::string_view value);
  /// The entry's position as a column; 0 for none, which with indentation
  /// step "0" leaves the word at its input column.
  std::uint16_t NewPosition(const FormatEntry& entry, const Item& item) const;
  FormatEntry& MutableEntry(int number) {
    return entries_[static_cast<std::size_t>(number - 1)];
  }

  const Settings& settings_;
  Diagnostics& diagnostics_;
  const char& current_division_;
  int count_ = 0;
  std::array<FormatEntry, kFormatTableLimit> entries_;
  // The values of defined names longer than the replacement word, each in
  // the place of the entry it belongs to: at most one place for each entry.
  std::vector<std::string> whole_values_;
  // A hash index over the distinct words of the sorted table: for each, the
  // number of its first entry. Made again after every sort; a record added
  // since puts it out of use until the next sort.
  static constexpr std::size_t kIndexSlots = 2048;
  HashIndex<std::uint16_t> index_{kIndexSlots};
  // The first two characters of the indexed words.
  PairSet first_pairs_;
  bool index_valid_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_FORMAT_TABLE_H_
