#include "ui/window/ReportPreview.h"

#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/qt/ReportPainter.h"

namespace wex {

std::string ShowReportPreview(QWidget* parent, const report::Report& report, const QString& printerName) {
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
    std::string failed;
    // Qt's engine would open the file itself, following any link and replacing what is no file.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* device) {
        const QString file = device->outputFormat() == QPrinter::PdfFormat ? device->outputFileName() : QString();
        if (file.isEmpty()) {
            report::PaintReport(*device, report.pages);
            return;
        }
        device->setOutputFileName(QString());
        failed = report::WriteReportPdf(file.toStdString(), report);
    });
    preview.exec();
    return failed;
}

}  // namespace wex
