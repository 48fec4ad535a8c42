#pragma once
// The save dialog of the report where the system has no printer: the PDF file to write.
#include <QString>
#include <optional>

class QWidget;

namespace wex::report {

// Starts in `folder` (the program's folder when empty) with `suggestedName` filled in. The chosen
// path, ending in ".pdf", or nothing when cancelled. Replacing an existing file is the caller's
// question.
std::optional<QString> RunReportFileDialog(QWidget* parent, int lang, const QString& folder, const QString& suggestedName);

}  // namespace wex::report
