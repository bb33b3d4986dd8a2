#include <string>
#include <vector>

#include "driver/command_line.h"
#include "lsp/stdio_loop.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/disk_file_system.h"
#include "platform/temporary_files.h"

int main(int argc, char** argv) {
  // A run stopped by a signal leaves none of its temporary files.
  kelpran::RemoveTemporariesOnSignals();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The language server speaks on standard input and output alone.
  if (kelpran::AsksForLanguageServer(arguments))
    return kelpran::lsp::ServeLanguageServer(0, 1);
  kelpran::StdConsole console;
  kelpran::DiskFileSystem files;
  kelpran::SystemClock clock;
  return kelpran::Main(arguments, console, files, clock);
}
