#include "lsp/server_settings.h"

#include "driver/run_parameters.h"
#include "platform/console.h"

namespace kelpran::lsp {

namespace {

constexpr std::string_view kWarningPrefix = "kelpran: warning: ";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

ClientSettings ReadClientSettings(const nlohmann::json& value) {
  ClientSettings read;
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
  if (parameters != ours->end()) {
    if (parameters->is_array()) {
      for (const nlohmann::json& one : *parameters) {
        if (one.is_string()) {
          read.parameters.push_back(one.get<std::string>());
        } else {
          read.problems.push_back(std::string("a parameter that is no text (") +
                                  one.type_name() + ")");
        }
      }
    } else {
      read.problems.push_back(
          "the setting 'kelpran.parameters' is no list of texts");
    }
  }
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
    text.remove_prefix(end == text.size() ? end : end + 1);
    if (line.empty() || line.front() == '#') continue;
    parameters.emplace_back(line);
  }
  return parameters;
}

ResolvedSettings ResolveServerParameters(
    const std::vector<std::string>& parameters) {
  ResolvedSettings resolved;
  MemoryConsole console;
  ResolveParameters(CommandLineText(parameters), console, &resolved.settings);
  for (std::string_view error : console.errors()) {
    if (error.substr(0, kWarningPrefix.size()) == kWarningPrefix)
      error.remove_prefix(kWarningPrefix.size());
    resolved.warnings.emplace_back(error);
  }
  return resolved;
}

}  // namespace kelpran::lsp
