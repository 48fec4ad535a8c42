#pragma once
// The report's pages as they will print, in Qt's print preview: on the default printer's paper, or
// on A4 as the PDF has it where the system has no printer. Printing from the preview prints them.
#include <QString>
#include <vector>

#include "report/Wexprint.h"

class QWidget;

namespace wex {

void ShowReportPreview(QWidget* parent, const std::vector<report::Page>& pages, const QString& jobName);

}  // namespace wex
