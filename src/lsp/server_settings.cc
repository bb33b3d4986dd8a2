/*
 * Turns what an editor sends, or the lines of a parameter file, into the settings of a translation
 * and the warnings to show for them. Both readers only gather texts: the JSON reader notes values
 * of the wrong kind as problems and goes on where it can, and the line reader drops blanks and
 * comment lines. The resolver then splits the entries into arguments, takes the copybook options
 * out, and passes the rest to the command line's resolver. No state is kept between calls.
 */
#include "lsp/server_settings.h"

#include "driver/copybook_options.h"
#include "driver/run_parameters.h"
#include "platform/console.h"

namespace kelpran::lsp {

namespace {

constexpr std::string_view kWarningPrefix = "kelpran: warning: ";

// The result is a view into the characters of `text`, so it must not outlive them. A '\r' is cut
// at the back only, which takes care of lines ending in "\r\n".
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The texts of the list `value`, each one that is none a problem; false
// when `value` is no list.
bool ReadTexts(const nlohmann::json& value, std::string_view what,
               std::vector<std::string>* texts,
               std::vector<std::string>* problems) {
  // Only a value that is no list gives false. A wrong entry is skipped: ["A", 5, "B"] yields A and
  // B, one problem, and true.
  if (!value.is_array()) return false;
  for (const nlohmann::json& one : value) {
    if (one.is_string()) {
      texts->push_back(one.get<std::string>());
    } else {
      problems->push_back("a " + std::string(what) + " that is no text (" +
                          one.type_name() + ")");
    }
  }
  return true;
}

// An editor's settings give one option an entry: "-I DIR" is the option
// and its folder, as two arguments of the command line.
std::vector<std::string> AsArguments(
    const std::vector<std::string>& parameters) {
  std::vector<std::string> arguments;
  for (const std::string& parameter : parameters) {
    // Only the form with a space is split: "-I  my dir " becomes "-I" and "my dir", inner spaces
    // kept. "-Idir" and a lone "-I" go through unchanged.
    if (parameter.rfind("-I ", 0) == 0) {
      arguments.emplace_back("-I");
      arguments.emplace_back(Trimmed(std::string_view(parameter).substr(3)));
    } else {
      arguments.push_back(parameter);
    }
  }
  return arguments;
}

// Takes the copybook options out of `arguments`; what is left are the run
// parameters. An option the server has no use for is passed by, and said.
std::vector<std::string> TakeOptions(const std::vector<std::string>& arguments,
                                     CopybookOptions* options,
                                     std::vector<std::string>* warnings) {
  std::vector<std::string> parameters;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    std::string error;
    // `at` goes in by address so that an option whose value is the next argument can move past it.
    switch (TakeCopybookOption(arguments, &at, options, &error)) {
      case CopybookOptionUse::kTaken:
        continue;
      case CopybookOptionUse::kFailed:
        warnings->push_back(error);
        continue;
      case CopybookOptionUse::kNotOne:
        // This leaves the switch only, so the argument goes on to the checks below; the cases
        // above go to the next argument.
        break;
    }
    if (!arguments[at].empty() && arguments[at].front() == '-') {
      warnings->push_back("option '" + arguments[at] +
                          "' is not used in the editor");
      continue;
    }
    parameters.push_back(arguments[at]);
  }
  return parameters;
}

}  // namespace

ClientSettings ReadClientSettings(const nlohmann::json& value) {
  ClientSettings read;
  // Settings that are no object, null among them, give the defaults without a problem.
  if (!value.is_object()) return read;
  const nlohmann::json* ours = &value;
  const auto inner = value.find("kelpran");
  if (inner != value.end()) {
    if (!inner->is_object()) {
      read.problems.push_back("the setting 'kelpran' is no object");
      return read;
    }
    ours = &*inner;
  }
  const auto parameters = ours->find("parameters");
  // A missing key is no problem, but a null value is, since it is no list.
  if (parameters != ours->end() &&
      !ReadTexts(*parameters, "parameter", &read.parameters, &read.problems))
    read.problems.push_back(
        "the setting 'kelpran.parameters' is no list of texts");
  const auto folders = ours->find("copybookFolders");
  if (folders != ours->end() &&
      !ReadTexts(*folders, "copybook folder", &read.copybook_folders,
                 &read.problems))
    read.problems.push_back(
        "the setting 'kelpran.copybookFolders' is no list of texts");
  const auto cobc = ours->find("cobc");
  if (cobc != ours->end()) {
    if (cobc->is_boolean()) {
      read.cobc = cobc->get<bool>();
    } else {
      read.problems.push_back(
          "the setting 'kelpran.cobc' is not true or false");
    }
  }
  return read;
}

std::vector<std::string> ReadArgsFile(std::string_view text) {
  std::vector<std::string> parameters;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(0, end));
    // The newline is removed with its line, except at the end of the text, where there is none:
    // "A\nB" loses 2 characters, then 1.
    text.remove_prefix(end == text.size() ? end : end + 1);
    // Tested after trimming, so an indented "#" also starts a comment line; a "#" further on stays
    // part of the parameter.
    if (line.empty() || line.front() == '#') continue;
    parameters.emplace_back(line);
  }
  return parameters;
}

ResolvedSettings ResolveServerParameters(
    const std::vector<std::string>& parameters,
    const std::vector<std::string>& copybook_folders, std::string_view cobcpy) {
  ResolvedSettings resolved;
  CopybookOptions options;
  std::vector<std::string> option_warnings;
  const std::vector<std::string> run_parameters =
      TakeOptions(AsArguments(parameters), &options, &option_warnings);
  MemoryConsole console;
  ResolveParameters(CommandLineText(run_parameters), console,
                    &resolved.settings);
  std::vector<std::string> folders = std::move(options.folders);
  folders.insert(folders.end(), copybook_folders.begin(),
                 copybook_folders.end());
  // Set after ResolveParameters, so that these values are the ones that stand.
  resolved.settings.copybook_folders =
      CopybookFolders(std::move(folders), cobcpy);
  resolved.settings.expand_copy = options.expand_copy;
  for (std::string_view error : console.errors()) {
    // `error` is a view of its own, so cutting the prefix leaves the console's text alone. A
    // message without the prefix is kept whole.
    if (error.substr(0, kWarningPrefix.size()) == kWarningPrefix)
      error.remove_prefix(kWarningPrefix.size());
    resolved.warnings.emplace_back(error);
  }
  resolved.warnings.insert(resolved.warnings.end(), option_warnings.begin(),
                           option_warnings.end());
  return resolved;
}

}  // namespace kelpran::lsp
