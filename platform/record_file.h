// The record files of the system: RecordWriter writes records in the sequential
// record convention (quoted texts, plain numbers, items separated by commas, CR LF
// after each write), RecordReader reads them back item by item or line by line.
// Both take paths as the system writes them and convert between the file's code
// page and UTF-8.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/variant.h"

namespace platform {

namespace detail {
// Closes a file without looking at the result: only for a file whose writing has
// already failed, or one that was only read.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Record lines as text in the record convention (UTF-8): the items separated by
// commas, then CR LF. A text is written in double quotes with its own quotes
// made apostrophes (WithoutDoubleQuotes), so that no text can end its item
// early; a number as its plain number text, an empty Variant as nothing. A line
// of no items is an empty line.
class RecordLines {
 public:
  template <typename... Items>
  void Add(const Items&... items) {
    (AddItem(items), ...);
    if constexpr (sizeof...(Items) > 0)
      text_.pop_back();  // the comma after the last item
    text_ += "\r\n";
  }
  std::string& Text() { return text_; }
  const std::string& Text() const { return text_; }

 private:
  void AddItem(std::string_view text);
  void AddItem(const std::string& text) { AddItem(std::string_view(text)); }
  void AddItem(const char* text) { AddItem(std::string_view(text)); }
  void AddItem(double number);
  void AddItem(int number) { AddItem(static_cast<double>(number)); }
  void AddItem(long number) { AddItem(static_cast<double>(number)); }
  void AddItem(const Variant& item);
  void AddItem(bool) = delete;  // the system writes no truth values

  std::string text_;
};
}  // namespace detail

enum class WriteMode {
  kOutput,  // creates the file, or empties an existing one
  kAppend,  // writes after the end of the file, creating a missing one
};

// The text as a record file can hold it: every double quote becomes two
// apostrophes, since a text item is enclosed in double quotes and the convention
// has no escape for one inside it.
std::string WithoutDoubleQuotes(std::string_view text);

// Writes one file. Opening fails with error 76 when the folder is missing, 75 when
// the file cannot be written (a read-only file, a folder of that name) and 52 when
// the name is no valid file name.
//
// Writes are buffered, so only Close() tells whether the file holds everything:
// a writing counts as done only after Close() returned. AppendWhole and
// RewriteWhole (files.h) make the writer and close it themselves, so their callers cannot forget
// it. The destructor closes a file still open without a check; it meets one only when an exception
// left the writing, and that exception is the failure the caller sees.
class RecordWriter {
 public:
  RecordWriter(std::string_view path, WriteMode mode = WriteMode::kOutput,
               CodePage page = CodePage::kWindows1250);

  // Writes one record line in the record convention (detail::RecordLines).
  template <typename... Items>
  void Write(const Items&... items) {
    line_.Text().clear();
    line_.Add(items...);
    Emit(line_.Text());
  }

  // Writes text as it stands, without quotes; PrintLine ends it with CR LF.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});

  // Writes what is buffered and closes the file; a failed write (a full disk) is
  // error 75, whose description names the file. Closing a closed writer does
  // nothing; writing to one is error 52.
  void Close();

 private:
  void Emit(std::string_view utf8);

  std::filesystem::path path_;  // named in the error of a failed write
  detail::FileHandle file_;
  CodePage page_;
  detail::RecordLines line_;
};

// Record lines gathered in memory as RecordWriter::Write writes them: a text
// that many records share is made once and written with RecordWriter::Print.
class RecordText {
 public:
  template <typename... Items>
  void Write(const Items&... items) {
    lines_.Add(items...);
  }
  const std::string& Text() const { return lines_.Text(); }

 private:
  detail::RecordLines lines_;
};

// Reads one whole file. Opening fails with error 53 when the file is missing, 76
// when its folder is missing and 75 when it cannot be read.
//
// An item is read as the record convention has it: blanks before it are skipped; a
// quoted item is the text up to the closing quote (whatever follows up to the next
// comma or line end is dropped); an unquoted item runs to the next comma or line
// end, blanks at its end removed; CR LF, LF and CR all end a line. Reading when the
// file is at its end fails with error 62, so a file that ends inside a record makes
// the read of the first missing item fail.
class RecordReader {
 public:
  explicit RecordReader(std::string_view path, CodePage page = CodePage::kWindows1250);

  // Reads the next items into the variables, in order:
  //   std::string  the text of the item ("" for an empty item);
  //   double, int  its number: an empty item is 0, an item that is no number is
  //                error 13; an int is rounded half to even and out of range is 6;
  //   Variant      a quoted item as text, an empty unquoted item as empty, an
  //                unquoted number as number, any other unquoted item as text.
  template <typename... Items>
  void Input(Items&... items) {
    (ReadInto(items), ...);
  }

  // The next item as a text, a number or a Variant (the rules of Input).
  std::string Text();
  double Number();
  Variant Item();
  // Moves past the next `count` items without converting them, as reading them
  // as Variants would: the only failure is the end of the file (error 62).
  void SkipItems(int count);

  // The reader's place in the file's text (UTF-8), and the text between two
  // places (`to` may be npos, the end) as it stands: a rewrite copies the
  // records it leaves unchanged as the text they are, without reading them item
  // by item.
  std::size_t Position() const { return pos_; }
  std::string_view TextBetween(std::size_t from, std::size_t to) const;
  // Goes back or on to a place Position() gave, to read the record there again.
  void MoveTo(std::size_t place) { pos_ = place; }
  // Whether the file's text is empty or ends with a line end, so that text
  // written after the last item starts an item of its own.
  bool EndsWithLineEnd() const;

  // The rest of the current line without its line end; error 62 at the end.
  std::string LineInput();

  // True when everything has been read.
  bool Eof() const { return pos_ >= data_.size(); }

  // The lines from the reader's place to the end of the file, a last line
  // without its line end included: as many records as are left in a file of
  // one record a line, so that a list read whole takes its room once.
  std::size_t LinesLeft() const;

  // Releases the file's contents; reading afterwards is error 52.
  void Close();

 private:
  struct RawItem {
    std::string_view text;
    bool quoted;
  };

  void ReadInto(std::string& text) { text = Text(); }
  void ReadInto(double& number) { number = Number(); }
  void ReadInto(int& number);
  void ReadInto(Variant& item) { item = Item(); }

  RawItem NextItem();
  void RequireMore() const;
  [[noreturn]] void FailReading() const;

  std::string data_;
  std::size_t pos_ = 0;
  bool open_ = true;
};

}  // namespace platform
