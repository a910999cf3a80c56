/*
 * Lets the teacher edit a roster's give or take-away categories, one set at a time. Opening the
 * editor and pressing either switch button both go through showSet, which loads a set into the
 * boxes. Done checks the boxes with typedSet, saves the set's three files, shows the matching
 * points window with the saved set and closes the editor. Switching and saving need a board that
 * still holds the student's roster; without one the editor is closed.
 */
#include "bank/PointCategoriesEditor.h"

#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "common/TextCodec.h"

namespace quillon {
namespace {

constexpr int kRowWidth = 5520;
constexpr int kRowHeight = 650;

struct Mode {
    bank::PointSet set;
    const char* picture;
    int countLeft, countTop;
};

// modeOf picks by position, so the give entry must stay first.
const Mode kModes[] = {
    {bank::PointSet::Give, "\\ResourceFiles\\BankArtwork\\EditPoints\\EditCategoryBack-POSITIVE.bmp", 4080, 3600},
    {bank::PointSet::Take, "\\ResourceFiles\\BankArtwork\\EditPoints\\EditCategoryBack-NEGATIVE.bmp", 3600, 3360},
};

const Mode& modeOf(bank::PointSet set)
{
    return set == bank::PointSet::Give ? kModes[0] : kModes[1];
}

QString indexed(const char* control, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

const QString kTitle = QStringLiteral("Edit Point Categories");

// The set's window with the set just saved: an open one keeps the student it shows now (the
// board may have opened it for another student meanwhile); otherwise it opens for `student`.
template <class Dialog>
void showAfterEdit(const BoardStudent& student, const bank::CategorySet& categories)
{
    const Dialog* open = forms::find<Dialog>();
    // The open window's student is kept only when it belongs to the same roster, since the saved
    // categories are that roster's.
    OpenPointsDialog<Dialog>(open && open->student().rosterNum == student.rosterNum ? open->student() : student, categories);
}

} // namespace

PointCategoriesEditor::PointCategoriesEditor() : forms::Form(QStringLiteral("EditPointCategories"))
{
    setCaption(kTitle);
    setTeacherName(QStringLiteral("the point categories editor"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(13575, 7620);

    // Rows in focus order: each name, then its value.
    const QFont boxFont = forms::DesignFont(QStringLiteral("Arial"), 14.25);
    // Rows count from 1, their text boxes from 0. Row 8 has i = 7, so it goes to left 5880 and top
    // 4800 + 720 * 3 = 6960.
    for (int row : Category.indexes()) {
        const int i = row - 1;
        // Odd rows on the left, even rows on the right, two to a line.
        forms::PictureBox& back = Category[row];
        back.placeDesigned(*this, QStringLiteral("Category%1").arg(row), i % 2 == 0 ? 240 : 5880, 4800 + 720 * (i / 2),
                           kRowWidth, kRowHeight);
        CategoryTXT[i].place(back, indexed("CategoryTXT", i), 120, 120, 2895, 375);
        CategoryTXT[i].setFont(boxFont);
        ValueTXT[i].place(back, indexed("ValueTXT", i), 4320, 120, 1095, 375);
        ValueTXT[i].setFont(boxFont);
        ValueTXT[i].setAlignment(forms::Alignment::Center);
    }
    CategoryNumTXT.place(*this, QStringLiteral("CategoryNumTXT"), 4080, 3600, 615, 615);
    CategoryNumTXT.setFont(forms::DesignFont(QStringLiteral("Arial"), 26.25, true));
    CategoryNumTXT.setAlignment(forms::Alignment::Center);
    // Set before the change handler is attached, so this first text does not run it.
    CategoryNumTXT.setText(QStringLiteral("8"));
    CategoryNumTXT.onChange = [this] { CategoryNumTXT_Change(); };

    Sidebar.placeDesigned(*this, QStringLiteral("Sidebar"), 11640, 0, 1935, 7695);
    EditNegativeButton.placeDesigned(Sidebar, QStringLiteral("EditNegativeButton"), 60, 4440, 1830, 1380);
    EditPositiveButton.placeDesigned(Sidebar, QStringLiteral("EditPositiveButton"), 60, 4440, 1830, 1380);
    DoneButton.placeDesigned(Sidebar, QStringLiteral("DoneButton"), 50, 6120, 1830, 1380);
    EditNegativeButton.onClick = [this] { EditNegativeButton_Click(); };
    EditPositiveButton.onClick = [this] { EditPositiveButton_Click(); };
    DoneButton.onClick = [this] { DoneButton_Click(); };
}

// The set has no field of its own. The two switch buttons share one place, and showSet leaves
// visible the one that leads to the other set, so a visible EditNegativeButton means the give set
// is being edited.
bank::PointSet PointCategoriesEditor::pointSet() const
{
    return EditNegativeButton.visible() ? bank::PointSet::Give : bank::PointSet::Take;
}

void PointCategoriesEditor::openFor(const BoardStudent& student)
{
    student_ = student;
}

void PointCategoriesEditor::EditPositiveButton_Click()
{
    showSet(bank::PointSet::Give);
}

void PointCategoriesEditor::EditNegativeButton_Click()
{
    showSet(bank::PointSet::Take);
}

void PointCategoriesEditor::showSet(bank::PointSet set)
{
    if (!BoardHolding(student_.rosterNum)) {
        Close();
        return;
    }
    // Everything is read before the boxes change; typed texts of the other set are dropped.
    const Mode& mode = modeOf(set);
    // If either load throws, the boxes and the switch buttons still belong to the same set, so the
    // texts on show are not taken for the other set's.
    const bank::CategorySet categories = bank::LoadCategorySet(student_.rosterNum, set);
    const Picture background = LoadPictureFile(QString::fromLatin1(mode.picture));

    setPicture(background);
    CategoryNumTXT.move(mode.countLeft, mode.countTop);
    EditNegativeButton.setVisible(set == bank::PointSet::Give);
    EditPositiveButton.setVisible(set == bank::PointSet::Take);
    for (int i = 0; i < bank::kCategories; ++i) {
        CategoryTXT[i].setText(categories.names[static_cast<std::size_t>(i)]);
        ValueTXT[i].setText(categories.values[static_cast<std::size_t>(i)]);
    }
    // Runs CategoryNumTXT_Change, which shows as many rows as the count says. A count that could
    // not be read is empty and leaves the rows as they were.
    CategoryNumTXT.setText(categories.count);
    if (categories.countFailure)
        ReportFailure(*categories.countFailure, QStringLiteral("edit the point categories"),
                      QStringLiteral("The number of categories was left empty: type how many to show, then press Done."));
}

// Passes the typed text through CategoryCountEntry: "05" is replaced by "5", and the second run
// shows rows 1 to 5; "9" is replaced by an empty text. A kept text comes through unchanged, so the
// rule does not go on calling itself.
void PointCategoriesEditor::CategoryNumTXT_Change()
{
    const QString typed = CategoryNumTXT.text();
    const QString kept = bank::CategoryCountEntry(typed);
    if (kept != typed) {
        // Runs this rule again on the kept text.
        CategoryNumTXT.setText(kept);
        return;
    }
    // An empty box leaves the rows as they are.
    if (kept.isEmpty())
        return;
    const int shown = bank::ShownCategories(kept);
    for (int row : Category.indexes())
        Category[row].setVisible(row <= shown);
}

// Collects the boxes into a set, or tells the first problem found and gives nothing. Hidden rows
// are collected too, because the files hold eight lines whatever the count is.
std::optional<bank::CategorySet> PointCategoriesEditor::typedSet()
{
    bank::CategorySet categories;
    categories.count = CategoryNumTXT.text();
    if (categories.count.isEmpty()) {
        forms::ShowMessage(kTitle, QStringLiteral("Please type how many categories to show, a number from 0 to 8. "
                                                  "Nothing was saved."),
                           forms::MessageKind::Warning);
        return std::nullopt;
    }
    const int shown = bank::ShownCategories(categories.count);
    for (int i = 0; i < bank::kCategories; ++i) {
        const QString value = ValueTXT[i].text().trimmed();
        // Rows the window does not show keep what they hold; every row shown needs a value.
        if (i < shown && !bank::IsCategoryValue(value)) {
            // The typed text goes in with the last arg, so a "%1" or "%2" inside it is not taken
            // for a place to fill.
            forms::ShowMessage(kTitle,
                               QStringLiteral("The points of category %1 must be a whole number from -999 to 999, "
                                              "such as 2 or -1: \"%2\" is not. Nothing was saved.")
                                   .arg(i + 1)
                                   .arg(CutShort(value, 20)),
                               forms::MessageKind::Warning);
            return std::nullopt;
        }
        // Each name is one line of its file, so a line break inside it would push the later names
        // into the wrong rows.
        const QString name = LineBreaksAsBlanks(CategoryTXT[i].text());
        if (!IsStorableText(name)) {
            forms::ShowMessage(kTitle,
                               QStringLiteral("The name of category %1, \"%2\", holds a broken character (half of "
                                              "an emoji, perhaps) that the category files cannot store. Please "
                                              "change it. Nothing was saved.")
                                   .arg(i + 1)
                                   .arg(CutShort(name.trimmed(), 40)),
                               forms::MessageKind::Warning);
            return std::nullopt;
        }
        categories.names[static_cast<std::size_t>(i)] = name;
        categories.values[static_cast<std::size_t>(i)] = value;
    }
    return categories;
}

void PointCategoriesEditor::DoneButton_Click()
{
    if (!BoardHolding(student_.rosterNum)) {
        Close();
        return;
    }
    const std::optional<bank::CategorySet> categories = typedSet();
    if (!categories)
        return;
    const bank::PointSet set = pointSet();
    // A set's three files are one unit.
    SaveBatch(bank::CategorySetFiles(student_.rosterNum, set, *categories));
    // The set's window shows again with what was just saved, whichever window opened the editor.
    if (set == bank::PointSet::Give)
        showAfterEdit<GivePoints>(student_, *categories);
    else
        showAfterEdit<TakeAwayPoints>(student_, *categories);
    // Comes last, so an exception while saving or showing the window leaves the editor open with
    // its texts.
    Close();
}

void OpenPointCategoryEditor(const BoardStudent& student, bank::PointSet set)
{
    PointCategoriesEditor* open = forms::find<PointCategoriesEditor>();
    // An editor open for another roster is closed, and its unsaved texts go with it. For the same
    // roster it is used again, and showSet replaces the texts with those on file.
    if (open && open->student().rosterNum != student.rosterNum)
        open->Close();
    PointCategoriesEditor& editor = forms::the<PointCategoriesEditor>();
    editor.openFor(student);
    try {
        editor.showSet(set);
    } catch (...) {
        // An editor not yet on screen is closed, so that no hidden one is left behind; one already
        // showing stays with the set it had. The caller still gets the failure.
        if (!editor.visible())
            editor.Close();
        throw;
    }
    editor.Show();
}

} // namespace quillon
