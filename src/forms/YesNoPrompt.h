#pragma once
// A spoken question with a Yes and a No picture: said as it opens; an answer stops the sound
// (unless the design lets it play out), does what it means and closes the window.
#include "forms/Controls.h"
#include "forms/Form.h"

#include <QPoint>
#include <QSize>

namespace forms {

class YesNoPrompt : public Form {
public:
    Image YesButton;
    Image NoButton;

    void Form_Load() override;

protected:
    struct Design {
        const char* className;
        const char* caption;
        BorderStyle border;
        QSize client;        // twips
        QPoint yes;          // the buttons' places, twips
        QPoint no;
        QSize buttons;       // the buttons' size; (-1, -1) keeps their pictures' size
        const char* phrase;  // the sound said on opening, a program-folder path; none when null
        bool answerStopsSound = true; // false: the phrase plays out after an answer
    };
    explicit YesNoPrompt(const Design& design);

    // After the sound has stopped, before the window closes.
    virtual void yes() {}
    virtual void no() {}

private:
    void answer(void (YesNoPrompt::*meaning)());
    QString phrase_;
    bool answerStopsSound_;
};

} // namespace forms
