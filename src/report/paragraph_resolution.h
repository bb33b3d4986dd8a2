#ifndef KELPRAN_REPORT_PARAGRAPH_RESOLUTION_H_
#define KELPRAN_REPORT_PARAGRAPH_RESOLUTION_H_

#include <cstdint>
#include <vector>

#include "base/hash_index.h"
#include "report/xref_model.h"

namespace kelpran {

/// Where an edge leads.
struct EdgeTarget {
  /// Index into the paragraphs; -1 when it leads nowhere or is ambiguous.
  int to = -1;
  bool ambiguous = false;
};

/// Finds the paragraph an edge leads to. A paragraph is known by its
/// section and its name:
/// * a fall-through enters the next paragraph;
/// * `P OF S` (or `P IN S`) is the paragraph P of section S;
/// * an unqualified name is the paragraph of that name in the section the
///   edge leaves (the paragraphs before the first section count as one),
///   else the one paragraph of that name elsewhere; two or more elsewhere
///   make the reference ambiguous;
/// * a name no paragraph has (PERFORM N TIMES) leads nowhere.
/// The end of PERFORM ... THRU is found as the target is, by its own
/// section.
/// Once made it only reads, and serves several threads at once.
class ParagraphResolver {
 public:
  explicit ParagraphResolver(const Paragraphs& paragraphs);

  /// `sections`: the sections that qualify the edge's names, or null.
  EdgeTarget Resolve(const Edge& edge, const EdgeSections* sections) const;
  /// The last paragraph of the edge's THRU; leads nowhere without THRU.
  EdgeTarget ResolveThru(const Edge& edge, const EdgeSections* sections) const;

  /// The paragraphs named `name`, in program order: those an ambiguous
  /// reference could mean.
  std::vector<int> ParagraphsNamed(const XrefName& name) const;

 private:
  // The paragraph `name` names from paragraph `from`, in `section` when
  // that is not blank.
  EdgeTarget ResolveName(const XrefName& name, const XrefName& section,
                         int from) const;

  const Paragraph& At(std::uint32_t number) const {
    return paragraphs_[number - 1];
  }
  // The number of the first paragraph named `name`; 0 for none.
  std::uint32_t First(const XrefName& name) const;

  const Paragraphs& paragraphs_;
  // Paragraph i is number i + 1 (0 is none). The index holds the first
  // paragraph of each name; `next_[i]` the number of the next paragraph of
  // paragraph i's name.
  HashIndex<std::uint32_t> first_;
  std::vector<std::uint32_t> next_;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_PARAGRAPH_RESOLUTION_H_
