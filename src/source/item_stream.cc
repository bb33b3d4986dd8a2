#include "source/item_stream.h"

#include <string>

#include "base/digits.h"
#include "source/source_characters.h"

namespace kelpran {

namespace {

// The item trace shows its tag in a field of this width.
constexpr std::size_t kTraceTagWidth = 30;
// The tag of an item that has passed the directive check.
constexpr char kDirectiveCharacter = '&';

bool AllDigits(const Item& item) {
  for (char c : item.text.First(item.size))
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

ItemStream::ItemStream(SourceReader& reader, LiteralStore& literals,
                       FormatTable& table, MacroSource& macros,
                       DirectiveCheck& directives, CopybookSource& copybooks,
                       const Settings& settings, Diagnostics& diagnostics,
                       Console& console, RunState& state)
    : scanner_(reader, item_, literals, settings, diagnostics, console,
               state.division.letter(), state.indentation.current()),
      lines_(reader.position()),
      literals_(literals),
      table_(table),
      macros_(macros),
      directives_(directives),
      settings_(settings),
      diagnostics_(diagnostics),
      console_(console),
      state_(state),
      copybooks_(copybooks) {}

void ItemStream::NextItem() {
  if (settings_.TracesItems()) ItemTrace();
  if (finished_) return;
  ++item_count_;
  item_.subtype = item_subtype::kNone;
  // Inside an EXEC block every item after EXEC passes as it stands.
  verbatim_ = in_exec_;
  if (mode_ == Mode::kSource) {
    NextSourceItem();
    MarkVerbatim();
    return;
  }
  NextOtherItem();
  MarkVerbatim();
  if (copying_ && item_.copybook != 0) {
    verbatim_ = true;
    item_.verbatim = Verbatim::kCopied;
  }
}

void ItemStream::NextSourceItem() {
  scanner_.TakeQuotesAsText(entry_.open());
  scanner_.ScanItem();
  DeliverSourceItem();
}

void ItemStream::NextOtherItem() {
  switch (mode_) {
    case Mode::kMacro:
      macros_.NextMacroItem(item_);
      DeliverMacroItem();
      return;
    case Mode::kCopyStatement:
      DeliverCopyStatementItem();
      return;
    case Mode::kCopybook:
      DeliverCopybookItem();
      return;
    case Mode::kCopyRest:
      FollowCopyStatement();
      return;
    case Mode::kSource:
      NextSourceItem();
      return;
  }
}

void ItemStream::DeliverSourceItem() {
  for (;;) {
    if (scanner_.end_of_items()) {
      finished_ = true;
      if (in_exec_) run_on_exec_line_ = exec_line_;
      in_exec_ = verbatim_ = false;
      directives_.EndOfInput();
      return;
    }
    // The scanner has noted the letter case of its words.
    entry_.Follow(item_);
    const char first = item_.First();
    if (first == '!' && !in_exec_ && !entry_.holds()) {
      StartMacroCall();
      return;
    }
    mode_ = Mode::kSource;
    if (settings_.TracesFetchedItems()) InputItemTrace();
    // The text of a COPY statement holds no label.
    if (first != ':' || !IsLabel() || following_copy_) break;
    // A label item let through is delivered as it is.
    if (!HoldBackLabel()) return;
    item_.subtype = item_subtype::kNone;
    scanner_.ScanItem();
  }
  // Only a word of four characters that starts with a C can be COPY.
  if (item_.size == 4 && (item_.First() | 0x20) == 'c' && IsCopyWord() &&
      ReadCopyStatement())
    return;
  Finish();
}

// Kept apart from the path every item takes.
void ItemStream::StartMacroCall() {
  mode_ = Mode::kMacro;
  if (settings_.TracesMacroCalls())
    console_.WriteLine("Macro is " + std::string(item_.text.First(30)));
  macros_.StartMacro(item_, scanner_);
  DeliverMacroItem();
}

void ItemStream::DeliverMacroItem() {
  for (;;) {
    if (macros_.MacroEnded()) {
      // The blank space item that ends a macro is delivered as a source
      // item; the next call reads the source after the macro call.
      item_.subtype = item_subtype::kNone;
      mode_ = Mode::kSource;
      DeliverSourceItem();
      return;
    }
    // The macro processor has noted the letter case of its items.
    entry_.Follow(item_);
    if (settings_.TracesFetchedItems()) InputItemTrace();
    if (item_.First() != ':' || !IsLabel()) break;
    // A label item let through is delivered as it is.
    if (!HoldBackLabel()) return;
    item_.subtype = item_subtype::kNone;
    macros_.NextMacroItem(item_);
  }
  Finish();
}

// Layout items, half of all items, carry no word to class and open or close
// nothing: after the directive check they are done.
void ItemStream::Finish() {
  CheckDirective();
  if (IsLayout(item_)) return;
  Classify();
  if (!entry_.holds()) FollowNesting();
}

// The check tags the item trace and, at levels 8 and 9, shows the input
// item trace once more; a word starting with "&" is a directive to carry
// out. Only the directive itself is left to the directive processor, so the
// test made on every item costs no call.
void ItemStream::CheckDirective() {
  state_.trace_tag.MarkDirectiveCheck();
  if (settings_.TracesCheckedItems()) InputItemTrace();
  if (item_.First() == kDirectiveCharacter && !in_exec_ &&
      (!entry_.holds() || entry_.at_line_start())) {
    RawItems items(*this);
    directives_.ActOnDirective(items);
  }
}

// A label is a ":" directly followed by a name character. Inside
// parentheses a colon belongs to a reference modification, and inside an
// EXEC block to a host variable; there, and without a name after it, it is
// ordinary text.
bool ItemStream::IsLabel() const {
  return IsNameCharacter(item_.text[1]) && paren_depth_ == 0 && !in_exec_ &&
         !entry_.holds();
}

bool ItemStream::CurrentIsLabel() const {
  return item_.First() == ':' && IsLabel();
}

// An EXEC block runs from the word EXEC, wherever it starts, to END-EXEC.
// EXEC itself begins a statement: it is a verb.
void ItemStream::OpenExecBlock() {
  item_.type = item_type::kWord;
  ClassifyWord();
  item_.subtype = item_subtype::kVerb;
  state_.sentence.CountItem();
  in_exec_ = true;
  exec_line_ = item_.line;
}

// Follows the parentheses of a sentence and the end of an EXEC block. A
// full stop ends a block left open, so that a missing END-EXEC costs one
// sentence and not the rest of the program; that block is told of. A block
// that meets the word EXEC has run into the next one: its END-EXEC is
// missing too, and it ends at the next block's.
void ItemStream::FollowNesting() {
  switch (item_.type) {
    case item_type::kOpenParen:
      ++paren_depth_;
      return;
    case item_type::kCloseParen:
      if (paren_depth_ > 0) --paren_depth_;
      return;
    case item_type::kFullStop:
      paren_depth_ = 0;
      if (in_exec_) {
        in_exec_ = verbatim_ = false;
        ended_by_full_stop_line_ = exec_line_;
      }
      return;
    case item_type::kWord:
      if (!in_exec_) return;
      if (item_.Is("END-EXEC")) {
        in_exec_ = false;
      } else if (item_.size == 4 && item_.Is("EXEC")) {
        run_on_exec_line_ = exec_line_;
      }
      return;
    default:
      return;
  }
}

// A label item names the next structure that opens: it is held back unless
// QUIT wants it or the source is read as plain COBOL.
bool ItemStream::HoldBackLabel() {
  if (label_wanted_ || settings_.plain_source) return false;
  pending_label_.Assign(item_.text.First(kLabelWidth));
  return true;
}

// Macros do not nest, so a body item comes from the macro called last.
void ItemStream::AddMacroNote(const Item& item,
                              DiagnosticDetail& detail) const {
  if (item.copybook != 0) {
    AddCopybookPlace(item, detail);
    return;
  }
  if (item.macro_line == 0) return;
  detail.notes.push_back(MacroBodyNote(macros_.called_file(), item.macro_line,
                                       macros_.called_name()));
}

bool ItemStream::NextRawItem() {
  if (mode_ == Mode::kCopyStatement || mode_ == Mode::kCopybook)
    return NextRawCopyItem();
  if (mode_ == Mode::kMacro) {
    macros_.NextMacroItem(item_);
    return !macros_.MacroEnded();
  }
  scanner_.ScanItem();
  return !scanner_.end_of_items();
}

Item& RawItems::current() { return stream_.current(); }
bool RawItems::Next() { return stream_.NextRawItem(); }
bool RawItems::end_of_items() const { return stream_.end_of_items(); }

void ItemStream::Classify() {
  if (entry_.holds()) {
    ClassifyEntryWord();
    return;
  }
  if (state_.division.letter() == division_letter::kData) {
    if (IsWord(item_) && AllDigits(item_)) {
      item_.type = item_type::kWord;
      item_.subtype = item_subtype::kNumeric;
      // A level number is the first counted item of a sentence.
      if (item_.size <= 2 && state_.sentence.item_count() == 0)
        item_.subtype = item_subtype::kLevelNumber;
    }
    if (item_.type == item_type::kWord &&
        state_.last_output.subtype() == item_subtype::kLevelNumber)
      item_.subtype = item_subtype::kDataName;
  }
  if (item_.IsSubtype(item_subtype::kNumeric)) return;
  if (IsSeparatorOrMarker(item_.type)) return;
  if (in_exec_) {
    // No word of an EXEC block names a paragraph.
    if (item_.type == item_type::kAreaAName) item_.type = item_type::kWord;
  } else if (item_.size == 4 && item_.Is("EXEC")) {
    OpenExecBlock();
    return;
  }
  ClassifyWord();
  entry_.Open(item_, state_.division.letter());
  // A structure keyword is one wherever it starts, area A included. In
  // plain source, and inside an EXEC block, it is a verb of its own
  // language.
  if (item_.IsSubtype(item_subtype::kVerb)) {
    item_.type = item_type::kWord;
    state_.sentence.CountItem();
  } else if (item_.IsSubtype(item_subtype::kStructureKeyword)) {
    item_.type = item_type::kWord;
    if (settings_.plain_source || in_exec_) item_.subtype = item_subtype::kVerb;
  } else if (item_.type != item_type::kAreaAName) {
    state_.sentence.CountItem();
  }
}

// A word of a comment entry keeps the class the format table gives it, for
// the cross-reference, but no structure keyword is one there, and no word
// takes a column of the table: the entry stays as written. An entry is no
// sentence: its items are not counted, and no full stop is supplied at its
// end.
void ItemStream::ClassifyEntryWord() {
  if (IsSeparatorOrMarker(item_.type)) return;
  ClassifyWord();
  if (item_.IsSubtype(item_subtype::kStructureKeyword))
    item_.subtype = item_subtype::kNone;
  item_.new_position = 0;
}

void ItemStream::ClassifyWord() {
  const std::string_view whole = table_.ClassifyWord(item_);
  if (!whole.empty()) item_.literal = literals_.Keep(whole);
}

void ItemStream::ItemTrace() const {
  auto line = [this](std::string_view label, std::string_view value) {
    console_.WriteLine("      " + PadTo(label, 14) + "= " + std::string(value));
  };
  console_.WriteLine(PadTo(state_.trace_tag.text(), kTraceTagWidth));
  line("Item", item_.text.First(30));
  line("Type", std::string(1, item_.type));
  line("Subtype", std::string(1, item_.subtype));
  line("Size", Digits(item_.size, 4));
  line("Input column", Digits(item_.input_column, 4));
  line("New position", Digits(item_.new_position, 4));
  line("Indent", Digits(item_.indent, 4));
  line("Input rec/pos", Signed8(lines_.SourceRecordCount()) + "/" +
                            Digits(item_.input_column, 4));
}

void ItemStream::InputItemTrace() const {
  auto line = [this](std::string_view label, std::string_view value) {
    console_.WriteLine(PadTo(label, 14) + "= " + std::string(value));
  };
  line("Input item", item_.text.First(30));
  line("Type", std::string(1, item_.type));
  line("Subtype", std::string(1, item_.subtype));
  line("Size", Digits(item_.size, 4));
  line("Input rec/pos", Signed8(lines_.SourceRecordCount()) + "/" +
                            Digits(item_.input_column, 4));
}

}  // namespace kelpran
