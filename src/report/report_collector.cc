#include "report/report_collector.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "report/data_layout.h"

namespace kelpran {

namespace {

// The words the collector tells apart. Each item's word is looked up once,
// in a table made at compile time, and the rules below compare the
// numbers: the compares of every item against every word of every rule
// were a third of the collector's time.
constexpr std::array<std::string_view, 59> kKnownWords{
    // Verbs.
    "MOVE", "SET", "ADD", "SUBTRACT", "MULTIPLY", "DIVIDE", "COMPUTE",
    "INITIALIZE", "ACCEPT", "READ", "STRING", "UNSTRING", "IF", "EVALUATE",
    "SEARCH", "GO", "GOBACK", "STOP", "EXIT", "PERFORM", "CALL",
    // Phrases of the receiving rules.
    "TO", "GIVING", "FROM", "BY", "INTO", "UP", "DOWN", "=", "EQUAL",
    "REPLACING", "KEY",
    // Phrase words.
    "ON", "NOT", "AT", "INVALID", "SIZE", "WHEN", "ELSE", "OVERFLOW",
    // The rest.
    "SECTION", "RUN", "PROGRAM", "END-IF", "END-EVALUATE", "END-SEARCH", "(",
    ")", "FD", "SD", "PIC", "PICTURE", "IS", "THRU", "THROUGH", "DEPENDING",
    // Qualification.
    "OF", "IN",
    // The program's name follows.
    "PROGRAM-ID"};
constexpr int kNoWord = -1;

// An occurrence's line in its file that the model cannot hold.
constexpr std::uint32_t kNoLineThere = 0x10000;

// The number of a known word, checked when the program is compiled.
consteval int W(std::string_view word) {
  for (std::size_t i = 0; i < kKnownWords.size(); ++i)
    if (kKnownWords[i] == word) return static_cast<int>(i);
  throw "not a known word";
}

// A text's first 16 characters as two numbers, as this machine loads them
// from memory: a known word's key is the word padded with spaces, which
// is how it stands in an item's text. (No known word is as long as 16.)
struct WordKey {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

constexpr std::uint64_t EightOf(std::string_view word, std::size_t from) {
  std::uint64_t eight = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::size_t at =
        std::endian::native == std::endian::little ? from + 7 - i : from + i;
    eight = eight << 8 |
            static_cast<unsigned char>(at < word.size() ? word[at] : ' ');
  }
  return eight;
}

constexpr std::array<WordKey, kKnownWords.size()> kWordKeys = [] {
  std::array<WordKey, kKnownWords.size()> keys{};
  for (std::size_t i = 0; i < kKnownWords.size(); ++i) {
    if (kKnownWords[i].size() >= 16) throw "a known word is too long";
    keys[i] = {EightOf(kKnownWords[i], 0), EightOf(kKnownWords[i], 8)};
  }
  return keys;
}();

// A perfect hash of the first eight characters, found when the program is
// compiled: every known word has a slot of its own, so a lookup is one
// multiplication, one slot and one comparison of the 16 characters.
constexpr unsigned kSlotBits = 9;
constexpr std::size_t kWordSlots = std::size_t{1} << kSlotBits;

constexpr std::size_t SlotOf(std::uint64_t first, std::uint64_t multiplier) {
  return static_cast<std::size_t>((first * multiplier) >> (64 - kSlotBits));
}

constexpr std::uint64_t kSlotMultiplier = [] {
  for (std::uint64_t i = 0; i < 100000; ++i) {
    const std::uint64_t multiplier = 0x9E3779B97F4A7C15u * (2 * i + 1);
    std::array<bool, kWordSlots> taken{};
    bool distinct = true;
    for (const WordKey& key : kWordKeys) {
      const std::size_t slot = SlotOf(key.first, multiplier);
      if (taken[slot]) distinct = false;
      taken[slot] = true;
    }
    if (distinct) return multiplier;
  }
  throw "no perfect hash of the known words";
}();

constexpr std::array<signed char, kWordSlots> kWordSlotTable = [] {
  std::array<signed char, kWordSlots> slots{};
  slots.fill(kNoWord);
  for (std::size_t i = 0; i < kWordKeys.size(); ++i)
    slots[SlotOf(kWordKeys[i].first, kSlotMultiplier)] =
        static_cast<signed char>(i);
  return slots;
}();

// Spaces in place of the characters of `eight` from its first space on;
// false when it has none. On a little-endian machine the first character
// is the lowest byte, and the lowest byte the test for a zero byte marks
// is sure to be a space.
bool PadFromFirstSpace(std::uint64_t& eight) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t x = eight ^ kEightSpaces;
    const std::uint64_t spaces = (x - kOnes) & ~x & kHighs;
    if (spaces == 0) return false;
    const int first = std::countr_zero(spaces) & ~7;
    const std::uint64_t kept = (std::uint64_t{1} << first) - 1;
    eight = (eight & kept) | (kEightSpaces & ~kept);
    return true;
  } else {
    char chars[8];
    std::memcpy(chars, &eight, 8);
    const void* space = std::memchr(chars, ' ', 8);
    if (space == nullptr) return false;
    const auto at =
        static_cast<std::size_t>(static_cast<const char*>(space) - chars);
    std::memset(chars + at, ' ', 8 - at);
    std::memcpy(&eight, chars, 8);
    return true;
  }
}

// The known word that the item's text is up to its first space, or
// kNoWord.
int KnownWord(const Item& item) {
  static_assert(kItemTextWidth >= 16);
  WordKey text;
  std::memcpy(&text.first, item.text.data(), 8);
  std::memcpy(&text.second, item.text.data() + 8, 8);
  if (PadFromFirstSpace(text.first))
    text.second = kEightSpaces;
  else if (!PadFromFirstSpace(text.second))
    return kNoWord;
  const int word = kWordSlotTable[SlotOf(text.first, kSlotMultiplier)];
  if (word == kNoWord) return kNoWord;
  const WordKey& key = kWordKeys[static_cast<std::size_t>(word)];
  return key.first == text.first && key.second == text.second ? word : kNoWord;
}

// The receiving operands of a statement: those after one of `starts` (or
// from the verb on, when `from_verb`), up to one of `ends`, a phrase word or
// the next statement. Operands in subscripts are used, not changed. Where
// the statement can end in GIVING (`giving_takes_over`), the operands
// after TO, FROM, BY or INTO receive only without it: a GIVING makes them
// uses again and its own operands the receiving ones.
struct ReceivingRule {
  int verb;
  bool from_verb;
  std::array<int, 2> starts{kNoWord, kNoWord};
  std::array<int, 3> ends{kNoWord, kNoWord, kNoWord};
  bool giving_takes_over = false;
};

constexpr std::array<ReceivingRule, 12> kReceivingRules{{
    {W("MOVE"), false, {W("TO"), kNoWord}},
    {W("SET"), true, {kNoWord, kNoWord}, {W("TO"), W("UP"), W("DOWN")}},
    {W("ADD"),
     false,
     {W("TO"), W("GIVING")},
     {kNoWord, kNoWord, kNoWord},
     true},
    {W("SUBTRACT"),
     false,
     {W("FROM"), W("GIVING")},
     {kNoWord, kNoWord, kNoWord},
     true},
    {W("MULTIPLY"),
     false,
     {W("BY"), W("GIVING")},
     {kNoWord, kNoWord, kNoWord},
     true},
    {W("DIVIDE"),
     false,
     {W("INTO"), W("GIVING")},
     {kNoWord, kNoWord, kNoWord},
     true},
    {W("COMPUTE"), true, {kNoWord, kNoWord}, {W("="), W("EQUAL"), kNoWord}},
    {W("INITIALIZE"),
     true,
     {kNoWord, kNoWord},
     {W("REPLACING"), kNoWord, kNoWord}},
    {W("ACCEPT"), true, {kNoWord, kNoWord}, {W("FROM"), kNoWord, kNoWord}},
    {W("READ"), false, {W("INTO"), kNoWord}, {W("KEY"), kNoWord, kNoWord}},
    {W("STRING"), false, {W("INTO"), kNoWord}},
    {W("UNSTRING"), false, {W("INTO"), kNoWord}},
}};

// Words that open a phrase of a statement: what follows is not a receiving
// operand, and a GO TO in it is taken only on a condition.
constexpr std::array<int, 8> kPhraseWords{W("ON"),      W("NOT"),     W("AT"),
                                          W("INVALID"), W("SIZE"),    W("WHEN"),
                                          W("ELSE"),    W("OVERFLOW")};

bool IsOneOf(int word, const auto& words) {
  if (word == kNoWord) return false;
  for (int w : words)
    if (w == word) return true;
  return false;
}

int ReceivingRuleOf(int verb) {
  if (verb == kNoWord) return -1;
  for (std::size_t i = 0; i < kReceivingRules.size(); ++i)
    if (kReceivingRules[i].verb == verb) return static_cast<int>(i);
  return -1;
}

bool IsWordType(const Item& item) {
  return item.IsType(item_type::kWord) || item.IsType(item_type::kAreaAName);
}

// A name the program gives: not a verb, reserved word or structure keyword.
bool IsUserWord(const Item& item) {
  return IsWordType(item) && !item.IsSubtype(item_subtype::kVerb) &&
         !item.IsSubtype(item_subtype::kReservedWord) &&
         !item.IsSubtype(item_subtype::kStructureKeyword);
}

}  // namespace

ReportCollector::ReportCollector(XrefModel& model, const CrossReference& xref,
                                 const RunState& state)
    : model_(model), xref_(xref), state_(state) {
  statement_modifications_.reserve(kMostHeldModifications);
}

// The output tap hands a follower no layout items.
void ReportCollector::Receive(Item& item) {
  if (item.IsType(item_type::kEndOfInput)) {
    model_.ProcedureEnded();
    model_.EndParagraphs();
    return;
  }
  const std::uint32_t line = xref_.ListingLine();
  const bool procedure_division =
      state_.division.letter() == division_letter::kProcedure;
  const bool header = IsHeader(item);
  if (header) {
    Header(item, line);
  } else if (procedure_division) {
    model_.ExtendParagraph(line);
  }

  std::uint32_t reference = 0;
  const std::int32_t stored = xref_.stored_references();
  if (stored != references_seen_) {
    references_seen_ = stored;
    reference = static_cast<std::uint32_t>(stored);
  }

  int known = kNoWord;
  switch (item.type) {
    case item_type::kFullStop:
      EndSentence();
      break;
    case item_type::kOpenParen:
      ++parentheses_;
      break;
    case item_type::kCloseParen:
      if (parentheses_ > 0) --parentheses_;
      break;
    case item_type::kEquals:
      Word(item, W("="), line);
      break;
    case item_type::kWord:
    case item_type::kAreaAName:
    case item_type::kLiteral:
      known = KnownWord(item);
      if (item.IsSubtype(item_subtype::kVerb) && IsWordType(item))
        Verb(known);
      else
        Word(item, known, line);
      break;
    default:
      break;
  }
  // The word after a header's name, not the name itself, tells a section.
  section_word_next_ = header;
  if (reference != 0) {
    Occurred(item, reference, header);
  } else if ((known == W("OF") || known == W("IN")) && last_occurrence_ != 0) {
    // A qualifier follows: the next name recorded.
    qualified_ = last_occurrence_;
    last_occurrence_ = 0;
  } else {
    last_occurrence_ = 0;
    qualified_ = 0;
  }
  picture_ = false;
  program_name_ = false;
  if (!item.IsSubtype(item_subtype::kLevelNumber)) data_name_next_ = false;
}

bool ReportCollector::IsHeader(const Item& item) const {
  return item.IsType(item_type::kAreaAName) &&
         state_.division.letter() == division_letter::kProcedure &&
         !item.IsOneOf({"PROCEDURE", "DECLARATIVES", "END"});
}

// A new paragraph: the one before falls into it unless its control left
// it.
void ReportCollector::Header(const Item& item, std::uint32_t line) {
  const int before = model_.current_paragraph();
  XrefName name(item.text.First(kXrefNameWidth));
  model_.StartParagraph(name, line);
  if (before >= 0 && !jumps_) {
    Edge fall;
    fall.from = before;
    fall.kind = EdgeKind::kFallThrough;
    fall.target = name;
    fall.line = line;
    model_.AddEdge(fall);
  }
  EndSentence();
  jumps_ = false;
}

void ReportCollector::EndSentence() {
  verb_rule_ = -1;
  statement_modifications_.clear();
  file_name_ = false;
  file_name_next_ = false;
  receiving_ = false;
  parentheses_ = 0;
  targets_ = Targets::kNone;
  qualifies_ = Qualifies::kNothing;
  qualifier_next_ = false;
  conditions_ = 0;
  in_phrase_ = false;
  stop_or_exit_ = false;
  in_data_entry_ = false;
  picture_next_ = false;
}

void ReportCollector::Verb(int verb) {
  section_word_next_ = false;
  targets_ = Targets::kNone;
  qualifies_ = Qualifies::kNothing;
  qualifier_next_ = false;
  parentheses_ = 0;
  // A verb is one word: its text up to the first space is all of it.
  verb_rule_ = ReceivingRuleOf(verb);
  statement_modifications_.clear();
  receiving_ = verb_rule_ >= 0 &&
               kReceivingRules[static_cast<std::size_t>(verb_rule_)].from_verb;
  const bool unconditional = conditions_ == 0 && !in_phrase_;
  jumps_ = false;
  stop_or_exit_ = false;
  if (verb == W("IF") || verb == W("EVALUATE") || verb == W("SEARCH")) {
    ++conditions_;
  } else if (verb == W("GO")) {
    targets_ = Targets::kGoTo;
    statement_edges_ = model_.edges().size();
    jumps_ = unconditional;
  } else if (verb == W("GOBACK")) {
    jumps_ = unconditional;
  } else if (verb == W("STOP") || verb == W("EXIT")) {
    stop_or_exit_ = unconditional;
  } else if (verb == W("PERFORM")) {
    targets_ = Targets::kPerform;
  }
  call_target_next_ = verb == W("CALL");
}

void ReportCollector::Word(const Item& item, int known, std::uint32_t line) {
  if (call_target_next_) {
    call_target_next_ = false;
    CallTarget(item, line);
  }
  if (section_word_next_) {
    section_word_next_ = false;
    if (known == W("SECTION")) {
      model_.MarkSection();
      return;
    }
  }
  if (stop_or_exit_) {
    jumps_ = known == W("RUN") || known == W("PROGRAM");
    stop_or_exit_ = false;
  }
  if (item.text.StartsWith("END-")) {
    if (conditions_ > 0 &&
        (known == W("END-IF") || known == W("END-EVALUATE") ||
         known == W("END-SEARCH")))
      --conditions_;
    in_phrase_ = false;
    receiving_ = false;
  }
  // Subscripts the translation writes are made of the words "(" and ")".
  if (known == W("(") && item.Is("(")) ++parentheses_;
  if (known == W(")") && item.Is(")") && parentheses_ > 0) --parentheses_;

  // The receiving operands.
  if (verb_rule_ >= 0) {
    const ReceivingRule& rule =
        kReceivingRules[static_cast<std::size_t>(verb_rule_)];
    if (rule.giving_takes_over && known == W("GIVING")) {
      for (std::uint32_t r : statement_modifications_)
        model_.AddOccurrence(r).kind = OccurrenceKind::kUse;
      statement_modifications_.clear();
    }
    if (IsOneOf(known, rule.starts)) receiving_ = true;
    if (IsOneOf(known, rule.ends)) receiving_ = false;
  }
  if (IsOneOf(known, kPhraseWords)) {
    receiving_ = false;
    in_phrase_ = true;
  }

  // The name after PROGRAM-ID is the program's.
  if (known == W("PROGRAM-ID")) {
    program_name_next_ = true;
  } else if (program_name_next_ && IsUserWord(item)) {
    program_name_next_ = false;
    program_name_ = true;
  }

  // The data description: its level number and PICTURE; the name after FD
  // or SD is the file's definition.
  if (state_.division.letter() == division_letter::kData) {
    file_name_ = file_name_next_ && IsUserWord(item);
    file_name_next_ = known == W("FD") || known == W("SD");
    if (item.IsSubtype(item_subtype::kLevelNumber) && IsWordType(item)) {
      level_.Assign(item.text.First(2));
      in_data_entry_ = true;
      data_name_next_ = true;
      clause_ = Clause::kNone;
    } else if (in_data_entry_ && (known == W("PIC") || known == W("PICTURE"))) {
      picture_next_ = true;
    } else if (picture_next_ && known != W("IS")) {
      picture_next_ = false;
      picture_ = true;
      if (DataDefinition* data = model_.last_data_definition())
        if (data->picture.IsBlank())
          data->picture.Assign(item.text.UpToSpace());
    } else if (in_data_entry_) {
      DataClause(item);
    }
  }

  // The targets of PERFORM and GO TO, each perhaps qualified by its
  // section (P OF S, P IN S).
  const bool name = IsUserWord(item);
  if (qualifier_next_) {
    qualifier_next_ = false;
    if (name)
      model_.QualifyLastEdge(qualifies_ == Qualifies::kThru,
                             XrefName(item.text.First(kXrefNameWidth)));
    qualifies_ = Qualifies::kNothing;
    return;
  }
  if (qualifies_ != Qualifies::kNothing &&
      (known == W("OF") || known == W("IN"))) {
    qualifier_next_ = true;
    return;
  }
  qualifies_ = Qualifies::kNothing;
  switch (targets_) {
    case Targets::kNone:
      break;
    case Targets::kPerform:
      targets_ = Targets::kNone;
      if (name && AddEdge(EdgeKind::kPerform, item, line)) {
        targets_ = Targets::kAfterPerform;
        qualifies_ = Qualifies::kTarget;
      }
      break;
    case Targets::kAfterPerform:
      targets_ = known == W("THRU") || known == W("THROUGH") ? Targets::kThru
                                                             : Targets::kNone;
      break;
    case Targets::kThru:
      targets_ = Targets::kNone;
      if (name) {
        model_.edges().back().thru.Assign(item.text.First(kXrefNameWidth));
        qualifies_ = Qualifies::kThru;
      }
      break;
    case Targets::kGoTo:
      if (known == W("TO")) break;
      if (known == W("DEPENDING")) {
        jumps_ = false;
        for (std::size_t i = statement_edges_; i < model_.edges().size(); ++i)
          model_.edges()[i].kind = EdgeKind::kGoToDepending;
        targets_ = Targets::kDependingOn;
      } else if (!name || !AddEdge(EdgeKind::kGoTo, item, line)) {
        targets_ = Targets::kNone;
      } else {
        qualifies_ = Qualifies::kTarget;
      }
      break;
    case Targets::kDependingOn:
      if (known == W("ON")) break;
      targets_ = Targets::kNone;
      if (name)
        for (std::size_t i = statement_edges_; i < model_.edges().size(); ++i)
          model_.edges()[i].depending_on.Assign(
              item.text.First(kXrefNameWidth));
      break;
  }
}

// A word of a data entry's clauses other than its PICTURE: USAGE, OCCURS,
// REDEFINES and SIGN ... SEPARATE.
void ReportCollector::DataClause(const Item& item) {
  DataDefinition* data = model_.last_data_definition();
  if (data == nullptr) return;
  const std::string_view word = item.text.UpToSpace();
  const Clause clause = clause_;
  clause_ = Clause::kNone;
  if (clause == Clause::kRedefines) {
    if (IsUserWord(item)) data->redefines.Assign(word);
    return;
  }
  if (clause == Clause::kOccurs && !word.empty() &&
      word.find_first_not_of("0123456789") == std::string_view::npos) {
    std::uint64_t times = 0;
    for (char c : word)
      times = std::min<std::uint64_t>(times * 10 + (c - '0'), UINT32_MAX);
    data->occurs = static_cast<std::uint32_t>(times);
    clause_ = Clause::kOccurs;  // OCCURS m TO n: n follows
    return;
  }
  if (clause == Clause::kOccurs && word == "TO") {
    clause_ = Clause::kOccurs;
    return;
  }
  if (!IsWordType(item)) return;
  if (word == "REDEFINES") {
    clause_ = Clause::kRedefines;
  } else if (word == "OCCURS") {
    clause_ = Clause::kOccurs;
  } else if (word == "SEPARATE") {
    data->sign_separate = true;
  } else if (!UsageWord(word).empty()) {
    data->usage.Assign(word);
  }
}

// The word after CALL: the literal or data name of the program called.
void ReportCollector::CallTarget(const Item& item, std::uint32_t line) {
  CallStatement call;
  call.line = line;
  if (item.IsType(item_type::kLiteral)) {
    std::string_view text = item.text.Trimmed();
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
        text.back() == text.front())
      text = text.substr(1, text.size() - 2);
    call.target = text;
    call.literal = true;
  } else if (IsUserWord(item)) {
    call.target = item.text.UpToSpace();
  } else {
    return;
  }
  model_.AddCall(std::move(call));
}

// An edge from the current paragraph to the name in `item`; false before
// the first paragraph.
bool ReportCollector::AddEdge(EdgeKind kind, const Item& item,
                              std::uint32_t line) {
  if (model_.current_paragraph() < 0) return false;
  Edge edge;
  edge.from = model_.current_paragraph();
  edge.kind = kind;
  edge.target.Assign(item.text.First(kXrefNameWidth));
  edge.line = line;
  model_.AddEdge(edge);
  return true;
}

void ReportCollector::Occurred(const Item& item, std::uint32_t reference,
                               bool header) {
  Occurrence& occurrence = model_.AddOccurrence(reference);
  occurrence.output_line = item.output_line;
  // A host variable's colon is not part of its name.
  const bool host_variable = item.First() == ':';
  std::uint32_t line_there = item.line;
  if (item.copybook != 0) {
    occurrence.file = model_.CopybookFile(item.copybook);
    line_there = item.copybook_line;
  } else if (item.macro_line != 0) {
    occurrence.file = model_.MacroFileAt(item.line);
    line_there = item.macro_line;
  } else {
    // A word of a continued line is listed at its last record.
    const std::uint32_t listed = xref_.ListingLine();
    line_there = listed >= item.line ? listed - item.line : kNoLineThere;
  }
  // A copybook's word keeps its line there also where REPLACING took its
  // columns.
  if (item.copybook != 0 && line_there < kNoLineThere)
    occurrence.line_there = static_cast<std::uint16_t>(line_there);
  if (item.source_column != 0 && line_there < kNoLineThere) {
    occurrence.line_there = static_cast<std::uint16_t>(line_there);
    occurrence.column =
        static_cast<std::uint8_t>(item.source_column + (host_variable ? 1 : 0));
    occurrence.end_column = static_cast<std::uint8_t>(item.source_end_column);
  }
  // The word after a level number is the data name, also where a name
  // &DEFINE made stands for it.
  const bool data_name =
      item.IsSubtype(item_subtype::kDataName) ||
      (data_name_next_ && item.IsSubtype(item_subtype::kDefinedName) &&
       IsUserWord(item));
  if (data_name) {
    occurrence.kind = OccurrenceKind::kDefinition;
    DataDefinition data;
    data.occurrence = reference;
    data.name.Assign(item.text.First(kXrefNameWidth));
    data.level = level_;
    model_.AddDataDefinition(data);
    in_data_entry_ = true;
  } else if (header || file_name_) {
    occurrence.kind = OccurrenceKind::kDefinition;
    if (file_name_) occurrence.role = NameRole::kFile;
  } else if (qualified_ != 0) {
    model_.AddOccurrence(qualified_).qualifier = reference;
  } else if (receiving_ && parentheses_ == 0) {
    occurrence.kind = OccurrenceKind::kModification;
    if (statement_modifications_.size() < kMostHeldModifications)
      statement_modifications_.push_back(reference);
  }
  if (picture_) occurrence.role = NameRole::kPicture;
  if (program_name_) occurrence.role = NameRole::kProgram;
  file_name_ = false;
  qualified_ = 0;
  last_occurrence_ = reference;
}

}  // namespace kelpran
