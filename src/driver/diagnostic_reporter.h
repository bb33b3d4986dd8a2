#ifndef KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_
#define KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "base/diagnostics.h"
#include "base/settings.h"
#include "platform/console.h"

namespace kelpran {

/// Shows raised diagnostics on the console's error stream in the form
/// compilers use, so that editors and scripts can jump to the line:
///   PROG.CBL:123: error: 0310E End of input before end of structure
/// Errors and warnings are always shown; comments only when a trace level
/// above 1 is asked for. The diagnostics of one source line are collected
/// and shown when the line number moves on: each code once, in the order it
/// was first raised there, with " (N times)" when it was raised N times.
class DiagnosticReporter : public DiagnosticSink {
 public:
  DiagnosticReporter(const Diagnostics& diagnostics, const Settings& settings,
                     Console& console);

  void Raised(std::string_view code, std::uint32_t line) override;
  /// Shows what is still collected (at the end of the run).
  void Flush();

 private:
  struct Pending {
    int entry = 0;
    std::uint32_t times = 0;
  };

  void Show(const Pending& pending) const;

  const Diagnostics& diagnostics_;
  const Settings& settings_;
  Console& console_;
  std::uint32_t line_ = 0;
  // Each catalogue entry appears at most once per line.
  std::array<Pending, kCatalogueSize> pending_;
  int pending_count_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_
