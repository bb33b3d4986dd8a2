#ifndef KELPRAN_TRANSLATOR_ITEM_READER_H_
#define KELPRAN_TRANSLATOR_ITEM_READER_H_

#include "base/run_state.h"
#include "output/output_stage.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// How the translator reads: the item stream's current item, and the next
/// one made current. The text of an EXEC block after its EXEC word is
/// another language: it goes to the output as it stands, and the translator
/// never sees it. Every item read is watched for a misspelt keyword.
class ItemReader {
 public:
  ItemReader(ItemStream& stream, OutputStage& output, const RunState& state,
             TranslatorDiagnostics& diagnostics)
      : stream_(stream),
        output_(output),
        state_(state),
        diagnostics_(diagnostics) {}

  Item& item() { return stream_.current(); }
  /// True once the end-of-input item has been read.
  bool end_of_items() const { return stream_.end_of_items(); }

  /// Makes the next item current.
  void NextItem() {
    stream_.NextItem();
    while (stream_.verbatim()) {
      output_.OutputItem();
      stream_.NextItem();
    }
    if (stream_.exec_ended_by_full_stop())
      diagnostics_.ReportExecEndedByFullStop();
    diagnostics_.NoteRead(stream_.current(), state_.division.letter());
  }

 private:
  ItemStream& stream_;
  OutputStage& output_;
  const RunState& state_;
  TranslatorDiagnostics& diagnostics_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_ITEM_READER_H_
