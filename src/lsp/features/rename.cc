/*
 * Decides whether the name at a position can be renamed and lists the spots to change.
 * PrepareRename and RenameAt both go through SpotsAt, so they accept and refuse the same
 * positions; RenameAt also checks the new name. A refusal is a text meant for the user, and an
 * empty one means that the rename may go ahead. Any one reason against it stops the whole rename,
 * so no partial list of edits is returned.
 */
#include "lsp/features/rename.h"

#include "base/letter_case.h"
#include "driver/builtin_table.h"
#include "lsp/features/macro_calls.h"
#include "lsp/features/source_words.h"
#include "lsp/features/structure_labels.h"
#include "lsp/features/symbol_index.h"
#include "report/name_class.h"

namespace kelpran::lsp {

namespace {

// A name holds at most 30 characters.
constexpr std::size_t kMostNameWidth = 30;

// Used in two ways: for the names that may be renamed, and in NewNameRefusal for the existing
// names that a new one must not collide with. A class added here changes both.
bool IsRenamedClass(NameClass name_class) {
  switch (name_class) {
    case NameClass::kData:
    case NameClass::kCondition:
    case NameClass::kFile:
    case NameClass::kParagraph:
    case NameClass::kSection:
    case NameClass::kProcedure:
      return true;
    default:
      return false;
  }
}

// Words the refusal for a class that IsRenamedClass turns down. Callers also pass kWord and
// kKeyword themselves to borrow those sentences.
std::string ClassRefusal(const std::string& name, NameClass name_class) {
  switch (name_class) {
    case NameClass::kLabel:
      return name +
             " is a label the translation makes: rename its structure's"
             " label or its procedure instead";
    case NameClass::kReserved:
    case NameClass::kVerb:
    case NameClass::kKeyword:
      return name + " is a COBOL word, not a name of the program";
    case NameClass::kDefined:
      return name + " is a name &DEFINE makes";
    case NameClass::kWord:
      return name + " is defined nowhere in the program";
    default:
      return name +
             " is not renamed: only data names, paragraphs, sections,"
             " procedures and labels are";
  }
}

// Whether the word is in the built-in format table: a reserved word, a verb
// or a structure keyword.
bool IsTableWord(std::string_view word) {
  // Each line of the table is one record. Its first character is not part of the word, which runs
  // from the second character up to a space. The comparison is exact, so callers pass the word in
  // its upper-case key form.
  std::string_view table = BuiltInFormatTable();
  for (std::size_t end; !table.empty(); table.remove_prefix(end + 1)) {
    end = table.find('\n');
    const std::string_view record = table.substr(0, end);
    if (record.size() > 1 && UpToSpace(record.substr(1)) == word) return true;
    // The last record may lack a newline. Without this break, end + 1 would wrap round to 0,
    // nothing would be removed and the loop would never end.
    if (end == std::string_view::npos) break;
  }
  return false;
}

// The spots of the name at `at` and what it is, or why it is none.
struct NameSpots {
  std::string name;
  SourceSpot spot;
  std::vector<SourceSpot> spots;
  // When this is set, spots may be empty or only partly filled and must not be used for edits.
  std::string refusal;
};

// A label's spots leave out its colon.
std::vector<SourceSpot> LabelNames(std::vector<SourceSpot> words) {
  for (SourceSpot& word : words) ++word.first_column;
  return words;
}

// The name and spot are filled in before any check, so a refusal can still point at the word it is
// about.
NameSpots OccurrenceSpots(const SymbolIndex& index, std::uint32_t reference) {
  NameSpots found;
  const PlacedOccurrence& at = index.occurrence(reference);
  const DocumentName& name = index.name(at.entry);
  found.name = name.text;
  found.spot = index.SpotOf(reference);
  if (!IsRenamedClass(name.name_class)) {
    found.refusal = ClassRefusal(name.text, name.name_class);
    return found;
  }
  std::vector<std::uint32_t> definitions;
  for (std::uint32_t r : index.OccurrencesOf(index.SymbolOf(reference))) {
    const PlacedOccurrence& o = index.occurrence(r);
    if (o.line == 0) continue;  // a word the translation made
    // One occurrence in a macro file is enough to refuse, since the edits cover only the document.
    if (o.file != 0) {
      found.refusal = name.text + " stands in the body of macro file " +
                      index.FilePath(o.file) +
                      ": renaming it here would leave the body behind";
      return found;
    }
    if (o.kind == OccurrenceKind::kDefinition) definitions.push_back(o.line);
    found.spots.push_back(index.SpotOf(r));
  }
  // A name may have a class that can be renamed and still have no definition with a place in the
  // source; it is then reported as defined nowhere.
  if (definitions.empty()) {
    found.refusal = ClassRefusal(name.text, NameClass::kWord);
  } else if (definitions.size() > 1) {
    // Two entries of one name are told apart by their qualifiers (A OF
    // G1, A OF G2), which a rename does not follow.
    std::string lines;
    for (std::uint32_t line : definitions)
      lines += (lines.empty() ? "" : ", ") + std::to_string(line);
    found.refusal = name.text + " is defined more than once (lines " + lines +
                    "): its uses are not told apart";
  }
  return found;
}

// Whether the word at `column` of `line` is a PICTURE string: it follows
// PIC or PICTURE, perhaps with IS between.
bool IsPictureAt(const DocumentAnalysis& analysis, std::uint32_t line,
                 std::uint32_t column) {
  const std::vector<SourceWord> words = DocumentLineWords(analysis, line);
  // Starts at the second word, as the first has none before it. Only this line is searched, so a
  // PICTURE string on the line after its PIC is not recognised.
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (column < words[i].first_column || column > words[i].last_column)
      continue;
    std::size_t before = i - 1;
    // In "05 A PIC IS 9(5)" the string is word 4 and word 3 is IS, so the step back reaches PIC at
    // word 2. The test for before > 0 keeps the unsigned index from wrapping.
    if (words[before].key == "IS" && before > 0) --before;
    return words[before].key == "PIC" || words[before].key == "PICTURE";
  }
  return false;
}

// Only the first two readings, an indexed name and a structure label, can lead to a rename. All
// that follows them just picks the most fitting reason for refusing.
NameSpots SpotsAt(const DocumentAnalysis& analysis, const SourceSpot& at) {
  const SymbolIndex index(analysis);
  if (const std::uint32_t r = index.OccurrenceAt(at.line, at.first_column))
    return OccurrenceSpots(index, r);
  NameSpots found;
  if (const int s = LabelledStructureAt(analysis, at.line, at.first_column);
      s >= 0) {
    found.spots = LabelNames(LabelWords(analysis, s));
    found.name = StructureLabelName(
        analysis.model.structures()[static_cast<std::size_t>(s)]);
    // The spots no longer include the colon, so the + 1 lets a cursor on the colon still match:
    // with the colon in column 10 and the name from column 11, column 10 is accepted.
    for (const SourceSpot& spot : found.spots)
      if (spot.line == at.line && spot.first_column <= at.first_column + 1 &&
          at.first_column <= spot.last_column)
        found.spot = spot;
    return found;
  }
  const std::optional<SourceWord> word =
      DocumentWordAt(analysis, at.line, at.first_column);
  // The order matters: a PICTURE string or a macro call is recognised before the word is looked up
  // in the table, so the more specific reason is given.
  if (!word || word->literal) {
    found.refusal = "There is no name here to rename";
  } else if (IsPictureAt(analysis, at.line, at.first_column)) {
    found.refusal = word->text + " is a PICTURE string, not a name";
  } else if (MacroCallAt(analysis, at.line, at.first_column) != nullptr) {
    found.refusal = word->text + " calls a macro: rename its file instead";
  } else if (IsTableWord(word->key)) {
    found.refusal = ClassRefusal(word->text, NameClass::kKeyword);
  } else {
    found.refusal = word->text + " is no name the translation knows";
  }
  return found;
}

std::string NewNameRefusal(const DocumentAnalysis& analysis,
                           std::string_view new_name) {
  const std::string shown(new_name);
  // A leading & or % is refused in addition to whatever IsCobolWord turns down.
  if (!IsCobolWord(new_name) || new_name.front() == '&' ||
      new_name.front() == '%')
    return "'" + shown +
           "' is no COBOL word: letters, digits and hyphens, with a letter"
           " and no hyphen at either end";
  // A name of exactly 30 characters passes; 31 is refused.
  if (new_name.size() > kMostNameWidth)
    return shown + " is longer than 30 characters";
  // A name means the same in any case.
  const std::string key = UpperCaseCopy(new_name);
  if (IsTableWord(key)) return shown + " is a reserved word or keyword";
  for (const DocumentName& name : NamesOf(analysis).names)
    if (name.text == key && IsRenamedClass(name.name_class))
      return shown + " is already a name of the program (" +
             std::string(NameClassWord(name.name_class)) + ")";
  return {};
}

}  // namespace

RenameTarget PrepareRename(const DocumentAnalysis& analysis,
                           const SourceSpot& at) {
  // The spots are dropped here: the caller learns only the name, the word under the cursor and a
  // possible refusal.
  NameSpots found = SpotsAt(analysis, at);
  return {std::move(found.name), std::move(found.spot),
          std::move(found.refusal)};
}

RenameEdits RenameAt(const DocumentAnalysis& analysis, const SourceSpot& at,
                     std::string_view new_name) {
  NameSpots found = SpotsAt(analysis, at);
  // The position is judged before the new name, so when both are at fault the user sees the reason
  // about the position.
  if (!found.refusal.empty()) return {{}, std::move(found.refusal)};
  if (std::string refusal = NewNameRefusal(analysis, new_name);
      !refusal.empty())
    return {{}, std::move(refusal)};
  return {std::move(found.spots), {}};
}

}  // namespace kelpran::lsp
