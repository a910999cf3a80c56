#include "common/Printing.h"

#include "common/Modules.h"

namespace quillon {

PrintOutcome PrintOnLandscapePage(const QPixmap& picture, const QString& pdfFile)
{
    using Print = int (*)(const QPixmap&, const QString&);
    const auto print = reinterpret_cast<Print>(ModuleFunction("print", "quillon_print_on_landscape_page"));
    return print ? static_cast<PrintOutcome>(print(picture, pdfFile)) : PrintOutcome::Failed;
}

} // namespace quillon
