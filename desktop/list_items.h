// The items of a list or combo box shown on a Qt widget by updating only the
// items that differ, so that a list filled line by line stays quick.
#pragma once

#include <QString>

#include <functional>

class QListWidget;

namespace desktop {

struct ItemView {
  std::function<int()> count;
  std::function<QString(int)> text;
  std::function<void(int, const QString&)> setText;
  std::function<void(const QString&)> append;
  std::function<void(int)> removeLast;
};

// The items of a list widget, which must outlive the view.
ItemView ListWidgetItems(QListWidget& widget);

// Makes the widget's items `count` items whose texts `wanted` gives.
void ShowItems(const ItemView& view, int count, const std::function<QString(int)>& wanted);

}  // namespace desktop
