#pragma once
// What every window test stands on: a fresh program folder, a recorder for sounds and
// failures, a fixed clock and random source, and a fixed screen.
#include "forms/Forms.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

// Readable texts in failed comparisons.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (const QString& text : list)
        *out << " \"" << text.toStdString() << '"';
    *out << " }";
}

namespace quillon::test {

// The built program folder (pictures and sounds) and the shipped data files.
QString BuiltProgramFolder();
QString ShippedDataFolder();

// Registers the design pictures once per test process.
class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

struct PlayedSound {
    QString relative;
    QString file;
};

class SoundRecorder final : public SoundPlayer {
public:
    explicit SoundRecorder(std::vector<PlayedSound>* played, int* stops) : played_(played), stops_(stops) {}
    void play(const QString& relative, const QString& file) override { played_->push_back({relative, file}); }
    void stop() override { ++*stops_; }

private:
    std::vector<PlayedSound>* played_;
    int* stops_;
};

struct ReportedFailure {
    Failure failure;
    QString doing;
    QString outcome;
    // The message the teacher reads.
    QString message() const { return FailureMessage(failure, doing, outcome); }
};

// A temporary program folder: the built tree's folders, with the data files copied fresh and
// the pictures and sounds linked read-only. Sounds and failures are recorded; the clock is
// fixed at `now` and the random source seeded.
class ProgramFixture : public testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    // The absolute path of a relative program path in this test's folder.
    QString pathOf(const QString& relative) const;
    // The bytes of a file in this test's folder.
    QByteArray bytesOf(const QString& relative) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    void removeFile(const QString& relative) const;
    // Sets the clock to a fixed moment.
    void setNow(const QDateTime& now);
    // Deletes closed windows and runs pending events.
    void settle();
    // Shows the window and lets it paint: the test fails when it paints nothing or a failure is
    // reported meanwhile.
    void expectPaints(forms::Form& form);

    QString folder;
    std::vector<PlayedSound> played;
    int stops = 0;
    std::vector<ReportedFailure> failures;
    std::vector<forms::Message> messages;
    QDateTime now;

private:
    QTemporaryDir dir_;
};

// Files the program hands to the desktop (a saved workbook) are taken by a stand-in, so no test
// starts another program on a machine that has one; with `opens` false the desktop refuses them,
// as a computer without a program for them does. Every test of a program folder starts with
// the stand-in, and leaves none behind.
void SetDesktopOpensFiles(bool opens);

// Shows the window and lets it paint: its client area as a person sees it.
QImage PaintedWindow(forms::Form& form);
// The colour the toolkit fills the window with beneath what it paints.
void SetWindowColour(forms::Form& form, const QColor& colour);

// The lines of a file as written: CR LF separated, the last break required, decoded as the
// program decodes its data files (Windows-1252, or UTF-8 after a byte-order mark).
QStringList CrLfLines(const QByteArray& bytes);

// Clicks the middle of the control with the left button as a person does: the press and the
// release reach its widget, and the control raises its Click through the dispatch, so a failure
// is reported to the teacher rather than thrown at the test. A hidden or disabled control cannot
// be clicked; the test fails.
void Click(forms::Control& control);

// A mouse event at `inside` (pixels from the control's corner) given to the widget the control
// is seen on, as the toolkit gives it: `button` pressed, released or moved with, `held` the
// buttons down afterwards.
void SendMouse(const forms::Control& control, QEvent::Type type, QPointF inside, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseButtons held = Qt::LeftButton);

// A double click at `at` (pixels in `widget`, which is shown) as a person makes it: a press, a
// release, a press and a release through its window, which the toolkit pairs into a double click.
void DoubleClickAt(QWidget* widget, QPoint at);
// The same in the middle of a control.
void DoubleClick(const forms::Control& control);

// Grabs the control at its corner with the left button, moves it so its corner is at (left, top)
// in twips and lets go, as the control's mouse handlers see a drag.
void DragCornerTo(forms::Control& piece, int left, int top);

// Where a control lies in the box or window it is placed on, in pixels.
QRect PlaceOf(const forms::Control& control);

// Where the pointer stands over a control (its middle, or a point in its widget's pixels): in its
// window, as the window stands now, and on the screen.
struct PointerPlace {
    QPoint inWindow;
    QPoint onScreen;
};
PointerPlace PointerOver(const forms::Control& control, std::optional<QPoint> inside = std::nullopt);
// A click (or a double click) made at `place` while the program was busy, handled only now:
// the window may have moved or changed since. It comes through the toolkit's own input path
// with both positions, as the window system reports a click it queued.
void ClickMadeEarlier(forms::Form& form, PointerPlace place, int clicks = 1);
// Only the press or only the release of such a click.
void PressMadeEarlier(forms::Form& form, PointerPlace place);
void ReleaseMadeEarlier(forms::Form& form, PointerPlace place);
// Whether a label shows its whole caption: every letter of it, inside the label's box and the
// box inside its container, in type of `smallestPoints` or more at the window's scale.
testing::AssertionResult ShowsWhole(const forms::Label& label, double smallestPoints = forms::kLegiblePoints);

// Whether `shown` (lines split by line feeds, in `font`, in a box of `box`) shows `caption` as a
// name must show: in type of forms::kSmallestReadablePixels or more, every line inside the box,
// lines broken at blanks, after a hyphen only in a word wider than the box, inside a word only
// in a part of it wider than the box, and anything cut only at the end, marked by an ellipsis.
testing::AssertionResult ShowsAsANameMust(const QString& caption, const QString& shown, const QFont& font, QSize box);
// The same for a label, its box inside its container.
testing::AssertionResult ShowsAsANameMust(const forms::Label& label);

// A readable test name from any text: its letters and digits, each word capitalised
// ("\StudentRosters\RosterNumber.txt" gives "StudentRostersRosterNumberTxt").
std::string TestNameOf(const QString& text);
std::string TestNameOf(const char* text);

// The name generator of a parameterized suite whose cases carry a text naming them:
//   INSTANTIATE_TEST_SUITE_P(Missing, DockStartUp, testing::Values(...), NameFrom(&StartUpCase::missing));
template <class Case, class Text>
auto NameFrom(Text Case::*member)
{
    return [member](const testing::TestParamInfo<Case>& info) { return TestNameOf(info.param.*member); };
}

} // namespace quillon::test
