#include "ui/window/ReportPreview.h"

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/qt/ReportPainter.h"

namespace wex {

void ShowReportPreview(QWidget* parent, const std::vector<report::Page>& pages, const QString& jobName) {
    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    QPrinter printer(installed, QPrinter::HighResolution);
    if (installed.isNull()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    printer.setDocName(jobName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("PrintPreview");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&pages](QPrinter* device) { report::PaintReport(*device, pages); });
    preview.exec();
}

}  // namespace wex
