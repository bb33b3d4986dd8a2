#ifndef KELPRAN_BASE_CHUNKS_IN_ORDER_H_
#define KELPRAN_BASE_CHUNKS_IN_ORDER_H_

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kelpran {

/// The most threads that make chunks at once: a few are enough to keep the
/// memory busy, which is what making a report's text mostly waits for.
inline constexpr std::size_t kMostChunkMakers = 4;

/// The threads a machine gives chunks: one less than its cores, since the
/// calling thread writes what they make, and at most kMostChunkMakers.
inline std::size_t ChunkMakers() {
  const std::size_t cores = std::thread::hardware_concurrency();
  return std::min(cores > 1 ? cores - 1 : 0, kMostChunkMakers);
}

namespace chunks_in_order_internal {

// MakeChunksInOrder on `makers` threads; false, with nothing taken, when
// they could not all be started.
template <typename Text, typename Make, typename Take>
bool MakeOnMakers(std::size_t count, std::size_t makers, Make& make,
                  Take& take) {
  makers = std::min(makers, count);
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  std::vector<Text> texts(makers);
  std::mutex mutex;
  std::condition_variable changed;
  // Guarded by the mutex: the chunk last made in each text, the chunks
  // taken so far, whether the work has ended early, and the first chunk
  // whose making failed, with its failure. The chunks before a failed one
  // are still made and taken: what is handed on is the same however the
  // makers run.
  std::vector<std::size_t> made(makers, kNone);
  std::size_t taken = 0;
  bool stopped = false;
  std::size_t failed = kNone;
  std::exception_ptr failure;

  auto maker = [&](std::size_t m) {
    for (std::size_t chunk = m; chunk < count; chunk += makers) {
      {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] {
          return stopped || chunk > failed || chunk < taken + makers;
        });
        if (stopped || chunk > failed) return;
      }
      try {
        texts[m].Clear();
        make(chunk, texts[m]);
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex);
        if (chunk < failed) {
          failed = chunk;
          failure = std::current_exception();
        }
        changed.notify_all();
        return;
      }
      std::lock_guard<std::mutex> lock(mutex);
      made[m] = chunk;
      changed.notify_all();
    }
  };

  std::vector<std::thread> threads;
  // Ends the work on every way out: the makers are told to stop and are
  // joined before what they use goes away.
  struct Joiner {
    std::vector<std::thread>& threads;
    std::mutex& mutex;
    std::condition_variable& changed;
    bool& stopped;
    ~Joiner() {
      {
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
      }
      changed.notify_all();
      for (std::thread& thread : threads) thread.join();
    }
  } joiner{threads, mutex, changed, stopped};
  threads.reserve(makers);
  try {
    for (std::size_t m = 0; m < makers; ++m) threads.emplace_back(maker, m);
  } catch (const std::system_error&) {
    // The makers started are stopped and joined on the way out.
    return false;
  }

  for (std::size_t chunk = 0; chunk < count; ++chunk) {
    const std::size_t m = chunk % makers;
    {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return made[m] == chunk || chunk >= failed; });
      if (chunk >= failed) std::rethrow_exception(failure);
    }
    take(texts[m]);
    std::lock_guard<std::mutex> lock(mutex);
    taken = chunk + 1;
    changed.notify_all();
  }
  return true;
}

}  // namespace chunks_in_order_internal

/// Makes the texts of chunks 0 to `count` - 1, each by `make(chunk, text)`
/// into a cleared Text, and hands each to `take(text)` on the calling
/// thread, in the order of the chunks.
///
/// With `makers` threads, maker m makes chunks m, m + makers, ... in a text
/// of its own, each once the chunk before it in that text has been taken:
/// the chunks are made that many at once, ahead of the one taken, and the
/// memory stays that of a few chunks however many there are. `make` may
/// only read what the chunks are made from. With no makers every chunk is
/// made on the calling thread. A `make` or `take` that throws ends the
/// work: the makers stop and the exception passes on.
///
/// A machine that cannot start the makers (no memory left for their
/// stacks, too many threads) has every chunk made on the calling thread.
template <typename Text, typename Make, typename Take>
void MakeChunksInOrder(std::size_t count, std::size_t makers, Make make,
                       Take take) {
  if (makers > 0 && count >= 2 &&
      chunks_in_order_internal::MakeOnMakers<Text>(count, makers, make, take))
    return;
  Text text;
  for (std::size_t chunk = 0; chunk < count; ++chunk) {
    text.Clear();
    make(chunk, text);
    take(text);
  }
}

}  // namespace kelpran

#endif  // KELPRAN_BASE_CHUNKS_IN_ORDER_H_
