// The printer of the desktop: the system's default printer through Qt, or, when
// the system has no printer, a PDF file in the data folder's "wydruki" folder,
// named after what the printout says it is (else after its first printed line),
// that is opened once the document ends; a message names the file.
#pragma once

#include <QPageLayout>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"

class QPainter;
class QPrinter;

namespace desktop {

class QtPrinter : public platform::PrinterBackend {
 public:
  // The data folder in force; the printer asks for it as each document begins,
  // since the user may choose another data folder while the program runs.
  using DataFolder = std::function<std::filesystem::path()>;
  // Shows a finished PDF file; false when no program could show it.
  using OpenFile = std::function<bool(const std::filesystem::path&)>;
  // Tells the user a message about a finished PDF file.
  using Tell = std::function<void(const std::string&)>;

  // The data folder holds the "wydruki" folder (made when missing) for PDF files;
  // `open` shows each finished one (by default the desktop's default program) and
  // `tell` names it: the first one of the program's run, with the folder every
  // later one goes to, and any that could not be opened.
  explicit QtPrinter(DataFolder dataFolder, OpenFile open = OpenWithDefaultProgram,
                     Tell tell = TellInMessageBox);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  // Whether the system has a default printer; asked as each document begins.
  static bool SystemHasPrinter();
  static bool OpenWithDefaultProgram(const std::filesystem::path& file);
  static void TellInMessageBox(const std::string& message);

  // The PDF file of the last document printed without a printer.
  const std::filesystem::path& LastPdfFile() const { return pdfFile_; }

  double TextWidth(const platform::TextFont& font, std::string_view text) override;
  double TextHeight(const platform::TextFont& font) override;
  double PageWidth(int orientation) override;
  double PageHeight(int orientation) override;
  void BeginPage(int orientation) override;
  void PrintText(double x, double y, const platform::TextFont& font,
                 std::string_view text) override;
  void Draw(const platform::Drawing& drawing) override;
  void DrawPicture(double x, double y, double width, double height,
                   const platform::Picture& picture) override;
  void EndPage() override;
  void EndDocument() override;
  void KillDocument() override;
  void NameDocument(const std::string& name) override;

 private:
  QPageLayout PageLayout(int orientation) const;
  void BeginDocument(int orientation);
  void ScaleToTwips();
  std::filesystem::path NewPdfFile(const std::filesystem::path& folder,
                                   const std::string& name) const;
  void NoteFirstLine(double y, std::string_view text);
  void NamePdfFile();
  void ShowPdfFile();
  void Finish();

  DataFolder dataFolder_;
  OpenFile open_;
  Tell tell_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::filesystem::path pdfFile_;
  std::string started_;    // the date and time the PDF file's name ends with
  std::string name_;       // what the printout says it is; empty when it says nothing
  std::string firstLine_;  // the texts of the document's first printed line
  std::optional<double> firstLineY_;
  bool firstLineDone_ = false;
  bool toPdf_ = false;
  bool folderTold_ = false;
};

}  // namespace desktop
