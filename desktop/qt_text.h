// Texts between the system (UTF-8, positions counted in characters) and Qt
// (UTF-16, positions counted in code units).
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace desktop {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string S(const QString& text) {
  return text.toStdString();
}

// A caption as shown without its access key: the "&" marks taken out, "&&"
// shown as one "&".
QString PlainCaption(std::string_view caption);

// The Qt position of the character at `characters` (counted from 0) of `text`.
int QtPosition(const QString& text, int characters);

// The number of characters before the Qt position `position` of `text`.
int CharacterPosition(const QString& text, int position);

}  // namespace desktop
