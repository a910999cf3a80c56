#pragma once
// The tour of the program's windows: each stop opens one window as a teacher reaches it, on the
// class in roster 1, with the dock standing at the screen's right edge. The docs' pictures and
// the layout checks walk the same stops.
#include "forms/Forms.h"

#include <QStringList>
#include <ostream>
#include <span>
#include <vector>

namespace quillon::test {

struct TourStop {
    // Names the stop in test names and picture files ("BankGivePoints").
    const char* window;
    // Opens the window (and any it stands on) in the test's program folder, whose roster 1
    // holds the class, and gives it back shown.
    forms::Form& (*open)();
};

std::span<const TourStop> TourStops();
// Shows the dock, then opens the stop's window.
forms::Form& Visit(const TourStop& stop);

// A stop on a screen of a given size: the tour is taken on the common classroom screen
// (1366 x 768), a netbook's (1024 x 600) and the smallest (800 x 600).
struct StopOnScreen {
    const TourStop* stop;
    QSize screen;
    QString name; // "BankOn1366x768"
};
std::vector<StopOnScreen> TourOnThreeScreens();
void PrintTo(const StopOnScreen& visit, std::ostream* out);

// A full class whose names are the longest a roster holds (33 letters, hyphenated, one long
// word each side of a hyphen), short accented ones, and then the sample names; and a class name
// of more than 47 letters.
QStringList LongNamesClass();
QString LongClassName();
// Writes that class as roster 1, the only roster in use.
void WriteLongNamesClass();

} // namespace quillon::test
