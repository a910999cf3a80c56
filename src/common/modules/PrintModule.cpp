// Printing, loaded at the first print: Qt Print Support.
#include "common/Printing.h"
#include "common/modules/PrintModule.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

using quillon::PrintOutcome;

extern "C" Q_DECL_EXPORT int quillon_print_on_landscape_page(const QPixmap& picture, const QString& pdfFile)
{
    std::unique_ptr<QPrinter> printer;
    // An empty `pdfFile` means paper, on the system's default printer; any other text is the PDF
    // to write, which needs no printer installed.
    if (pdfFile.isEmpty()) {
        const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
        if (installed.isNull())
            return static_cast<int>(PrintOutcome::NoPrinter);
        printer = std::make_unique<QPrinter>(installed);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    // Set before the painter begins, so the viewport read below is already the landscape page.
    printer->setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(printer.get()))
        return static_cast<int>(PrintOutcome::Failed);
    const QRect page = painter.viewport();
    // As large as the page allows without distortion: 400 x 200 on a page of 3000 x 2000 becomes
    // 3000 x 1500, drawn from the top left corner.
    const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(page.topLeft(), fitted), picture);
    return static_cast<int>(painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed);
}
