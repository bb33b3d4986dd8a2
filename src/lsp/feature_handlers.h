#ifndef KELPRAN_LSP_FEATURE_HANDLERS_H_
#define KELPRAN_LSP_FEATURE_HANDLERS_H_

namespace kelpran::lsp {

class Server;

/// Registers the answers to the editing requests (navigation, symbols,
/// hover, translation, rename, semantic tokens) with the server's
/// dispatcher, and their capabilities.
void RegisterFeatureHandlers(Server& server);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURE_HANDLERS_H_
