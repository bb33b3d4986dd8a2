#ifndef KELPRAN_LSP_FEATURES_SYMBOL_INDEX_H_
#define KELPRAN_LSP_FEATURES_SYMBOL_INDEX_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/document_names.h"
#include "lsp/source_spot.h"
#include "report/name_class.h"
#include "report/paragraph_resolution.h"

namespace kelpran::lsp {

/// What a name stands for: its entry and, for the name of a paragraph,
/// section or procedure, the paragraph it names (the model's index; -1
/// where it names no one paragraph). Two paragraphs of one name in two
/// sections are two symbols.
struct NamedSymbol {
  std::uint32_t entry = 0;
  int paragraph = -1;

  friend bool operator==(const NamedSymbol&, const NamedSymbol&) = default;
};

/// True for the classes of names that paragraph headers define.
bool IsProcedureNameClass(NameClass name_class);

/// The occurrences of an analysed document by their names and the
/// paragraphs those name, made for one request.
class SymbolIndex {
 public:
  explicit SymbolIndex(const DocumentAnalysis& analysis);

  /// The occurrence of the source that holds `column` of `line`; 0 for
  /// none.
  std::uint32_t OccurrenceAt(std::uint32_t line, std::uint32_t column) const;
  NamedSymbol SymbolOf(std::uint32_t reference) const;
  /// The occurrences of `symbol`, in the order they were recorded.
  std::vector<std::uint32_t> OccurrencesOf(const NamedSymbol& symbol) const;
  /// The occurrence that is the header of paragraph `paragraph`; 0 for
  /// none.
  std::uint32_t HeaderOf(int paragraph) const;
  /// The paragraphs of the name of `entry`, in the order of the program.
  std::vector<int> ParagraphsNamed(std::uint32_t entry) const;

  /// The occurrences are numbered 1 to this.
  std::uint32_t occurrence_count() const {
    return static_cast<std::uint32_t>(names_.occurrences.size()) - 1;
  }
  /// Occurrence `reference`; occurrence 0 (none) for a number past the
  /// last.
  const PlacedOccurrence& occurrence(std::uint32_t reference) const {
    return names_
        .occurrences[reference < names_.occurrences.size() ? reference : 0];
  }
  const DocumentName& name(std::uint32_t entry) const {
    return names_.names[entry < names_.names.size() ? entry : 0];
  }
  /// Where occurrence `reference` stands.
  SourceSpot SpotOf(std::uint32_t reference) const;
  /// The path of file `file` of the model: 0 is the document's.
  std::string FilePath(std::uint16_t file) const;

 private:
  // A paragraph named by an edge: its target, or the end of its THRU.
  struct ParagraphUse {
    std::uint32_t line = 0;
    XrefName name;
    int paragraph = -1;
  };

  void IndexParagraphUses();
  void IndexHeaders();
  bool NamesParagraph(std::uint32_t entry, const Paragraph& paragraph) const;
  // The paragraph a header occurrence starts; -1 for none.
  int ParagraphHeadedBy(const PlacedOccurrence& occurrence) const;

  const DocumentAnalysis& analysis_;
  const DocumentNames names_;
  ParagraphResolver resolver_;
  // The references of each entry, by entry number.
  std::vector<std::vector<std::uint32_t>> by_entry_;
  // By line.
  std::vector<ParagraphUse> uses_;
  // The header occurrence of each paragraph, by index; 0 for none.
  std::vector<std::uint32_t> headers_;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_SYMBOL_INDEX_H_
