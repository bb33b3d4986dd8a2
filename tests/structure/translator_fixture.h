#ifndef KELPRAN_TESTS_STRUCTURE_TRANSLATOR_FIXTURE_H_
#define KELPRAN_TESTS_STRUCTURE_TRANSLATOR_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../source/memory_source.h"
#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "output/item_sink.h"
#include "output/output_stage.h"
#include "output/path_trace.h"
#include "platform/cfread.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "scope/cobol_scopes.h"
#include "scope/translator_context.h"
#include "source/format_table.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"
#include "structure/inverted.h"
#include "structure/main_pass.h"
#include "structure/procedure_record.h"
#include "structure/procedure_variant_translator.h"
#include "structure/quit.h"
#include "structure/recursive.h"
#include "structure/structure_engine.h"
#include "structure/structure_stack.h"

namespace kelpran {
namespace structure_test {

using Lines = std::vector<std::string>;

/// A source file whose lines hold `lines` from column 8 (area A) on; four
/// leading spaces put a line's text into area B. A line starting with "*"
/// is a comment line: its "*" stands in the indicator column.
inline std::string Source(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) {
    content.append(line.starts_with("*") ? "000100" : "000100 ");
    content.append(line).append("\n");
  }
  return content;
}

/// An output item as it arrived.
struct Recorded {
  Item item;
};

/// The end of the output stream in these tests. It counts the words of the
/// sentence the way the division stage does, so that the full stops that
/// depend on that count are generated; it adds no items.
class RecordingSink : public ItemSink {
 public:
  explicit RecordingSink(RunState& state) : state_(state) {}

  void Receive(Item& item) override {
    items_.push_back({item});
    if (item.IsType(item_type::kWord)) {
      state_.sentence.CountWords(1);
    } else if (item.IsType(item_type::kFullStop)) {
      state_.sentence.EndSentence();
    }
  }
  const std::vector<Recorded>& items() const { return items_; }
  void Clear() { items_.clear(); }

 private:
  RunState& state_;
  std::vector<Recorded> items_;
};

/// COBOL statements pass through as their verb alone: the verb is output
/// and the next item read, as the scopes leave a statement's first item.
class FakeScopes : public CobolScopes {
 public:
  void SetContext(TranslatorContext* context) { context_ = context; }
  void ProcessCobolStructure() override {
    verbs_.emplace_back(context_->item().text.Trimmed());
    context_->output.OutputItem();
    context_->NextItem();
  }
  const std::vector<std::string>& verbs() const { return verbs_; }

 private:
  TranslatorContext* context_ = nullptr;
  std::vector<std::string> verbs_;
};

class FakeTrace : public PathTrace {
 public:
  void TracePoint(std::string_view) override { ++requests; }
  void TraceExitProgram() override { ++requests; }
  void TraceStopRun() override { ++requests; }
  int requests = 0;
};

/// The raised codes and the messages, each in order.
class CodeSink : public DiagnosticSink {
 public:
  void Raised(std::string_view code, const DiagnosticDetail& detail) override {
    codes_.emplace_back(code);
    details_.push_back(detail);
  }
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override {
    messages_.push_back(DescribeMessage(severity, detail.line, text));
  }
  /// What each raise gave besides its code, in order.
  const std::vector<DiagnosticDetail>& details() const { return details_; }
  const std::vector<std::string>& codes() const { return codes_; }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> codes_;
  std::vector<DiagnosticDetail> details_;
  std::vector<std::string> messages_;
};

/// A format table record: `word` of class `cls` in every division.
inline std::string TableRecord(std::string_view word, char cls) {
  std::string record(1, ' ');
  record.append(PadTo(word, 30));
  record.push_back(cls);
  return record;
}

/// The output as COBOL-like text: a line break, a line end, an area-A word
/// and a comment line start a new line; the other items' texts (their first
/// `size` characters) are joined; the end of input shows as "$". Lines are
/// trimmed and empty lines left out.
inline std::vector<std::string> Render(const std::vector<Recorded>& recorded) {
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] {
    std::string_view text = TrimRight(line);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty()) lines.emplace_back(text);
    line.clear();
  };
  for (const Recorded& r : recorded) {
    const Item& item = r.item;
    switch (item.type) {
      case item_type::kLineBreak:
      case item_type::kEndOfLine:
        flush();
        break;
      case item_type::kWholeLine:
        flush();
        lines.emplace_back(item.text.Trimmed());
        break;
      case item_type::kEndOfInput:
        line.append("$");
        break;
      case item_type::kAreaAName:
        flush();
        [[fallthrough]];
      default:
        line.append(item.text.First(item.size));
        break;
    }
  }
  flush();
  return lines;
}

/// One item with the fields the translator sets: type, text, new position,
/// indent and subtype ("W GO 0/0 V").
inline std::string Describe(const Item& item) {
  std::string text(1, item.type == ' ' ? '_' : item.type);
  if (!item.text.IsBlank()) text.append(" ").append(item.text.Trimmed());
  text.append(" ")
      .append(std::to_string(item.new_position))
      .append("/")
      .append(std::to_string(item.indent));
  if (item.subtype != ' ') text.append(" ").append(1, item.subtype);
  return text;
}

/// The real reader, item stream and output stage on a source held in
/// memory, a small format table, and the whole translator but the COBOL
/// statement scopes, which pass each statement as its verb alone.
class TranslatorTest : public ::testing::Test {
 protected:
  TranslatorTest() {
    diagnostics_.SetSink(&codes_);
    state_.division.Enter('P');
    for (std::string_view word :
         {"WHILE",      "UNTIL",  "BEGIN",    "QUIT",      "SELECT",
          "SELECTCASE", "UNLESS", "CASE",     "OTHERWISE", "POSIT",
          "ASSUME",     "ADMIT",  "FI",       "PROC",      "IPROC",
          "RPROC",      "EPROC",  "RESET",    "SREAD",     "SWRITE",
          "RCALL",      "RETURN", "SEQUENCE", "PROCBEGIN", "PSVNAME",
          "PSVTHREAD"})
      table_.AddRecord(TableRecord(word, 'J'));
    for (std::string_view word :
         {"MOVE", "ADD", "IF", "DISPLAY", "PERFORM", "GO", "COMPUTE", "STOP"})
      table_.AddRecord(TableRecord(word, 'V'));
    table_.SortTable();
  }

  /// Builds the stages on a source of `lines` (see `Source`).
  void Start(const std::vector<std::string>& lines) {
    source_ = std::make_unique<MemorySource>(Source(lines));
    reader_ = std::make_unique<SourceReader>(*source_, settings_, diagnostics_,
                                             console_);
    diagnostics_.SetLocator(reader_.get());
    literals_ = std::make_unique<LiteralStore>(settings_, console_, *reader_);
    macros_ = std::make_unique<MacroProcessor>(*literals_, cfread_, settings_,
                                               diagnostics_, state_);
    directives_ = std::make_unique<TextDirectives>(
        *literals_, table_, settings_, diagnostics_, console_);
    stream_ = std::make_unique<ItemStream>(*reader_, *literals_, table_,
                                           *macros_, *directives_, settings_,
                                           console_, state_, last_subtype_);
    output_ = std::make_unique<OutputStage>(stream_->current(), table_,
                                            settings_, console_, state_, sink_);
    context_ = std::make_unique<TranslatorContext>(TranslatorContext{
        *stream_, *output_, diagnostics_, settings_, state_, console_, trace_});
    scopes_.SetContext(context_.get());
    quit_ = std::make_unique<Quit>(*context_, structures_, procedure_);
    inverted_ = std::make_unique<InvertedProcedures>(*context_, procedure_);
    recursive_ = std::make_unique<RecursiveProcedures>(*context_, procedure_,
                                                       *inverted_);
    variants_ = std::make_unique<ProcedureVariantTranslator>(
        *context_, procedure_, *inverted_, *recursive_);
    engine_ = std::make_unique<StructureEngine>(*context_, scopes_, structures_,
                                                *quit_, procedure_, *variants_,
                                                observer_);
    main_pass_ = std::make_unique<MainPass>(*context_, scopes_, *engine_,
                                            procedure_, *variants_, observer_);
  }

  /// The main pass over `lines`; returns the output as text.
  std::vector<std::string> Translate(const std::vector<std::string>& lines) {
    Start(lines);
    main_pass_->TranslateProgram();
    return Render(sink_.items());
  }

  /// `body` as the body of the first procedure, PROC P1.
  std::vector<std::string> TranslateBody(std::vector<std::string> body) {
    std::vector<std::string> lines = {"    PROC P1.", "    PROCBEGIN"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("    EPROC");
    return Translate(lines);
  }

  /// The described items whose text matches `text`.
  std::vector<std::string> DescribeAll(std::string_view text) const {
    std::vector<std::string> out;
    for (const Recorded& r : sink_.items())
      if (r.item.text.Is(text)) out.push_back(Describe(r.item));
    return out;
  }

  /// The texts of the area-A words output, in order.
  std::vector<std::string> AreaANames() const {
    std::vector<std::string> names;
    for (const Recorded& r : sink_.items())
      if (r.item.IsType(item_type::kAreaAName))
        names.emplace_back(r.item.text.Trimmed());
    return names;
  }

  /// The texts of the comment lines output, in order.
  std::vector<std::string> CommentLines() const {
    std::vector<std::string> lines;
    for (const Recorded& r : sink_.items())
      if (r.item.IsType(item_type::kWholeLine))
        lines.emplace_back(r.item.text.Trimmed());
    return lines;
  }

  const std::vector<std::string>& codes() const { return codes_.codes(); }
  /// Each raise as "CODE@LINE 'WORD'", " follows" when it follows its
  /// cause, then " + FILE:LINE TEXT" for each note (FILE empty for the
  /// source).
  std::vector<std::string> raised() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < codes().size(); ++i) {
      const DiagnosticDetail& d = codes_.details()[i];
      std::string line = codes()[i] + "@" + std::to_string(d.line);
      if (!d.word.empty()) line.append(" '" + d.word + "'");
      if (d.follows_cause) line.append(" follows");
      for (const DiagnosticNote& note : d.notes)
        line.append(" + " + note.file + ":" + std::to_string(note.line) + " " +
                    note.text);
      out.push_back(line);
    }
    return out;
  }
  const std::vector<std::string>& messages() const { return codes_.messages(); }

  Settings settings_;
  Diagnostics diagnostics_;
  MemoryConsole console_;
  RunState state_;
  CodeSink codes_;
  char last_subtype_ = ' ';
  MemoryFileSystem library_;
  SequentialReader cfread_{library_, console_};
  FormatTable table_{settings_, diagnostics_, state_.division.letter()};
  RecordingSink sink_{state_};
  FakeTrace trace_;
  FakeScopes scopes_;
  ProcedureRecord procedure_;
  StructureStack structures_;
  std::unique_ptr<MemorySource> source_;
  std::unique_ptr<SourceReader> reader_;
  std::unique_ptr<LiteralStore> literals_;
  std::unique_ptr<MacroProcessor> macros_;
  std::unique_ptr<TextDirectives> directives_;
  std::unique_ptr<ItemStream> stream_;
  std::unique_ptr<OutputStage> output_;
  std::unique_ptr<TranslatorContext> context_;
  std::unique_ptr<Quit> quit_;
  std::unique_ptr<InvertedProcedures> inverted_;
  std::unique_ptr<RecursiveProcedures> recursive_;
  std::unique_ptr<ProcedureVariantTranslator> variants_;
  StructureObserver observer_;
  std::unique_ptr<StructureEngine> engine_;
  std::unique_ptr<MainPass> main_pass_;
};

/// The procedure frame of the first procedure P1 around `body`: the lines
/// the main pass makes of "PROC P1." "PROCBEGIN" ... "EPROC".
inline std::vector<std::string> InFirstProcedure(
    std::vector<std::string> body) {
  std::vector<std::string> lines = {"/", "P1.", "AAA-START."};
  lines.insert(lines.end(), body.begin(), body.end());
  for (std::string_view end : {"AAA-EPROC. EXIT.", "**", "*", "$"})
    lines.emplace_back(end);
  return lines;
}

}  // namespace structure_test
}  // namespace kelpran

#endif  // KELPRAN_TESTS_STRUCTURE_TRANSLATOR_FIXTURE_H_
