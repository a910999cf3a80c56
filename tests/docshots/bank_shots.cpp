// The bank board on a full class, counts shown and hidden, its options panel and the point
// windows.
#include "app/DockBar.h"
#include "bank/AreyousureBANK.h"
#include "bank/EditPointCategories.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "bank_fixture.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

class BankShots : public Shots<BankFixture> {
protected:
    void SetUp() override
    {
        QStringList counts, avatars, banners;
        const QStringList animals = {QStringLiteral("Bear"), QStringLiteral("Cat"), QStringLiteral("Dog"), QStringLiteral("Fox"),
                                     QStringLiteral("Owl"), QStringLiteral("Frog")};
        for (int slot = 1; slot <= 31; ++slot) {
            counts << QString::number((slot * 7) % 60);
            avatars << QStringLiteral("\\ResourceFiles\\Avatars\\%1Avatar.bmp").arg(animals[slot % animals.size()]);
        }
        counts[4] = QStringLiteral("115");
        writeRoster(QStringLiteral("1"), SampleClassNames(), counts);
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, QStringLiteral("1")), avatars);
    }
};

TEST_F(BankShots, FullClassFromTheDock)
{
    DockBar& dock = forms::the<DockBar>();
    dock.RosNumTXT.setText(QStringLiteral("1"));
    dock.BankButton.onClick();
    BankV3& board = forms::the<BankV3>();
    Shoot(board, QStringLiteral("bank-31-students.png"));
}

TEST_F(BankShots, FullClassWithHiddenPoints)
{
    BankV3& board = boardOn(QStringLiteral("1"));
    board.HidePointsButton_Click();
    Shoot(board, QStringLiteral("bank-hidden-points.png"));
}

TEST_F(BankShots, OptionsPanelOverLooksAndAnAbsentMark)
{
    BankV3& board = boardOn(QStringLiteral("1"));
    const struct {
        int index;
        void (BankV3::*button)();
    } dressed[] = {
        {5, &BankV3::MakeSTARStudentButton_Click},
        {11, &BankV3::BirthdayStatusButton_Click},
        {24, &BankV3::MarkasAbsentButton_Click},
    };
    for (const auto& d : dressed) {
        board.StudentLBL_Click(d.index);
        (board.*d.button)();
    }
    board.StudentLBL_Click(24);
    Shoot(board, QStringLiteral("bank-options-panel.png"));
}

TEST_F(BankShots, ResetAllQuestion)
{
    boardOn(QStringLiteral("1")).ResetPoints_Click();
    Shoot(forms::the<AreyousureBANK>(), QStringLiteral("bank-reset-all.png"));
}

TEST_F(BankShots, PointWindowsAndTheCategoryEditor)
{
    boardOn(QStringLiteral("1"));
    forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(4); });
    Shoot(forms::the<GivePoints>(), QStringLiteral("bank-give-points.png"));
    forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(5); });
    Shoot(forms::the<TakeAwayPoints>(), QStringLiteral("bank-take-away-points.png"));
    Click(forms::the<TakeAwayPoints>().EditButton);
    EditPointCategories& editor = forms::the<EditPointCategories>();
    editor.CategoryNumTXT.setText(QStringLiteral("6"));
    Shoot(editor, QStringLiteral("bank-edit-categories.png"));
}

} // namespace
} // namespace quillon::test
