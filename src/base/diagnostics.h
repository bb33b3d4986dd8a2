#ifndef KELPRAN_BASE_DIAGNOSTICS_H_
#define KELPRAN_BASE_DIAGNOSTICS_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "base/line_locator.h"

namespace kelpran {

/// Width of a catalogue entry: code, severity letter, space, text.
inline constexpr std::size_t kEntryWidth = 60;
/// Number of catalogue entries, the closing 9999 included.
inline constexpr int kCatalogueSize = 53;
/// Positions (1-based) of the two entries that change during a run.
inline constexpr int kUndefinedErrorEntry = 1;  // 0100
inline constexpr int kVersionEntry = 44;        // 0410

using CatalogueText = FixedText<kEntryWidth>;

/// How grave a message without a catalogue number is.
enum class Severity { kNote, kWarning, kError };

/// Receives every raise and every message, for presentation.
class DiagnosticSink {
 public:
  virtual ~DiagnosticSink() = default;
  virtual void Raised(std::string_view code, std::uint32_t line) = 0;
  /// A message without a catalogue entry; a sink that keeps only codes
  /// passes it by.
  virtual void Reported(Severity /*severity*/, std::uint32_t /*line*/,
                        std::string_view /*text*/) {}
};

/// The catalogue of numbered diagnostics and the run's current code.
/// Raising records the code (and tells the sink where it was raised); it
/// never stops the run. Whether an error was raised is kept for the run's
/// exit status.
class Diagnostics {
 public:
  Diagnostics();

  /// Records `code` (four digits) as the current diagnostic code.
  void RaiseDiagnostic(std::string_view code);

  /// A message that has no catalogue entry, about source line `line` (0 for
  /// the run as a whole). It leaves the current code as it is.
  void Report(Severity severity, std::uint32_t line, std::string_view text);
  /// The source line the run is at: where a raise made now is shown.
  std::uint32_t CurrentLine() const {
    return locator_ != nullptr ? locator_->CurrentLine() : 0;
  }
  /// True once an error was raised: a code of severity E, or a message of
  /// severity error. The run has not done its job and ends with exit
  /// status 1.
  bool error_raised() const { return error_raised_; }

  /// The entry at a position of the catalogue, 1 to 53.
  const CatalogueText& CatalogueEntry(int number) const {
    return entries_[static_cast<std::size_t>(number - 1)];
  }
  CatalogueText& MutableEntry(int number) {
    return entries_[static_cast<std::size_t>(number - 1)];
  }
  /// The position of the entry for `code`, or 0 when the catalogue has none.
  int FindEntry(std::string_view code) const;

  /// The code raised last; blank before the first raise.
  std::string_view current_code() const { return current_code_.View(); }

  void SetLocator(const LineLocator* locator) { locator_ = locator; }
  void SetSink(DiagnosticSink* sink) { sink_ = sink; }

 private:
  std::array<CatalogueText, kCatalogueSize> entries_;
  FixedText<4> current_code_;
  const LineLocator* locator_ = nullptr;
  DiagnosticSink* sink_ = nullptr;
  bool error_raised_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_DIAGNOSTICS_H_
