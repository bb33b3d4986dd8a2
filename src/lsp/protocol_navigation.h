#ifndef KELPRAN_LSP_PROTOCOL_NAVIGATION_H_
#define KELPRAN_LSP_PROTOCOL_NAVIGATION_H_

namespace kelpran::lsp {

class Server;

/// Answers textDocument/definition, references and documentHighlight and
/// the call hierarchy's three requests, and names them among the
/// capabilities.
void RegisterNavigation(Server& server);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_PROTOCOL_NAVIGATION_H_
