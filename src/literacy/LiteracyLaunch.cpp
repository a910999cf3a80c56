#include "literacy/LiteracyLaunch.h"

#include "literacy/LiteracyRosterPicker.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerFiles.h"

#include <optional>

namespace quillon {
namespace {

// The class of roster n on the board, read whole before the board is touched; a picker row
// gives its class name.
void openBoard(const QString& rosterNum, const std::optional<QString>& className)
{
    const literacy::TrackerClass onFile = literacy::ReadTrackerClass(rosterNum, literacy::EnglishWeekdayName(Today()));
    LiteracyBoard& board = forms::the<LiteracyBoard>();
    board.SetUpForClass(onFile);
    board.setClassTitle(className);
    board.Show();
}

} // namespace

void OpenLiteracyOnRosterInUse(const QString& rosterNum)
{
    openBoard(rosterNum, std::nullopt);
}

void ShowLiteracyPicker()
{
    forms::the<LiteracyRosterPicker>().Show();
}

void OpenLiteracyFromPicker(int n, const QString& className)
{
    openBoard(QString::number(n), className);
}

} // namespace quillon
