#include "app/DockBar.h"

#include "app/FirstTime.h"
#include "app/HelpWindow.h"
#include "attendance/SignInBook.h"
#include "attendance/SignInsNotSaved.h"
#include "calendar/TalkingCalendar.h"
#include "hotlunch/HotLunchOrders.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterFiles.h"
#include "classroom/CountDownTimer.h"
#include "classroom/WeatherActivity.h"

#include <QApplication>
#include <QWidget>

#include <array>
#include <cstdio>

namespace quillon {
namespace {

constexpr int kDockHeight = 8475;
constexpr int kStartUpWidth = 2310;
constexpr int kNormalWidth = 2865;
constexpr int kSubBarWidth = 4260;
constexpr int kHideStripWidth = 285;
constexpr int kButtonWidth = 1050;
constexpr int kButtonHeight = 1005;

const QString kGreyBackground = QStringLiteral("\\ResourceFiles\\DockWendle\\DockBackGREY4.bmp");
const QString kBlueBackground = QStringLiteral("\\ResourceFiles\\DockWendle\\DockBackBLUESOUND4.bmp");
const QString kChime = QStringLiteral("\\ResourceFiles\\Sounds\\CHIME.WAV");

QString dockPicture(const char* file)
{
    return QStringLiteral("\\ResourceFiles\\DockWendle\\") + QLatin1String(file);
}

enum class Column { Left, Right };

// The twelve tool buttons with their pictures, in the order their normal pictures load.
struct ToolButton {
    forms::Image DockBar::*button;
    const char* name;
    const char* normal;
    const char* hover;
    Column column;
    int top;
};

const std::array<ToolButton, 12> kToolButtons{{
    {&DockBar::BankButton, "BankButton", "BankButton.bmp", "BankButtonbig.bmp", Column::Left, 6120},
    {&DockBar::TakeAttendanceButton, "TakeAttendanceButton", "AttendanceButton.bmp", "AttendanceButtonBIG.bmp", Column::Right, 6120},
    {&DockBar::ExitButton, "ExitButton", "ExitButton.bmp", "ExitButtonbig.bmp", Column::Right, 7320},
    {&DockBar::EditRosterButton, "EditRosterButton", "EditRosterButton.bmp", "EditRosterButtonBIG.bmp", Column::Left, 4920},
    {&DockBar::WeatherButton, "WeatherButton", "WeatherButton.bmp", "WeatherButtonBIG.bmp", Column::Right, 4920},
    {&DockBar::LiteracyStations, "LiteracyStations", "LiteracyStationButton.bmp", "LiteracyStationButtonBIG.bmp", Column::Left, 3720},
    {&DockBar::TrafficLightsButton, "TrafficLightsButton", "TrafficLightButton.bmp", "TrafficLightButtonBIG.bmp", Column::Left, 2520},
    {&DockBar::CalendarButton, "CalendarButton", "CalendarButton.bmp", "CalendarButtonBIG.bmp", Column::Right, 2520},
    {&DockBar::HotLunchBuyerButton, "HotLunchBuyerButton", "HotLunchButton.bmp", "HotLunchButtonBIG.bmp", Column::Left, 1320},
    {&DockBar::TimerButton, "TimerButton", "TimerButton.bmp", "TimerButtonBIG.bmp", Column::Right, 1320},
    {&DockBar::SoundsButton, "SoundsButton", "SoundsButton.bmp", "SoundsButtonBIG.bmp", Column::Left, 120},
    {&DockBar::WhiteBoardButton, "WhiteBoardButton", "HelpButton.bmp", "HelpButtonBIG.bmp", Column::Right, 120},
}};

constexpr int kHideRowTop = 7320;
constexpr int kChimeLeft = 120;
constexpr int kChimeTop = 600;
constexpr int kCloseLeft = 120;

// Where the two columns stand in a layout; the rows never move.
struct Columns {
    int left;
    int right;
};
constexpr Columns kNormalColumns{240, 1560};
constexpr Columns kSubBarColumns{1680, 3000};

} // namespace

DockBar::DockBar() : forms::Form(QStringLiteral("DockBar"))
{
    setCaption(QStringLiteral("Quillon"));
    setTeacherName(QStringLiteral("the dock"));
    setBorderStyle(forms::BorderStyle::None);
    setStartUpPosition(forms::StartUpPosition::Manual);
    setWidth(6780);
    setHeight(kDockHeight);
    // Design pictures stand until the files load, so a failed start still shows a way out.
    setPicture(design(QStringLiteral("Background")));

    for (const ToolButton& tool : kToolButtons) {
        forms::Image& button = this->*tool.button;
        const int left = tool.column == Column::Left ? kNormalColumns.left : kNormalColumns.right;
        button.place(*this, QString::fromLatin1(tool.name), left, tool.top, kButtonWidth, kButtonHeight);
        button.onMouseMove = [this, &button](const forms::MouseEvent&) { ToolButton_MouseMove(button); };
    }
    ExitButton.setPicture(design(QStringLiteral("ExitButton")));
    HideButton.placeDesigned(*this, QStringLiteral("HideButton"), kNormalColumns.left, kHideRowTop, kButtonWidth, kButtonHeight);
    // The sounds sub-bar's buttons are hidden in the normal layout.
    CloseButton.setVisible(false);
    CloseButton.placeDesigned(*this, QStringLiteral("CloseButton"), kCloseLeft, kHideRowTop, kButtonWidth, kButtonHeight);
    ChimeButton.setVisible(false);
    ChimeButton.placeDesigned(*this, QStringLiteral("ChimeButton"), kChimeLeft, kChimeTop, 1155, 390);

    SoundsButton.onClick = [this] { SoundsButton_Click(); };
    ChimeButton.onClick = [this] { ChimeButton_Click(); };
    CloseButton.onClick = [this] { CloseButton_Click(); };
    HideButton.onClick = [this] { HideButton_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
    TakeAttendanceButton.onClick = [this] { TakeAttendanceButton_Click(); };
    BankButton.onClick = [this] { BankButton_Click(); };
    LiteracyStations.onClick = [this] { LiteracyStations_Click(); };
    TrafficLightsButton.onClick = [this] { TrafficLightsButton_Click(); };
    EditRosterButton.onClick = [this] { EditRosterButton_Click(); };
    CalendarButton.onClick = [this] { CalendarButton_Click(); };
    HotLunchBuyerButton.onClick = [this] { HotLunchBuyerButton_Click(); };
    TimerButton.onClick = [this] { TimerButton_Click(); };
    WeatherButton.onClick = [this] { WeatherButton_Click(); };
    WhiteBoardButton.onClick = [this] { WhiteBoardButton_Click(); };
}

void DockBar::Form_Load()
{
    SetDockWidth(kStartUpWidth);
    setTopmost(true);
    setPicture(LoadPictureFile(kGreyBackground));
    NormalizeTheButtons();
    GetResolution();
    LoadUpNumberOfRosters();
    NormalButtonPositons();
    CloseButton.setVisible(false);
    ChimeButton.setVisible(false);
    SuborFullTXT.setText(QStringLiteral("Full"));
}

// ---- The dock's place on the screen

void DockBar::SetDockWidth(int twips)
{
    setWidth(twips);
    ReDock();
}

void DockBar::ReDock()
{
    const QSize screen = forms::ScreenSizeTwips();
    move(screen.width() - width(), (screen.height() - height()) / 2);
    // The strip follows every width, the hide strip's too: no window is placed, or stays, under
    // the dock.
    strip_.keep();
}

void DockBar::fitToScreen()
{
    fitScaleTo(forms::ScreenSizePixels());
    strip_.keep();
}

// ---- Fields

void DockBar::GetResolution()
{
    ResolutionTXT.setText(NumberToText(forms::ScreenSizePixels().height()));
}

void DockBar::LoadUpNumberOfRosters()
{
    // An unreadable count is told once and taken afresh from the class names, so the dock
    // always finishes its layout and its buttons go by a real count.
    RosNumTXT.setText(rosters::ReadRosterNumberFile().count);
}

void DockBar::SAVENumberOfRosters()
{
    SaveListFile(rosters::kRosterNumberFile, {RosNumTXT.text()});
}

// ---- Layouts

void DockBar::NormalizeTheButtons()
{
    for (const ToolButton& tool : kToolButtons)
        (this->*tool.button).setPicture(LoadPictureFile(dockPicture(tool.normal)));
}

void DockBar::PlaceColumns(int left, int right)
{
    for (const ToolButton& tool : kToolButtons)
        (this->*tool.button).setLeft(tool.column == Column::Left ? left : right);
    HideButton.setLeft(left);
}

void DockBar::NormalButtonPositons()
{
    PlaceColumns(kNormalColumns.left, kNormalColumns.right);
    CloseButton.setVisible(false);
    setPicture(LoadPictureFile(kGreyBackground));
    SetDockWidth(kNormalWidth);
    ChimeButton.setVisible(false);
}

void DockBar::SubSideBarPosition()
{
    PlaceColumns(kSubBarColumns.left, kSubBarColumns.right);
    CloseButton.setLeft(kCloseLeft);
    CloseButton.setVisible(true);
}

void DockBar::SoundsButton_Click()
{
    setPicture(LoadPictureFile(kBlueBackground));
    SetDockWidth(kSubBarWidth);
    SubSideBarPosition();
    ReDock();
    ChimeButton.move(kChimeLeft, kChimeTop);
    ChimeButton.setVisible(true);
}

void DockBar::ChimeButton_Click()
{
    PlaySoundFile(kChime);
}

void DockBar::CloseButton_Click()
{
    NormalButtonPositons();
}

void DockBar::HideButton_Click()
{
    SetDockWidth(kHideStripWidth);
}

void DockBar::Form_Click()
{
    if (SuborFullTXT.text() == QLatin1String("Full"))
        NormalButtonPositons();
    ReDock();
}

// ---- Hover pictures

void DockBar::Form_MouseMove(const forms::MouseEvent&)
{
    NormalizeTheButtons();
}

void DockBar::ToolButton_MouseMove(forms::Image& button)
{
    NormalizeTheButtons();
    for (const ToolButton& tool : kToolButtons) {
        if (&(this->*tool.button) == &button)
            button.setPicture(LoadPictureFile(dockPicture(tool.hover)));
    }
}

// ---- Exit

namespace {

// What the way out could not save: every failure told while Exit runs, kept for the one message
// the teacher reads before the program ends.
class NotSavedOnTheWayOut {
public:
    NotSavedOnTheWayOut()
        : previous_(RedirectFailures([this](const Failure& failure, const QString& doing, const QString& outcome) {
              told_.append(FailureMessage(failure, doing, outcome));
          }))
    {
    }
    ~NotSavedOnTheWayOut() { RedirectFailures(previous_); }
    NotSavedOnTheWayOut(const NotSavedOnTheWayOut&) = delete;
    NotSavedOnTheWayOut& operator=(const NotSavedOnTheWayOut&) = delete;

    // Tells the teacher, once, what was not saved; false when everything was.
    bool tell() const
    {
        if (told_.isEmpty())
            return false;
        const QString message =
            QStringLiteral("Quillon is closing. It could not save everything:\n\n") + told_.join(QStringLiteral("\n\n"));
        std::fprintf(stderr, "quillon: %s\n", qPrintable(message));
        forms::ShowMessage(QStringLiteral("Quillon"), message, forms::MessageKind::Warning);
        return true;
    }

private:
    FailureSink previous_;
    QStringList told_;
};

bool messageLeftAtExit = false;

// Messages still open from before Exit go with the windows they spoke of: the one Exit leaves is
// the last thing the program shows.
void closeMessagesShown(const forms::Form& dock)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != dock.widget())
            window->close();
    }
}

} // namespace

void DockBar::UnloadAllForms(const forms::Form& keep)
{
    std::vector<forms::Form*> open = forms::Registry::instance().openForms();
    std::erase(open, &keep);
    // Newest first, each on its own: one that cannot close stops none of the others.
    for (auto form = open.rbegin(); form != open.rend(); ++form) {
        try {
            (*form)->Close(forms::CloseReason::Program);
        } catch (const Failure& failure) {
            const QString window = (*form)->teacherName();
            ReportFailure(failure, QStringLiteral("close ") + (window.isEmpty() ? QStringLiteral("a window") : window),
                          StepStoppedOutcome());
        }
    }
}

void DockBar::ExitButton_Click()
{
    // A class's sign-ins are never dropped without the teacher's word: with some not saved, the
    // program ends on the answer to the question.
    if (!TheSignInBook().unsavedDays().empty()) {
        SignInsNotSaved& question = forms::the<SignInsNotSaved>();
        question.answered = [this](bool save) { ExitTheProgram(save); };
        question.Show();
        return;
    }
    ExitTheProgram(false);
}

void DockBar::ExitTheProgram(bool saveSignIns)
{
    // Exit always ends the program. A save that fails on the way is told in one message, with
    // the rest, and the program ends once the teacher has read it.
    const NotSavedOnTheWayOut notSaved;
    if (saveSignIns)
        SaveUnsavedSignIns();
    try {
        SAVENumberOfRosters();
    } catch (const Failure& failure) {
        ReportFailure(failure, QStringLiteral("save the number of class rosters"),
                      QStringLiteral("The file keeps the number it held before."));
    }
    StopAllSound();
    UnloadAllForms(*this);
    closeMessagesShown(*this);
    messageLeftAtExit = notSaved.tell();
    Close(forms::CloseReason::Program);
}

bool DockBar::leftAMessageAtExit()
{
    return messageLeftAtExit;
}

void DockBar::Form_QueryUnload(forms::CloseReason reason)
{
    // Closed from outside (the window manager, the session ending) rather than by Exit: the
    // program ends all the same, so no hidden window is left running without a dock. There is
    // no asking on this road, so the day's sign-ins are saved rather than dropped.
    if (reason == forms::CloseReason::Program)
        return;
    SaveUnsavedSignIns();
    StopAllSound();
    UnloadAllForms(*this);
}

// ---- Tool buttons

void DockBar::LaunchRosterTool(RosterTool tool)
{
    const RosterToolLaunch& row = RosterToolLaunchOf(tool);
    const NamedStep opening(QStringLiteral("open the ") + row.toolName);
    if (row.rereadsCount)
        LoadUpNumberOfRosters();
    switch (ToolLaunchRule(tool, RosNumTXT.text())) {
    case Launch::FirstTime:
        forms::the<FirstTime>().Show();
        break;
    case Launch::RosterInUse:
        row.rosterInUse(rosters::TheRosterInUse());
        break;
    case Launch::Picker:
        row.picker();
        break;
    case Launch::Nothing:
        break;
    }
    if (row.last)
        row.last();
}

void DockBar::TakeAttendanceButton_Click()
{
    LaunchRosterTool(RosterTool::Attendance);
}

void DockBar::BankButton_Click()
{
    LaunchRosterTool(RosterTool::Bank);
}

void DockBar::LiteracyStations_Click()
{
    LaunchRosterTool(RosterTool::Literacy);
}

void DockBar::TrafficLightsButton_Click()
{
    LaunchRosterTool(RosterTool::TrafficLight);
}

void DockBar::EditRosterButton_Click()
{
    // The dock's count wins over the recount the chooser makes when it is created.
    RosterChooser& chooser = forms::the<RosterChooser>();
    chooser.Show();
    chooser.RosNumTXT.setText(RosNumTXT.text());
    chooser.CheckRosterNum();
}

// An open calendar only comes to the front, with its activity as it stands.
void DockBar::CalendarButton_Click()
{
    forms::the<TalkingCalendar>().Show();
}

void DockBar::HotLunchBuyerButton_Click()
{
    // Only shown: an order screen hidden behind the menu editor keeps its counts.
    forms::the<HotLunchOrders>().Show();
}

void DockBar::TimerButton_Click()
{
    forms::the<CountDownTimer>().Show();
}

void DockBar::WeatherButton_Click()
{
    forms::the<WeatherActivity>().Show();
}

void DockBar::WhiteBoardButton_Click()
{
    forms::the<HelpWindow>().Show();
}

} // namespace quillon
