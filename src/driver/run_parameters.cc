#include "driver/run_parameters.h"

#include <string>
#include <vector>

#include "base/digits.h"

namespace kelpran {

namespace {

struct Default {
  std::string_view keyword;
  std::string_view value;
};

constexpr std::array<Default, kParameterCount> kDefaults = {{
    {"IN", ""},
    {"XREF", "1"},
    {"TAB", "STRTABLE.TXT"},
    {"MDIR", ""},
    {"LEV", "4"},
    {"PATH", "N"},
    {"FST", "Y"},
    {"INC", "P"},
    {"SECT", "N"},
    {"CIN", "6061"},
    {"COUT", "6061"},
    {"STR", "N"},
    {"DIAG", "1"},
    {"USAGE", "N"},
    {"PRINT", "KELPRAN.LST"},
}};

// The parameters whose values are file names: a name is as long as the
// system allows, so their values are not cut.
bool IsFileNameKeyword(const FixedText<kKeywordWidth>& keyword) {
  return keyword.Is("IN") || keyword.Is("TAB") || keyword.Is("MDIR") ||
         keyword.Is("PRINT");
}

void Warn(Console& console, const std::string& text) {
  console.WriteError("kelpran: warning: " + text);
}

// The command-line fetch works on positions 1 to 200 of the text, or on all
// of a longer one. A space separates only between arguments; within one it
// is a character of the value like any other.
class CommandLineSplitter {
 public:
  CommandLineSplitter(ParameterTable& table, int count,
                      const CommandLine& command_line)
      : table_(table),
        count_(count),
        text_(command_line.text),
        in_argument_(command_line.in_argument) {}

  void Split() {
    for (;;) {
      if (p_ > width_) return;
      if (n_ > count_) {
        NoteUnread();
        return;
      }
      while (p_ <= width_ && Separates(p_)) ++p_;
      // The last position (the 200th of a short text) never starts a token.
      if (p_ >= width_) return;
      if (At(p_) == ';') return;
      ++n_;
      ++k_;
      tokens_.push_back(k_ <= kTableEntries ? table_[k_ - 1] : Parameter{});
      texts_.emplace_back();
      Parameter& token = tokens_.back();
      // A comma at the start of a token keeps the parameter's current value.
      if (At(p_) == ',') {
        ++p_;
        continue;
      }
      std::string collected;
      End end = Collect(&collected, /*keyword_allowed=*/true,
                        IsFileNameKeyword(token.keyword));
      texts_.back() = collected;
      if (end == End::kKeyword) {
        texts_.back().push_back('=');
        std::string keyword = collected.substr(0, kKeywordWidth);
        for (char& c : keyword)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        token.keyword.Assign(keyword);
        for (int i = 0; i < kTableEntries; ++i) {
          if (table_[i].keyword == token.keyword) {
            k_ = i + 1;
            break;
          }
        }
        ++p_;  // past the "="
        end = Collect(&collected, /*keyword_allowed=*/false,
                      IsFileNameKeyword(token.keyword));
        texts_.back().append(collected);
      }
      token.value.Assign(collected);
      if (end == End::kStop) return;
    }
  }

  /// Warns of every token that reached no parameter: a keyword that names
  /// none, or a value past the last one, and of the text left unread.
  void WarnOfUnused(Console& console) const {
    for (std::size_t t = 0; t < tokens_.size(); ++t) {
      bool used = false;
      for (int i = 0; i < count_; ++i)
        if (tokens_[t].keyword == table_[i].keyword) used = true;
      if (used || texts_[t].empty()) continue;
      if (texts_[t].find('=') != std::string::npos)
        Warn(console, "unknown parameter '" + texts_[t] + "' ignored");
      else
        Warn(console, "value '" + texts_[t] + "' after the last parameter (" +
                          std::string(table_[count_ - 1].keyword.Trimmed()) +
                          ") ignored");
    }
    if (!unread_.empty())
      Warn(console, "more than " + std::to_string(count_) + " values: '" +
                        unread_ + "' ignored");
  }

  void Apply() {
    for (int i = 0; i < count_; ++i) {
      for (const Parameter& token : tokens_) {
        if (token.keyword == table_[i].keyword) {
          table_[i].value = token.value;
          break;
        }
      }
    }
  }

 private:
  enum class End { kToken, kKeyword, kStop };

  // The fetch reads no more than one token past the parameters: what is
  // left up to a ";" is kept to be named in a warning.
  void NoteUnread() {
    int p = p_;
    while (p <= width_ && Separates(p)) ++p;
    std::string rest;
    for (; p <= width_ && At(p) != ';'; ++p) rest.push_back(At(p));
    unread_ = std::string(TrimRight(rest));
  }

  char At(int p) const {
    return p >= 1 && p <= static_cast<int>(text_.size()) ? text_[p - 1] : ' ';
  }

  // A space between arguments, or after the last.
  bool Separates(int p) const {
    const bool in_argument = p >= 1 &&
                             p <= static_cast<int>(in_argument_.size()) &&
                             in_argument_[p - 1];
    return At(p) == ' ' && !in_argument;
  }

  // Collects a token's text from P on. A text longer than 40 characters
  // keeps its first 40: the 41st is dropped and the one after it is skipped
  // as if it were a separator. A file name is kept `whole`.
  End Collect(std::string* collected, bool keyword_allowed, bool whole) {
    collected->clear();
    while (p_ <= width_) {
      char c = At(p_);
      if (c == ',' || Separates(p_)) {
        ++p_;
        return End::kToken;
      }
      if (c == ';') return End::kStop;
      if (c == '=' && keyword_allowed) return End::kKeyword;
      if (!whole && collected->size() == kNameWidth) {
        p_ += 2;
        return End::kToken;
      }
      collected->push_back(c);
      ++p_;
    }
    return End::kToken;
  }

  ParameterTable& table_;
  int count_;
  std::string_view text_;
  const std::vector<bool>& in_argument_;
  // The positions of the text: 200, or more for a longer text.
  const int width_ = static_cast<int>(text_.size());
  int p_ = 1;
  int n_ = 0;
  int k_ = 0;
  std::vector<Parameter> tokens_;
  // Each token's text as given: "KEYWORD=value" or the value.
  std::vector<std::string> texts_;
  std::string unread_;
};

bool IsOn(const GrowingText<kNameWidth>& value) {
  return value[0] == 'Y' || value[0] == 'y';
}

}  // namespace

ParameterTable DefaultParameters() {
  ParameterTable table;
  for (int i = 0; i < kParameterCount; ++i) {
    table[i].keyword.Assign(kDefaults[i].keyword);
    table[i].value.Assign(kDefaults[i].value);
  }
  return table;
}

CommandLine CommandLineText(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line.text.push_back(' ');
    line.text.append(arguments[i]);
  }
  line.in_argument.assign(line.text.size(), true);
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    start += arguments[i].size();
    line.in_argument[start++] = false;
  }
  // The last position never starts a token: a longer text gets a space
  // after it to keep the last argument's last character.
  const std::size_t width = line.text.size() <= kCommandLineWidth
                                ? kCommandLineWidth
                                : line.text.size() + 1;
  line.text.resize(width, ' ');
  line.in_argument.resize(width, false);
  return line;
}

int COMMLINE(ParameterTable& table, int count, const CommandLine& command_line,
             Console& console) {
  CommandLineSplitter splitter(table, count, command_line);
  splitter.Split();
  splitter.Apply();
  console.WriteLine("Parameter confirmation");
  for (int i = 0; i < count; ++i) {
    std::string line = "  ";
    line.append(table[i].keyword.View());
    line.push_back('=');
    line.append(table[i].value.View());
    console.WriteLine(line);
  }
  splitter.WarnOfUnused(console);
  return 0;
}

Layout ResolveLayout(std::string_view value) {
  std::string code;
  if (FieldIs(value, "DEC")) {
    code = "0127";
  } else if (FieldIs(value, "ANS")) {
    code = "6061";
  } else if (FieldIs(value, "UTAH")) {
    code = "4061";
  } else {
    code = PadTo(value, 4);
  }
  if (code[0] < '0' || code[0] > '6') code[0] = '6';
  bool digits = true;
  for (int i = 1; i < 4; ++i)
    if (code[i] < '0' || code[i] > '9') digits = false;
  if (!digits) code.replace(1, 3, "061");
  int width = FieldNumber(std::string_view(code).substr(1, 3));
  if (width < 30 || width > 312) {
    code.replace(1, 3, "061");
    width = 61;
  }
  Layout layout;
  layout.code.Assign(code);
  layout.sequence_width = code[0] - '0';
  layout.text_width = width;
  return layout;
}

void DeriveSettings(const ParameterTable& table, Settings* settings) {
  auto value = [&table](int number) -> const GrowingText<kNameWidth>& {
    return table[number - 1].value;
  };
  settings->source_name = value(1);
  settings->xref_options.Assign(value(2).First(2));
  settings->table_name = value(3);
  settings->macro_dir = value(4);
  settings->indent_step_char = value(5)[0];
  settings->indent_step = static_cast<unsigned char>(value(5)[0]) & 0x0F;
  settings->half_step = settings->indent_step / 2;
  settings->plain_source = value(12)[0] == 'Y';
  settings->SetPathTrace(IsOn(value(6)) && !settings->plain_source);
  settings->new_line_after_full_stop = IsOn(value(7));
  settings->new_line_after_comma = IsOn(value(7));
  settings->SetInclusion(value(8).View());
  settings->section = IsOn(value(9)) && !settings->plain_source;
  settings->input_layout = ResolveLayout(value(10).View());
  settings->output_layout = ResolveLayout(value(11).View());
  settings->diag_level = value(13)[0];
  switch (value(14)[0]) {
    case 'Y':
      settings->usage_mode = 1;
      break;
    case 'D':
      settings->usage_mode = 2;
      break;
    case 'V':
      settings->usage_mode = 3;
      break;
    default:
      settings->usage_mode = 0;
  }
  // A blank listing parameter leaves the listing file "COBPRINT.PRT".
  settings->listing_name.Assign("COBPRINT.PRT");
  if (!value(15).IsBlank()) settings->listing_name = value(15);
}

namespace {

bool OneOf(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

// What a value outside its parameter's set is taken as, or an empty text
// for a value in the set. Only the characters the parameter reads count.
std::string ValueTakenAs(int number, const GrowingText<kNameWidth>& value,
                         const Settings& settings) {
  const char first = value[0];
  switch (number) {
    case 2:
      if (!OneOf(first, "12389"))
        return "not a level (1, 2, 3, 8 or 9); nothing is recorded";
      if (!OneOf(value[1], " SsVv"))
        return "not a listing form (S or V); the wide listing used";
      return "";
    case 5:
      if (first >= '0' && first <= '9') return "";
      return "not a digit; indentation step " +
             std::to_string(settings.indent_step) + " used";
    case 6:
    case 7:
    case 9:
      return OneOf(first, "YyNn") ? "" : "not Y or N; N used";
    case 12:
      return OneOf(first, "YNn") ? "" : "not Y or N; N used";
    case 10:
    case 11: {
      const Layout& layout =
          number == 10 ? settings.input_layout : settings.output_layout;
      const std::string_view given = value.Trimmed();
      if (FieldIs(given, "DEC") || FieldIs(given, "ANS") ||
          FieldIs(given, "UTAH") || given == layout.code.View())
        return "";
      return "not a layout code; " + std::string(layout.code.View()) + " used";
    }
    case 13:
      if (first >= '1' && first <= '9') return "";
      return first < '1' ? "not a level from 1 to 9; level 1 used"
                         : "not a level from 1 to 9; read as above 9";
    case 14:
      return OneOf(first, "YDVN") ? "" : "not Y, D, V or N; N used";
    default:
      return "";
  }
}

}  // namespace

void WarnOfValues(const ParameterTable& table, const Settings& settings,
                  Console& console) {
  for (int number = 1; number <= kParameterCount; ++number) {
    const Parameter& parameter = table[number - 1];
    const std::string taken = ValueTakenAs(number, parameter.value, settings);
    if (taken.empty()) continue;
    Warn(console, std::string(parameter.keyword.Trimmed()) + "=" +
                      std::string(parameter.value.Trimmed()) + ": " + taken);
  }
}

int ResolveParameters(const CommandLine& command_line, Console& console,
                      Settings* settings) {
  ParameterTable table = DefaultParameters();
  int result = COMMLINE(table, kParameterCount, command_line, console);
  settings->confirmed_parameters.clear();
  for (int i = 0; i < kParameterCount; ++i)
    settings->confirmed_parameters.emplace_back(
        std::string(table[i].keyword.Trimmed()),
        std::string(TrimRight(table[i].value.View())));
  DeriveSettings(table, settings);
  WarnOfValues(table, *settings, console);
  return result;
}

}  // namespace kelpran
