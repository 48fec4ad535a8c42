#include "report/pdf/PdfFile.h"

#include <cstdio>

namespace wex::report::pdf {
namespace {

// Each entry of the table is 20 bytes, its line end included.
std::string XrefEntry(std::size_t offset) {
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    return entry;
}

}  // namespace

int PdfFile::Reserve() {
    bodies_.emplace_back();
    return static_cast<int>(bodies_.size());
}

void PdfFile::Put(int number, std::string body) { bodies_.at(static_cast<std::size_t>(number - 1)) = std::move(body); }

void PdfFile::PutStream(int number, const std::string& data) {
    Put(number, "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream");
}

std::string PdfFile::Finish(int catalog, int info) const {
    // The comment of bytes above 127 tells file transfers that the file is binary.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::string xref = "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        xref += XrefEntry(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
    }
    const std::size_t start = out.size();
    out += xref;
    out += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " + Reference(catalog) + " /Info " +
           Reference(info) + " >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
    return out;
}

std::string Reference(int number) { return std::to_string(number) + " 0 R"; }

}  // namespace wex::report::pdf
