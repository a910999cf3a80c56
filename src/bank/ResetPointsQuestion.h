#pragma once
// AreyousureBANK — the spoken question before every count of the bank board goes back to zero. It acts on the
// roster the board held when it was asked, and closes itself when the board moves on.
#include "forms/Forms.h"

namespace quillon {

class ResetPointsQuestion : public forms::YesNoPrompt {
public:
    ResetPointsQuestion();

    const QString& roster() const { return roster_; }
    void setRoster(const QString& roster) { roster_ = roster; }

protected:
    void yes() override;

private:
    QString roster_;
};

} // namespace quillon
