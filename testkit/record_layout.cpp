// Record layouts read from the records' sources, and the item a place in a
// record file's lines falls on.
#include "testkit/record_layout.h"

#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testkit {
namespace {

std::string SourceText(const std::string& relative) {
  std::ifstream in(std::string(TRELVIN_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The source and the records headers it includes, where its walk's helpers
// are defined.
std::string SourceWithHeaders(const std::string& relative) {
  std::string text = SourceText(relative);
  const std::regex include(R"re(#include "(records/\w+\.h)")re");
  std::string headers;
  for (std::sregex_iterator i(text.begin(), text.end(), include), end; i != end; ++i)
    headers += SourceText((*i)[1].str());
  return text + headers;
}

// The text from the brace at `open` to its matching brace.
std::string Braced(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
    if (depth == 0)
      return text.substr(open, i - open + 1);
  }
  return "";
}

// The body of the function defined as "void name(" or "auto name(", between
// its braces.
std::string Body(const std::string& text, const std::string& name) {
  for (const char* type : {"void ", "auto "}) {
    const std::size_t start = text.find(type + name + "(");
    if (start != std::string::npos)
      return Braced(text, text.find('{', start));
  }
  return "";
}

// A loop over fields of the record that walks each field's own members
// ("for (auto* k : {&r.A, &r.B}) { ... k->m ... }") written out field by
// field, each member as "r.A.m".
std::string WithLoopsOverFieldsWrittenOut(std::string body) {
  const std::regex loop(R"re(for \(auto\* (\w+) : \{([^}]*)\}\) \{)re");
  std::smatch found;
  while (std::regex_search(body, found, loop)) {
    const std::size_t start = static_cast<std::size_t>(found.position());
    const std::size_t open = start + static_cast<std::size_t>(found.length()) - 1;
    const std::string inside = Braced(body, open);
    const std::string variable = found[1].str() + "->";
    const std::string fields = found[2].str();
    std::string written;
    const std::regex field(R"re(&r\.(\w+))re");
    for (std::sregex_iterator f(fields.begin(), fields.end(), field), end; f != end; ++f) {
      std::string copy = inside;
      for (std::size_t at = copy.find(variable); at != std::string::npos;
           at = copy.find(variable, at))
        copy.replace(at, variable.size(), "r." + (*f)[1].str() + ".");
      written += copy;
    }
    body.replace(start, open - start + inside.size(), written);
  }
  return body;
}

// The size of the array field `name` as the record's header declares it; 0
// when the field is no array.
std::size_t ArraySize(const std::string& header, const std::string& name) {
  const std::regex declaration(R"re(std::array<[^;]*?,\s*(\d+)>\s+)re" + name + R"re(\b)re");
  std::smatch found;
  return std::regex_search(header, found, declaration) ? std::stoul(found[1].str()) : 0;
}

// The first element a loop over the array field takes: the value its index
// starts from ("i = 2"), or 0.
std::size_t LoopStart(const std::string& before, const std::string& index) {
  const std::regex start(index + R"re( = (\d+);)re");
  std::size_t from = 0;
  for (std::sregex_iterator i(before.begin(), before.end(), start), end; i != end; ++i)
    from = std::stoul((*i)[1].str());
  return from;
}

void AddNames(const std::string& text, const std::string& header, const std::string& walk,
              std::vector<std::string>& names) {
  const std::string body = WithLoopsOverFieldsWrittenOut(Body(text, walk));
  const std::regex token(R"re((\w+)\(r, pole\)|\br\.((?:\w+\.)*\w+)(?:\[(\w+)\])?(\(\))?)re");
  for (std::sregex_iterator i(body.begin(), body.end(), token), end; i != end; ++i) {
    const std::smatch& m = *i;
    if (m[1].matched) {
      AddNames(text, header, m[1].str(), names);
      continue;
    }
    if (m[4].matched)
      continue;
    const std::string name = m[2].str();
    const std::size_t size = ArraySize(header, name.substr(name.rfind('.') + 1));
    const std::string index = m[3].str();
    if (m[3].matched && std::isdigit(static_cast<unsigned char>(index[0]))) {
      names.push_back(name + "[" + index + "]");
    } else if (size > 0) {
      const std::size_t from =
          m[3].matched ? LoopStart(body.substr(0, static_cast<std::size_t>(m.position())), index)
                       : 0;
      for (std::size_t e = from; e < size; ++e)
        names.push_back(name + "[" + std::to_string(e) + "]");
    } else {
      names.push_back(name);
    }
  }
}

// The items a line holds before byte `column`: its commas outside double
// quotes.
std::size_t ItemsBefore(std::string_view line, std::size_t column) {
  std::size_t items = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < column && i < line.size(); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else if (line[i] == ',' && !quoted)
      ++items;
  }
  return items;
}

}  // namespace

RecordLayout::RecordLayout(std::string sourceFile, std::string walk, std::vector<std::string> after)
    : sourceFile_(std::move(sourceFile)), walk_(std::move(walk)), after_(std::move(after)) {}

std::vector<std::string> RecordLayout::Names() const {
  const std::string header = SourceText(sourceFile_.substr(0, sourceFile_.rfind('.')) + ".h");
  std::vector<std::string> names;
  AddNames(SourceWithHeaders(sourceFile_), header, walk_, names);
  names.insert(names.end(), after_.begin(), after_.end());
  return names;
}

std::string RecordLayout::Describe(const std::vector<std::string>& lines, std::size_t line,
                                   std::size_t column) const {
  std::size_t item = 0;
  for (std::size_t i = 0; i < line && i < lines.size(); ++i)
    item += ItemsBefore(lines[i], lines[i].size()) + 1;
  if (line < lines.size())
    item += ItemsBefore(lines[line], column);
  const std::vector<std::string> names = Names();
  if (names.empty())
    return "item " + std::to_string(item + 1);
  return "record " + std::to_string(item / names.size() + 1) + ", item " +
         std::to_string(item % names.size() + 1) + " (" + names[item % names.size()] + ")";
}

}  // namespace testkit
