// The drive, folder and file lists. The drive list is a drop-down of the drives
// the platform maps; the folder list is a folder tree of this machine in which
// the chosen folder opens as the control's path; the file list is a list of the
// files it holds. Choices go to the controls; the lists then show what they hold.
#include <QComboBox>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QTreeView>

#include "desktop/drawer_kinds.h"
#include "desktop/item_view_actions.h"
#include "desktop/list_items.h"
#include "desktop/qt_text.h"
#include "platform/file_lists.h"
#include "platform/paths.h"

namespace desktop {
namespace {

// The system's path of a folder of this machine: below the home folder on drive
// "C:", anywhere else from the root, both with backslashes.
std::string WindowsPathOf(const QString& folder) {
  const QString home = Q(platform::HomeFolder().string());
  QString path = folder;
  if (path == home || path.startsWith(home + "/"))
    path = "C:" + (path.size() == home.size() ? QString("\\") : path.mid(home.size()));
  return S(path.replace('/', '\\'));
}

class DriveListDrawer : public Drawer {
 public:
  DriveListDrawer(platform::DriveListBox& drives, FormWindow& window)
      : Drawer(drives, window), drives_(drives), widget_(new QComboBox(&window)) {
    connect(widget_, &QComboBox::activated, this,
            [this](int index) { Act([this, index] { drives_.ClickItem(index); }); });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view) override {
    QSignalBlocker blocker(widget_);
    widget_->clear();
    const std::vector<std::string> drives = drives_.List();
    for (const std::string& drive : drives)
      widget_->addItem(Q(drive));
    widget_->setCurrentIndex(widget_->findText(Q(drives_.Drive()), Qt::MatchFixedString));
  }

 private:
  platform::DriveListBox& drives_;
  QComboBox* widget_;
};

class FolderListDrawer : public Drawer {
 public:
  FolderListDrawer(platform::DirListBox& folders, FormWindow& window)
      : Drawer(folders, window), folders_(folders), widget_(new QTreeView(&window)) {
    model_.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_.setRootPath("/");
    widget_->setModel(&model_);
    widget_->setHeaderHidden(true);
    for (int column = 1; column < model_.columnCount(); ++column)
      widget_->hideColumn(column);
    connect(widget_, &QTreeView::activated, this, [this](const QModelIndex& index) {
      const std::string path = WindowsPathOf(model_.filePath(index));
      Act([this, path] { folders_.SetPath(path); });
    });
    // The model reads folders in the background: the open folder can be shown
    // only once the folders on its way have been read.
    connect(&model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
      const QString open = OpenFolder();
      if (open == loaded || open.startsWith(loaded.endsWith('/') ? loaded : loaded + '/'))
        ShowOpenFolder();
    });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Path"))
      ShowOpenFolder();
  }

 private:
  QString OpenFolder() const { return Q(platform::LinuxPath(folders_.Path()).string()); }

  void ShowOpenFolder() {
    const QModelIndex open = model_.index(OpenFolder());
    widget_->setCurrentIndex(open);
    widget_->expand(open);
    widget_->scrollTo(open);
  }

  platform::DirListBox& folders_;
  QTreeView* widget_;
  QFileSystemModel model_;
};

class FileListDrawer : public Drawer, public ItemViewActions {
 public:
  FileListDrawer(platform::FileListBox& files, FormWindow& window)
      : Drawer(files, window),
        files_(files),
        widget_(new ItemViewWithActions<QListWidget>(*this, &window)) {}

  QWidget* Widget() const override { return widget_; }

  void ItemClicked(const QModelIndex& item) override {
    if (const int row = item.row(); row >= 0)
      Act([this, row] { files_.ClickItem(row); });
  }

  void ItemDoubleClicked(const QModelIndex& item) override {
    if (const int row = item.row(); row >= 0)
      Act([this, row] { files_.DoubleClickItem(row); });
  }

  // The keys stay with the window.
  bool KeyPressed(const QKeyEvent&) override { return false; }

 protected:
  void ShowOwn(std::string_view) override {
    ShowItems(ListWidgetItems(*widget_), files_.ListCount(),
              [this](int i) { return Q(files_.List(i)); });
    widget_->setCurrentRow(files_.ListIndex());
  }

 private:
  platform::FileListBox& files_;
  ItemViewWithActions<QListWidget>* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawDriveListBox(platform::Control& control, FormWindow& window) {
  return DrawAs<DriveListDrawer, platform::DriveListBox>(control, window);
}

std::unique_ptr<Drawer> DrawDirListBox(platform::Control& control, FormWindow& window) {
  return DrawAs<FolderListDrawer, platform::DirListBox>(control, window);
}

std::unique_ptr<Drawer> DrawFileListBox(platform::Control& control, FormWindow& window) {
  return DrawAs<FileListDrawer, platform::FileListBox>(control, window);
}

}  // namespace desktop
