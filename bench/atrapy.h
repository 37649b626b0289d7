// The stand-ins the benchmarks run against: a user who confirms every question
// and a printer that keeps nothing but counts what it is given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace trelvin::bench {

// A user who cancels every input, file and font dialog; what the messages get
// is for each stand-in to say.
class BezWyboru : public platform::DialogHost {
 public:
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
};

// Answers every question Yes and every message OK, as a user who confirms the run.
class PotwierdzajacyUzytkownik : public BezWyboru {
 public:
  int ShowMessage(const platform::MessageRequest& request) override {
    ++komunikaty;
    const auto przyciski = platform::DecodeStyle(request.style).buttons;
    for (int przycisk : przyciski) {
      if (przycisk == platform::answer::kYes)
        return przycisk;
    }
    return przyciski.front();
  }

  int komunikaty = 0;
};

// The user's answers for as long as it lives.
class Odpowiedzi {
 public:
  Odpowiedzi() : poprzedni_(platform::SetDialogHost(&uzytkownik_)) {}
  ~Odpowiedzi() { platform::SetDialogHost(poprzedni_); }
  Odpowiedzi(const Odpowiedzi&) = delete;
  Odpowiedzi& operator=(const Odpowiedzi&) = delete;

 private:
  PotwierdzajacyUzytkownik uzytkownik_;
  platform::DialogHost* poprzedni_;
};

// A printer of A4 pages in a fixed-pitch font, 0.6 of the font size wide, that
// counts pages, texts and documents.
class LiczacaDrukarka : public platform::PrinterBackend {
 public:
  double TextWidth(const platform::TextFont& font, std::string_view text) override {
    return 12 * font.size * static_cast<double>(text.size());
  }
  double TextHeight(const platform::TextFont& font) override { return 23 * font.size; }
  double PageWidth(int) override { return 11906; }
  double PageHeight(int) override { return 16838; }
  void BeginPage(int) override { ++strony; }
  void PrintText(double, double, const platform::TextFont&, std::string_view) override { ++teksty; }
  void Draw(const platform::Drawing&) override {}
  void DrawPicture(double, double, double, double, const platform::Picture&) override {}
  void EndPage() override {}
  void EndDocument() override { ++dokumenty; }
  void KillDocument() override {}

  long strony = 0;
  long teksty = 0;
  long dokumenty = 0;
};

}  // namespace trelvin::bench
