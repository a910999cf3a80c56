// The sign-in prompts: the bus-notes question in English and French with its animated bus, the
// answers and their badges, the notes reminder, and the hot-lunch question behind its switch.
#include "attendance/HotLunchQuestion.h"
#include "attendance/HotLunchQuestionFR.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "attendance/NotesReminder.h"
#include "attendance/NotesReminderFR.h"
#include "support/attendance_fixture.h"

namespace quillon::test {
namespace {

// Paths as the program asks for them, compared with the relative path kept for each sound played.
const QString kQuestionEN = QStringLiteral("\\SoundEffects\\Do_you_have_any_bus_notesEN2.WAV");
const QString kQuestionFR = QStringLiteral("\\SoundEffects\\Do_you_have_any_bus_notesFR2.WAV");
const QString kReminderEN = QStringLiteral("\\SoundEffects\\Please_hand_in_all_notesEN2.WAV");
const QString kReminderFR = QStringLiteral("\\SoundEffects\\Please_hand_in_all_notesFR2.WAV");
const QString kHotLunchEN = QStringLiteral("\\SoundEffects\\Are_you_buying_hot_lunchEN.WAV");
const QString kHotLunchFR = QStringLiteral("\\SoundEffects\\Are_you_buying_hot_lunchFR.WAV");

// Signs students in by dragging their tiles on a real screen, then looks at the windows that open,
// the badges, and the sounds and stops the fixture counts.
class AttendancePrompts : public AttendanceFixture {
protected:
    // A class of five with its screen, the prompts in `language`.
    AttendanceScreen& classOfFive(const QString& language = QStringLiteral("EN"))
    {
        AttendanceScreen& screen = screenWithClassOf(5);
        // Set after the screen is open: the language is taken from the sheet when a student signs
        // in, so it has to be in place before the drop.
        screen.sheet().LanguageTXT = language;
        return screen;
    }
    // Lets the tile go inside the sign-in box, which is what starts the prompts.
    static void signIn(AttendanceScreen& screen, int slot) { dragTile(screen, slot, 5000, 4000); }

    // The badges are indexed from 0, unlike Container, which the tests index by the slot itself.
    static QString badgeOf(const AttendanceScreen& screen, int slot) { return screen.NameBackContainer[slot - 1].picture().path; }

    // Pass the size of the played list taken before a step to get only the sounds that step made,
    // in order.
    QStringList soundsSince(std::size_t first) const
    {
        QStringList sounds;
        for (std::size_t i = first; i < played.size(); ++i)
            sounds.append(played[i].relative);
        return sounds;
    }
};

// ---- The bus

struct BusCase {
    const char* name;
    // A function and not a reference, because the cases are built before the test runs and the
    // window must be made inside it.
    std::function<BusNotesPrompt&()> open;
    int frames;
    int beforeFirstTick; // the frame in sight when the window opens
};

class BusAnimation : public AttendancePrompts, public testing::WithParamInterface<BusCase> {};

TEST_P(BusAnimation, FramesRunInTurnAndStartAgainAfterTheLast)
{
    BusNotesPrompt& question = GetParam().open();
    const int frames = GetParam().frames;
    ASSERT_EQ(question.frameCount(), frames);
    EXPECT_EQ(question.shownFrame(), GetParam().beforeFirstTick);

    QList<int> shown;
    QList<int> visibleCounts;
    // Two ticks more than there are frames, to see the run start over. For 25 frames that is 27
    // ticks, showing 1 to 25 and then 1 and 2.
    for (int tick = 0; tick < frames + 2; ++tick) {
        question.GIFTIMER_Timer();
        shown.append(question.shownFrame());
        int visible = 0;
        // Counts the pictures in sight after each tick. It must be one each time, so showing a
        // frame also has to hide the one before it.
        for (int frame = 1; frame <= frames; ++frame)
            visible += question.Bus(frame).visible() ? 1 : 0;
        visibleCounts.append(visible);
    }
    // Slots is used here only for the numbers 1 to frames.
    QList<int> expected = Slots(1, frames);
    expected << 1 << 2;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(visibleCounts, QList<int>(frames + 2, 1));
    // The handler leaves the timer running after the last frame, so the bus keeps driving while
    // the question is open.
    EXPECT_TRUE(question.GIFTIMER.enabled());
}

// English starts with no frame in sight and French with its last, 19. The first tick brings both
// to frame 1, which is why one expected list serves both.
INSTANTIATE_TEST_SUITE_P(
    Questions, BusAnimation,
    testing::Values(BusCase{"English", []() -> BusNotesPrompt& { return forms::the<BusNotesQuestion>(); }, 25, 0},
                    BusCase{"French", []() -> BusNotesPrompt& { return forms::the<BusNotesQuestionFR>(); }, 19, 19}),
    NameFrom(&BusCase::name));

// ---- Signing in and answering

TEST_F(AttendancePrompts, ADropAsksTheStudentAndShowsThemSignedInAtOnce)
{
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("FR")}) {
        SCOPED_TRACE(language.toStdString());
        AttendanceScreen& screen = classOfFive(language);
        // Both counters are read after the screen has opened, so only what the drop causes is
        // measured.
        const std::size_t before = played.size();
        const int stopsBefore = stops;
        signIn(screen, 3);

        // The cast gives both branches of the conditional one type, their shared base.
        BusNotesPrompt* question = language == QLatin1String("EN") ? static_cast<BusNotesPrompt*>(forms::find<BusNotesQuestion>())
                                                                      : forms::find<BusNotesQuestionFR>();
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->visible());
        EXPECT_EQ(question->NameLBL.caption(), QStringLiteral("Student 3"));
        EXPECT_EQ(question->StudentChosenTXT.text(), QStringLiteral("3"));
        EXPECT_EQ(soundsSince(before), QStringList{language == QLatin1String("EN") ? kQuestionEN : kQuestionFR});
        // Only the French question stops what plays before it speaks.
        EXPECT_EQ(stops - stopsBefore, language == QLatin1String("EN") ? 0 : 1);
        // The green badge is there while the question is still unanswered: the drop signs the
        // student in, and the answer can only change the badge afterwards.
        EXPECT_EQ(badgeOf(screen, 3), BadgePicture(SignInStatus::Present));
        EXPECT_EQ(badgeOf(screen, 2), BadgePicture(SignInStatus::Absent));
        EXPECT_TRUE(screen.PresentList().contains(3));
        EXPECT_FALSE(screen.Container[3].visible());
        // Clears the windows so that the next language does not find this one's. The screen
        // reference must not be used after this.
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendancePrompts, AnotherLanguageTextSignsNobodyIn)
{
    // The language is compared with its case, so "en" is neither EN nor FR. The sign-in then does
    // not happen at all, and the tile stays where it can be dragged again.
    AttendanceScreen& screen = classOfFive(QStringLiteral("en"));
    signIn(screen, 3);
    EXPECT_EQ(forms::find<BusNotesQuestion>(), nullptr);
    EXPECT_EQ(forms::find<BusNotesQuestionFR>(), nullptr);
    EXPECT_FALSE(screen.PresentList().contains(3));
    EXPECT_TRUE(screen.Container[3].visible());
}

struct AnswerCase {
    const char* name;
    const char* language;
    bool yes;
    SignInStatus badge;
    QString reminderSound; // empty: no reminder
};

class BusNotesAnswer : public AttendancePrompts, public testing::WithParamInterface<AnswerCase> {};

TEST_P(BusNotesAnswer, SetsTheBadgeAndClosesTheQuestion)
{
    const AnswerCase& c = GetParam();
    AttendanceScreen& screen = classOfFive(QString::fromLatin1(c.language));
    signIn(screen, 4);
    const bool english = QLatin1String(c.language) == QLatin1String("EN");
    // The cast brings both languages to the base that has the Yes and No buttons. The drop must
    // have opened the question, as the result is dereferenced unchecked.
    forms::YesNoPrompt& question = english ? static_cast<forms::YesNoPrompt&>(*forms::find<BusNotesQuestion>()) : *forms::find<BusNotesQuestionFR>();
    // Taken after the question has spoken, so its own phrase, and the stop the French one makes as
    // it opens, are left out.
    const std::size_t before = played.size();
    const int stopsBefore = stops;

    Click(c.yes ? question.YesButton : question.NoButton);

    EXPECT_EQ(forms::find<BusNotesQuestion>(), nullptr);
    EXPECT_EQ(forms::find<BusNotesQuestionFR>(), nullptr);
    EXPECT_EQ(badgeOf(screen, 4), BadgePicture(c.badge));
    // Either answer, in either language, stops the sound once.
    EXPECT_EQ(stops - stopsBefore, 1);
    const bool reminder = !c.reminderSound.isEmpty();
    // The reminder opens only in the language of the question, and only after Yes.
    EXPECT_EQ(forms::find<NotesReminder>() != nullptr, reminder && english);
    EXPECT_EQ(forms::find<NotesReminderFR>() != nullptr, reminder && !english);
    EXPECT_EQ(soundsSince(before), reminder ? QStringList{c.reminderSound} : QStringList{});
    // The answer changes no list.
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{4});
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 2, 3, 5}));

    // The reminder's OK stops its phrase and closes it.
    if (reminder) {
        // The window is fetched before the click because a closed one can no longer be found by
        // its type.
        forms::Form& window = english ? static_cast<forms::Form&>(*forms::find<NotesReminder>()) : *forms::find<NotesReminderFR>();
        Click(english ? forms::find<NotesReminder>()->OkButton : forms::find<NotesReminderFR>()->OkButton);
        EXPECT_TRUE(window.isClosed());
        // Counted from before the answer: one stop for the answer and one for OK.
        EXPECT_EQ(stops - stopsBefore, 2);
    }
    EXPECT_TRUE(failures.empty());
}

// Yes turns the badge into the bus note and brings the reminder; No leaves the badge of the
// sign-in and opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, BusNotesAnswer,
    testing::Values(AnswerCase{"EnglishYes", "EN", true, SignInStatus::BusNote, kReminderEN},
                    AnswerCase{"EnglishNo", "EN", false, SignInStatus::Present, {}},
                    AnswerCase{"FrenchYes", "FR", true, SignInStatus::BusNote, kReminderFR},
                    AnswerCase{"FrenchNo", "FR", false, SignInStatus::Present, {}}),
    NameFrom(&AnswerCase::name));

TEST_F(AttendancePrompts, ASecondDropTakesOverTheOpenQuestion)
{
    AttendanceScreen& screen = classOfFive();
    signIn(screen, 2);
    BusNotesQuestion& question = *forms::find<BusNotesQuestion>();
    // Moves the bus to frame 7, which a newly opened question would not show. The 7 read after the
    // second drop proves that the window was kept and not started again.
    for (int tick = 0; tick < 7; ++tick)
        question.GIFTIMER_Timer();
    signIn(screen, 5);

    EXPECT_EQ(forms::find<BusNotesQuestion>(), &question);
    EXPECT_EQ(question.NameLBL.caption(), QStringLiteral("Student 5"));
    EXPECT_EQ(question.StudentChosenTXT.text(), QStringLiteral("5"));
    EXPECT_EQ(question.TimeLBL.text(), QStringLiteral("7")); // the bus drives on
    EXPECT_EQ(played.size(), 1u);                           // asked once

    // The answer goes to the student the question now holds, slot 5. Slot 2 stays signed in with
    // the plain badge, as nobody answered for it.
    Click(question.YesButton);
    EXPECT_EQ(badgeOf(screen, 5), BadgePicture(SignInStatus::BusNote));
    EXPECT_EQ(badgeOf(screen, 2), BadgePicture(SignInStatus::Present));
    EXPECT_EQ(slotsOf(screen.PresentList()), (QList<int>{2, 5}));
}

TEST_F(AttendancePrompts, TheCloseBoxAnswersNothing)
{
    AttendanceScreen& screen = classOfFive();
    signIn(screen, 1);
    // Closing the window is not a No: it stops no sound, while the No button does. The sign-in
    // made by the drop stands either way.
    forms::find<BusNotesQuestion>()->Close(forms::CloseReason::User);
    EXPECT_EQ(badgeOf(screen, 1), BadgePicture(SignInStatus::Present));
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(forms::find<NotesReminder>(), nullptr);
}

TEST_F(AttendancePrompts, ABadgeThatCannotBeShownStopsTheSignInBeforeItRecordsAnything)
{
    AttendanceScreen& screen = classOfFive();
    // Removed only once the screen is open, so the first use of the picture that can fail is the
    // sign-in itself.
    removeFile(BadgePicture(SignInStatus::Present));
    // Run as an event handler, so the failure is reported into the failures list and does not
    // escape into the test.
    forms::Dispatch(forms::EventSource{}, [&screen] { signIn(screen, 2); });

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failure.file().contains(QLatin1String("GreenSignIn")));
    // The tile in sight and all five still absent show the order that must be kept: the badge is
    // put up first, and only then is the student moved between the lists. The other way round
    // would leave a sign-in recorded with no badge.
    EXPECT_TRUE(screen.Container[2].visible());
    EXPECT_FALSE(screen.PresentList().contains(2));
    EXPECT_EQ(screen.AbsentList().count(), 5);
}

// ---- Hot lunch

struct HotLunchCase {
    const char* name;
    const char* language;
    const char* hotLunch;
    bool throughReminder; // Yes, then OK on the reminder; otherwise No
    const char* opens;    // "EN", "FR" or "" for no question
    QString slot;         // what the hot-lunch question holds
    QStringList sounds;   // after the answer (the reminder's own phrase left out)
};

class HotLunchStep : public AttendancePrompts, public testing::WithParamInterface<HotLunchCase> {};

TEST_P(HotLunchStep, OffersTheQuestionOnlyWhenSwitchedOn)
{
    const HotLunchCase& c = GetParam();
    AttendanceScreen& screen = classOfFive(QString::fromLatin1(c.language));
    // The switch is set before the sign-in and is on only for the exact text ON.
    screen.sheet().HotLunchTXT = QString::fromLatin1(c.hotLunch);
    signIn(screen, 3);
    const bool english = QLatin1String(c.language) == QLatin1String("EN");
    forms::YesNoPrompt& question = english ? static_cast<forms::YesNoPrompt&>(*forms::find<BusNotesQuestion>()) : *forms::find<BusNotesQuestionFR>();

    std::size_t before = played.size();
    if (c.throughReminder) {
        Click(question.YesButton);
        // Starts the count again after Yes, so the reminder's phrase is not taken for the
        // hot-lunch question's.
        before = played.size();
        Click(english ? forms::find<NotesReminder>()->OkButton : forms::find<NotesReminderFR>()->OkButton);
    } else {
        Click(question.NoButton);
    }

    const QString opens = QString::fromLatin1(c.opens);
    // Both windows are checked in each case, so a question in the wrong language fails as surely
    // as a missing one.
    ASSERT_EQ(forms::find<HotLunchQuestion>() != nullptr, opens == QLatin1String("EN"));
    ASSERT_EQ(forms::find<HotLunchQuestionFR>() != nullptr, opens == QLatin1String("FR"));
    // Skipped when no question is due, which is why those cases leave the slot empty.
    if (HotLunchQuestion* ask = forms::find<HotLunchQuestion>()) {
        EXPECT_EQ(ask->StudentChosenTXT.text(), c.slot);
    }
    if (HotLunchQuestionFR* ask = forms::find<HotLunchQuestionFR>()) {
        EXPECT_EQ(ask->StudentChosenTXT.text(), c.slot);
    }
    EXPECT_EQ(soundsSince(before), c.sounds);
}

// After No the question holds the slot, 3. By way of the reminder it holds the text Student Chosen
// instead, so the slot does not come through on that route.
INSTANTIATE_TEST_SUITE_P(
    Switches, HotLunchStep,
    testing::Values(
        HotLunchCase{"OffAfterNo", "EN", "Hot Lunch?", false, "", {}, {}},
        HotLunchCase{"OffAfterReminder", "EN", "OFF", true, "", {}, {}},
        HotLunchCase{"LowerCaseOnIsOff", "EN", "on", false, "", {}, {}},
        HotLunchCase{"OnAfterNo", "EN", "ON", false, "EN", QStringLiteral("3"), {kHotLunchEN}},
        HotLunchCase{"OnAfterReminder", "EN", "ON", true, "EN", QStringLiteral("Student Chosen"), {kHotLunchEN}},
        // The French question speaks as it opens, then the step asks again.
        HotLunchCase{"FrenchOnAfterNo", "FR", "ON", false, "FR", QStringLiteral("3"), {kHotLunchFR, kHotLunchFR}},
        HotLunchCase{"FrenchOnAfterReminder", "FR", "ON", true, "FR", QStringLiteral("Student Chosen"), {kHotLunchFR, kHotLunchFR}},
        HotLunchCase{"FrenchOff", "FR", "Hot Lunch?", false, "", {}, {}}),
    NameFrom(&HotLunchCase::name));

TEST_F(AttendancePrompts, AHotLunchAnswerClosesTheQuestionAndLetsItPlayOut)
{
    AttendanceScreen& screen = classOfFive();
    screen.sheet().HotLunchTXT = QStringLiteral("ON");
    // Each answer is given by a different student, because slot 1 is already signed in when the
    // second pass begins.
    for (const bool yes : {true, false}) {
        signIn(screen, yes ? 1 : 2);
        Click(forms::find<BusNotesQuestion>()->NoButton);
        HotLunchQuestion& ask = *forms::find<HotLunchQuestion>();
        const int stopsBefore = stops;
        Click(yes ? ask.YesButton : ask.NoButton);
        EXPECT_TRUE(ask.isClosed());
        // Unlike the bus-notes answers, these leave the sound alone, so the count of stops does
        // not move.
        EXPECT_EQ(stops, stopsBefore);
        // Comes after the checks on ask, which still refer to the closed window, and before the
        // next student opens a new question.
        settle();
    }
    // A hot-lunch answer changes no badge, whether it was Yes for slot 1 or No for slot 2.
    EXPECT_EQ(badgeOf(screen, 1), BadgePicture(SignInStatus::Present));
    EXPECT_EQ(badgeOf(screen, 2), BadgePicture(SignInStatus::Present));
}

} // namespace
} // namespace quillon::test
