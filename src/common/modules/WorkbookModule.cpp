// The workbook writer, loaded at the first export: libxlsxwriter with its zip and crypto.
#include "common/modules/WorkbookModule.h"

#include <QFile>
#include <xlsxwriter.h>

#include <algorithm>

namespace {

// A column's width in the sheet's character units: its longest text and a little margin.
double fittedWidth(const QList<QStringList>& rows, int column)
{
    // The least width, so columns of short texts are not narrowed: a longest text of 5 gives 7.5
    // and is raised to this, one of 20 gives 24.
    constexpr double kDefaultWidth = 8.43;
    qsizetype longest = 0;
    // Rows may be shorter than `column`: value() then gives an empty text, where indexing would
    // run past the end.
    for (const QStringList& row : rows)
        longest = std::max(longest, row.value(column).size());
    return std::max(kDefaultWidth, static_cast<double>(longest) * 1.1 + 2);
}

void fill(lxw_worksheet* sheet, const QList<QStringList>& rows, int fittedColumns)
{
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QByteArray text = rows[r][c].toUtf8();
            // An empty text leaves its cell unwritten; the cells after it keep their own columns.
            if (!text.isEmpty())
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.constData(),
                                       nullptr);
        }
    }
    for (int c = 0; c < fittedColumns; ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), fittedWidth(rows, c), nullptr);
}

} // namespace

extern "C" Q_DECL_EXPORT QString quillon_write_workbook_file(const QString& path, const QList<QStringList>& rows,
                                                             int fittedColumns)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (workbook == nullptr)
        return QStringLiteral("the workbook could not be made");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (sheet != nullptr)
        fill(sheet, rows, fittedColumns);
    // Closing both writes the file and frees the workbook, so it is done even when the sheet could
    // not be added, and that failure is returned only afterwards.
    const lxw_error written = workbook_close(workbook);
    if (sheet == nullptr)
        return QStringLiteral("the sheet could not be made");
    return written == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(written));
}
