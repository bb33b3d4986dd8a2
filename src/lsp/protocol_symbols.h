#ifndef KELPRAN_LSP_PROTOCOL_SYMBOLS_H_
#define KELPRAN_LSP_PROTOCOL_SYMBOLS_H_

namespace kelpran::lsp {

class Server;

/// Answers textDocument/documentSymbol and foldingRange and
/// workspace/symbol, and names them among the capabilities.
void RegisterSymbols(Server& server);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_PROTOCOL_SYMBOLS_H_
