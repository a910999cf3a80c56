// The store: the class's names, the preview card, and banner purchases that take their price
// from the board and save the banner with the counts.
#include "app/DockBar.h"
#include "rewards/Banners.h"
#include "support/rewards_fixture.h"

namespace quillon::test {
namespace {

using RewardsStore = RewardsFixture;

const QString kChaChing = QStringLiteral("\\chaching.WAV");
// Written out in full and not taken from kBanners, so the test of the blue banner does not compare
// the table with itself.
const QString kBlue = QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackBlue3.bmp");

// Looks up a banner's row by its control name, so the cases do not depend on the order of the
// table. A name that is not there throws and fails the test instead of buying some other banner.
std::size_t rowOf(const char* control)
{
    for (std::size_t row = 0; row < rewards::kBanners.size(); ++row) {
        // Wrapped in QLatin1String to compare the characters; two plain char pointers would
        // compare addresses.
        if (QLatin1String(rewards::kBanners[row].control) == QLatin1String(control))
            return row;
    }
    throw std::invalid_argument(control);
}

TEST_F(RewardsStore, ShowsTheClasssNamedSlotsOnlyAndNothingForSaleBeforeAChoice)
{
    // Two kinds of slot must stay hidden: one inside the class without a name, and those with a
    // name beyond the class size of 12.
    QStringList names = namesOf(14);
    names[3].clear(); // slot 4 holds no student
    writeRoster(kOne, names, {}, QStringLiteral("Room 12"), QStringLiteral("12")); // slots 13, 14 beyond the class
    Store& shop = store(boardOn(kOne));
    QList<int> shown;
    // Runs over every slot of the board, not just the class, so a panel shown by mistake further
    // down is caught. The list holds slot numbers from 1, the controls are indexed from 0.
    for (int i = 0; i < BankBoard::kSlots; ++i) {
        if (shop.NameBackContainer[i].visible())
            shown << i + 1;
    }
    EXPECT_EQ(shown, (QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Six down the first column, five down the next: slot 12 heads the third column.
    EXPECT_EQ(shop.NameBackContainer[5].top(), 8040);
    EXPECT_EQ(shop.NameBackContainer[11].left(), 4920);
    // Places go by slot number, not by how many panels show. With slot 4 hidden, slot 12 is the
    // eleventh panel shown; if the gap were closed up it would end the second column instead of
    // heading the third.
    EXPECT_EQ(shop.NameBackContainer[11].top(), 5640);
    // Before a name is clicked only the first step shows; the card and the banner colours wait for
    // a student.
    EXPECT_TRUE(shop.Step1.visible());
    EXPECT_FALSE(shop.StudentBankBack.visible());
    EXPECT_FALSE(shop.ColorOptionsBack.visible());
    EXPECT_FALSE(wasPlayed(kChaChing));
}

TEST_F(RewardsStore, ANameClickShowsThatStudentsPanelOnTheCard)
{
    // The counts sit on both sides of the border: up to 100 the card shows a picture of the
    // number, from 101 on a text label.
    writeRoster(kOne, namesOf(3), {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("101")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);

    struct Expect {
        int slot;
        bool picture;
        QString text;
    };
    // The order is chosen for the changes between the two displays: slot 2 starts with the
    // picture, slot 3 switches to text, and slot 1 has to bring the picture back and hide the text
    // again.
    for (const Expect& e : {Expect{2, true, QString()}, Expect{3, false, QStringLiteral("101")}, Expect{1, true, QString()}}) {
        Click(shop.SignInNameLBL[e.slot - 1]);
        EXPECT_EQ(shop.StudentLBL.caption(), namesOf(3)[e.slot - 1]);
        // The board is told the choice as a slot number from 1, although the click went to index
        // slot - 1.
        EXPECT_EQ(board.StudentSelectedTXT.text(), QString::number(e.slot));
        EXPECT_EQ(shop.QuestionMark.visible(), e.picture) << e.slot;
        EXPECT_EQ(shop.StudentPointsLBL.visible(), !e.picture) << e.slot;
        if (!e.picture) {
            EXPECT_EQ(shop.StudentPointsLBL.caption(), e.text);
        }
        // The card repeats the student's own panel, so avatar and banner are compared with the
        // board and not with fixed paths.
        EXPECT_EQ(shop.Avatar.picture().path, panelOf(board, e.slot).Avatar.picture().path);
        EXPECT_EQ(shop.StudentNameBack.picture().path, panelOf(board, e.slot).StudentNameBack.picture().path);
    }
    // Slot 1 was clicked last and has no points, so the card is left with the picture for 0.
    EXPECT_TRUE(shop.QuestionMark.picture().path.endsWith(QStringLiteral("\\0.bmp")));
    EXPECT_TRUE(shop.ColorOptionsBack.visible());
    EXPECT_FALSE(shop.Step1.visible());
    expectPaints(shop);
}

// A purchase for the chosen student: enough points buy (the price taken, the banner on the card
// and the board, banners and counts saved together, the cash sound); too few bring the message
// and change nothing.
struct PurchaseCase {
    // The points of the second student before the click; the case's banner is then tried once.
    const char* count;
    const char* banner;
    const char* countAfter; // empty when refused
    const char* name;
};

class StorePurchase : public RewardsFixture, public testing::WithParamInterface<PurchaseCase> {};

// Checks one purchase in each place it must reach: the board's values, the two files, the card,
// the student's panel, the sound and the message.
TEST_P(StorePurchase, TakesThePriceOrRefuses)
{
    const PurchaseCase& c = GetParam();
    // The count goes to slot 2 while slot 1 has 0, so a purchase charged to the first student
    // would not pass.
    writeRoster(kOne, namesOf(3), {QStringLiteral("0"), QString::fromLatin1(c.count)});
    BankBoard& board = boardOn(kOne);
    // Taken before the click, because a refused purchase must leave exactly this path on the board
    // and in the file.
    const QString pathBefore = board.bank.StudentNameBackPATHTxt[1];
    Store& shop = store(board);
    Click(shop.SignInNameLBL[1]);
    const std::size_t row = rowOf(c.banner);
    Click(shop.Banner[row].NameBack);

    const rewards::BannerRow& banner = rewards::kBanners[row];
    // An empty text marks a refusal. "0" is not empty, so the case that spends exactly 5 points
    // counts as bought.
    const bool bought = *c.countAfter != '\0';
    const QString countAfter = bought ? QString::fromLatin1(c.countAfter) : QString::fromLatin1(c.count);
    const QString pathAfter = bought ? QString::fromLatin1(banner.path) : pathBefore;
    EXPECT_EQ(board.bank.countText(1), countAfter);
    EXPECT_EQ(board.bank.StudentNameBackPATHTxt[1], pathAfter);
    // The files are read as well as the board: a purchase is saved at once and does not wait for
    // the store to be left.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(1), countAfter);
    EXPECT_EQ(linesOf(rosters::stem::NameBacks, kOne).value(1), pathAfter);
    EXPECT_EQ(wasPlayed(kChaChing), bought);
    // The message is there exactly when the purchase was refused, so a sale must not open it
    // either.
    EXPECT_EQ(forms::find<NotEnoughPointsMessage>() != nullptr, !bought);
    if (bought) {
        // The picture shown and the path stored are two different texts: the card and the panel
        // draw the program's built-in art named after the control, while the board and the file
        // keep the table's path.
        const QString art = QStringLiteral(":/design/Store/") + QLatin1String(banner.control) + QStringLiteral(".pixels");
        EXPECT_EQ(shop.StudentNameBack.picture().path, art);
        EXPECT_EQ(panelOf(board, 2).StudentNameBack.picture().path, art);
    }
    // A refusal for lack of points is an ordinary outcome and is not reported as a failure.
    EXPECT_TRUE(failures.empty());
}

// Standard banners cost 5 and specials 10, and each price is tried with exactly enough and with
// one point too few. Nine points buy a standard and leave 4, but not a special. The largest 32-bit
// count loses 10 without wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Counts, StorePurchase,
    testing::Values(PurchaseCase{"5", "NameBackRED", "0", "ExactlyFiveForAStandard"},
                    PurchaseCase{"4", "NameBackORANGE", "", "FourRefusedAStandard"},
                    PurchaseCase{"10", "NameBackChristmas", "0", "ExactlyTenForASpecial"},
                    PurchaseCase{"9", "NameBackYELLOWRED", "", "NineRefusedASpecial"},
                    PurchaseCase{"9", "NameBackBLUE", "4", "NineBuysAStandard"},
                    PurchaseCase{"150", "NameBackBirthday", "140", "AboveAHundred"},
                    PurchaseCase{"-3", "NameBackPINK", "", "BelowZeroRefused"},
                    PurchaseCase{"2147483647", "NameBackCOTTONCANDY", "2147483637", "TheLargestCount"}),
    NameFrom(&PurchaseCase::name));

TEST_F(RewardsStore, EveryPriceLabelStatesThePriceItsBannerCharges)
{
    // Enough points for one of each banner, so no purchase in the loop is refused.
    writeRoster(kOne, namesOf(1), {QStringLiteral("1000")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    // A double because NumberToText turns it into the text that the board is expected to hold.
    double count = 1000;
    for (std::size_t row = 0; row < rewards::kBanners.size(); ++row) {
        const QString caption = shop.Banner[row].Price.caption();
        EXPECT_EQ(caption, QStringLiteral("Cost: %1 Points").arg(rewards::kBanners[row].price));
        Click(shop.Banner[row].Price); // the label buys as its banner does
        count -= rewards::kBanners[row].price;
        EXPECT_EQ(board.bank.countText(0), NumberToText(count)) << caption.toStdString();
        // The student stays chosen from one purchase to the next, and each new banner replaces the
        // one before.
        EXPECT_EQ(board.bank.StudentNameBackPATHTxt[0], QString::fromLatin1(rewards::kBanners[row].path));
    }
    // The total is written out by hand, since the loop takes its prices from the table and would
    // follow a change there. Eight banners at 5 and four at 10 make 80, which leaves 920.
    EXPECT_EQ(count, 1000 - 8 * 5 - 4 * 10);
}

TEST_F(RewardsStore, TheBlueBannerIsStoredUnderItsOwnFileName)
{
    // Only the fourth student can pay, and 7 less 5 leaves 2, the number looked for on the board
    // below.
    writeRoster(kOne, namesOf(4), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("7")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[3]);
    Click(shop.Banner[rowOf("NameBackBLUE")].NameBack);
    EXPECT_EQ(linesOf(rosters::stem::NameBacks, kOne).value(3), kBlue);
    // The board shows the new banner and count when the store is left.
    Click(shop.DoneButton);
    settle();
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.bank.countText(3), QStringLiteral("2"));
    // The panel's picture has to follow the new count, not only the stored value.
    EXPECT_TRUE(panelOf(board, 4).QuestionMark.picture().path.endsWith(QStringLiteral("\\2.bmp")));
}

TEST_F(RewardsStore, ANewCountAboveAHundredReachesTheBoardAndTheCard)
{
    // 150 less 5 is 145, still above 100, so both places must show the number as text and not as a
    // picture.
    writeRoster(kOne, namesOf(1), {QStringLiteral("150")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    Click(shop.Banner[rowOf("NameBackGREEN")].NameBack);
    EXPECT_EQ(panelOf(board, 1).StudentPointsLBL.caption(), QStringLiteral("145"));
    EXPECT_EQ(shop.StudentPointsLBL.caption(), QStringLiteral("145"));
}

TEST_F(RewardsStore, TheMessageStaysOneWindowAndOkClosesIt)
{
    // The first student cannot pay for a standard banner, the second can.
    writeRoster(kOne, namesOf(2), {QStringLiteral("3"), QStringLiteral("20")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    Click(shop.Banner[0].NameBack);
    NotEnoughPointsMessage* message = forms::find<NotEnoughPointsMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->visible());
    Click(shop.Banner[1].NameBack);
    // The same pointer means the second refusal used the open message again instead of making
    // another.
    EXPECT_EQ(forms::find<NotEnoughPointsMessage>(), message);
    // The store still sells while the message is open.
    Click(shop.SignInNameLBL[1]);
    Click(shop.Banner[0].NameBack);
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("15"));
    Click(message->OkButton);
    // The message's closing is completed here, so that the search below no longer finds it.
    settle();
    EXPECT_EQ(forms::find<NotEnoughPointsMessage>(), nullptr);
    // OK closes the message alone; the store behind it stays open.
    EXPECT_NE(forms::find<Store>(), nullptr);
}

TEST_F(RewardsStore, BuysForTheStudentOnTheCardWhateverTheBoardSelectsMeanwhile)
{
    writeRoster(kOne, namesOf(2), {QStringLiteral("10"), QStringLiteral("10")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    // The board's selection moves to student 2 after the card was filled for student 1. The
    // purchase has to follow the card: student 1 goes from 10 to 5 and student 2 keeps 10.
    board.StudentSelectedTXT.setText(QStringLiteral("2"));
    Click(shop.Banner[0].NameBack);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("5"));
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("10"));
}

TEST_F(RewardsStore, ABannerThatCannotBeSavedIsNotBought)
{
    // Eight points are enough for the banner, so lack of points cannot be the reason that nothing
    // is bought.
    writeRoster(kOne, namesOf(1), {QStringLiteral("8")});
    BankBoard& board = boardOn(kOne);
    const QString pathBefore = board.bank.StudentNameBackPATHTxt[0];
    const QString panelBanner = panelOf(board, 1).StudentNameBack.picture().path;
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    // The count file cannot be replaced: a folder stands in its place.
    removeFile(rosters::RosterFile(rosters::stem::BankAccount, kOne));
    // The file has to be gone first, because a folder cannot be made under a name that a file
    // still holds.
    QDir().mkpath(pathOf(rosters::RosterFile(rosters::stem::BankAccount, kOne)));
    Click(shop.Banner[0].NameBack);

    // The failed save is reported once, not once for each of the two files.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("8"));
    EXPECT_EQ(board.bank.StudentNameBackPATHTxt[0], pathBefore);
    EXPECT_EQ(panelOf(board, 1).StudentNameBack.picture().path, panelBanner);
    // Nothing hinders the banner file itself, yet it keeps the old path: a banner must not reach
    // the disk without its price.
    EXPECT_EQ(linesOf(rosters::stem::NameBacks, kOne).value(0), pathBefore);
    EXPECT_FALSE(wasPlayed(kChaChing));
}

TEST_F(RewardsStore, AfterAClassSwitchNothingCanBeChargedToEitherClass)
{
    writeRoster(kOne, namesOf(2), {QStringLiteral("20"), QStringLiteral("20")});
    // The two classes have different counts, so the numbers checked below tell which class is on
    // the board.
    writeRoster(kTwo, namesOf(2), {QStringLiteral("30"), QStringLiteral("30")}, QStringLiteral("Room 2"));
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    // The second class's banner file is kept byte for byte before the switch, to show afterwards
    // that nothing wrote to it.
    const QByteArray bannersTwo = bytesOf(rosters::RosterFile(rosters::stem::NameBacks, kTwo));

    // Called for its effect alone: the same board now holds the second class, and the store opened
    // for the first has to close.
    boardOn(kTwo, QStringLiteral("Room 2")); // the dock's bank button on another class
    EXPECT_TRUE(shop.isClosed());
    shop.PurchaseNameBack(0); // a click already on its way
    // Called directly, like the purchase before it, as an event that arrives late would be. It
    // must not select slot 2 on a board that now belongs to another class.
    shop.SignInNameLBL_Click(1);
    EXPECT_EQ(board.bank.countText(0), QStringLiteral("30"));
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::NameBacks, kTwo)), bannersTwo);
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(0), QStringLiteral("20"));
    EXPECT_NE(board.StudentSelectedTXT.text(), QStringLiteral("2"));
}

TEST_F(RewardsStore, AStoreWhoseBoardClosedChargesNothing)
{
    writeRoster(kOne, namesOf(2), {QStringLiteral("20")});
    BankBoard& board = boardOn(kOne);
    Store& shop = store(board);
    Click(shop.SignInNameLBL[0]);
    board.Close(forms::CloseReason::User);
    settle();
    // The old board was closed, so its reference is not used any more; the new one is fetched to
    // see whether the late click charged it.
    BankBoard& fresh = forms::the<BankBoard>();
    Click(shop.Banner[0].NameBack);
    EXPECT_EQ(fresh.bank.countText(0), QStringLiteral("0"));
    // The student's saved points are untouched too, so the purchase was lost and not applied to
    // the file alone.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).value(0), QStringLiteral("20"));
    EXPECT_TRUE(shop.isClosed());
}

// The teacher's road: the dock's bank button, Rewards, a ticket draw, the leaders, a banner
// bought; after the dock's Exit the files hold what the board showed.
TEST_F(RewardsStore, FromTheDockThroughEveryRewardTheFilesAgreeWithTheBoard)
{
    // Only the second student has points, which makes the winner of the draw certain whatever the
    // random source gives.
    writeRoster(kOne, namesOf(3), {QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("0")});
    DockBar& dock = forms::the<DockBar>();
    dock.RosNumTXT.setText(QStringLiteral("1"));
    dock.BankButton.onClick();
    BankBoard& board = forms::the<BankBoard>();

    TicketDraw& draw = ticketDraw(board);
    Click(draw.PickAWinnerButton); // the only student with points
    Click(draw.ExitButton);
    settle();
    // Winning takes all the winner's points: 12 become 0.
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("0"));
    board.bank.PointCountLBL[1] = 11; // points earned since

    Click(pointLeaders(board).DoneButton);
    // Each reward is closed and settled before the next is opened from the same board.
    settle();
    Store& shop = store(board);
    Click(shop.SignInNameLBL[1]);
    Click(shop.Banner[rowOf("NameBackPURPLE")].NameBack);
    Click(shop.DoneButton);
    settle();
    EXPECT_TRUE(board.visible());
    // The 11 points set after the draw, less 5 for a standard banner.
    EXPECT_EQ(board.bank.countText(1), QStringLiteral("6"));

    dock.ExitButton_Click();
    settle();
    // Only the first three lines are compared, one for each student; later slots do not matter
    // here.
    EXPECT_EQ(linesOf(rosters::stem::BankAccount, kOne).mid(0, 3),
              (QStringList{QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("0")}));
    // The stored file name is spelled differently from the control NameBackPURPLE, so it is given
    // here in full.
    EXPECT_EQ(linesOf(rosters::stem::NameBacks, kOne).value(1), QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackPurple.bmp"));
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
