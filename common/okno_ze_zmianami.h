// A window that keeps what the user typed until its own save: the watch over
// its boxes for typed changes, and the question about them (Tak saves through
// the window's own save, Nie drops them) before the window shows other records
// or is closed in any way: its own "Koniec", its close box, another employee,
// another payer or data folder. A window with no save of its own asks instead
// whether to close and drop the typing.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/event.h"
#include "platform/form.h"

namespace trelvin {

class OknoZeZmianami : public platform::Form {
 public:
  // Whether the window stores what is typed through a save of its own.
  enum class Zapis { kWlasny, kBrak };

  // The user changed a box since the window loaded or last saved.
  bool ZmianyWpisane() const { return zmiany_; }
  // The events of the boxes to which SledzZmiany connected the mark of typed
  // changes.
  const std::vector<const void*>& ZdarzeniaZmian() const { return zdarzeniaZmian_; }

  // Before the window is closed: typed changes are offered with Anuluj beside
  // Tak and Nie. False when the user cancels or the save refused them, and the
  // window then stays open; Nie leaves the typing to the closing. Every
  // closing asks it by itself (Form_QueryUnload); a caller that asks several
  // windows before closing any of them closes each with ZamknijPoPytaniu.
  bool ZapytajPrzedZamknieciem();
  // Closes the window whose question ZapytajPrzedZamknieciem has just had its
  // answer, without asking it again.
  void ZamknijPoPytaniu();

  // Held while the window, or a page of it, puts values it worked out into its
  // boxes (totals, a row gathered from the files): they are no typing, and
  // typing before them stays typing.
  class Wyliczenie {
   public:
    explicit Wyliczenie(OknoZeZmianami& okno);
    ~Wyliczenie();
    Wyliczenie(const Wyliczenie&) = delete;
    Wyliczenie& operator=(const Wyliczenie&) = delete;

   private:
    OknoZeZmianami& okno_;
    bool wczytywanie_;
    bool zmiany_;
  };

 protected:
  explicit OknoZeZmianami(std::string name, Zapis zapis = Zapis::kWlasny);

  // Held while the window fills its boxes from stored records (its load, a
  // month read from the file): what it puts into them is no typing.
  class Wczytanie {
   public:
    explicit Wczytanie(OknoZeZmianami& okno);
    ~Wczytanie();
    Wczytanie(const Wczytanie&) = delete;
    Wczytanie& operator=(const Wczytanie&) = delete;

   private:
    OknoZeZmianami& okno_;
  };

  // From now on a change of any text box, check box, option or list box of the
  // window, outside its load, marks the window changed; but not of a box of
  // `pominiete`, which only says what to load (a month, a period), so typing
  // there changes no data. Called by the constructor once the controls are made.
  void SledzZmiany(std::initializer_list<const platform::Control*> pominiete = {});
  // The user changed what the window shows in a way the watch over the boxes
  // does not see (a cell of a grid typed through a question).
  void ZaznaczZmiane();
  // Before the window shows other records in place of what the user typed
  // (another month, another employee): typed changes are offered, Tak stores
  // them through the window's own save, Nie drops them; false when the save
  // refused them, and the window keeps what it shows.
  bool ZapytajOZmiany();
  // A save stored what the boxes show.
  void ZmianyZapisane() { zmiany_ = false; }
  // The window's own save of what the boxes show; it calls ZmianyZapisane
  // when it stored them. A window without a save has none to call.
  virtual void ZapiszZmianyOkna() {}

  // Any closing of the window (its "Koniec" unloading it, the close box, the
  // program) asks about typed changes first; Anuluj, or a save that refused
  // them, keeps the window open with its typing.
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 private:
  // Connects the mark of typed changes to the box's event.
  void Zaznaczaj(platform::Event<>& zdarzenie);
  // The question about typed changes with the buttons given, and the window's
  // save after Tak; its answer, kCancel also when the save refused them.
  int ZapytajIZapisz(int przyciski);
  // For a window without a save: whether the user lets it close and drop the
  // typing (Tak) or keeps it open (Nie).
  bool ZamknacBezZapisu();

  Zapis zapis_;
  std::vector<const void*> zdarzeniaZmian_;
  bool wczytywanie_ = false;
  bool zmiany_ = false;
  // Set while ZamknijPoPytaniu closes the window, whose question is answered.
  bool zapytane_ = false;
};

}  // namespace trelvin
