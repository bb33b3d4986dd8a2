#ifndef KELPRAN_REPORT_LINKED_NAMES_H_
#define KELPRAN_REPORT_LINKED_NAMES_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/settings.h"
#include "report/name_class.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The words of the page's texts that the cross-reference holds, each
/// linked to the line that defines its name and to its entry. Read-only
/// once made: the lines of several pages may be linked at once.
class LinkedNames {
 public:
  /// `entries` are the entries the page lists; the texts have
  /// `source_lines` and `translated_lines` lines.
  LinkedNames(const CrossReference& xref, const XrefModel& model,
              const NameClasses& classes,
              const std::vector<std::uint32_t>& entries,
              std::size_t source_lines, std::size_t translated_lines);

  /// Appends line `line` of the source (`prefix` 's') or of the translated
  /// file ('t') as HTML that may stand inside a script's single-quoted
  /// string: every word of its text area (outside literals and comment
  /// lines) that names a listed name links to the line that defines it
  /// and, by a second link shown beside it, to its entry; a name without a
  /// definition, and a name where it is defined, link to the entry alone.
  /// The links are in a short form that the page's script makes whole:
  /// <i d="s6" x="3">NAME</i> for line 6 and entry 3, <i x="3">NAME</i> for
  /// entry 3 alone.
  void AppendLine(std::string& out, std::string_view text, const Layout& layout,
                  char prefix, std::uint32_t line) const;

 private:
  // What a word of the texts links to.
  struct Target {
    std::uint32_t entry = 0;
    // Where the name is first defined; 0 for nowhere.
    std::uint32_t definition_line = 0;
    std::uint32_t definition_output_line = 0;
  };
  // Names are looked up where they stand, without a copy.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };

  void AppendLink(std::string& out, std::string_view word, const Target& target,
                  char prefix, std::uint32_t line) const;
  bool IsSourceLine(std::uint32_t line) const {
    return line >= 1 && line <= source_lines_;
  }
  bool IsTranslatedLine(std::uint32_t line) const {
    return line >= 1 && line <= translated_lines_;
  }

  const std::size_t source_lines_;
  const std::size_t translated_lines_;
  // By the name in capitals.
  std::unordered_map<std::string, Target, NameHash, std::equal_to<>> names_;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_LINKED_NAMES_H_
