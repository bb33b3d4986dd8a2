#include "driver/dependency_file.h"

namespace kelpran {

void DependencyRecorder::InputOpened(const std::string& name,
                                     FileStatus /*status*/) {
  // The set tells whether the name is new; the vector keeps the order, which a set alone would
  // lose.
  if (seen_.insert(name).second) files_.push_back(name);
}

// How GNU make reads a file name in a rule (tried with make 4.3):
// * `$` starts a variable: it is doubled.
// * A space, `#` and `:` end the name or the line unless a backslash stands
//   before them; so do a tab and `|` (the order-only prerequisites) in a
//   prerequisite, and `%` (a pattern rule) in a target. Only there does
//   make take a backslash away: a run of backslashes right before one of
//   them is halved, so it is doubled. A `|` in a target and a `%` in a
//   prerequisite are read as they are, and a backslash before them would
//   stay.
// * A name with `*`, `?` or `[` is expanded as a wildcard, which takes one
//   backslash away before every character: each of those three and every
//   backslash of that name gets one more.
// * Nothing makes make read a line end, `;` (the recipe on the rule's
//   line), `=` (a variable assignment), a leading `~` (a home folder),
//   NAME(MEMBER) (a member of an archive) or a trailing backslash (which
//   joins the next line) as part of a name; nor a blank at the end of a
//   name (lost at the line's end, joined with the next name in between);
//   nor, in a target, a tab (read as a space) or a `%` in a wildcard name
//   (the expansion takes its backslash away before the pattern is seen).
std::string_view MakeUnreadable(std::string_view path, MakeRole role) {
  if (path.empty()) return "it is empty";
  if (path.find_first_of("\n\r") != std::string_view::npos)
    return "it holds a line end";
  if (path.find(';') != std::string_view::npos)
    return "make reads ';' as the start of a recipe";
  if (path.find('=') != std::string_view::npos)
    return "make reads '=' as a variable assignment";
  if (path.front() == '~') return "make reads a leading '~' as a home folder";
  if (path.back() == '\\')
    return "make reads a trailing backslash as joining the next line";
  const std::size_t open = path.find('(');
  if (open != std::string_view::npos && open > 0 && path.back() == ')' &&
      path.size() - 1 > open + 1)
    return "make reads NAME(MEMBER) as a member of an archive";
  if (role == MakeRole::kTarget && path.find('\t') != std::string_view::npos)
    return "make reads a tab in a target as a space";
  if (role == MakeRole::kTarget && path.find('%') != std::string_view::npos &&
      path.find_first_of("*?[") != std::string_view::npos)
    return "make reads '%' in a target with a wildcard as a pattern";
  if (path.back() == ' ' || path.back() == '\t')
    return "make cannot keep a blank at the end of a name";
  return "";
}

namespace {

// The characters make takes as the end of a name in `role`, unless a
// backslash stands before them.
bool EndsName(char c, MakeRole role) {
  switch (c) {
    case ' ':
    case '#':
    case ':':
      return true;
    case '\t':
    case '|':
      return role == MakeRole::kPrerequisite;
    case '%':
      return role == MakeRole::kTarget;
    default:
      return false;
  }
}

bool IsWildcard(char c) { return c == '*' || c == '?' || c == '['; }

}  // namespace

std::string MakeEscaped(std::string_view path, MakeRole role) {
  bool wildcard = false;
  for (char c : path) wildcard = wildcard || IsWildcard(c);
  std::string pattern;
  for (char c : path) {
    if (wildcard && (c == '\\' || IsWildcard(c))) pattern.push_back('\\');
    pattern.push_back(c);
  }
  std::string escaped;
  escaped.reserve(pattern.size());
  std::size_t backslashes = 0;
  for (char c : pattern) {
    if (EndsName(c, role)) {
      escaped.append(backslashes, '\\');
      escaped.push_back('\\');
    }
    if (c == '$') escaped.push_back('$');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    escaped.push_back(c);
  }
  return escaped;
}

namespace {

// Escapes `path` for `role` into `escaped`; false, with the refusal, when
// make cannot read it there.
bool EscapeFor(const std::string& path, MakeRole role, std::string* escaped,
               std::string* refusal) {
  const std::string_view why = MakeUnreadable(path, role);
  if (!why.empty()) {
    *refusal = "make cannot read the name '" + path + "': " + std::string(why);
    return false;
  }
  *escaped = MakeEscaped(path, role);
  return true;
}

}  // namespace

std::optional<std::string> DependencyRule(
    const std::vector<std::string>& targets,
    const std::vector<std::string>& prerequisites, std::string* refusal) {
  std::string rule;
  std::string escaped;
  for (const std::string& target : targets) {
    if (!EscapeFor(target, MakeRole::kTarget, &escaped, refusal))
      return std::nullopt;
    if (!rule.empty()) rule.push_back(' ');
    rule.append(escaped);
  }
  rule.push_back(':');
  std::string empty_rules;
  for (std::size_t i = 0; i < prerequisites.size(); ++i) {
    if (!EscapeFor(prerequisites[i], MakeRole::kPrerequisite, &escaped,
                   refusal))
      return std::nullopt;
    if (i > 0) rule.append(" \\\n");
    rule.push_back(' ');
    rule.append(escaped);
    if (i == 0) continue;
    // The rule of its own names the prerequisite as a target.
    if (!EscapeFor(prerequisites[i], MakeRole::kTarget, &escaped, refusal))
      return std::nullopt;
    empty_rules.append("\n");
    empty_rules.append(escaped);
    empty_rules.append(":\n");
  }
  rule.push_back('\n');
  rule.append(empty_rules);
  return rule;
}

}  // namespace kelpran
