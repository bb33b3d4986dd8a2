/*
 * Builds the benchmark programs as one string, with the same text for the same size. Each program
 * is a header with the data declarations, a short main part, as many numbered blocks as the size
 * leaves room for, and comment lines to fill the rest. ProgramText collects and counts the lines;
 * Names picks the operands, so that declarations and procedure text agree on the range of names.
 * The number of blocks is worked out in advance from HeaderLines and the line constants, which
 * therefore have to follow a change to the lines written.
 */
#include "program_generator.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kelpran {
namespace bench {

namespace {

// Collects the program, numbering its lines in the sequence area.
class ProgramText {
 public:
  // 36 bytes a line is an estimate that saves regrowth; a longer text still fits. A negative
  // `lines` would turn into a huge size and make reserve throw.
  explicit ProgramText(long lines) { text_.reserve(36 * lines); }

  // One line with `text` from column 8 on (area A), moved right by
  // `indent` positions (4 puts it into area B).
  void Line(std::string_view text, int indent = 0) {
    Sequence(' ');
    text_.append(static_cast<std::size_t>(indent), ' ');
    text_.append(text);
    text_.push_back('\n');
  }
  void Comment(std::string_view text) {
    Sequence('*');
    text_.append(text);
    text_.push_back('\n');
  }
  long count() const { return count_; }
  // Moves the text out, so it is called once, as the last step.
  std::string Take() { return std::move(text_); }

 private:
  // Six digits and the indicator fill columns 1 to 7, so what follows starts in column 8.
  void Sequence(char indicator) {
    ++count_;
    char sequence[24];
    std::snprintf(sequence, sizeof sequence, "%06ld", count_ % 1000000);
    text_.append(sequence);
    text_.push_back(indicator);
  }

  std::string text_;
  long count_ = 0;
};

// Pads with zeros to at least five digits (17 gives 00017), so names also ascend when compared as
// text.
std::string Number(long n) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%05ld", n);
  return digits;
}

// The names the procedure text uses, picked from the declared ones by a
// fixed rule, so that the same size always gives the same program.
class Names {
 public:
  // About one declared name for every 40 lines, within what a program of
  // that size declares.
  explicit Names(long lines) : count_(std::clamp(lines / 40, 100L, 2000L)) {}
  // The remainder is 0 to count_ - 1, so adding 1 gives a declared number: with 100 names, k = 14
  // and j = 1 give 98 + 13 = 111, remainder 11, hence WS-00012. The same k and j give the same
  // name again, which lets a block use one item on several lines.
  std::string Numeric(long k, long j) const {
    return "WS-" + Number(1 + (k * 7 + j * 13) % count_);
  }
  std::string Text(long k, long j) const {
    return "WT-" + Number(1 + (k * 3 + j * 5) % TextCount());
  }
  long count() const { return count_; }
  long TextCount() const { return std::max(1L, count_ / 4); }
  // The lines the header and the declarations take.
  long HeaderLines() const { return 9 + count_ + TextCount(); }

 private:
  long count_;
};

// Writes nine fixed lines and one per name, the sum HeaderLines returns: 10000 lines give 250
// numeric and 62 text names, so 321 lines.
void Header(ProgramText& out, std::string_view program_id, const Names& names) {
  out.Line("IDENTIFICATION DIVISION.");
  out.Line("PROGRAM-ID. " + std::string(program_id) + ".");
  out.Comment(" Generated for the KELPRAN benchmarks.");
  out.Line("ENVIRONMENT DIVISION.");
  out.Line("DATA DIVISION.");
  out.Line("WORKING-STORAGE SECTION.");
  out.Line("01  WS-TABLE.");
  out.Line("05  WS-ENTRY OCCURS 100 TIMES PIC 9(5).", 4);
  out.Line("01  WS-STATE                 PIC 9(4) VALUE 0.");
  for (long i = 1; i <= names.count(); ++i)
    out.Line("01  WS-" + Number(i) + "                 PIC 9(5) VALUE " +
             std::to_string(i % 100) + ".");
  for (long i = 1; i <= names.TextCount(); ++i)
    out.Line("01  WT-" + Number(i) + "                 PIC X(20) VALUE 'TEXT " +
             Number(i) + "'.");
}

// The lines one call of PlainParagraph writes. Too small a value would make the program overshoot
// its size, as Pad cannot take lines away.
constexpr long kParagraphLines = 31;

// The paragraph is a single sentence, ended by the full stop after DISPLAY. Each nested statement
// therefore needs its own END- word, or it would take in the statements after it.
void PlainParagraph(ProgramText& out, const Names& n, long k, long last) {
  const std::string name = "P-" + Number(k);
  // The last paragraph refers back to the first, so the PERFORM target is always declared.
  const std::string other = "P-" + Number(k < last ? k + 1 : 1);
  out.Comment(" " + name + ": checks, totals and messages.");
  out.Line(name + ".");
  out.Line("MOVE ZERO TO " + n.Numeric(k, 0), 4);
  out.Line("IF " + n.Numeric(k, 1) + " > 100", 4);
  out.Line("MOVE 'LITERAL TEXT " + Number(k) + "' TO " + n.Text(k, 0), 8);
  out.Line("IF " + n.Numeric(k, 2) + " = " + n.Numeric(k, 3), 8);
  out.Line("ADD 1 TO " + n.Numeric(k, 2), 12);
  out.Line("ELSE", 8);
  out.Line("SUBTRACT 1 FROM " + n.Numeric(k, 3), 12);
  out.Line("MOVE " + n.Numeric(k, 3) + " TO WS-ENTRY (5)", 12);
  out.Line("END-IF", 8);
  out.Line("ELSE", 4);
  out.Line("COMPUTE " + n.Numeric(k, 4) + " = " + n.Numeric(k, 5) + " * 2 + " +
               n.Numeric(k, 6),
           8);
  out.Line("END-IF", 4);
  out.Line("EVALUATE " + n.Numeric(k, 7), 4);
  out.Line("WHEN 1", 8);
  out.Line("MOVE 2 TO " + n.Numeric(k, 8), 12);
  out.Line("WHEN 2", 8);
  out.Line("PERFORM " + other, 12);
  out.Line("WHEN OTHER", 8);
  out.Line("CONTINUE", 12);
  out.Line("END-EVALUATE", 4);
  // The counter (j = 9) and the total (j = 10) lie 13 apart among at least 100 names, so adding to
  // the total cannot disturb the loop.
  out.Line("PERFORM VARYING " + n.Numeric(k, 9) + " FROM 1 BY 1", 4);
  out.Line("UNTIL " + n.Numeric(k, 9) + " > 5", 12);
  out.Line("ADD " + n.Numeric(k, 9) + " TO " + n.Numeric(k, 10), 8);
  out.Line("ON SIZE ERROR MOVE ZERO TO " + n.Numeric(k, 10), 12);
  out.Line("END-ADD", 8);
  out.Line("END-PERFORM", 4);
  out.Line("STRING " + n.Text(k, 0) + " DELIMITED BY SPACE", 4);
  out.Line("'-END' DELIMITED BY SIZE INTO " + n.Text(k, 1), 11);
  out.Line("DISPLAY '" + name + " ' " + n.Numeric(k, 10) + ".", 4);
}

// Room reserved for one procedure when the rounds are counted; it must not be less than
// StructuredProcedure writes.
constexpr long kProcedureLines = 36;

void StructuredProcedure(ProgramText& out, const Names& n, long k, long last) {
  const std::string name = "PR-" + Number(k);
  const std::string other = "PR-" + Number(k < last ? k + 1 : 1);
  out.Comment(" " + name + ": a loop over a selection, a hypothesis.");
  // Without a full stop the procedure becomes a section of its own, whose
  // labels need not differ from those of other sections: a program of more
  // than 36 procedures gives its labels' letters again.
  out.Line("PROC " + name);
  out.Line("PROCBEGIN");
  out.Line("MOVE 1 TO " + n.Numeric(k, 0), 4);
  out.Line(":SCAN", 4);
  out.Line("WHILE " + n.Numeric(k, 0) + " NOT > 10", 4);
  out.Line("BEGIN", 4);
  out.Line("ADD 1 TO " + n.Numeric(k, 0), 8);
  out.Line("SELECT", 8);
  // The cases have a BEGIN each but no FI of their own; the next CASE or OTHERWISE ends the one
  // before.
  out.Line("CASE " + n.Numeric(k, 1) + " = 1", 8);
  out.Line("BEGIN", 8);
  out.Line("MOVE 'CASE ONE " + Number(k) + "' TO " + n.Text(k, 0), 12);
  out.Line("CASE " + n.Numeric(k, 1) + " = 2", 8);
  out.Line("BEGIN", 8);
  out.Line("PERFORM " + other, 12);
  out.Line("OTHERWISE", 8);
  out.Line("BEGIN", 8);
  out.Line("IF " + n.Numeric(k, 2) + " > 5", 12);
  out.Line("MOVE ZERO TO " + n.Numeric(k, 2), 16);
  out.Line("ELSE", 12);
  out.Line("COMPUTE " + n.Numeric(k, 3) + " = " + n.Numeric(k, 4) + " + 1", 16);
  out.Line("END-IF", 12);
  // Closes the SELECT; the FI after it closes the WHILE.
  out.Line("FI", 8);
  out.Line("FI", 4);
  // QUIT inside an IF ends the sentence with its jump, so the IF has no
  // END-IF.
  out.Line("POSIT", 4);
  out.Line("MOVE " + n.Numeric(k, 5) + " TO " + n.Numeric(k, 6), 8);
  out.Line("IF " + n.Numeric(k, 6) + " = ZERO", 8);
  out.Line("QUIT", 12);
  out.Line("ADD 1 TO " + n.Numeric(k, 6), 8);
  out.Line("ADMIT", 4);
  out.Line("MOVE 1 TO " + n.Numeric(k, 6), 8);
  out.Line("FI", 4);
  // Calls the macro that BumpMacro returns, with this name as its argument.
  out.Line("!BUMP " + n.Numeric(k, 7), 4);
  out.Line("DISPLAY '" + name + " ' " + n.Numeric(k, 7), 4);
  out.Line("EPROC");
}

constexpr long kInvertedLines = 11;

void InvertedProcedure(ProgramText& out, const Names& n, long k) {
  const std::string name = "IP-" + Number(k);
  out.Comment(" " + name + ": an inverted procedure.");
  out.Line("IPROC " + name);
  // WS-STATE comes from Header, not from Names, and is shared by all inverted procedures.
  out.Line("PSVNAME WS-STATE");
  out.Line("PROCBEGIN");
  out.Line("SREAD", 4);
  out.Line("ADD 1 TO " + n.Numeric(k, 8), 4);
  out.Line("UNTIL " + n.Numeric(k, 8) + " > 3", 4);
  out.Line("BEGIN", 4);
  out.Line("SREAD", 8);
  out.Line("FI", 4);
  out.Line("EPROC");
}

// Adds nothing when the count has already reached `lines`.
void Pad(ProgramText& out, long lines) {
  while (out.count() < lines) out.Comment(" End of the program.");
}

}  // namespace

std::string PlainProgram(long lines) {
  ProgramText out(lines);
  const Names names(lines);
  // The 4 stands for the four lines written after the header. For 10000 lines, (10000 - 321 - 4) /
  // 31 gives 312 paragraphs, and Pad adds the last 3 lines. At least one paragraph is written even
  // when there is no room for it.
  const long paragraphs =
      std::max(1L, (lines - names.HeaderLines() - 4) / kParagraphLines);
  Header(out, "BENCHP", names);
  out.Line("PROCEDURE DIVISION.");
  out.Line("MAIN-PARAGRAPH.");
  out.Line("PERFORM P-00001", 4);
  out.Line("STOP RUN.", 4);
  for (long k = 1; k <= paragraphs; ++k)
    PlainParagraph(out, names, k, paragraphs);
  Pad(out, lines);
  return out.Take();
}

std::string StructuredProgram(long lines) {
  ProgramText out(lines);
  const Names names(lines);
  // Nine plain procedures to one inverted one.
  constexpr long kRoundLines = 9 * kProcedureLines + kInvertedLines;
  // The 5 stands for the main part below. A round takes 9 * 36 + 11 = 335 lines, so 10000 lines
  // give 9674 / 335 = 28 rounds, with 252 plain and 28 inverted procedures.
  const long rounds =
      std::max(1L, (lines - names.HeaderLines() - 5) / kRoundLines);
  const long procedures = rounds * 9;
  Header(out, "BENCHS", names);
  out.Line("PROCEDURE DIVISION.");
  out.Line("MAIN-LINE SECTION.");
  out.Line("MAIN-START.");
  out.Line("PERFORM PR-00001", 4);
  out.Line("STOP RUN.", 4);
  long k = 0;
  for (long round = 1; round <= rounds; ++round) {
    // k runs on across the rounds and ends at `procedures`, so only the very last procedure wraps
    // round to PR-00001.
    for (int i = 0; i < 9; ++i)
      StructuredProcedure(out, names, ++k, procedures);
    InvertedProcedure(out, names, round);
  }
  Pad(out, lines);
  return out.Take();
}

std::string BumpMacro() {
  // The parameter FIELD is used as &FIELD in the body. The lines carry no sequence numbers, but
  // the seven blanks still put the text in column 8.
  return "       MACRO FIELD\n"
         "       MACBEGIN\n"
         "           ADD 1 TO &FIELD\n"
         "       MACEND\n";
}

}  // namespace bench
}  // namespace kelpran
