// Items compared one by one; only the differing ones are set. A list widget's
// items as such a view.
#include "desktop/list_items.h"

#include <QListWidget>
#include <QListWidgetItem>

namespace desktop {

ItemView ListWidgetItems(QListWidget& widget) {
  QListWidget* list = &widget;
  return ItemView{
      [list] { return list->count(); },
      [list](int i) { return list->item(i)->text(); },
      [list](int i, const QString& text) { list->item(i)->setText(text); },
      [list](const QString& text) { list->addItem(text); },
      [list](int i) { delete list->takeItem(i); },
  };
}

void ShowItems(const ItemView& view, int count, const std::function<QString(int)>& wanted) {
  while (view.count() > count)
    view.removeLast(view.count() - 1);
  for (int i = 0; i < count; ++i) {
    const QString text = wanted(i);
    if (i >= view.count())
      view.append(text);
    else if (view.text(i) != text)
      view.setText(i, text);
  }
}

}  // namespace desktop
