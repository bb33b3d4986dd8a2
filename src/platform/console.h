#ifndef KELPRAN_PLATFORM_CONSOLE_H_
#define KELPRAN_PLATFORM_CONSOLE_H_

#include <string>
#include <string_view>
#include <vector>

namespace kelpran {

/// The console the run talks to: one line per message out, one line per
/// answer in, and a separate stream for diagnostics.
class Console {
 public:
  virtual ~Console() = default;
  /// Writes one line of the dialogue (standard output).
  virtual void WriteLine(std::string_view line) = 0;
  /// Reads one answer line without its terminator. Returns false when the
  /// console input has ended.
  virtual bool ReadLine(std::string* line) = 0;
  /// Writes one diagnostic line (standard error), after everything written
  /// so far to the dialogue.
  virtual void WriteError(std::string_view line) = 0;
  /// Pushes out what is buffered.
  virtual void Flush() = 0;
  /// Why a line of the dialogue could not be written, in the system's words
  /// ("No space left on device"); empty while every line went out.
  virtual std::string_view failure() const { return {}; }
  /// True once a line of the dialogue could not be written.
  bool failed() const { return !failure().empty(); }
};

/// Appends `text` to `shown` as the real console shows it: every control
/// character but the tab (the bytes below a space, and DEL) becomes "\x"
/// and two lower-case hex digits, so that no text of a source or of a file
/// name can move the cursor, clear the screen or retitle the window. A tab
/// only moves to the next tab stop and is kept; a backslash stays as it is,
/// so that names with one read as typed; every other byte passes unchanged,
/// and with it UTF-8 text.
void AppendShown(std::string_view text, std::string* shown);

/// The process's standard output, input and error. Output is buffered and
/// flushed before each answer is read, before each diagnostic, and at exit.
/// Lines go out with their control characters shown (AppendShown).
/// A standard stream the process was started without is opened on the null
/// device, so that no file the run opens takes its place; output to a
/// closed standard output counts as failed.
class StdConsole : public Console {
 public:
  StdConsole();
  ~StdConsole() override;
  void WriteLine(std::string_view line) override;
  bool ReadLine(std::string* line) override;
  void WriteError(std::string_view line) override;
  void Flush() override;
  std::string_view failure() const override { return failure_; }

 private:
  /// Notes the first failed write of standard output.
  void Fail(int error);

  std::string buffer_;
  // The diagnostic line as shown, made in one reused string.
  std::string shown_error_;
  // Standard output was closed when the process started.
  bool output_closed_ = false;
  std::string failure_;
};

/// A console that shows no dialogue: its lines are dropped, while answers
/// are still read and diagnostics still written to the console it wraps.
class QuietConsole : public Console {
 public:
  explicit QuietConsole(Console& console) : console_(console) {}
  void WriteLine(std::string_view) override {}
  bool ReadLine(std::string* line) override { return console_.ReadLine(line); }
  void WriteError(std::string_view line) override { console_.WriteError(line); }
  void Flush() override { console_.Flush(); }
  std::string_view failure() const override { return console_.failure(); }

 private:
  Console& console_;
};

/// A console held in memory, for tests and in-process runs.
class MemoryConsole : public Console {
 public:
  explicit MemoryConsole(std::vector<std::string> input = {})
      : input_(std::move(input)) {}
  void WriteLine(std::string_view line) override { lines_.emplace_back(line); }
  bool ReadLine(std::string* line) override;
  void WriteError(std::string_view line) override {
    errors_.emplace_back(line);
  }
  void Flush() override {}

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& errors() const { return errors_; }
  void ClearLines() { lines_.clear(); }
  std::string_view failure() const override { return failure_; }
  /// Makes the dialogue count as not written, for `why`.
  void FailOutput(std::string why) { failure_ = std::move(why); }

 private:
  std::vector<std::string> input_;
  std::size_t next_input_ = 0;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  std::string failure_;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_CONSOLE_H_
