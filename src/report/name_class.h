#ifndef KELPRAN_REPORT_NAME_CLASS_H_
#define KELPRAN_REPORT_NAME_CLASS_H_

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// What the reports call a name the cross-reference holds. Punctuation,
/// operators, pictures and reference-modification text are no names; a
/// number is a literal.
enum class NameClass : std::uint8_t {
  kNotAName,
  kLiteral,
  kData,
  kCondition,
  kFile,
  kParagraph,
  kSection,
  kProcedure,
  kLabel,
  kProgram,
  kMacro,
  kDefined,
  kReserved,
  kVerb,
  kKeyword,
  kWord,
};

/// The class in a word: "data", "condition", "file", "paragraph",
/// "section", "procedure", "label", "program", "macro", "defined",
/// "reserved", "verb", "keyword", "word" (a word of the program that it
/// defines nowhere); "literal"; empty for no name.
std::string_view NameClassWord(NameClass name_class);

/// True when `text` is a COBOL word: letters, digits, hyphens and
/// underscores, at least one letter, no hyphen at either end (a name
/// `&DEFINE` made or a %-symbol may start with its mark).
bool IsCobolWord(std::string_view text);

/// True when `text` is a numeric literal: a sign, digits and at most one
/// decimal point or comma.
bool IsNumber(std::string_view text);

/// The class of every listed name, settled once from the cross-reference
/// and the model after the run:
/// * a number, or what the listing calls a literal, is a literal;
/// * a text that is no COBOL word, or a word met only as a PICTURE
///   string, is no name;
/// * a data name (the word at a level number) is a condition at level 88
///   and data at any other;
/// * a paragraph or section header names a procedure (its name), a
///   section, a label (a paragraph of a procedure after its name, or one
///   that shares its first four characters with a structure's head
///   label) or a paragraph;
/// * the name after FD or SD is a file, the name after PROGRAM-ID the
///   program, a name called as a macro a macro;
/// * the others by their listing class: a name `&DEFINE` made, reserved
///   word, verb, structure keyword, or a word.
///
/// A host variable `:WS-NAME` of an EXEC block is an occurrence of
/// `WS-NAME`: `HostOf` gives the entry it belongs to.
class NameClasses {
 public:
  NameClasses(const CrossReference& xref, const XrefModel& model);

  /// Whether the reports list `entry` as a name of `names`.
  bool IsListedName(std::uint32_t entry) const {
    return classes_[entry] != NameClass::kNotAName &&
           classes_[entry] != NameClass::kLiteral && hosts_[entry] == 0;
  }

  NameClass Of(std::uint32_t entry) const { return classes_[entry]; }
  /// For the entry of a host variable, the entry of the name it stands
  /// for; 0 for any other entry, and for a host variable whose name has no
  /// entry of its own (it is then listed under its name).
  std::uint32_t HostOf(std::uint32_t entry) const { return hosts_[entry]; }
  /// The entries of host variables that belong to `entry`.

  /// The name the reports give `entry`: a host variable's without its
  /// colon.
  std::string_view ListedName(std::uint32_t entry) const {
    std::string_view name = xref_.entry(entry).name.Trimmed();
    if (name.size() > 1 && name.front() == ':' &&
        classes_[entry] == NameClass::kWord)
      name.remove_prefix(1);
    return name;
  }

  /// The occurrences the reports list of `entry`, in the order they were
  /// recorded: its own and those of its host variables, without those that
  /// are PICTURE strings. `out` is cleared first.
  void ListedReferences(std::uint32_t entry,
                        std::vector<NameReference>& out) const;

  /// True when the occurrence is a PICTURE string, which the reports do
  /// not list.
  static bool IsPicture(const Occurrence* occurrence) {
    return occurrence != nullptr && occurrence->role == NameRole::kPicture;
  }

 private:
  std::vector<NameClass> classes_;
  std::vector<std::uint32_t> hosts_;
  // The host variables of each entry that has any, by entry.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> host_pairs_;
  const CrossReference& xref_;
  const XrefModel& model_;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_NAME_CLASS_H_
