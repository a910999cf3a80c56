// Opening the board on a class, setting it up from the roster's files, and its save points.
#include "bank/BankV3.h"

#include "bank/AreyousureBANK.h"
#include "bank/PointsDialog.h"
#include "common/Numbers.h"
#include "common/SaveBatch.h"

namespace quillon {
namespace {

const QString kPlaceholderName = QStringLiteral("Student Name");

QStringList textsOf(const forms::ControlArray<forms::Field, BankV3::kSlots, 0>& fields)
{
    QStringList texts;
    for (const forms::Field& field : fields)
        texts.append(field.text());
    return texts;
}

} // namespace

void BankV3::OpenOnRoster(const QString& rosterNum, const QString& className)
{
    if (!lastSetUp.sameClass(rosterNum, className)) {
        // Its own roster reaches the files first, so the read below sees the latest points.
        const bool another = holdsSetUp() && RosterNumTXT.text() != rosterNum;
        if (holdsSetUp() && !another)
            SaveTheBoard();
        // Everything is read before anything changes: a roster that cannot be read leaves the
        // board and the files as they were. No point is lost: the roster on the board reaches
        // its files before another is put on it.
        const bank::BankRoster roster = readRoster(rosterNum);
        if (another)
            SaveTheBoard();
        SetUpForRoster(roster, className);
    }
    setCaption(BankTitle(className));
    CheckNumStudents();
    ConvertPointsToGraphics();
    Show();
}

bank::BankRoster BankV3::readRoster(const QString& rosterNum) const
{
    return bank::LoadBankRoster(rosterNum, {GivePointsONorOFFTXT.text(), ShowPointsTXT.text()});
}

void BankV3::SetUpForRoster(const bank::BankRoster& roster, const QString& className)
{
    const QString& rosterNum = roster.rosterNum;
    lastSetUp.record(rosterNum, className);
    RosterNumTXT.setText(rosterNum);
    closeWindowsOfOtherRosters();
    adopt(roster);
    // A new class starts with plain panels: standard buttons and backgrounds, nobody absent.
    for (int i = 0; i < kSlots; ++i) {
        StudentPanel& panel = Panel[i];
        putPicture(panel.Add1GREEN, bank::kStandardPlus, QStringLiteral("Add1GREEN"));
        putPicture(panel.Minus1RED, bank::kStandardMinus, QStringLiteral("Minus1RED"));
        panel.StudentBankBack.setPicture(design(QStringLiteral("StudentBankBack")));
        AbsentText[i].setText(QString());
        panel.StudentPointsLBL.setCaption(PointCountLBL[i].text());
    }
    CheckNumStudents();
    LoadClassAvatars();
    LoadClassNameBacks();
    CheckForStudentName();
    CheckForPointMenu();
    // The class is on the board now; a switch file that cannot be rewritten is told, and the
    // opening goes on.
    try {
        LoadWhetherPointsAREQuestions();
    } catch (const Failure& failure) {
        ReportFailure(failure, QStringLiteral("save whether the points bank hides its points"),
                      QStringLiteral("The points bank opened all the same."));
    }
}

void BankV3::adopt(const bank::BankRoster& roster)
{
    StudentNum.setText(roster.studentNum);
    for (int i = 0; i < kSlots; ++i) {
        const bank::BankStudent& student = roster.students[static_cast<std::size_t>(i)];
        Panel[i].StudentLBL.setCaption(student.name);
        PointCountLBL[i].setText(student.countText());
        StudentAvatarPathTXT[i].setText(student.avatarPath);
        StudentNameBackPATHTxt[i].setText(student.nameBackPath);
    }
    GivePointsONorOFFTXT.setText(roster.pointMenu);
    ShowPointsTXT.setText(roster.showPoints);
}

void BankV3::CheckNumStudents()
{
    const int shown = ExactNumberUpTo(StudentNum.text(), kSlots);
    for (int i = 0; i < kSlots; ++i)
        Panel[i].StudentBankBack.setVisible(i < shown);
}

void BankV3::LoadClassAvatars()
{
    for (int i = 0; i < kSlots; ++i)
        putPicture(Panel[i].Avatar, StudentAvatarPathTXT[i].text(), QStringLiteral("Avatar"));
}

void BankV3::LoadClassNameBacks()
{
    for (int i = 0; i < kSlots; ++i)
        putPicture(Panel[i].StudentNameBack, StudentNameBackPATHTxt[i].text(), QStringLiteral("StudentNameBack"));
}

void BankV3::CheckForStudentName()
{
    for (StudentPanel& panel : Panel) {
        if (panel.StudentLBL.caption() == kPlaceholderName)
            panel.StudentLBL.setCaption(QString());
    }
}

// ---- Saving

void BankV3::SaveTheBoard()
{
    if (!holdsSetUp())
        return;
    bank::SaveBank({RosterNumTXT.text(), textsOf(PointCountLBL), textsOf(StudentNameBackPATHTxt), GivePointsONorOFFTXT.text()});
}

void BankV3::SaveStudentNameBackPaths()
{
    if (!holdsSetUp())
        return;
    const QString rosterNum = RosterNumTXT.text();
    SaveBatch({
        {rosters::RosterFile(rosters::stem::NameBacks, rosterNum), textsOf(StudentNameBackPATHTxt)},
        {rosters::RosterFile(rosters::stem::BankAccount, rosterNum), textsOf(PointCountLBL)},
    });
}

void BankV3::ExitButton_Click()
{
    SaveTheBoard();
    Hide();
    StopAllSound();
}

void BankV3::Form_QueryUnload(forms::CloseReason reason)
{
    if (reason == forms::CloseReason::User) {
        // A refused save stops the closing, so the points stay on the board.
        SaveTheBoard();
        StopAllSound();
        if (AreyousureBANK* prompt = forms::find<AreyousureBANK>())
            prompt->Close();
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

void BankV3::SaveIfHoldingRoster(const QString& rosterNum)
{
    BankV3* board = forms::find<BankV3>();
    if (board && board->holdsSetUp() && board->RosterNumTXT.text() == rosterNum)
        board->SaveTheBoard();
}

void BankV3::SetUpAfreshIfHolding(const QString& rosterNum)
{
    BankV3* board = forms::find<BankV3>();
    if (board && board->holdsSetUp() && board->RosterNumTXT.text() == rosterNum)
        board->setUpAfresh();
}

void BankV3::setUpAfresh()
{
    // Windows and the panel acting on a student close: the student may have moved or gone.
    StudentOptionsBANK.setVisible(false);
    optionsSlot_ = 0;
    forms::close<AreyousureBANK>();
    ClosePointWindows();
    const QString rosterNum = RosterNumTXT.text();
    try {
        const QString className = rosters::ReadClassName(rosterNum);
        SetUpForRoster(readRoster(rosterNum), className);
        setCaption(BankTitle(className));
        CheckNumStudents();
        ConvertPointsToGraphics();
    } catch (const Failure&) {
        // The old set-up is never saved over the new files: the board closes without saving.
        lastSetUp.forget();
        Close(forms::CloseReason::Program);
        throw;
    }
}

} // namespace quillon
