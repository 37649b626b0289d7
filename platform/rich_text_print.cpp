// The rich text box's printing: its paragraphs laid out on the printer's pages,
// word by word, each run in its own font.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/rich_text_box.h"

namespace platform {
namespace {

// A piece of one word in one format.
struct Piece {
  CharFormat format;
  std::u32string text;
};

// Lays words out on lines: a word that does not fit the rest of the line starts
// the next; a word wider than the page is cut where the page ends.
class LinePrinter {
 public:
  explicit LinePrinter(DefaultPrinter& printer) : printer_(printer), width_(printer.PageWidth()) {}

  void Word(const std::vector<Piece>& word) {
    if (printer_.CurrentX() > 0 && printer_.CurrentX() + Width(word) > width_)
      NewLine();
    for (const Piece& piece : word)
      Print(piece);
  }

  // Ends the paragraph; an empty one is printed as an empty line in its format.
  void EndParagraph(const CharFormat& format) {
    if (lineHeight_ == 0) {
      UseFont(format);
      printer_.PrintPiece("");
      lineHeight_ = printer_.TextHeight();
    }
    NewLine();
  }

 private:
  void UseFont(const CharFormat& format) {
    printer_.SetFontName(format.fontName);
    printer_.SetFontSize(format.fontSize);
    printer_.SetFontBold(format.bold);
    printer_.SetFontItalic(format.italic);
    printer_.SetFontUnderline(format.underline);
  }

  double Width(const std::vector<Piece>& word) {
    double width = 0;
    for (const Piece& piece : word) {
      UseFont(piece.format);
      width += printer_.TextWidth(EncodeUtf8(piece.text));
    }
    return width;
  }

  void Print(const Piece& piece) {
    UseFont(piece.format);
    std::u32string rest = piece.text;
    while (!rest.empty()) {
      std::size_t fits = rest.size();
      while (fits > 1 &&
             printer_.CurrentX() + printer_.TextWidth(EncodeUtf8(rest.substr(0, fits))) > width_)
        --fits;
      if (fits == 1 && printer_.CurrentX() > 0 &&
          printer_.CurrentX() + printer_.TextWidth(EncodeUtf8(rest.substr(0, 1))) > width_) {
        NewLine();
        UseFont(piece.format);
        continue;
      }
      printer_.PrintPiece(EncodeUtf8(rest.substr(0, fits)));
      lineHeight_ = std::max(lineHeight_, printer_.TextHeight());
      rest.erase(0, fits);
      if (!rest.empty())
        NewLine();
    }
  }

  void NewLine() {
    printer_.SetCurrentY(printer_.CurrentY() +
                         (lineHeight_ > 0 ? lineHeight_ : printer_.TextHeight()));
    printer_.SetCurrentX(0);
    lineHeight_ = 0;
  }

  DefaultPrinter& printer_;
  double width_;
  double lineHeight_ = 0;
};

}  // namespace

void RichTextBox::SelPrint(DefaultPrinter& printer) const {
  const RichText& document = state.document;
  const bool selection = state.selLength > 0;
  const std::size_t first = selection ? static_cast<std::size_t>(state.selStart) : 0;
  const std::size_t last =
      selection ? static_cast<std::size_t>(state.selStart + state.selLength) : document.text.size();
  LinePrinter lines(printer);
  std::vector<Piece> word;
  bool inBlanks = false;
  auto endWord = [&] {
    if (!word.empty())
      lines.Word(word);
    word.clear();
    inBlanks = false;
  };
  for (std::size_t i = first; i < last; ++i) {
    const char32_t c = document.text[i];
    const CharFormat& format = document.formats[i];
    if (c == U'\r' || c == U'\n') {
      endWord();
      if (c == U'\r' && i + 1 < last && document.text[i + 1] == U'\n')
        ++i;
      lines.EndParagraph(format);
      continue;
    }
    if (c != U' ' && inBlanks)
      endWord();
    inBlanks = inBlanks || c == U' ';
    if (word.empty() || !(word.back().format == format))
      word.push_back(Piece{format, {}});
    word.back().text.push_back(c);
  }
  endWord();
  printer.EndDoc();
}

}  // namespace platform
