#pragma once
// Printing a picture, through the print module loaded at the first print.
#include <QPixmap>
#include <QString>

namespace quillon {

enum class PrintOutcome { Printed, NoPrinter, Failed };

// Prints `picture` whole and as large as it fits on one landscape page of the default printer,
// or into the PDF file `pdfFile` when one is given (no printer needed then).
PrintOutcome PrintOnLandscapePage(const QPixmap& picture, const QString& pdfFile = {});

} // namespace quillon
