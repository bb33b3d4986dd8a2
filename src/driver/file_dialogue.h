#ifndef KELPRAN_DRIVER_FILE_DIALOGUE_H_
#define KELPRAN_DRIVER_FILE_DIALOGUE_H_

#include "base/settings.h"
#include "platform/console.h"

namespace kelpran {

/// Settles the names of the source, the table and the listing: asks the
/// console for a source not named (and for the table, when none is named),
/// gives each name its default extension and base, and shows the names in
/// force. Ends the run when the console input ends at a prompt or gives a
/// NUL character.
void SettleFileNames(Console& console, Settings& settings);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_FILE_DIALOGUE_H_
