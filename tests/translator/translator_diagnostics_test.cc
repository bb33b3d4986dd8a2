#include "translator/translator_diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_sinks.h"
#include "support/test_pipeline.h"

namespace kelpran {
namespace {

using Lines = std::vector<std::string>;

class TranslatorDiagnosticsTest : public ::testing::Test {
 protected:
  // Reads the first word of three lines, one word each.
  TranslatorDiagnosticsTest() {
    pipeline_.Start("000100     FIRST\n000200     SECOND\n000300     THIRD\n");
    side_ = &pipeline_.Translate(sink_, trace_);
    ReadNextWord();
  }

  // Each raise as "CODE@LINE", " follows" when it follows its cause, and
  // its notes' lines and texts.
  Lines Raised() const {
    Lines out;
    const testing_support::RecordingDiagnostics& r = pipeline_.recorded;
    for (std::size_t i = 0; i < r.codes().size(); ++i) {
      const DiagnosticDetail& d = r.details()[i];
      std::string line = r.codes()[i] + "@" + std::to_string(d.line);
      if (!d.word.empty()) line += " '" + d.word + "'";
      if (d.follows_cause) line += " follows";
      for (const DiagnosticNote& note : d.notes)
        line += " + " + std::to_string(note.line) + " " + note.text;
      out.push_back(line);
    }
    return out;
  }

  void ReadNextWord() {
    side_->reader.NextItem();
    while (!IsWord(side_->reader.item())) side_->reader.NextItem();
  }

  testing_support::TestPipeline pipeline_;
  testing_support::RecordingSink sink_;
  testing_support::RecordingTrace trace_;
  testing_support::TranslatorSide* side_ = nullptr;
};

// One item that ends several open things shows the first, innermost, and
// the others follow it; the next item that ends one is shown again.
TEST_F(TranslatorDiagnosticsTest, WhatOneItemLeavesOpenIsShownOnce) {
  TranslatorDiagnostics& raise = side_->diagnostics;
  raise.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure, "IF", 1);
  raise.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure, "WHILE", 1);
  ReadNextWord();
  raise.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure, "UNTIL", 2);
  EXPECT_EQ(Raised(), (Lines{"0311@1 + 1 IF opened here",
                             "0311@1 follows + 1 WHILE opened here",
                             "0311@2 + 2 UNTIL opened here"}));
}

}  // namespace
}  // namespace kelpran
