#ifndef KELPRAN_LSP_STDIO_LOOP_H_
#define KELPRAN_LSP_STDIO_LOOP_H_

namespace kelpran::lsp {

/// Serves the client on the file descriptors `input` and `output` (the
/// process's standard input and output) until it sends exit or closes its
/// end; returns the exit status: 0 after shutdown, 1 otherwise. One thread
/// waits for input or for the next document due, whichever comes first.
int ServeLanguageServer(int input, int output);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_STDIO_LOOP_H_
