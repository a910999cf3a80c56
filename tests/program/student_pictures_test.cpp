// One student's picture that cannot be shown (missing, or no picture): every window that shows
// it shows the default in its place (a count its text), the teacher is told once which file,
// and nothing else stops.
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "support/rewards_fixture.h"

namespace quillon::test {
namespace {

// A table of windows is run twice, once with a picture file removed and once with it overwritten
// by text. Each row names the file and a function that opens the window and returns what it shows
// as a Seen; the test compares that with the row's expectation and demands exactly one failure.
// The class is written first, then the file is broken, and only then does a window open, so the
// first look at the picture already finds it bad. Two further tests follow one missing avatar
// across several windows and through the choice of a new one.
const QString kBear = QStringLiteral("\\ResourceFiles\\Avatars\\BearAvatar.bmp");
const QString kOrange = QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackOrange.bmp");
const QString kStar = QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp");
const QString kNumbers = QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\");
// Built from kNumbers, which must stay above it: constants in a file are initialized in the order
// they are written.
const QString kSeven = kNumbers + QStringLiteral("7.bmp");

// Gives the resource path of a control's default picture: "BankV3" and "Avatar" make
// :/design/BankV3/Avatar.pixels.
QString designOf(const char* window, const char* control)
{
    return QStringLiteral(":/design/%1/%2.pixels").arg(QLatin1String(window), QLatin1String(control));
}

// What a window shows in the student's place: the window is up, and a picture (its path) or a
// count's text.
struct Seen {
    // False by default, so an opener that finds no window can return an empty Seen and fail the
    // test's first check.
    bool windowShown = false;
    QString picture;
    QString text;
};

// The helpers are public because the openers in kCases are plain functions outside the class that
// call them on the running test.
class StudentPictures : public RewardsFixture {
public:
    // Five students; student 2 has the bear, an orange banner and 7 points.
    void writeClass()
    {
        // Only student 2 has 7 points. The others with a points line have 3, so breaking the
        // picture of 7 touches one student.
        writeRoster(kOne, namesOf(5), {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("3")});
        giveOwnPictures(kOne, 2, kBear, kOrange);
    }

    BankBoard& board() { return boardOn(kOne); }
    // Panel counts from 0, so this is student 2.
    StudentPanel& panel(BankBoard& board) { return board.Panel[1]; }
    Store& storeCard()
    {
        Store& shop = store(board());
        Click(shop.SignInNameLBL[1]);
        return shop;
    }
    AttendanceScreen& attendance()
    {
        forms::Dispatch(forms::EventSource{}, [] { OpenAttendanceOnRoster(QStringLiteral("1")); });
        return forms::the<AttendanceScreen>();
    }
    AttendanceScreen& sideMenu()
    {
        AttendanceScreen& screen = attendance();
        // SignInNameLBL counts from 0 while Avatar and Container on the same screen count from 1:
        // [1] here and [2] there are both student 2.
        Click(screen.SignInNameLBL[1]);
        return screen;
    }

    // A hidden picture or label reads as empty, so comparing two strings also checks which of them
    // is showing. A count shown as text gives an empty picture and "7"; a shown picture gives its
    // path and an empty text.
    static Seen seen(const forms::Form& window, const forms::Image& picture, const forms::Label* text = nullptr)
    {
        return {window.visible(), picture.visible() ? picture.picture().path : QString(),
                text && text->visible() ? text->caption() : QString()};
    }
};

// The openers are plain function pointers, so their lambdas capture nothing and reach the test
// through the argument. A null file leaves the choice to brokenFile. The windowShown in expected
// is not compared: the test requires true for every row.
struct PictureCase {
    const char* name;
    const QString* file;
    Seen (*open)(StudentPictures&);
    Seen expected;
};

// The give or take window, opened by the student's +1 or -1 with the point menu on.
template <class Dialog>
Seen pointWindow(StudentPictures& t, forms::Image StudentPanel::*button)
{
    // The member pointer selects +1 or -1, and Dialog must be the window that button opens. If it
    // never appears, the empty Seen fails the test without a null pointer being used.
    Click(t.panel(t.board()).*button);
    Dialog* dialog = forms::find<Dialog>();
    return dialog ? StudentPictures::seen(*dialog, dialog->NewAvatar) : Seen{};
}

// Each window that shows the student's picture, opened as the teacher opens it.
const PictureCase kCases[] = {
    {"AvatarOnTheBoard", &kBear,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         return StudentPictures::seen(board, t.panel(board).Avatar);
     },
     {true, designOf("BankV3", "Avatar"), {}}},
    {"AvatarOnTheOptionsPanel", &kBear,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         Click(t.panel(board).StudentLBL);
         // The options panel is part of the board, so its own visibility stands for the window's.
         return Seen{board.StudentOptionsBANK.visible(), board.StudentAvatarBIG.picture().path, {}};
     },
     {true, designOf("BankV3", "Avatar"), {}}},
    {"AvatarOnGivePoints", &kBear, [](StudentPictures& t) { return pointWindow<GivePoints>(t, &StudentPanel::Add1GREEN); },
     {true, designOf("GivePoints", "NewAvatar"), {}}},
    {"AvatarOnTakeAwayPoints", &kBear,
     [](StudentPictures& t) { return pointWindow<TakeAwayPoints>(t, &StudentPanel::Minus1RED); },
     {true, designOf("TakeAwayPoints", "NewAvatar"), {}}},
    {"AvatarOnThePointMessage", &kBear,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         Click(t.panel(board).Add1GREEN);
         if (GivePoints* give = forms::find<GivePoints>())
             Click(give->AwardButton[3]);
         // The text is the bank's count, not a label: 7 has become 8, which shows that the award
         // went through although the avatar could not be shown.
         return Seen{board.PointMessageBack.visible(), board.BigAvatar.picture().path, board.bank.countText(1)};
     },
     {true, designOf("BankV3", "Avatar"), QStringLiteral("8")}},
    {"AvatarOnTheStoreCard", &kBear,
     [](StudentPictures& t) {
         Store& shop = t.storeCard();
         return StudentPictures::seen(shop, shop.Avatar);
     },
     {true, designOf("BankV3", "Avatar"), {}}},
    {"AvatarOnTheAttendanceTile", &kBear,
     [](StudentPictures& t) {
         AttendanceScreen& screen = t.attendance();
         // The tile must be up as well as the screen, and the name shows that the rest of the tile
         // was filled in.
         return Seen{screen.visible() && screen.Container[2].visible(), screen.Avatar[2].picture().path,
                     screen.StudentNameLBL[2].caption()};
     },
     {true, designOf("AttendanceV3", "Avatar"), QStringLiteral("Liam")}},
    {"AvatarOnTheSideMenu", &kBear,
     [](StudentPictures& t) {
         AttendanceScreen& screen = t.sideMenu();
         return Seen{screen.SideBarMenu.visible(), screen.StudentAvatar.picture().path, {}};
     },
     {true, designOf("AttendanceV3", "Avatar"), {}}},
    {"AvatarOnTheAvatarChooser", &kBear,
     [](StudentPictures& t) {
         Click(t.sideMenu().ChangeAvatarButton);
         AvatarChooser* chooser = forms::find<AvatarChooser>();
         // OldAvatar is the picture the student wears now, so the chooser has to show the default
         // there.
         return chooser ? StudentPictures::seen(*chooser, chooser->OldAvatar) : Seen{};
     },
     {true, designOf("AttendanceV3", "Avatar"), {}}},
    {"BannerOnTheBoard", &kOrange,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         return StudentPictures::seen(board, t.panel(board).StudentNameBack);
     },
     {true, designOf("BankV3", "StudentNameBack"), {}}},
    {"BannerOnTheStoreCard", &kOrange,
     [](StudentPictures& t) {
         Store& shop = t.storeCard();
         return StudentPictures::seen(shop, shop.StudentNameBack);
     },
     {true, designOf("BankV3", "StudentNameBack"), {}}},
    {"StarLookOnTheBoard", &kStar,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         Click(t.panel(board).StudentLBL);
         Click(board.MakeSTARStudentButton);
         // The text field carries the banner's path here. The student starts with an orange
         // banner, so yellow proves that the look was put on although its avatar is broken.
         return Seen{board.visible(), t.panel(board).Avatar.picture().path, t.panel(board).StudentNameBack.picture().path};
     },
     // The rest of the look is worn.
     {true, designOf("BankV3", "Avatar"), QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackYellow.bmp")}},
    {"CountOnTheBoard", &kSeven,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         return StudentPictures::seen(board, t.panel(board).QuestionMark, &t.panel(board).StudentPointsLBL);
     },
     {true, {}, QStringLiteral("7")}},
    {"CountOnTheStoreCard", &kSeven,
     [](StudentPictures& t) {
         Store& shop = t.storeCard();
         return StudentPictures::seen(shop, shop.QuestionMark, &shop.StudentPointsLBL);
     },
     {true, {}, QStringLiteral("7")}},
    {"CountAfterAPlusOne", &kSeven,
     [](StudentPictures& t) {
         // 6 shows its picture; the +1 makes it the 7 that has none.
         BankBoard& board = t.board();
         // With the menu off the clicks change the count at once, 7 to 6 and back to 7. The
         // picture of 7 was already asked for when the board opened, so coming back to it must not
         // add a second failure.
         Click(board.PointMenuOff);
         Click(t.panel(board).Minus1RED);
         Click(t.panel(board).Add1GREEN);
         return StudentPictures::seen(board, t.panel(board).QuestionMark, &t.panel(board).StudentPointsLBL);
     },
     {true, {}, QStringLiteral("7")}},
    {"AbsentMarkOnTheBoard", nullptr,
     [](StudentPictures& t) {
         BankBoard& board = t.board();
         Click(t.panel(board).StudentLBL);
         Click(board.MarkasAbsentButton);
         // The mark falls back to the letter A in place of a count, so the student's 7 is not
         // shown either.
         return StudentPictures::seen(board, t.panel(board).QuestionMark, &t.panel(board).StudentPointsLBL);
     },
     {true, {}, QStringLiteral("A")}},
    {"HiddenCountOnTheBoard", nullptr,
     [](StudentPictures& t) {
         // Never the count: the question mark of the board's design hides it.
         BankBoard& board = t.board();
         Click(board.HidePointsButton);
         // The expected text is empty: when the question mark's file is broken, the board's
         // built-in picture must take over and the 7 must stay hidden.
         return StudentPictures::seen(board, t.panel(board).QuestionMark, &t.panel(board).StudentPointsLBL);
     },
     {true, designOf("BankV3", "QuestionMark"), {}}},
};

const QString kAbsent = kNumbers + QStringLiteral("Absent.bmp");
const QString kQuestion = kNumbers + QStringLiteral("Question.bmp");

// Settles the rows that name no file, since kAbsent and kQuestion are defined below the table. It
// goes by the start of the row's name: AbsentMarkOnTheBoard breaks kAbsent, and any other row
// without a file breaks kQuestion.
QString brokenFile(const PictureCase& c)
{
    if (c.file)
        return *c.file;
    return QLatin1String(c.name).startsWith(QLatin1String("Absent")) ? kAbsent : kQuestion;
}

enum class Broken { Missing, NotAPicture };

// Combine pairs each of the 17 rows with both ways of breaking a file, which makes 34 tests.
class StudentPictureCases : public StudentPictures,
                            public testing::WithParamInterface<std::tuple<PictureCase, Broken>> {};

TEST_P(StudentPictureCases, ShowTheDefaultTellTheFileAndStopNothing)
{
    const auto& [c, broken] = GetParam();
    writeClass();
    // The file is broken after the class is written and before any window is opened, so no window
    // can have shown the good picture earlier.
    const QString file = brokenFile(c);
    if (broken == Broken::Missing)
        removeFile(file);
    else
        writeBytes(file, "not a picture");

    const Seen shown = c.open(*this);

    EXPECT_TRUE(shown.windowShown);
    EXPECT_EQ(shown.picture, c.expected.picture);
    EXPECT_EQ(shown.text, c.expected.text);
    // One failure exactly, even where a row asks for the broken file more than once. It also
    // guards the failures[0] below.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), file);
    // An empty expected picture means that the window falls back to text, and the message must
    // then speak of the count instead of a default picture. The absent mark counts as text here
    // too.
    const QString instead = c.expected.picture.isEmpty() ? QStringLiteral("the count as text")
                                                         : QStringLiteral("the default picture");
    EXPECT_TRUE(failures[0].message().contains(instead)) << failures[0].message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    PictureByWindow, StudentPictureCases, testing::Combine(testing::ValuesIn(kCases), testing::Values(Broken::Missing, Broken::NotAPicture)),
    [](const testing::TestParamInfo<std::tuple<PictureCase, Broken>>& info) {
        // Gives names such as AvatarOnTheBoardMissing. The test library wants them unique and made
        // of letters, digits and underscores, which binds the names in kCases as well.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Broken::Missing ? "Missing" : "NotAPicture");
    });

TEST_F(StudentPictures, AreToldOnceWhateverWindowOrClickAsksAgain)
{
    writeClass();
    removeFile(kBear);

    BankBoard& board = this->board();
    // The first round opens the give window, the take window and the options panel; the second
    // asks each for the same missing bear again.
    for (int round = 0; round < 2; ++round) {
        Click(panel(board).Add1GREEN);
        Click(panel(board).Minus1RED);
        Click(panel(board).StudentLBL);
    }
    // The windows must exist, or a single failure would prove little: they might never have asked
    // for the picture.
    EXPECT_NE(forms::find<GivePoints>(), nullptr);
    EXPECT_NE(forms::find<TakeAwayPoints>(), nullptr);
    AttendanceScreen& screen = sideMenu();
    Click(screen.ChangeAvatarButton);

    // Still one after the board, its two point windows, the attendance screen and the avatar
    // chooser have all needed the bear.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message(),
              QStringLiteral("Quillon could not show a student's picture: ResourceFiles\\Avatars\\BearAvatar.bmp is missing.\n"
                             "Quillon showed the default picture in its place and carried on."));
    EXPECT_NE(forms::find<AvatarChooser>(), nullptr);
}

TEST_F(StudentPictures, TheAvatarChooserMendsTheStudent)
{
    writeClass();
    removeFile(kBear);
    AttendanceScreen& screen = sideMenu();
    Click(screen.ChangeAvatarButton);
    AvatarChooser* chooser = forms::find<AvatarChooser>();
    ASSERT_NE(chooser, nullptr);

    // The button is found by the picture's name, and the choice is completed with Done before
    // anything is checked.
    Click(chooser->button(QStringLiteral("OwlAvatar")));
    Click(chooser->DoneButton);

    const QString owl = QStringLiteral("\\ResourceFiles\\Avatars\\OwlAvatar.bmp");
    EXPECT_EQ(screen.Avatar[2].picture().path, owl);
    // Lines count from 0 here, so value(1) is student 2's line; the choice has to reach the file
    // as well as the screen.
    EXPECT_EQ(CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Avatars, kOne))).value(1), owl);
    // The board reads the mended class: the owl, and nothing more to tell.
    EXPECT_EQ(panel(board()).Avatar.picture().path, owl);
    // The one failure is the bear's, told before the owl was chosen.
    EXPECT_EQ(failures.size(), 1u);
}

} // namespace
} // namespace quillon::test
