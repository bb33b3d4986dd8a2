#ifndef KELPRAN_LSP_SOURCE_SPOT_H_
#define KELPRAN_LSP_SOURCE_SPOT_H_

#include <cstdint>
#include <string>

namespace kelpran {

/// A place in a file as the model counts: the line is the file's record
/// number (from 1), the columns are those of the line as the user sees it
/// with its tabs expanded (from 1), first to last inclusive.
struct SourceSpot {
  std::string file;
  std::uint32_t line = 0;
  std::uint32_t first_column = 0;
  std::uint32_t last_column = 0;

  friend bool operator==(const SourceSpot&, const SourceSpot&) = default;
};

}  // namespace kelpran

#endif  // KELPRAN_LSP_SOURCE_SPOT_H_
