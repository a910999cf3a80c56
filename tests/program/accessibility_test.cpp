// What a screen reader finds, through the toolkit's accessibility interfaces: every text box's
// text, every list's lines, and a name for every picture button and caption the class sees.
#include "support/rewards_fixture.h"
#include "support/Rosters.h"

#include "app/DockBar.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"

#include <QAccessible>

namespace quillon::test {
namespace {

using Accessibility = RewardsFixture;

// The result can be null, so the tests check it before they use it, except for the label at the
// end of the last test.
QAccessibleInterface* describe(const forms::Control& control)
{
    return control.accessible();
}

TEST_F(Accessibility, TheRosterEditorsBoxesHoldTheNamesAsEditableText)
{
    const QStringList names = ClassOf(rosters::kSlotCount);
    // Every slot is filled, so the loop below compares a real name in each box and not an empty
    // one.
    WriteRoster(1, {.names = names, .className = QStringLiteral("Room 12"), .count = QStringLiteral("31")});
    RosterChooser::Roster_Click(1);
    RosterEditor& editor = *forms::find<RosterEditor>();
    for (int slot = 0; slot < rosters::kSlotCount; ++slot) {
        QAccessibleInterface* box = describe(editor.StudentNameTXT[std::size_t(slot)]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::EditableText);
        ASSERT_NE(box->textInterface(), nullptr);
        // The text is read through the text interface over its full length, as a screen reader
        // would read it, and not taken from the box itself.
        EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), names[slot]);
    }
}

TEST_F(Accessibility, AClassListHoldsItsLines)
{
    QStringList names, counts;
    for (int slot = 0; slot < rosters::kSlotCount; ++slot) {
        names << QStringLiteral("Student %1").arg(slot + 1);
        counts << QString::number(slot + 1);
    }
    // Each slot has its own name and count, so two lines in the wrong order would not compare
    // equal.
    writeRoster(kOne, names, counts);
    PointLeaders& leaders = pointLeaders(boardOn(kOne));
    QAccessibleInterface* list = describe(leaders.List1);
    ASSERT_NE(list, nullptr);
    // The number of lines is settled first, because the loop takes a child for each line.
    ASSERT_EQ(list->childCount(), rosters::kSlotCount);
    for (int line = 0; line < list->childCount(); ++line)
        EXPECT_EQ(list->child(line)->text(QAccessible::Name), leaders.List1.list(line));
}

// Every picture the teacher clicks is a button named by the words on it, and every caption
// is read as it stands.
TEST_F(Accessibility, EveryDockButtonAndCaptionHasAName)
{
    DockBar& dock = forms::the<DockBar>();
    // The dock is shown before its controls are looked at, as the loop leaves out whatever is not
    // visible.
    dock.Show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dock.widget());
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->childCount(), 0);
    int buttons = 0;
    for (const forms::Control* control : dock.controls()) {
        // A control without a click handler is not a button, and a hidden one is not there for the
        // user, so neither needs a name.
        if (!control->onClick || !control->visible())
            continue;
        ++buttons;
        QAccessibleInterface* button = describe(*control);
        ASSERT_NE(button, nullptr) << control->name().toStdString();
        EXPECT_EQ(button->role(), QAccessible::Button) << control->name().toStdString();
        EXPECT_FALSE(button->text(QAccessible::Name).isEmpty()) << control->name().toStdString();
        // The button must also be found among the window's children. Otherwise it could have a
        // role and a name and still not be reached from the window.
        EXPECT_GE(window->indexOfChild(button), 0) << control->name().toStdString();
    }
    // Guards against a loop that passes because it found next to nothing to check.
    EXPECT_GE(buttons, 13);

    // Added after the loop, so this label does not take part in the checks on the dock's own
    // controls.
    forms::Label caption;
    caption.place(dock, QStringLiteral("Probe"), 0, 0, 1500, 300);
    caption.setCaption(QStringLiteral("Room 12"));
    EXPECT_EQ(describe(caption)->role(), QAccessible::StaticText);
    EXPECT_EQ(describe(caption)->text(QAccessible::Name), QStringLiteral("Room 12"));
    // The caption is changed after its name has been read once, so a name kept from the first
    // reading would show here.
    caption.setCaption(QStringLiteral("Room 14"));
    EXPECT_EQ(describe(caption)->text(QAccessible::Name), QStringLiteral("Room 14"));
}

} // namespace
} // namespace quillon::test
