// The floor: the least work a cross-referencer of fixed-format COBOL must
// do, written as directly as we know how, so that bench/run.sh can tell how
// far KELPRAN's run is above it. It reads the program a block at a time,
// cuts each line at its columns (comment lines skipped), splits the text
// into words, looks every word up in the sorted words of the format table
// by binary search, records each other word in a hashed table of names
// with the line it stands on (up to the same limits as KELPRAN's
// cross-reference), and writes the names in byte order with their lines.
//
//   kelpran_floor TABLE SOURCE LISTING [--xref-limits=NAMES,REFERENCES]
//
// TABLE is a format table (share/STRTABLE.TXT): its words are the keywords.
// Prints the number of lines, words, names and references.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kNameWidth = 30;
constexpr std::size_t kBlockSize = 1 << 16;
// Columns 8 to 72 hold the text; column 7 the indicator.
constexpr std::size_t kIndicator = 6;
constexpr std::size_t kTextStart = 7;
constexpr std::size_t kTextEnd = 72;

using Name = std::array<char, kNameWidth>;

Name MakeName(std::string_view word) {
  Name name;
  name.fill(' ');
  std::memcpy(name.data(), word.data(), std::min(word.size(), kNameWidth));
  return name;
}

std::uint64_t HashName(const Name& name) {
  std::uint64_t h = 0;
  for (std::size_t i = 0; i < kNameWidth; i += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, name.data() + i,
                std::min<std::size_t>(8, kNameWidth - i));
    h = (h ^ eight) * 0x9E3779B97F4A7C15u;
  }
  return h ^ (h >> 29);
}

// Names to their numbers in `names` (from 1) by open addressing, at most
// half full: it doubles as names are added.
class NameIndex {
 public:
  NameIndex() : slots_(4096, 0), mask_(4095) {}
  // The slot of `name`: 0 when it is not there yet.
  std::uint32_t& Slot(const Name& name, const std::vector<Name>& names) {
    std::size_t at = HashName(name) & mask_;
    for (;;) {
      std::uint32_t& slot = slots_[at];
      if (slot == 0 || names[slot] == name) return slot;
      at = (at + 1) & mask_;
    }
  }
  // Makes room once `names` (the empty first included) has grown.
  void Grow(const std::vector<Name>& names) {
    if (2 * names.size() < slots_.size()) return;
    slots_.assign(2 * slots_.size(), 0);
    mask_ = slots_.size() - 1;
    for (std::uint32_t i = 1; i < names.size(); ++i) Slot(names[i], names) = i;
  }

 private:
  std::vector<std::uint32_t> slots_;
  std::size_t mask_;
};

struct Reference {
  std::uint32_t line;
  std::uint32_t name;
};

class Floor {
 public:
  Floor(std::size_t name_limit, std::size_t reference_limit)
      : name_limit_(name_limit), reference_limit_(reference_limit) {
    names_.emplace_back();
  }

  // The words of the format table, one a line from its second column,
  // sorted for the binary search the table is made for.
  bool LoadKeywords(const char* file_name) {
    std::FILE* f = std::fopen(file_name, "rb");
    if (f == nullptr) return false;
    char line[512];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      std::string_view text(line);
      if (text.size() < 2) continue;
      text = text.substr(1, kNameWidth);
      const std::size_t end = text.find_first_of(" \r\n");
      text = text.substr(0, end);
      if (!text.empty()) keywords_.push_back(MakeName(text));
    }
    std::fclose(f);
    std::sort(keywords_.begin(), keywords_.end());
    keywords_.erase(std::unique(keywords_.begin(), keywords_.end()),
                    keywords_.end());
    return true;
  }

  bool Read(const char* file_name) {
    std::FILE* f = std::fopen(file_name, "rb");
    if (f == nullptr) return false;
    std::unique_ptr<char[]> block(new char[kBlockSize]);
    std::string carry;
    for (;;) {
      const std::size_t n = std::fread(block.get(), 1, kBlockSize, f);
      if (n == 0) break;
      const char* p = block.get();
      const char* end = p + n;
      for (;;) {
        const char* nl = static_cast<const char*>(
            std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (nl == nullptr) {
          carry.append(p, end);
          break;
        }
        if (carry.empty()) {
          Line(std::string_view(p, static_cast<std::size_t>(nl - p)));
        } else {
          carry.append(p, nl);
          Line(carry);
          carry.clear();
        }
        p = nl + 1;
      }
    }
    if (!carry.empty()) Line(carry);
    std::fclose(f);
    return true;
  }

  bool WriteListing(const char* file_name) {
    std::FILE* f = std::fopen(file_name, "wb");
    if (f == nullptr) return false;
    // The references of each name together, in the order they came.
    std::vector<std::uint32_t> start(names_.size() + 1, 0);
    for (const Reference& r : references_) ++start[r.name];
    std::uint32_t sum = 0;
    for (std::uint32_t& s : start) {
      const std::uint32_t count = s;
      s = sum;
      sum += count;
    }
    std::vector<std::uint32_t> lines(references_.size());
    std::vector<std::uint32_t> next(start);
    for (const Reference& r : references_) lines[next[r.name]++] = r.line;
    std::vector<std::uint32_t> order;
    order.reserve(names_.size());
    for (std::uint32_t i = 1; i < names_.size(); ++i) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [this](std::uint32_t a, std::uint32_t b) {
                return names_[a] < names_[b];
              });
    std::string out;
    for (std::uint32_t e : order) {
      out.append(names_[e].data(), kNameWidth);
      out.append("          ");
      for (std::uint32_t i = start[e]; i < start[e + 1]; ++i) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%6u", lines[i] % 100000);
        out.append(digits);
      }
      out.push_back('\n');
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
  }

  void PrintCounts() const {
    std::printf("%u lines, %lu words, %lu names, %lu references\n", line_,
                static_cast<unsigned long>(words_),
                static_cast<unsigned long>(name_count_),
                static_cast<unsigned long>(reference_count_));
  }

 private:
  // A line: comment lines skipped, the text of columns 8 to 72 split into
  // words at spaces; a full stop or comma at a word's end is no part of it,
  // and a literal is skipped to its closing quote.
  void Line(std::string_view line) {
    ++line_;
    if (line.size() <= kTextStart) return;
    const char indicator = line[kIndicator];
    if (indicator == '*' || indicator == '/') return;
    const std::string_view text =
        line.substr(kTextStart, std::min(line.size(), kTextEnd) - kTextStart);
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
      while (i < n && text[i] == ' ') ++i;
      if (i == n) break;
      if (text[i] == '\'' || text[i] == '"') {
        const std::size_t close = text.find(text[i], i + 1);
        i = close == std::string_view::npos ? n : close + 1;
        continue;
      }
      const std::size_t start = i;
      while (i < n && text[i] != ' ') ++i;
      std::size_t length = i - start;
      if (text[i - 1] == '.' || text[i - 1] == ',') --length;
      if (length > 0) Word(text.substr(start, length));
    }
  }

  void Word(std::string_view word) {
    ++words_;
    const Name name = MakeName(word);
    if (std::binary_search(keywords_.begin(), keywords_.end(), name)) return;
    if (name_count_ >= name_limit_) {
      ++name_count_;
      return;
    }
    std::uint32_t& slot = names_index_.Slot(name, names_);
    if (slot == 0) {
      names_.push_back(name);
      slot = static_cast<std::uint32_t>(names_.size() - 1);
      ++name_count_;
      const std::uint32_t number = slot;
      names_index_.Grow(names_);
      if (reference_count_++ < reference_limit_)
        references_.push_back({line_, number});
      return;
    }
    if (reference_count_++ < reference_limit_)
      references_.push_back({line_, slot});
  }

  std::size_t name_limit_;
  std::size_t reference_limit_;
  std::vector<Name> keywords_;
  NameIndex names_index_;
  std::vector<Name> names_;
  std::vector<Reference> references_;
  std::uint32_t line_ = 0;
  std::size_t words_ = 0;
  std::size_t name_count_ = 0;
  std::size_t reference_count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::size_t name_limit = 3000;
  std::size_t reference_limit = 12000;
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    constexpr std::string_view kLimits = "--xref-limits=";
    if (arg.starts_with(kLimits)) {
      char* rest = nullptr;
      name_limit = std::strtoul(argv[i] + kLimits.size(), &rest, 10);
      if (*rest == ',') reference_limit = std::strtoul(rest + 1, nullptr, 10);
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.size() != 3) {
    std::fputs(
        "usage: kelpran_floor TABLE SOURCE LISTING "
        "[--xref-limits=NAMES,REFERENCES]\n",
        stderr);
    return 2;
  }
  Floor floor(name_limit, reference_limit);
  if (!floor.LoadKeywords(files[0])) {
    std::perror(files[0]);
    return 1;
  }
  if (!floor.Read(files[1])) {
    std::perror(files[1]);
    return 1;
  }
  if (!floor.WriteListing(files[2])) {
    std::perror(files[2]);
    return 1;
  }
  floor.PrintCounts();
  return 0;
}
