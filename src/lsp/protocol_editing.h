#ifndef KELPRAN_LSP_PROTOCOL_EDITING_H_
#define KELPRAN_LSP_PROTOCOL_EDITING_H_

namespace kelpran::lsp {

class Server;

/// Answers textDocument/hover, kelpran/translation, textDocument/
/// prepareRename and rename and textDocument/semanticTokens/full, and names
/// them among the capabilities.
void RegisterEditing(Server& server);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_PROTOCOL_EDITING_H_
