// Opening the board on a class, setting it up from its model, and its save points.
#include "bank/BankBoard.h"

#include "bank/ResetPointsQuestion.h"
#include "bank/PointsDialog.h"

namespace quillon {

void BankBoard::OpenOnRoster(const QString& rosterNum, const QString& className)
{
    if (!lastSetUp.sameClass(rosterNum, className)) {
        // Its own roster reaches the files first, so the read below sees the latest points.
        const bool another = holdsSetUp() && bank.RosterNumTXT != rosterNum;
        if (holdsSetUp() && !another)
            SaveTheBoard();
        // Everything is read before anything changes: a roster that cannot be read leaves the
        // board and the files as they were. No point is lost: the roster on the board reaches
        // its files before another is put on it.
        const bank::BankModel read = bank::BankModel::Load(rosterNum, bank);
        if (another)
            SaveTheBoard();
        setUp(read, className);
    }
    setCaption(BankTitle(className));
    ConvertPointsToGraphics();
    Show();
}

void BankBoard::setUp(const bank::BankModel& read, const QString& className)
{
    lastSetUp.record(read.RosterNumTXT, className);
    bank.adopt(read);
    closeWindowsOfOtherRosters();
    for (int i = 0; i < kSlots; ++i)
        Panel[i].setUp(bank.names[i], bank.countText(i), bank.StudentAvatarPathTXT[i], bank.StudentNameBackPATHTxt[i],
                       i < bank.StudentNum);
    CheckForPointMenu();
    // The class is on the board now; a switch file that cannot be rewritten is told, and the
    // opening goes on.
    try {
        if (bank.ShowPointsTXT == bank::kOn)
            ShowPointsButton_Click();
        else if (bank.ShowPointsTXT == bank::kOff)
            HidePointsButton_Click();
    } catch (const Failure& failure) {
        ReportFailure(failure, QStringLiteral("save whether the points bank hides its points"),
                      QStringLiteral("The points bank opened all the same."));
    }
}

void BankBoard::ExitButton_Click()
{
    SaveTheBoard();
    Hide();
    StopAllSound();
}

void BankBoard::Form_QueryUnload(forms::CloseReason reason)
{
    if (reason == forms::CloseReason::User) {
        // A refused save stops the closing, so the points stay on the board.
        SaveTheBoard();
        StopAllSound();
        forms::close<ResetPointsQuestion>();
        ClosePointWindows();
        return;
    }
    // The program is ending: save what can be saved and let it end.
    try {
        SaveTheBoard();
    } catch (const Failure& failure) {
        ReportFailure(failure, QStringLiteral("save the points on the points bank"),
                      QStringLiteral("The points bank closed all the same; its files keep the points of its last save."));
    }
}

void BankBoard::SaveIfHoldingRoster(const QString& rosterNum)
{
    if (BankBoard* board = BoardHolding(rosterNum))
        board->SaveTheBoard();
}

void BankBoard::SetUpAfreshIfHolding(const QString& rosterNum)
{
    if (BankBoard* board = BoardHolding(rosterNum))
        board->setUpAfresh();
}

void BankBoard::setUpAfresh()
{
    // Windows and the panel acting on a student close: the student may have moved or gone.
    StudentOptionsBANK.setVisible(false);
    optionsSlot_ = 0;
    forms::close<ResetPointsQuestion>();
    ClosePointWindows();
    try {
        const QString className = rosters::ReadClassName(bank.RosterNumTXT);
        setUp(bank::BankModel::Load(bank.RosterNumTXT, bank), className);
        setCaption(BankTitle(className));
        ConvertPointsToGraphics();
    } catch (const Failure&) {
        // The old set-up is never saved over the new files: the board closes without saving.
        lastSetUp.forget();
        Close(forms::CloseReason::Program);
        throw;
    }
}

} // namespace quillon
