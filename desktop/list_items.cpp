// Items compared one by one; only the differing ones are set.
#include "desktop/list_items.h"

namespace desktop {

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
