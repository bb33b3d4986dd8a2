#ifndef KELPRAN_REPORT_REPORT_COLLECTOR_H_
#define KELPRAN_REPORT_REPORT_COLLECTOR_H_

#include <cstdint>
#include <vector>

#include "base/run_state.h"
#include "output/item_sink.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// Follows the end of the output stream, after the cross-reference, and
/// fills the model with what the items show:
/// * each occurrence the cross-reference recorded, with its kind (below),
///   its qualifier and its line in the translated file;
/// * a data name's level number, PICTURE, USAGE, OCCURS, REDEFINES and
///   SIGN ... SEPARATE;
/// * the CALL statements and the literal or data name each calls;
/// * the paragraphs and sections of the PROCEDURE DIVISION and the lines
///   they span;
/// * the edges: PERFORM (with THRU), GO TO (with DEPENDING ON) and the fall
///   into the next paragraph, unless the paragraph's last sentence ends in
///   GO TO, GOBACK, STOP RUN or EXIT PROGRAM outside any condition.
///
/// The kind of an occurrence: a data name at its level number, a file name
/// after FD or SD and a paragraph or section header (source or generated)
/// are definitions; a receiving operand of the statement it stands in is a
/// modification (the table of verbs is in the source); everything else,
/// subscripts and qualifiers included, is a use.
class ReportCollector : public ItemSink {
 public:
  /// An occurrence's line in the translated file is the one stamped on its
  /// item.
  ReportCollector(XrefModel& model, const CrossReference& xref,
                  const RunState& state);

  void Receive(Item& item) override;

 private:
  // Where a PERFORM or GO TO statement is in naming its targets.
  enum class Targets : std::uint8_t {
    kNone,
    kPerform,       // the word after PERFORM
    kAfterPerform,  // THRU may follow
    kThru,          // the word after THRU
    kGoTo,          // the names after GO TO
    kDependingOn,   // the name after DEPENDING ON
  };

  // `known` is the number of the item's word among those the collector
  // tells apart, or -1; `header` whether the item is a paragraph or
  // section header.
  void Occurred(const Item& item, std::uint32_t reference, bool header);
  void Verb(int verb);
  void Word(const Item& item, int known, std::uint32_t line);
  void Header(const Item& item, std::uint32_t line);
  void DataClause(const Item& item);
  void CallTarget(const Item& item, std::uint32_t line);
  bool AddEdge(EdgeKind kind, const Item& item, std::uint32_t line);
  void EndSentence();
  bool IsHeader(const Item& item) const;

  XrefModel& model_;
  const CrossReference& xref_;
  const RunState& state_;

  std::int32_t references_seen_ = 0;

  // The statement being read.
  int verb_rule_ = -1;
  bool receiving_ = false;
  int parentheses_ = 0;
  Targets targets_ = Targets::kNone;
  std::size_t statement_edges_ = 0;
  // The name of a target or of the end of a THRU was just read: an OF or
  // IN after it names the section that holds it, which comes next.
  enum class Qualifies : std::uint8_t { kNothing, kTarget, kThru };
  Qualifies qualifies_ = Qualifies::kNothing;
  bool qualifier_next_ = false;

  // The modifications of the statement so far, which a GIVING turns back
  // into uses. Capacity reserved once; a statement with more receiving
  // operands than that keeps the rest as modifications.
  static constexpr std::size_t kMostHeldModifications = 64;
  std::vector<std::uint32_t> statement_modifications_;

  // The name after FD or SD comes next, or is the current item.
  bool file_name_next_ = false;
  bool file_name_ = false;

  // Qualification: the occurrence just before, and the one an OF or IN
  // after it leaves waiting for its qualifier.
  std::uint32_t last_occurrence_ = 0;
  std::uint32_t qualified_ = 0;

  // The data description being read.
  FixedText<2> level_;
  bool in_data_entry_ = false;
  bool picture_next_ = false;
  // The current item is a PICTURE string, or the program's name.
  bool picture_ = false;
  bool program_name_next_ = false;
  bool program_name_ = false;
  // The item before was a level number.
  bool data_name_next_ = false;
  // The clause whose operand comes next.
  enum class Clause : std::uint8_t { kNone, kRedefines, kOccurs };
  Clause clause_ = Clause::kNone;

  // The word after CALL names the program called.
  bool call_target_next_ = false;

  // Whether the paragraph's control leaves it at its end.
  int conditions_ = 0;
  bool in_phrase_ = false;
  bool jumps_ = false;
  bool stop_or_exit_ = false;
  bool section_word_next_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_REPORT_COLLECTOR_H_
