#pragma once
// The checks of the rows of a transmitter CSV file, once the parser has split them into fields.
#include <array>
#include <string>
#include <vector>

#include "files/TransmitterCsv.h"

namespace wex {

using CsvFields = std::vector<std::string>;

class CsvRows {
public:
    CsvRows(const TIOBuffer& image, int txs);

    // The header names the nine columns, in any order, among columns of the user's own, which
    // are left aside. False when it does not: nothing more is read.
    bool Header(const CsvFields& names);
    // One row: checked, and kept in the new table when it passes.
    void Row(int line, const CsvFields& fields);
    void Refuse(const CsvProblem& problem);

    CsvImport Result() const;
    bool Ok() const;  // no problem so far

private:
    std::array<std::size_t, kCsvColumns> position_{};  // where each column stands in the file
    const TIOBuffer& image_;                           // the configuration the rows are read for
    TIOBuffer scratch_;                                // the image with the new table
    std::array<int, kTransmitterCount + 1> lineOf_{};  // the line that gave entry k
    int txs_;
    CsvImport result_;
};

}  // namespace wex
