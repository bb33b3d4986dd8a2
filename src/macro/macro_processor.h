#ifndef KELPRAN_MACRO_MACRO_PROCESSOR_H_
#define KELPRAN_MACRO_MACRO_PROCESSOR_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_scanner.h"
#include "platform/cfread.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/scanner.h"

namespace kelpran {

/// Most parameters a macro declares.
inline constexpr int kMacroParameterLimit = 20;
/// Width of a macro name, of a parameter name and of a parameter value.
inline constexpr std::size_t kParameterNameWidth = 16;
inline constexpr std::size_t kParameterValueWidth = 60;

/// Expands a macro call: reads the macro's file from the macro library,
/// takes the parameters and their defaults from its head and the arguments
/// from the call line, and hands out the items of its body one at a time,
/// with each parameter reference in a word replaced by its value.
class MacroProcessor : public MacroSource {
 public:
  /// `literals` holds the literal slots.
  MacroProcessor(LiteralStore& literals, SequentialReader& files,
                 const Settings& settings, Diagnostics& diagnostics,
                 RunState& state);

  /// Starts the macro named by the call `item`: reads the head and the
  /// arguments, which follow the call in `source`, and makes the first body
  /// item current.
  void StartMacro(Item& item, Scanner& source) override;
  /// Makes the next body item current; after the body a blank space item.
  void NextMacroItem(Item& item) override;
  bool MacroEnded() const override { return ended_; }
  std::string_view called_name() const override {
    return called_macro_.name().UpToSpace();
  }
  std::string_view called_file() const override { return file_name(); }

  /// The name from the latest macro call, for the %MACRO symbol.
  const MacroName& macro_name() const { return called_macro_.name(); }
  /// The file the latest macro call reads, up to 40 characters.
  std::string_view file_name() const { return file_name_.Trimmed(); }
  /// Whether the latest macro call's file could be opened.
  bool file_opened() const { return !scanner_.open_failed(); }

 private:
  enum class State { kIdle, kExpanding };

  struct Parameter {
    FixedText<kParameterNameWidth> name;
    std::uint16_t value_size = 0;
    FixedText<kParameterValueWidth> value;
    // A literal value whole, for a body word that is nothing but the
    // reference; empty for any other value.
    std::uint16_t literal_size = 0;
    FixedText<kLiteralWidth> literal;
  };

  void BuildFileName();
  /// The error for a macro file that cannot be opened, at the call's line.
  void ReportMissingFile(const Item& call);
  /// The error for a macro file whose reading failed, at the call's line.
  void ReportUnreadFile();
  /// Raises `code` about `item`, naming its word when `naming`.
  void Raise(DiagnosticCode code, const Item& item, bool naming = false);
  /// Shows the call as the text of diagnostic 0100.
  void TraceCall(const Item& call);
  /// Scans the next item of the macro file into `item`.
  void Scan(Item& item);
  /// Reads the next macro item, passing over spaces and line breaks.
  void ReadSkipping(Item& item);
  /// The parameter declarations up to MACBEGIN; false when the head is
  /// faulty and the body starts at the current item.
  bool ReadDeclarations(Item& item);
  /// Takes `item` as the value of `parameter`.
  void TakeValue(Item& item, Parameter& parameter);
  /// The arguments from the rest of the call line.
  void ReadArguments(Item& item, Scanner& source);
  /// Delivers the current item as a body item, or ends the macro.
  void DeliverBodyItem(Item& item);
  void EndMacro(Item& item);
  void SubstituteParameters(Item& item);
  /// The parameter whose reference starts at `amp` (0-based position of the
  /// "&") in `word`, and the length of its name; nullptr when none matches.
  const Parameter* MatchParameter(std::string_view word, std::size_t amp,
                                  std::size_t* name_length) const;
  void MakeBlankSpace(Item& item);

  LiteralStore& literals_;
  const Settings& settings_;
  Diagnostics& diagnostics_;
  MacroScanner scanner_;

  State state_ = State::kIdle;
  bool ended_ = true;
  // The source line of the latest call.
  std::uint32_t call_line_ = 0;
  // The run's fact of the macro called last, which this processor names.
  CalledMacro& called_macro_;
  FileName file_name_;
  std::array<Parameter, kMacroParameterLimit> parameters_;
  int parameter_count_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_MACRO_MACRO_PROCESSOR_H_
