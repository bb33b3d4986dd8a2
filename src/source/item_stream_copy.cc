// The item stream at COPY statements: the statement is read ahead to its
// full stop, its copybook looked for, and the copybook's items delivered
// after it, or in its place when the copybook is expanded.
#include <string>

#include "source/copy_statement.h"
#include "source/item_stream.h"

namespace kelpran {

namespace {

// A COPY statement longer than this is taken as no statement: its items
// are delivered as they are.
constexpr std::size_t kMostCopyStatementItems = 400;

// The text an item adds to a COPY statement.
std::string_view StatementText(const Item& item) {
  if (item.IsType(item_type::kLiteral))
    return item.text.First(std::min<std::size_t>(item.size, kItemTextWidth));
  return item.text.Trimmed();
}

}  // namespace

bool ItemStream::IsCopyWord() const {
  return IsWord(item_) && item_.size == 4 &&
         SameWord(item_.text.First(4), "COPY") && item_.text[4] == ' ' &&
         !in_exec_ && !entry_.holds() && !following_copy_;
}

bool ItemStream::ReadCopyStatement() {
  copy_statement_.clear();
  copy_statement_.push_back(item_);
  copy_text_ = CopyStatementText();
  copy_line_ = item_.line;
  structure_warned_ = false;
  const bool expand = settings_.expand_copy &&
                      state_.division.letter() == division_letter::kProcedure;
  bool complete = false;
  while (copy_statement_.size() < kMostCopyStatementItems) {
    scanner_.ScanItem();
    copy_statement_.push_back(item_);
    if (item_.IsType(item_type::kEndOfInput)) break;
    if (copy_text_.Add(item_.type, StatementText(item_))) {
      complete = true;
      break;
    }
    // A statement that the translated program keeps is read on from its
    // next line as it is delivered, so that the source stands at the line
    // of each of its items.
    if (!expand && item_.IsType(item_type::kEndOfLine)) {
      copy_goes_on_ = true;
      break;
    }
  }
  const bool found = complete && StartCopybook();
  if (found && expand) {
    copy_statement_.clear();
    mode_ = Mode::kCopybook;
    DeliverCopybookItem();
    return true;
  }
  copybook_pending_ = found;
  item_ = copy_statement_.front();
  copy_statement_next_ = 1;
  mode_ = Mode::kCopyStatement;
  return false;
}

bool ItemStream::StartCopybook() {
  std::optional<CopyStatement> statement =
      ParseCopyStatement(copy_text_.text());
  return statement.has_value() &&
         copybooks_.Start(*statement, copy_line_, item_);
}

void ItemStream::FollowCopyStatement() {
  NextSourceItem();
  // A macro called inside the statement ends it.
  if (mode_ == Mode::kMacro) {
    following_copy_ = false;
    return;
  }
  mode_ = Mode::kCopyRest;
  if (item_.IsType(item_type::kEndOfInput)) {
    EndFollowing(Mode::kSource);
    return;
  }
  if (!copy_text_.Add(item_.type, StatementText(item_))) return;
  if (StartCopybook()) {
    EndFollowing(Mode::kCopybook);
    copying_ = true;
  } else {
    EndFollowing(Mode::kSource);
  }
}

void ItemStream::EndFollowing(Mode mode) {
  mode_ = mode;
  following_copy_ = false;
}

// The items of the statement are its text as written: a ":" word of its
// REPLACING is no label.
void ItemStream::DeliverCopyStatementItem() {
  item_ = copy_statement_[copy_statement_next_++];
  if (copy_statement_next_ == copy_statement_.size()) EndCopyStatementItems();
  entry_.Follow(item_);
  if (settings_.TracesFetchedItems()) InputItemTrace();
  CheckDirective();
  Classify();
  if (!entry_.holds()) FollowNesting();
}

// After the items read ahead come the copybook's, or the rest of the
// statement from the source.
void ItemStream::EndCopyStatementItems() {
  copy_statement_.clear();
  mode_ = copybook_pending_ ? Mode::kCopybook : Mode::kSource;
  copying_ = copybook_pending_;
  copybook_pending_ = false;
  if (copy_goes_on_) {
    mode_ = Mode::kCopyRest;
    following_copy_ = true;
  }
  copy_goes_on_ = false;
}

void ItemStream::DeliverCopybookItem() {
  for (;;) {
    if (!copybooks_.Next()) {
      EndCopybook();
      NextSourceItem();
      return;
    }
    entry_.Follow(item_);
    if (settings_.TracesFetchedItems()) InputItemTrace();
    if (item_.First() != ':' || !IsLabel()) break;
    // A label item let through is delivered as it is.
    if (!HoldBackLabel()) return;
  }
  CheckDirective();
  Classify();
  if (!entry_.holds()) FollowNesting();
  if (copying_) CheckCopiedStructure();
}

// Only a copybook's items name a copybook: the scanners leave the field as
// it is, so it is cleared once here.
void ItemStream::EndCopybook() {
  mode_ = Mode::kSource;
  copying_ = false;
  verbatim_ = in_exec_;
  item_.copybook = 0;
}

bool ItemStream::NextRawCopyItem() {
  if (mode_ == Mode::kCopyStatement) {
    item_ = copy_statement_[copy_statement_next_++];
    if (copy_statement_next_ == copy_statement_.size()) EndCopyStatementItems();
    return true;
  }
  if (copybooks_.Next()) return true;
  EndCopybook();
  scanner_.ScanItem();
  return !scanner_.end_of_items();
}

void ItemStream::CheckCopiedStructure() {
  if (structure_warned_ ||
      state_.division.letter() != division_letter::kProcedure ||
      !item_.IsSubtype(item_subtype::kStructureKeyword))
    return;
  structure_warned_ = true;
  DiagnosticDetail detail;
  detail.line = item_.line;
  detail.word = std::string(item_.text.Trimmed());
  DiagnosticNote note;
  note.file = std::string(copybooks_.file());
  note.line = item_.copybook_line;
  note.text = "here; --expand-copy translates the copybook with the program";
  detail.notes.push_back(std::move(note));
  diagnostics_.RaiseDiagnostic(diagnostic::kStructureInCopybook, detail);
}

void ItemStream::AddCopybookPlace(const Item& item,
                                  DiagnosticDetail& detail) const {
  detail.file = std::string(copybooks_.copybooks().File(item.copybook));
  detail.file_line = item.copybook_line;
  DiagnosticNote note;
  note.line = item.line;
  note.text = "in the copybook copied here";
  detail.notes.push_back(std::move(note));
}

}  // namespace kelpran
