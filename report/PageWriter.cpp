// Placing texts by the room they take: rows whose value gives way to a long label, texts shrunk
// to their box, file names shortened in the middle or broken over lines.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/Utf8Text.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

constexpr double kPointStep = 0.1;
constexpr double kSmallestPoints = 1;
constexpr char kEllipsis[] = "\u2026";

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = std::max<std::size_t>(DecodeUtf8(text, i, cp), 1);
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string Joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += characters[i];
    return text;
}

}  // namespace

void PageWriter::Write(double x, double y, std::string text) {
    if (text.empty()) return;
    page_.emplace_back(std::in_place_type<Text>, Text{x, y, font_, std::move(text)});
    spans_.push_back({x, y, y + height_});
}

void PageWriter::WriteFitted(double x, double y, std::string text, double width, double height) {
    const double chosen = font_.points;
    SetSize(FittedPoints(metrics_, font_, text, width, height));
    Write(x, y, std::move(text));
    SetSize(chosen);
}

double PageWriter::RoomEnd(double x, double y) const {
    const double bottom = y + height_;
    double end = kRightEdge;
    for (const Span& span : spans_)
        if (span.x > x && span.top < bottom && y < span.bottom) end = std::min(end, span.x - kGap);
    return end;
}

int PageWriter::WriteRow(double labelX, double valueX, double y, std::string label, std::string value) {
    const double room = RoomEnd(labelX, y);
    const double labelPoints = FittedPoints(metrics_, font_, label, room - labelX, Height());
    const double labelEnd = labelX + metrics_.Width({font_.name, labelPoints}, label);
    const double x = std::max(valueX, labelEnd + kGap);
    const bool fits = x + Width(value) <= room;
    WriteFitted(labelX, y, std::move(label), room - labelX, Height());
    if (fits) {
        Write(x, y, std::move(value));
        return 1;
    }
    const double next = y + kRowPitch;
    WriteFitted(valueX, next, std::move(value), RoomEnd(valueX, next) - valueX, Height());
    return 2;
}

double FittedPoints(const TextMetrics& metrics, const Font& font, std::string_view text, double width, double height) {
    const auto fits = [&](double points) {
        const Font sized{font.name, points};
        return metrics.Width(sized, text) <= width && metrics.Height(sized) <= height;
    };
    if (fits(font.points)) return font.points;
    const double scale = std::min(width / std::max(metrics.Width(font, text), std::numeric_limits<double>::min()),
                                  height / metrics.Height(font));
    double points = std::floor(font.points * std::max(scale, 0.0) / kPointStep) * kPointStep;
    while (points > kSmallestPoints && !fits(points)) points -= kPointStep;
    return std::max(points, kSmallestPoints);
}

std::string ShortenedName(const TextMetrics& metrics, const Font& font, std::string_view name, double width) {
    const auto fits = [&](const std::string& text) { return metrics.Width(font, text) <= width; };
    if (fits(std::string(name))) return std::string(name);
    const std::vector<std::string> characters = Characters(name);
    const auto dot = std::find(characters.rbegin(), characters.rend(), ".");
    const std::size_t stem = dot == characters.rend() ? characters.size()
                                                      : static_cast<std::size_t>(characters.rend() - dot - 1);
    const std::string extension = Joined(characters, stem, characters.size());
    // Characters go from the stem, its end keeping two thirds of what stays: dates and numbers
    // that tell files apart stand there.
    for (std::size_t kept = stem; kept-- > 0;) {
        const std::size_t head = kept / 3;
        const std::string text = Joined(characters, 0, head) + kEllipsis + Joined(characters, stem - (kept - head), stem) + extension;
        if (fits(text)) return text;
    }
    // Not even the extension fits: as much of the end as does.
    for (std::size_t from = 1; from < characters.size(); ++from) {
        const std::string text = kEllipsis + Joined(characters, from, characters.size());
        if (fits(text)) return text;
    }
    return kEllipsis;
}

std::vector<std::string> BrokenToWidth(const TextMetrics& metrics, const Font& font, std::string_view text, double width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& character : Characters(text)) {
        if (!line.empty() && metrics.Width(font, line + character) > width) lines.push_back(std::move(line));
        line += character;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace wex::report
