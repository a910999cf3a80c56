#include "app/StartUp.h"

#include "app/DockBar.h"
#include "app/ToolConnections.h"
#include "app/WarmUp.h"
#include "common/FileWriter.h"
#include "common/Fonts.h"
#include "common/RunningCopy.h"
#include "forms/Forms.h"
#include "forms/Toolkit.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

namespace quillon {

namespace {

// How long after the start the dock has surely been drawn.
constexpr int kAfterTheDockShowsMs = 300;

void tidyInterruptedSaves(void (*step)())
{
    try {
        step();
    } catch (const Failure& failure) {
        ReportFailure(failure, QStringLiteral("finish the saves Quillon was making when it last stopped"),
                      QStringLiteral("Quillon started all the same; it finishes them before those files are used again."));
    }
}

// A later start on the folder brings every window shown to the front, the dock first.
void comeForward()
{
    forms::Dispatch(forms::EventSource{forms::find<DockBar>(), nullptr, "coming to the front"}, [] {
        for (forms::Form* form : forms::Registry::instance().openForms()) {
            if (form->visible())
                form->Show();
        }
    });
}

// Before the dock, so without the failure sink the dock's start sets: a message of its own.
void tellAtStart(const QString& text)
{
    forms::ShowMessage(QStringLiteral("Quillon"), text, forms::MessageKind::Warning);
}

// Said once at the start, not only by each save that fails all day: the teacher learns before
// giving the first point that nothing of the day can be kept.
void tellAFolderThatCannotBeWritten()
{
    const QString why = WhyTheProgramFolderCannotBeWritten();
    if (why.isEmpty())
        return;
    tellAtStart(FailureMessage(
        Failure(Failure::Action::Write, QString(),
                QStringLiteral("the folder %1 cannot be written (%2)").arg(ProgramFolder(), why)),
        QStringLiteral("save in its folder"),
        QStringLiteral("Quillon started all the same, but nothing can be saved: the rosters, attendance and points "
                       "of today are lost when it ends. Ask whoever looks after this computer to let you write in "
                       "that folder.")));
}

} // namespace

void PrepareToolkit()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_NO_GLIB", "1");
}

bool TakeTheProgramFolder()
{
    QString why;
    switch (HoldProgramFolder(&why)) {
    case FolderHolder::ThisCopy:
        AnswerLaterStarts(comeForward);
        tellAFolderThatCannotBeWritten();
        return true;
    case FolderHolder::NoOne:
        // Without the lock a second copy could save over this one's work: neither runs.
        tellAtStart(FailureMessage(
            Failure(Failure::Action::Write, LockFileName(), why), QStringLiteral("start on its folder"),
            QStringLiteral("That file, in the folder %1, keeps two copies of Quillon from saving over each other's "
                           "work, so Quillon did not start. Ask whoever looks after this computer to let you write "
                           "in that folder and its file %2.")
                .arg(ProgramFolder(), LockFileName())));
        return false;
    case FolderHolder::AnotherCopy:
        break;
    }
    if (!AskRunningCopyToComeForward())
        tellAtStart(QStringLiteral("Quillon is open already on its folder %1, and that copy could not be brought "
                                   "to the front. Use it, or close it before starting Quillon again.")
                        .arg(ProgramFolder()));
    return false;
}

bool StartQuillon()
{
    if (!LoadProgramFonts(ProgramFolder()))
        qWarning("quillon: the fonts (fonts/) are missing beside the program; the machine's own stand in");
    if (!forms::InitialiseToolkit(ProgramFolder()))
        qWarning("quillon: the window pictures (design.rcc) are missing beside the program");
    SetSoundPlayer(MakeQtSoundPlayer());
    SeedRandom(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));

    ConnectTools();
    forms::Registry& windows = forms::Registry::instance();
    windows.setOnLastWindowClosed(EndWithTheLastWindow);
    // Saves a kill interrupted are finished before any window reads a file; a save that cannot
    // be finished is reported and the dock still starts.
    tidyInterruptedSaves(FinishInterruptedSaves);
    // The dock is the first window and the only one made at start. When a step of its start-up
    // fails, the failure is reported and the dock is shown all the same, so Exit stays in reach.
    forms::Dispatch(forms::EventSource{nullptr, nullptr, "starting Quillon"}, [] { forms::the<DockBar>(); });
    DockBar* dock = forms::find<DockBar>();
    if (!dock)
        return false;
    dock->Show();
    return true;
}

void WarmUpForTheDay()
{
    // The temporaries a kill left are never read: they go once the dock is up, not before it.
    QTimer::singleShot(kAfterTheDockShowsMs, [] {
        tidyInterruptedSaves(RemoveLeftoverTemporaries);
        // The system's time zone is read the first time local time is asked for: the first
        // window showing the date or the time of day would wait for it.
        QDateTime::currentDateTime();
    });
    WarmUpWhenIdle();
}

void EndWithTheLastWindow()
{
    // The message is the last window: the program ends as it closes.
    if (DockBar::leftAMessageAtExit())
        QApplication::setQuitOnLastWindowClosed(true);
    else
        QCoreApplication::quit();
}

void EndQuillon()
{
    StopAllSound();
    SetSoundPlayer(nullptr);
    forms::Registry::instance().reset();
    LetGoOfProgramFolder();
}

} // namespace quillon
