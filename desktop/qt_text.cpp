// Character positions: a character outside the basic plane takes two UTF-16 units.
#include "desktop/qt_text.h"

#include <algorithm>

namespace desktop {

// Turns captions and character positions into what Qt needs. PlainCaption drops each "&" and
// copies the byte after it unexamined, so "A&&B" gives "A&B", while a "&" at the very end stays.
QString PlainCaption(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size())
      ++i;
    plain += caption[i];
  }
  return Q(plain);
}

// A count past the end gives the text's length; the final min is for a lone high surrogate at the
// end, whose step of 2 would overshoot.
int QtPosition(const QString& text, int characters) {
  int position = 0;
  for (int counted = 0; counted < characters && position < text.size(); ++counted)
    position += text.at(position).isHighSurrogate() ? 2 : 1;
  return std::min<int>(position, static_cast<int>(text.size()));
}

// Counts the units that begin a character, so a position inside a surrogate pair already counts
// that pair.
int CharacterPosition(const QString& text, int position) {
  int characters = 0;
  for (int i = 0; i < position && i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate())
      ++characters;
  }
  return characters;
}

}  // namespace desktop
