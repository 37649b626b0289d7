// Every window the program registers, the system's own included, opens offscreen
// in a sandbox (an empty data folder, stand-in programs, dialogs that answer No,
// Cancel or OK), takes a click on each of its menus and buttons, and closes,
// without a crash or a leak; each fits a laptop's screen, with its labels above
// the boxes they name and no caption or amount cut. The main window opens even
// while another process holds the program's lock in the user's runtime folder.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "desktop/desktop_fixture.h"
#include "desktop/test_window.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/programs.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_platnika.h"
#include "records/rekord_stawek.h"
#include "shell/frm_splash.h"
#include "shell/frm_trelvin.h"
#include "shell/frm_wybor.h"
#include "shell/katalogi_platnika.h"
#include "shell/uruchomienie.h"
#include "testkit/data_folder.h"
#include "testkit/environment_variable.h"
#include "testkit/reset_state.h"
#include "testkit/stand_in_programs.h"

namespace desktop {
namespace {

platform::FormInstance<FrmWszystko> frmKazdyRodzaj;

// Answers every dialog the way that changes least: No, Cancel, or OK where a
// box has nothing else; the question about a window's typed changes before it
// closes No, which drops them and lets the window close; input, file and font
// dialogs are cancelled. The messages' prompts are kept.
class CautiousAnswers : public platform::DialogHost {
 public:
  CautiousAnswers() : previous_(platform::SetDialogHost(this)) {}
  ~CautiousAnswers() override { platform::SetDialogHost(previous_); }
  CautiousAnswers(const CautiousAnswers&) = delete;
  CautiousAnswers& operator=(const CautiousAnswers&) = delete;

  int ShowMessage(const platform::MessageRequest& request) override {
    prompts.push_back(request.prompt);
    if (request.title == "Niezapisane zmiany")
      return platform::answer::kNo;
    switch (request.style & 7) {
      case platform::mb::kOkCancel:
      case platform::mb::kYesNoCancel:
      case platform::mb::kRetryCancel:
        return platform::answer::kCancel;
      case platform::mb::kYesNo:
        return platform::answer::kNo;
      case platform::mb::kAbortRetryIgnore:
        return platform::answer::kAbort;
      default:
        return platform::answer::kOk;
    }
  }
  std::optional<std::string> ShowInput(const platform::InputRequest&) override { return {}; }
  std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest&) override {
    return {};
  }
  std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest&) override {
    return {};
  }
  std::optional<platform::FontChoice> ShowFont(const platform::FontChoice&, int) override {
    return {};
  }

  // Every message's prompt, oldest first.
  std::vector<std::string> prompts;

 private:
  platform::DialogHost* previous_;
};

// A data folder in which the windows find something: settings naming payer ABC
// and the list date 15-03-2009, the rates of 2009, the payer register and
// folders, and the list "B" with one employee and his pay record.
void PrepareData(const testkit::DataFolder& data) {
  using namespace trelvin;
  SciezkaDanych = data.Text();
  SkrotPlatnika = "ABC";
  SkrotListy = "B";
  data.WriteFile("instalka.dat",
                 "\"\",\"" + data.Text() + "\",\"ABC\",\"L\",,\"A\",1,\"15-03-2009\"\r\n");
  RekordStawek stawki;
  stawki.Stawka1 = "18";
  stawki.Kasach = 9;
  stawki.StZDI = 1.25;
  stawki.Rok = "2009";
  data.WriteFile("dane\\Dane.dta", "");
  ZalozPlikStawek(data.Text() + "\\dane\\Dane.dta", stawki);
  ZalozRejestrPlatnikow("ABC");
  ZalozKatalogiPlatnika("ABC", DrzewoPlatnika::kDodany);
  RekordListy lista;
  PolaZWpisu(lista, "Pracownicy administracji", "B", "n", "A");
  ZapiszRejestrList({lista});
  RekordOsoby osoba = RekordZastepczyOsoby();
  osoba.Nazwisko = "KOWALSKI";
  osoba.Imie = "Jan";
  osoba.Pesel = "85031512345";
  osoba.StatusAktywnosci = 1;
  DopiszOsobe(SciezkaPlikuOsob(), osoba);
  RekordPlacy placa = NowyRekordPlacy();
  placa.Nazwisko = osoba.Nazwisko;
  placa.Imie = osoba.Imie;
  placa.Pesel = osoba.Pesel;
  placa.Zasadnicza = 3200;
  ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, {placa});
  SkrotListy.clear();
}

// Opens every menu and chooses every item, depth first.
void ClickThroughMenus(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isEnabled())
      continue;
    if (QMenu* menu = action->menu()) {
      emit menu->aboutToShow();
      ClickThroughMenus(menu->actions());
    } else {
      action->trigger();
    }
  }
}

class WindowSmoke : public DesktopTest {
 protected:
  void SetUp() override {
    testkit::ResetState();
    PrepareData(data_);
  }
  void TearDown() override {
    DesktopTest::TearDown();
    testkit::ResetState();
  }

  testkit::DataFolder data_;
  testkit::StandInPrograms programs_;
  CautiousAnswers answers_;
};

// Shows the window again when a click unloaded or hid it, so the next control
// can be clicked.
FormWindow* ShownWindow(QtWindowHost& host, platform::Form& form) {
  FormWindow* window = host.WindowOf(form);
  if (window == nullptr || !form.IsLoaded() || !window->isVisible()) {
    form.Show();
    window = host.WindowOf(form);
  }
  return window;
}

// Unloads every loaded window, and lets the drawn windows go.
void UnloadEveryWindow() {
  for (platform::FormInstanceBase* instance : platform::FormInstances())
    if (instance->IsLoaded())
      instance->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClickEveryButton(QtWindowHost& host, platform::Form& form) {
  for (platform::Control* control : form.Controls()) {
    FormWindow* window = ShownWindow(host, form);
    if (window == nullptr)
      return;
    Drawer* drawer = window->DrawerOf(control);
    auto* button = qobject_cast<QAbstractButton*>(drawer ? drawer->Widget() : nullptr);
    if (button != nullptr && button->isVisible() && button->isEnabled())
      QTest::mouseClick(button, Qt::LeftButton);
  }
}

TEST_F(WindowSmoke, EveryRegisteredWindowOpensTakesClicksAndCloses) {
  std::vector<platform::FormInstanceBase*> instances = platform::FormInstances();
  ASSERT_GE(instances.size(), 15u) << "the system's windows are not linked in";
  for (platform::FormInstanceBase* instance : instances) {
    try {
      platform::Form& form = instance->Touch();
      SCOPED_TRACE(form.Name());
      if (FormWindow* window = ShownWindow(Host(), form)) {
        ClickThroughMenus(window->menuBar()->actions());
        ClickEveryButton(Host(), form);
      }
    } catch (const platform::RuntimeError& error) {
      // A window that finds nothing to show unloads itself while loading.
      EXPECT_EQ(error.Number(), platform::err::kObjectUnloaded);
    }
    UnloadEveryWindow();
    EXPECT_FALSE(instance->IsLoaded());
  }
}

// Every labelled place of an arrangement, frames' arrangements included.
std::vector<platform::Place> LabelledPlaces(const platform::Form& form) {
  std::vector<const platform::Arrangement*> arrangements = {&form.Layout()};
  for (const platform::Control* control : form.Controls()) {
    if (const auto* frame = dynamic_cast<const platform::Frame*>(control))
      arrangements.push_back(&frame->Layout());
  }
  std::vector<platform::Place> labelled;
  for (const platform::Arrangement* arrangement : arrangements) {
    for (const std::vector<platform::Place>& row : arrangement->Rows())
      std::copy_if(row.begin(), row.end(), std::back_inserter(labelled),
                   [](const platform::Place& place) { return place.label != nullptr; });
  }
  return labelled;
}

QRect PlaceInWindow(const QWidget& widget) {
  return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Each label stands above the box it names, its left edge within the box's
// column, so that a reader tells which box a caption names.
void ExpectLabelsOverTheirBoxes(const FormWindow& window) {
  for (const platform::Place& place : LabelledPlaces(window.Form())) {
    const QWidget* label = window.DrawerOf(place.label)->Widget();
    const QWidget* box = window.DrawerOf(place.control)->Widget();
    if (!label->isVisible() || !box->isVisible())
      continue;
    SCOPED_TRACE(place.label->Name() + "(" + std::to_string(place.label->Index()) + ") over " +
                 place.control->Name());
    const QRect labelPlace = PlaceInWindow(*label);
    const QRect boxPlace = PlaceInWindow(*box);
    EXPECT_GE(labelPlace.left(), boxPlace.left());
    EXPECT_LE(labelPlace.left(), boxPlace.right());
    EXPECT_LE(labelPlace.bottom(), boxPlace.top());
  }
}

// Captions show whole, and a text box that sets no limit of its own shows a
// large amount of money whole.
void ExpectNothingCut(const FormWindow& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
  }
  for (const platform::Control* control : window.Form().Controls()) {
    const auto* box = dynamic_cast<const platform::TextBox*>(control);
    const Drawer* drawer = window.DrawerOf(control);
    if (box == nullptr || box->MaxLength() > 0 || !drawer->Widget()->isVisible())
      continue;
    const QWidget& edit = *drawer->Widget();
    const int frame = 2 * edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int textMargins = 4;
    EXPECT_GE(edit.width(),
              edit.fontMetrics().horizontalAdvance("1 234 567,89") + frame + textMargins)
        << box->Name();
  }
}

TEST_F(WindowSmoke, EveryWindowFitsALaptopScreenWithItsLabelsOverTheirBoxesAndNothingCut) {
  const QSize laptop(1366, 768);
  bool employeeCardLooked = false;
  for (platform::FormInstanceBase* instance : platform::FormInstances()) {
    try {
      platform::Form& form = instance->Touch();
      SCOPED_TRACE(form.Name());
      form.Show();
      LetEventLoopRun();
      if (const FormWindow* window = Host().WindowOf(form)) {
        const QSize size = window->frameGeometry().size();
        EXPECT_LE(size.width(), laptop.width());
        EXPECT_LE(size.height(), laptop.height());
        ExpectLabelsOverTheirBoxes(*window);
        ExpectNothingCut(*window);
        if (form.Name() == "frmOsoba1")
          employeeCardLooked = !LabelledPlaces(form).empty();
      }
    } catch (const platform::RuntimeError& error) {
      EXPECT_EQ(error.Number(), platform::err::kObjectUnloaded);
    }
    UnloadEveryWindow();
  }
  EXPECT_TRUE(employeeCardLooked) << "the employee card did not open with its labelled boxes";
}

// Scrolls every scroll area the widget lies in, the innermost first, so that
// the widget shows, as a user scrolls to reach it.
void ScrollIntoView(QWidget& widget) {
  for (QWidget* parent = widget.parentWidget(); parent != nullptr;
       parent = parent->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(parent))
      area->ensureWidgetVisible(&widget, 0, 0);
  }
}

// The window lies on the screen (CTest gives the tests a laptop's 1366 x 768)
// within a laptop's size. Each command button the user may press is in sight
// without scrolling, or, where `reach` allows it, reached by scrolling; an
// option or a check box, a field of what the window shows, can be reached
// there, by scrolling where the window's contents scroll.
enum class Reach { kInSight, kByScrolling };
void ExpectOnTheScreen(const FormWindow& window, const std::string& after, Reach reach) {
  SCOPED_TRACE("after " + after);
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_LE(window.frameGeometry().width(), 1366);
  EXPECT_LE(window.frameGeometry().height(), 768);
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << "window at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  auto* area = qobject_cast<QScrollArea*>(window.centralWidget());
  ASSERT_NE(area, nullptr);
  area->horizontalScrollBar()->setValue(0);
  area->verticalScrollBar()->setValue(0);
  std::vector<QAbstractButton*> fields;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled() || button->text().isEmpty())
      continue;
    if (qobject_cast<QPushButton*>(button) == nullptr || reach == Reach::kByScrolling) {
      fields.push_back(button);
      continue;
    }
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(InSightUnscrolled(window, *button))
        << button->text().toStdString() << " at " << at.x() << "," << at.y();
  }
  for (QAbstractButton* field : fields) {
    ScrollIntoView(*field);
    const QRect place(field->mapToGlobal(QPoint(0, 0)), field->size());
    EXPECT_TRUE(screen.contains(place))
        << field->text().toStdString() << " at " << place.x() << "," << place.y();
  }
}

// Lets the window grow to what its contents now ask for.
void LetWindowGrow() {
  for (int pass = 0; pass < 3; ++pass)
    QCoreApplication::processEvents();
}

// Every window stays on the screen with its buttons in reach as it grows: in
// sight when it opens and after each tab of its tab strips, and reached by
// scrolling with every control it hides shown at once, which shows together what
// never shows together (both pages of a two-page form).
TEST_F(WindowSmoke, EveryWindowStaysOnTheScreenWithItsButtonsInReachAsItGrows) {
  std::set<std::string> looked;
  for (platform::FormInstanceBase* instance : platform::FormInstances()) {
    trelvin::SkrotListy = "B";
    try {
      platform::Form& form = instance->Touch();
      SCOPED_TRACE(form.Name());
      form.Show();
      LetWindowGrow();
      const FormWindow* window = Host().WindowOf(form);
      if (window != nullptr) {
        looked.insert(form.Name());
        ExpectOnTheScreen(*window, "opening", Reach::kInSight);
        for (platform::Control* control : form.Controls()) {
          auto* tabs = dynamic_cast<platform::TabStrip*>(control);
          for (int tab = 1; tabs != nullptr && tab <= tabs->TabCount() && form.IsLoaded(); ++tab) {
            tabs->ClickTab(tab);
            LetWindowGrow();
            if (const FormWindow* shown = Host().WindowOf(form); shown && shown->isVisible())
              ExpectOnTheScreen(*shown, "tab " + tabs->TabCaption(tab), Reach::kInSight);
          }
        }
        if (form.IsLoaded()) {
          for (platform::Control* control : form.Controls())
            control->SetVisible(true);
          LetWindowGrow();
          if (const FormWindow* shown = Host().WindowOf(form); shown && shown->isVisible())
            ExpectOnTheScreen(*shown, "every control shown", Reach::kByScrolling);
        }
      }
    } catch (const platform::RuntimeError& error) {
      EXPECT_EQ(error.Number(), platform::err::kObjectUnloaded);
    }
    UnloadEveryWindow();
  }
  for (const char* name : {"frmlista", "frmChorobowe", "frmUrlopy", "frmTrelvin"})
    EXPECT_EQ(looked.count(name), 1u) << name << " was not shown";
}

// On each page of the additional lists, shown as its tab shows it, Alt+W
// presses the page's "Wylicz" (each asks for an employee first), never the
// chosen employee's card.
TEST_F(WindowSmoke, AltWPressesWyliczOnEachPageOfTheAdditionalLists) {
  const std::string kazdyDodatek =
      "No wybierz nazwisko, wybierz rodzaj dodatku , a dopiero potem Wylicz !";
  const std::string kazdaOsoba = "No wybierz nazwisko, a dopiero potem Wylicz !";
  const std::string expected[] = {kazdyDodatek, kazdyDodatek, kazdaOsoba, kazdyDodatek, kazdaOsoba};
  trelvin::SkrotListy = "B";
  trelvin::frmlista->Show();
  FormWindow& window = WindowOf(*trelvin::frmlista);
  QApplication::setActiveWindow(&window);
  platform::Frame* pages[] = {&trelvin::frmlista->Frame1, &trelvin::frmlista->Frame2,
                              &trelvin::frmlista->Frame3, &trelvin::frmlista->Frame4,
                              &trelvin::frmlista->Frame5};
  for (int tab = 1; tab <= 5; ++tab) {
    SCOPED_TRACE(trelvin::frmlista->TabStrip1.TabCaption(tab));
    for (platform::Frame* page : pages)
      page->SetVisible(page == pages[tab - 1]);
    LetEventLoopRun();
    answers_.prompts.clear();

    QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
    // An access key presses its button as a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !answers_.prompts.empty(); }, 1000));

    EXPECT_EQ(answers_.prompts, std::vector<std::string>{expected[tab - 1]});
    EXPECT_TRUE(trelvin::frmlista.IsLoaded());
  }
}

// Escape closes the about box and the list chooser, which have no Cancel
// button, as their close boxes do.
TEST_F(WindowSmoke, EscapeClosesTheAboutBoxAndTheListChooser) {
  for (platform::FormInstanceBase* instance :
       {static_cast<platform::FormInstanceBase*>(&trelvin::frmSplash),
        static_cast<platform::FormInstanceBase*>(&trelvin::frmwybor)}) {
    platform::Form& form = instance->Touch();
    SCOPED_TRACE(form.Name());
    form.Show();
    LetEventLoopRun();
    FormWindow& window = WindowOf(form);
    ASSERT_TRUE(window.isVisible());

    QTest::keyClick(window.focusWidget() != nullptr ? window.focusWidget() : &window,
                    Qt::Key_Escape);

    EXPECT_FALSE(instance->IsLoaded());
  }
}

// Another process holding the program's lock in a folder, as a running Trelvin
// does, for as long as this object lives.
class AnotherCopy {
 public:
  explicit AnotherCopy(const std::filesystem::path& folder) {
    int ready[2];
    int release[2];
    if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(release, O_CLOEXEC) != 0)
      return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(release[1]);
      const platform::SingleCopyLock lock(folder);
      const char holds = lock.AnotherCopyRuns() ? 'n' : 'y';
      // Holds on until the test closes its end of the release pipe.
      char ignored = 0;
      if (write(ready[1], &holds, 1) == 1)
        static_cast<void>(read(release[0], &ignored, 1));
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char holds = 'n';
    holds_ = read(ready[0], &holds, 1) == 1 && holds == 'y';
    close(ready[0]);
  }
  ~AnotherCopy() {
    close(release_);
    if (child_ > 0)
      waitpid(child_, nullptr, 0);
  }
  AnotherCopy(const AnotherCopy&) = delete;
  AnotherCopy& operator=(const AnotherCopy&) = delete;

  bool Holds() const { return holds_; }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool holds_ = false;
};

// The check for another copy is made once per process, so the main window opens
// in a fresh process of its own.
TEST_F(WindowSmoke, TheMainWindowOpensWhileAnotherProcessHoldsTheUsersLock) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path runtime = data_.Home() / "run";
  std::filesystem::create_directory(runtime);
  const testkit::EnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.c_str());
  const AnotherCopy trelvin(runtime);
  ASSERT_TRUE(trelvin.Holds());

  EXPECT_EXIT(
      std::_Exit(trelvin::UruchomProgram() && Host().WindowOf(*trelvin::frmTrelvin) ? 0 : 1),
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace desktop
