/*
 * Gathers the names of the files a run opens, without repeats, and writes make rules from lists of
 * names, escaping each on its way into the text.
 */
#include "driver/dependency_file.h"

namespace kelpran {

void DependencyRecorder::InputOpened(const std::string& name,
                                     FileStatus /*status*/) {
  // The set tells whether the name is new; the vector keeps the order, which a set alone would
  // lose.
  if (seen_.insert(name).second) files_.push_back(name);
}

std::string MakeEscaped(std::string_view path) {
  std::string escaped;
  escaped.reserve(path.size());
  for (char c : path) {
    if (c == ' ' || c == '#') escaped.push_back('\\');
    if (c == '$') escaped.push_back('$');
    escaped.push_back(c);
  }
  return escaped;
}

std::string DependencyRule(const std::vector<std::string>& targets,
                           const std::vector<std::string>& prerequisites) {
  std::string rule;
  for (const std::string& target : targets) {
    if (!rule.empty()) rule.push_back(' ');
    rule.append(MakeEscaped(target));
  }
  rule.push_back(':');
  for (std::size_t i = 0; i < prerequisites.size(); ++i) {
    // The continuation goes before each name but the first, so no backslash trails the last.
    if (i > 0) rule.append(" \\\n");
    rule.push_back(' ');
    rule.append(MakeEscaped(prerequisites[i]));
  }
  rule.push_back('\n');
  for (std::size_t i = 1; i < prerequisites.size(); ++i) {
    rule.append("\n");
    rule.append(MakeEscaped(prerequisites[i]));
    rule.append(":\n");
  }
  return rule;
}

}  // namespace kelpran
