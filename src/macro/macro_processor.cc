#include "macro/macro_processor.h"

#include <algorithm>
#include <string>

#include "base/letter_case.h"
#include "source/source_characters.h"

namespace kelpran {

namespace {

// The directory separator of this machine's file names.
constexpr char kPathSeparator = '/';
constexpr std::string_view kMacroFileSuffix = ".DEF";
// Characters of the call item that the trace of the call shows.
constexpr std::size_t kTracedCallWidth = 47;
constexpr std::size_t kCatalogueTextPos = 5;
// The text of a word that parameter references work on.
constexpr std::size_t kWordWidth = 30;
// An "&" from this 0-based position on starts no reference.
constexpr std::size_t kLastReferencePos = 99;
// A value that refers to its own parameter would be substituted without
// end. A word's 30 positions hold at most 15 references and a value's 60
// characters 30 more, so no word whose values do not refer back to
// themselves comes near this many replacements; at the bound the word is
// left as it stands and 0503 is raised.
constexpr int kSubstitutionLimit = 100;

bool IsDirectiveWord(std::string_view text) {
  const std::string word = UpperCaseCopy(text);
  for (std::string_view directive :
       {"&IFDEF", "&IFDEFALL", "&IFDEFANY", "&INCLUSION", "&TRACEON",
        "&TRACEOFF", "&DEFINE", "&ELSE", "&ENDIF", "&PARAM"})
    if (FieldIs(word, directive)) return true;
  return false;
}

}  // namespace

MacroProcessor::MacroProcessor(LiteralStore& literals, SequentialReader& files,
                               const Settings& settings,
                               Diagnostics& diagnostics, RunState& state)
    : literals_(literals),
      settings_(settings),
      diagnostics_(diagnostics),
      scanner_(files, literals, settings, state.division.letter(),
               state.indentation.current()),
      called_macro_(state.called_macro) {}

void MacroProcessor::StartMacro(Item& item, Scanner& source) {
  item.text[0] = ' ';
  called_macro_.Call(UpToSpace(item.text.View().substr(1)));
  BuildFileName();
  if (settings_.ShowsNotes()) TraceCall(item);
  ended_ = false;
  call_line_ = item.line;
  parameter_count_ = 0;
  item.text.Clear();
  scanner_.Start(file_name_.View());
  state_ = State::kExpanding;

  ReadSkipping(item);
  if (scanner_.open_failed()) {
    // The call is dropped; the file was named on the console already, and
    // a file that is not there is no macro without a head.
    ReportMissingFile(item);
  } else if (!scanner_.read_failure().ok()) {
    // Nor is a file that could not be read: the macro ends at once, and
    // says why.
  } else if (IsWord(item) && item.Is("MACRO")) {
    ReadSkipping(item);
    if (ReadDeclarations(item)) ReadArguments(item, source);
  } else if (IsWord(item) && item.Is("MACBEGIN")) {
    if (ReadDeclarations(item)) ReadArguments(item, source);
  } else {
    // Without a head the macro has no parameters and this item is the first
    // of its body.
    Raise(diagnostic::kMacroWordMissing, item);
  }
  DeliverBodyItem(item);
}

void MacroProcessor::NextMacroItem(Item& item) {
  if (state_ == State::kIdle) {
    // Asked again after its end, the macro stays ended.
    MakeBlankSpace(item);
    return;
  }
  Scan(item);
  DeliverBodyItem(item);
}

// The library directory, "/", the macro name and ".DEF"; a directory that
// already ends in "/" gets no second one. The directory is its whole name,
// spaces within it included: a command-line argument is one value.
void MacroProcessor::BuildFileName() {
  std::string name;
  if (!settings_.macro_dir.IsBlank()) {
    name = std::string(settings_.macro_dir.Trimmed());
    if (name.empty() || name.back() != kPathSeparator)
      name.push_back(kPathSeparator);
  }
  name.append(called_macro_.name().UpToSpace());
  name.append(kMacroFileSuffix);
  file_name_.Assign(name);
}

void MacroProcessor::TraceCall(const Item& call) {
  CatalogueText& entry =
      diagnostics_.catalogue().MutableEntry(kUndefinedErrorEntry);
  entry.Put(kCatalogueTextPos, ": MACRO ");
  entry.Put(kCatalogueTextPos + 8, call.text.First(kTracedCallWidth));
  Raise(diagnostic::kUndefinedError, call);
}

// Body and head items carry the line of the call; where they stand in the
// macro file is told by a note.
void MacroProcessor::Raise(DiagnosticCode code, const Item& item, bool naming) {
  DiagnosticDetail detail;
  detail.line = item.line;
  if (naming)
    detail.word =
        TrimRight(std::string_view(WrittenText(item)).substr(0, kWordWidth));
  if (item.macro_line != 0)
    detail.notes.push_back(MacroBodyNote(file_name(), item.macro_line,
                                         called_macro_.name().UpToSpace()));
  diagnostics_.RaiseDiagnostic(code, detail);
}

void MacroProcessor::ReportMissingFile(const Item& call) {
  std::string text("macro ");
  text.append(called_macro_.name().UpToSpace());
  text.append(": cannot open ");
  text.append(file_name_.Trimmed());
  text.append(": ");
  text.append(FailureText(scanner_.failure()));
  diagnostics_.Report(Severity::kError, call.line, text);
}

void MacroProcessor::ReportUnreadFile() {
  const FileStatus status = scanner_.read_failure();
  std::string text("macro ");
  text.append(called_macro_.name().UpToSpace());
  text.append(": cannot read ");
  text.append(file_name_.Trimmed());
  text.append(": ");
  if (status == FileStatus::TooLarge())
    text.append("more than " + std::to_string(kCfreadMostCharacters) +
                " characters, the most a macro file may hold");
  else
    text.append(FailureText(status));
  diagnostics_.Report(Severity::kError, call_line_, text);
}

// Macro items enter the stream here: their letter case is noted as the
// item stream notes its own.
void MacroProcessor::Scan(Item& item) {
  scanner_.ScanItem(item);
  NoteLetterCase(item);
}

void MacroProcessor::ReadSkipping(Item& item) {
  do {
    Scan(item);
  } while (!scanner_.file_ended() && (item.IsType(item_type::kSpace) ||
                                      item.IsType(item_type::kLineBreak)));
}

bool MacroProcessor::ReadDeclarations(Item& item) {
  while (!(IsWord(item) && item.Is("MACBEGIN"))) {
    if (scanner_.file_ended()) {
      // A file whose reading failed ended for that reason.
      if (scanner_.read_failure().ok())
        Raise(diagnostic::kPrematureEndOfMacro, item);
      return false;
    }
    if (!IsWord(item)) {
      Scan(item);
      continue;
    }
    if (parameter_count_ == kMacroParameterLimit) {
      // The rest of the head is delivered as the body.
      Raise(diagnostic::kTooManyMacroParameters, item);
      return false;
    }
    Parameter& parameter =
        parameters_[static_cast<std::size_t>(parameter_count_++)];
    parameter.name.Assign(item.text.First(kParameterNameWidth));
    parameter.value.Clear();
    parameter.value_size = 0;
    ReadSkipping(item);
    if (!item.IsType(item_type::kEquals)) continue;
    ReadSkipping(item);
    if (!IsWordOrLiteral(item)) {
      Raise(diagnostic::kMalformedMacroDefault, item, /*naming=*/true);
      return false;
    }
    TakeValue(item, parameter);
    ReadSkipping(item);
  }
  return true;
}

// A value keeps the first 60 characters of its item, and a literal its
// whole text besides. A long literal default has been parked by the
// scanner; it is taken back out of its slot, so that the value holds the
// literal itself and no slot stays taken by the head.
void MacroProcessor::TakeValue(Item& item, Parameter& parameter) {
  parameter.value_size = item.size;
  parameter.literal_size = 0;
  if (!item.IsType(item_type::kLiteral)) {
    parameter.value.Assign(item.text.First(kParameterValueWidth));
    // A word goes into the body as it was written.
    if (SpeltInLowerCase(item))
      RestoreLowerCase(item, parameter.value.data(), kParameterValueWidth);
    return;
  }
  const std::string_view literal = literals_.Text(item);
  parameter.literal.Assign(literal);
  parameter.literal_size = static_cast<std::uint16_t>(literal.size());
  if (item.IsSubtype(item_subtype::kParkedLiteral)) {
    literals_.Unpark(item);
    parameter.value.Assign(literal.substr(0, kParameterValueWidth));
    return;
  }
  parameter.value.Assign(item.text.First(kParameterValueWidth));
}

// The arguments come from the rest of the call line: each word or literal
// fills the next parameter, until the line ends or a full stop, which the
// call uses up. Parameters left over keep their defaults.
void MacroProcessor::ReadArguments(Item& item, Scanner& source) {
  for (int i = 0; i < parameter_count_; ++i) {
    bool taken = false;
    while (!taken) {
      source.ScanItem();
      if (item.IsType(item_type::kEndOfLine) ||
          item.IsType(item_type::kFullStop) ||
          item.IsType(item_type::kEndOfInput) || source.end_of_items())
        break;
      if (IsWordOrLiteral(item)) {
        TakeValue(item, parameters_[static_cast<std::size_t>(i)]);
        taken = true;
      }
    }
    if (!taken) break;
  }
  ReadSkipping(item);
}

void MacroProcessor::DeliverBodyItem(Item& item) {
  if (scanner_.file_ended() || ended_ || (IsWord(item) && item.Is("MACEND"))) {
    EndMacro(item);
    return;
  }
  if (IsWord(item)) SubstituteParameters(item);
}

// Whatever follows MACEND is read but never delivered.
void MacroProcessor::EndMacro(Item& item) {
  scanner_.Drain(item);
  if (!scanner_.read_failure().ok()) ReportUnreadFile();
  ended_ = true;
  state_ = State::kIdle;
  MakeBlankSpace(item);
}

// Each "&" followed by a parameter's name is replaced by the parameter's
// value, from the left, until no "&" is left; a value may itself hold
// references. A word is its first 30 positions, or its whole size when it is
// longer (a bracket word). A value longer than 30 characters (a literal
// argument or default) goes in whole, as far as its 60 characters reach, and
// the word grows to hold it and the rest of the word after the reference.
// A word that is nothing but one reference to a literal value becomes that
// literal, whole.
void MacroProcessor::SubstituteParameters(Item& item) {
  // A word with references is rebuilt from its text as it was written, and
  // its case noted again; parameter names and directive words are matched
  // in any case.
  const bool references =
      item.text.First(kLastReferencePos).find('&') != std::string_view::npos;
  if (references) RestoreSpelling(item);
  std::size_t width = std::max<std::size_t>(kWordWidth, item.size);
  width = std::min(width, kItemTextWidth);
  int substitutions = 0;
  const Parameter* whole = nullptr;
  for (;;) {
    const std::size_t amp = item.text.First(kLastReferencePos).find('&');
    if (amp == std::string_view::npos) break;
    if (amp == 0 && IsDirectiveWord(item.text.First(width))) break;
    std::size_t name_length = 0;
    const Parameter* parameter =
        MatchParameter(item.text.First(width), amp, &name_length);
    if (parameter == nullptr || substitutions == kSubstitutionLimit) {
      Raise(diagnostic::kMacroParameterMissing, item, /*naming=*/true);
      break;
    }
    ++substitutions;
    const std::string_view text = item.text.View();
    const std::string_view value = parameter->value.First(
        std::min<std::size_t>(parameter->value_size, kParameterValueWidth));
    const std::string_view rest =
        text.substr(amp + 1 + name_length, width - (amp + 1 + name_length));
    whole = substitutions == 1 && amp == 0 && TrimRight(rest).empty()
                ? parameter
                : nullptr;
    FixedText<kItemTextWidth> result(text.substr(0, amp));
    result.Put(amp, value);
    result.Put(amp + value.size(), rest);
    width = std::max(
        kWordWidth, std::min(kItemTextWidth, amp + value.size() + rest.size()));
    item.text = result;
  }
  if (IsQuote(item.First())) {
    item.type = item_type::kLiteral;
    item.literal =
        whole != nullptr && whole->literal_size > kParameterValueWidth
            ? literals_.Keep(whole->literal.First(whole->literal_size))
            : kNoLiteral;
  }
  item.size =
      static_cast<std::uint16_t>(TrimRight(item.text.First(width)).size());
  if (item.size == 0) {
    item.type = item_type::kSpace;
    item.size = 1;
  }
  if (references) NoteLetterCase(item);
}

const MacroProcessor::Parameter* MacroProcessor::MatchParameter(
    std::string_view word, std::size_t amp, std::size_t* name_length) const {
  for (int i = 0; i < parameter_count_; ++i) {
    const Parameter& parameter = parameters_[static_cast<std::size_t>(i)];
    const std::string_view name = parameter.name.UpToSpace();
    // A name must lie wholly inside the word; an empty one names nothing.
    if (name.empty() || amp + 1 + name.size() > word.size()) continue;
    if (SameInUpperCase(word.data() + amp + 1, name)) {
      *name_length = name.size();
      return &parameter;
    }
  }
  return nullptr;
}

void MacroProcessor::MakeBlankSpace(Item& item) {
  item.type = item_type::kSpace;
  item.subtype = item_subtype::kNone;
  item.size = 1;
  item.text.Clear();
}

}  // namespace kelpran
