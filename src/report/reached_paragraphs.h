#ifndef KELPRAN_REPORT_REACHED_PARAGRAPHS_H_
#define KELPRAN_REPORT_REACHED_PARAGRAPHS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "report/xref_model.h"

namespace kelpran {

/// The paragraphs and sections control reaches without naming them: the
/// first of the PROCEDURE DIVISION, where the run starts, the one each
/// falls into, and those a PERFORM ... THRU runs through between its first
/// and its last. Such a paragraph is used though no statement names it.
class ReachedParagraphs {
 public:
  /// Reads the model's paragraphs and edges; the paragraphs must outlive
  /// this.
  explicit ReachedParagraphs(const XrefModel& model);

  /// Whether a paragraph or section of this name (trailing spaces cut) is
  /// reached so.
  bool Reached(std::string_view name) const;

 private:
  // The paragraphs of `name` start here in `by_name_`.
  std::size_t FirstNamed(std::string_view name) const;

  const Paragraphs& paragraphs_;
  // The paragraphs' numbers by name, and in program order within a name:
  // a table of four bytes a paragraph, as the report of a large program
  // has tens of thousands.
  std::vector<std::uint32_t> by_name_;
  std::vector<bool> reached_;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_REACHED_PARAGRAPHS_H_
