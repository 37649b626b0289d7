// Opening, writing and reading record files, and the mapping of failures to the
// error numbers the system handles.
#include "platform/record_file.h"

#include <cerrno>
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

// The place of the comma or line end that ends an item from `from`, or the
// end of the data. A plain loop: find_first_of looks each character up in its
// set through a call, the slowest step of reading a file.
std::size_t ItemEnd(std::string_view data, std::size_t from) {
  while (from < data.size() && data[from] != ',' && !IsLineEnd(data[from]))
    ++from;
  return from;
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
  line_.assign(text);
  line_ += "\r\n";
  Emit(line_);
}

void RecordWriter::Close() {
  if (!file_)
    return;
  errno = 0;
  const bool failed = std::fclose(file_.release()) != 0;
  if (failed)
    FailWriting(path_);
}

void RecordWriter::AddItem(std::string_view text) {
  line_ += '"';
  line_ += WithoutDoubleQuotes(text);
  line_ += "\",";
}

void RecordWriter::AddItem(double number) {
  line_ += NumberText(number);
  line_ += ',';
}

void RecordWriter::AddItem(const Variant& item) {
  switch (item.Kind()) {
    case VariantKind::kEmpty:
      line_ += ',';
      break;
    case VariantKind::kNumber:
      AddItem(item.Number());
      break;
    case VariantKind::kText:
      AddItem(item.Text());
      break;
  }
}

void RecordWriter::Emit(std::string_view utf8) {
  if (!file_)
    throw RuntimeError(err::kBadFileName, "Bad file name or number");
  const std::string bytes = FromUtf8(utf8, page_);
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
    FailWriting(path_);
}

RecordReader::RecordReader(std::string_view path, CodePage page)
    : data_(ToUtf8(WithoutByteOrderMark(ReadWholeFile(CheckedPath(path))), page)) {}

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
  for (int i = 0; i < count; ++i)
    NextItem();
}

std::string RecordReader::LineInput() {
  RequireMore();
  std::size_t end = pos_;
  while (end < data_.size() && !IsLineEnd(data_[end]))
    ++end;
  std::string line = data_.substr(pos_, end - pos_);
  pos_ = end;
  SkipLineEnd();
  return line;
}

bool RecordReader::Eof() const {
  return pos_ >= data_.size();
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
  SkipBlanks();
  const std::string_view data(data_);
  if (pos_ < data.size() && data[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    const std::size_t close = data.find('"', start);
    if (close == data.npos) {
      pos_ = data.size();
      return {data.substr(start), true};
    }
    pos_ = ItemEnd(data, close + 1);
    EndItem();
    return {data.substr(start, close - start), true};
  }
  const std::size_t start = pos_;
  pos_ = ItemEnd(data, start);
  std::string_view text = data.substr(start, pos_ - start);
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  EndItem();
  return {text, false};
}

void RecordReader::RequireMore() const {
  if (!open_)
    throw RuntimeError(err::kBadFileName, "Bad file name or number");
  if (Eof())
    throw RuntimeError(err::kInputPastEnd, "Input past end of file");
}

void RecordReader::SkipBlanks() {
  while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t'))
    ++pos_;
}

// Steps over the comma or line end that closes an item.
void RecordReader::EndItem() {
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
}

void RecordReader::SkipLineEnd() {
  if (pos_ < data_.size() && data_[pos_] == '\r')
    ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n')
    ++pos_;
}

}  // namespace platform
