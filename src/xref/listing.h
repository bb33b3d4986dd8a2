#ifndef KELPRAN_XREF_LISTING_H_
#define KELPRAN_XREF_LISTING_H_

#include <cstdint>
#include <string>
#include <vector>

#include "base/settings.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// Reports the collected cross-reference: with nothing recorded, a banner on
/// the console; otherwise every name that has references, in the byte order
/// of the 30-character names, with its class and line numbers, written to
/// the file `listing_name` (and echoed on the console when the form asks for
/// it), then the item and reference counts against their limits.
///
/// When the listing file cannot be opened, shows the failure and reports no
/// more. When a write or the close fails, shows the failure once and goes
/// on.
ListingOutcome XrefReport(const CrossReference& xref,
                          const FileName& listing_name, Console& console,
                          FileSystem& files);

/// The numbers of the stored entries in the byte order of their
/// 30-character names (space before hyphen, hyphen before digits, digits
/// before letters, capitals before small letters): the listing's order.
std::vector<std::uint32_t> EntriesByName(const CrossReference& xref);

/// The 8-character label the listing shows for a class letter.
std::string XrefClassLabel(char item_class);

}  // namespace kelpran

#endif  // KELPRAN_XREF_LISTING_H_
