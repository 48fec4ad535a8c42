#pragma once
// A PDF file being put together: numbered objects, then the cross-reference table that gives each
// one's place and the trailer that names the catalogue and the document's information.
#include <string>
#include <vector>

namespace wex::report::pdf {

class PdfFile {
public:
    // The number of a new object, to be given its body by Put before Finish.
    int Reserve();
    void Put(int number, std::string body);
    // A stream object of `data`.
    void PutStream(int number, const std::string& data);
    // The whole file; every reserved object must have its body.
    std::string Finish(int catalog, int info) const;

private:
    std::vector<std::string> bodies_;  // object n at n - 1
};

// "n 0 R", a reference to object n.
std::string Reference(int number);

}  // namespace wex::report::pdf
