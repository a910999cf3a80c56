/*
 * Passes printing on to a function looked up in the print module.
 */
#include "common/Printing.h"

#include "common/Modules.h"
#include "common/modules/PrintModule.h"

namespace quillon {

PrintOutcome PrintOnLandscapePage(const QPixmap& picture, const QString& pdfFile)
{
    const auto print = QUILLON_MODULE_FUNCTION("print", quillon_print_on_landscape_page);
    // The returned value must follow PrintOutcome's order, 0 being Printed; a null function gives
    // Failed.
    return print ? static_cast<PrintOutcome>(print(picture, pdfFile)) : PrintOutcome::Failed;
}

} // namespace quillon
