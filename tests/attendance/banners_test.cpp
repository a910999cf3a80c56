// Today's date on the attendance screen: the date fields, the banner pictures in English and
// French with their two layouts, and the language switch with its file.
#include "support/attendance_fixture.h"

namespace quillon::test {
namespace {

const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\AttendanceArt\\LanguageSelect.txt");

QString art(const QString& file)
{
    return QStringLiteral("\\ResourceFiles\\AttendanceArt\\") + file;
}

class AttendanceBanners : public AttendanceFixture {
protected:
    // The clock and the language file are set before the screen is made, so that its first display
    // already follows them. Without a second argument the language is English.
    AttendanceScreen& screenOn(QDate day, const QByteArray& language = "EN\r\n")
    {
        setNow(QDateTime(day, QTime(8, 30)));
        writeBytes(kLanguageFile, language);
        return screenWithClassOf(5);
    }
};

struct Day {
    QDate date;
    // Compared exactly, so case matters: the stem for Tuesday is in capitals while the others in
    // the table are not.
    QString weekday; // its picture's stem
    QString month;
    // Month, day and year without leading zeros, as in 3-6-2012.
    QString fileName; // TXTFileName
    // Counted from Sunday as 1 to Saturday as 7, so Tuesday 6 March 2012 is 3.
    QString weekdayNumber;
    // Month and day run together without padding: 6 March gives 36 and 15 November gives 1115.
    QString birthdayKey;
};

// Short and long month and weekday names, one- and two-digit days and months.
const Day kDays[] = {
    {QDate(2012, 3, 6), QStringLiteral("TUESDAY"), QStringLiteral("March"), QStringLiteral("3-6-2012"), QStringLiteral("3"), QStringLiteral("36")},
    {QDate(2012, 1, 1), QStringLiteral("Sunday"), QStringLiteral("January"), QStringLiteral("1-1-2012"), QStringLiteral("1"), QStringLiteral("11")},
    {QDate(2012, 11, 15), QStringLiteral("Thursday"), QStringLiteral("November"), QStringLiteral("11-15-2012"), QStringLiteral("5"), QStringLiteral("1115")},
    {QDate(2026, 5, 9), QStringLiteral("Saturday"), QStringLiteral("May"), QStringLiteral("5-9-2026"), QStringLiteral("7"), QStringLiteral("59")},
    {QDate(2026, 9, 23), QStringLiteral("Wednesday"), QStringLiteral("September"), QStringLiteral("9-23-2026"), QStringLiteral("4"), QStringLiteral("923")},
    {QDate(2026, 11, 1), QStringLiteral("Sunday"), QStringLiteral("November"), QStringLiteral("11-1-2026"), QStringLiteral("1"), QStringLiteral("111")},
};

TEST_F(AttendanceBanners, TheDateFieldsAndPicturesFollowTheClockInEnglish)
{
    for (const Day& day : kDays) {
        SCOPED_TRACE(qPrintable(day.fileName));
        AttendanceScreen& screen = screenOn(day.date);
        EXPECT_EQ(screen.shownDate().TXTFileName, day.fileName);
        EXPECT_EQ(screen.shownDate().WeekDaylbl, day.weekdayNumber);
        EXPECT_EQ(screen.shownDate().StudentsBirthdayDAY, day.birthdayKey);
        EXPECT_EQ(screen.WeekdayBanner.picture().path, art(day.weekday + QStringLiteral("_EN.bmp")));
        EXPECT_EQ(screen.MonthBanner.picture().path, art(day.month + QStringLiteral("_EN.bmp")));
        EXPECT_EQ(screen.DateBanner.picture().path, art(QString::number(day.date.day()) + QStringLiteral(".bmp")));
        EXPECT_EQ(screen.YearBanner.picture().path, art(QString::number(day.date.year()) + QStringLiteral(".bmp")));
        EXPECT_FALSE(screen.Le.visible());
        // Resetting the registry lets the next day start from a new screen instead of the one
        // already set up. The reference taken above is not used after this.
        forms::Registry::instance().reset();
    }
    // No failure was recorded on any of the days, so the pictures asked for were found.
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceBanners, FrenchPicturesAndOrder)
{
    for (const Day& day : kDays) {
        SCOPED_TRACE(qPrintable(day.fileName));
        AttendanceScreen& screen = screenOn(day.date, "FR\r\n");
        EXPECT_EQ(screen.WeekdayBanner.picture().path, art(day.weekday + QStringLiteral("_FR.bmp")));
        EXPECT_EQ(screen.MonthBanner.picture().path, art(day.month + QStringLiteral("_FR.bmp")));
        // The article is shown in French alone. Where the pictures stand in the row is tested
        // separately below.
        EXPECT_TRUE(screen.Le.visible());
        EXPECT_FALSE(screen.EnglishButton.visible());
        EXPECT_TRUE(screen.FrenchButton.visible());
        forms::Registry::instance().reset();
    }
}

// The row's Lefts: Le, weekday, month, day, year, title.
struct Row {
    int le, weekday, month, date, year, header;
};

Row rowOf(const AttendanceScreen& s)
{
    return {s.Le.left(), s.WeekdayBanner.left(), s.MonthBanner.left(), s.DateBanner.left(), s.YearBanner.left(),
            s.AttendanceHeader.left()};
}

// One expectation for each field, so a failure names the picture that is out of place.
void expectRow(const AttendanceScreen& screen, Row expected)
{
    const Row row = rowOf(screen);
    EXPECT_EQ(row.le, expected.le);
    EXPECT_EQ(row.weekday, expected.weekday);
    EXPECT_EQ(row.month, expected.month);
    EXPECT_EQ(row.date, expected.date);
    EXPECT_EQ(row.year, expected.year);
    EXPECT_EQ(row.header, expected.header);
}

TEST_F(AttendanceBanners, TheTwoLayoutsInBothLanguages)
{
    AttendanceScreen& screen = screenOn(QDate(2012, 3, 6));
    // The pictures stand edge to edge from the month on: the month takes 2880 and the day 960, so
    // 4800 + 2880 = 7680 and 7680 + 960 = 8640, where the year begins.
    expectRow(screen, {1080, 1920, 4800, 7680, 8640, 660});
    screen.HideSidebarButton_Click();
    // Without the sidebar the date pictures move right by 1800, as from 1920 to 3720, but the
    // title moves by 1860, from 660 to 2520.
    expectRow(screen, {2880, 3720, 6600, 9480, 10440, 2520});

    // The sidebar is brought back first, so that the French row is measured from the same layout
    // as the English one.
    screen.ReturnSideBarButton_Click();
    screen.EnglishButton_Click(); // to French
    // French puts the day before the month. The day takes 4800 and the month follows at 4800 + 960
    // = 5760; together they are as wide as before, so the year stays at 8640.
    expectRow(screen, {1080, 1920, 5760, 4800, 8640, 660});
    screen.HideSidebarButton_Click();
    expectRow(screen, {2880, 3720, 7560, 6600, 10440, 2520});
}

TEST_F(AttendanceBanners, SwitchingLanguageWritesTheFileAndSwapsThePictures)
{
    AttendanceScreen& screen = screenOn(QDate(2012, 3, 6));

    // The button on view names the language in use, and clicking it changes to the other. That is
    // why EnglishButton leads to French and is then hidden.
    Click(screen.EnglishButton);
    // The file is rewritten at the click, with a single line, before anything is closed.
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("FR\r\n"));
    EXPECT_EQ(screen.LanguageLBL(), QStringLiteral("FR"));
    EXPECT_EQ(screen.WeekdayBanner.picture().path, art(QStringLiteral("TUESDAY_FR.bmp")));
    EXPECT_EQ(screen.MonthBanner.picture().path, art(QStringLiteral("March_FR.bmp")));
    EXPECT_TRUE(screen.Le.visible());
    EXPECT_FALSE(screen.EnglishButton.visible());
    EXPECT_TRUE(screen.FrenchButton.visible());
    expectRow(screen, {1080, 1920, 5760, 4800, 8640, 660});

    // Back to English: the pictures, the buttons and the row must return to their first state,
    // with nothing left over from French.
    Click(screen.FrenchButton);
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("EN\r\n"));
    EXPECT_EQ(screen.MonthBanner.picture().path, art(QStringLiteral("March_EN.bmp")));
    EXPECT_FALSE(screen.Le.visible());
    EXPECT_TRUE(screen.EnglishButton.visible());
    EXPECT_FALSE(screen.FrenchButton.visible());
    expectRow(screen, {1080, 1920, 4800, 7680, 8640, 660});
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceBanners, TheLanguageFileAsStored)
{
    // With two lines in the file the last one counts, so EN followed by FR is French. An empty
    // file means English, and the match is exact: small letters are not recognised.
    const struct {
        QByteArray file;
        QString language;
        bool le;
        bool englishButton;
        bool frenchButton;
    } cases[] = {
        {"", QStringLiteral("EN"), false, true, false},
        {"EN\r\nFR\r\n", QStringLiteral("FR"), true, false, true},
        // Neither language: English.
        {"fr\r\n", QStringLiteral("EN"), false, true, false},
        {"\x01garbage\r\n", QStringLiteral("EN"), false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.constData());
        // The file is written afresh for each case, before the screen reads it.
        AttendanceScreen& screen = screenOn(QDate(2012, 3, 6), c.file);
        EXPECT_EQ(screen.LanguageLBL(), c.language);
        EXPECT_EQ(screen.Le.visible(), c.le);
        EXPECT_EQ(screen.EnglishButton.visible(), c.englishButton);
        EXPECT_EQ(screen.FrenchButton.visible(), c.frenchButton);
        EXPECT_EQ(screen.WeekdayBanner.picture().path, art(QStringLiteral("TUESDAY_%1.bmp").arg(c.language)));
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceBanners, YearPicturesExistFrom2011To2049)
{
    // The years on both sides of each end of the range: 2010 and 2050 have no picture, 2011 and
    // 2049 have one.
    const struct {
        QDate date;
        bool loaded;
    } cases[] = {{QDate(2010, 6, 1), false}, {QDate(2011, 2, 28), true}, {QDate(2049, 12, 31), true}, {QDate(2050, 6, 1), false}};
    for (const auto& c : cases) {
        AttendanceScreen& screen = screenOn(c.date);
        // A path under :/design/ means the banner still shows its built-in picture, so no file was
        // loaded for that year.
        EXPECT_EQ(screen.YearBanner.picture().path.startsWith(QLatin1String(":/design/")), !c.loaded) << c.date.year();
        forms::Registry::instance().reset();
    }
    // A year outside the range must not be recorded as a failure; the banner just keeps the
    // built-in picture.
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceBanners, ASetUpOnALaterDayShowsThatDay)
{
    AttendanceScreen& screen = screenOn(QDate(2026, 3, 15));
    // Midnight passes while the screen stays open: it was made on Sunday the 15th and the clock
    // now says Monday the 16th.
    setNow(QDateTime(QDate(2026, 3, 16), QTime(8, 0)));

    // Setting up the class has to read the clock again. Values kept from when the screen was made
    // would still show the 15th.
    screen.SetupTheClass();

    EXPECT_EQ(screen.shownDate().TXTFileName, QStringLiteral("3-16-2026"));
    EXPECT_EQ(screen.shownDate().StudentsBirthdayDAY, QStringLiteral("316"));
    EXPECT_EQ(screen.WeekdayBanner.picture().path, art(QStringLiteral("Monday_EN.bmp")));
    EXPECT_EQ(screen.DateBanner.picture().path, art(QStringLiteral("16.bmp")));
}

} // namespace
} // namespace quillon::test
