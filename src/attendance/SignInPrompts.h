#pragma once
// What the sign-in prompts share: the attendance screen's two prompt switches, the hot-lunch
// step that follows an answer, the bus-notes question's animated scene (English and French)
// and the notes reminder's design.
#include "attendance/SignInStatus.h"
#include "forms/Forms.h"

#include <memory>
#include <optional>
#include <vector>

namespace quillon {

inline const QString kEnglishPrompts = QStringLiteral("EN");
inline const QString kFrenchPrompts = QStringLiteral("FR");

// The language of the sign-in prompts, the attendance screen's LanguageTXT ("EN" while the
// screen is not open).
QString SignInLanguage();
// The hot-lunch switch, the attendance screen's HotLunchTXT, reads "ON".
bool HotLunchOffered();

// The step after a bus-notes answer or the reminder's OK: with hot lunch offered, the question
// of the language the prompt was asked in opens when the sign-in language is that language
// (taking the slot, when one is given), and the sign-in language's spoken question plays.
void OfferHotLunch(const QString& askedIn, const std::optional<QString>& slot);

// The shape the bus-notes questions (Message2, MessageFR) share: a bus drives across the scene, one
// frame a tick, over the question's background, with the student's name in large letters; Yes opens
// the notes reminder and gives the bus-note badge, No offers hot lunch and gives the present badge.
class BusNotesPrompt : public forms::YesNoPrompt {
public:
    forms::Label NameLBL;
    forms::Image Image1;
    forms::Field TimeLBL{QStringLiteral("0")};
    forms::Field StudentChosenTXT{QStringLiteral("Text1")};
    forms::Timer GIFTIMER;

    // The animation frames, Bus(1) .. Bus(frameCount()).
    int frameCount() const { return static_cast<int>(frames_.size()); }
    forms::Image& Bus(int frame);
    // The frame in sight: the uppermost visible, 0 when none is.
    int shownFrame() const;

    // One tick: every frame hidden, the counter on by one, its frame shown; after the last
    // frame the counter starts again.
    void GIFTIMER_Timer();
    // The bus-note badge for the student asked.
    void NotesForStudents();

protected:
    struct Scene {
        int frames;
        int intervalMs;
        int frameHeight;   // twips; frames are as wide as the window
        int nameTop;       // twips
        int bandTop;       // twips, the band under the buttons
        const char* name;  // the name label's design caption
        const char* askedIn;
    };
    BusNotesPrompt(const Design& prompt, const Scene& scene);
    void hideFrames();
    const QString& askedIn() const { return askedIn_; }

    void yes() override;
    void no() override;
    // Opens the notes reminder in the question's language.
    virtual void showReminder() = 0;

private:
    // The badge of the student asked, while that student is still signed in on the screen.
    void showBadge(SignInStatus status);

    std::vector<std::unique_ptr<forms::Image>> frames_;
    QString askedIn_;
};

// The shape the notes reminders (Result, ResultFR) share: a written and spoken reminder to hand in
// all notes, and OK, after which hot lunch is offered.
class NotesReminderPrompt : public forms::Form {
public:
    forms::Image OkButton;

    void Form_Load() override;
    void OkButton_Click();

protected:
    struct Design {
        const char* className;
        const char* caption;
        int clientWidth, clientHeight; // twips
        int okLeft, okTop;             // twips
        bool minButton;
        const char* phrase;
        const char* askedIn;
    };
    explicit NotesReminderPrompt(const Design& design);

private:
    QString phrase_;
    QString askedIn_;
};

} // namespace quillon
