/*
 * Sorts the listed names into classes once, in the NameClasses constructor, and answers from the
 * stored result afterwards. The constructor first gathers sets and maps of what the model knows
 * (procedures, label prefixes, headers, macros, data levels), then walks the listed entries and
 * tests each against them in a fixed order of precedence. Host variables are paired with the entry
 * they stand for on the way, and ListedReferences uses those pairs to join the occurrences of
 * both.
 */
#include "report/name_class.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace kelpran {

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first four characters of a generated label: three of the label's
// own and its hyphen.
constexpr std::size_t kLabelPrefix = 4;

}  // namespace

std::string_view NameClassWord(NameClass name_class) {
  switch (name_class) {
    case NameClass::kNotAName:
      return "";
    case NameClass::kLiteral:
      return "literal";
    case NameClass::kData:
      return "data";
    case NameClass::kCondition:
      return "condition";
    case NameClass::kFile:
      return "file";
    case NameClass::kParagraph:
      return "paragraph";
    case NameClass::kSection:
      return "section";
    case NameClass::kProcedure:
      return "procedure";
    case NameClass::kLabel:
      return "label";
    case NameClass::kProgram:
      return "program";
    case NameClass::kMacro:
      return "macro";
    case NameClass::kDefined:
      return "defined";
    case NameClass::kReserved:
      return "reserved";
    case NameClass::kVerb:
      return "verb";
    case NameClass::kKeyword:
      return "keyword";
    case NameClass::kWord:
      return "word";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

bool IsCobolWord(std::string_view text) {
  // One mark is dropped at most: `&NAME` passes, while `&` alone is left empty and `&&NAME` fails
  // on its second mark.
  if (!text.empty() && (text.front() == '&' || text.front() == '%'))
    text.remove_prefix(1);
  if (text.empty() || text.front() == '-' || text.back() == '-') return false;
  bool letter = false;
  for (char c : text) {
    if (IsLetter(c))
      letter = true;
    else if (!IsDigit(c) && c != '-' && c != '_')
      return false;
  }
  // `1A` is a word, but `12` and `1-2` are not, for want of a letter.
  return letter;
}

bool IsNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    text.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char c : text) {
    if (IsDigit(c)) {
      digit = true;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // `+1,5` and `5.` pass; `1.2.3` fails at its second point, and `-` or `.` alone has no digit.
  return digit;
}

NameClasses::NameClasses(const CrossReference& xref, const XrefModel& model)
    : xref_(xref), model_(model) {
  // One slot more than the stored items, so that entry numbers index the vectors directly and 0
  // stays free to mean no host.
  const std::size_t count = static_cast<std::size_t>(xref.stored_items()) + 1;
  classes_.assign(count, NameClass::kNotAName);
  hosts_.assign(count, 0);

  // What the model knows of the names of the PROCEDURE DIVISION.
  std::unordered_set<std::string_view> procedures;
  for (const Procedure& procedure : model.procedures())
    procedures.insert(procedure.name.Trimmed());
  std::unordered_set<std::string_view> label_prefixes;
  for (const Structure& structure : model.structures()) {
    const std::string_view label = structure.label.Trimmed();
    // A label `AB1-X` gives the prefix `AB1-`; a text of four characters or fewer gives none.
    if (label.size() > kLabelPrefix && label[kLabelPrefix - 1] == '-')
      label_prefixes.insert(label.substr(0, kLabelPrefix));
  }
  std::unordered_map<std::string_view, NameClass> headers;
  for (const Paragraph& paragraph : model.paragraphs()) {
    const std::string_view name = paragraph.name.Trimmed();
    NameClass name_class = NameClass::kParagraph;
    // The order matters: a section header that bears a procedure's name is a procedure, and a
    // section is never taken for a label.
    if (procedures.contains(name))
      name_class = NameClass::kProcedure;
    else if (paragraph.section)
      name_class = NameClass::kSection;
    else if (paragraph.procedure >= 0 ||
             (name.size() > kLabelPrefix &&
              label_prefixes.contains(name.substr(0, kLabelPrefix))))
      name_class = NameClass::kLabel;
    // Where several headers share a name, the first one settles the class.
    headers.emplace(name, name_class);
  }
  std::unordered_set<std::string_view> macros;
  for (const MacroCall& call : model.macro_calls()) macros.insert(call.name);
  // Whether each data definition is a condition, by its occurrence.
  std::unordered_map<std::uint32_t, bool> conditions;
  for (const DataDefinition& data : model.data())
    conditions.emplace(data.occurrence, data.level.Trimmed() == "88");

  std::unordered_map<std::string_view, std::uint32_t> by_name;
  // Needed complete before the main loop, as a host variable may come before the entry it stands
  // for.
  for (std::uint32_t e : xref.listed_entries())
    by_name.emplace(xref.entry(e).name.Trimmed(), e);

  for (std::uint32_t e : xref.listed_entries()) {
    const XrefEntry& entry = xref.entry(e);
    const std::string_view name = entry.name.Trimmed();
    NameClass& name_class = classes_[e];
    if (name.size() > 1 && name.front() == ':' && IsCobolWord(name.substr(1))) {
      // A host variable: an occurrence of its name.
      auto found = by_name.find(name.substr(1));
      if (found != by_name.end()) {
        // A host set here takes the entry off the list of names, its occurrences going to the
        // host. Without one the entry keeps host 0 and is listed itself as a word.
        hosts_[e] = found->second;
        host_pairs_.emplace_back(found->second, e);
      }
      name_class = NameClass::kWord;
      continue;
    }
    const bool number = IsNumber(name) ||
                        entry.item_class == item_subtype::kNumeric ||
                        entry.item_class == item_subtype::kLiteralWord;
    if (!number && !IsCobolWord(name)) continue;
    bool named = false;
    NameRole role = NameRole::kNone;
    bool condition = false;
    bool data = entry.item_class == item_subtype::kDataName;
    for (const NameReference& r : xref.ReferencesOf(e)) {
      const Occurrence* occurrence = model.FindOccurrence(r.number);
      // An entry met only as PICTURE strings never sets `named` and so stays kNotAName. A
      // reference the model has no occurrence for still counts as a name, but tells nothing of its
      // role.
      if (IsPicture(occurrence)) continue;
      named = true;
      if (occurrence == nullptr) continue;
      // The last occurrence with a role decides; one without a role does not wipe out an earlier
      // one.
      if (occurrence->role != NameRole::kNone) role = occurrence->role;
      if (auto level = conditions.find(r.number); level != conditions.end()) {
        data = true;
        condition = level->second;
      }
    }
    if (!named) continue;
    // Tested after the occurrences, so that a number such as `9` met only as a PICTURE string is
    // no literal.
    if (number) {
      name_class = NameClass::kLiteral;
      continue;
    }
    // What the occurrences and headers show comes before the listing's own class, which decides
    // only when the earlier tests all fail. Data comes first, so a data name that is also a
    // paragraph's stays data.
    if (data) {
      name_class = condition ? NameClass::kCondition : NameClass::kData;
    } else if (auto header = headers.find(name); header != headers.end()) {
      name_class = header->second;
    } else if (role == NameRole::kFile) {
      name_class = NameClass::kFile;
    } else if (role == NameRole::kProgram) {
      name_class = NameClass::kProgram;
    } else if (macros.contains(name)) {
      name_class = NameClass::kMacro;
    } else {
      switch (entry.item_class) {
        case item_subtype::kDefinedName:
          name_class = NameClass::kDefined;
          break;
        case item_subtype::kReservedWord:
          name_class = NameClass::kReserved;
          break;
        case item_subtype::kVerb:
          name_class = NameClass::kVerb;
          break;
        case item_subtype::kStructureKeyword:
          name_class = NameClass::kKeyword;
          break;
        case item_subtype::kParagraphName:
          name_class = NameClass::kParagraph;
          break;
        default:
          name_class = NameClass::kWord;
          break;
      }
    }
  }
  // ListedReferences finds an entry's pairs by binary search, which needs them in order.
  std::sort(host_pairs_.begin(), host_pairs_.end());
}

void NameClasses::ListedReferences(std::uint32_t entry,
                                   std::vector<NameReference>& out) const {
  out.clear();
  auto take = [&](std::uint32_t e) {
    for (const NameReference& r : xref_.ReferencesOf(e))
      if (!IsPicture(model_.FindOccurrence(r.number))) out.push_back(r);
  };
  take(entry);
  // 0 is the lowest second value, so the search lands on the entry's first pair, if it has one.
  auto host = std::lower_bound(host_pairs_.begin(), host_pairs_.end(),
                               std::make_pair(entry, std::uint32_t{0}));
  if (host == host_pairs_.end() || host->first != entry) return;
  for (; host != host_pairs_.end() && host->first == entry; ++host)
    take(host->second);
  // The host variables' references were added after the entry's own: 3 and 9 followed by 5 become
  // 3, 5, 9. LinkedNames relies on this order to take the first definition.
  std::sort(out.begin(), out.end(),
            [](const NameReference& a, const NameReference& b) {
              return a.number < b.number;
            });
}

}  // namespace kelpran
