// The give-points and take-away windows' shared layout and awards.
#include "bank/PointsDialog.h"

#include "bank/BankBoard.h"
#include "bank/PointCategoriesEditor.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"

#include <algorithm>

namespace quillon {
namespace {

// Both windows are narrowed to this outer width: their two fields lie beyond it.
constexpr int kNarrowedWidth = 12765;

// The name label's pale yellow.
const QColor kNameColour(255, 255, 192);

QString indexed(const char* control, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

} // namespace

BankBoard* BoardHolding(const QString& rosterNum)
{
    BankBoard* board = forms::find<BankBoard>();
    return board && board->holds(rosterNum) ? board : nullptr;
}

void ClosePointWindows()
{
    forms::close<PointCategoriesEditor>();
    forms::close<GivePoints>();
    forms::close<TakeAwayPoints>();
}

namespace {

template <class Window>
void closeIfOffTheBoard()
{
    Window* window = forms::find<Window>();
    if (window && !BoardHolding(window->student().rosterNum))
        window->Close();
}

} // namespace

void ClosePointWindowsOffTheBoard()
{
    closeIfOffTheBoard<PointCategoriesEditor>();
    closeIfOffTheBoard<GivePoints>();
    closeIfOffTheBoard<TakeAwayPoints>();
}

PointsDialog::PointsDialog(const Design& design) : forms::Form(QString::fromLatin1(design.className)), design_(design)
{
    setCaption(QString::fromLatin1(design.caption));
    setTeacherName(QString::fromLatin1(design.teacherName));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(design.clientWidth, design.clientHeight);
    setPicture(this->design(QStringLiteral("Background")));

    NewAvatar.placeDesigned(*this, QStringLiteral("NewAvatar"), design.avatarAt, design.avatarAt, 2040, 2055);
    NewAvatar.setStretch(true);
    NameLBL.place(*this, QStringLiteral("NameLBL"), design.nameLeft, 1200, 8055, 1095);
    forms::LabelStyle nameStyle = forms::WhiteBoldCentred(48);
    nameStyle.foreColor = kNameColour;
    NameLBL.setStyle(nameStyle);
    NameLBL.setShrinkToFit();
    NameLBL.setCaption(QStringLiteral("Label1"));
    Image9.placeDesigned(*this, QStringLiteral("Image9"), design.buttonsLeft, 120, 1965, 1140);
    StudentPointsLBL.place(*this, QStringLiteral("StudentPointsLBL"), design.countLeft, 600, 915, 600);
    StudentPointsLBL.setStyle(forms::WhiteBoldCentred(24));
    // A count of thousands still shows whole in the small box, in smaller type.
    StudentPointsLBL.setShrinkToFit();
    StudentPointsLBL.setCaption(QStringLiteral("0"));

    EditButton.placeDesigned(*this, QStringLiteral("EditButton"), design.buttonsLeft, 1320, 1965, 750);
    EditButton.onClick = [this] { EditButton_Click(); };
    for (int k : AwardButton.indexes()) {
        const FixedAward& fixed = design.awards[static_cast<std::size_t>(k - 1)];
        AwardButton[k].placeDesigned(*this, QString::fromLatin1(fixed.button), design.buttonsLeft, fixed.top, 1965, 750);
        AwardButton[k].onClick = [this, k] { AwardButton_Click(k); };
    }
    DoneButton.placeDesigned(*this, QStringLiteral("DoneButton"), 10680, 4920, 1830, 1380);
    DoneButton.onClick = [this] { DoneButton_Click(); };

    // The values share one size, shown whole above the highest-starting words of any box, so
    // a large "1" never reaches into a category's name.
    int valueHeight = 975;
    for (const CategoryBox& place : design.boxes)
        valueHeight = std::min(valueHeight, place.nameTop);
    for (int box : Category.indexes()) {
        const int i = box - 1;
        const CategoryBox& place = design.boxes[static_cast<std::size_t>(i)];
        forms::PictureBox& back = Category[box];
        back.placeDesigned(*this, QStringLiteral("Category%1").arg(box), place.left, place.top, 2160, 1490);
        back.onClick = [this, box] { Category_Click(box); };
        PointsGivesLBL[i].place(back, indexed("PointsGivesLBL", i), 0, 0, 2160, valueHeight);
        PointsGivesLBL[i].setStyle(forms::WhiteBoldCentred(48));
        PointsGivesLBL[i].setShrinkToFit();
        PointsGivesLBL[i].setCaption(QString::fromLatin1(design.valueCaption));
        PointsGivesLBL[i].onClick = [this, i] { PointsGivesLBL_Click(i); };
        CategoryLBL[i].place(back, indexed("CategoryLBL", i), 0, place.nameTop, 2160, place.nameHeight);
        CategoryLBL[i].setStyle(forms::WhiteBoldCentred(place.nameSize));
        CategoryLBL[i].setWordWrap(true);
        // A long name ("Not raising their hand") on three lines stays whole in its box.
        CategoryLBL[i].setShrinkToFit();
        CategoryLBL[i].onClick = [this, i] { CategoryLBL_Click(i); };
    }
}

void PointsDialog::Form_Load()
{
    setWidth(kNarrowedWidth);
}

// ---- Opening

void PointsDialog::RecheckToSeeWhichStudentIsSelected(const BoardStudent& student)
{
    BankBoard* board = BoardHolding(student.rosterNum);
    if (!board || student.slot < 1 || student.slot > BankBoard::kSlots)
        return;
    const int i = student.slot - 1;
    // The stored avatar, not the board's star or birthday look.
    const Picture avatar = LoadStudentPicture(board->bank.StudentAvatarPathTXT[i]).value_or(design(QStringLiteral("NewAvatar")));
    student_ = student;
    setWidth(kNarrowedWidth);
    const QString name = board->bank.names[i];
    NameLBL.setCaption(name);
    StudentPointsLBL.setCaption(board->bank.countText(i));
    NewAvatar.setPicture(avatar);
    if (design_.captionNamesStudent)
        setCaption(QString::fromLatin1(design_.caption) + QLatin1Char(' ') + name);
}

void PointsDialog::adoptCategories(const bank::CategorySet& categories)
{
    for (int i = 0; i < bank::kCategories; ++i) {
        CategoryLBL[i].setCaption(categories.names[static_cast<std::size_t>(i)]);
        PointsGivesLBL[i].setCaption(categories.values[static_cast<std::size_t>(i)]);
        points_[static_cast<std::size_t>(i)] = bank::CategoryPointsOf(categories.values[static_cast<std::size_t>(i)]);
    }
    NumOfCategoriesTXT.setText(categories.count);
    CheckCategoryNumber();
}

void PointsDialog::tellWhyNoCategories(const bank::CategorySet& categories) const
{
    if (categories.countFailure)
        ReportFailure(*categories.countFailure, QStringLiteral("open ") + teacherName(),
                      QStringLiteral("The window opened without its categories; Edit sets how many it shows."));
}

void PointsDialog::CheckCategoryNumber()
{
    const int shown = bank::ShownCategories(NumOfCategoriesTXT.text());
    for (int box : Category.indexes())
        Category[box].setVisible(box <= shown);
}

// ---- Awards

void PointsDialog::Category_Click(int box)
{
    if (!Category.contains(box))
        return;
    // Both texts are taken before the window closes.
    const QString value = PointsGivesLBL[box - 1].caption();
    const QString name = CategoryLBL[box - 1].caption();
    // Only a value read as a whole number is ever added.
    const std::optional<int> points = points_[static_cast<std::size_t>(box - 1)];
    if (!points)
        return;
    award(*points, QString::fromLatin1(design_.categoryLine).arg(value, name));
}

void PointsDialog::CategoryLBL_Click(int index)
{
    if (CategoryLBL.contains(index))
        Category_Click(index + 1);
}

void PointsDialog::PointsGivesLBL_Click(int index)
{
    if (PointsGivesLBL.contains(index))
        Category_Click(index + 1);
}

void PointsDialog::AwardButton_Click(int which)
{
    const FixedAward& fixed = design_.awards[static_cast<std::size_t>(which - 1)];
    award(QString::fromLatin1(fixed.amount).toInt(), QString::fromLatin1(fixed.line));
}

void PointsDialog::award(int amount, const QString& line)
{
    BankBoard* board = BoardHolding(student_.rosterNum);
    if (!board) {
        // The class this window opened on is no longer on the board.
        Close();
        return;
    }
    PointsToAddTXT.setText(NumberToText(amount));
    AddPoints(*board);
    ShowPointMessage(*board);
    board->MsgValue.setCaption(line);
    DoneButton_Click();
}

void PointsDialog::AddPoints(BankBoard& board)
{
    const int i = student_.slot - 1;
    board.bank.award(i, PointsToAddTXT.text().toInt(), design_.floor);
    // Every place the count shows takes the same text, the floored one included.
    const QString count = board.bank.countText(i);
    board.Panel[i].StudentPointsLBL.setCaption(count);
    StudentPointsLBL.setCaption(count);
    // The options panel's points line, when the panel is filled for this student.
    if (board.optionsSlot() == student_.slot)
        board.PointsLBL.setCaption(board.bank.pointsLine(i));
    board.CheckPointNumbers(student_.slot);
    if (board.soundsOn())
        PlaySoundFile(QString::fromLatin1(design_.sound));
}

void PointsDialog::ShowPointMessage(BankBoard& board)
{
    const int i = student_.slot - 1;
    board.OpenPointMessage();
    board.PointMessageBack.setPicture(LoadPictureFile(QString::fromLatin1(design_.messageBack)));
    // Each message sets both colours: neither look carries over to the other.
    board.MsgStudentNameLBL.setForeColor(design_.messageName);
    board.MsgValue.setForeColor(design_.messageValue);
    board.MsgStudentNameLBL.setCaption(board.bank.names[i]);
    // The avatar the panel shows now, a star or birthday look included.
    board.BigAvatar.setPicture(board.Panel[i].Avatar.picture());
}

// ---- Edit and Done

void PointsDialog::EditButton_Click()
{
    if (!BoardHolding(student_.rosterNum)) {
        Close();
        return;
    }
    OpenPointCategoryEditor(student_, design_.set);
    Hide();
}

void PointsDialog::DoneButton_Click()
{
    Close();
}

} // namespace quillon
