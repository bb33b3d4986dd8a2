#ifndef KELPRAN_LSP_SERVER_SETTINGS_H_
#define KELPRAN_LSP_SERVER_SETTINGS_H_

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"

namespace kelpran::lsp {

/// The name of the file in the workspace folder that gives the run
/// parameters to editors that send no options.
inline constexpr std::string_view kArgsFileName = "kelpran.args";

/// What the client's settings say: the run parameters, as the command line
/// takes them (its copybook options among them), the copybook folders
/// given as a list of their own, and whether saved documents are checked
/// by the compiler.
struct ClientSettings {
  std::vector<std::string> parameters;
  std::vector<std::string> copybook_folders;
  bool cobc = false;
  /// What could not be taken, each said in a sentence.
  std::vector<std::string> problems;
};

/// Reads `{"kelpran": {"parameters": [...], "copybookFolders": [...],
/// "cobc": true}}`, or the inner
/// object alone (as initializationOptions may give it). Anything else in
/// the object is passed by; a value of the wrong kind is a problem.
ClientSettings ReadClientSettings(const nlohmann::json& value);

/// The parameters of a kelpran.args file: one a line, blank lines and
/// lines starting with "#" passed by, spaces around each cut off.
std::vector<std::string> ReadArgsFile(std::string_view text);

/// The settings of a translation on `parameters`, resolved by the command
/// line's own rules and defaults, with the warnings they gave (each without
/// the program's prefix). The source is named by each document. Among the
/// parameters, -I DIR (one entry, or "-I" and DIR in two), -IDIR and
/// --expand-copy are taken as the command line takes them; copybooks are
/// looked for in the folders of -I, then in `copybook_folders`, then in
/// those of the `cobcpy` list. Another option is a warning.
struct ResolvedSettings {
  Settings settings;
  std::vector<std::string> warnings;
};
ResolvedSettings ResolveServerParameters(
    const std::vector<std::string>& parameters,
    const std::vector<std::string>& copybook_folders = {},
    std::string_view cobcpy = "");

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_SERVER_SETTINGS_H_
