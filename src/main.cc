#include <string>
#include <vector>

#include "driver/clock.h"
#include "driver/command_line.h"
#include "driver/console.h"
#include "driver/text_file.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  kelpran::StdConsole console;
  kelpran::DiskFileSystem files;
  kelpran::SystemClock clock;
  return kelpran::Main(arguments, console, files, clock);
}
