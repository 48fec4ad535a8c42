#include "ui/window/ReportPreview.h"

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/qt/ReportPainter.h"

namespace wex {

void ShowReportPreview(QWidget* parent, const report::Report& report, const QString& printerName) {
    const QPrinterInfo installed = printerName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName);
    QPrinter printer(installed, QPrinter::HighResolution);
    if (installed.isNull()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    printer.setDocName(QString::fromStdString(report.title));
    printer.setCreator(QString::fromStdString(report.creator));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("PrintPreview");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* device) { report::PaintReport(*device, report.pages); });
    preview.exec();
}

}  // namespace wex
