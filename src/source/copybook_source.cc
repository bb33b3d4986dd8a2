/*
 * Feeds the items of a copied file to the caller as if they stood at the COPY statement. Start
 * finds and opens the file, wraps it in a ReplacingInput when the statement has replacements, and
 * builds a reader and scanner of its own over it. Next then scans one item at a time into the
 * caller's item and rewrites its position, until the end of the file takes the scanner down.
 * Diagnostics raised while reading the copybook are relayed to the main ones with both places in
 * them.
 */
#include "source/copybook_source.h"

#include <algorithm>

namespace kelpran {

namespace {

// The most characters of a copybook's line that are read.
constexpr std::size_t kMostLineRead = 4096;
// The most characters of a copybook that are read: far more than any holds,
// few enough that a file without end (a device) is not read for ever.
constexpr std::uint64_t kMostCopybookCharacters = 64ull << 20;

bool IsCommentIndicator(char c) { return c == '*' || c == '/'; }

std::string FolderList(const std::vector<std::string>& folders) {
  std::string text;
  for (const std::string& folder : folders) {
    if (!text.empty()) text += ", ";
    text += folder;
  }
  return text;
}

}  // namespace

// Numbers start at 1, in order of first use, and a file copied again keeps its number; File gives
// an empty name for 0.
std::uint16_t CopybookFiles::Number(std::string_view file) {
  auto known = std::find(files_.begin(), files_.end(), file);
  if (known == files_.end())
    known = files_.insert(files_.end(), std::string(file));
  return static_cast<std::uint16_t>(known - files_.begin() + 1);
}

std::string_view CopybookFiles::File(std::uint16_t number) const {
  if (number == 0 || number > files_.size()) return {};
  return files_[number - 1u];
}

ReplacingInput::ReplacingInput(std::unique_ptr<TextInput> input,
                               const std::vector<CopyReplacement>& replacements,
                               const Layout& layout)
    : input_(std::move(input)), replacements_(replacements), layout_(layout) {}

FileStatus ReplacingInput::ReadLine(std::string* line, std::size_t keep) {
  FileStatus status = input_->ReadLine(&read_, kMostLineRead);
  if (!status.ok()) return status;
  const std::size_t indicator =
      static_cast<std::size_t>(layout_.sequence_width);
  // One entry is added for each line read, comment lines included, so that the entries stay in
  // step with the line numbers Next asks about.
  replaced_.push_back(false);
  // A line with nothing after its indicator, or a comment line, is passed on without replacing.
  if (read_.size() <= indicator + 1 || IsCommentIndicator(read_[indicator])) {
    line->assign(read_, 0, std::min(read_.size(), keep));
    return status;
  }
  // Area A and area B: the four columns after the indicator and the text.
  const std::size_t text_end =
      std::min(read_.size(),
               indicator + 5 + static_cast<std::size_t>(layout_.text_width));
  // The columns through the indicator are copied untouched, and those from text_end on are left
  // out, so a replacement of another length cannot push them into the text. With a sequence_width
  // of 6 and a text_width of 61, the text is indexes 7 to 71.
  line->assign(read_, 0, indicator + 1);
  const std::string_view text =
      std::string_view(read_).substr(indicator + 1, text_end - indicator - 1);
  const std::string replaced = ApplyReplacements(text, replacements_);
  // Compares the texts, so a replacement that yields the same text leaves the line's columns
  // valid.
  replaced_.back() = replaced != text;
  line->append(replaced);
  // The limit is applied after replacing, because the new text can be longer than the old.
  if (line->size() > keep) line->resize(keep);
  return status;
}

CopybookSource::CopybookSource(FileSystem& files, const Settings& settings,
                               Diagnostics& diagnostics, Console& console,
                               LiteralStore& literals,
                               const char& current_division,
                               const int& current_indentation,
                               CopybookObserver& observer)
    : files_(files),
      settings_(settings),
      diagnostics_(diagnostics),
      console_(console),
      literals_(literals),
      current_division_(current_division),
      current_indentation_(current_indentation),
      observer_(observer) {}

CopybookSource::~CopybookSource() = default;

// On failure the diagnostic has been raised at the COPY line and the reading state is as it was.
// On success `item` must outlive the scan, since the scanner and Next both write to it.
bool CopybookSource::Start(const CopyStatement& statement, std::uint32_t line,
                           Item& item) {
  // The source's name is settled before the first COPY is read.
  if (search_ == nullptr)
    search_ = std::make_unique<CopybookSearch>(
        files_, TrimRight(settings_.source_name.View()),
        settings_.copybook_folders);
  const CopybookPlace place = search_->Find(statement.name, statement.library);
  std::unique_ptr<TextInput> input;
  FileStatus status =
      files_.OpenInput(place.found() ? place.file : place.first_tried, &input);
  // Both failures share one code; the note tells an unreadable file from one that no folder held.
  if (!place.found() || !status.ok()) {
    DiagnosticDetail detail;
    detail.line = line;
    detail.word = statement.library.empty()
                      ? statement.name
                      : statement.name + " OF " + statement.library;
    DiagnosticNote note;
    note.line = line;
    note.text = place.found() ? "cannot read " + place.file
                              : "looked for in " + FolderList(place.folders);
    detail.notes.push_back(std::move(note));
    diagnostics_.RaiseDiagnostic(diagnostic::kCopybookNotFound, detail);
    return false;
  }
  input->LimitTo(kMostCopybookCharacters);
  // input_ owns the ReplacingInput and this is a plain pointer to it, so it is cleared before
  // input_ is replaced.
  replacing_ = nullptr;
  if (statement.replacements.empty()) {
    input_ = std::move(input);
  } else {
    auto replacing = std::make_unique<ReplacingInput>(
        std::move(input), statement.replacements, settings_.input_layout);
    replacing_ = replacing.get();
    input_ = std::move(replacing);
  }
  number_ = copybooks_.Number(place.file);
  copy_line_ = line;
  observer_.CopybookRead(number_, place.file, line);
  // Built in order of dependence: the diagnostics refer to the position, the reader to both, and
  // the scanner to the reader.
  position_ = std::make_unique<SourcePosition>();
  copybook_diagnostics_ = std::make_unique<Diagnostics>(
      diagnostics_.catalogue(), *position_, relay_);
  reader_ = std::make_unique<SourceReader>(
      *this, settings_, *copybook_diagnostics_, console_, *position_);
  item_ = &item;
  scanner_ = std::make_unique<Scanner>(*reader_, item, literals_, settings_,
                                       *copybook_diagnostics_, console_,
                                       current_division_, current_indentation_);
  return true;
}

bool CopybookSource::Next() {
  // Without a scanner there is no copybook being read, so calling again after the end just gives
  // false.
  if (scanner_ == nullptr) return false;
  scanner_->ScanItem();
  Item& item = *item_;
  if (item.IsType(item_type::kEndOfInput)) {
    input_->Close();
    // The scanner goes before the reader it refers to. The caller's item is left as the
    // end-of-input item.
    scanner_.reset();
    reader_.reset();
    return false;
  }
  // A word on a line REPLACING changed has no columns in the file.
  if (replacing_ != nullptr && replacing_->Replaced(item.line)) {
    item.source_column = 0;
    item.source_end_column = 0;
  }
  item.copybook_line = item.line;
  item.line = copy_line_;
  item.copybook = number_;
  return true;
}

DiagnosticDetail CopybookSource::CopybookDiagnostics::Placed(
    const DiagnosticDetail& detail) const {
  // Works on a copy and moves the copybook's line to file_line, so that line can name the COPY
  // statement, as for items.
  DiagnosticDetail placed = detail;
  placed.file = std::string(source_.file());
  placed.file_line = detail.line;
  placed.line = source_.copy_line_;
  DiagnosticNote note;
  note.line = source_.copy_line_;
  note.text = "in the copybook copied here";
  placed.notes.push_back(std::move(note));
  return placed;
}

// The reader of a copybook raises one code of the catalogue.
void CopybookSource::CopybookDiagnostics::Raised(
    std::string_view code, const DiagnosticDetail& detail) {
  // Any other code is dropped here, so a further code raised by the reader needs its own branch.
  if (code == diagnostic::kTooManyContinuationLines.View())
    source_.diagnostics_.RaiseDiagnostic(diagnostic::kTooManyContinuationLines,
                                         Placed(detail));
}

void CopybookSource::CopybookDiagnostics::Reported(
    Severity severity, std::string_view text, const DiagnosticDetail& detail) {
  source_.diagnostics_.Report(severity, text, Placed(detail));
}

}  // namespace kelpran
