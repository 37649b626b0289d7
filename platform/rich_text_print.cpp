// The rich text box's printing: its paragraphs laid out on the printer's pages
// at their own font sizes, word by word, each run in its own font, a line that
// does not fit the page's width wrapped before the word that would cross it, as
// a word processor prints a letter.
#include <algorithm>
#include <vector>

#include "platform/codepage.h"
#include "platform/rich_text_box.h"

namespace platform {
namespace {

// How far, in twips, a line may reach past the page's width by the rounding of
// a text's width.
constexpr double kRounding = 0.5;

// A piece of one word in one format.
struct Piece {
  CharFormat format;
  std::u32string text;
};

// A word with the blanks that follow it, in pieces of one format each.
using Word = std::vector<Piece>;

struct Paragraph {
  std::vector<Word> words;
  bool ended = false;  // by a line end, whose format gives an empty paragraph its height
  CharFormat end;
};

// The paragraphs of the characters `first` to `last` (exclusive).
std::vector<Paragraph> ParagraphsOf(const RichText& document, std::size_t first, std::size_t last) {
  std::vector<Paragraph> paragraphs(1);
  bool inBlanks = false;
  for (std::size_t i = first; i < last; ++i) {
    const char32_t c = document.text[i];
    const CharFormat& format = document.formats[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < last && document.text[i + 1] == U'\n')
        ++i;
      paragraphs.back().ended = true;
      paragraphs.back().end = format;
      paragraphs.emplace_back();
      inBlanks = false;
      continue;
    }
    std::vector<Word>& words = paragraphs.back().words;
    if (words.empty() || (c != U' ' && inBlanks))
      words.emplace_back();
    inBlanks = c == U' ';
    Word& word = words.back();
    if (word.empty() || !(word.back().format == format))
      word.push_back(Piece{format, {}});
    word.back().text.push_back(c);
  }
  if (paragraphs.back().words.empty() && !paragraphs.back().ended)
    paragraphs.pop_back();
  return paragraphs;
}

bool OnlyBlanks(const std::u32string& text) {
  return text.find_first_not_of(U' ') == std::u32string::npos;
}

// The word without the blanks at its end, which show nothing where a line ends.
Word WithoutEndBlanks(Word word) {
  while (!word.empty()) {
    std::u32string& text = word.back().text;
    text.erase(text.find_last_not_of(U' ') + 1);
    if (!text.empty())
      break;
    word.pop_back();
  }
  return word;
}

// Lays words out on lines: a word that does not fit the rest of the line
// starts the next; a word wider than the page is cut where the page ends;
// blanks past the page's edge are left out.
class LinePrinter {
 public:
  explicit LinePrinter(DefaultPrinter& printer) : printer_(printer), width_(printer.PageWidth()) {}

  void Print(const Paragraph& paragraph) {
    for (const Word& word : paragraph.words) {
      if (printer_.CurrentX() > 0 && !Within(printer_.CurrentX() + Width(WithoutEndBlanks(word))))
        NewLine();
      for (const Piece& piece : word)
        Print(piece);
    }
    if (paragraph.ended)
      EndParagraph(paragraph.end);
  }

 private:
  // An empty paragraph is printed as an empty line in its format.
  void EndParagraph(const CharFormat& format) {
    if (lineHeight_ == 0) {
      UseFont(format);
      printer_.PrintPiece("");
      lineHeight_ = printer_.TextHeight();
    }
    NewLine();
  }

  void UseFont(const CharFormat& format) {
    printer_.SetFontName(format.fontName);
    printer_.SetFontSize(format.fontSize);
    printer_.SetFontBold(format.bold);
    printer_.SetFontItalic(format.italic);
    printer_.SetFontUnderline(format.underline);
  }

  double Width(const Word& word) {
    double width = 0;
    for (const Piece& piece : word) {
      UseFont(piece.format);
      width += printer_.TextWidth(EncodeUtf8(piece.text));
    }
    return width;
  }

  bool Within(double x) const { return x <= width_ + kRounding; }

  bool Fits(const std::u32string& text) const {
    return Within(printer_.CurrentX() + printer_.TextWidth(EncodeUtf8(text)));
  }

  void Print(const Piece& piece) {
    UseFont(piece.format);
    std::u32string rest = piece.text;
    while (!OnlyBlanks(rest)) {
      std::size_t fits = rest.size();
      while (fits > 1 && !Fits(rest.substr(0, fits)))
        --fits;
      if (fits == 1 && printer_.CurrentX() > 0 && !Fits(rest.substr(0, 1))) {
        NewLine();
        UseFont(piece.format);
        continue;
      }
      printer_.PrintPiece(EncodeUtf8(rest.substr(0, fits)));
      lineHeight_ = std::max(lineHeight_, printer_.TextHeight());
      rest.erase(0, fits);
      if (!OnlyBlanks(rest))
        NewLine();
    }
    // Blanks that reach past the page's edge show nothing: those that fit are
    // printed, the others left out.
    std::size_t fits = 0;
    while (fits < rest.size() && Fits(rest.substr(0, fits + 1)))
      ++fits;
    if (fits > 0)
      printer_.PrintPiece(EncodeUtf8(rest.substr(0, fits)));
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
  const std::vector<Paragraph> paragraphs = ParagraphsOf(document, first, last);
  LinePrinter lines(printer);
  for (const Paragraph& paragraph : paragraphs)
    lines.Print(paragraph);
  printer.EndDoc();
}

}  // namespace platform
