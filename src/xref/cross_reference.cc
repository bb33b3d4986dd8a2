#include "xref/cross_reference.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/block_table.h"
#include "base/digits.h"
#include "base/hash_index.h"
#include "xref/listing.h"

namespace kelpran {

namespace {

// The index over the entry numbers, by name, starts at the size the
// default limit needs and doubles when the names outgrow it.
constexpr std::size_t kFirstIndexSlots = 8192;
static_assert(kFirstIndexSlots > 2 * static_cast<std::size_t>(kXrefItemLimit));
static_assert((kFirstIndexSlots & (kFirstIndexSlots - 1)) == 0);

}  // namespace

// The tables. Entry and reference numbers count from 1, so record 0 of
// each is unused.
//
// Names are found through a hash index instead of a search tree: a program
// declares its names mostly in ascending order (WS-00001, WS-00002 ...),
// which degenerates an unbalanced tree into a list. The listing sorts the
// entries by name instead of walking a tree; the order is the same.
//
// Both tables are filled from the front: only the records a run makes are
// ever written, so a small program does not pay for clearing the whole
// tables at start, and they grow a block at a time as far as the limits in
// force. Number 0 is no entry and no reference.
//
// At the end of input the tables are settled for the listing and the
// reports, once: the listed entries in their order, and the references of
// each entry gathered into `grouped` (entry e's are grouped[group_start[e]]
// up to grouped[group_start[e + 1]]) with their lines. A reference names
// its entry, so the gathering is one pass over the table; each name's
// references are then read one after the other instead of one here and one
// there across the table, a cache miss at every reference of a large
// program.
struct CrossReference::Tables {
  BlockTable<XrefEntry> entries;
  BlockTable<XrefReference> references;
  HashIndex<std::uint32_t> index;
  std::vector<std::uint32_t> listed;
  std::vector<std::uint32_t> group_start;
  std::vector<NameReference> grouped;

  void Start() {
    entries.Clear();
    entries.Add({});
    references.Clear();
    references.Add({});
    index.Reset(kFirstIndexSlots);
    listed.clear();
    group_start.clear();
    grouped.clear();
  }

  // The slot of the name whose 30 characters are at `name`: the one that
  // holds its entry, or the free one that ends its probe. The name is
  // read where it stands, in the item: reading back a copy just made
  // waits until the copy is stored.
  std::uint32_t& Slot(const char* name) {
    return index.Slot(name, kXrefNameWidth, [&](std::uint32_t number) {
      return entries[number].name.Equals(name);
    });
  }

  // Doubles the index once the names fill half of it.
  void GrowIndex() {
    if (2 * (entries.size() - 1) < index.size()) return;
    index.Reset(2 * index.size());
    for (std::uint32_t number = 1; number < entries.size(); ++number)
      index.Add(entries[number].name.data(), kXrefNameWidth, number);
  }

  // A counting sort of the reference numbers by entry, which keeps each
  // entry's in the order they were recorded.
  void Group() {
    group_start.assign(std::size_t{entries.size()} + 1, 0);
    const std::uint32_t count = references.size();
    for (std::uint32_t r = 1; r < count; ++r)
      ++group_start[references[r].entry + 1];
    for (std::size_t e = 1; e < group_start.size(); ++e)
      group_start[e] += group_start[e - 1];
    std::vector<std::uint32_t> next(group_start.begin(), group_start.end() - 1);
    grouped.resize(count > 0 ? count - 1 : 0);
    for (std::uint32_t r = 1; r < count; ++r) {
      const XrefReference& reference = references[r];
      grouped[next[reference.entry]++] = {r, reference.line};
    }
  }
};

CrossReference::CrossReference(const Settings& settings, Console& console,
                               FileSystem& files, const LineLocator& lines,
                               TraceTag& trace_tag)
    : settings_(settings),
      console_(console),
      files_(files),
      lines_(lines),
      trace_tag_(trace_tag),
      tables_(std::make_unique<Tables>()) {}

CrossReference::~CrossReference() = default;

std::int32_t CrossReference::stored_items() const {
  return item_count_ < item_limit_ ? item_count_ : item_limit_;
}

const XrefEntry& CrossReference::entry(std::uint32_t number) const {
  return tables_->entries[number];
}

const XrefReference& CrossReference::reference(std::uint32_t number) const {
  return tables_->references[number];
}

const std::vector<std::uint32_t>& CrossReference::listed_entries() const {
  return tables_->listed;
}

std::span<const NameReference> CrossReference::ReferencesOf(
    std::uint32_t number) const {
  const Tables& t = *tables_;
  if (std::size_t{number} + 1 >= t.group_start.size()) return {};
  return std::span<const NameReference>(t.grouped).subspan(
      t.group_start[number], t.group_start[number + 1] - t.group_start[number]);
}

void CrossReference::NoteItem(const Item& item) {
  // Collection: one step per item until the end of input; the report is
  // produced once.
  if (!report_done_) {
    if (!started_) StartCollection();
    if (item.IsType(item_type::kEndOfInput)) {
      report_done_ = true;
      SettleTables();
      listing_ = XrefReport(*this, settings_.listing_name, console_, files_);
    } else if (Selected(item)) {
      XrefAddItem(item);
    }
  }

  trace_tag_.MarkWordOut();
}

void CrossReference::SettleTables() {
  Tables& t = *tables_;
  t.Group();
  t.listed = EntriesByName(*this);
  std::erase_if(t.listed, [&t](std::uint32_t e) {
    return t.entries[e].first_reference == 0;
  });
}

// The options are taken when the first item arrives, after the run
// parameters have been resolved.
void CrossReference::StartCollection() {
  started_ = true;
  level_ = settings_.xref_options[0];
  char form = settings_.xref_options[1];
  echo_listing_ = form == 'V' || form == 'v';
  bool narrow = echo_listing_ || form == 'S' || form == 's';
  line_width_ = narrow ? kXrefNarrowWidth : kXrefWideWidth;
  item_count_ = 0;
  reference_count_ = 0;
  item_limit_ = settings_.xref_item_limit;
  reference_limit_ = settings_.xref_reference_limit;
  tables_->Start();
  SetTypeRules();
}

// Level 1: user words (not verbs or reserved words) and area-A names;
// 2 and 3 add the literals; 8 every item but the separators; 9 the
// separators too. Layout items, comment lines, literals in quotation marks
// and parked literals are never recorded. What the level says of each item
// type is settled once, when the collection starts.
void CrossReference::SetTypeRules() {
  for (std::size_t type = 0; type < type_rule_.size(); ++type) {
    const char t = static_cast<char>(type);
    TypeRule rule = TypeRule::kNever;
    if (level_ == '9' || level_ == '8') rule = TypeRule::kAlways;
    if (level_ == '8' && (t == item_type::kSemicolon ||
                          t == item_type::kComma || t == item_type::kFullStop))
      rule = TypeRule::kNever;
    const bool name = t == item_type::kWord || t == item_type::kAreaAName;
    if ((level_ == '2' || level_ == '3') && (name || t == item_type::kLiteral))
      rule = TypeRule::kUserWord;
    if (level_ == '1' && name) rule = TypeRule::kUserWord;
    switch (t) {
      case item_type::kLineBreak:
      case item_type::kTab:
      case item_type::kEndOfLine:
      case item_type::kWholeLine:
      case item_type::kSpace:
        rule = TypeRule::kNever;
        break;
      default:
        break;
    }
    type_rule_[type] = rule;
  }
}

bool CrossReference::Selected(const Item& item) const {
  char first = item.First();
  if (first == '/' || first == ' ' || first == '"') return false;
  switch (type_rule_[static_cast<unsigned char>(item.type)]) {
    case TypeRule::kNever:
      return false;
    case TypeRule::kAlways:
      return true;
    case TypeRule::kUserWord:
      return !item.IsSubtype(item_subtype::kVerb) &&
             !item.IsSubtype(item_subtype::kReservedWord);
  }
  return false;
}

void CrossReference::XrefAddItem(const Item& item) {
  // A full item table takes nothing more, not even references to names it
  // holds; the count goes on so the report can tell the size needed.
  if (item_count_ >= item_limit_) {
    if (item_count_ == item_limit_)
      ShowOverflow("ITEM TABLE OVERFLOW - ", item);
    ++item_count_;
    return;
  }

  static_assert(kItemTextWidth >= kXrefNameWidth);
  Tables& t = *tables_;
  std::uint32_t& slot = t.Slot(item.text.data());
  if (slot == 0) {
    CreateEntry(item, XrefName(item.text.First(kXrefNameWidth)), &slot);
    return;
  }

  // A data-name definition wins over any class seen before; a paragraph
  // name wins over an ordinary word, so a paragraph performed before its
  // header is still listed as a paragraph.
  char& item_class = t.entries[slot].item_class;
  if (item.IsSubtype(item_subtype::kDataName))
    item_class = item_subtype::kDataName;
  else if (item_class == ' ' && item.IsSubtype(item_subtype::kParagraphName))
    item_class = item_subtype::kParagraphName;
  AppendReference(item, slot);
}

// At level 3 only data names and paragraph names open an entry; other words
// are recorded only once their name has been defined.
void CrossReference::CreateEntry(const Item& item, const XrefName& name,
                                 std::uint32_t* slot) {
  if (level_ == '3' && !item.IsSubtype(item_subtype::kDataName) &&
      !item.IsSubtype(item_subtype::kParagraphName))
    return;
  ++item_count_;
  const std::uint32_t first =
      NewReference(item, static_cast<std::uint32_t>(item_count_));
  tables_->entries.Add({name, first, item.subtype});
  *slot = static_cast<std::uint32_t>(item_count_);
  tables_->GrowIndex();
}

void CrossReference::AppendReference(const Item& item,
                                     std::uint32_t entry_number) {
  const std::uint32_t number = NewReference(item, entry_number);
  // An entry without references exists only once the reference table is
  // full, and then no new reference is made.
  XrefEntry& entry = tables_->entries[entry_number];
  if (number != 0 && entry.first_reference == 0) entry.first_reference = number;
}

// Returns the new reference's number, or 0 when the table is full (the count
// goes on).
std::uint32_t CrossReference::NewReference(const Item& item,
                                           std::uint32_t entry) {
  if (reference_count_ >= reference_limit_) {
    if (reference_count_ == reference_limit_)
      ShowOverflow("REFERENCE TABLE OVERFLOW - ", item);
    ++reference_count_;
    return 0;
  }
  ++reference_count_;
  tables_->references.Add({ListingLine(), entry});
  return static_cast<std::uint32_t>(reference_count_);
}

void CrossReference::ShowOverflow(std::string_view table_phrase,
                                  const Item& item) {
  console_.WriteLine("PROCESSING LINE " + Signed8(lines_.CurrentLine()) +
                     "  DATA " + std::string(item.text.First(kXrefNameWidth)));
  console_.WriteLine(std::string(table_phrase) + "SOURCE TOO LARGE OR COMPLEX");
  console_.WriteLine("CROSS REFERENCE INCOMPLETE ");
}

}  // namespace kelpran
