#ifndef KELPRAN_DRIVER_COMMAND_LINE_H_
#define KELPRAN_DRIVER_COMMAND_LINE_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace kelpran {

/// The usage text shown for --help.
std::string HelpText();

/// True when the arguments ask for the language server: --lsp, alone. The
/// server is the whole run; --lsp among other arguments is a usage error.
bool AsksForLanguageServer(const std::vector<std::string>& arguments);

/// The program from its arguments (without the program name) to its exit
/// status: -h, --help and --version alone, or a run on the arguments that
/// are not options, each one value or several separated by commas.
int Main(const std::vector<std::string>& arguments, Console& console,
         FileSystem& files, Clock& clock);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_COMMAND_LINE_H_
