// The month grid: the text model of the 42 cells and the painters that choose each cell's
// picture from it.
#include "calendar/TheCalendar.h"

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

void TheCalendar::paintCells(const std::function<bool(const QString&)>& test,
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

void TheCalendar::paintInOneGo(const std::function<void()>& painters)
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

void TheCalendar::showChosenCells()
{
    // Taken whole, so a picture that cannot be read leaves no choice behind. Most painters give
    // many cells one picture: find and read it once per run.
    const std::array<QString, kCells> chosen = std::exchange(chosenCells_, {});
    QString lastPath;
    Picture last;
    for (int i : Day.indexes()) {
        const QString& file = chosen[static_cast<std::size_t>(i)];
        if (file.isEmpty())
            continue;
        if (file != lastPath) {
            last = LoadPictureFile(file);
            lastPath = file;
        }
        Day[i].setPicture(last);
    }
}

// Built once at opening, for the month of that day.
void TheCalendar::BuildMonthGrid()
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

void TheCalendar::ResetTheGraphicCalendar()
{
    paintCells([](const QString&) { return true; }, [](const QString&) { return fixedPath("BlankDay.bmp"); });
}

void TheCalendar::ShowGraphicDate()
{
    paintCells([](const QString& text) { return !text.isEmpty(); },
               [](const QString& text) { return art(text + QStringLiteral(".bmp")); });
}

void TheCalendar::HideBlankDay()
{
    paintCells([](const QString& text) { return text.isEmpty(); }, [](const QString&) { return fixedPath("GreyDay.bmp"); });
}

void TheCalendar::Hidetodaysdate()
{
    const QString today = DayNum.text();
    paintCells([&](const QString& text) { return text == today; },
               [](const QString&) { return fixedPath("QuestionYellow.bmp"); });
}

// By number, not text: the 10th comes after the 9th.
void TheCalendar::HideTomorrowRestofMonth()
{
    const double today = TextToNumber(DayNum.text());
    paintCells([&](const QString& text) { return TextToNumber(text) > today; },
               [](const QString&) { return fixedPath("PurpleDay.bmp"); });
}

void TheCalendar::HideYESTERDAY()
{
    const QString yesterday = YESTERDAYDayNum.text();
    paintCells([&](const QString& text) { return text == yesterday; },
               [](const QString&) { return fixedPath("QuestionYellow.bmp"); });
}

void TheCalendar::HideTOMORROW()
{
    const QString tomorrow = TOMORROWDayNum.text();
    paintCells([&](const QString& text) { return text == tomorrow; },
               [](const QString&) { return fixedPath("QuestionYellow.bmp"); });
}

} // namespace quillon
