// A roster saved as one unit whose last steps the disk refuses: no window reads the roster half
// saved, and once the disk lets the save finish, every student keeps their own values.
#include "bank/BankLaunch.h"
#include "bank/BankBoard.h"
#include "common/SystemFiles.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "rosters/RosterFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <cerrno>

namespace quillon::test {
namespace {

class UnfinishedSave : public ProgramFixture {
protected:
    ~UnfinishedSave() override { systemfiles::SetSaveCallFault(nullptr); }

    QStringList pointsOnFile() const
    {
        return CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::BankAccount, QStringLiteral("1")))).mid(0, 2);
    }
    void openTheBank()
    {
        forms::Dispatch(forms::EventSource{}, [] { OpenBankOnRoster(QStringLiteral("1")); });
    }
};

// The roster editor deletes the first student: every later student moves up a slot with their
// points. The points file is refused its place after the names took theirs.
TEST_F(UnfinishedSave, TheBankBoardNeverOpensOnARosterHalfSaved)
{
    const QString ben = QStringLiteral("Ben");
    const QString cleo = QStringLiteral("Cleo");
    WriteRoster(1, {.names = {QStringLiteral("Ava"), ben, cleo}, .className = QStringLiteral("Room"), .studentValues = true});
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("1")});
    RosterChooser::Roster_Click(1);
    RosterEditor& editor = *forms::find<RosterEditor>();
    Click(editor.DeleteStudent[0]);
    bool mended = false;
    systemfiles::SetSaveCallFault([&](systemfiles::SaveCall call, const QString& path) {
        const bool points = path.endsWith(QLatin1String("RosterBankAccount1.txt"));
        return !mended && call == systemfiles::SaveCall::Rename && points ? ENOSPC : 0;
    });
    Click(editor.SaveRosterButton);
    ASSERT_EQ(failures.size(), 1u) << "the save is told as failed";
    failures.clear();

    openTheBank();
    EXPECT_EQ(failures.size(), 1u) << "the board does not open while the save waits";
    failures.clear();
    const BankBoard* refused = forms::find<BankBoard>();
    EXPECT_TRUE(!refused || !refused->visible());

    mended = true;
    openTheBank();
    BankBoard& board = forms::the<BankBoard>();
    ASSERT_TRUE(board.visible());
    EXPECT_EQ(board.bank.countText(0), StudentValues(ben).points);
    EXPECT_EQ(board.bank.countText(1), StudentValues(cleo).points);
    board.Close(forms::CloseReason::User);
    EXPECT_EQ(pointsOnFile(), (QStringList{StudentValues(ben).points, StudentValues(cleo).points}));
    // The students' own avatars are names only, with no pictures: those are told, nothing else.
    for (const ReportedFailure& failure : failures) {
        if (failure.failure.action() != Failure::Action::LoadPicture)
            ADD_FAILURE() << failure.message().toStdString();
    }
}

} // namespace
} // namespace quillon::test
