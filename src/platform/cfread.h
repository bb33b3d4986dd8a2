#ifndef KELPRAN_PLATFORM_CFREAD_H_
#define KELPRAN_PLATFORM_CFREAD_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/growing_text.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace kelpran {

/// The most characters of a file the reader takes, line ends counted: far
/// above any macro file (one of 80-character records would hold some 13000
/// of them), low enough that a file without end (a device, a file of
/// random bytes) is not read for ever. A read past it fails with
/// FileStatus::TooLarge.
inline constexpr std::uint64_t kCfreadMostCharacters = 1 << 20;

/// Width of the file name in a request and of a record.
inline constexpr std::size_t kCfreadTextWidth = 80;
using CfreadText = FixedText<kCfreadTextWidth>;
/// The file name of a request: 80 characters, or a longer name whole.
using CfreadName = GrowingText<kCfreadTextWidth>;

/// What the caller asks for: the file number (1 to 10), a function code
/// that the reader does not use, and the space-padded file name.
struct CfreadRequest {
  std::int16_t file_number = 1;
  std::int16_t function_code = 0;
  CfreadName file_name;
};

/// What a call reports: the records delivered since the file was opened,
/// and the status, 0 when a record was delivered, 1 at the end of the file.
struct CfreadReply {
  std::int32_t record_count = 0;
  std::int32_t status = 0;
};

/// The record delivered by a call.
struct CfreadRecord {
  CfreadText text;
};

/// Set to 39 after a failed open and to 99 after any other failure, with
/// the file status of a failed open, read or close; a call without failure
/// leaves it as it is.
struct CfreadErrorArea {
  static constexpr std::int32_t kOpenFailed = 39;
  static constexpr std::int32_t kProgramError = 99;
  std::int32_t code = 0;
  FileStatus status;
};

/// Reads text files record by record for callers that do not manage the
/// file themselves. Each call delivers the next record; the call that meets
/// the end of the file closes it, and the next call starts it anew. Ten file
/// numbers have their own bookkeeping; only number 1 reads a file, and no
/// further than kCfreadMostCharacters. A file that fails to open or to read
/// is shown on the console and left to the caller to report otherwise.
class SequentialReader {
 public:
  static constexpr int kSlotCount = 10;
  /// The one file number connected to a real file.
  static constexpr int kConnectedFile = 1;

  SequentialReader(FileSystem& files, Console& console);

  /// Delivers the next record of the request's file into `record`, or
  /// reports the end of the file in `reply`. Always returns 0.
  int CFREAD(const CfreadRequest& request, CfreadReply& reply,
             CfreadRecord& record, CfreadErrorArea& error_area);

 private:
  enum class SlotState {
    kOpenNext,   // the next call opens the file
    kReadNext,   // the next call reads the next record
    kFailedRead  // the last read failed; the next call ends the file
  };

  struct Slot {
    std::unique_ptr<TextInput> file;  // open exactly while set
    SlotState state = SlotState::kOpenNext;
    std::int32_t status = 0;  // 1 after the end of the file was met
    std::int32_t record_count = 0;
    CfreadName name;
  };

  bool Open(int number, Slot& slot, const CfreadName& name,
            CfreadErrorArea& error_area);
  bool Read(int number, Slot& slot, CfreadRecord& record,
            CfreadErrorArea& error_area);
  void Close(int number, Slot& slot, CfreadErrorArea& error_area);
  void ReportFailure(FileStatus status, std::string_view phrase,
                     std::string_view operation, const Slot& slot);
  void ReportNotOpen(int number, CfreadErrorArea& error_area);

  FileSystem& files_;
  Console& console_;
  std::array<Slot, kSlotCount> slots_;
  std::string line_;  // the line read last, reused for every record
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_CFREAD_H_
