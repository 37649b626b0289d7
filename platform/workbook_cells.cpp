// Cell ranges and the framed form of cells: written by the workbook reader
// program, parsed strictly by the program that started it.
#include "platform/workbook_cells.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/codepage.h"
#include "platform/error.h"

namespace platform {
namespace {

// These tags are shared by the writing functions and FrameReader. The two run in different
// programs, so a changed letter needs both programs rebuilt together.
constexpr char kCellsFrame = 'C';
constexpr char kErrorFrame = 'X';
constexpr char kFrameEnd = 'Z';
constexpr char kEmptyCell = 'E';
constexpr char kNumberCell = 'N';
constexpr char kTextCell = 'T';

// Both indexes count from 0, unlike the address text: "J15" is row 14, column 9.
struct Cell {
  unsigned row = 0;
  unsigned column = 0;
};

[[noreturn]] void BadRange() {
  throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
}

// A cell address such as "J15": letters of the column, digits of the row, from 1.
// The three letters and seven digits of the largest sheet are as far as it goes.
Cell ParseCell(std::string_view address) {
  Cell cell;
  std::size_t i = 0;
  // The letters are digits 1 to 26 in base 26, with no zero: "AA" is 1 * 26 + 1 = 27, which
  // becomes index 26 below.
  for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z'; ++i)
    cell.column = cell.column * 26 + static_cast<unsigned>(address[i] - 'A' + 1);
  const std::size_t letters = i;
  for (; i < address.size() && address[i] >= '0' && address[i] <= '9'; ++i)
    cell.row = cell.row * 10 + static_cast<unsigned>(address[i] - '0');
  // Lengths are checked only after the loops, which is fine because unsigned values wrap without
  // undefined behaviour and an overlong address is refused here whatever it added up to. Row 0
  // must be refused as well, since subtracting 1 from it would give a huge index. The comparison
  // of i with the size catches trailing text, as in "A1 ".
  if (letters == 0 || letters > 3 || i == letters || i - letters > 7 || i != address.size() ||
      cell.row == 0)
    BadRange();
  return {cell.row - 1, cell.column - 1};
}

// Writes the lowest byte first whatever the machine's own byte order: 53 in 4 bytes is 35 00 00 00
// in hexadecimal.
void AppendCount(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendCell(std::string& out, const Variant& cell) {
  switch (cell.Kind()) {
    case VariantKind::kNumber:
      out += kNumberCell;
      // The bits of the double travel unchanged, so no digit is lost as it could be through
      // decimal text.
      AppendCount(out, std::bit_cast<std::uint64_t>(cell.Number()), 8);
      return;
    case VariantKind::kText: {
      const std::string text = cell.Text();
      out += kTextCell;
      AppendCount(out, text.size(), 4);
      out += text;
      return;
    }
    case VariantKind::kEmpty:
      out += kEmptyCell;
      return;
  }
}

// Uses the same error number as a file that is no workbook, so a caller cannot tell a broken
// answer from a broken file.
[[noreturn]] void Malformed() {
  throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
}

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char character = DecodeUtf8(text, pos);
    if (!character.valid)
      return false;
    pos += character.length;
  }
  return true;
}

// Reads a framed form from its start, failing with error 9 at the first byte
// that is not where the form puts it.
class FrameReader {
 public:
  // Keeps only a view, so the framed text must outlive the reader.
  explicit FrameReader(std::string_view framed) : rest_(framed) {}

  char Tag() {
    const std::string_view byte = Take(1);
    return byte[0];
  }

  std::uint64_t Count(int bytes) {
    const std::string_view taken = Take(static_cast<std::size_t>(bytes));
    std::uint64_t value = 0;
    // Goes from the last byte to the first, as the lowest comes first in the frame. The cast to
    // unsigned char keeps a byte of 0x80 or above from being sign-extended over the higher bits.
    for (int i = bytes - 1; i >= 0; --i)
      value = (value << 8) | static_cast<unsigned char>(taken[static_cast<std::size_t>(i)]);
    return value;
  }

  Variant Cell() {
    switch (Tag()) {
      case kEmptyCell:
        return {};
      case kNumberCell: {
        const double number = std::bit_cast<double>(Count(8));
        // Any 8 bytes form some double, so infinities and NaN have to be refused by hand.
        if (!std::isfinite(number))
          Malformed();
        return number;
      }
      case kTextCell: {
        // The claimed length is compared with the bytes that are left before anything is built
        // from it, so a false length of four gigabytes costs no memory.
        const std::string_view text = Take(Count(4));
        if (!IsUtf8(text))
          Malformed();
        return text;
      }
      default:
        Malformed();
    }
  }

  // The frame's end, which must also be the end of the form.
  void End() {
    if (Tag() != kFrameEnd || !rest_.empty())
      Malformed();
  }

 private:
  // Every read passes through here, so this one check keeps all of them inside the frame. The size
  // stays 64 bits wide until it is compared, and nothing is added to it that could overflow.
  std::string_view Take(std::uint64_t size) {
    if (size > rest_.size())
      Malformed();
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  std::string_view rest_;
};

// The frame must be complete before its number counts. Only 53 passes through; a reported 5, for
// example, becomes 9.
[[noreturn]] void ThrowFramedError(FrameReader& reader) {
  const std::uint64_t number = reader.Count(4);
  reader.End();
  if (number == static_cast<std::uint64_t>(err::kFileNotFound))
    throw RuntimeError(err::kFileNotFound, "File not found");
  Malformed();
}

}  // namespace

CellRange ParseCellRange(std::string_view range) {
  const std::size_t colon = range.find(':');
  // Without a colon, substr(0, npos) is the whole text. With two, as in "A1:B2:C3", the rest
  // "B2:C3" goes to ParseCell, which refuses the colon left over.
  const Cell first = ParseCell(range.substr(0, colon));
  const Cell last = colon == std::string_view::npos ? first : ParseCell(range.substr(colon + 1));
  if (last.row < first.row || last.column < first.column)
    BadRange();
  return {first.row, first.column, last.row, last.column};
}

// Neither rows nor columns are counted in the frame, so the cells must have exactly the shape of
// the range that the other side will parse with.
std::string FramedCells(const WorkbookCells& cells) {
  std::string out(1, kCellsFrame);
  for (const auto& row : cells) {
    for (const Variant& cell : row)
      AppendCell(out, cell);
  }
  out += kFrameEnd;
  return out;
}

std::string FramedError(int number) {
  std::string out(1, kErrorFrame);
  AppendCount(out, static_cast<std::uint32_t>(number), 4);
  out += kFrameEnd;
  return out;
}

WorkbookCells ParseFramedCells(std::string_view framed, const CellRange& range) {
  FrameReader reader(framed);
  const char kind = reader.Tag();
  if (kind == kErrorFrame)
    ThrowFramedError(reader);
  if (kind != kCellsFrame)
    Malformed();
  WorkbookCells cells;
  // The range, not the answer, sets how many cells are read. With one too few, the 'Z' is taken as
  // a cell's tag and refused; with one too many, End finds a cell where 'Z' should be. Each cell
  // uses up at least one byte, so a huge range stops when the frame runs out.
  for (unsigned row = range.firstRow; row <= range.lastRow; ++row) {
    std::vector<Variant>& line = cells.emplace_back();
    for (unsigned column = range.firstColumn; column <= range.lastColumn; ++column)
      line.push_back(reader.Cell());
  }
  reader.End();
  return cells;
}

}  // namespace platform
