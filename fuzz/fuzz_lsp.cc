// Random message sequences and buffers through the language server's
// message loop, in-process: the input is the byte stream a client sends,
// cut into pieces whose sizes the input's first bytes choose, with the
// clock moving on between them so that documents fall due. Nothing the
// client sends may crash or hang the server.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/server.h"
#include "platform/filter_program.h"

namespace {

// The machine has no programs for the fuzz target: a saved document with
// the compiler's check asked for is not compiled, and nothing is started.
class NoPrograms : public kelpran::FilterRunner {
 public:
  std::string Find(std::string_view) override { return ""; }
  kelpran::FilterResult Run(const std::string&, const std::vector<std::string>&,
                            std::string_view, int) override {
    return {};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Up to eight piece sizes, from 1 to 256 bytes, used in turn.
  std::size_t sizes[8];
  std::size_t count = 0;
  while (count < 8 && !input.empty() &&
         static_cast<unsigned char>(input.front()) >= 0xF0) {
    sizes[count++] =
        (static_cast<unsigned char>(input.front()) & 0x0F) * 16 + 1;
    input.remove_prefix(1);
  }
  if (count == 0) sizes[count++] = input.size() + 1;
  std::size_t written = 0;
  NoPrograms programs;
  kelpran::lsp::Server server(
      [&written](std::string_view bytes) { written += bytes.size(); },
      kelpran::lsp::kChangeWait, &programs);
  kelpran::lsp::TimePoint now{};
  for (std::size_t piece = 0; !input.empty() && !server.exited(); ++piece) {
    const std::size_t n = std::min(input.size(), sizes[piece % count]);
    server.Receive(input.substr(0, n), now);
    input.remove_prefix(n);
    now += std::chrono::milliseconds(20);
    server.RunDue(now);
  }
  if (!server.exited()) server.RunAll(now);
  return 0;
}
