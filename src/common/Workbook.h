#pragma once
// A spreadsheet workbook of one sheet, "Sheet1", written whole by the one writer, through the
// workbook module loaded at the first export.
#include <QList>
#include <QString>
#include <QStringList>

namespace quillon {

// Writes row r, column c of `rows` into cell (r + 1, c + 1) of the sheet, each as text, and
// widens the first `fittedColumns` columns to their longest text. Replaces the file at the
// relative program path whole; its folder must exist. Throws Failure when the file cannot be
// written (the workbook module missing too), leaving an earlier file of that name as it was.
void SaveWorkbook(const QString& relative, const QList<QStringList>& rows, int fittedColumns);

} // namespace quillon
