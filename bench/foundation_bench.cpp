// The shared facilities every window leans on: a roster file read and written, and a large
// window created, shown and closed.
#include "common/FileWriter.h"
#include "forms/Forms.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The directory part has to match the one Folder makes with mkpath, so change both together.
const QString kRoster = QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt");

QStringList classOf31()
{
    QStringList names;
    for (int slot = 1; slot <= 31; ++slot)
        names << QStringLiteral("Student Number %1").arg(slot);
    return names;
}

// Gives a benchmark its own program folder holding one saved roster of 31 names. The program
// folder setting is process-wide and is not put back when the temporary directory is deleted, so
// each benchmark here that uses files sets it again.
struct Folder {
    Folder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("StudentRosters/Roster1"));
        quillon::SetProgramFolder(dir.path());
        quillon::SaveListFile(kRoster, classOf31());
    }
    QTemporaryDir dir;
};

void BM_ReadRosterFile(benchmark::State& state)
{
    Folder folder;
    std::array<forms::Field, 31> names;
    for (auto _ : state)
        quillon::LoadListSlots(kRoster, names);
}
BENCHMARK(BM_ReadRosterFile);

void BM_WriteRosterFile(benchmark::State& state)
{
    Folder folder;
    // Built before the loop so that only the saving is timed.
    const QStringList names = classOf31();
    for (auto _ : state)
        quillon::SaveListFile(kRoster, names);
}
BENCHMARK(BM_WriteRosterFile);

// The start-up step on the built program folder (every picture and sound), with no save to
// finish: the walk that looks for temporaries a kill left.
void BM_StartUpStepOnTheProgramFolder(benchmark::State& state)
{
    quillon::SetProgramFolder(QStringLiteral(QUILLON_BUILT_PROGRAM_DIR));
    for (auto _ : state)
        quillon::RecoverInterruptedSaves();
}
BENCHMARK(BM_StartUpStepOnTheProgramFolder)->Unit(benchmark::kMillisecond);

class Board : public forms::Form {
public:
    Board() : Form(QStringLiteral("Board"))
    {
        // The 10 by 10 grid must fit this size: the last panel, i = 99, starts at 13050, 7920 and
        // ends at 14450, 8770.
        setClientSize(15000, 9000);
        for (int i = 0; i < 100; ++i) {
            // The remainder gives the column and the quotient the row, so i = 37 lands in column
            // 7, row 3, at 10150, 2640.
            const int left = (i % 10) * 1450;
            const int top = (i / 10) * 880;
            Panel[i].place(*this, QStringLiteral("Panel%1").arg(i), left, top, 1400, 850);
            Name[i].place(Panel[i], QStringLiteral("Name%1").arg(i), 0, 0, 1400, 300);
            Name[i].setCaption(QStringLiteral("Student %1").arg(i + 1));
            Count[i].place(Panel[i], QStringLiteral("Count%1").arg(i), 0, 300, 700, 500);
            Plus[i].place(Panel[i], QStringLiteral("Plus%1").arg(i), 750, 300, 600, 500);
            Plus[i].setCaption(QStringLiteral("+1"));
        }
    }
    // Declared first, so destroyed last, after the labels and images placed in the panels.
    std::array<forms::PictureBox, 100> Panel;
    std::array<forms::Label, 100> Name;
    std::array<forms::Image, 100> Count;
    std::array<forms::Label, 100> Plus;
};

void BM_WindowOf400ControlsCreateShowClose(benchmark::State& state)
{
    for (auto _ : state) {
        Board& board = forms::the<Board>();
        board.Show();
        board.Close();
        // Inside the timed loop, so destroying the closed window counts towards the result.
        forms::Registry::instance().destroyClosed();
    }
}
BENCHMARK(BM_WindowOf400ControlsCreateShowClose)->Unit(benchmark::kMillisecond);

} // namespace
