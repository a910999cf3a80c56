#include "rosters/RosterEditor.h"

#include "rosters/RosterChooser.h"
#include "rosters/RosterHolders.h"

#include "common/SaveBatch.h"
#include "common/TextCodec.h"

#include <QCollator>
#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace quillon {
namespace {

// A text the program puts in a box shows from its first letter, a long name cut at its end: the
// caret waits at the start until the teacher clicks where it should go.
void showFromTheStart(forms::TextBox& box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box.widget()))
        edit->setCursorPosition(0);
}

constexpr int kOuterWidth = 14340;
// The designed height, taken as the client area so that the bottom button is not cut off.
constexpr int kClientHeight = 9240;
constexpr int kLargestCount = rosters::kSlotCount;

QString slotName(const QString& control, int index)
{
    return QStringLiteral("%1(%2)").arg(control).arg(index);
}

// A count the editor keeps: empty, "0" to "31", or a single digit after a zero ("05").
bool IsAcceptedCount(const QString& text)
{
    const bool leadingZero = text.size() == 2 && text.startsWith(QLatin1Char('0'));
    const QString number = leadingZero ? text.mid(1) : text;
    return text.isEmpty() || number == QLatin1String("0") || ExactNumberUpTo(number, leadingZero ? 9 : kLargestCount) > 0;
}

// The first text the data files cannot hold (a broken character).
std::optional<QString> FirstUnstorable(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (!IsStorableText(text))
            return text;
    }
    return std::nullopt;
}

} // namespace

RosterEditor::RosterEditor() : forms::Form(QStringLiteral("EditRosterV3"))
{
    setCaption(QStringLiteral("Edit Classroom Roster"));
    setTeacherName(QStringLiteral("the roster editor"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setClientSize(kOuterWidth - forms::kFrameWidthTwips, kClientHeight);
    setPicture(design(QStringLiteral("Background")));

    // Placing order is focus order: the class name, the count, then the names slot by slot.
    Image1.placeDesigned(*this, QStringLiteral("Image1"), 2520, 120);
    Image2.placeDesigned(*this, QStringLiteral("Image2"), 120, 1200);
    ClassName.place(*this, QStringLiteral("ClassName"), 9720, 1320, 2535, 525);
    ClassName.setFont(forms::DesignFont(QStringLiteral("Arial"), 12, true));
    ClassName.setAlignment(forms::Alignment::Center);
    EraseRosterNameButton.placeDesigned(*this, QStringLiteral("EraseRosterNameButton"), 12510, 1160);
    Step2Banner.placeDesigned(*this, QStringLiteral("Step2Banner"), 120, 2120);
    StudentNum.place(*this, QStringLiteral("StudentNum"), 10440, 2250, 1215, 525);
    StudentNum.setFont(forms::DesignFont(QStringLiteral("Arial"), 18, true));
    StudentNum.setAlignment(forms::Alignment::Center);
    Add1StudentButton.placeDesigned(*this, QStringLiteral("Add1StudentButton"), 12510, 2140);
    Image3.placeDesigned(*this, QStringLiteral("Image3"), 2040, 3030);

    const Picture panel = design(QStringLiteral("NameBack"));
    const Picture cross = design(QStringLiteral("DeleteStudent"));
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        // Four columns of eight, the last of seven.
        NameBack[i].place(*this, slotName(QStringLiteral("NameBack"), i), 120 + 3120 * (i / 8),
                             3960 + 600 * (i % 8), 2895, 540);
        NameBack[i].setPicture(panel);
        StudentNameTXT[i].place(NameBack[i], slotName(QStringLiteral("StudentNameTXT"), i), 720, 80, 1815, 405);
        StudentNameTXT[i].setFont(forms::DesignFont(QStringLiteral("Arial"), 12, true));
        StudentNameTXT[i].setAlignment(forms::Alignment::Center);
        DeleteStudent[i].place(NameBack[i], slotName(QStringLiteral("DeleteStudent"), i), 2530, 10);
        DeleteStudent[i].setPicture(cross);
        DeleteStudent[i].onClick = [this, i] { DeleteStudent_Click(i); };

        StudentAvatarPathTXT[i].setText(QStringLiteral("Student Avatar Path"));
        StudentNameBackPATHTxt[i].setText(QStringLiteral("Student Name Back  Path"));
        PointCountLBL[i].setText(QStringLiteral("0"));
        StudentBdayLBL[i].setText(QStringLiteral("Student Birthdays"));
    }

    OrderAlpha.placeDesigned(*this, QStringLiteral("OrderAlpha"), 12510, 3250);
    SaveRosterButton.placeDesigned(*this, QStringLiteral("SaveRosterButton"), 12510, 4760);
    ClearRosterButton.placeDesigned(*this, QStringLiteral("ClearRosterButton"), 12510, 6250);
    GoBackButton.placeDesigned(*this, QStringLiteral("GoBackButton"), 12510, 7760);

    ClassName.onKeyPress = [this](int& keyAscii) { ClassName_KeyPress(keyAscii); };
    // The name a roster not in use holds asks for the class name: the first typing replaces it.
    // Left as it is, it is saved as it is.
    ClassName.setPlaceholderRule([](const QString& text) { return !text.trimmed().isEmpty() && !rosters::IsRosterInUse(text); });
    StudentNum.onChange = [this] { StudentNum_Change(); };
    EraseRosterNameButton.onClick = [this] { EraseRosterNameButton_Click(); };
    Add1StudentButton.onClick = [this] { Add1StudentButton_Click(); };
    OrderAlpha.onClick = [this] { OrderAlpha_Click(); };
    SaveRosterButton.onClick = [this] { SaveRosterButton_Click(); };
    ClearRosterButton.onClick = [this] { ClearRosterButton_Click(); };
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
}

void RosterEditor::Form_Load()
{
    // The fields kept beyond this width are never seen.
    setWidth(kOuterWidth);
    Step2Banner.setPicture(LoadPictureFile(QStringLiteral("\\ResourceFiles\\EditRosterArt\\HowManyStudents31.bmp")));
}

QString RosterEditor::FileOf(const QString& stem) const
{
    return rosters::RosterFile(stem, RosterChosenTXT.text());
}

// ---- Opening a roster

void RosterEditor::ResetToClearedDefaults()
{
    // A file shorter than its slots leaves the rest at a cleared roster's values, never at
    // the previous roster's.
    ClearAllTextBoxesOnScreen();
    ResetStudentValues();
    RowsAsOnFile();
}

void RosterEditor::LoadStudentNumber()
{
    // A count file that holds no count leaves the box empty, for the teacher to type the count.
    StudentNum.setText(QString());
    StudentNum.setText(NumberToText(rosters::ReadStudentCount(RosterChosenTXT.text())));
}

void RosterEditor::LoadClassRoster()
{
    LoadListSlots(FileOf(rosters::stem::Names), StudentNameTXT);
    for (forms::TextBox& box : StudentNameTXT)
        showFromTheStart(box);
}

void RosterEditor::CheckToSeeIfThereIsAClassName()
{
    LoadClassName();
}

void RosterEditor::LoadClassName()
{
    LoadListValue(FileOf(rosters::stem::ClassName), ClassName);
    showFromTheStart(ClassName);
}

void RosterEditor::HideAllStudentNames()
{
    // A name box that had the keyboard leaves it with the window, not with the class-name box
    // with its text chosen: after a delete its row holds another student or none, so the keys
    // typed next change nothing until the teacher clicks the box meant.
    for (forms::PictureBox& panel : NameBack) {
        takeKeyboardFrom(panel);
        panel.setVisible(false);
    }
}

void RosterEditor::StudentNum_Change()
{
    // Emptying a refused count is a change of its own and lays the boxes out for "".
    if (!IsAcceptedCount(StudentNum.text()))
        StudentNum.setText(QString());
    HideAllStudentNames();
    ShowTheRightNumberOfboxes();
}

void RosterEditor::ShowTheRightNumberOfboxes()
{
    const std::optional<int> count = TypedCount();
    if (count == 0) {
        HideAllStudentNames();
        return;
    }
    // The count as it is stored shows its boxes ("05" is 5); an empty box leaves them as they are.
    for (int i = 0; i < count.value_or(0); ++i)
        NameBack[i].setVisible(true);
}

void RosterEditor::LoadClassAvatarPathWays()
{
    LoadListSlots(FileOf(rosters::stem::Avatars), StudentAvatarPathTXT);
}

void RosterEditor::LoadClassNameBackPathWays()
{
    LoadListSlots(FileOf(rosters::stem::NameBacks), StudentNameBackPATHTxt);
}

void RosterEditor::LoadRosterBANKACC()
{
    LoadListSlots(FileOf(rosters::stem::BankAccount), PointCountLBL);
}

void RosterEditor::LoadClassBIRTHDAYS()
{
    LoadListSlots(FileOf(rosters::stem::Birthdays), StudentBdayLBL);
}

// ---- Small handlers

void RosterEditor::ClassName_KeyPress(int& keyAscii)
{
    // A typed "/" becomes "-"; a pasted one, or one the file holds, stays.
    if (keyAscii == '/')
        keyAscii = '-';
}

void RosterEditor::EraseRosterNameButton_Click()
{
    ClassName.setText(QString());
}

void RosterEditor::Add1StudentButton_Click()
{
    const double count = TextToNumber(StudentNum.text());
    if (count > kLargestCount - 1)
        return;
    StudentNum.setText(NumberToText(count + 1));
}

void RosterEditor::GoBackButton_Click()
{
    forms::the<RosterChooser>().HandCountToDock();
    Close();
}

// ---- Save

void RosterEditor::SaveRosterButton_Click()
{
    if (!AllTextsStorable() || !CountStorable())
        return;
    TakeValuesOnFile();
    const FileLines names = SaveStudentNames();
    std::vector<FileLines> batch{names, SAVESTUDENTNUMBER(), SAVEClassName(), SaveStudentBANKACC(),
                                SaveStudentAvatarPaths(), SaveStudentNameBackPaths(), SaveStudentBIRTHDAYS()};
    const int count = SaveWithCount(std::move(batch), ClassName.text());
    rosters::StudentRows rows{{}, cameFrom_};
    std::copy_n(names.lines.begin(), rosters::kSlotCount, rows.names.begin());
    RowsAsOnFile();
    AfterWritingRoster(count, rows);
    Close();
}

bool RosterEditor::AllTextsStorable()
{
    QStringList texts{ClassName.text()};
    for (const forms::TextBox& box : StudentNameTXT)
        texts.append(box.text());
    const std::optional<QString> unstorable = FirstUnstorable(texts);
    if (!unstorable)
        return true;
    const QString which = *unstorable == ClassName.text() ? QStringLiteral("The class name") : QStringLiteral("The name");
    forms::ShowMessage(QStringLiteral("Change a name before saving"),
                       QStringLiteral("%1 \"%2\" holds a broken character (half of an emoji, perhaps) that the "
                                      "roster files cannot store. Please change it, then save again: nothing was saved.")
                           .arg(which, CutShort(unstorable->trimmed(), 60)),
                       forms::MessageKind::Warning);
    return false;
}

std::optional<int> RosterEditor::TypedCount() const
{
    return WholeNumberWithin(StudentNum.text(), 0, kLargestCount);
}

bool RosterEditor::CountStorable()
{
    if (TypedCount())
        return true;
    forms::ShowMessage(QStringLiteral("Type the number of students"),
                       QStringLiteral("The number of students is missing. Please type how many students the class has, "
                                      "a number from 0 to 31, then save again: nothing was saved."),
                       forms::MessageKind::Warning);
    return false;
}

int RosterEditor::SaveWithCount(std::vector<FileLines> batch, const QString& className)
{
    // The roster's files and the count of rosters in use are one unit: the count is taken from
    // the six class names with this roster's new one.
    std::array<QString, rosters::kRosterCount> classNames = rosters::ReadClassNamesOrNone();
    const int n = ExactNumberUpTo(RosterChosenTXT.text(), rosters::kRosterCount);
    if (n > 0)
        classNames[static_cast<std::size_t>(n - 1)] = className;
    const int count = rosters::CountInUse(classNames);
    batch.push_back({rosters::kRosterNumberFile, {NumberToText(count)}});
    SaveBatch(batch);
    return count;
}

void RosterEditor::AfterWritingRoster(int count, const rosters::StudentRows& rows)
{
    MatchUpTheChooseClassRosterScreenAndEdit();
    forms::the<RosterChooser>().TakeCount(count);
    rosters::AfterEditorWroteRoster(RosterChosenTXT.text(), ClassName.text(), rows);
}

FileLines RosterEditor::SaveStudentNames() const
{
    // Typed text is stored without the blanks and line breaks around it.
    QStringList names;
    for (const forms::TextBox& box : StudentNameTXT)
        names.append(box.text().trimmed());
    return {FileOf(rosters::stem::Names), names};
}

FileLines RosterEditor::SAVESTUDENTNUMBER() const
{
    // As every tool reads it back: "5" for a typed "05".
    return {FileOf(rosters::stem::StudentNumber), {NumberToText(TypedCount().value())}};
}

FileLines RosterEditor::SAVEClassName() const
{
    return {FileOf(rosters::stem::ClassName), {ClassName.text().trimmed()}};
}

FileLines RosterEditor::SaveStudentBANKACC() const
{
    return {FileOf(rosters::stem::BankAccount), SlotTexts(PointCountLBL)};
}

FileLines RosterEditor::SaveStudentAvatarPaths() const
{
    return {FileOf(rosters::stem::Avatars), SlotTexts(StudentAvatarPathTXT)};
}

FileLines RosterEditor::SaveStudentNameBackPaths() const
{
    return {FileOf(rosters::stem::NameBacks), SlotTexts(StudentNameBackPATHTxt)};
}

FileLines RosterEditor::SaveStudentBIRTHDAYS() const
{
    return {FileOf(rosters::stem::Birthdays), SlotTexts(StudentBdayLBL)};
}

void RosterEditor::MatchUpTheChooseClassRosterScreenAndEdit()
{
    RosterChooser* chooser = forms::find<RosterChooser>();
    const int n = ExactNumberUpTo(RosterChosenTXT.text(), rosters::kRosterCount);
    if (chooser && chooser->visible() && n > 0)
        chooser->RosterLBL[n].setCaption(ClassName.text());
}

// ---- Clear

void RosterEditor::ClearRosterButton_Click()
{
    // The files first: a clear that cannot be written leaves the screen as it was. A roster
    // whose folder was lost gets it back, so Clear mends it.
    MakeFolders(rosters::RosterFolder(RosterChosenTXT.text()));
    const int count = SaveWithCount(rosters::ClearedRosterBatch(RosterChosenTXT.text()), rosters::kNewRosterName);
    ShowCleared();
    AfterWritingRoster(count, rosters::StudentRows::none());
}

void RosterEditor::ShowCleared()
{
    ClearAllTextBoxesOnScreen();
    ResetStudentValues();
    RowsAsOnFile();
}

void RosterEditor::ClearAllTextBoxesOnScreen()
{
    for (forms::TextBox& box : StudentNameTXT)
        box.setText(QString());
    StudentNum.setText(QStringLiteral("0"));
    ClassName.setText(rosters::kNewRosterName);
    showFromTheStart(ClassName);
}

void RosterEditor::ResetStudentValues()
{
    Students students = TakeStudents();
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        Student& student = students[static_cast<std::size_t>(i)];
        Student cleared = EmptySlot(i);
        cleared.name = student.name;
        cleared.fileSlot = i;
        cleared.cameFrom = student.cameFrom;
        student = cleared;
    }
    PutStudents(students);
}

void RosterEditor::RowsAsOnFile()
{
    for (int i = 0; i < rosters::kSlotCount; ++i)
        cameFrom_[static_cast<std::size_t>(i)] = i;
}

// ---- Students as slots: delete and sort

RosterEditor::Student RosterEditor::EmptySlot(int index)
{
    return Student{QString(), rosters::kDefaultPoints, rosters::kDefaultBirthday, rosters::kDefaultAvatar,
                   rosters::DefaultNameBack(index)};
}

RosterEditor::Students RosterEditor::TakeStudents() const
{
    Students students;
    for (int i : StudentNameTXT.indexes()) {
        students[static_cast<std::size_t>(i)] =
            Student{StudentNameTXT[i].text(), PointCountLBL[i].text(), StudentBdayLBL[i].text(),
                    StudentAvatarPathTXT[i].text(), StudentNameBackPATHTxt[i].text(), fileSlots_[static_cast<std::size_t>(i)],
                    cameFrom_[static_cast<std::size_t>(i)]};
    }
    return students;
}

void RosterEditor::PutStudents(const Students& students)
{
    for (int i : StudentNameTXT.indexes()) {
        const Student& student = students[static_cast<std::size_t>(i)];
        StudentNameTXT[i].setText(student.name);
        showFromTheStart(StudentNameTXT[i]);
        PointCountLBL[i].setText(student.points);
        StudentBdayLBL[i].setText(student.birthday);
        StudentAvatarPathTXT[i].setText(student.avatar);
        StudentNameBackPATHTxt[i].setText(student.nameBack);
        fileSlots_[static_cast<std::size_t>(i)] = student.fileSlot;
        cameFrom_[static_cast<std::size_t>(i)] = student.cameFrom;
    }
}

void RosterEditor::TakeValuesOnFile()
{
    // A file that is missing has nothing to keep: Save writes it afresh with the cleared values,
    // which mends the roster.
    const QString n = RosterChosenTXT.text();
    const rosters::Slots points = rosters::ReadRosterSlotsOrCleared(rosters::stem::BankAccount, n);
    const rosters::Slots birthdays = rosters::ReadRosterSlotsOrCleared(rosters::stem::Birthdays, n);
    const rosters::Slots avatars = rosters::ReadRosterSlotsOrCleared(rosters::stem::Avatars, n);
    const rosters::Slots nameBacks = rosters::ReadRosterSlotsOrCleared(rosters::stem::NameBacks, n);
    Students students = TakeStudents();
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        Student& student = students[static_cast<std::size_t>(i)];
        const Student empty = EmptySlot(i);
        if (student.fileSlot < 0) {
            student = Student{student.name, empty.points, empty.birthday, empty.avatar, empty.nameBack, -1};
            continue;
        }
        const auto from = static_cast<std::size_t>(student.fileSlot);
        // A value left empty on file falls back to the row's default, as after a delete.
        const auto valueOr = [](const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; };
        student.points = valueOr(points[from], empty.points);
        student.birthday = valueOr(birthdays[from], empty.birthday);
        student.avatar = valueOr(avatars[from], empty.avatar);
        student.nameBack = valueOr(nameBacks[from], empty.nameBack);
    }
    PutStudents(students);
}

void RosterEditor::DeleteStudent_Click(int index)
{
    Students students = TakeStudents();
    const auto clicked = students.begin() + index;
    // By slot: the clicked student goes with his or her values, every later slot moves up one
    // with its own, and the last slot is left empty. Gaps before the clicked box stay put.
    if (!clicked->name.isEmpty()) {
        std::move(clicked + 1, students.end(), clicked);
        students.back() = EmptySlot(rosters::kSlotCount - 1);
    }
    // A value left empty falls back to its slot's default.
    const auto fill = [](QString& value, const QString& fallback) {
        if (value.isEmpty())
            value = fallback;
    };
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        Student& student = students[static_cast<std::size_t>(i)];
        const Student empty = EmptySlot(i);
        fill(student.points, empty.points);
        fill(student.birthday, empty.birthday);
        fill(student.avatar, empty.avatar);
        fill(student.nameBack, empty.nameBack);
    }
    PutStudents(students);
    StudentNum.setText(NumberToText(TextToNumber(StudentNum.text()) - 1));
}

void RosterEditor::OrderAlpha_Click()
{
    forms::the<SortWarning>().Show();
}

void RosterEditor::AtoZNameReorderandRESET()
{
    // The four reset files are written first, as one unit: when they cannot be written the
    // names stay where they are, so a later Save never puts old values beside sorted names.
    std::vector<FileLines> resets;
    for (const QString& stem : {rosters::stem::Avatars, rosters::stem::NameBacks, rosters::stem::BankAccount,
                                rosters::stem::Birthdays}) {
        const auto& files = rosters::ClearedRosterFiles();
        const auto file = std::find_if(files.begin(), files.end(), [&stem](const rosters::ClearedFile& f) { return f.stem == stem; });
        resets.push_back({FileOf(stem), file->lines});
    }
    SaveBatch(resets);

    // Every named box counts, shown or hidden; the names close up from the first slot in A to
    // Z order, equal names side by side, each student going with the name. The count and the
    // boxes shown do not change.
    struct Named {
        QString name;
        int cameFrom;
    };
    std::vector<Named> names;
    for (int i : StudentNameTXT.indexes()) {
        if (!StudentNameTXT[i].text().isEmpty())
            names.push_back({StudentNameTXT[i].text(), cameFrom_[static_cast<std::size_t>(i)]});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const Named& a, const Named& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    for (int i : StudentNameTXT.indexes()) {
        const auto at = static_cast<std::size_t>(i);
        StudentNameTXT[i].setText(at < names.size() ? names[at].name : QString());
        showFromTheStart(StudentNameTXT[i]);
        cameFrom_[at] = at < names.size() ? names[at].cameFrom : -1;
    }
    ResetStudentValues();
    // The windows holding the roster drop the values the sort reset.
    rosters::AfterEditorWroteRoster(RosterChosenTXT.text(), ClassName.text());
}

// ---- The A to Z warning

SortWarning::SortWarning() : forms::Form(QStringLiteral("MsgResetRoster"))
{
    setCaption(QStringLiteral("Attention - Roster Reset"));
    setTeacherName(QStringLiteral("the A to Z warning"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(10965, 6090);
    setPicture(design(QStringLiteral("Background")));
    YesButton.placeDesigned(*this, QStringLiteral("YesButton"), 1320, 4680, 2325, 900);
    NoButton.placeDesigned(*this, QStringLiteral("NoButton"), 7320, 4680, 2325, 900);
    YesButton.onClick = [this] { YesButton_Click(); };
    NoButton.onClick = [this] { NoButton_Click(); };
}

void SortWarning::YesButton_Click()
{
    // With the editor gone there is no roster to sort: Yes then only closes the box.
    if (RosterEditor* editor = forms::find<RosterEditor>())
        editor->AtoZNameReorderandRESET();
    Close(forms::CloseReason::Program);
}

void SortWarning::NoButton_Click()
{
    Close(forms::CloseReason::Program);
}

} // namespace quillon
