#pragma once
// The settings file as its lines, so that a save rewrites only the lines of the keys it sets:
// every other line (keys and sections of others, comments, junk, NUL bytes) stays byte for byte
// in the file's own encoding. Keys and sections are found as Windows' own reader finds them: the
// first section of a name, then the first key of a name in it, both whatever their case, with the
// blanks around key and value left out. CR, LF and CRLF each end a line; the lines keep their LF
// or CRLF, a lone CR becomes CRLF, and a new line ends as the file's lines do.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wex {

class SettingsDocument {
public:
    explicit SettingsDocument(std::string_view fileBytes = {});

    // The value in UTF-8, as it stands in the file up to the line's end (or a NUL byte, where
    // Windows' reader stops); nullopt when the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // `value` is UTF-8 text of one line. The first line of the key is rewritten, its key spelled as
    // the file spells it, and the further lines of the same key in the section are dropped; a
    // missing key goes after the last line of its section, a missing section at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes: in the encoding the file came in, unless it has to change (on Windows a
    // value the ANSI code page cannot hold turns the file into UTF-16).
    std::string Bytes() const;

private:
    enum class Form { Plain, Utf8Marked, Utf16LE, Utf16BE };
    struct Line {
        std::string text;  // in the file's bytes, or UTF-8 for a UTF-16 file
        std::string end;   // "\r\n" or "\n"; for the last line also nothing
    };
    struct Range {
        std::size_t begin, end;  // the lines of a section after its heading
    };

    std::optional<Range> FindSection(std::string_view section) const;
    std::string Decoded(std::string_view text) const;
    void ToUtf16();
    std::string NewLineEnd() const;
    void EndLine(Line& line) const;

    Form form_ = Form::Plain;
    std::vector<Line> lines_;
    std::string oddByte_;  // the last byte of a UTF-16 file of odd length
};

}  // namespace wex
