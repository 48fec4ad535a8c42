#pragma once
// Text in the settings file's system encoding, for the code page the tests run under: Windows'
// own INI functions read and write the ANSI code page, which is 1252 on most of the users'
// machines, 1250 in central Europe and 932 in Japan; elsewhere the file is UTF-8, and a value that
// is none was written by Windows and is read as Windows-1252.
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace wex::test {

struct SystemSample {
    std::string stored;   // bytes as another program left them in the file
    std::string text;     // what they mean, in UTF-8
    std::string written;  // the bytes the program writes for that text
    std::string letterStored, letter, letterWritten;  // the same for one character
    std::string foreign;  // a character the code page has no form for; none in UTF-8
};

// Ends the tests under a code page they have no sample of.
inline const SystemSample& SystemEncodingSample() {
#ifdef _WIN32
    static const struct {
        unsigned codePage;
        SystemSample sample;
    } samples[] = {
        {1252, {"Caf\xE9 \x80", "Caf\u00E9 \u20AC", "Caf\xE9 \x80", "\xE9", "\u00E9", "\xE9", "\u0141"}},
        {1250, {"\xA3\xF3" "d\x9F \x80", "\u0141\u00F3d\u017A \u20AC", "\xA3\xF3" "d\x9F \x80", "\xB3", "\u0142", "\xB3", "\u6771"}},
        {932, {"\x93\x8C\x8B\x9E", "\u6771\u4EAC", "\x93\x8C\x8B\x9E", "\x93\x8C", "\u6771", "\x93\x8C", "\u00E9"}},
    };
    for (const auto& s : samples)
        if (s.codePage == GetACP()) return s.sample;
    std::fprintf(stderr, "no sample text for code page %u\n", GetACP());
    std::abort();
#else
    static const SystemSample sample{"Caf\xE9 \x80", "Caf\u00E9 \u20AC", "Caf\u00E9 \u20AC", "\xE9", "\u00E9", "\u00E9", ""};
    return sample;
#endif
}

}  // namespace wex::test
