#ifndef KELPRAN_BASE_PREFETCH_H_
#define KELPRAN_BASE_PREFETCH_H_

namespace kelpran {

/// Asks for the memory at `address` to be brought into the cache, for a
/// read soon after. A loop that reads a large table in no order asks a
/// few records ahead, so that the fetches overlap instead of each read
/// waiting for its own; a compiler without the means does nothing.
inline void PrefetchForReading(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

}  // namespace kelpran

#endif  // KELPRAN_BASE_PREFETCH_H_
