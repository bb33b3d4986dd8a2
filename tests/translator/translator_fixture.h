#ifndef KELPRAN_TESTS_TRANSLATOR_TRANSLATOR_FIXTURE_H_
#define KELPRAN_TESTS_TRANSLATOR_TRANSLATOR_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "output/output_stage.h"
#include "platform/console.h"
#include "source/format_table.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"
#include "support/test_pipeline.h"
#include "translator/cobol_scopes.h"
#include "translator/inverted.h"
#include "translator/main_pass.h"
#include "translator/procedure_record.h"
#include "translator/procedure_variant_translator.h"
#include "translator/quit.h"
#include "translator/recursive.h"
#include "translator/structure_engine.h"
#include "translator/structure_stack.h"

namespace kelpran {
namespace structure_test {

using testing_support::kNumberedAreaA;

using Lines = std::vector<std::string>;

using testing_support::RecordingSink;

/// COBOL statements pass through as their verb alone: the verb is output
/// and the next item read, as the scopes leave a statement's first item.
class FakeScopes : public CobolScopes {
 public:
  void SetReader(ItemReader* reader, OutputStage* output) {
    reader_ = reader;
    output_ = output;
  }
  void ProcessCobolStructure() override {
    verbs_.emplace_back(reader_->item().text.Trimmed());
    output_->OutputItem();
    reader_->NextItem();
  }
  const std::vector<std::string>& verbs() const { return verbs_; }

 private:
  ItemReader* reader_ = nullptr;
  OutputStage* output_ = nullptr;
  std::vector<std::string> verbs_;
};

/// Enters the PROCEDURE DIVISION in the run state, as the division stage
/// does when the main pass asks.
class DivisionEntryInState : public ProcedureDivisionEntry {
 public:
  explicit DivisionEntryInState(RunState& state) : state_(state) {}
  bool EnterForProcedure() override {
    return state_.division.EnterProcedureDivision();
  }

 private:
  RunState& state_;
};

using testing_support::TableRecord;

/// The output as COBOL-like text: a line break, a line end, an area-A word
/// and a comment line start a new line; the other items' texts (their first
/// `size` characters) are joined; the end of input shows as "$". Lines are
/// trimmed and empty lines left out.
inline std::vector<std::string> Render(const std::vector<Item>& recorded) {
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] {
    std::string_view text = TrimRight(line);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty()) lines.emplace_back(text);
    line.clear();
  };
  for (const Item& item : recorded) {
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
    state_.division.Enter('P');
    // The end of the output stream counts the words of the sentence the way
    // the division stage does, so that the full stops that depend on that
    // count are generated; it adds no items.
    sink_.on_receive = [this](const Item& item) {
      if (item.IsType(item_type::kWord)) {
        state_.sentence.CountWords(1);
      } else if (item.IsType(item_type::kFullStop)) {
        state_.sentence.EndSentence();
      }
    };
    pipeline_.AddWords(
        {"WHILE",   "UNTIL",    "BEGIN",     "QUIT",   "SELECT",   "SELECTCASE",
         "UNLESS",  "CASE",     "OTHERWISE", "POSIT",  "ASSUME",   "ADMIT",
         "FI",      "PROC",     "IPROC",     "RPROC",  "EPROC",    "RESET",
         "SREAD",   "SWRITE",   "RCALL",     "RETURN", "SEQUENCE", "PROCBEGIN",
         "PSVNAME", "PSVTHREAD"},
        'J');
    pipeline_.AddWords(
        {"MOVE", "ADD", "IF", "DISPLAY", "PERFORM", "GO", "COMPUTE", "STOP"},
        'V');
  }

  /// Builds the stages on a source of `lines` (see `Source`).
  void Start(const std::vector<std::string>& lines) {
    stream_ = &pipeline_.Start(kNumberedAreaA.Text(lines));
    translator_ = &pipeline_.Translate(sink_, trace_);
    output_ = &pipeline_.output();
    ItemReader& reader = translator_->reader;
    TranslatorDiagnostics& raise = translator_->diagnostics;
    scopes_.SetReader(&reader, output_);
    quit_ = std::make_unique<Quit>(reader, raise, *output_, *stream_, settings_,
                                   structures_, procedure_);
    inverted_ = std::make_unique<InvertedProcedures>(reader, raise, *output_,
                                                     settings_, procedure_);
    recursive_ = std::make_unique<RecursiveProcedures>(reader, raise, *output_,
                                                       procedure_, *inverted_);
    variants_ = std::make_unique<ProcedureVariantTranslator>(
        reader, diagnostics_, procedure_, *inverted_, *recursive_);
    BuildEngine(scopes_, *variants_);
  }

  /// Builds the structure engine and the main pass again, over `scopes` and
  /// `variants`, after `Start`.
  void BuildEngine(CobolScopes& scopes, ProcedureVariants& variants) {
    ItemReader& reader = translator_->reader;
    TranslatorDiagnostics& raise = translator_->diagnostics;
    engine_ = std::make_unique<StructureEngine>(
        reader, raise, *output_, *stream_, settings_, state_.sentence, scopes,
        structures_, *quit_, procedure_, variants, observer_);
    main_pass_ = std::make_unique<MainPass>(
        reader, raise, *output_, *stream_, settings_, divisions_, console_,
        translator_->place, scopes, *engine_, procedure_, variants, observer_);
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
    for (const Item& item : sink_.items())
      if (item.text.Is(text)) out.push_back(Describe(item));
    return out;
  }

  /// The texts of the area-A words output, in order.
  std::vector<std::string> AreaANames() const {
    std::vector<std::string> names;
    for (const Item& item : sink_.items())
      if (item.IsType(item_type::kAreaAName))
        names.emplace_back(item.text.Trimmed());
    return names;
  }

  /// The texts of the comment lines output, in order.
  std::vector<std::string> CommentLines() const {
    std::vector<std::string> lines;
    for (const Item& item : sink_.items())
      if (item.IsType(item_type::kWholeLine))
        lines.emplace_back(item.text.Trimmed());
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

  testing_support::TestPipeline pipeline_;
  Settings& settings_ = pipeline_.settings;
  Diagnostics& diagnostics_ = pipeline_.diagnostics;
  MemoryConsole& console_ = pipeline_.console;
  RunState& state_ = pipeline_.state;
  DivisionEntryInState divisions_{pipeline_.state};
  FormatTable& table_ = pipeline_.table;
  testing_support::RecordingDiagnostics& codes_ = pipeline_.recorded;
  RecordingSink sink_;
  testing_support::RecordingTrace trace_;
  FakeScopes scopes_;
  ProcedureRecord procedure_;
  StructureStack structures_;
  ItemStream* stream_ = nullptr;
  OutputStage* output_ = nullptr;
  testing_support::TranslatorSide* translator_ = nullptr;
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

#endif  // KELPRAN_TESTS_TRANSLATOR_TRANSLATOR_FIXTURE_H_
