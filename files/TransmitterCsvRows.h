#pragma once
// The checks of the rows of a transmitter CSV file, once the parser has split them into fields.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "files/TransmitterCsv.h"

namespace wex {

using CsvFields = std::vector<std::string>;

class CsvRows {
public:
    // A file replaces the whole table. Pasted rows (`pasteAt`, the entry of the first row without
    // a number) change only the entries they name; their codes are checked once all are read.
    CsvRows(const TIOBuffer& image, int txs, std::optional<int> pasteAt = std::nullopt);

    // The header names the nine columns, in any order, among columns of the user's own, which
    // are left aside. False when it does not: nothing more is read.
    bool Header(const CsvFields& names);
    // One row: checked, and kept in the new table when it passes.
    void Row(int line, const CsvFields& fields);
    void Refuse(const CsvProblem& problem);

    // The checks that wait for every row: the codes of pasted rows against the table they make.
    void Finish();
    CsvImport Result() const;
    bool Ok() const;  // no problem so far

private:
    // A pasted row that passed, waiting for its code to be checked.
    struct Pasted {
        int line;
        int number;
        std::optional<int> type;  // none for a code of no type
        int code;
        bool kept;                // the entry's own code, which it may go on sharing
    };
    std::optional<int> NextPasteEntry();

    std::array<std::size_t, kCsvColumns> position_{};  // where each column stands in the file
    std::array<bool, kCsvColumns> seen_{};             // which columns the header names
    const TIOBuffer& image_;                           // the configuration the rows are read for
    TIOBuffer scratch_;                                // the image with the new table
    std::array<int, kTransmitterCount + 1> lineOf_{};  // the line that gave entry k
    int txs_;
    std::optional<int> pasteAt_;  // where the next row without a number looks for its entry
    int firstPasted_ = 0;         // the entry the first such row writes, used or not
    std::vector<Pasted> pasted_;
    CsvImport result_;
};

}  // namespace wex
