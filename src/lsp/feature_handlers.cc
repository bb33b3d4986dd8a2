#include "lsp/feature_handlers.h"

#include "lsp/server.h"

namespace kelpran::lsp {

void RegisterFeatureHandlers(Server& /*server*/) {}

}  // namespace kelpran::lsp
