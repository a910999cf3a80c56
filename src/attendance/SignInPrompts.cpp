/*
 * Runs the questions that follow a sign-in: bus notes, the notes reminder and hot lunch. No to bus
 * notes goes straight to OfferHotLunch, while Yes opens the reminder, whose OK button makes that
 * offer. Language and the hot-lunch switch are read from the attendance screen at each step, so a
 * change there takes effect midway. The badge goes back to that screen by the slot held in
 * StudentChosenTXT.
 */
#include "attendance/SignInPrompts.h"

#include "attendance/AttendanceScreen.h"
#include "attendance/HotLunchQuestion.h"
#include "attendance/HotLunchQuestionFR.h"

namespace quillon {
namespace {

const QString kHotLunchOn = QStringLiteral("ON");
const QString kHotLunchQuestionEN = QStringLiteral("\\SoundEffects\\Are_you_buying_hot_lunchEN.WAV");
const QString kHotLunchQuestionFR = QStringLiteral("\\SoundEffects\\Are_you_buying_hot_lunchFR.WAV");

// Without a slot, StudentChosenTXT keeps whatever it held before.
template <class Question>
void askHotLunch(const std::optional<QString>& slot)
{
    Question& question = forms::the<Question>();
    question.Show();
    if (slot)
        question.StudentChosenTXT.setText(*slot);
}

} // namespace

QString SignInLanguage()
{
    // With no attendance screen to ask, the prompts fall back to English.
    const AttendanceScreen* screen = forms::find<AttendanceScreen>();
    return screen ? screen->sheet().LanguageTXT : kEnglishPrompts;
}

bool HotLunchOffered()
{
    const AttendanceScreen* screen = forms::find<AttendanceScreen>();
    return screen && screen->sheet().HotLunchTXT == kHotLunchOn;
}

// askedIn is the language of the window that led here. If the screen still uses it, the matching
// window opens; if the language was switched meanwhile, no window opens and only the phrase in the
// new language plays.
void OfferHotLunch(const QString& askedIn, const std::optional<QString>& slot)
{
    if (!HotLunchOffered())
        return;
    const QString language = SignInLanguage();
    if (language == askedIn && askedIn == kEnglishPrompts)
        askHotLunch<HotLunchQuestion>(slot);
    if (language == askedIn && askedIn == kFrenchPrompts)
        askHotLunch<HotLunchQuestionFR>(slot);
    // Runs after the English window opens too, and is what gives it a voice, since its own design
    // names no sound.
    if (language == kEnglishPrompts)
        PlaySoundFile(kHotLunchQuestionEN);
    if (language == kFrenchPrompts)
        PlaySoundFile(kHotLunchQuestionFR);
}

// ======================================================================== The bus-notes question

BusNotesPrompt::BusNotesPrompt(const Design& prompt, const Scene& scene)
    : forms::YesNoPrompt(prompt), askedIn_(QString::fromLatin1(scene.askedIn))
{
    // Later frames lie above earlier ones; the name is drawn over them all.
    for (int frame = 1; frame <= scene.frames; ++frame) {
        auto image = std::make_unique<forms::Image>();
        image->placeDesigned(*this, QStringLiteral("Bus%1").arg(frame), 0, 0, 8955, scene.frameHeight);
        frames_.push_back(std::move(image));
    }
    Image1.placeDesigned(*this, QStringLiteral("Image1"), 0, scene.bandTop, 8955, 1170);
    // The frames and the band were placed after the base set up the buttons, and would cover them
    // if these were not raised.
    YesButton.bringToFront();
    NoButton.bringToFront();
    NameLBL.place(*this, QStringLiteral("NameLBL"), 120, scene.nameTop, 8775, 1215);
    NameLBL.setStyle(forms::BoldCentred(48, QColor(255, 255, 128)));
    NameLBL.setShrinkToFit();
    NameLBL.setCaption(QString::fromLatin1(scene.name));
    GIFTIMER.place(*this, QStringLiteral("GIFTIMER"), scene.intervalMs, true);
    GIFTIMER.onTimer = [this] { GIFTIMER_Timer(); };
}

forms::Image& BusNotesPrompt::Bus(int frame)
{
    // Frames count from 1, so frame 1 is frames_[0], and 0 is refused like a number past the end.
    if (frame < 1 || frame > frameCount())
        throw std::out_of_range("no bus frame " + std::to_string(frame));
    return *frames_[static_cast<std::size_t>(frame - 1)];
}

int BusNotesPrompt::shownFrame() const
{
    // Searches from the topmost frame down, so if several are visible the one lying above the
    // others is reported.
    for (int frame = frameCount(); frame >= 1; --frame) {
        if (frames_[static_cast<std::size_t>(frame - 1)]->visible())
            return frame;
    }
    return 0;
}

void BusNotesPrompt::hideFrames()
{
    for (const auto& frame : frames_)
        frame->setVisible(false);
}

// The count lives as text in TimeLBL. With 3 frames, text 0 leads to frame 1, then 2, then 3; at 3
// the text returns to 0, but frame 3 stays visible until the next tick shows frame 1.
void BusNotesPrompt::GIFTIMER_Timer()
{
    hideFrames();
    const int counter = static_cast<int>(TextToNumber(TimeLBL.text())) + 1;
    TimeLBL.setText(NumberToText(counter));
    if (counter >= 1 && counter <= frameCount())
        Bus(counter).setVisible(true);
    if (counter == frameCount())
        TimeLBL.setText(QStringLiteral("0"));
}

void BusNotesPrompt::NotesForStudents()
{
    showBadge(SignInStatus::BusNote);
}

void BusNotesPrompt::showBadge(SignInStatus status)
{
    const int slot = SlotOfText(StudentChosenTXT.text());
    AttendanceScreen* screen = forms::find<AttendanceScreen>();
    // A student signed out, or a class set up anew, since the question was asked keeps the
    // badge the screen gives it.
    if (slot == 0 || !screen || !screen->PresentList().contains(slot))
        return;
    screen->showSignInStatus(slot, status);
}

void BusNotesPrompt::yes()
{
    // No hot-lunch offer is made here, as it waits for the reminder's OK button.
    showReminder();
    NotesForStudents();
}

void BusNotesPrompt::no()
{
    OfferHotLunch(askedIn_, StudentChosenTXT.text());
    showBadge(SignInStatus::Present);
}

// ======================================================================== The notes reminder

NotesReminderPrompt::NotesReminderPrompt(const Design& design)
    : forms::Form(QString::fromLatin1(design.className)), phrase_(QString::fromLatin1(design.phrase)),
      askedIn_(QString::fromLatin1(design.askedIn))
{
    setCaption(QString::fromLatin1(design.caption));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setMinButton(design.minButton);
    setClientSize(design.clientWidth, design.clientHeight);
    // The parameter hides the form's function of the same name, so this-> is needed to reach it.
    setPicture(this->design(QStringLiteral("Background")));
    OkButton.placeDesigned(*this, QStringLiteral("OkButton"), design.okLeft, design.okTop, 2325, 900);
    OkButton.onClick = [this] { OkButton_Click(); };
}

void NotesReminderPrompt::Form_Load()
{
    PlaySoundFile(phrase_);
}

void NotesReminderPrompt::OkButton_Click()
{
    // Sound stops before the offer, or the hot-lunch phrase would be cut off. askedIn_ is read
    // after Close(), so the form has to outlive its closing.
    StopAllSound();
    Close();
    // The reminder holds no slot.
    OfferHotLunch(askedIn_, std::nullopt);
}

} // namespace quillon
