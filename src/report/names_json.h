#ifndef KELPRAN_REPORT_NAMES_JSON_H_
#define KELPRAN_REPORT_NAMES_JSON_H_

#include "report/document_out.h"
#include "report/name_class.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// Writes the document's `names`, a line a name with its class and
/// occurrences, in the listing's order; with `literals`, its `literals`
/// instead. The names called as macros are names too, though the listing
/// knows nothing of them: each stands at its place in that order.
void WriteNamesJson(const CrossReference& xref, const XrefModel& model,
                    const NameClasses& classes, bool literals,
                    DocumentOut& doc);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_NAMES_JSON_H_
