// Windows as a class sees them: every caption a window lays over its art stands out from the
// art beneath it, no control covers the words of the art it lies on, and a question's choices
// stand out from its ground.
#include "app/DockBar.h"
#include "app/FirstTime.h"
#include "app/HelpWindow.h"
#include "support/art_checks.h"
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "attendance/HotLunchQuestion.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "attendance/NotesReminder.h"
#include "attendance/SignInsNotSaved.h"
#include "attendance/BirthdayGreeting.h"
#include "bank/ResetPointsQuestion.h"
#include "bank/PointCategoriesEditor.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "birthdays/BirthdaySavedMessage.h"
#include "birthdays/BirthdayPicker.h"
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"
#include "hotlunch/HotLunchMenuEditor.h"
#include "hotlunch/HotLunchOrders.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "literacy/TrackerFiles.h"
#include "support/rewards_fixture.h"
#include "rosters/EraseEverythingQuestion.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "attendance/AttendanceRosterPicker.h"
#include "classroom/CountDownTimer.h"
#include "classroom/WeatherActivity.h"
#include "classroom/TrafficLight.h"

#include "forms/Screen.h"
#include "manifest.h"
#include "painter.h"
#include "palette.h"

#include <QDebug>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <type_traits>

namespace quillon::test {
namespace {

// The words each picture of the manifest was drawn with, by the path the program names it with.
class ArtWords {
public:
    ArtWords()
    {
        assetgen::loadFonts();
        for (const assetgen::Asset& a : assetgen::readManifest(QStringLiteral(QUILLON_SOURCE_DIR "/assets/manifest")).assets)
            if (a.kind == assetgen::Kind::Picture || a.kind == assetgen::Kind::Design)
                assets_.insert(a.resourcePath().toLower(), a);
    }

    // The words of the picture a control or window shows ("\ResourceFiles\..." or ":/design/...").
    QList<assetgen::Words> of(const Picture& picture) const
    {
        QList<assetgen::Words> words;
        draw(picture.path, &words);
        return words;
    }

    // The icons drawn on the picture a control or window shows.
    QList<assetgen::Icon> iconsOf(const Picture& picture) const
    {
        QList<assetgen::Words> words;
        QList<assetgen::Icon> icons;
        draw(picture.path, &words, &icons);
        return icons;
    }

    // The picture as drawn, with its words (and its icons).
    QImage draw(const QString& programPath, QList<assetgen::Words>* words, QList<assetgen::Icon>* icons = nullptr) const
    {
        QString path = QString(programPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        const auto it = assets_.find(path.toLower());
        return it != assets_.end() ? assetgen::paint(*it, words, icons) : QImage();
    }

private:
    QHash<QString, assetgen::Asset> assets_;
};

const ArtWords& artWords()
{
    static const ArtWords words;
    return words;
}

// The picture a control shows, if it shows one.
const Picture* pictureOf(forms::Control* control)
{
    if (auto* image = dynamic_cast<forms::Image*>(control))
        return &image->picture();
    if (auto* box = dynamic_cast<forms::PictureBox*>(control))
        return &box->picture();
    return nullptr;
}

bool showing(const forms::Control* control, const forms::Form&)
{
    return control->showing() && !control->widget()->rect().isEmpty();
}

// The control's box in its window's pixels; the window's client area for none.
QRect rectIn(const forms::Form& form, const forms::Control* control)
{
    if (!control)
        return form.widget()->rect();
    const QRect rect = control->widget()->rect();
    return QRect(control->widget()->mapTo(form.widget(), rect.topLeft()), rect.size());
}

// The picture box a control is placed on, or none when it is placed on its window.
const forms::PictureBox* boxOf(const forms::Control* control)
{
    return dynamic_cast<const forms::PictureBox*>(control->container());
}

// Whether `control` lies inside `box` (the window, for none), however deep.
bool placedIn(const forms::Control* control, const forms::Control* box)
{
    for (const forms::Control* up = boxOf(control); up; up = boxOf(up))
        if (up == box)
            return true;
    return !box;
}

// The part of a control its window shows: within every box it lies in.
QRect shownRect(const forms::Form& form, const forms::Control* control)
{
    QRect shown = rectIn(form, control);
    for (const forms::Control* box = control ? boxOf(control) : nullptr; box; box = boxOf(box))
        shown &= rectIn(form, box);
    return shown & form.widget()->rect();
}

// Within one box or window: a later widget over an earlier one.
bool stackedOver(const forms::Control* upper, const forms::Control* lower)
{
    const QObjectList& order = upper->widget()->parentWidget()->children();
    return order.indexOf(upper->widget()) > order.indexOf(lower->widget());
}

// Whether `upper` is drawn over `lower`: a control over the box it lies in, and within the
// nearest box both lie in, as they are stacked there.
bool drawnOver(const forms::Control* upper, const forms::Control* lower)
{
    if (placedIn(upper, lower))
        return true;
    if (placedIn(lower, upper))
        return false;
    const forms::Control* a = upper;
    while (boxOf(a) && !placedIn(lower, boxOf(a)))
        a = boxOf(a);
    const forms::Control* b = lower;
    while (b->container() != a->container())
        b = boxOf(b);
    return stackedOver(a, b);
}

// Where a caption's letters lie, or the control's whole box for anything else.
QRect coverOf(forms::Control* control, const forms::Form& form)
{
    const QRect box = rectIn(form, control);
    auto* label = dynamic_cast<forms::Label*>(control);
    if (!label)
        return box;
    if (label->caption().trimmed().isEmpty())
        return QRect();
    const QRect text = label->shownTextRect();
    return QRect(box.topLeft() + text.topLeft(), text.size()).intersected(box);
}

QString nameOf(const forms::Control* control, const forms::Form& form)
{
    return control ? control->name() : form.className() + QStringLiteral(" (window)");
}

// Where the letters of words lie on their picture: the box of their inked pixels.
QRectF inkOf(const assetgen::Words& w)
{
    QRect ink;
    const QRect area = w.area.toAlignedRect() & w.mask.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(w.mask.pixel(x, y)) > 64)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Every word of the art the window shows: where it lies on the window, and what it says.
struct PlacedWords {
    const forms::Control* owner; // nullptr: the window's own picture
    QString text;
    QRect at;
};

// Where a part of the picture a control (or the window, for none) shows lies on the window.
QRect placedOn(const forms::Form& form, const forms::Control* owner, const Picture& picture, const QRectF& part)
{
    const QRect at = rectIn(form, owner);
    const double sx = double(at.width()) / picture.size().width(), sy = double(at.height()) / picture.size().height();
    return QRectF(at.left() + part.left() * sx, at.top() + part.top() * sy, part.width() * sx, part.height() * sy).toAlignedRect();
}

std::vector<PlacedWords> wordsOnWindow(forms::Form& form)
{
    std::vector<PlacedWords> placed;
    auto add = [&](const forms::Control* owner, const Picture& picture) {
        if (picture.isNull())
            return;
        for (const assetgen::Words& w : artWords().of(picture)) {
            if (const QRect seen = placedOn(form, owner, picture, inkOf(w)) & shownRect(form, owner); !seen.isEmpty())
                placed.push_back({owner, w.text, seen});
        }
    };
    add(nullptr, form.picture());
    for (forms::Control* control : form.controls())
        if (const Picture* picture = pictureOf(control); picture && showing(control, form))
            add(control, *picture);
    return placed;
}

// A tool opened by its dock button, on the one roster in use.
void openFromTheDock(forms::Image DockBar::*button)
{
    (forms::the<DockBar>().*button).onClick();
}

// A window touched and one of its buttons clicked.
template <class Window>
forms::Form& clicked(forms::Image Window::*button)
{
    Window& window = forms::the<Window>();
    (window.*button).onClick();
    return window;
}

BankBoard& boardFromTheDock()
{
    openFromTheDock(&DockBar::BankButton);
    return forms::the<BankBoard>();
}

LiteracyBoard& literacyFromTheDock()
{
    openFromTheDock(&DockBar::LiteracyStations);
    return forms::the<LiteracyBoard>();
}

// How far (in mean colour) a button must stand from its ground to be seen at once.
constexpr double kStandsOut = 60;

struct WindowCase {
    const char* name;
    std::function<forms::Form&()> open;
    // A question, a confirmation or a choice of categories: every button must be seen at once,
    // the safe choice as much as the other.
    bool choices = false;
};

class WordsOverArt : public RewardsFixture, public testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override
    {
        // A full class, its counts shown as pictures and, above 100 or negative, as text.
        QStringList counts;
        for (int slot = 1; slot <= 31; ++slot)
            counts << QString::number((slot * 7) % 60);
        counts[1] = QStringLiteral("150");
        counts[2] = QStringLiteral("101");
        counts[3] = QStringLiteral("1000");
        counts[5] = QStringLiteral("-15");
        writeRoster(kOne, SampleClassNames(), counts);
        forms::the<DockBar>().RosNumTXT.setText(kOne);
    }
};

// Captions laid over the art that cannot be read on it.
QStringList unreadableCaptions(const forms::Form& form)
{
    QStringList problems;
    for (forms::Control* control : form.controls()) {
        auto* label = dynamic_cast<forms::Label*>(control);
        if (!label || !showing(label, form) || label->caption().trimmed().isEmpty())
            continue;
        const WordsContrast c = ContrastOfCaption(*label);
        if (c.groundPixels > 0 && !c.readable())
            problems << QStringLiteral("caption %1 \"%2\": %3").arg(label->name(), label->caption(), c.describe());
    }
    return problems;
}

// Buttons that hardly stand out from the ground they sit on.
QStringList unseenButtons(const forms::Form& form)
{
    QStringList problems;
    for (forms::Control* control : form.controls()) {
        const Picture* picture = pictureOf(control);
        if (!picture || picture->isNull() || !control->onClick || !showing(control, form))
            continue;
        if (const double d = DistanceFromGround(*control); d < kStandsOut)
            problems << QStringLiteral("button %1 hardly stands out from its ground (%2)").arg(control->name()).arg(d, 0, 'f', 0);
    }
    return problems;
}

// Words of the art that a control laid on it covers.
QStringList coveredWords(forms::Form& form)
{
    QStringList problems;
    for (const PlacedWords& words : wordsOnWindow(form)) {
        for (forms::Control* control : form.controls()) {
            // A control laid on the picture: placed on it, or beside it in the same box and drawn
            // over it (a panel that opens over a board covers the board whole, as it should).
            if (control == words.owner || !showing(control, form))
                continue;
            const bool laidOn = !words.owner || placedIn(control, words.owner) ||
                                (control->container() == words.owner->container() && drawnOver(control, words.owner));
            if (!laidOn)
                continue;
            // A picture that takes the whole place of another (a chosen day's highlight) replaces it.
            if (words.owner && pictureOf(control) && rectIn(form, control).contains(rectIn(form, words.owner)))
                continue;
            if (coverOf(control, form).intersects(words.at))
                problems << QStringLiteral("%1 covers \"%2\" of %3").arg(control->name(), words.text, nameOf(words.owner, form));
        }
    }
    return problems;
}

TEST_P(WordsOverArt, CaptionsStandOutAndArtWordsStayClear)
{
    forms::Form& form = GetParam().open();
    ASSERT_TRUE(failures.empty()) << failures.front().doing.toStdString();
    form.Show();
    settle();

    QStringList problems = unreadableCaptions(form) + coveredWords(form);
    if (GetParam().choices)
        problems += unseenButtons(form);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

const WindowCase kWindows[] = {
    {"Dock", [] () -> forms::Form& { return forms::the<DockBar>(); }},
    {"FirstTime", [] () -> forms::Form& { return forms::the<FirstTime>(); }, true},
    {"Help", [] () -> forms::Form& { return forms::the<HelpWindow>(); }},
    {"ClassRosters", [] () -> forms::Form& { return forms::the<RosterChooser>(); }},
    {"EraseEverything", [] () -> forms::Form& { return forms::the<EraseEverythingQuestion>(); }, true},
    {"RosterEditor", [] () -> forms::Form& {
         RosterChooser::Roster_Click(1);
         return forms::the<RosterEditor>();
     }},
    {"SortWarning", [] () -> forms::Form& { return forms::the<SortWarning>(); }, true},
    {"RosterPicker", [] () -> forms::Form& { return forms::the<AttendanceRosterPicker>(); }},
    {"Attendance", [] () -> forms::Form& {
         openFromTheDock(&DockBar::TakeAttendanceButton);
         return forms::the<AttendanceScreen>();
     }},
    {"AttendanceSaved", [] () -> forms::Form& { return forms::the<AttendanceSaved>(); }, true},
    {"SignInsNotSaved", [] () -> forms::Form& { return forms::the<SignInsNotSaved>(); }, true},
    {"BusNotesQuestion", [] () -> forms::Form& { return forms::the<BusNotesQuestion>(); }, true},
    {"NotesReminder", [] () -> forms::Form& { return forms::the<NotesReminder>(); }, true},
    {"HotLunchQuestion", [] () -> forms::Form& { return forms::the<HotLunchQuestion>(); }, true},
    {"AvatarChooser", [] () -> forms::Form& {
         openFromTheDock(&DockBar::TakeAttendanceButton);
         AttendanceScreen& screen = forms::the<AttendanceScreen>();
         screen.SignInNameLBL_Click(2);
         screen.ChangeAvatarButton_Click();
         return forms::the<AvatarChooser>();
     }},
    {"AttendanceHistory", [] () -> forms::Form& {
         forms::Dispatch(forms::EventSource{}, [] { OpenAttendanceHistory(QStringLiteral("1")); });
         return forms::the<AttendanceHistory>();
     }},
    {"BirthdayGreeting", [] () -> forms::Form& {
         BirthdayGreeting& greeting = forms::the<BirthdayGreeting>();
         greeting.StudentNameLBL.setCaption(QStringLiteral("Anne-Sophie Beauregard"));
         return greeting;
     }},
    {"AttendanceHistoryErase", [] () -> forms::Form& { return forms::the<EraseHistoryQuestion>(); }, true},
    {"BankBoard", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         return forms::the<BankBoard>();
     }},
    {"BankOptionsPanel", [] () -> forms::Form& {
         BankBoard& board = boardFromTheDock();
         board.StudentLBL_Click(1);
         return board;
     }},
    {"BankOptionsPanelAbsent", [] () -> forms::Form& {
         BankBoard& board = boardFromTheDock();
         board.StudentLBL_Click(1);
         board.MarkasAbsentButton_Click();
         return board;
     }},
    {"BankPositiveMessage", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(2); });
         Click(forms::the<GivePoints>().AwardButton[1]);
         return forms::the<BankBoard>();
     }},
    {"BankNegativeMessage", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(2); });
         Click(forms::the<TakeAwayPoints>().AwardButton[1]);
         return forms::the<BankBoard>();
     }},
    {"BankResetAll", [] () -> forms::Form& { return forms::the<ResetPointsQuestion>(); }, true},
    {"GivePoints", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(2); });
         return forms::the<GivePoints>();
     }, true},
    {"TakeAwayPoints", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(2); });
         return forms::the<TakeAwayPoints>();
     }, true},
    {"Store", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         Click(forms::the<BankBoard>().TicketDrawButton);
         Click(forms::the<RewardsMenu>().TheStoreButton);
         Store& shop = forms::the<Store>();
         Click(shop.SignInNameLBL[1]);
         return shop;
     }},
    {"CategoryEditor", [] () -> forms::Form& {
         boardFromTheDock();
         forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(2); });
         Click(forms::the<GivePoints>().EditButton);
         return forms::the<PointCategoriesEditor>();
     }},
    {"TicketDraw", [] () -> forms::Form& {
         Click(boardFromTheDock().TicketDrawButton);
         Click(forms::the<RewardsMenu>().TicketDrawButton);
         return forms::the<TicketDraw>();
     }},
    {"PointLeaders", [] () -> forms::Form& {
         Click(boardFromTheDock().TicketDrawButton);
         Click(forms::the<RewardsMenu>().PointLeadersButton);
         return forms::the<PointLeaders>();
     }},
    {"RewardsMenu", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         Click(forms::the<BankBoard>().TicketDrawButton);
         return forms::the<RewardsMenu>();
     }, true},
    {"NotEnoughPoints", [] () -> forms::Form& { return forms::the<NotEnoughPointsMessage>(); }, true},
    {"BirthdayPicker", [] () -> forms::Form& {
         forms::Dispatch(forms::EventSource{}, [] { OpenBirthdayPicker({QStringLiteral("1"), 2, QStringLiteral("Liam")}); });
         return forms::the<BirthdayPicker>();
     }},
    {"BirthdaySaved", [] () -> forms::Form& { return forms::the<BirthdaySavedMessage>(); }, true},
    {"Calendar", [] () -> forms::Form& {
         openFromTheDock(&DockBar::CalendarButton);
         return forms::the<TalkingCalendar>();
     }},
    {"PlaceValue", [] () -> forms::Form& { return forms::the<PlaceValueBoard>(); }},
    {"LiteracyBoard", [] () -> forms::Form& { return literacyFromTheDock(); }},
    {"LiteracyBoardChosen", [] () -> forms::Form& {
         LiteracyBoard& board = literacyFromTheDock();
         board.StudentNameLBL[4].onClick();
         return board;
     }},
    {"TrackerOptions", [] () -> forms::Form& {
         openFromTheDock(&DockBar::LiteracyStations);
         forms::the<LiteracyBoard>().OptionsButton_Click();
         return forms::the<TrackerOptions>();
     }},
    {"LiteracyChoice", [] () -> forms::Form& {
         LiteracyBoard& board = literacyFromTheDock();
         board.StudentNameLBL[4].onClick();
         board.Station[3].Banner.onClick();
         return forms::the<PickMadeMessage>();
     }},
    {"TrackerSettingsSaved", [] () -> forms::Form& { return forms::the<TrackerOptionsSaved>(); }, true},
    {"WeekChart", [] () -> forms::Form& {
         literacyFromTheDock();
         forms::the<WeekdayChooser>().ChooseAllWeek_Click();
         return forms::the<WeekChartWindow>();
     }},
    {"WeekdayChooser", [] () -> forms::Form& { return forms::the<WeekdayChooser>(); }},
    {"HotLunch", [] () -> forms::Form& {
         openFromTheDock(&DockBar::HotLunchBuyerButton);
         return forms::the<HotLunchOrders>();
     }},
    {"MenuEditorMeal", [] () -> forms::Form& {
         HotLunchMenuEditor& editor = forms::the<HotLunchMenuEditor>();
         editor.MealOptionLBL[1].onClick();
         return editor;
     }},
    {"TrafficLight", [] () -> forms::Form& {
         openFromTheDock(&DockBar::TrafficLightsButton);
         return forms::the<TrafficLight>();
     }},
    {"Countdown", [] () -> forms::Form& { return clicked(&CountDownTimer::SixtySecondsButton); }},
    {"CountdownDigital", [] () -> forms::Form& {
         CountDownTimer& timer = forms::the<CountDownTimer>();
         timer.DigitalClock.onClick();
         timer.StartTimerButton.onClick();
         return timer;
     }},
    {"Season", [] () -> forms::Form& { return clicked(&WeatherActivity::WhatSeasonButton); }},
    {"Weather", [] () -> forms::Form& { return clicked(&WeatherActivity::TodaysWeatherButton); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, WordsOverArt, testing::ValuesIn(kWindows), NameFrom(&WindowCase::name));

// A count shown as text reads like the count pictures: on their tile, its figures as tall as
// theirs, and a long count whole in its box.
TEST_F(WordsOverArt, CountTextsReadLikeTheCountPictures)
{
    BankBoard& board = boardFromTheDock();
    board.Show();
    settle();
    // The figures of the picture of 100: its pixels in the figures' own colour.
    QList<assetgen::Words> pictured;
    const QImage hundred = artWords().draw(QStringLiteral("\\ResourceFiles\\BankArtwork\\Numbers\\100.bmp"), &pictured);
    ASSERT_EQ(pictured.size(), 1);
    QRect figures;
    const QRect area = pictured.front().area.toAlignedRect() & hundred.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ColourDistance(hundred.pixelColor(x, y), pictured.front().colour) <= 40)
                figures |= QRect(x, y, 1, 1);
    const int figureHeight = figures.height();

    struct Shown {
        int slot;
        QString text;
    };
    for (const Shown& shown : {Shown{2, QStringLiteral("150")}, Shown{3, QStringLiteral("101")}, Shown{4, QStringLiteral("1000")},
                               Shown{6, QStringLiteral("-15")}}) {
        forms::Label& count = board.Panel[shown.slot - 1].StudentPointsLBL;
        SCOPED_TRACE(shown.text.toStdString());
        ASSERT_TRUE(count.visible());
        EXPECT_EQ(count.caption(), shown.text);
        const WordsContrast c = ContrastOfCaption(count);
        EXPECT_TRUE(c.readable()) << c.describe().toStdString();
        EXPECT_GT(c.letters.left(), 0) << "cut at the left";
        EXPECT_LT(c.letters.right(), count.widget()->rect().width() - 1) << "cut at the right";
        if (shown.text.size() <= 3) {
            EXPECT_NEAR(c.letters.height(), figureHeight, figureHeight * 0.15);
        }
    }

    // The absent mark of a count above 100 is shown as text too.
    board.StudentLBL_Click(1);
    board.MarkasAbsentButton_Click();
    board.DoneButton_Click();
    settle();
    forms::Label& absent = board.Panel[1].StudentPointsLBL;
    ASSERT_TRUE(absent.visible());
    EXPECT_EQ(absent.caption(), QStringLiteral("A"));
    EXPECT_TRUE(ContrastOfCaption(absent).readable());
}

// A station's switch names what a click on it does, never the state: a teacher reads the words.
TEST_F(WordsOverArt, TrackerSwitchesNameTheirAction)
{
    openFromTheDock(&DockBar::LiteracyStations);
    LiteracyBoard& board = forms::the<LiteracyBoard>();
    board.dayOfPicks.Station(1).Status = literacy::kOn;
    board.dayOfPicks.Station(2).Status = literacy::kOff;
    board.OptionsButton_Click();
    TrackerOptions& options = forms::the<TrackerOptions>();

    auto shownWords = [&](int station) {
        QStringList shown;
        for (forms::Image* which : {&options.Station[station].ON, &options.Station[station].OFF})
            if (which->visible())
                for (const assetgen::Words& w : artWords().of(which->picture()))
                    shown << w.text;
        return shown;
    };
    EXPECT_EQ(shownWords(1), QStringList{QStringLiteral("Turn off")});
    EXPECT_EQ(shownWords(2), QStringList{QStringLiteral("Turn on")});
    Click(options.Station[2].ON);
    EXPECT_EQ(shownWords(2), QStringList{QStringLiteral("Turn off")});
}

// ---- What a window lays in its frames and panels stays inside them, at every screen size.

// A box of the art (a panel, a framed tile) and the controls laid on its face.
struct Laid {
    forms::Control* frame;
    std::vector<forms::Control*> inside;
};

struct HoldingCase {
    const char* name;
    std::function<forms::Form&()> open;
    std::function<std::vector<Laid>(forms::Form&)> laid;
    // Labels side by side that must speak in one size of words.
    std::function<std::vector<forms::Control*>(forms::Form&)> alike;
};

struct ScreenCase {
    const char* name;
    QSize size;
};

const ScreenCase kScreens[] = {{"1366x768", {1366, 768}}, {"1024x600", {1024, 600}}, {"800x600", {800, 600}}};

// A full class on a screen of the size the case names, the screen put back afterwards.
template <class Param>
class OnAScreen : public RewardsFixture, public testing::WithParamInterface<Param> {
protected:
    void SetUp() override
    {
        writeRoster(kOne, SampleClassNames());
        forms::the<DockBar>().RosNumTXT.setText(kOne);
        if constexpr (std::is_same_v<Param, ScreenCase>)
            forms::SetScreenSizeOverride(this->GetParam().size);
        else
            forms::SetScreenSizeOverride(std::get<1>(this->GetParam()).size);
    }
    void TearDown() override
    {
        forms::SetScreenSizeOverride(QSize());
    }
};

using ArtHolds = OnAScreen<std::tuple<HoldingCase, ScreenCase>>;

// The colour most of a part of a painting has: a face with a few words on it.
QColor faceOf(const QImage& painting, const QRect& part)
{
    QHash<QRgb, int> counts;
    const QRect in = part & painting.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            ++counts[painting.pixel(x, y)];
    QRgb most = 0;
    int seen = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > seen)
            most = it.key(), seen = it.value();
    return QColor::fromRgb(most);
}

// Every control laid in a frame whose corners, the control hidden, are not on the frame's face.
QStringList outsideTheirFrames(forms::Form& form, const std::vector<Laid>& laid)
{
    QStringList problems;
    for (const Laid& l : laid) {
        std::vector<forms::Control*> hidden;
        for (forms::Control* control : l.inside)
            if (control->visible())
                hidden.push_back(control), control->setVisible(false);
        const QImage painting = PaintedWindow(form);
        const QColor face = faceOf(painting, rectIn(form, l.frame));
        for (forms::Control* control : hidden) {
            const QRect r = rectIn(form, control).adjusted(2, 2, -2, -2);
            for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                if (ColourDistance(painting.pixelColor(corner), face) > 24)
                    problems << QStringLiteral("%1's corner (%2, %3) is off the face of %4")
                                    .arg(control->name())
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(l.frame->name());
        }
        for (forms::Control* control : hidden)
            control->setVisible(true);
    }
    return problems;
}

// A window's picture may be made for its outer size: as much larger as the frame round it.
constexpr QSize kFrameAllowance(12, 40);

// The words of the window's own picture, where it draws them: any not whole inside the window.
QStringList wordsPastTheWindow(forms::Form& form)
{
    QStringList problems;
    const Picture& picture = form.picture();
    if (picture.isNull())
        return problems;
    // Made for the part the window shows: a larger picture centres its title off the window.
    const QSize drawn = form.drawScale().size(picture.size());
    if (drawn.width() > form.widget()->width() + kFrameAllowance.width() ||
        drawn.height() > form.widget()->height() + kFrameAllowance.height())
        problems << QStringLiteral("the window's picture is drawn %1 x %2 in a window of %3 x %4")
                        .arg(drawn.width())
                        .arg(drawn.height())
                        .arg(form.widget()->width())
                        .arg(form.widget()->height());
    const double sx = double(drawn.width()) / picture.size().width(), sy = double(drawn.height()) / picture.size().height();
    for (const assetgen::Words& w : artWords().of(picture)) {
        const QRectF a = inkOf(w);
        const QRect at = QRectF(a.left() * sx, a.top() * sy, a.width() * sx, a.height() * sy).toAlignedRect();
        if (!form.widget()->rect().contains(at))
            problems << QStringLiteral("\"%1\" at (%2, %3, %4 x %5) runs past the window (%6 x %7)")
                            .arg(w.text)
                            .arg(at.left())
                            .arg(at.top())
                            .arg(at.width())
                            .arg(at.height())
                            .arg(form.widget()->width())
                            .arg(form.widget()->height());
    }
    return problems;
}

TEST_P(ArtHolds, WhatIsLaidInAFrameStaysOnItsFace)
{
    const HoldingCase& c = std::get<0>(GetParam());
    forms::Form& form = c.open();
    ASSERT_TRUE(failures.empty()) << failures.front().doing.toStdString();
    form.Show();
    settle();

    QStringList problems = wordsPastTheWindow(form);
    if (c.laid)
        problems += outsideTheirFrames(form, c.laid(form));
    if (c.alike) {
        QStringList sizes;
        std::set<int> distinct;
        for (forms::Control* control : c.alike(form))
            for (const assetgen::Words& w : artWords().of(*pictureOf(control)))
                sizes << QStringLiteral("%1 %2 px").arg(w.text).arg(w.pixelSize), distinct.insert(w.pixelSize);
        if (distinct.size() > 1)
            problems << QStringLiteral("side by side in different sizes: ") + sizes.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

const HoldingCase kHolding[] = {
    {"Weather",
     [] () -> forms::Form& { return clicked(&WeatherActivity::TodaysWeatherButton); },
     [](forms::Form& form) {
         auto& w = static_cast<WeatherActivity&>(form);
         std::vector<forms::Control*> cards;
         for (forms::Control* control : form.controls())
             if (control->container() == &w.WeatherPickBack)
                 cards.push_back(control);
         return std::vector<Laid>{{&w.WeatherPickBack, cards}};
     },
     nullptr},
    {"CountdownDigital",
     [] () -> forms::Form& {
         // A quick countdown's number stays behind the digital panel, its frame round it.
         CountDownTimer& timer = forms::the<CountDownTimer>();
         timer.SixtySecondsButton.onClick();
         timer.CountdownTime_Timer();
         timer.DigitalClock.onClick();
         timer.StartTimerButton.onClick();
         return timer;
     },
     [](forms::Form& form) {
         auto& t = static_cast<CountDownTimer&>(form);
         return std::vector<Laid>{{&t.CountNum, {&t.DigitalClockBack}}};
     },
     [](forms::Form& form) {
         auto& t = static_cast<CountDownTimer&>(form);
         return std::vector<forms::Control*>{&t.HoursBanner, &t.MinutesBanner, &t.SecondsBanner};
     }},
    {"BirthdayPicker",
     [] () -> forms::Form& {
         forms::Dispatch(forms::EventSource{}, [] { OpenBirthdayPicker({QStringLiteral("1"), 2, QStringLiteral("Liam")}); });
         return forms::the<BirthdayPicker>();
     },
     nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Windows, ArtHolds, testing::Combine(testing::ValuesIn(kHolding), testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<std::tuple<HoldingCase, ScreenCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// ---- A category's value and its words, each whole in its box and clear of the other.

using PointBoxes = OnAScreen<std::tuple<const char*, ScreenCase>>;

TEST_P(PointBoxes, ValueAndWordsStandApartAndWhole)
{
    boardFromTheDock();
    const bool give = std::string(std::get<0>(GetParam())) == "GivePoints";
    forms::Dispatch(forms::EventSource{}, [give] { give ? OpenGivePoints(2) : OpenTakeAwayPoints(2); });
    PointsDialog& dialog = give ? static_cast<PointsDialog&>(forms::the<GivePoints>()) : forms::the<TakeAwayPoints>();
    ASSERT_TRUE(failures.empty()) << failures.front().doing.toStdString();
    dialog.Show();
    settle();

    QStringList problems;
    for (int i : dialog.CategoryLBL.indexes()) {
        forms::Label& value = dialog.PointsGivesLBL[i];
        forms::Label& words = dialog.CategoryLBL[i];
        ASSERT_FALSE(words.caption().isEmpty());
        const QRect valueLetters = ContrastOfCaption(value).letters.translated(rectIn(dialog, &value).topLeft());
        const QRect wordLetters = ContrastOfCaption(words).letters.translated(rectIn(dialog, &words).topLeft());
        // Letters that touch read as one: a little ground between them.
        if (valueLetters.adjusted(-2, -2, 2, 2).intersects(wordLetters))
            problems << QStringLiteral("\"%1\" %2 touches \"%3\" %4")
                            .arg(value.caption(), QDebug::toString(valueLetters), words.caption(), QDebug::toString(wordLetters));
        // The words as laid out, whole inside their label and the box it lies in.
        const QRect laid = words.shownTextRect().translated(rectIn(dialog, &words).topLeft());
        if (!shownRect(dialog, &words).contains(laid))
            problems << QStringLiteral("\"%1\" is laid out at %2, cut to %3")
                            .arg(words.caption(), QDebug::toString(laid), QDebug::toString(shownRect(dialog, &words)));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, PointBoxes, testing::Combine(testing::Values("GivePoints", "TakeAwayPoints"), testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<std::tuple<const char*, ScreenCase>>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// ---- A window's title ribbon ends before the pictures it shows beside its title.

using TitleRibbon = OnAScreen<ScreenCase>;

// The avatar chooser's title runs between the student's avatar and the preview (empty before
// a pick), under neither.
TEST_P(TitleRibbon, TheAvatarChoosersTitleRunsUnderNeitherAvatar)
{
    openFromTheDock(&DockBar::TakeAttendanceButton);
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    screen.SignInNameLBL_Click(2);
    screen.ChangeAvatarButton_Click();
    AvatarChooser& chooser = forms::the<AvatarChooser>();
    ASSERT_TRUE(failures.empty()) << failures.front().doing.toStdString();
    chooser.Show();
    settle();

    // The window's own picture as it draws it, and the ribbon's pale face.
    const QImage ground = artWords().draw(chooser.picture().path, nullptr);
    ASSERT_FALSE(ground.isNull());
    const QColor ribbon = assetgen::family(QStringLiteral("blue")).pale;
    const QSize drawn = chooser.drawScale().size(chooser.picture().size());
    const double sx = double(ground.width()) / drawn.width(), sy = double(ground.height()) / drawn.height();
    for (forms::Control* avatar : std::initializer_list<forms::Control*>{&chooser.OldAvatar, &chooser.NewAvatar}) {
        const QRect on = rectIn(chooser, avatar);
        const QRect under = QRectF(on.left() * sx, on.top() * sy, on.width() * sx, on.height() * sy).toAlignedRect() & ground.rect();
        int pale = 0;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                pale += ColourDistance(ground.pixelColor(x, y), ribbon) <= 24;
        EXPECT_EQ(pale, 0) << "the title ribbon runs under " << avatar->name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleRibbon, testing::ValuesIn(kScreens), NameFrom(&ScreenCase::name));

// ---- Words laid over a picture stay clear of the picture's icons, at every screen size.

// A caption and the picture it is laid over.
struct CaptionOnArt {
    forms::Control* art;
    forms::Label* caption;
};

struct ClearCase {
    const char* name;
    std::function<forms::Form&()> open;
    std::function<std::vector<CaptionOnArt>(forms::Form&)> laid;
};

class IconsClearOfWords : public OnAScreen<std::tuple<ClearCase, ScreenCase>> {
protected:
    void SetUp() override
    {
        OnAScreen::SetUp();
        // The long name that was shown with a star in each of its words, in the festive banner.
        QStringList names = SampleClassNames();
        names[0] = QStringLiteral("Jean-François Lévesque");
        writeRoster(kOne, names, {QStringLiteral("40")});
        giveOwnPictures(kOne, 1, rosters::kDefaultAvatar, QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackChristmas.bmp"));
    }
};

// Where an icon's own pixels lie on its window.
QRect inkOnWindow(const forms::Form& form, const forms::Control* art, const Picture& picture, const assetgen::Icon& icon)
{
    QRect ink;
    const QRect area = icon.area & icon.layer.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(icon.layer.pixel(x, y)) > 64)
                ink |= QRect(x, y, 1, 1);
    return placedOn(form, art, picture, ink);
}

TEST_P(IconsClearOfWords, NoIconOfTheArtLiesUnderTheLetters)
{
    const ClearCase& c = std::get<0>(GetParam());
    forms::Form& form = c.open();
    ASSERT_TRUE(failures.empty()) << failures.front().doing.toStdString();
    form.Show();
    settle();

    QStringList problems;
    qsizetype seen = 0;
    for (const CaptionOnArt& laid : c.laid(form)) {
        const Picture* picture = pictureOf(laid.art);
        ASSERT_TRUE(picture && !picture->isNull()) << laid.art->name().toStdString();
        const QList<assetgen::Icon> icons = artWords().iconsOf(*picture);
        seen += icons.size();
        const QRect letters = ContrastOfCaption(*laid.caption).letters.translated(rectIn(form, laid.caption).topLeft());
        // The picture's own words, as well as the caption laid over it.
        std::vector<QRect> words;
        for (const assetgen::Words& w : artWords().of(*picture))
            words.push_back(placedOn(form, laid.art, *picture, inkOf(w)));
        for (const assetgen::Icon& icon : icons) {
            const QRect ink = inkOnWindow(form, laid.art, *picture, icon);
            for (const QRect& w : words)
                if (ink.intersects(w))
                    problems << QStringLiteral("%1 of %2 lies over its own words (%3 and %4)")
                                    .arg(icon.icon, laid.art->name(), QDebug::toString(ink), QDebug::toString(w));
            if (ink.intersects(letters))
                problems << QStringLiteral("%1 of %2 lies under the letters of %3 \"%4\" (%5 and %6)")
                                .arg(icon.icon, laid.art->name(), laid.caption->name(), laid.caption->caption(),
                                     QDebug::toString(ink), QDebug::toString(letters));
        }
    }
    EXPECT_GT(seen, 0) << "no icon drawn";
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Every frame of the bus's drive under the name laid over the road.
template <class Question>
ClearCase busUnderName(const char* name)
{
    return {name,
            [] () -> forms::Form& {
                Question& question = forms::the<Question>();
                question.NameLBL.setCaption(QStringLiteral("Émilie"));
                return question;
            },
            [](forms::Form& form) {
                auto& question = static_cast<Question&>(form);
                std::vector<CaptionOnArt> laid;
                for (int frame = 1; frame <= question.frameCount(); ++frame)
                    laid.push_back({&question.Bus(frame), &question.NameLBL});
                return laid;
            }};
}

const ClearCase kClear[] = {
    busUnderName<BusNotesQuestion>("BusNotesQuestion"),
    busUnderName<BusNotesQuestionFR>("BusNotesQuestionFR"),
    {"BankBoard",
     [] () -> forms::Form& { return boardFromTheDock(); },
     [](forms::Form& form) {
         auto& board = static_cast<BankBoard&>(form);
         return std::vector<CaptionOnArt>{{&board.Panel[0].StudentNameBack, &board.Panel[0].StudentLBL}};
     }},
    {"Store",
     [] () -> forms::Form& {
         Click(boardFromTheDock().TicketDrawButton);
         Click(forms::the<RewardsMenu>().TheStoreButton);
         Store& shop = forms::the<Store>();
         Click(shop.SignInNameLBL[0]);
         return shop;
     },
     [](forms::Form& form) {
         auto& shop = static_cast<Store&>(form);
         std::vector<CaptionOnArt> laid{{&shop.StudentNameBack, &shop.StudentLBL}};
         for (std::size_t row = 0; row < rewards::kBanners.size(); ++row)
             if (QLatin1String(rewards::kBanners[row].control) == QLatin1String("NameBackChristmas"))
                 laid.push_back({&shop.Banner[row].NameBack, &shop.Banner[row].Price});
         return laid;
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, IconsClearOfWords, testing::Combine(testing::ValuesIn(kClear), testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<std::tuple<ClearCase, ScreenCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace quillon::test
