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

#include <utility>

#include "desktop/fonts.h"
#include "desktop/painting.h"
#include "desktop/qt_text.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/programs.h"

namespace desktop {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kMarginMillimetres = 4;

QPageLayout::Orientation QtOrientation(int orientation) {
  return orientation == platform::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

QtPrinter::QtPrinter(DataFolder dataFolder, OpenFile open)
    : dataFolder_(std::move(dataFolder)), open_(std::move(open)) {}

QtPrinter::~QtPrinter() {
  if (painter_)
    KillDocument();
}

bool QtPrinter::SystemHasPrinter() {
  return !QPrinterInfo::defaultPrinter().isNull();
}

void QtPrinter::OpenWithDefaultProgram(const std::filesystem::path& file) {
  platform::OpenWithDefaultProgram(file.string());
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
  if (toPdf_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    pdfFile_ = NewPdfFile();
    printer_->setOutputFileName(Q(pdfFile_.string()));
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  }
  printer_->setDocName("Trelvin");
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

std::filesystem::path QtPrinter::NewPdfFile() const {
  const std::filesystem::path folder = platform::FolderEntry(dataFolder_(), "wydruki");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder))
    throw platform::RuntimeError(platform::err::kPathNotFound, "Path not found");
  const std::string stem = "wydruk " + platform::Format(platform::Now(), "yyyy-mm-dd hh.nn.ss");
  std::filesystem::path file = folder / (stem + ".pdf");
  for (int copy = 2; std::filesystem::exists(file); ++copy)
    file = folder / (stem + " (" + std::to_string(copy) + ").pdf");
  return file;
}

void QtPrinter::PrintText(double x, double y, const platform::TextFont& font,
                          std::string_view text) {
  if (text.empty())
    return;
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
  const bool shown = toPdf_;
  Finish();
  if (shown)
    open_(pdfFile_);
}

void QtPrinter::KillDocument() {
  if (!toPdf_)
    printer_->abort();
  const bool withdrawPdf = toPdf_;
  Finish();
  if (withdrawPdf) {
    std::error_code error;
    std::filesystem::remove(pdfFile_, error);
    pdfFile_.clear();
  }
}

void QtPrinter::Finish() {
  painter_->end();
  painter_.reset();
  printer_.reset();
  toPdf_ = false;
}

}  // namespace desktop
