// Opening, writing and reading record files, and the mapping of failures to the
// error numbers the system handles.
#include "platform/record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int number, const std::string& what, const fs::path& path) {
  throw RuntimeError(number, what + ": " + path.string());
}

// A write that failed: a full disk names the file, any other failure is error 75.
[[noreturn]] void FailWriting(const fs::path& path) {
  if (NoRoomLeft(errno))
    throw RuntimeError::DiskFull(path.string());
  Fail(err::kPathFileAccess, "Path/File access error", path);
}

// A name the system could not have used: empty, or holding a character that no
// file name may hold (a colon is allowed only after a drive letter).
bool IsBadName(std::string_view path) {
  if (path.empty())
    return true;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (c < 0x20 || std::string_view("<>|\"*?").find(static_cast<char>(c)) != path.npos) {
      return true;
    }
    if (c == ':' && i != 1)
      return true;
  }
  return false;
}

bool FolderIsMissing(const fs::path& path) {
  std::error_code ignored;
  const fs::path folder = path.parent_path();
  return !folder.empty() && !fs::is_directory(folder, ignored);
}

fs::path CheckedPath(std::string_view path) {
  if (IsBadName(path))
    throw RuntimeError(err::kBadFileName, "Bad file name");
  return LinuxPath(path);
}

detail::FileHandle OpenForWriting(const fs::path& path, WriteMode mode) {
  if (FolderIsMissing(path))
    Fail(err::kPathNotFound, "Path not found", path);
  std::FILE* file = std::fopen(path.c_str(), mode == WriteMode::kAppend ? "ab" : "wb");
  if (file == nullptr)
    Fail(err::kPathFileAccess, "Path/File access error", path);
  return detail::FileHandle(file);
}

std::string ReadWholeFile(const fs::path& path) {
  if (FolderIsMissing(path))
    Fail(err::kPathNotFound, "Path not found", path);
  std::error_code error;
  const bool exists = fs::exists(path, error);
  if (error)  // a folder that cannot be entered: the file may be there, but not to be read
    Fail(err::kPathFileAccess, "Path/File access error", path);
  if (!exists)
    Fail(err::kFileNotFound, "File not found", path);
  const auto size = fs::file_size(path, error);  // fails for a folder
  detail::FileHandle file(error ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file)
    Fail(err::kPathFileAccess, "Path/File access error", path);
  std::string bytes(size, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get()))
    Fail(err::kPathFileAccess, "Path/File access error", path);
  return bytes;
}

// A UTF-8 byte-order mark that an editor put before the first item is no part
// of the record: left in place, it would make the first item an unquoted one
// that the commas inside its quotes split.
std::string WithoutByteOrderMark(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF"))
    bytes.erase(0, 3);
  return bytes;
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Whether a byte closes an item: a comma or a line end, one look-up.
constexpr std::array<bool, 256> kClosesItem = [] {
  std::array<bool, 256> closes{};
  closes[static_cast<unsigned char>(',')] = true;
  closes[static_cast<unsigned char>('\r')] = true;
  closes[static_cast<unsigned char>('\n')] = true;
  return closes;
}();
bool ClosesItem(char c) {
  return kClosesItem[static_cast<unsigned char>(c)];
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::size_t AfterBlanks(std::string_view data, std::size_t from) {
  while (from < data.size() && IsBlank(data[from]))
    ++from;
  return from;
}

// The place of the comma or line end that ends an item from `from`, or the
// end of the data. A plain loop: find_first_of looks each character up in its
// set through a call, the slowest step of reading a file.
std::size_t ItemEnd(std::string_view data, std::size_t from) {
  while (from < data.size() && !ClosesItem(data[from]))
    ++from;
  return from;
}

// The place after the comma or the line end (CR LF, LF or CR) at `from` that
// closes an item.
std::size_t AfterItemEnd(std::string_view data, std::size_t from) {
  if (from < data.size() && data[from] == ',')
    return from + 1;
  if (from < data.size() && data[from] == '\r')
    ++from;
  if (from < data.size() && data[from] == '\n')
    ++from;
  return from;
}

// The place after the item that starts at `item` (before `end`), the comma or
// line end that closes it included, found without building its text: the step
// of a skip, on pointers and in line, as a skip passes thousands of items.
inline const char* AfterItem(const char* item, const char* end) {
  while (item != end && IsBlank(*item))
    ++item;
  if (item != end && *item == '"') {
    // A plain loop: the texts of records are short, most of them empty.
    do
      ++item;
    while (item != end && *item != '"');
    if (item == end)
      return end;
    ++item;
  }
  while (item != end && !ClosesItem(*item))
    ++item;
  if (item == end)
    return end;
  if (*item == ',')
    return item + 1;
  if (*item == '\r' && ++item == end)
    return end;
  return *item == '\n' ? item + 1 : item;
}

// A byte inside a UTF-8 character, after its first.
bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The number of an item read into a number variable; an empty item is 0.
double NumberOf(std::string_view text) {
  if (text.find_first_not_of(" \t") == text.npos)
    return 0;
  if (const auto number = ParseNumberText(text))
    return *number;
  throw RuntimeError(err::kTypeMismatch, "Type mismatch");
}

}  // namespace

std::string WithoutDoubleQuotes(std::string_view text) {
  return Replace(text, "\"", "''");
}

RecordWriter::RecordWriter(std::string_view path, WriteMode mode, CodePage page)
    : path_(CheckedPath(path)), file_(OpenForWriting(path_, mode)), page_(page) {}

void RecordWriter::Print(std::string_view text) {
  Emit(text);
}

void RecordWriter::PrintLine(std::string_view text) {
  line_.Text().assign(text);
  line_.Text() += "\r\n";
  Emit(line_.Text());
}

void RecordWriter::Close() {
  if (!file_)
    return;
  errno = 0;
  const bool failed = std::fclose(file_.release()) != 0;
  if (failed)
    FailWriting(path_);
}

namespace detail {

void RecordLines::AddItem(std::string_view text) {
  text_ += '"';
  text_ += WithoutDoubleQuotes(text);
  text_ += "\",";
}

void RecordLines::AddItem(double number) {
  text_ += NumberText(number);
  text_ += ',';
}

void RecordLines::AddItem(const Variant& item) {
  switch (item.Kind()) {
    case VariantKind::kEmpty:
      text_ += ',';
      break;
    case VariantKind::kNumber:
      AddItem(item.Number());
      break;
    case VariantKind::kText:
      AddItem(item.Text());
      break;
  }
}

}  // namespace detail

// A long text (a whole file copied as it stands) is converted piece by piece,
// each ending before a character's first byte, so that its copy in the code
// page never takes the memory of the whole text again.
void RecordWriter::Emit(std::string_view utf8) {
  if (!file_)
    throw RuntimeError(err::kBadFileName, "Bad file name or number");
  constexpr std::size_t kPiece = 64 * 1024;
  while (!utf8.empty()) {
    std::size_t length = std::min(utf8.size(), kPiece);
    while (length < utf8.size() && IsUtf8Continuation(utf8[length]))
      ++length;
    const std::string bytes = FromUtf8(utf8.substr(0, length), page_);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
      FailWriting(path_);
    utf8.remove_prefix(length);
  }
}

RecordReader::RecordReader(std::string_view path, CodePage page)
    : data_(ToUtf8(WithoutByteOrderMark(ReadWholeFile(CheckedPath(path))), page)) {}

// The check before every item: a plain test in line, the failure out of it.
inline void RecordReader::RequireMore() const {
  if (!open_ || Eof()) [[unlikely]]
    FailReading();
}

std::string RecordReader::Text() {
  return std::string(NextItem().text);
}

double RecordReader::Number() {
  return NumberOf(NextItem().text);
}

Variant RecordReader::Item() {
  const RawItem item = NextItem();
  if (item.quoted)
    return Variant(item.text);
  if (item.text.empty())
    return Variant();
  if (const auto number = ParseNumberText(item.text))
    return Variant(*number);
  return Variant(item.text);
}

void RecordReader::SkipItems(int count) {
  const char* const begin = data_.data();
  const char* const end = begin + data_.size();
  const char* item = begin + pos_;
  for (int i = 0; i < count;) {
    if (item == end) {
      pos_ = data_.size();
      RequireMore();
    }
    if (*item == ',') {  // a run of empty items, each closed by its comma
      const char* const stop = item + std::min<std::ptrdiff_t>(count - i, end - item);
      const char* const start = item;
      while (item != stop && *item == ',')
        ++item;
      i += static_cast<int>(item - start);
      continue;
    }
    item = AfterItem(item, end);
    ++i;
  }
  pos_ = static_cast<std::size_t>(item - begin);
}

std::string_view RecordReader::TextBetween(std::size_t from, std::size_t to) const {
  return std::string_view(data_).substr(from, to - from);
}

bool RecordReader::EndsWithLineEnd() const {
  return data_.empty() || IsLineEnd(data_.back());
}

std::size_t RecordReader::LinesLeft() const {
  if (Eof())
    return 0;
  const auto rest = std::string_view(data_).substr(pos_);
  const auto ends = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n'));
  return ends + (rest.back() == '\n' ? 0 : 1);
}

std::string RecordReader::LineInput() {
  RequireMore();
  std::size_t end = pos_;
  while (end < data_.size() && !IsLineEnd(data_[end]))
    ++end;
  std::string line = data_.substr(pos_, end - pos_);
  pos_ = AfterItemEnd(data_, end);  // a line end or the end of the data
  return line;
}

void RecordReader::Close() {
  open_ = false;
  data_.clear();
  data_.shrink_to_fit();
  pos_ = 0;
}

void RecordReader::ReadInto(int& number) {
  number = CLng(Number());
}

RecordReader::RawItem RecordReader::NextItem() {
  RequireMore();
  const std::string_view data(data_);
  const std::size_t start = AfterBlanks(data, pos_);
  if (start < data.size() && data[start] == '"') {
    const std::size_t close = data.find('"', start + 1);
    if (close == data.npos) {
      pos_ = data.size();
      return {data.substr(start + 1), true};
    }
    pos_ = AfterItemEnd(data, ItemEnd(data, close + 1));
    return {data.substr(start + 1, close - start - 1), true};
  }
  std::size_t end = ItemEnd(data, start);
  pos_ = AfterItemEnd(data, end);
  while (end > start && IsBlank(data[end - 1]))
    --end;
  return {data.substr(start, end - start), false};
}

void RecordReader::FailReading() const {
  if (!open_)
    throw RuntimeError(err::kBadFileName, "Bad file name or number");
  throw RuntimeError(err::kInputPastEnd, "Input past end of file");
}

}  // namespace platform
