/*
 * Drives the language server from bytes to published diagnostics: Receive turns bytes into JSON
 * messages, and the dispatcher passes them to handlers that update the open documents, the
 * settings or the schedule. An edit just marks its document as waiting; RunDue, or a request that
 * needs an analysis at once, translates the text, publishes the result and keeps it with the paths
 * of the files it read. Those paths tell which other documents must be translated again when one
 * of them changes. Receive and RunDue store the caller's time in now_, from which the handlers
 * schedule.
 */
#include "lsp/server.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "kelpran_version.h"
#include "lsp/compiler_check.h"
#include "lsp/diagnostics_publisher.h"
#include "lsp/feature_handlers.h"
#include "platform/observed_files.h"

namespace kelpran::lsp {

namespace {

// The protocol's document sync kind: changes come as edits.
constexpr int kIncrementalSync = 2;
// window/showMessage types.
constexpr int kWarningMessage = 2;

// A missing member, or an object that is no object, gives a reference to one shared null, so
// lookups can be nested without checks between them. Otherwise the result points into the object
// and must not outlive it.
const Json& Member(const Json& object, const char* name) {
  static const Json kNone;
  if (!object.is_object()) return kNone;
  const auto it = object.find(name);
  return it == object.end() ? kNone : *it;
}

std::string TextMember(const Json& object, const char* name) {
  const Json& value = Member(object, name);
  if (!value.is_string())
    throw RpcError(rpc_error::kInvalidParams,
                   std::string("no text '") + name + "'");
  return value.get<std::string>();
}

std::uint32_t CountMember(const Json& object, const char* name) {
  const Json& value = Member(object, name);
  // The upper bound leaves room for the additions made later: 2147483647 + 1 in SpotAt still fits
  // 32 unsigned bits. Both -1 and 2147483648 are refused.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() > 0x7FFFFFFF)
    throw RpcError(rpc_error::kInvalidParams,
                   std::string("no count '") + name + "'");
  return value.get<std::uint32_t>();
}

// Records the paths of the files a translation reads.
class InputRecorder : public InputListener {
 public:
  InputRecorder(const WorkspaceFiles& files, std::set<std::string>* paths)
      : files_(files), paths_(paths) {}
  void InputOpened(const std::string& name, FileStatus /*status*/) override {
    // Names are resolved first so that they can be compared with the paths of open documents in
    // ScheduleDependents. The name is kept whatever status is reported.
    paths_->insert(files_.Resolve(name));
  }

 private:
  const WorkspaceFiles& files_;
  std::set<std::string>* paths_;
};

}  // namespace

// Without a runner given, programs_ refers to the server's own system_programs_, which is declared
// before it and so already exists. The gate is set before the handlers are registered, and the
// registrations may add capabilities, since the members are ready by then.
Server::Server(std::function<void(std::string_view)> write,
               std::chrono::milliseconds change_wait, FilterRunner* programs)
    : write_(std::move(write)),
      dispatcher_([this](const Json& message) { Send(message); }),
      schedule_(change_wait),
      programs_(programs != nullptr ? *programs : system_programs_) {
  dispatcher_.SetGate([this](std::string_view method, bool is_request) {
    Gate(method, is_request);
  });
  RegisterLifecycle();
  RegisterDocuments();
  RegisterFeatureHandlers(*this);
  // The date is read once, so the translations of one session share it even past midnight.
  SystemClock clock;
  today_ = clock.Today().date;
}

// With its default error handler dump would throw on a byte that is not UTF-8, and the message
// would be lost.
void Server::Send(const Json& message) {
  // Text from the files (a word of a diagnostic) need not be UTF-8: what
  // is not goes out replaced.
  write_(FrameMessage(
      message.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void Server::Receive(std::string_view bytes, TimePoint now) {
  // Handlers run from here schedule documents relative to this time, so it is set before the first
  // dispatch.
  now_ = now;
  reader_.Append(bytes);
  // The messages that came together are read first, so that a
  // cancellation among them reaches the request it cancels.
  std::vector<Json> messages;
  for (Frame frame = reader_.Next(); frame.kind != FrameKind::kNeedMore;
       frame = reader_.Next()) {
    // A bad header or body is answered with a null id, as no request id could be read, and reading
    // goes on with the next frame.
    if (frame.kind == FrameKind::kBadHeader) {
      dispatcher_.SendError(nullptr, rpc_error::kParseError,
                            "bad message header: " + frame.body);
      continue;
    }
    // With exceptions turned off, a body that cannot be parsed comes back as a discarded value.
    Json message = Json::parse(frame.body, nullptr, false);
    if (message.is_discarded()) {
      dispatcher_.SendError(nullptr, rpc_error::kParseError,
                            "the message is no JSON");
      continue;
    }
    if (Member(message, "method") == "$/cancelRequest")
      CancelRequest(Member(message, "params"));
    messages.push_back(std::move(message));
  }
  for (const Json& message : messages) {
    // Messages that follow exit in the same batch are dropped.
    if (exited_) break;
    const Json& id = Member(message, "id");
    // The erase both tests for a cancellation and uses it up: with 7 noted, request 7 is answered
    // as cancelled and its handler does not run.
    if (!id.is_null() && cancelled_.erase(id) > 0 &&
        Member(message, "method").is_string()) {
      dispatcher_.SendError(id, rpc_error::kRequestCancelled,
                            "the request was cancelled");
      continue;
    }
    dispatcher_.DispatchParsed(message);
  }
  // Every request is answered before the next bytes are read: a
  // cancellation that found none of them comes too late.
  cancelled_.clear();
}

void Server::CancelRequest(const Json& params) {
  const Json& id = Member(params, "id");
  // The set compares JSON values, so the number 7 and the text "7" are different requests. An id
  // of another type is ignored.
  if (id.is_number_integer() || id.is_string()) cancelled_.insert(id);
}

// Before initialize only initialize is taken (and exit); after shutdown
// only exit.
void Server::Gate(std::string_view method, bool is_request) const {
  // This comes before the other checks so that a client can end the process whether or not it was
  // initialized or shut down.
  if (method == "exit") return;
  if (!initialized_ && method != "initialize") {
    if (is_request)
      throw RpcError(rpc_error::kServerNotInitialized,
                     "the server is not initialized");
    throw RpcError(rpc_error::kServerNotInitialized, "dropped");
  }
  if (shutdown_ && is_request)
    throw RpcError(rpc_error::kInvalidRequest, "the server was shut down");
}

void Server::RegisterLifecycle() {
  dispatcher_.OnRequest(
      "initialize", [this](const Json& params) { return Initialize(params); });
  dispatcher_.OnRequest("shutdown", [this](const Json&) {
    // Nothing is released here; the flag makes the gate refuse further requests and turns the exit
    // status from 1 to 0.
    shutdown_ = true;
    return Json(nullptr);
  });
  dispatcher_.OnNotification("initialized",
                             [this](const Json&) { WatchFiles(); });
  dispatcher_.OnNotification("exit", [this](const Json&) { exited_ = true; });
  dispatcher_.OnNotification(
      "workspace/didChangeConfiguration",
      [this](const Json& params) { DidChangeConfiguration(params); });
  // The list of changed files is not looked at: whichever file it was, the args file is read again
  // and the open documents become due.
  dispatcher_.OnNotification("workspace/didChangeWatchedFiles",
                             [this](const Json&) { SettleRunSettings(); });
}

void Server::RegisterDocuments() {
  dispatcher_.OnNotification("textDocument/didOpen",
                             [this](const Json& params) { DidOpen(params); });
  dispatcher_.OnNotification("textDocument/didChange",
                             [this](const Json& params) { DidChange(params); });
  dispatcher_.OnNotification("textDocument/didClose",
                             [this](const Json& params) { DidClose(params); });
  dispatcher_.OnNotification("textDocument/didSave",
                             [this](const Json& params) { DidSave(params); });
}

Json Server::Initialize(const Json& params) {
  if (initialized_)
    throw RpcError(rpc_error::kInvalidRequest, "initialize came twice");
  initialized_ = true;
  // The root must be known before the run settings are settled, because the args file is looked up
  // through files_. The client's settings are read before that too, as they are joined to the
  // file's.
  TakeRoot(params);
  TakeEncoding(params);
  // Each missing level yields null, which is not equal to true, so a client that says nothing
  // about watching is not asked to.
  watch_files_ =
      Member(Member(Member(Member(params, "capabilities"), "workspace"),
                    "didChangeWatchedFiles"),
             "dynamicRegistration") == true;
  client_settings_ =
      ReadClientSettings(Member(params, "initializationOptions"));
  SettleRunSettings();
  Json capabilities{{"positionEncoding",
                     encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
                    {"textDocumentSync",
                     {{"openClose", true},
                      {"change", kIncrementalSync},
                      {"save", {{"includeText", false}}}}}};
  // Objects are merged member by member, so a handler can add to an entry such as textDocumentSync
  // without dropping the members set above.
  capabilities.update(extra_capabilities_, /*merge_objects=*/true);
  return Json{
      {"capabilities", std::move(capabilities)},
      {"serverInfo", {{"name", "kelpran"}, {"version", KELPRAN_VERSION}}}};
}

// The workspace folder: the first of workspaceFolders, else rootUri, else
// rootPath; without one, relative names are the server's working folder's.
void Server::TakeRoot(const Json& params) {
  std::string root;
  const Json& folders = Member(params, "workspaceFolders");
  if (folders.is_array() && !folders.empty()) {
    const Json& uri = Member(folders.front(), "uri");
    if (uri.is_string()) root = PathOfUri(uri.get<std::string>());
  }
  const Json& root_uri = Member(params, "rootUri");
  // Each later source is tried while root is still empty, so a folder whose URI gives no path
  // falls through to the next one.
  if (root.empty() && root_uri.is_string())
    root = PathOfUri(root_uri.get<std::string>());
  const Json& root_path = Member(params, "rootPath");
  if (root.empty() && root_path.is_string())
    root = root_path.get<std::string>();
  files_.SetRoot(root);
}

// A client that can watch files for the server is asked to watch those a
// translation reads besides the document (the format table, the macro
// files, the copybooks) and the args file: when one changes on the disk,
// the open documents are translated again.
void Server::WatchFiles() {
  if (!watch_files_) return;
  // Clearing the flag keeps a second initialized notification from registering the watchers again.
  watch_files_ = false;
  const Json watchers = Json::array(
      {{{"globPattern", "**/kelpran.args"}},
       {{"globPattern", "**/*.{DEF,def,TXT,txt,TBL,tbl,CPY,cpy}"}}});
  dispatcher_.Request(
      "kelpran-watch", "client/registerCapability",
      {{"registrations",
        Json::array({{{"id", "kelpran-files"},
                      {"method", "workspace/didChangeWatchedFiles"},
                      {"registerOptions", {{"watchers", watchers}}}}})}});
}

// UTF-8 where the client offers it, else the protocol's UTF-16.
void Server::TakeEncoding(const Json& params) {
  const Json& offered = Member(
      Member(Member(params, "capabilities"), "general"), "positionEncodings");
  if (!offered.is_array()) return;
  // The client's order of preference does not count: UTF-8 is taken even when it is listed after
  // UTF-16. Without it the default stays.
  for (const Json& one : offered) {
    if (one == "utf-8") encoding_ = PositionEncoding::kUtf8;
  }
}

// What is added after initialize was answered does not reach the client, since the result is built
// once.
void Server::AddCapabilities(const Json& capabilities) {
  extra_capabilities_.update(capabilities, /*merge_objects=*/true);
}

// Rebuilds the run settings from scratch, so a parameter removed from the args file or the
// client's settings is gone afterwards. The problems are shown again on each call.
void Server::SettleRunSettings() {
  std::vector<std::string> parameters;
  std::string args;
  // A file that cannot be read counts as one without parameters. The client's parameters are
  // placed after the file's.
  if (files_.ReadWhole(std::string(kArgsFileName), &args).ok())
    parameters = ReadArgsFile(args);
  parameters.insert(parameters.end(), client_settings_.parameters.begin(),
                    client_settings_.parameters.end());
  // The compiler's COBCPY, as on the command line: after the folders given.
  const char* cobcpy = std::getenv("COBCPY");
  run_settings_ =
      ResolveServerParameters(parameters, client_settings_.copybook_folders,
                              cobcpy == nullptr ? "" : cobcpy);
  std::vector<std::string> problems = client_settings_.problems;
  problems.insert(problems.end(), run_settings_.warnings.begin(),
                  run_settings_.warnings.end());
  for (const std::string& problem : problems) Warn(problem);
  // Documents become due at once, without the wait an edit gets. While they are pending,
  // CurrentAnalysis rejects results made with the old settings, although the versions still match.
  for (const auto& [uri, document] : documents_.documents())
    schedule_.DueNow(uri, now_);
}

void Server::Warn(const std::string& text) {
  dispatcher_.Notify("window/showMessage", {{"type", kWarningMessage},
                                            {"message", "kelpran: " + text}});
}

// Settings without a kelpran part are another tool's: ours stay.
void Server::DidChangeConfiguration(const Json& params) {
  const Json& settings = Member(params, "settings");
  if (!settings.is_object()) return;
  // The settings are accepted either under a kelpran member or with the known names at the top
  // level.
  if (!settings.contains("kelpran") && !settings.contains("parameters") &&
      !settings.contains("copybookFolders") && !settings.contains("cobc"))
    return;
  // The new settings replace the former ones whole, including those that came with initialize.
  client_settings_ = ReadClientSettings(settings);
  SettleRunSettings();
}

void Server::DidOpen(const Json& params) {
  const Json& item = Member(params, "textDocument");
  OpenDocument document;
  document.uri = TextMember(item, "uri");
  document.path = PathOfUri(document.uri);
  document.text = TextMember(item, "text");
  const Json& version = Member(item, "version");
  if (version.is_number_integer())
    document.version = version.get<std::int64_t>();
  // The URI and path are copied because the document is moved into the store on the next step and
  // both are needed after it.
  const std::string uri = document.uri;
  const std::string path = document.path;
  documents_.Open(std::move(document));
  schedule_.DueNow(uri, now_);
  // Documents that read this file before may have seen another text than the one just opened.
  ScheduleDependents(path);
}

void Server::DidChange(const Json& params) {
  const Json& item = Member(params, "textDocument");
  OpenDocument* document = documents_.Find(TextMember(item, "uri"));
  // A change to a document that is not open is ignored.
  if (document == nullptr) return;
  const Json& changes = Member(params, "contentChanges");
  if (!changes.is_array()) return;
  // The edits are taken whole or not at all: one that cannot be read
  // leaves the text as it was.
  std::string text = document->text;
  // The edits apply in the order given, each to the text the one before it left, so their
  // positions must not be read against the original text.
  for (const Json& change : changes) {
    TextEdit edit;
    edit.text = TextMember(change, "text");
    const Json& range = Member(change, "range");
    // A change without a range leaves whole at its default and needs no positions.
    if (range.is_object()) {
      edit.whole = false;
      const Json& start = Member(range, "start");
      const Json& end = Member(range, "end");
      edit.start_line = CountMember(start, "line");
      edit.start_character = CountMember(start, "character");
      edit.end_line = CountMember(end, "line");
      edit.end_character = CountMember(end, "character");
    }
    ApplyEdit(edit, encoding_, &text);
  }
  document->text = std::move(text);
  const Json& version = Member(item, "version");
  if (version.is_number_integer())
    document->version = version.get<std::int64_t>();
  // The compiler's messages were about the saved text.
  compiled_.erase(document->uri);
  // Unlike opening, a change starts the wait, so that a run of keystrokes leads to fewer
  // translations.
  schedule_.Changed(document->uri, now_);
  ScheduleDependents(document->path);
}

// The documents whose last translation read the file `path` are due too.
void Server::ScheduleDependents(const std::string& path) {
  // A document without a path cannot have been read by another one.
  if (path.empty()) return;
  for (const auto& [uri, analysed] : analysed_) {
    // With /w/A.CPY among the inputs of a program, an edit to that open copybook makes the program
    // wait for a new translation, though its own text and version stay the same.
    if (analysed.inputs.count(path) > 0) schedule_.Changed(uri, now_);
  }
}

void Server::DidClose(const Json& params) {
  const std::string uri = TextMember(Member(params, "textDocument"), "uri");
  const OpenDocument* document = documents_.Find(uri);
  if (document == nullptr) return;
  // The path is copied before Close, after which the document pointer must not be used.
  const std::string path = document->path;
  documents_.Close(uri);
  schedule_.Forget(uri);
  auto analysed = analysed_.find(uri);
  if (analysed != analysed_.end()) analysed_.erase(analysed);
  auto compiled = compiled_.find(uri);
  if (compiled != compiled_.end()) compiled_.erase(compiled);
  // A closed document's problems are no longer shown.
  PublishEmpty(uri);
  ScheduleDependents(path);
}

void Server::DidSave(const Json& params) {
  const std::string uri = TextMember(Member(params, "textDocument"), "uri");
  const std::string path = PathOfUri(uri);
  // The args file need not be an open document for its save to count, so this comes before the
  // lookup.
  if (!path.empty() && std::filesystem::path(path).filename() == kArgsFileName)
    SettleRunSettings();
  const OpenDocument* document = documents_.Find(uri);
  if (document != nullptr && client_settings_.cobc)
    CheckWithCompiler(*document);
}

// The saved text translated with line directives and checked by the
// compiler, whose messages are shown beside the translation's own until
// the document changes.
void Server::CheckWithCompiler(const OpenDocument& document) {
  // This extra translation, with line directives on, serves the compiler alone and is not kept in
  // analysed_.
  AnalysisRequest request;
  request.uri = document.uri;
  request.path = document.path;
  request.version = document.version;
  request.text = document.text;
  request.settings = &run_settings_.settings;
  request.today = today_;
  request.line_directives = true;
  const std::unique_ptr<DocumentAnalysis> translated =
      AnalyseDocument(request, files_);
  std::vector<std::string> includes;
  // The document's own folder comes first, then the workspace folder, then the copybook folders.
  if (!document.path.empty())
    includes.push_back(std::filesystem::path(document.path).parent_path());
  if (!files_.root().empty()) includes.push_back(files_.root());
  // Then where the translation looked for the copybooks.
  for (const std::string& folder : run_settings_.settings.copybook_folders)
    includes.push_back(files_.Resolve(folder));
  // The qualifier picks the free function, which the member of the same name would otherwise hide.
  // The messages must be stored before anything is published below, because Publish reads them
  // from compiled_.
  compiled_[document.uri] =
      lsp::CheckWithCompiler(*translated, includes, programs_);
  // The translation's own, translated now (and published) when it is old.
  const DocumentAnalysis* current = CurrentAnalysis(document);
  if (current != nullptr) {
    Publish(document, *current);
  } else {
    AnalysisOf(document.uri);
  }
}

// The files are read through an observing wrapper that reports each opened input to the recorder,
// which fills the set. Both wrappers live for this call, and the caller decides whether the result
// is kept.
std::unique_ptr<DocumentAnalysis> Server::Analyse(
    const OpenDocument& document, std::set<std::string>* inputs) {
  InputRecorder recorder(files_, inputs);
  ObservedFileSystem observed(files_, recorder);
  AnalysisRequest request;
  request.uri = document.uri;
  request.path = document.path;
  request.version = document.version;
  request.text = document.text;
  request.settings = &run_settings_.settings;
  request.today = today_;
  return AnalyseDocument(request, observed);
}

void Server::RunDue(TimePoint now, const std::function<void()>& take_input) {
  now_ = now;
  for (const std::string& uri : schedule_.TakeDue(now)) {
    const OpenDocument* document = documents_.Find(uri);
    // An earlier round of this loop may have taken in the document's closing.
    if (document == nullptr) continue;
    Analysed analysed;
    analysed.analysis = Analyse(*document, &analysed.inputs);
    if (take_input) take_input();
    if (exited_) return;
    // A change that came meanwhile makes this result old: the newer text
    // is translated when its wait is over.
    document = documents_.Find(uri);
    // The pending check catches what the version does not show: a settings change or an edited
    // copybook schedules the document without a new version. If version 4 was translated and
    // version 5 came meanwhile, nothing is published now.
    if (document == nullptr ||
        document->version != analysed.analysis->version ||
        schedule_.Pending(uri))
      continue;
    Publish(*document, *analysed.analysis);
    // The move comes after publishing, which still reads the analysis.
    analysed_[uri] = std::move(analysed);
  }
}

// Time is moved forward to each due moment instead of waiting for it: with now at 100 and the next
// document due at 150, RunDue is given 150.
void Server::RunAll(TimePoint now) {
  while (NextDue().has_value()) RunDue(std::max(now, *NextDue()));
}

// An equal version is not enough, since a document can be waiting because of its settings or a
// file it reads. A waiting document therefore has no current analysis.
const DocumentAnalysis* Server::CurrentAnalysis(
    const OpenDocument& document) const {
  const auto it = analysed_.find(document.uri);
  if (it == analysed_.end() ||
      it->second.analysis->version != document.version ||
      schedule_.Pending(document.uri))
    return nullptr;
  return it->second.analysis.get();
}

const DocumentAnalysis* Server::AnalysisOf(std::string_view uri) {
  const OpenDocument* document = documents_.Find(uri);
  if (document == nullptr) return nullptr;
  const DocumentAnalysis* current = CurrentAnalysis(*document);
  if (current != nullptr) return current;
  Analysed analysed;
  analysed.analysis = Analyse(*document, &analysed.inputs);
  // The document was translated just now, so its place in the schedule is dropped; otherwise
  // RunDue would repeat the work and CurrentAnalysis would reject this result.
  schedule_.Forget(uri);
  Publish(*document, *analysed.analysis);
  // The returned pointer holds until the document is closed or a newer analysis takes this place.
  Analysed& kept = analysed_[std::string(uri)];
  kept = std::move(analysed);
  return kept.analysis.get();
}

void Server::Publish(const OpenDocument& document,
                     const DocumentAnalysis& analysis) {
  const auto find_file = [this, &document](const std::string& file) {
    // An empty file name stands for the document itself.
    if (file.empty()) return NoteFile{document.uri, ""};
    return NoteFile{UriOfFile(file), TextOfFile(file)};
  };
  std::vector<FoundDiagnostic> found = analysis.found.found();
  // The compiler's messages are added after the translation's own, in one list, because a
  // publication replaces what the client showed for that URI before.
  const auto compiled = compiled_.find(document.uri);
  if (compiled != compiled_.end())
    found.insert(found.end(), compiled->second.begin(), compiled->second.end());
  Json params{{"uri", document.uri},
              {"version", document.version},
              {"diagnostics",
               DiagnosticsJson(found, document.text, encoding_, find_file)}};
  dispatcher_.Notify("textDocument/publishDiagnostics", std::move(params));
}

void Server::PublishEmpty(const std::string& uri) {
  dispatcher_.Notify("textDocument/publishDiagnostics",
                     {{"uri", uri}, {"diagnostics", Json::array()}});
}

std::string Server::UriOfFile(const std::string& file) const {
  // An open document is answered with the URI the client gave it, as one built from the path could
  // be spelled differently.
  for (const auto& [uri, document] : documents_.documents()) {
    if (document.path == file) return uri;
  }
  std::error_code ec;
  // Dots are folded by text alone: /w/a/../b becomes /w/b without a look at the disk. If no
  // absolute path can be formed, the resolved name is used.
  const std::filesystem::path absolute =
      std::filesystem::absolute(files_.Resolve(file), ec).lexically_normal();
  return UriOfPath(ec ? files_.Resolve(file) : absolute.string());
}

std::string Server::TextOfFile(const std::string& file) const {
  std::string text;
  // A failed read gives an empty text, even if part of the file had arrived.
  if (!files_.ReadWhole(file, &text).ok()) text.clear();
  return text;
}

std::optional<SourceSpot> Server::SpotAt(std::string_view uri,
                                         const Json& position) {
  const OpenDocument* document = documents_.Find(uri);
  if (document == nullptr) return std::nullopt;
  const std::uint32_t line = CountMember(position, "line");
  const std::string_view shown = LineOf(document->text, line);
  const std::uint32_t column =
      ColumnOfCharacter(shown, CountMember(position, "character"), encoding_);
  return SourceSpot{document->path, line + 1, column, column};
}

Json Server::RangeOf(const SourceSpot& spot) {
  const std::uint32_t line = spot.line > 0 ? spot.line - 1 : 0;
  const OpenDocument* open = documents_.FindByPath(spot.file);
  // The file's text is held in a named variable because the line below is a view into it. An open
  // document's text is used in place and not copied.
  const std::string text =
      open != nullptr ? std::string() : TextOfFile(spot.file);
  const std::string_view shown =
      LineOf(open != nullptr ? std::string_view(open->text) : text, line);
  return Json{
      {"start",
       {{"line", line},
        {"character", CharacterOfColumn(shown, spot.first_column, encoding_)}}},
      {"end",
       {{"line", line},
        {"character",
         CharacterOfColumn(shown, spot.last_column + 1, encoding_)}}}};
}

Json Server::LocationOf(const SourceSpot& spot) {
  return Json{{"uri", UriOfFile(spot.file)}, {"range", RangeOf(spot)}};
}

}  // namespace kelpran::lsp
