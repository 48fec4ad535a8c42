#include "model/SettingsDocument.h"

#include <algorithm>

#include "model/SystemText.h"
#include "model/Utf8Text.h"

namespace wex {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr std::string_view kBlanks = " \t";

#ifdef _WIN32
constexpr const char* kSystemLineEnd = "\r\n";
#else
constexpr const char* kSystemLineEnd = "\n";
#endif

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// "[name]": the name, the blanks around it left out; nullopt for any other line.
std::optional<std::string_view> Heading(std::string_view line) {
    line = Trimmed(line);
    const std::size_t close = line.rfind(']');
    if (!line.starts_with('[') || close == std::string_view::npos || close == 0) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key, value;
};

// "key=value"; nullopt for a comment, a heading and any line without a key.
std::optional<KeyLine> KeyOf(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    const std::size_t equals = line.find('=');
    if (trimmed.starts_with(';') || Heading(line) || equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, Trimmed(line.substr(equals + 1))};
}

std::u16string UnitsOf(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return units;
}

std::string BytesOf(std::u16string_view units, bool bigEndian) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace

SettingsDocument::SettingsDocument(std::string_view bytes) {
    std::string text;
    if (bytes.starts_with(kUtf16LEMark) || bytes.starts_with(kUtf16BEMark)) {
        const bool bigEndian = bytes.starts_with(kUtf16BEMark);
        form_ = bigEndian ? Form::Utf16BE : Form::Utf16LE;
        bytes.remove_prefix(2);
        text = Utf16ToUtf8(UnitsOf(bytes, bigEndian));
        if (bytes.size() % 2) oddByte_ = bytes.back();
    } else if (bytes.starts_with(kUtf8Mark)) {
        form_ = Form::Utf8Marked;
        text = bytes.substr(kUtf8Mark.size());
    } else {
        text = bytes;
    }
    // CR, LF and CRLF each end a line, as Windows' own reader takes them. A lone CR is written back
    // as CRLF: a reader that ends lines at LF alone would take a file of mixed ends otherwise.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const bool crlf = text.compare(end, 2, "\r\n") == 0;
        const std::string_view ending = end == text.size() ? "" : text[end] == '\n' ? "\n" : "\r\n";
        lines_.push_back({text.substr(start, end - start), std::string(ending)});
        start = end + (crlf ? 2 : 1);
    }
#ifdef _WIN32
    if (form_ == Form::Utf8Marked) ToUtf16();  // Windows' own reader takes no UTF-8
#endif
}

std::optional<std::string> SettingsDocument::Value(std::string_view section, std::string_view key) const {
    const std::optional<Range> range = FindSection(section);
    if (!range) return std::nullopt;
    for (std::size_t i = range->begin; i < range->end; ++i) {
        const std::optional<KeyLine> line = KeyOf(lines_[i].text);
        if (!line || !SameName(line->key, key)) continue;
        const std::string_view value = line->value.substr(0, line->value.find('\0'));
        return Decoded(Trimmed(value));
    }
    return std::nullopt;
}

void SettingsDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string stored(value);
    if (form_ == Form::Plain) {
        if (std::optional<std::string> system = Utf8ToSystemText(value))
            stored = std::move(*system);
        else
            ToUtf16();
    }
    std::optional<Range> range = FindSection(section);
    if (!range) {
        if (!lines_.empty()) EndLine(lines_.back());
        if (!lines_.empty() && !Trimmed(lines_.back().text).empty()) lines_.push_back({"", NewLineEnd()});
        lines_.push_back({"[" + std::string(section) + "]", NewLineEnd()});
        range = Range{lines_.size(), lines_.size()};
    }
    std::optional<std::size_t> first;
    std::size_t last = range->begin;  // after the last line that is not blank
    for (std::size_t i = range->begin; i < range->end;) {
        const std::optional<KeyLine> line = KeyOf(lines_[i].text);
        if (line && SameName(line->key, key) && first) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            --range->end;
            continue;
        }
        if (line && SameName(line->key, key)) first = i;
        if (!Trimmed(lines_[i].text).empty()) last = i + 1;
        ++i;
    }
    if (first) {
        lines_[*first].text = std::string(KeyOf(lines_[*first].text)->key) + "=" + stored;
        return;
    }
    EndLine(lines_[last - 1]);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last), {std::string(key) + "=" + stored, NewLineEnd()});
}

std::string SettingsDocument::Bytes() const {
    std::string text;
    for (const Line& line : lines_) text += line.text + line.end;
    switch (form_) {
    case Form::Plain: return text;
    case Form::Utf8Marked: return std::string(kUtf8Mark) + text;
    case Form::Utf16LE: return std::string(kUtf16LEMark) + BytesOf(Utf8ToUtf16(text), false) + oddByte_;
    case Form::Utf16BE: return std::string(kUtf16BEMark) + BytesOf(Utf8ToUtf16(text), true) + oddByte_;
    }
    return text;
}

std::optional<SettingsDocument::Range> SettingsDocument::FindSection(std::string_view section) const {
    const auto isHeading = [&](const Line& line) { return Heading(line.text).has_value(); };
    const auto heading = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        const std::optional<std::string_view> name = Heading(line.text);
        return name && SameName(*name, section);
    });
    if (heading == lines_.end()) return std::nullopt;
    const auto next = std::find_if(heading + 1, lines_.end(), isHeading);
    return Range{static_cast<std::size_t>(heading + 1 - lines_.begin()), static_cast<std::size_t>(next - lines_.begin())};
}

// A file without a mark is in the system's encoding, decided value by value elsewhere than on
// Windows; a marked UTF-8 file may still hold a value a Windows program wrote in its own.
std::string SettingsDocument::Decoded(std::string_view text) const {
    switch (form_) {
    case Form::Plain: return SystemTextToUtf8(text);
    case Form::Utf8Marked: return IsUtf8(text) ? std::string(text) : SystemTextToUtf8(text);
    case Form::Utf16LE:
    case Form::Utf16BE: return std::string(text);
    }
    return std::string(text);
}

// The lines as text, so that every character has its form in the file.
void SettingsDocument::ToUtf16() {
    for (Line& line : lines_) line.text = Decoded(line.text);
    form_ = Form::Utf16LE;
}

// The file's own line end, else the system's.
std::string SettingsDocument::NewLineEnd() const {
    const auto ended = std::find_if(lines_.begin(), lines_.end(), [](const Line& line) { return !line.end.empty(); });
    return ended != lines_.end() ? ended->end : kSystemLineEnd;
}

// The last line of a file may lack its end before a line is put after it.
void SettingsDocument::EndLine(Line& line) const {
    if (line.end.empty()) line.end = NewLineEnd();
}

}  // namespace wex
