#ifndef KELPRAN_LSP_FEATURES_CALL_HIERARCHY_H_
#define KELPRAN_LSP_FEATURES_CALL_HIERARCHY_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/features/document_symbols.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// A paragraph, section or procedure as the call hierarchy shows it. The
/// paragraphs a procedure's translation makes are the procedure's own.
struct CallItem {
  std::string name;
  /// "paragraph", "section", or the procedure's kind.
  std::string detail;
  OutlineKind kind = OutlineKind::kParagraph;
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;
  /// Where its name stands in its header.
  SourceSpot selection;

  friend bool operator==(const CallItem&, const CallItem&) = default;
};

/// A caller or a callee, and where the calls stand: in the caller, the
/// names of the calls' targets (none for a fall into the next paragraph).
struct CallOfItem {
  CallItem item;
  std::vector<SourceSpot> from;
};

/// The item the name at `at` names: a paragraph (of the right section), a
/// section or a procedure; none for any other word.
std::optional<CallItem> PrepareCallHierarchy(const DocumentAnalysis& analysis,
                                             const SourceSpot& at);

/// The items that reach the one at `at` by PERFORM, GO TO or a fall into
/// it, each with where it calls.
std::vector<CallOfItem> IncomingCalls(const DocumentAnalysis& analysis,
                                      const SourceSpot& at);

/// The items the one at `at` reaches, each with where it is called.
std::vector<CallOfItem> OutgoingCalls(const DocumentAnalysis& analysis,
                                      const SourceSpot& at);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_CALL_HIERARCHY_H_
