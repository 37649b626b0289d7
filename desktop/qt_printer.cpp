// Printing through QPrinter. The painter works in twips from the top-left corner
// of the printable area, as the system positions everything. The margins are
// narrow (4 mm): a line of 135 characters of "Courier New" at 7 points is 567
// points wide (0.6 of the size per character), and the printable width of an A4
// page in portrait is then 572.6 points.
#include "desktop/qt_printer.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <algorithm>
#include <memory>
#include <utility>

#include "desktop/fonts.h"
#include "desktop/painting.h"
#include "desktop/qt_text.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/paths.h"

namespace desktop {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kMarginMillimetres = 4;

constexpr qsizetype kLongestFileStem = 80;

// How long the opener of a PDF file is given to say whether it could open it.
constexpr int kOpenerAnswerMilliseconds = 5000;

QPageLayout::Orientation QtOrientation(int orientation) {
  return orientation == platform::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The start of a PDF file's name taken from a printed line: its letters, digits
// and a few signs of ordinary words, every other character (separators of
// folders, table rules, control characters) a blank, blanks run together, at
// most 80 characters, no leading dot or dash. Empty when the line has no letter
// or digit.
std::string FileStemOf(const std::string& line) {
  QString stem;
  for (const QChar c : Q(line))
    stem += c.isLetterOrNumber() || QStringLiteral(" .,-()%").contains(c) ? c : QChar(' ');
  stem = stem.simplified().left(kLongestFileStem).trimmed();
  while (stem.startsWith('.') || stem.startsWith('-'))
    stem = stem.mid(1).trimmed();
  const bool hasWord =
      std::any_of(stem.begin(), stem.end(), [](QChar c) { return c.isLetterOrNumber(); });
  return hasWord ? S(stem) : "";
}

}  // namespace

QtPrinter::QtPrinter(DataFolder dataFolder, OpenFile open, Tell tell)
    : dataFolder_(std::move(dataFolder)), open_(std::move(open)), tell_(std::move(tell)) {}

QtPrinter::~QtPrinter() {
  if (painter_)
    KillDocument();
}

bool QtPrinter::SystemHasPrinter() {
  return !QPrinterInfo::defaultPrinter().isNull();
}

// The desktop's opener (xdg-open) hands the file to a viewer and ends: a status
// other than 0 (3, "no method available", when the desktop has no viewer for
// it) means nothing shows the file. An opener that runs the viewer itself is
// still running after a while: it shows the file and is left to run, let go
// when it ends.
bool QtPrinter::OpenWithDefaultProgram(const std::filesystem::path& file) {
  auto opener = std::make_unique<QProcess>();
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start(QStringLiteral("xdg-open"), {Q(file.string())});
  if (!opener->waitForStarted())
    return false;
  if (opener->waitForFinished(kOpenerAnswerMilliseconds))
    return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
  QProcess* showing = opener.release();
  QObject::connect(showing, &QProcess::finished, showing, &QObject::deleteLater);
  return true;
}

void QtPrinter::TellInMessageBox(const std::string& message) {
  platform::MsgBox(message, platform::mb::kInformation, "Wydruk do pliku PDF");
}

double QtPrinter::TextWidth(const platform::TextFont& font, std::string_view text) {
  return QFontMetricsF(DrawingFont(font, kTwipsPerPoint)).horizontalAdvance(Q(text));
}

double QtPrinter::TextHeight(const platform::TextFont& font) {
  return QFontMetricsF(DrawingFont(font, kTwipsPerPoint)).height();
}

QPageLayout QtPrinter::PageLayout(int orientation) const {
  QPageSize size(QPageSize::A4);
  QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres);
  if (printer_ && !toPdf_) {
    size = printer_->pageLayout().pageSize();
    const QMarginsF least = printer_->pageLayout().minimumMargins();
    const double toMillimetres = 25.4 / 72;
    margins = QMarginsF(std::max(margins.left(), least.left() * toMillimetres),
                        std::max(margins.top(), least.top() * toMillimetres),
                        std::max(margins.right(), least.right() * toMillimetres),
                        std::max(margins.bottom(), least.bottom() * toMillimetres));
  }
  return QPageLayout(size, QtOrientation(orientation), margins, QPageLayout::Millimeter);
}

double QtPrinter::PageWidth(int orientation) {
  return PageLayout(orientation).paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinter::PageHeight(int orientation) {
  return PageLayout(orientation).paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

void QtPrinter::BeginPage(int orientation) {
  if (!painter_) {
    BeginDocument(orientation);
    return;
  }
  printer_->setPageLayout(PageLayout(orientation));
  printer_->newPage();
  ScaleToTwips();
}

void QtPrinter::BeginDocument(int orientation) {
  toPdf_ = !SystemHasPrinter();
  firstLine_.clear();
  firstLineY_.reset();
  firstLineDone_ = false;
  if (toPdf_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path folder = platform::FolderEntry(dataFolder_(), "wydruki");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder))
      throw platform::RuntimeError(platform::err::kPathNotFound, "Path not found");
    started_ = platform::Format(platform::Now(), "yyyy-mm-dd hh.nn.ss");
    pdfFile_ = NewPdfFile(folder, "wydruk " + started_);
    printer_->setOutputFileName(Q(pdfFile_.string()));
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  }
  printer_->setDocName(name_.empty() ? QStringLiteral("Trelvin") : Q(name_));
  printer_->setPageLayout(PageLayout(orientation));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    printer_.reset();
    throw platform::RuntimeError(platform::err::kDeviceUnavailable, "Device unavailable");
  }
  ScaleToTwips();
}

void QtPrinter::ScaleToTwips() {
  const double scale = printer_->resolution() / (72 * kTwipsPerPoint);
  painter_->resetTransform();
  painter_->scale(scale, scale);
}

std::filesystem::path QtPrinter::NewPdfFile(const std::filesystem::path& folder,
                                            const std::string& name) const {
  std::filesystem::path file = folder / (name + ".pdf");
  for (int copy = 2; std::filesystem::exists(file); ++copy)
    file = folder / (name + " (" + std::to_string(copy) + ").pdf");
  return file;
}

// The first line that holds a word names the PDF file: the texts printed at one
// height, pieces joined by a blank.
void QtPrinter::NoteFirstLine(double y, std::string_view text) {
  if (firstLineDone_)
    return;
  if (firstLineY_ && *firstLineY_ != y) {
    if (!FileStemOf(firstLine_).empty()) {
      firstLineDone_ = true;
      return;
    }
    firstLine_.clear();
  }
  firstLineY_ = y;
  firstLine_ += firstLine_.empty() ? std::string(text) : " " + std::string(text);
}

// The file was begun under a plain name, before its first line was printed; it
// takes the name the printout gave, or else the name of that line when it has
// one. A name that cannot be given leaves the plain one.
void QtPrinter::NamePdfFile() {
  const std::string stem = FileStemOf(name_.empty() ? firstLine_ : name_);
  if (stem.empty())
    return;
  const std::filesystem::path named = NewPdfFile(pdfFile_.parent_path(), stem + " " + started_);
  std::error_code error;
  std::filesystem::rename(pdfFile_, named, error);
  if (!error)
    pdfFile_ = named;
}

// The first file of the program's run is named with the folder every later one
// goes to; later ones open without a word unless no program could show them.
void QtPrinter::ShowPdfFile() {
  const bool opened = open_(pdfFile_);
  if (folderTold_ && opened)
    return;
  std::string message = "Wydruk zapisano w pliku\n" + pdfFile_.string();
  if (!folderTold_)
    message += "\n\nBez drukarki każdy wydruk jest zapisywany jako plik PDF w folderze\n" +
               pdfFile_.parent_path().string();
  if (!opened)
    message += "\n\nŻaden program pulpitu nie otworzył pliku PDF: otwórz plik sam.";
  folderTold_ = true;
  tell_(message);
}

void QtPrinter::PrintText(double x, double y, const platform::TextFont& font,
                          std::string_view text) {
  if (text.empty())
    return;
  if (toPdf_)
    NoteFirstLine(y, text);
  const QFont qtFont = DrawingFont(font, kTwipsPerPoint);
  painter_->setFont(qtFont);
  painter_->setPen(Qt::black);
  painter_->drawText(QPointF(x, y + QFontMetricsF(qtFont).ascent()), Q(text));
}

void QtPrinter::Draw(const platform::Drawing& drawing) {
  Paint(*painter_, drawing, kTwipsPerPoint);
}

void QtPrinter::DrawPicture(double x, double y, double width, double height,
                            const platform::Picture& picture) {
  PaintPicture(*painter_, picture, x, y, width, height);
}

void QtPrinter::EndPage() {}

void QtPrinter::EndDocument() {
  const bool toPdf = toPdf_;
  Finish();
  if (toPdf) {
    NamePdfFile();
    ShowPdfFile();
  }
  name_.clear();
}

void QtPrinter::KillDocument() {
  if (!toPdf_)
    printer_->abort();
  const bool withdrawPdf = toPdf_;
  Finish();
  name_.clear();
  if (withdrawPdf) {
    std::error_code error;
    std::filesystem::remove(pdfFile_, error);
    pdfFile_.clear();
  }
}

void QtPrinter::NameDocument(const std::string& name) {
  name_ = name;
}

void QtPrinter::Finish() {
  painter_->end();
  painter_.reset();
  printer_.reset();
  toPdf_ = false;
}

}  // namespace desktop
