#pragma once
// The workbook module's function, as the module defines it and the program looks it up
// (QUILLON_MODULE_FUNCTION, common/Modules.h).
#include <QList>
#include <QString>
#include <QStringList>

// Writes the workbook SaveWorkbook describes (common/Workbook.h) to the file `path` names and
// returns why it could not, or an empty text when it was written.
extern "C" Q_DECL_EXPORT QString quillon_write_workbook_file(const QString& path, const QList<QStringList>& rows,
                                                             int fittedColumns);
