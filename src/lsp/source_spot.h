#ifndef KELPRAN_LSP_SOURCE_SPOT_H_
#define KELPRAN_LSP_SOURCE_SPOT_H_

#include <cstdint>
#include <string>

namespace kelpran::lsp {

/// A place in a file as the translation sees it: the line from 1, and the
/// first and last columns (from 1, inclusive) as the line reads with its
/// tabs expanded.
struct SourceSpot {
  std::string file;
  std::uint32_t line = 0;
  std::uint32_t first_column = 0;
  std::uint32_t last_column = 0;

  friend bool operator==(const SourceSpot&, const SourceSpot&) = default;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_SOURCE_SPOT_H_
