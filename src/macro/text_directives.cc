#include "macro/text_directives.h"

#include <algorithm>
#include <string>

namespace kelpran {

namespace {

// The directive name is the item's text from its second character.
constexpr std::size_t kDirectiveNameWidth = 40;
constexpr std::size_t kShownItemWidth = 30;

}  // namespace

TextDirectives::TextDirectives(LiteralStore& literals, FormatTable& table,
                               Settings& settings, Diagnostics& diagnostics,
                               Console& console)
    : literals_(literals),
      table_(table),
      settings_(settings),
      diagnostics_(diagnostics),
      console_(console) {
  line_.reserve(kDirectiveNameWidth + kOperandWidth + 40);
}

void TextDirectives::ActOnDirective(RawItems& items) {
  Item& item = items.current();
  const FixedText<kDirectiveNameWidth> name(
      item.text.View().substr(1, kDirectiveNameWidth));
  out_of_items_ = false;
  if (name.Is("ENDIF")) {
    // The end of a conditional whose text was kept.
    Trace("&ENDIF");
    if (!conditional_open_)
      Warn(diagnostics_.CurrentLine(), "'&ENDIF' without '&IFDEF'");
    Close();
  } else if (name.Is("ELSE")) {
    // Met in kept text: the other branch is skipped.
    Trace("&ELSE");
    Skip(items, false);
    Trace("&ENDIF");
  } else if (name.Is("IFDEFALL") || name.Is("IFDEFANY")) {
    const bool all = name.Is("IFDEFALL");
    Trace(all ? "&IFDEFALL" : "&IFDEFANY");
    Open(all ? "&IFDEFALL" : "&IFDEFANY");
    CollectOperands(items, OperandList::kUpToFullStop);
    int defined = 0;
    for (int i = 0; i < operand_count_; ++i)
      if (IsDefined(operands_[static_cast<std::size_t>(i)])) ++defined;
    Condition(items, all ? defined == operand_count_ : defined > 0);
  } else if (name.Is("IFDEF")) {
    // Cancelled for want of an operand, it keeps the text that follows,
    // as a true condition does: its &ENDIF still closes it.
    Open("&IFDEF");
    if (CollectOperands(items, OperandList::kOne)) {
      line_.assign("&IFDEF ");
      line_.append(operands_[0].text.View());
      Trace(line_);
      Condition(items, IsDefined(operands_[0]));
    }
  } else if (name.Is("TRACEON")) {
    settings_.SetPathTrace(true);
  } else if (name.Is("TRACEOFF")) {
    settings_.SetPathTrace(false);
  } else if (name.Is("INCLUSION")) {
    if (CollectOperands(items, OperandList::kOne)) {
      settings_.SetInclusion(operands_[0].text.First(kNameWidth));
      line_.assign("INCLUSION changed. New value is ");
      line_.append(settings_.inclusion().View());
      console_.WriteLine(line_);
    }
  } else if (name.Is("DEFINE")) {
    CollectOperands(items, OperandList::kUpToTwo);
    Define();
  } else if (name.Is("PARAM")) {
    // Its operands are read and dropped.
    CollectOperands(items, OperandList::kUpToTwo);
  } else {
    // The word is shown as it was written.
    FixedText<kItemTextWidth> written(WrittenText(item));
    line_.assign("INVALID ITEM ");
    line_.append(written.First(kShownItemWidth));
    line_.append(" IGNORED");
    console_.WriteLine(line_);
    line_.assign("unknown directive '");
    line_.append(written.UpToSpace());
    line_.push_back('\'');
    Warn(diagnostics_.CurrentLine(), line_);
  }

  // A directive that read up to the end of the input leaves the end-of-input
  // item current, so that the consumers see the end; otherwise a blank space
  // item takes the directive's place.
  if (out_of_items_ && items.end_of_items()) return;
  item.type = item_type::kSpace;
  item.subtype = item_subtype::kNone;
  item.size = 1;
  item.text.Clear();
}

// Items other than words and literals are passed over, except the line
// breaks and full stops that end or cancel a list. For the lists that a
// line break ends, the end of a source line ends them too: a directive never
// takes its operands from the next line. (Macro bodies have no end-of-line
// items, and the lists of &IFDEFALL and &IFDEFANY end only at a full stop.)
bool TextDirectives::CollectOperands(RawItems& items, OperandList list) {
  const Item& item = items.current();
  operand_count_ = 0;
  const int limit = list == OperandList::kOne       ? 1
                    : list == OperandList::kUpToTwo ? 2
                                                    : kDirectiveOperandLimit;
  while (operand_count_ < limit) {
    if (!NextRaw(items)) return list != OperandList::kOne;
    if (item.IsType(item_type::kFullStop)) return list != OperandList::kOne;
    if ((item.IsType(item_type::kLineBreak) ||
         item.IsType(item_type::kEndOfLine)) &&
        list != OperandList::kUpToFullStop)
      return list != OperandList::kOne;
    if (!IsWordOrLiteral(item)) continue;
    Operand& operand = operands_[static_cast<std::size_t>(operand_count_++)];
    operand.size = item.size;
    operand.text.Assign(item.text.First(kOperandWidth));
    if (list == OperandList::kUpToTwo && operand_count_ == 2)
      value_item_ = item;
  }
  return true;
}

bool TextDirectives::NextRaw(RawItems& items) {
  if (items.Next()) return true;
  out_of_items_ = true;
  if (items.end_of_items()) EndOfInput();
  return false;
}

void TextDirectives::EndOfInput() {
  if (!conditional_open_) return;
  line_.assign(1, '\'');
  line_.append(open_word_.Trimmed());
  line_.append("' not closed at end of input");
  Warn(open_line_, line_);
  Close();
}

// The line is taken here, before the operands are read: a list that runs
// to a full stop may end on a later line.
void TextDirectives::Open(std::string_view word) {
  conditional_open_ = true;
  open_word_.Assign(word);
  open_line_ = diagnostics_.CurrentLine();
}

void TextDirectives::Close() { conditional_open_ = false; }

void TextDirectives::Warn(std::uint32_t line, std::string_view text) {
  diagnostics_.Report(Severity::kWarning, line, text);
}

// A defined name is a table entry of class "&" for the whole operand; table
// keys are 30 characters, so a longer operand is never defined. &DEFINE
// makes its entries for every division, so the entry is the one with a blank
// division letter.
bool TextDirectives::IsDefined(const Operand& operand) const {
  const std::string_view text = operand.text.View();
  if (!TrimRight(text.substr(kFormatWordWidth)).empty()) return false;
  const int number = table_.FindEntry(text.substr(0, kFormatWordWidth), ' ',
                                      /*stop_at_structure_keyword=*/false);
  return number != 0 &&
         table_.Entry(number).class_letter() == item_subtype::kDefinedName;
}

void TextDirectives::Condition(RawItems& items, bool holds) {
  Trace(holds ? "** TRUE **" : "** FALSE **");
  if (holds) return;
  Skip(items, true);
  Trace(items.current().text.First(kShownItemWidth));
}

// Skipped text is not examined: macro calls and directives in it have no
// effect, and the first &ELSE or &ENDIF ends the skip, so conditionals do
// not nest. A skipped parked literal gives its slot back.
void TextDirectives::Skip(RawItems& items, bool stop_at_else) {
  Item& item = items.current();
  while (NextRaw(items)) {
    if (item.Is("&ENDIF")) {
      Close();
      return;
    }
    if (stop_at_else && item.Is("&ELSE")) return;
    if (item.IsType(item_type::kLiteral)) literals_.Unpark(item);
  }
}

// A &DEFINE without any operand has no name to define and does nothing.
// The value is taken whole: a word as its item holds it, a literal from the
// literal store. A parked literal gives its slot back, the table keeping
// the value from then on.
void TextDirectives::Define() {
  if (operand_count_ == 0) return;
  const Operand& name = operands_[0];
  std::string_view value;
  std::string written;
  int value_size = 0;
  if (operand_count_ > 1) {
    if (value_item_.IsType(item_type::kLiteral)) {
      value = literals_.Text(value_item_);
    } else {
      // A word value replaces the name as it was written.
      written = WrittenText(value_item_);
      value = std::string_view(written).substr(
          0, std::min<std::size_t>(value_item_.size, written.size()));
    }
    value_size = operands_[1].size;
  }
  if (!table_.DefineEntry(name.text.First(kFormatWordWidth), value, value_size))
    console_.WriteLine("&DEFINE fails : table full");
  if (operand_count_ > 1 && value_item_.IsSubtype(item_subtype::kParkedLiteral))
    literals_.Unpark(value_item_);
}

void TextDirectives::Trace(std::string_view line) {
  if (settings_.TracesDirectives()) console_.WriteLine(line);
}

}  // namespace kelpran
