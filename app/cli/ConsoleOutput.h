#pragma once
// wexcli's text is UTF-8. A Windows console shows its own code page, so there the text goes to the
// console through WriteConsoleW; output redirected to a file or a pipe stays UTF-8 bytes.
#include <streambuf>
#include <string>

namespace wex::cli {

#ifdef _WIN32
// UTF-8 text to `handle`: as UTF-16 where it is a console, as the bytes themselves elsewhere.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(void* handle);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool Write(std::string_view text);

    void* handle_;
    bool console_;
    std::string pending_;  // a character whose bytes have not all come yet
};
#endif

// Makes std::cout and std::cerr write that way on Windows; nothing to do elsewhere.
void UseConsoleOutput();

}  // namespace wex::cli
