#include "common/Workbook.h"

#include "common/Failure.h"
#include "common/FileWriter.h"
#include "common/Modules.h"
#include "common/modules/WorkbookModule.h"

namespace quillon {

void SaveWorkbook(const QString& relative, const QList<QStringList>& rows, int fittedColumns)
{
    // The spreadsheet library, with its zip and crypto libraries, is loaded at the first export.
    const auto write = QUILLON_MODULE_FUNCTION("workbook", quillon_write_workbook_file);
    if (write == nullptr)
        throw Failure(Failure::Action::Write, relative,
                      QStringLiteral("the part of Quillon that writes spreadsheets is missing from its folder"));
    // The library writes only to a file it is named; the writer names its temporary.
    SaveFileThrough(relative, [&](const QString& path) {
        const QString reason = write(path, rows, fittedColumns);
        if (!reason.isEmpty())
            throw Failure(Failure::Action::Write, relative, reason);
    });
}

} // namespace quillon
