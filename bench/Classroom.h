#pragma once
// The measurements' one program folder and the windows they open. The folder has the built
// pictures and sounds linked in, six rosters as Clear leaves them, and roster 1 a class of 31
// ("Student Number 1" ..) named "Room 12", the only roster in use; `Classroom` adds a school
// day's worth of points and literacy picks. Free of the benchmark library, so the start-up
// probe links what the program links and nothing more.
#include "common/ListFiles.h"
#include "forms/Forms.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace quillon::bench {

class ClassOf31Folder {
public:
    static constexpr int kStudents = 31;

    // `initialiseToolkit` false leaves the toolkit to the program's own start.
    explicit ClassOf31Folder(bool initialiseToolkit = true);
    ~ClassOf31Folder();

    static QStringList names();

private:
    QTemporaryDir dir_;
};

// The class with points in the bank (switches on) and a literacy pick for every student on
// every day, every station on.
class Classroom : public ClassOf31Folder {
public:
    explicit Classroom(bool initialiseToolkit = true);
};

// A control of a window, looked up when it is clicked.
using Button = std::function<forms::Control&()>;

// A window opened as a teacher opens it: `prepare` changes the classroom's files, then clicks on
// `through` bring up what it opens from (all untimed), each on the window the one before
// opened, then a click on `button` opens it.
struct Opening {
    const char* name;
    std::vector<Button> through;
    Button button;
    std::function<void()> prepare = {};
};

// The windows of the dock's buttons, the roster editor and the rewards, on the classroom.
const std::vector<Opening>& Openings();
const Opening* FindOpening(const QString& name);

// Runs a click on `button` as the toolkit runs a click, and returns the window it showed (the
// newest visible one), or null.
forms::Form* ClickOpen(forms::Control& button);
// The clicks through the windows an opening is reached from.
void OpenThrough(const Opening& opening);
// Closes every window but the dock, as before an opening.
void CloseAllButDock();

} // namespace quillon::bench
