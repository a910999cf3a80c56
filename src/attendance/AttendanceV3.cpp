#include "attendance/AttendanceV3.h"

#include "attendance/ChooseAvatar.h"
#include "attendance/ClassSize.h"
#include "attendance/Message2.h"
#include "attendance/MessageFR.h"
#include "birthdays/BirthdayCalendar.h"
#include "birthdays/NewBDay.h"
#include "rosters/DockLink.h"
#include "rosters/RosterFiles.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

// ---- The window

constexpr int kDesignWidth = 14780;  // the sidebar's right edge
constexpr int kDesignHeight = 9615;  // the sidebar's height
constexpr int kNarrowedWidth = 14865; // outer
constexpr int kNetbookScreenHeight = 600;

const QString kBigSignInBox = QStringLiteral("\\ResourceFiles\\BigSignInBox.bmp");
const QString kSmallSignInBox = QStringLiteral("\\ResourceFiles\\SmallSignInBox.bmp");
const QString kArt = QStringLiteral("\\ResourceFiles\\AttendanceArt\\");
const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\AttendanceArt\\LanguageSelect.txt");
const QString kEnglish = QStringLiteral("EN");
const QString kFrench = QStringLiteral("FR");

// ---- Tiles

constexpr int kTileWidth = 1995;
constexpr int kTileHeight = 1455;
constexpr int kSignInBoxTop = 3000;
constexpr int kBigBoxLeft = 3370;
constexpr int kSmallBoxLeft = 4560;

struct Place {
    int left;
    int top;
};

// Over21Placement, tiles 1 to 31: the figure drawn close together, with tiles 20 and 21 as a
// second left column and tiles 22 to 31 where the sidebar would stand.
constexpr std::array<Place, 31> kOver21Placement{{
    {120, 3000}, {120, 4560}, {120, 6120}, {120, 7680},
    {8520, 3000}, {8520, 4560}, {8520, 6120}, {8520, 7680},
    {2160, 6360}, {4200, 6360}, {6240, 6360},
    {2160, 7920}, {4200, 7920}, {6240, 7920},
    {120, 1440}, {2160, 1440}, {4200, 1440}, {6240, 1440}, {8520, 1440},
    {2160, 3000}, {2160, 4560},
    {10560, 1440}, {10560, 3000}, {10560, 4560}, {10560, 6120}, {10560, 7680},
    {12600, 1440}, {12600, 3000}, {12600, 4560}, {12600, 6120}, {12600, 7680},
}};

// The places of a class of 21 or fewer: DefaultPlacement for tiles 1 to 19 around the big
// box, and tiles 20 and 21 as a column between the left column and the small box.
constexpr int kDefaultPlacementTiles = 19;
constexpr std::array<Place, 21> kSmallClassPlacement{{
    {120, 3000}, {120, 4560}, {120, 6120}, {120, 7680},
    {9000, 3000}, {9000, 4560}, {9000, 6120}, {9000, 7680},
    {2280, 6360}, {4560, 6360}, {6840, 6360},
    {2280, 7920}, {4560, 7920}, {6840, 7920},
    {120, 1440}, {2280, 1440}, {4560, 1440}, {6840, 1440}, {9000, 1440},
    {2160, 3000}, {2160, 4560},
}};

void placeTile(AttendanceV3& screen, int slot, const Place& place)
{
    screen.moveTile(slot, static_cast<float>(place.left), static_cast<float>(place.top));
}

// Where the name sits on its tile.
Place nameLabelPlace(int slot)
{
    if (slot == 10)
        return {15, 0};
    if (slot <= 9 || slot == 13 || slot == 14)
        return {10, 30};
    return {15, 30};
}

// ---- Sidebar

constexpr int kSideBarLeft = 11220;
constexpr int kSideBarMenuDesignLeft = 500;
constexpr int kSideBarMenuClosedLeft = 12000;
// Badge rows: two columns of 15 (the second row stands at 1825) and one badge below them.
constexpr std::array<int, 15> kBadgeTops{1440, 1825, 2220, 2610, 3000, 3390, 3780, 4170,
                                         4560, 4950, 5340, 5730, 6120, 6510, 6900};
constexpr int kBadgeLeftColumn = 180;
constexpr int kBadgeRightColumn = 1825;
constexpr Place kLoneBadge{1000, 7290};

// ---- Date banners

const std::array<QString, 7> kWeekdayNames{
    QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("TUESDAY"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
const std::array<QString, 12> kMonthNames{
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
    QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
// Year pictures exist from 2011 to 2049.
constexpr int kYearBannersAfter = 2010;
constexpr int kYearBannersBefore = 2050;

// The Lefts of the date row: English reads weekday, month, day, year; French Le, weekday,
// day, month, year. The default layout leaves room for the sidebar.
struct BannerLefts {
    int le, weekday, month, date, year, header;
};
struct BannerLayout {
    BannerLefts english;
    BannerLefts french;
};
constexpr BannerLayout kDefaultSizeBanners{{1080, 1920, 4800, 7680, 8640, 660}, {1080, 1920, 5760, 4800, 8640, 660}};
constexpr BannerLayout kBigScreenBanners{{2880, 3720, 6600, 9480, 10440, 2520}, {2880, 3720, 7560, 6600, 10440, 2520}};



} // namespace

int SlotOfText(const QString& text)
{
    return ExactNumberUpTo(text, AttendanceV3::kSlots);
}

bool InSignInWindow(double classSize, double left, double top)
{
    if (!(top > 3000 && top < 6240))
        return false;
    if (classsize::UsesBigSignInBox(classSize))
        return left > kBigBoxLeft && left < 7200;
    if (classSize >= 20)
        return left > kSmallBoxLeft && left < 8280;
    return false;
}

// ======================================================================== The window

AttendanceV3::AttendanceV3() : forms::Form(QStringLiteral("AttendanceV3"))
{
    setCaption(kAttendanceTitle);
    setTeacherName(QStringLiteral("the attendance screen"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(design(QStringLiteral("Background")));

    designBanners();
    SignInBox.placeDesigned(*this, QStringLiteral("SignInBox"), 4320, kSignInBoxTop);
    designTiles();
    designSideBar();
    ReturnSideBarButton.placeDesigned(*this, QStringLiteral("ReturnSideBarButton"), 14180, 0, 600, 1350);
    CheckDateTimer.place(*this, QStringLiteral("CheckDateTimer"), 500, false);

    for (forms::Field& avatar : StudentAvatarPathTXT)
        avatar.setText(QStringLiteral("Student Avatar Path"));
    for (forms::Field& birthday : StudentBdayLBL)
        birthday.setText(QStringLiteral("Student Birthdays"));

    HideSideBarButton.onClick = [this] { HideSidebarButton_Click(); };
    BottomHideSideBarButton.onClick = [this] { HideSidebarButton_Click(); };
    ReturnSideBarButton.onClick = [this] { ReturnSideBarButton_Click(); };
    EnglishButton.onClick = [this] { EnglishButton_Click(); };
    FrenchButton.onClick = [this] { FrenchButton_Click(); };
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
    ResetListButton.onClick = [this] { ResetListButton_Click(); };
    SaveAttendanceButton.onClick = [this] { SaveAttendanceButton_Click(); };
}

void AttendanceV3::designBanners()
{
    const struct {
        forms::Image* image;
        const char* name;
        int left;
        int top;
    } banners[] = {
        {&AttendanceHeader, "AttendanceHeader", 660, 0}, {&Le, "Le", 1080, 855},
        {&WeekdayBanner, "WeekdayBanner", 1920, 840},    {&MonthBanner, "MonthBanner", 4800, 840},
        {&DateBanner, "DateBanner", 7680, 840},          {&YearBanner, "YearBanner", 8640, 840},
    };
    for (const auto& banner : banners) {
        banner.image->placeDesigned(*this, QString::fromLatin1(banner.name), banner.left, banner.top);
    }
}

void AttendanceV3::designTiles()
{
    const Picture tilePicture = design(QStringLiteral("Studentimg"));
    const Picture avatarPicture = design(QStringLiteral("Avatar"));
    for (int slot : Container.indexes()) {
        const QString k = QString::number(slot);
        // Tile 18 is drawn a twip larger and starts a little to the right.
        const bool eighteen = slot == 18;
        Container[slot].place(*this, QStringLiteral("Container") + k, 0, 0, eighteen ? 2000 : kTileWidth,
                           eighteen ? 1460 : kTileHeight);
        Container[slot].setBorder(false);
        moveTile(slot, eighteen ? 6360 : kOver21Placement[slot - 1].left, kOver21Placement[slot - 1].top);

        Studentimg[slot].place(Container[slot], QStringLiteral("Student") + k + QStringLiteral("img"), 0, 0, kTileWidth, kTileHeight);
        Studentimg[slot].setPicture(tilePicture);
        const Place name = nameLabelPlace(slot);
        // The height of the tile's band, room for a long name in two lines.
        StudentNameLBL[slot].place(Container[slot], QStringLiteral("StudentNameLBL") + k, name.left, name.top, 1920, 405);
        StudentNameLBL[slot].setStyle(forms::WhiteBoldCentred(12));
        StudentNameLBL[slot].setShrinkToFit();
        StudentNameLBL[slot].setCaption(slot == 27 ? QStringLiteral("StudentName27") : QStringLiteral("Student Name") + k);
        Avatar[slot].place(Container[slot], QStringLiteral("Avatar") + k, 450, 530);
        Avatar[slot].setPicture(avatarPicture);

        for (forms::Control* surface : {static_cast<forms::Control*>(&Studentimg[slot]),
                                        static_cast<forms::Control*>(&StudentNameLBL[slot]),
                                        static_cast<forms::Control*>(&Avatar[slot])}) {
            surface->onMouseDown = [this, slot](const forms::MouseEvent& e) { Tile_MouseDown(slot, e); };
            surface->onMouseMove = [this, slot](const forms::MouseEvent& e) { Tile_MouseMove(slot, e); };
            surface->onMouseUp = [this, slot](const forms::MouseEvent& e) { Tile_MouseUp(slot, e); };
        }
    }
}

void AttendanceV3::designSideBar()
{
    SideBar.placeDesigned(*this, QStringLiteral("SideBar"), kSideBarLeft, 0, 3560, 9615);
    HideSideBarButton.placeDesigned(SideBar, QStringLiteral("HideSideBarButton"), 0, 0, 600, 1350);

    const Picture badge = design(QStringLiteral("NameBackContainer"));
    for (int i : NameBackContainer.indexes()) {
        const QString index = QStringLiteral("(%1)").arg(i);
        NameBackContainer[i].place(SideBar, QStringLiteral("NameBackContainer") + index, 0, 0, 1620, 355);
        NameBackContainer[i].setPicture(badge);
        // The badge's height inside its rounded ends, so a long name has room for two lines.
        SignInNameLBL[i].place(NameBackContainer[i], QStringLiteral("SignInNameLBL") + index, 60, 0, 1500, 355);
        SignInNameLBL[i].setStyle(forms::WhiteBoldCentred(11.25));
        SignInNameLBL[i].setShrinkToFit(forms::kNarrowNamePoints);
        SignInNameLBL[i].setCaption(QStringLiteral("Student Name"));
    }
    DefaultPositionSignInStatusOnSideBar();

    // The student side menu lies over the name list when it is open.
    SideBarMenu.placeDesigned(SideBar, QStringLiteral("SideBarMenu"), kSideBarMenuDesignLeft, 1440, 2640, 6000);
    designSideMenu();

    const struct {
        forms::Image* button;
        const char* name;
        int left;
        int top;
        int width;
        int height;
    } buttons[] = {
        {&BottomHideSideBarButton, "BottomHideSideBarButton", 120, 7290, 825, 355},
        {&ResetListButton, "ResetListButton", 120, 7680, 1650, 950},
        {&SaveAttendanceButton, "SaveAttendanceButton", 1800, 7680, 1650, 950},
        {&EnglishButton, "EnglishButton", 120, 8640, 1650, 950},
        {&FrenchButton, "FrenchButton", 120, 8640, 1650, 950},
        {&GoBackButton, "GoBackButton", 1800, 8640, 1650, 950},
    };
    for (const auto& b : buttons) {
        b.button->placeDesigned(SideBar, QString::fromLatin1(b.name), b.left, b.top, b.width, b.height);
    }
}

QString AttendanceV3::rosterFile(const QString& stem) const
{
    return rosters::RosterFile(stem, RosterNumTXT.text());
}

// ======================================================================== Creation and set-up

void AttendanceV3::Form_Load()
{
    setWidth(kNarrowedWidth);
    StudentNum.setText(QStringLiteral("0"));
    SetupTheClass();
    // The set-up has just filled the date fields; the banners now show them in the saved language.
    LoadLanguage();
    CheckForDateBanners();
}

AttendanceClass ReadAttendanceClass(const QString& rosterNum)
{
    AttendanceClass onFile;
    const rosters::ClassRoster students = rosters::ReadClassRoster(rosterNum);
    onFile.studentCount = NumberToText(students.count);
    onFile.names = students.names;
    // No birthday file yet means no birthdays entered.
    onFile.birthdays = rosters::ReadRosterSlotsOrCleared(rosters::stem::Birthdays, rosterNum);
    onFile.avatarPaths = rosters::ReadRosterSlots(rosters::stem::Avatars, rosterNum);
    for (std::size_t i = 0; i < onFile.avatars.size(); ++i)
        onFile.avatars[i] = LoadStudentPicture(onFile.avatarPaths[i]);
    onFile.absentBadge = LoadPictureFile(BadgePicture(SignInStatus::Absent));
    onFile.presentBadge = LoadPictureFile(BadgePicture(SignInStatus::Present));
    onFile.busNoteBadge = LoadPictureFile(BadgePicture(SignInStatus::BusNote));
    onFile.bigSignInBox = LoadPictureFile(kBigSignInBox);
    onFile.smallSignInBox = LoadPictureFile(kSmallSignInBox);
    onFile.dates = LoadAttendanceDates(rosterNum);
    return onFile;
}

void AttendanceV3::SetupTheClass()
{
    SetupTheClass(ReadAttendanceClass(RosterNumTXT.text()));
}

void AttendanceV3::SetUpOnRoster(const QString& rosterNum, const QString& className, const AttendanceClass& onFile)
{
    // The roster's day first: a day kept from an earlier date that cannot be saved leaves the
    // screen as it was.
    const std::optional<EarlierDay> earlier = takeTodaysDay(rosterNum, className, onFile);
    RosterNumTXT.setText(rosterNum);
    setCaption(kAttendanceTitle + className);
    StudentNum.setText(onFile.studentCount);
    ClassName.setText(className);
    DateList = onFile.dates;
    SetupTheClass(onFile);
    lastSetUp.record(rosterNum, className);
    if (earlier)
        tellTheNewDay(*earlier);
}

const ClassDay& AttendanceV3::shownDay() const
{
    static const ClassDay none;
    const ClassDay* shown = TheSignInBook().find(RosterNumTXT.text());
    return shown ? *shown : none;
}

ClassDay& AttendanceV3::day()
{
    ClassDay* shown = TheSignInBook().find(RosterNumTXT.text());
    if (!shown)
        throw Failure(Failure::Action::Internal, QString(), QStringLiteral("the attendance screen holds no class"));
    return *shown;
}

void AttendanceV3::SetupTheClass(const AttendanceClass& onFile)
{
    const std::optional<EarlierDay> earlier = takeTodaysDay(RosterNumTXT.text(), std::nullopt, onFile);
    onFile_ = &onFile;
    // Today's date and birthday key.
    GetDate();
    if (bannersDate_.isValid() && bannersDate_ != fieldsDate_)
        CheckForDateBanners(); // a set-up on a later day shows that day
    StudentsBirthdayDAY.setText(birthdays::BirthdayKey(fieldsDate_.month(), fieldsDate_.day()));
    CheckDateTimer.setEnabled(true);
    AttendanceHeader.setLeft(660);
    SignInBox.setLeft(kBigBoxLeft);
    ReturnSideBarButton.setVisible(false);
    HideSideBarButton.setVisible(true);

    // A first layout by the class size the caller expects.
    if (classsize::ShowsSideBar(TextToNumber(StudentNum.text()))) {
        SetupDefaultStudentPlacement();
        PutDAteInMiddleOfScreenDEFAULTSIZE();
    } else {
        OVER21Students();
        PutDateInMiddleOFScreenBIGSCREEN();
    }
    CloseSideBarMenu();

    // The class: the number of names is the class size; the day's lists are the program's.
    LoadStudentNumber();
    CheckStudentNumber();
    LoadClassRoster();
    AddAllStudentsToAbsent();
    StudentNum.setText(NumberToText(std::count_if(onFile.names.begin(), onFile.names.end(),
                                                  [](const QString& name) { return !name.isEmpty(); })));
    DefaultPositionSignInStatusOnSideBar();
    HideBlankStudentStatus();

    // The layout for that size.
    Command1_Click();
    const double size = TextToNumber(StudentNum.text());
    if (classsize::PlacesTilesTwentyAndTwentyOne(size)) {
        SetupDefaultStudentPlacement();
        placeTile(*this, 20, kSmallClassPlacement[19]);
        placeTile(*this, 21, kSmallClassPlacement[20]);
    }
    // A roster with an empty slot between its names shows exactly the tiles of its students
    // not signed in.
    for (int slot : Container.indexes())
        Container[slot].setVisible(!SignInNameLBL[slot - 1].caption().isEmpty() && !PresentList().contains(slot));
    if (classsize::ShowsSideBar(size)) {
        SideBar.setLeft(kSideBarLeft);
        SideBar.setVisible(true);
        PutDAteInMiddleOfScreenDEFAULTSIZE();
    } else {
        SideBar.setVisible(false);
        ReturnSideBarButton.setVisible(true);
        PutDateInMiddleOFScreenBIGSCREEN();
    }

    LoadClassBIRTHDAYS();
    LoadClassAvatarPathWays();
    LoadClassAvatars();
    ResetStudentSignInStatusToRED();
    if (TextToNumber(Dock().resolutionField().text()) <= kNetbookScreenHeight)
        ResizeFormForNetbookRes();
    onFile_ = nullptr;
    if (earlier)
        tellTheNewDay(*earlier);
}

// ======================================================================== Class data

void AttendanceV3::LoadStudentNumber()
{
    StudentNum.setText(onFile_->studentCount);
}

void AttendanceV3::LoadClassRoster()
{
    for (int i : SignInNameLBL.indexes())
        SignInNameLBL[i].setCaption(onFile_->names[static_cast<std::size_t>(i)]);
}

void AttendanceV3::AddAllStudentsToAbsent()
{
    // The day's absent list is kept with its sign-ins; the tiles take the names.
    for (int slot : StudentNameLBL.indexes()) {
        const QString name = SignInNameLBL[slot - 1].caption();
        if (!name.isEmpty())
            StudentNameLBL[slot].setCaption(name);
    }
}

void AttendanceV3::LoadClassBIRTHDAYS()
{
    for (int i : StudentBdayLBL.indexes())
        StudentBdayLBL[i].setText(onFile_->birthdays[static_cast<std::size_t>(i)]);
}

void AttendanceV3::LoadClassAvatarPathWays()
{
    for (int i : StudentAvatarPathTXT.indexes())
        StudentAvatarPathTXT[i].setText(onFile_->avatarPaths[static_cast<std::size_t>(i)]);
}

void AttendanceV3::LoadClassAvatars()
{
    for (int slot : Avatar.indexes())
        Avatar[slot].setPicture(onFile_->avatars[static_cast<std::size_t>(slot - 1)].value_or(design(QStringLiteral("Avatar"))));
}

void AttendanceV3::ResetStudentSignInStatusToRED()
{
    // Every badge absent, but those of the students the day holds signed in.
    for (int i : NameBackContainer.indexes()) {
        const SignInStatus status = PresentList().contains(i + 1) ? shownDay().status(i + 1) : SignInStatus::Absent;
        NameBackContainer[i].setPicture(status == SignInStatus::BusNote   ? onFile_->busNoteBadge
                                        : status == SignInStatus::Present ? onFile_->presentBadge
                                                                          : onFile_->absentBadge);
    }
}

void AttendanceV3::SaveStudentAvatarPaths()
{
    QStringList paths;
    for (const forms::Field& path : StudentAvatarPathTXT)
        paths.append(path.text());
    SaveListFile(rosterFile(rosters::stem::Avatars), paths);
}

void AttendanceV3::GoBackButton_Click()
{
    // A screen whose roster the editor has rewritten since holds nothing to write back.
    if (holdsCurrentSetUp())
        SaveStudentAvatarPaths();
    Hide();
}

void AttendanceV3::SaveIfHoldingRoster(const QString& rosterNum)
{
    if (AttendanceV3* screen = forms::find<AttendanceV3>(); screen && screen->holdsCurrentSetUp() && screen->RosterNumTXT.text() == rosterNum)
        screen->SaveStudentAvatarPaths();
}

namespace {

// Closes a window acting on one student of roster n.
template <class Window>
void closeIfOnRoster(const QString& rosterNum)
{
    if (Window* window = forms::find<Window>(); window && window->student().rosterNum == rosterNum)
        window->Close(forms::CloseReason::Program);
}

} // namespace

void AttendanceV3::SetUpAfreshIfHolding(const QString& rosterNum)
{
    AttendanceV3* screen = forms::find<AttendanceV3>();
    if (!screen || !screen->holdsCurrentSetUp() || screen->RosterNumTXT.text() != rosterNum)
        return;
    closeIfOnRoster<ChooseAvatar>(rosterNum);
    closeIfOnRoster<NewBDay>(rosterNum);
    try {
        const QString className = rosters::ReadClassName(rosterNum);
        screen->SetUpOnRoster(rosterNum, className, ReadAttendanceClass(rosterNum));
    } catch (const Failure&) {
        // The old set-up is never saved over the new files.
        screen->lastSetUp.forget();
        screen->Close(forms::CloseReason::Program);
        throw;
    }
}

// ======================================================================== Tiles and the sign-in box

void AttendanceV3::moveTile(int slot, float left, float top)
{
    tiles_[slot - 1] = {left, top};
    Container[slot].move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

void AttendanceV3::CheckStudentNumber()
{
    for (forms::PictureBox& tile : Container)
        tile.setVisible(false);
    const int shown = SlotOfText(StudentNum.text());
    for (int slot = 1; slot <= shown; ++slot)
        Container[slot].setVisible(true);
    const bool small = classsize::UsesSmallSignInBox(TextToNumber(StudentNum.text()));
    SignInBox.setPicture(small ? onFile_->smallSignInBox : onFile_->bigSignInBox);
}

void AttendanceV3::SetupDefaultStudentPlacement()
{
    for (int slot = 1; slot <= kDefaultPlacementTiles; ++slot)
        placeTile(*this, slot, kSmallClassPlacement[slot - 1]);
}

void AttendanceV3::OVER21Students()
{
    for (int slot = 1; slot <= kSlots; ++slot)
        placeTile(*this, slot, kOver21Placement[slot - 1]);
}

void AttendanceV3::Command1_Click()
{
    CheckStudentNumber();
    const double size = TextToNumber(StudentNum.text());
    SignInBox.setLeft(classsize::UsesSmallSignInBox(size) ? kSmallBoxLeft : kBigBoxLeft);
    if (classsize::UsesBigSignInBox(size))
        SetupDefaultStudentPlacement();
    if (classsize::IsBigClass(size))
        OVER21Students();
    HideBlankStudentStatus();
}

void AttendanceV3::Position1Student()
{
    Position1Student(SlotOfText(StudentChosenTXT.text()));
}

void AttendanceV3::Position1Student(int slot)
{
    const double size = TextToNumber(StudentNum.text());
    if (classsize::ShowsSideBar(size) && slot >= 1 && slot <= classsize::kLargestWithSideBar)
        placeTile(*this, slot, kSmallClassPlacement[slot - 1]);
    else if (classsize::IsBigClass(size) && slot >= 1)
        placeTile(*this, slot, kOver21Placement[slot - 1]);
    else
        return;
    Container[slot].setVisible(true);
}

// ======================================================================== Dragging and the drop

void AttendanceV3::Tile_MouseDown(int slot, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    GrabX = static_cast<qint16>(e.x);
    GrabY = static_cast<qint16>(e.y);
    Container[slot].setMousePointer(Qt::SizeAllCursor);
}

void AttendanceV3::Tile_MouseMove(int slot, const forms::MouseEvent& e)
{
    if (e.button != forms::LeftButton)
        return;
    // The grabbed spot comes back under the pointer: X and Y are measured from the surface,
    // which moves with its tile.
    const TilePlace& tile = tiles_[slot - 1];
    // A tile stays whole inside the window, so none is ever dragged out of reach.
    const double left = std::clamp(tile.left - (GrabX - static_cast<double>(e.x)), 0.0,
                                   static_cast<double>(std::max(0, clientWidth() - Container[slot].width())));
    const double top = std::clamp(tile.top - (GrabY - static_cast<double>(e.y)), 0.0,
                                  static_cast<double>(std::max(0, clientHeight() - Container[slot].height())));
    moveTile(slot, static_cast<float>(left), static_cast<float>(top));
}

void AttendanceV3::Tile_MouseUp(int slot, const forms::MouseEvent& e)
{
    Container[slot].setMousePointer(Qt::ArrowCursor);
    if (InSignInWindow(TextToNumber(StudentNum.text()), tileLeft(slot), tileTop(slot)))
        SignInHandOff(slot);
}

void AttendanceV3::SignInHandOff(int slot)
{
    const QString& language = LanguageTXT.text();
    const bool english = language == kEnglishPrompts;
    if (!english && language != kFrenchPrompts)
        return;
    // The first student after midnight signs in on the new day; one no longer in the class, not at all.
    if (startTodayIfTheDayChanged() && !Container[slot].visible())
        return;
    // The question opens first (its opening speaks), then learns whom it asks.
    BusNotesQuestion& question = english ? static_cast<BusNotesQuestion&>(forms::the<Message2>()) : forms::the<MessageFR>();
    question.Show();
    question.StudentChosenTXT.setText(NumberToText(slot));
    StudentChosenTXT.setText(NumberToText(slot));
    StudentNameTXT.setText(StudentNameLBL[slot].caption());
    if (english)
        WhenStudentSignsInEN(slot);
    else
        WhenStudentSignsInFR(slot);
    Container[slot].setVisible(false);
}

namespace {

// The bus-notes question shows the name of the tile its slot names.
void nameTheQuestion(BusNotesQuestion* question, const QString& slotText, const AttendanceV3& screen)
{
    if (const int slot = SlotOfText(slotText); question && slot)
        question->NameLBL.setCaption(screen.StudentNameLBL[slot].caption());
}

} // namespace

void AttendanceV3::WhenStudentSignsInEN(int slot)
{
    nameTheQuestion(forms::find<Message2>(), StudentChosenTXT.text(), *this);
    // Signed in shows at once; a Yes to the bus-notes question makes it a bus note.
    showSignInStatus(slot, SignInStatus::Present);
    RemoveStudentFromAbsentList(slot);
    CheckForBIRTHDAY();
}

void AttendanceV3::WhenStudentSignsInFR(int slot)
{
    MessageFR* question = forms::find<MessageFR>();
    nameTheQuestion(question, question ? question->StudentChosenTXT.text() : QString(), *this);
    showSignInStatus(slot, SignInStatus::Present);
    RemoveStudentFromAbsentList(slot);
    CheckForBIRTHDAY();
}

void AttendanceV3::RemoveStudentFromAbsentList(int slot)
{
    // The day's record: onto the present list's end and off the absent list.
    day().signIn(slot);
}

void AttendanceV3::RemoveStudentFromPresentList(int slot)
{
    day().signOut(slot);
}

void AttendanceV3::showSignInStatus(int slot, SignInStatus status)
{
    NameBackContainer[slot - 1].setPicture(LoadPictureFile(BadgePicture(status)));
    day().setStatus(slot, status);
}

// ======================================================================== Sidebar

void AttendanceV3::DefaultPositionSignInStatusOnSideBar()
{
    for (int i : NameBackContainer.indexes()) {
        if (i < 15)
            NameBackContainer[i].move(kBadgeLeftColumn, kBadgeTops[i]);
        else if (i < 30)
            NameBackContainer[i].move(kBadgeRightColumn, kBadgeTops[i - 15]);
        else
            NameBackContainer[i].move(kLoneBadge.left, kLoneBadge.top);
    }
}

void AttendanceV3::HideBlankStudentStatus()
{
    for (int i : NameBackContainer.indexes())
        NameBackContainer[i].setVisible(!SignInNameLBL[i].caption().isEmpty());
}

void AttendanceV3::HideSidebarButton_Click()
{
    SideBar.setVisible(false);
    ReturnSideBarButton.setVisible(true);
    HideSideBarButton.setVisible(false);
    PutDateInMiddleOFScreenBIGSCREEN();
}

void AttendanceV3::ReturnSideBarButton_Click()
{
    if (classsize::UsesSmallSignInBox(TextToNumber(StudentNum.text())))
        SignInBox.setLeft(kSmallBoxLeft);
    SideBar.setVisible(true);
    ReturnSideBarButton.setVisible(false);
    HideSideBarButton.setVisible(true);
    PutDAteInMiddleOfScreenDEFAULTSIZE();
}

void AttendanceV3::CloseSideBarMenu()
{
    SideBarMenu.setVisible(false);
    SideBarMenu.setLeft(kSideBarMenuClosedLeft);
}

void AttendanceV3::ResizeFormForNetbookRes()
{
    AttendanceHeader.setVisible(false);
    CheckDateTimer.setEnabled(false);
    HideSideBarButton.setVisible(false);
    // The window keeps its height: on such a screen it is drawn smaller to fit, so the sidebar's
    // Save, language and Go back buttons stay in reach.
}

// ======================================================================== Date banners

void AttendanceV3::GetDate()
{
    const QDate today = Today();
    // Weekday numbers run from Sunday (1) to Saturday (7).
    WeekDaylbl.setText(NumberToText(today.dayOfWeek() % 7 + 1));
    Yearlbl.setText(NumberToText(today.year()));
    DayNum.setText(NumberToText(today.day()));
    MonthNames.setText(NumberToText(today.month()));
    TXTFileName.setText(MonthNames.text() + QLatin1Char('-') + DayNum.text() + QLatin1Char('-') + Yearlbl.text());
    fieldsDate_ = today;
}

void AttendanceV3::CheckForDateBanners()
{
    const QString& language = LanguageLBL.text();
    const bool known = language == kEnglish || language == kFrench;
    const QString suffix = QLatin1Char('_') + language + QStringLiteral(".bmp");
    if (const int weekday = ExactNumberUpTo(WeekDaylbl.text(), 7); known && weekday)
        WeekdayBanner.setPicture(LoadPictureFile(kArt + kWeekdayNames[weekday - 1] + suffix));
    if (const int month = ExactNumberUpTo(MonthNames.text(), 12); known && month)
        MonthBanner.setPicture(LoadPictureFile(kArt + kMonthNames[month - 1] + suffix));
    DateBanner.setPicture(LoadPictureFile(kArt + DayNum.text() + QStringLiteral(".bmp")));
    const double year = TextToNumber(Yearlbl.text());
    if (year > kYearBannersAfter && year < kYearBannersBefore)
        YearBanner.setPicture(LoadPictureFile(kArt + Yearlbl.text() + QStringLiteral(".bmp")));
    if (language == kEnglish)
        Le.setVisible(false);
    else if (language == kFrench)
        Le.setVisible(true);
    bannersDate_ = fieldsDate_;
}

void AttendanceV3::layBanners(bool bigScreen)
{
    const BannerLayout& layout = bigScreen ? kBigScreenBanners : kDefaultSizeBanners;
    AttendanceHeader.setLeft(layout.english.header);
    const QString& language = LanguageLBL.text();
    if (language != kEnglish && language != kFrench)
        return;
    const BannerLefts& lefts = language == kEnglish ? layout.english : layout.french;
    Le.setLeft(lefts.le);
    WeekdayBanner.setLeft(lefts.weekday);
    MonthBanner.setLeft(lefts.month);
    DateBanner.setLeft(lefts.date);
    YearBanner.setLeft(lefts.year);
}

void AttendanceV3::PutDAteInMiddleOfScreenDEFAULTSIZE()
{
    layBanners(false);
}

void AttendanceV3::PutDateInMiddleOFScreenBIGSCREEN()
{
    layBanners(true);
}

void AttendanceV3::LoadLanguage()
{
    // No language file yet means English, as the first switch will write.
    if (FindPath(kLanguageFile))
        LoadListValue(kLanguageFile, LanguageLBL);
    else
        LanguageLBL.setText(kEnglish);
    // A file holding neither language speaks English.
    if (LanguageLBL.text() != kFrench)
        LanguageLBL.setText(kEnglish);
    Le.setVisible(false);
    if (LanguageLBL.text() == kEnglish) {
        EnglishButton.setVisible(true);
        FrenchButton.setVisible(false);
    } else if (LanguageLBL.text() == kFrench) {
        Le.setVisible(true);
        EnglishButton.setVisible(false);
        FrenchButton.setVisible(true);
    }
}

void AttendanceV3::SaveLanguage()
{
    SaveListFile(kLanguageFile, {LanguageLBL.text()});
}

void AttendanceV3::EnglishButton_Click()
{
    switchLanguage(kFrench);
}

void AttendanceV3::FrenchButton_Click()
{
    switchLanguage(kEnglish);
}

void AttendanceV3::switchLanguage(const QString& language)
{
    LanguageLBL.setText(language);
    CheckForDateBanners();
    SaveLanguage();
    // The button shown names the language in force; a click on it switches to the other.
    EnglishButton.setVisible(language == kEnglish);
    FrenchButton.setVisible(language == kFrench);
    // The row keeps the layout in force, in the new order.
    if (Le.left() == kDefaultSizeBanners.french.le)
        PutDAteInMiddleOfScreenDEFAULTSIZE();
    if (Le.left() == kBigScreenBanners.french.le)
        PutDateInMiddleOFScreenBIGSCREEN();
}

} // namespace quillon
