#ifndef KELPRAN_LSP_SERVER_H_
#define KELPRAN_LSP_SERVER_H_

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"
#include "lsp/change_schedule.h"
#include "lsp/diagnostic_collector.h"
#include "lsp/document_analysis.h"
#include "lsp/document_store.h"
#include "lsp/json_rpc.h"
#include "lsp/message_stream.h"
#include "lsp/positions.h"
#include "lsp/server_settings.h"
#include "lsp/source_spot.h"
#include "lsp/workspace_files.h"
#include "platform/clock.h"
#include "platform/filter_program.h"

namespace kelpran::lsp {

/// How long a changed document waits for the next change before it is
/// translated.
inline constexpr std::chrono::milliseconds kChangeWait{50};

/// The language server: the lifecycle, the open documents, the settings,
/// and the diagnostics of each document, published a while after its last
/// change. It reads bytes and writes framed messages through what it is
/// given, and reads no clock: the time comes in with each call, so that a
/// test or the fuzz target drives it in-process.
class Server {
 public:
  /// `write` takes each framed message the server sends.
  /// `programs` runs the compiler for the check of a saved document (the
  /// machine's own programs when null).
  explicit Server(std::function<void(std::string_view)> write,
                  std::chrono::milliseconds change_wait = kChangeWait,
                  FilterRunner* programs = nullptr);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  /// Takes bytes from the client, and every message they complete.
  void Receive(std::string_view bytes, TimePoint now);
  /// When the next document is due to be translated; none while none waits.
  std::optional<TimePoint> NextDue() const { return schedule_.NextDue(); }
  /// Translates the documents due at `now` and publishes their diagnostics.
  /// After each translation `take_input` is called to take what the client
  /// sent meanwhile: a result that a newer change has overtaken is dropped,
  /// and the newer text waits its turn.
  void RunDue(TimePoint now, const std::function<void()>& take_input = {});
  /// Translates every waiting document now (the end of input).
  void RunAll(TimePoint now);

  /// True once the client sent "exit"; the status the process ends with.
  bool exited() const { return exited_; }
  int exit_status() const { return shutdown_ ? 0 : 1; }

  // What the answers to the editing requests use.

  JsonRpcDispatcher& dispatcher() { return dispatcher_; }
  /// Adds capabilities to those the initialize result gives.
  void AddCapabilities(const Json& capabilities);
  /// The URIs of the open documents, in their order.
  std::vector<std::string> OpenUris() const {
    std::vector<std::string> uris;
    for (const auto& [uri, document] : documents_.documents())
      uris.push_back(uri);
    return uris;
  }
  /// The open document of `uri`, or null.
  const OpenDocument* DocumentOf(std::string_view uri) const {
    return documents_.Find(uri);
  }
  /// The analysis of the document's current text, translated now when the
  /// last one is older; null when the document is not open.
  const DocumentAnalysis* AnalysisOf(std::string_view uri);
  PositionEncoding encoding() const { return encoding_; }
  /// The place of a protocol position (`{"line", "character"}`) in the
  /// document `uri`, a column wide; none when the document is not open.
  std::optional<SourceSpot> SpotAt(std::string_view uri, const Json& position);
  /// The protocol location (`{"uri", "range"}`) of a place in the document
  /// or a file the translation read.
  Json LocationOf(const SourceSpot& spot);
  /// The protocol range of a place in the file `spot.file`.
  Json RangeOf(const SourceSpot& spot);
  /// The URI of a file the translation names (the document's own path, or
  /// a macro file relative to the workspace folder).
  std::string UriOfFile(const std::string& file) const;

  /// The settings a translation starts from.
  const Settings& run_settings() const { return run_settings_.settings; }
  const WorkspaceFiles& files() const { return files_; }

 private:
  struct Analysed {
    std::unique_ptr<DocumentAnalysis> analysis;
    // The absolute paths of the files it read besides the document.
    std::set<std::string> inputs;
  };

  void RegisterLifecycle();
  void RegisterDocuments();
  void Gate(std::string_view method, bool is_request) const;
  Json Initialize(const Json& params);
  void TakeRoot(const Json& params);
  void TakeEncoding(const Json& params);
  void WatchFiles();
  void DidOpen(const Json& params);
  void DidChange(const Json& params);
  void DidClose(const Json& params);
  void DidSave(const Json& params);
  void DidChangeConfiguration(const Json& params);
  void CancelRequest(const Json& params);
  /// Reads the args file and the client's settings into the run settings,
  /// warning of what could not be used; every open document is due again.
  void SettleRunSettings();
  void ScheduleDependents(const std::string& path);
  std::unique_ptr<DocumentAnalysis> Analyse(const OpenDocument& document,
                                            std::set<std::string>* inputs);
  void CheckWithCompiler(const OpenDocument& document);
  /// The last analysis of the document when its text has not changed
  /// since; null otherwise.
  const DocumentAnalysis* CurrentAnalysis(const OpenDocument& document) const;
  void Publish(const OpenDocument& document, const DocumentAnalysis& analysis);
  void PublishEmpty(const std::string& uri);
  void Send(const Json& message);
  void Warn(const std::string& text);
  std::string TextOfFile(const std::string& file) const;

  std::function<void(std::string_view)> write_;
  JsonRpcDispatcher dispatcher_;
  MessageReader reader_;
  DocumentStore documents_;
  WorkspaceFiles files_{documents_};
  ChangeSchedule schedule_;
  std::map<std::string, Analysed, std::less<>> analysed_;
  // The compiler's messages about each saved document, until it changes.
  std::map<std::string, std::vector<FoundDiagnostic>, std::less<>> compiled_;
  SystemFilterRunner system_programs_;
  FilterRunner& programs_;
  std::set<Json> cancelled_;
  TimePoint now_{};
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  ClientSettings client_settings_;
  ResolvedSettings run_settings_;
  Json extra_capabilities_ = Json::object();
  Date today_{2024, 1, 1};
  // The client watches files for the server once asked to.
  bool watch_files_ = false;
  bool initialized_ = false;
  bool shutdown_ = false;
  bool exited_ = false;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_SERVER_H_
