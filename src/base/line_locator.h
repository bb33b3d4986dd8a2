#ifndef KELPRAN_BASE_LINE_LOCATOR_H_
#define KELPRAN_BASE_LINE_LOCATOR_H_

#include <cstdint>

namespace kelpran {

/// Tells which source line the run is at. The source reader is the one that
/// knows; the cross-reference and the diagnostics ask it.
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

}  // namespace kelpran

#endif  // KELPRAN_BASE_LINE_LOCATOR_H_
