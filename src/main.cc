#include <string>
#include <vector>

#include "driver/command_line.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/disk_file_system.h"
#include "platform/temporary_files.h"

int main(int argc, char** argv) {
  // A run stopped by a signal leaves none of its temporary files.
  kelpran::RemoveTemporariesOnSignals();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  kelpran::StdConsole console;
  kelpran::DiskFileSystem files;
  kelpran::SystemClock clock;
  return kelpran::Main(arguments, console, files, clock);
}
