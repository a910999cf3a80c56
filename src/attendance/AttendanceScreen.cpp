#include "attendance/AttendanceScreen.h"

#include "attendance/AttendanceSaved.h"
#include "attendance/ClassSize.h"
#include "attendance/BirthdayGreeting.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "rosters/DockLink.h"

#include <cmath>
#include <initializer_list>

namespace quillon {
namespace al = attendancelayout;
namespace {

constexpr int kDesignWidth = 14780;  // the sidebar's right edge
constexpr int kDesignHeight = 9615;  // the sidebar's height
constexpr int kNarrowedWidth = 14865; // outer
constexpr int kNetbookScreenHeight = 600;

// The earlier day a set-up kept, told to the teacher on the day set up.
void tellOfEarlierDay(const std::optional<EarlierDay>& earlier, const QDate& day)
{
    if (earlier)
        forms::ShowMessage(QStringLiteral("Quillon"), NewDayMessage(*earlier, day));
}

} // namespace

AttendanceScreen::AttendanceScreen() : forms::Form(QStringLiteral("AttendanceV3"))
{
    setCaption(kAttendanceTitle);
    setTeacherName(QStringLiteral("the attendance screen"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(design(QStringLiteral("Background")));

    AttendanceHeader.placeDesigned(*this, QStringLiteral("AttendanceHeader"), 660, 0);
    Le.placeDesigned(*this, QStringLiteral("Le"), 1080, 855);
    WeekdayBanner.placeDesigned(*this, QStringLiteral("WeekdayBanner"), 1920, 840);
    MonthBanner.placeDesigned(*this, QStringLiteral("MonthBanner"), 4800, 840);
    DateBanner.placeDesigned(*this, QStringLiteral("DateBanner"), 7680, 840);
    YearBanner.placeDesigned(*this, QStringLiteral("YearBanner"), 8640, 840);
    SignInBox.placeDesigned(*this, QStringLiteral("SignInBox"), 4320, al::kSignInBoxTop);
    designTiles();
    designSideBar();
    ReturnSideBarButton.placeDesigned(*this, QStringLiteral("ReturnSideBarButton"), 14180, 0, 600, 1350);
    CheckDateTimer.place(*this, QStringLiteral("CheckDateTimer"), 500, false);

    HideSideBarButton.onClick = [this] { HideSidebarButton_Click(); };
    BottomHideSideBarButton.onClick = [this] { HideSidebarButton_Click(); };
    ReturnSideBarButton.onClick = [this] { ReturnSideBarButton_Click(); };
    EnglishButton.onClick = [this] { EnglishButton_Click(); };
    FrenchButton.onClick = [this] { FrenchButton_Click(); };
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
    ResetListButton.onClick = [this] { ResetListButton_Click(); };
    SaveAttendanceButton.onClick = [this] { SaveAttendanceButton_Click(); };
}

void AttendanceScreen::designTiles()
{
    const Picture tilePicture = design(QStringLiteral("Studentimg"));
    const Picture avatarPicture = design(QStringLiteral("Avatar"));
    for (int slot : Container.indexes()) {
        const QString k = QString::number(slot);
        // Tile 18 is drawn a twip larger and starts a little to the right.
        const bool eighteen = slot == 18;
        Container[slot].place(*this, QStringLiteral("Container") + k, 0, 0, eighteen ? 2000 : al::kTileWidth,
                              eighteen ? 1460 : al::kTileHeight);
        const al::Place place = al::Over21Place(slot);
        sheet_.tile(slot) = {eighteen ? 6360.0F : static_cast<float>(place.left), static_cast<float>(place.top)};
        showTile(slot);

        Studentimg[slot].place(Container[slot], QStringLiteral("Student") + k + QStringLiteral("img"), 0, 0,
                               al::kTileWidth, al::kTileHeight);
        Studentimg[slot].setPicture(tilePicture);
        const al::Place name = al::NameLabelPlace(slot);
        // The height of the tile's band, room for a long name in two lines.
        StudentNameLBL[slot].place(Container[slot], QStringLiteral("StudentNameLBL") + k, name.left, name.top, 1920, 405);
        StudentNameLBL[slot].setStyle(forms::WhiteBoldCentred(12));
        StudentNameLBL[slot].setShrinkToFit();
        StudentNameLBL[slot].setCaption(slot == 27 ? QStringLiteral("StudentName27") : QStringLiteral("Student Name") + k);
        Avatar[slot].place(Container[slot], QStringLiteral("Avatar") + k, 450, 530);
        Avatar[slot].setPicture(avatarPicture);

        for (forms::Control* surface :
             std::initializer_list<forms::Control*>{&Studentimg[slot], &StudentNameLBL[slot], &Avatar[slot]}) {
            surface->onMouseDown = [this, slot](const forms::MouseEvent& e) { Tile_MouseDown(slot, e); };
            surface->onMouseMove = [this, slot](const forms::MouseEvent& e) { Tile_MouseMove(slot, e); };
            surface->onMouseUp = [this, slot](const forms::MouseEvent& e) { Tile_MouseUp(slot, e); };
        }
    }
}

void AttendanceScreen::designSideBar()
{
    SideBar.placeDesigned(*this, QStringLiteral("SideBar"), al::kSideBarLeft, 0, 3560, 9615);
    HideSideBarButton.placeDesigned(SideBar, QStringLiteral("HideSideBarButton"), 0, 0, 600, 1350);

    const Picture badge = design(QStringLiteral("NameBackContainer"));
    for (int i : NameBackContainer.indexes()) {
        const QString index = QStringLiteral("(%1)").arg(i);
        NameBackContainer[i].place(SideBar, QStringLiteral("NameBackContainer") + index, al::BadgePlace(i).left,
                                   al::BadgePlace(i).top, 1620, 355);
        NameBackContainer[i].setPicture(badge);
        // The badge's height inside its rounded ends, so a long name has room for two lines.
        SignInNameLBL[i].place(NameBackContainer[i], QStringLiteral("SignInNameLBL") + index, 60, 0, 1500, 355);
        SignInNameLBL[i].setStyle(forms::WhiteBoldCentred(11.25));
        SignInNameLBL[i].setShrinkToFit(forms::kNarrowNamePoints);
        SignInNameLBL[i].setCaption(QStringLiteral("Student Name"));
    }

    for (int i : SignInNameLBL.indexes())
        SignInNameLBL[i].onClick = [this, i] { SignInNameLBL_Click(i); };
    designSideMenu(SideBar, sheet_);

    BottomHideSideBarButton.placeDesigned(SideBar, QStringLiteral("BottomHideSideBarButton"), 120, 7290, 825, 355);
    ResetListButton.placeDesigned(SideBar, QStringLiteral("ResetListButton"), 120, 7680, 1650, 950);
    SaveAttendanceButton.placeDesigned(SideBar, QStringLiteral("SaveAttendanceButton"), 1800, 7680, 1650, 950);
    EnglishButton.placeDesigned(SideBar, QStringLiteral("EnglishButton"), 120, 8640, 1650, 950);
    FrenchButton.placeDesigned(SideBar, QStringLiteral("FrenchButton"), 120, 8640, 1650, 950);
    GoBackButton.placeDesigned(SideBar, QStringLiteral("GoBackButton"), 1800, 8640, 1650, 950);
}

// ======================================================================== Set-up

void AttendanceScreen::Form_Load()
{
    setWidth(kNarrowedWidth);
    sheet_.theClass.StudentNum = QStringLiteral("0");
    SetupTheClass();
    // The date row in the saved language.
    sheet_.language = ReadBannerLanguage();
    showLanguageButton();
    showBanners();
}

void AttendanceScreen::SetupTheClass()
{
    SetupTheClass(ReadAttendanceClass(sheet_.RosterNumTXT));
}

void AttendanceScreen::SetUpOnRoster(const QString& rosterNum, const QString& className, const AttendanceOnFile& onFile)
{
    // The roster's day first: a day kept from an earlier date that cannot be saved leaves the
    // screen as it was.
    const std::optional<EarlierDay> earlier =
        sheet_.takeToday(rosterNum, className, sheet_.ClassName, onFile.theClass.names);
    sheet_.RosterNumTXT = rosterNum;
    setCaption(kAttendanceTitle + className);
    sheet_.theClass.StudentNum = onFile.theClass.StudentNum;
    sheet_.ClassName = className;
    sheet_.DateList = onFile.dates;
    SetupTheClass(onFile);
    sheet_.lastSetUp.record(rosterNum, className);
    tellOfEarlierDay(earlier, sheet_.date.day);
}

void AttendanceScreen::SetupTheClass(const AttendanceOnFile& onFile)
{
    const std::optional<EarlierDay> earlier =
        sheet_.takeToday(sheet_.RosterNumTXT, std::nullopt, sheet_.ClassName, onFile.theClass.names);
    sheet_.date = ShownDateOf(Today());
    if (bannersDate_.isValid() && bannersDate_ != sheet_.date.day)
        showBanners(); // a set-up on a later day shows that day
    CheckDateTimer.setEnabled(true);
    ReturnSideBarButton.setVisible(false);
    HideSideBarButton.setVisible(true);
    CloseSideBarMenu();
    sheet_.takeClass(onFile);
    const double size = sheet_.classSize();
    const bool smallBox = classsize::UsesSmallSignInBox(size);
    SignInBox.setPicture(smallBox ? sheet_.art.smallSignInBox : sheet_.art.bigSignInBox);
    SignInBox.setLeft(smallBox ? al::kSmallBoxLeft : al::kBigBoxLeft);
    for (int slot : Container.indexes()) {
        const int i = slot - 1;
        const QString& name = sheet_.theClass.names[static_cast<std::size_t>(i)];
        const bool signedIn = PresentList().contains(slot);
        showTile(slot);
        SignInNameLBL[i].setCaption(name);
        // A tile without a name keeps its caption; a roster with an empty slot between its
        // names shows exactly the tiles of its students not signed in.
        if (!name.isEmpty())
            StudentNameLBL[slot].setCaption(name);
        Container[slot].setVisible(!name.isEmpty() && !signedIn);
        NameBackContainer[i].move(al::BadgePlace(i).left, al::BadgePlace(i).top);
        NameBackContainer[i].setVisible(!name.isEmpty());
        // Every badge absent, but those of the students the day holds signed in.
        NameBackContainer[i].setPicture(sheet_.art.badge(signedIn ? shownDay().status(slot) : SignInStatus::Absent));
        showAvatar(slot);
    }
    const bool sideBar = classsize::ShowsSideBar(size);
    SideBar.setVisible(sideBar);
    SideBar.setLeft(al::kSideBarLeft);
    ReturnSideBarButton.setVisible(!sideBar);
    layBanners(!sideBar);
    if (TextToNumber(Dock().resolutionField().text()) <= kNetbookScreenHeight) {
        // The window keeps its height: on such a screen it is drawn smaller to fit, so the
        // sidebar's Save, language and Go back buttons stay in reach.
        AttendanceHeader.setVisible(false);
        CheckDateTimer.setEnabled(false);
        HideSideBarButton.setVisible(false);
    }
    tellOfEarlierDay(earlier, sheet_.date.day);
}

void AttendanceScreen::SignInNameLBL_Click(int index)
{
    OpenSideBarMenu();
    if (SignInNameLBL.contains(index))
        showMenuStudent(index + 1, SignInNameLBL[index].caption(), Avatar[index + 1].picture());
}

void AttendanceScreen::avatarChosen(const QString& rosterNum, int slot, const QString& path)
{
    if (sheet_.holdsCurrentSetUpOf(rosterNum)) {
        // The path is on file already: the screen takes it even if its picture cannot be shown.
        sheet_.theClass.setAvatar(slot, path);
        showAvatar(slot);
    }
}

void AttendanceScreen::showAvatar(int slot)
{
    Avatar[slot].setPicture(
        sheet_.theClass.avatars[static_cast<std::size_t>(slot - 1)].value_or(design(QStringLiteral("Avatar"))));
}

void AttendanceScreen::GoBackButton_Click()
{
    // A screen whose roster the editor has rewritten since holds nothing to write back.
    if (holdsCurrentSetUp())
        sheet_.theClass.SaveStudentAvatarPaths(sheet_.RosterNumTXT);
    Hide();
}

// ======================================================================== The day's record

void AttendanceScreen::SaveAttendanceButton_Click()
{
    sheet_.DateList = day().saveTheDay();
    forms::the<AttendanceSaved>().Show();
}

void AttendanceScreen::ResetListButton_Click()
{
    // Every student back, absent, on a new day's lists: the one step that drops the day's
    // sign-ins. One that cannot read the class changes nothing.
    const AttendanceOnFile onFile = ReadAttendanceClass(sheet_.RosterNumTXT);
    TheSignInBook().keep(ClassDay(sheet_.RosterNumTXT, Today(), sheet_.ClassName, onFile.theClass.names));
    SetupTheClass(onFile);
}

bool AttendanceScreen::startTodayIfTheDayChanged()
{
    if (!holdsAnotherDay())
        return false;
    // Read whole first: a class that cannot be read changes nothing, and the step is not taken.
    startTheNewDay(ReadAttendanceClass(sheet_.RosterNumTXT));
    return true;
}

void AttendanceScreen::CheckForBIRTHDAY()
{
    const int slot = SlotOfText(sheet_.StudentChosenTXT);
    if (slot == 0 || !sheet_.birthdayToday(slot))
        return;
    BirthdayGreeting& greeting = forms::the<BirthdayGreeting>();
    greeting.Show();
    greeting.StudentNameLBL.setCaption(StudentNameLBL[slot].caption());
}

// ======================================================================== Tiles and the drop

void AttendanceScreen::showTile(int slot)
{
    Container[slot].move(static_cast<int>(std::lround(tileLeft(slot))), static_cast<int>(std::lround(tileTop(slot))));
}

void AttendanceScreen::Position1Student()
{
    Position1Student(SlotOfText(sheet_.StudentChosenTXT));
}

void AttendanceScreen::Position1Student(int slot)
{
    if (!sheet_.placeTile(slot))
        return;
    showTile(slot);
    Container[slot].setVisible(true);
}

void AttendanceScreen::Tile_MouseDown(int slot, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    GrabX = static_cast<qint16>(e.x);
    GrabY = static_cast<qint16>(e.y);
    Container[slot].setMousePointer(Qt::SizeAllCursor);
}

void AttendanceScreen::Tile_MouseMove(int slot, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    // The grabbed spot comes back under the pointer: X and Y are measured from the surface,
    // which moves with its tile. A tile stays whole inside the window, so none is ever dragged
    // out of reach.
    sheet_.dragTile(slot, static_cast<double>(e.x) - GrabX, static_cast<double>(e.y) - GrabY,
                    clientWidth() - Container[slot].width(), clientHeight() - Container[slot].height());
    showTile(slot);
}

void AttendanceScreen::Tile_MouseUp(int slot, const forms::MouseEvent& e)
{
    Container[slot].setMousePointer(Qt::ArrowCursor);
    if (sheet_.dropsIn(slot))
        SignInHandOff(slot);
}

void AttendanceScreen::SignInHandOff(int slot)
{
    const QString& language = sheet_.LanguageTXT;
    const bool english = language == kEnglishPrompts;
    if (!english && language != kFrenchPrompts)
        return;
    // The first student after midnight signs in on the new day; one no longer in the class, not at all.
    if (startTodayIfTheDayChanged() && !Container[slot].visible())
        return;
    // The question opens first (its opening speaks), then learns whom it asks.
    BusNotesPrompt& question = english ? static_cast<BusNotesPrompt&>(forms::the<BusNotesQuestion>()) : forms::the<BusNotesQuestionFR>();
    question.Show();
    question.StudentChosenTXT.setText(NumberToText(slot));
    sheet_.StudentChosenTXT = NumberToText(slot);
    sheet_.StudentNameTXT = StudentNameLBL[slot].caption();
    // The question shows the name of the tile its slot names (the French one's own slot).
    const int named = SlotOfText(english ? sheet_.StudentChosenTXT : question.StudentChosenTXT.text());
    if (named)
        question.NameLBL.setCaption(StudentNameLBL[named].caption());
    // Signed in shows at once; a Yes to the bus-notes question makes it a bus note.
    showSignInStatus(slot, SignInStatus::Present);
    day().signIn(slot);
    CheckForBIRTHDAY();
    Container[slot].setVisible(false);
}

void AttendanceScreen::showSignInStatus(int slot, SignInStatus status)
{
    NameBackContainer[slot - 1].setPicture(LoadPictureFile(BadgePicture(status)));
    day().setStatus(slot, status);
}

// ======================================================================== Sidebar and date row

void AttendanceScreen::HideSidebarButton_Click()
{
    showSideBar(false);
}

void AttendanceScreen::ReturnSideBarButton_Click()
{
    if (classsize::UsesSmallSignInBox(sheet_.classSize()))
        SignInBox.setLeft(al::kSmallBoxLeft);
    showSideBar(true);
}

void AttendanceScreen::showSideBar(bool shown)
{
    SideBar.setVisible(shown);
    ReturnSideBarButton.setVisible(!shown);
    HideSideBarButton.setVisible(shown);
    // Without the sidebar, the date row is centred on the whole window.
    layBanners(!shown);
}

void AttendanceScreen::showBanners()
{
    const BannerFiles files = BannerFilesOf(sheet_.date, sheet_.language);
    // A banner without a file keeps the picture it shows.
    const auto show = [](forms::Image& banner, const QString& file) {
        if (!file.isEmpty())
            banner.setPicture(LoadPictureFile(file));
    };
    show(WeekdayBanner, files.weekday);
    show(MonthBanner, files.month);
    DateBanner.setPicture(LoadPictureFile(files.date));
    show(YearBanner, files.year);
    Le.setVisible(sheet_.language == kFrenchBanners);
    bannersDate_ = sheet_.date.day;
}

void AttendanceScreen::layBanners(bool bigScreen)
{
    const al::BannerLefts lefts = al::BannerRow(bigScreen, sheet_.language == kFrenchBanners);
    AttendanceHeader.setLeft(lefts.header);
    Le.setLeft(lefts.le);
    WeekdayBanner.setLeft(lefts.weekday);
    MonthBanner.setLeft(lefts.month);
    DateBanner.setLeft(lefts.date);
    YearBanner.setLeft(lefts.year);
}

void AttendanceScreen::showLanguageButton()
{
    // The button shown names the language in force; a click on it switches to the other.
    EnglishButton.setVisible(sheet_.language == kEnglishBanners);
    FrenchButton.setVisible(sheet_.language == kFrenchBanners);
}

void AttendanceScreen::switchLanguage(const QString& language)
{
    sheet_.language = language;
    showBanners();
    SaveBannerLanguage(language);
    showLanguageButton();
    // The row keeps the layout in force, in the new order.
    if (const int row = al::FrenchRowOfLe(Le.left()))
        layBanners(row == 2);
}

} // namespace quillon
