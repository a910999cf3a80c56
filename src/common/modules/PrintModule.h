#pragma once
// The print module's function, as the module defines it and the program looks it up
// (QUILLON_MODULE_FUNCTION, common/Modules.h).
#include <QPixmap>
#include <QString>

// Prints `picture` as PrintOnLandscapePage says (common/Printing.h); returns its PrintOutcome.
extern "C" Q_DECL_EXPORT int quillon_print_on_landscape_page(const QPixmap& picture, const QString& pdfFile);
