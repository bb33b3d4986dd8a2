#include "platform/cfread.h"

#include <string_view>
#include <utility>

#include "base/digits.h"

namespace kelpran {

namespace {

constexpr std::int32_t kOpenFailed = CfreadErrorArea::kOpenFailed;
constexpr std::int32_t kProgramError = CfreadErrorArea::kProgramError;
constexpr std::int32_t kEndOfFile = 1;
// A blank record is handed on as a comment line: the mark in column 7.
constexpr std::string_view kBlankRecord = "      *BLANK";

}  // namespace

SequentialReader::SequentialReader(FileSystem& files, Console& console)
    : files_(files), console_(console) {
  line_.reserve(kCfreadTextWidth);
}

int SequentialReader::CFREAD(const CfreadRequest& request, CfreadReply& reply,
                             CfreadRecord& record,
                             CfreadErrorArea& error_area) {
  const int number = request.file_number;
  if (number < 1 || number > kSlotCount) {
    // A number without a slot is a caller error; it meets the end of the
    // file at once and leaves every slot as it is.
    reply.status = kEndOfFile;
    error_area.code = kProgramError;
    return 0;
  }
  Slot& slot = slots_[static_cast<std::size_t>(number - 1)];
  if (number != kConnectedFile) {
    // No file is connected to the other numbers: each request meets the
    // end of the file, so a caller reading to the end stops at once.
    slot.status = kEndOfFile;
    reply.status = slot.status;
    error_area.code = kProgramError;
    return 0;
  }

  bool read_failed = false;
  switch (slot.state) {
    case SlotState::kOpenNext:
      if (!Open(number, slot, request.file_name, error_area)) {
        // A file that cannot be opened reads as an empty one; nothing is
        // open, so there is nothing to close.
        reply.status = slot.status;
        return 0;
      }
      read_failed = !Read(number, slot, record, error_area);
      break;
    case SlotState::kReadNext:
      read_failed = !Read(number, slot, record, error_area);
      break;
    case SlotState::kFailedRead:
      // A failing file would otherwise report the same failure on every
      // call and never end: the call after a failed read ends the file
      // without reading, so the next call starts it anew from its first
      // record.
      slot.status = kEndOfFile;
      break;
  }

  if (slot.status == kEndOfFile) {
    Close(number, slot, error_area);
    slot.state = SlotState::kOpenNext;
  } else {
    // A failed read still counts and hands on the record area as the caller
    // left it.
    ++slot.record_count;
    reply.record_count = slot.record_count;
    if (record.text.IsBlank()) record.text.Assign(kBlankRecord);
    slot.state = read_failed ? SlotState::kFailedRead : SlotState::kReadNext;
  }
  reply.status = slot.status;
  return 0;
}

// Returns false when the file could not be opened; the slot is then closed
// and at the end of the file.
bool SequentialReader::Open(int number, Slot& slot, const CfreadName& name,
                            CfreadErrorArea& error_area) {
  // A slot waiting to open never holds an open file; this guards that.
  if (slot.file != nullptr) {
    console_.WriteLine("File " + Signed4(number) + std::string(26, ' ') +
                       " already in use - program error");
    error_area.code = kProgramError;
    return true;
  }
  // The name is taken only here: a request naming another file while one is
  // open goes on reading the open one.
  slot.name = name;
  slot.status = 0;
  slot.record_count = 0;
  FileStatus status = files_.OpenInput(std::string(name.Trimmed()), &slot.file);
  if (!status.ok()) {
    slot.file.reset();
    ReportFailure(status, " in opening input file ", "", slot);
    if (status.not_found()) console_.WriteLine("File does not exist");
    slot.status = kEndOfFile;
    error_area.code = kOpenFailed;
    error_area.status = status;
    return false;
  }
  slot.file->LimitTo(kCfreadMostCharacters);
  return true;
}

// Returns false when the read failed other than by the end of the file.
bool SequentialReader::Read(int number, Slot& slot, CfreadRecord& record,
                            CfreadErrorArea& error_area) {
  if (slot.file == nullptr) {
    ReportNotOpen(number, error_area);
    return true;
  }
  slot.status = 0;
  FileStatus status = slot.file->ReadLine(&line_, kCfreadTextWidth);
  if (status.end_of_file()) {
    slot.status = kEndOfFile;
    return true;
  }
  if (!status.ok()) {
    ReportFailure(status, " in reading file ", "", slot);
    error_area.code = kProgramError;
    error_area.status = status;
    return false;
  }
  record.text.Assign(line_);
  return true;
}

void SequentialReader::Close(int number, Slot& slot,
                             CfreadErrorArea& error_area) {
  if (slot.file == nullptr) {
    ReportNotOpen(number, error_area);
    return;
  }
  // The slot counts as closed even when closing fails.
  std::unique_ptr<TextInput> file = std::move(slot.file);
  FileStatus status = file->Close();
  if (!status.ok()) {
    ReportFailure(status, " in closing file ", "close", slot);
    error_area.code = kProgramError;
    error_area.status = status;
  }
}

void SequentialReader::ReportFailure(FileStatus status, std::string_view phrase,
                                     std::string_view operation,
                                     const Slot& slot) {
  console_.WriteLine(FailureMessage(status, phrase, slot.name.View()));
  // A file that does not open or read is the caller's to report, as the
  // error of what it read the file for.
  if (!operation.empty())
    console_.WriteError(
        FileFailureLine(operation, slot.name.Trimmed(), status));
}

void SequentialReader::ReportNotOpen(int number, CfreadErrorArea& error_area) {
  console_.WriteLine("File " + Signed4(number) + " NOT OPEN  - program error");
  error_area.code = kProgramError;
}

}  // namespace kelpran
