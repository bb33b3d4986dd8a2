/*
 * Hands the server to the navigation, symbol and editing registrations in turn, so one call covers
 * all three.
 */
#include "lsp/feature_handlers.h"

#include "lsp/protocol_editing.h"
#include "lsp/protocol_navigation.h"
#include "lsp/protocol_symbols.h"
#include "lsp/server.h"

namespace kelpran::lsp {

void RegisterFeatureHandlers(Server& server) {
  RegisterNavigation(server);
  RegisterSymbols(server);
  RegisterEditing(server);
}

}  // namespace kelpran::lsp
