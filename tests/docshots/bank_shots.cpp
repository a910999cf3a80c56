// Pictures of the bank board on a full class, counts shown and hidden, for the docs.
// Written only when QUILLON_SCREENSHOTS names a folder.
#include "app/DockBar.h"
#include "bank/AreyousureBANK.h"
#include "bank/EditPointCategories.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "bank_fixture.h"

namespace quillon::test {
namespace {

class BankScreenshots : public BankFixture {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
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

TEST_F(BankScreenshots, FullClassFromTheDock)
{
    DockBar& dock = forms::the<DockBar>();
    dock.RosNumTXT.setText(QStringLiteral("1"));
    dock.BankButton.onClick();
    BankV3& board = forms::the<BankV3>();
    EXPECT_TRUE(failures.empty());
    SaveScreenshot(board, QStringLiteral("bank-31-students.png"));
}

TEST_F(BankScreenshots, FullClassWithHiddenPoints)
{
    BankV3& board = boardOn(QStringLiteral("1"));
    board.HidePointsButton_Click();
    SaveScreenshot(board, QStringLiteral("bank-hidden-points.png"));
}

TEST_F(BankScreenshots, OptionsPanelOverLooksAndAnAbsentMark)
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
    EXPECT_TRUE(failures.empty());
    SaveScreenshot(board, QStringLiteral("bank-options-panel.png"));
}

TEST_F(BankScreenshots, ResetAllQuestion)
{
    boardOn(QStringLiteral("1")).ResetPoints_Click();
    SaveScreenshot(forms::the<AreyousureBANK>(), QStringLiteral("bank-reset-all.png"));
}

TEST_F(BankScreenshots, PointWindowsAndTheCategoryEditor)
{
    boardOn(QStringLiteral("1"));
    forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(4); });
    SaveScreenshot(forms::the<GivePoints>(), QStringLiteral("bank-give-points.png"));
    forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(5); });
    SaveScreenshot(forms::the<TakeAwayPoints>(), QStringLiteral("bank-take-away-points.png"));
    Click(forms::the<TakeAwayPoints>().EditButton);
    EditPointCategories& editor = forms::the<EditPointCategories>();
    editor.CategoryNumTXT.setText(QStringLiteral("6"));
    SaveScreenshot(editor, QStringLiteral("bank-edit-categories.png"));
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
