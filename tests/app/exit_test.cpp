// The dock's Exit always ends the program. What cannot be saved on the way out is told first, in
// one message, and the program ends once the teacher has read it; a file whose bytes would not
// change is not written, so a read-only folder stops no one who changed nothing.
#include "app/DockBar.h"
#include "app/StartUp.h"
#include "support/bank_fixture.h"
#include "common/SystemFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>

namespace quillon::test {
namespace {

const QString kRosterNumber = QStringLiteral("\\StudentRosters\\RosterNumber.txt");
const QString kOne = QStringLiteral("1");

class ExitTest : public BankFixture {
protected:
    ExitTest()
    {
        writeRoster(kOne, namesOf(3), {QStringLiteral("4"), QStringLiteral("7")});
        SaveListFile(kRosterNumber, {QStringLiteral("1")});
        forms::Registry::instance().setOnLastWindowClosed([this] { ended = true; });
    }
    ~ExitTest() override { systemfiles::SetSaveCallFault(nullptr); }

public:
    // Every data file of the program folder read-only, as a teacher's copy may be.
    void dataFilesReadOnly() const
    {
        QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0444);
    }
    void countFileIsAFolder() const
    {
        removeFile(kRosterNumber);
        QDir().mkpath(pathOf(kRosterNumber));
    }
    // Every file put in place is refused, as in a folder that cannot be written.
    static void everySaveRefused()
    {
        systemfiles::SetSaveCallFault([](systemfiles::SaveCall call, const QString&) {
            return call == systemfiles::SaveCall::Rename ? EACCES : 0;
        });
    }
protected:
    ino_t fileNumber(const QString& relative) const
    {
        struct stat status {};
        ::stat(QFile::encodeName(pathOf(relative)).constData(), &status);
        return status.st_ino;
    }

    bool ended = false;
};

struct ExitCase {
    const char* name;
    void (*prepare)(ExitTest&);
    bool pointsChanged;
    // The files the message names; none: no message.
    QStringList notSaved;
};

void PrintTo(const ExitCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExitCases : public ExitTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCases, ExitEndsTheProgramAndTellsWhatWasNotSavedInOneMessage)
{
    const ExitCase& c = GetParam();
    BankBoard& board = boardOn(kOne);
    if (c.pointsChanged)
        board.bank.PointCountLBL[0] = 5;
    DockBar& dock = forms::the<DockBar>();
    dock.Show();
    c.prepare(*this);
    const ino_t countFile = fileNumber(kRosterNumber);

    Click(dock.ExitButton);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(forms::Registry::instance().empty());
    EXPECT_TRUE(failures.empty()) << "told in the one message, not one by one";
    EXPECT_EQ(DockBar::leftAMessageAtExit(), !c.notSaved.isEmpty());
    ASSERT_EQ(messages.size(), c.notSaved.isEmpty() ? 0u : 1u);
    for (const QString& file : c.notSaved)
        EXPECT_TRUE(messages[0].text.contains(ShownPath(file))) << messages[0].text.toStdString();
    if (c.notSaved.isEmpty()) {
        EXPECT_EQ(fileNumber(kRosterNumber), countFile) << "the count, unchanged, is not written";
    }
}

const QString kBankFile = rosters::RosterFile(rosters::stem::BankAccount, kOne);

INSTANTIATE_TEST_SUITE_P(
    Exit, ExitCases,
    testing::Values(ExitCase{"nothing in the way", [](ExitTest&) {}, true, {}},
                    ExitCase{"read-only files and nothing changed", [](ExitTest& t) { t.dataFilesReadOnly(); }, false, {}},
                    ExitCase{"a folder in the count file's place", [](ExitTest& t) { t.countFileIsAFolder(); }, false, {kRosterNumber}},
                    ExitCase{"the points refused", [](ExitTest&) { ExitTest::everySaveRefused(); }, true, {kBankFile}},
                    ExitCase{"the points and the count refused",
                             [](ExitTest& t) {
                                 t.countFileIsAFolder();
                                 ExitTest::everySaveRefused();
                             },
                             true, {kRosterNumber, kBankFile}}),
    NameFrom(&ExitCase::name));

// The message is the program's last window: the program ends as the teacher closes it. A
// message still open from before goes with the windows.
TEST_F(ExitTest, TheProgramEndsOnceTheMessageIsRead)
{
    forms::SetMessageSink(nullptr); // the real message box
    forms::Registry::instance().setOnLastWindowClosed(EndWithTheLastWindow);
    DockBar& dock = forms::the<DockBar>();
    dock.Show();
    forms::ShowMessage(QStringLiteral("Quillon"), QStringLiteral("A message from before Exit."));
    countFileIsAFolder();
    QStringList shown;
    // Pressed as a teacher presses it, from inside the event loop the program ends.
    QTimer::singleShot(0, [&] {
        Click(dock.ExitButton);
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                    shown.append(box->text());
            }
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                    QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            }
        });
    });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(2); }); // a program that never ends

    EXPECT_EQ(QApplication::exec(), 0);
    ASSERT_EQ(shown.size(), 1) << "the program waited for the message, and showed it alone";
    EXPECT_TRUE(shown[0].contains(ShownPath(kRosterNumber))) << shown[0].toStdString();
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace
} // namespace quillon::test
