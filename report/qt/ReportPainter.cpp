#include "report/qt/ReportPainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "model/SafeWrite.h"

namespace wex::report {
namespace {

// 1270 dots per inch are exactly 50 a millimetre, so the PDF shows the millimetres unrounded.
constexpr int kPdfResolution = 1270;

struct Units {
    double x = 1, y = 1;  // device pixels per millimetre

    static Units Of(const QPagedPaintDevice& device) {
        const QRectF mm = device.pageLayout().paintRect(QPageLayout::Millimeter);
        return {std::round(device.width() / mm.width()), std::round(device.height() / mm.height())};
    }
    QPointF At(double xMm, double yMm) const { return {xMm * x, yMm * y}; }
    // A pen of `mm` rounded to whole pixels; 0 stays the one-pixel pen.
    QPen Pen(double mm) const { return QPen(Qt::black, std::round(mm * x), Qt::SolidLine); }
};

// Without kerning, as the widths of StandardMetrics() are.
QFont ReportFont(const Font& font) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setPointSizeF(font.points);
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

// Measures on an image of the PDF's resolution; one set of metrics a font.
class QtMetrics final : public TextMetrics {
public:
    QtMetrics() : device_(1, 1, QImage::Format_Mono) {
        device_.setDotsPerMeterX(kPdfResolution * 10000 / 254);
        device_.setDotsPerMeterY(kPdfResolution * 10000 / 254);
    }
    // Shaping is the cost of the layout; a report measures the same labels on every page.
    double Width(const Font& font, std::string_view text) const override {
        std::string key(reinterpret_cast<const char*>(&font.points), sizeof font.points);
        key.append(font.name).append(1, '\0').append(text);
        if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
        if (widths_.size() >= kMostWidths) widths_.clear();
        const double width =
            Of(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) / kPixelsPerMm;
        widths_.emplace(std::move(key), width);
        return width;
    }
    double Height(const Font& font) const override {
        const QFontMetricsF& metrics = Of(font);
        return (metrics.ascent() + metrics.descent()) / kPixelsPerMm;
    }

private:
    static constexpr double kPixelsPerMm = kPdfResolution / 25.4;
    static constexpr std::size_t kMostWidths = 4096;

    const QFontMetricsF& Of(const Font& font) const {
        const auto key = std::make_pair(font.name, font.points);
        auto found = cache_.find(key);
        if (found == cache_.end()) found = cache_.emplace(key, QFontMetricsF(ReportFont(font), &device_)).first;
        return found->second;
    }

    QImage device_;
    mutable std::map<std::pair<std::string, double>, QFontMetricsF> cache_;
    mutable std::unordered_map<std::string, double> widths_;
};

// Paints one page's operations; consecutive texts in the same font share its metrics.
class PagePainter {
public:
    PagePainter(QPainter& painter, Units units) : painter_(painter), units_(units) {}

    void operator()(const Text& text) {
        if (!font_ || !(*font_ == text.font)) SetFont(text.font);
        const QPointF topLeft = units_.At(text.x, text.y);
        painter_.drawText(QPointF(topLeft.x(), topLeft.y() + ascent_), QString::fromStdString(text.text));
    }
    void operator()(const Line& line) {
        painter_.setPen(units_.Pen(line.pen));
        painter_.drawLine(units_.At(line.x1, line.y1), units_.At(line.x2, line.y2));
    }
    void operator()(const Rectangle& rectangle) {
        painter_.setPen(units_.Pen(rectangle.pen));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(units_.At(rectangle.left, rectangle.top), units_.At(rectangle.right, rectangle.bottom)));
    }

private:
    void SetFont(const Font& font) {
        painter_.setFont(ReportFont(font));
        painter_.setPen(QPen(Qt::black));
        ascent_ = QFontMetricsF(painter_.font(), painter_.device()).ascent();
        font_ = font;
    }

    QPainter& painter_;
    Units units_;
    std::optional<Font> font_;
    double ascent_ = 0;
};

// In memory, so that the file is written by the safe writer alone: Qt's own file classes follow
// any link and replace what is no regular file.
// The report as an A4 PDF document with its title and creator; nothing when a page cannot be made.
std::optional<QByteArray> ReportPdf(const Report& report, const PageProgress& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QString::fromStdString(report.creator));
        if (!PaintReport(writer, report.pages, progress)) return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool PaintReport(QPagedPaintDevice& device, const std::vector<Page>& pages, const PageProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const Units units = Units::Of(device);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) return false;
        if (progress) progress(static_cast<int>(i) + 1);
        PagePainter paint(painter, units);
        for (const Operation& op : pages[i]) std::visit(paint, op);
    }
    return painter.end();
}

std::string WriteReportPdf(const std::string& path, const Report& report, const PageProgress& progress) {
    const std::optional<QByteArray> pdf = ReportPdf(report, progress);
    if (!pdf) return "The PDF could not be made";
    return WriteFileReplacing(path, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
}

const TextMetrics& PaintedMetrics() {
    static const QtMetrics metrics;
    return metrics;
}

}  // namespace wex::report
