// Windows as a class sees them: every caption a window lays over its art stands out from the
// art beneath it, no control covers the words of the art it lies on, and a question's choices
// stand out from its ground.
#include "app/DockBar.h"
#include "app/FirstTime.h"
#include "app/Wendle.h"
#include "art_checks.h"
#include "attendance/AbsentReport.h"
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceV3.h"
#include "attendance/ChooseAvatar.h"
#include "attendance/HotLunchAsk.h"
#include "attendance/Message2.h"
#include "attendance/Result.h"
#include "attendance/SignInsNotSaved.h"
#include "attendance/HappyBirthday.h"
#include "bank/AreyousureBANK.h"
#include "bank/EditPointCategories.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "birthdays/BdayUpdate.h"
#include "birthdays/NewBDay.h"
#include "calendar/ShowTheDate.h"
#include "calendar/TheCalendar.h"
#include "hotlunch/EditHotLunchMenu.h"
#include "hotlunch/HotLunchOrder.h"
#include "literacy/ChooseLiteracyStationWEEKDAY.h"
#include "literacy/LiteracyStation.h"
#include "literacy/LiteracyStationOptions.h"
#include "literacy/LiteracyStationWeekView.h"
#include "literacy/TrackerFiles.h"
#include "rewards_fixture.h"
#include "rosters/AreYouSureERASEEVERYTHING.h"
#include "rosters/ChooseClassRoster.h"
#include "rosters/EditRosterV3.h"
#include "attendance/ChooseRosterQuick.h"
#include "tools/CountDownTimer.h"
#include "tools/TheWeatherV3.h"
#include "tools/TrafficLightsV3.h"

#include "manifest.h"
#include "painter.h"

#include <QHash>
#include <QWidget>
#include <algorithm>
#include <functional>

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

    // The picture as drawn, with its words.
    QImage draw(const QString& programPath, QList<assetgen::Words>* words) const
    {
        QString path = QString(programPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        const auto it = assets_.find(path.toLower());
        return it != assets_.end() ? assetgen::paint(*it, words) : QImage();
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
    if (auto* button = dynamic_cast<forms::CommandButton*>(control))
        return &button->picture();
    return nullptr;
}

bool showing(const forms::Control* control, const forms::Form&)
{
    return control->showing() && !control->shownRect().isEmpty();
}

// The control's box in its window's pixels; the window's client area for none.
QRect rectIn(const forms::Form& form, const forms::Control* control)
{
    if (!control)
        return form.widget()->rect();
    const QRect rect = control->shownRect();
    return QRect(control->shownOn()->mapTo(form.widget(), rect.topLeft()), rect.size());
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

// Within one box or window: a widget over what the box draws, and a later one over an earlier
// one of its sort.
bool stackedOver(const forms::Control* upper, const forms::Control* lower)
{
    if (!upper->widget() || !lower->widget()) {
        if (upper->widget() || lower->widget())
            return upper->widget() != nullptr;
        const std::vector<forms::Control*>& order = upper->container()->drawnControls();
        return std::find(order.begin(), order.end(), upper) > std::find(order.begin(), order.end(), lower);
    }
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

std::vector<PlacedWords> wordsOnWindow(forms::Form& form)
{
    std::vector<PlacedWords> placed;
    auto add = [&](const forms::Control* owner, const Picture& picture) {
        if (picture.isNull())
            return;
        const QRect at = rectIn(form, owner);
        const double sx = double(at.width()) / picture.size().width(), sy = double(at.height()) / picture.size().height();
        for (const assetgen::Words& w : artWords().of(picture)) {
            const QRectF a = inkOf(w);
            const QRect words = QRectF(at.left() + a.left() * sx, at.top() + a.top() * sy, a.width() * sx, a.height() * sy).toAlignedRect();
            if (const QRect seen = words & shownRect(form, owner); !seen.isEmpty())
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

BankV3& boardFromTheDock()
{
    openFromTheDock(&DockBar::BankButton);
    return forms::the<BankV3>();
}

LiteracyStation& literacyFromTheDock()
{
    openFromTheDock(&DockBar::LiteracyStations);
    return forms::the<LiteracyStation>();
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
    {"Help", [] () -> forms::Form& { return forms::the<Wendle>(); }},
    {"ClassRosters", [] () -> forms::Form& { return forms::the<ChooseClassRoster>(); }},
    {"EraseEverything", [] () -> forms::Form& { return forms::the<AreYouSureERASEEVERYTHING>(); }, true},
    {"RosterEditor", [] () -> forms::Form& {
         ChooseClassRoster::Roster_Click(1);
         return forms::the<EditRosterV3>();
     }},
    {"SortWarning", [] () -> forms::Form& { return forms::the<MsgResetRoster>(); }, true},
    {"RosterPicker", [] () -> forms::Form& { return forms::the<ChooseRosterQuick>(); }},
    {"Attendance", [] () -> forms::Form& {
         openFromTheDock(&DockBar::TakeAttendanceButton);
         return forms::the<AttendanceV3>();
     }},
    {"AttendanceSaved", [] () -> forms::Form& { return forms::the<AttendanceSaved>(); }, true},
    {"SignInsNotSaved", [] () -> forms::Form& { return forms::the<SignInsNotSaved>(); }, true},
    {"BusNotesQuestion", [] () -> forms::Form& { return forms::the<Message2>(); }, true},
    {"NotesReminder", [] () -> forms::Form& { return forms::the<Result>(); }, true},
    {"HotLunchQuestion", [] () -> forms::Form& { return forms::the<HotLunchAsk>(); }, true},
    {"AvatarChooser", [] () -> forms::Form& {
         openFromTheDock(&DockBar::TakeAttendanceButton);
         AttendanceV3& screen = forms::the<AttendanceV3>();
         screen.SignInNameLBL_Click(2);
         screen.ChangeAvatarButton_Click();
         return forms::the<ChooseAvatar>();
     }},
    {"AttendanceHistory", [] () -> forms::Form& {
         forms::Dispatch(forms::EventSource{}, [] { OpenAttendanceHistory(QStringLiteral("1")); });
         return forms::the<AbsentReport>();
     }},
    {"BirthdayGreeting", [] () -> forms::Form& {
         HappyBirthday& greeting = forms::the<HappyBirthday>();
         greeting.StudentNameLBL.setCaption(QStringLiteral("Anne-Sophie Beauregard"));
         return greeting;
     }},
    {"AttendanceHistoryErase", [] () -> forms::Form& { return forms::the<ResetSavedAttendanceConfirm>(); }, true},
    {"BankBoard", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         return forms::the<BankV3>();
     }},
    {"BankOptionsPanel", [] () -> forms::Form& {
         BankV3& board = boardFromTheDock();
         board.StudentLBL_Click(1);
         return board;
     }},
    {"BankOptionsPanelAbsent", [] () -> forms::Form& {
         BankV3& board = boardFromTheDock();
         board.StudentLBL_Click(1);
         board.MarkasAbsentButton_Click();
         return board;
     }},
    {"BankPositiveMessage", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(2); });
         Click(forms::the<GivePoints>().AwardButton[1]);
         return forms::the<BankV3>();
     }},
    {"BankNegativeMessage", [] () -> forms::Form& {
         openFromTheDock(&DockBar::BankButton);
         forms::Dispatch(forms::EventSource{}, [] { OpenTakeAwayPoints(2); });
         Click(forms::the<TakeAwayPoints>().AwardButton[1]);
         return forms::the<BankV3>();
     }},
    {"BankResetAll", [] () -> forms::Form& { return forms::the<AreyousureBANK>(); }, true},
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
         Click(forms::the<BankV3>().TicketDrawButton);
         Click(forms::the<RewardsMenu>().TheStoreButton);
         Store& shop = forms::the<Store>();
         Click(shop.SignInNameLBL[1]);
         return shop;
     }},
    {"CategoryEditor", [] () -> forms::Form& {
         boardFromTheDock();
         forms::Dispatch(forms::EventSource{}, [] { OpenGivePoints(2); });
         Click(forms::the<GivePoints>().EditButton);
         return forms::the<EditPointCategories>();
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
         Click(forms::the<BankV3>().TicketDrawButton);
         return forms::the<RewardsMenu>();
     }, true},
    {"NotEnoughPoints", [] () -> forms::Form& { return forms::the<MsgNotEnoughPoints>(); }, true},
    {"BirthdayPicker", [] () -> forms::Form& {
         forms::Dispatch(forms::EventSource{}, [] { OpenBirthdayPicker({QStringLiteral("1"), 2, QStringLiteral("Liam")}); });
         return forms::the<NewBDay>();
     }},
    {"BirthdaySaved", [] () -> forms::Form& { return forms::the<BdayUpdate>(); }, true},
    {"Calendar", [] () -> forms::Form& {
         openFromTheDock(&DockBar::CalendarButton);
         return forms::the<TheCalendar>();
     }},
    {"PlaceValue", [] () -> forms::Form& { return forms::the<ShowTheDate>(); }},
    {"LiteracyBoard", [] () -> forms::Form& { return literacyFromTheDock(); }},
    {"LiteracyBoardChosen", [] () -> forms::Form& {
         LiteracyStation& board = literacyFromTheDock();
         board.StudentNameLBL[4].onClick();
         return board;
     }},
    {"TrackerOptions", [] () -> forms::Form& {
         openFromTheDock(&DockBar::LiteracyStations);
         forms::the<LiteracyStation>().OptionsButton_Click();
         return forms::the<LiteracyStationOptions>();
     }},
    {"LiteracyChoice", [] () -> forms::Form& {
         LiteracyStation& board = literacyFromTheDock();
         board.StudentNameLBL[4].onClick();
         board.Station[3].Banner.onClick();
         return forms::the<ResultLiteracyStation>();
     }},
    {"TrackerSettingsSaved", [] () -> forms::Form& { return forms::the<TrackerSettingsSAVED>(); }, true},
    {"WeekChart", [] () -> forms::Form& {
         literacyFromTheDock();
         forms::the<ChooseLiteracyStationWEEKDAY>().ChooseAllWeek_Click();
         return forms::the<LiteracyStationWeekView>();
     }},
    {"WeekdayChooser", [] () -> forms::Form& { return forms::the<ChooseLiteracyStationWEEKDAY>(); }},
    {"HotLunch", [] () -> forms::Form& {
         openFromTheDock(&DockBar::HotLunchBuyerButton);
         return forms::the<HotLunchOrder>();
     }},
    {"MenuEditorMeal", [] () -> forms::Form& {
         EditHotLunchMenu& editor = forms::the<EditHotLunchMenu>();
         editor.MealOptionLBL[1].onClick();
         return editor;
     }},
    {"TrafficLight", [] () -> forms::Form& {
         openFromTheDock(&DockBar::TrafficLightsButton);
         return forms::the<TrafficLightsV3>();
     }},
    {"Countdown", [] () -> forms::Form& { return clicked(&CountDownTimer::SixtySecondsButton); }},
    {"CountdownDigital", [] () -> forms::Form& {
         CountDownTimer& timer = forms::the<CountDownTimer>();
         timer.DigitalClock.onClick();
         timer.StartTimerButton.onClick();
         return timer;
     }},
    {"Season", [] () -> forms::Form& { return clicked(&TheWeatherV3::WhatSeasonButton); }},
    {"Weather", [] () -> forms::Form& { return clicked(&TheWeatherV3::TodaysWeatherButton); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, WordsOverArt, testing::ValuesIn(kWindows), NameFrom(&WindowCase::name));

// A count shown as text reads like the count pictures: on their tile, its figures as tall as
// theirs, and a long count whole in its box.
TEST_F(WordsOverArt, CountTextsReadLikeTheCountPictures)
{
    BankV3& board = boardFromTheDock();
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
        EXPECT_LT(c.letters.right(), count.shownRect().width() - 1) << "cut at the right";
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
    LiteracyStation& board = forms::the<LiteracyStation>();
    board.dayOfPicks.Station(1).Status = literacy::kOn;
    board.dayOfPicks.Station(2).Status = literacy::kOff;
    board.OptionsButton_Click();
    LiteracyStationOptions& options = forms::the<LiteracyStationOptions>();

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

} // namespace
} // namespace quillon::test
