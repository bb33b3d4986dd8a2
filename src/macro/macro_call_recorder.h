#ifndef KELPRAN_MACRO_MACRO_CALL_RECORDER_H_
#define KELPRAN_MACRO_MACRO_CALL_RECORDER_H_

#include <cstdint>
#include <string_view>

#include "base/line_locator.h"
#include "macro/macro_processor.h"
#include "source/item_stream.h"

namespace kelpran {

/// Where the name of a macro call `!NAME` stands, and whether its file was
/// read.
struct MacroCallPlace {
  /// The source record the call starts on.
  std::uint32_t record = 0;
  /// The name's first and last columns there (tabs expanded); 0 for a call
  /// the translation made.
  std::uint16_t column = 0;
  std::uint16_t end_column = 0;
  /// False when the macro file could not be opened.
  bool file_opened = false;
};

/// Told of every macro call. The base class takes no notice, for runs that
/// report nothing.
class MacroCallObserver {
 public:
  virtual ~MacroCallObserver() = default;
  /// A call of macro `name`, whose text is read from `file`, on `line`.
  virtual void MacroCalled(std::string_view /*name*/, std::string_view /*file*/,
                           std::uint32_t /*line*/,
                           const MacroCallPlace& /*place*/) {}
};

/// Stands between the item stream and the macro processor and tells the
/// observer of every call: its name, its file and the line it is on.
class MacroCallRecorder : public MacroSource {
 public:
  MacroCallRecorder(MacroProcessor& macros, MacroCallObserver& observer,
                    const LineLocator& lines)
      : macros_(macros), observer_(observer), lines_(lines) {}

  void StartMacro(Item& item, Scanner& source) override {
    // The arguments are read from the call's line on: its line is the one
    // before the macro starts.
    const std::uint32_t line = lines_.CurrentLine();
    // The name stands after the call's "!".
    MacroCallPlace place{item.line,
                         static_cast<std::uint16_t>(item.source_column != 0
                                                        ? item.source_column + 1
                                                        : 0),
                         item.source_end_column, false};
    macros_.StartMacro(item, source);
    place.file_opened = macros_.file_opened();
    observer_.MacroCalled(macros_.macro_name().UpToSpace(), macros_.file_name(),
                          line, place);
  }
  void NextMacroItem(Item& item) override { macros_.NextMacroItem(item); }
  bool MacroEnded() const override { return macros_.MacroEnded(); }
  std::string_view called_name() const override {
    return macros_.called_name();
  }
  std::string_view called_file() const override {
    return macros_.called_file();
  }

 private:
  MacroProcessor& macros_;
  MacroCallObserver& observer_;
  const LineLocator& lines_;
};

}  // namespace kelpran

#endif  // KELPRAN_MACRO_MACRO_CALL_RECORDER_H_
