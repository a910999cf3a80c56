// The month grid: the text model of the 42 cells and the painters that choose each cell's
// picture from it.
#include "calendar/TalkingCalendar.h"

#include "common/Numbers.h"

#include <utility>

namespace quillon {
namespace {

const QString kCalendarArt = QStringLiteral("\\ResourceFiles\\Calendar\\");

QString art(const QString& file)
{
    return kCalendarArt + file;
}

QString fixedPath(const char* file)
{
    return art(QString::fromLatin1(file));
}

} // namespace

void TalkingCalendar::paintCells(const std::function<bool(const QString&)>& test,
                             const std::function<QString(const QString&)>& path)
{
    for (int i : Day.indexes()) {
        const QString& text = txtDay[static_cast<std::size_t>(i)];
        if (test(text))
            chosenCells_[static_cast<std::size_t>(i)] = path(text);
    }
    if (!choosingCells_)
        showChosenCells();
}

void TalkingCalendar::paintInOneGo(const std::function<void()>& painters)
{
    choosingCells_ = true;
    try {
        painters();
    } catch (...) {
        choosingCells_ = false;
        chosenCells_ = {};
        throw;
    }
    choosingCells_ = false;
    showChosenCells();
}

void TalkingCalendar::showChosenCells()
{
    // Taken whole, so a picture that cannot be read leaves no choice behind. Most painters give
    // many cells one picture: find and read it once per run. Every cell shows, so each file is
    // decoded as it is read.
    const std::array<QString, kCells> chosen = std::exchange(chosenCells_, {});
    QString lastPath;
    Picture last;
    for (int i : Day.indexes()) {
        const QString& file = chosen[static_cast<std::size_t>(i)];
        if (file.isEmpty())
            continue;
        if (file != lastPath) {
            last = LoadPictureFile(file, Decoding::Now);
            lastPath = file;
        }
        Day[i].setPicture(last);
    }
}

// Built once at opening, for the month of that day.
void TalkingCalendar::BuildMonthGrid()
{
    paintInOneGo([this] {
        ResetTheGraphicCalendar();
        txtDay = calendar::MonthGridOf(MonthNames.text(), Yearlbl.text().toInt());
        ShowGraphicDate();
        Hidetodaysdate();
        HideTomorrowRestofMonth();
        HideBlankDay();
    });
}

void TalkingCalendar::ResetTheGraphicCalendar()
{
    paintCells([](const QString&) { return true; }, [](const QString&) { return fixedPath("BlankDay.bmp"); });
}

void TalkingCalendar::ShowGraphicDate()
{
    paintCells([](const QString& text) { return !text.isEmpty(); },
               [](const QString& text) { return art(text + QStringLiteral(".bmp")); });
}

void TalkingCalendar::HideBlankDay()
{
    paintCells([](const QString& text) { return text.isEmpty(); }, [](const QString&) { return fixedPath("GreyDay.bmp"); });
}

void TalkingCalendar::Hidetodaysdate()
{
    const QString today = DayNum.text();
    paintCells([&](const QString& text) { return text == today; },
               [](const QString&) { return fixedPath("QuestionYellow.bmp"); });
}

// By number, not text: the 10th comes after the 9th.
void TalkingCalendar::HideTomorrowRestofMonth()
{
    const double today = TextToNumber(DayNum.text());
    paintCells([&](const QString& text) { return TextToNumber(text) > today; },
               [](const QString&) { return fixedPath("PurpleDay.bmp"); });
}

void TalkingCalendar::HideYESTERDAY()
{
    const QString yesterday = YESTERDAYDayNum.text();
    paintCells([&](const QString& text) { return text == yesterday; },
               [](const QString&) { return fixedPath("QuestionYellow.bmp"); });
}

void TalkingCalendar::HideTOMORROW()
{
    const QString tomorrow = TOMORROWDayNum.text();
    paintCells([&](const QString& text) { return text == tomorrow; },
               [](const QString&) { return fixedPath("QuestionYellow.bmp"); });
}

} // namespace quillon
