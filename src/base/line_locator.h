#ifndef KELPRAN_BASE_LINE_LOCATOR_H_
#define KELPRAN_BASE_LINE_LOCATOR_H_

#include <cstdint>

namespace kelpran {

/// Tells which source line the run is at. The cross-reference, the literal
/// store, the item stream, the program writer and the diagnostics ask it.
class LineLocator {
 public:
  virtual ~LineLocator() = default;
  /// Source records read so far.
  virtual std::uint32_t SourceRecordCount() const = 0;
  /// The number of the last source record of the logical line being
  /// processed: the record count less the look-ahead record while one is
  /// held, the record count itself once the end of the file has been met.
  virtual std::uint32_t CurrentLine() const = 0;
};

/// The run's place in the source file. It exists before the source is
/// opened (what is raised then is at line 0); the source reader alone moves
/// it on.
class SourcePosition : public LineLocator {
 public:
  std::uint32_t SourceRecordCount() const override { return record_count_; }
  std::uint32_t CurrentLine() const override {
    if (end_of_file_) return record_count_;
    return record_count_ > 0 ? record_count_ - 1 : 0;
  }
  bool end_of_file() const { return end_of_file_; }

  void CountRecord() { ++record_count_; }
  void MeetEndOfFile() { end_of_file_ = true; }

 private:
  std::uint32_t record_count_ = 0;
  bool end_of_file_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_LINE_LOCATOR_H_
