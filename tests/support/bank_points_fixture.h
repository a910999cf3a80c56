#pragma once
// What the give, take-away and category editor tests share: a class of five on roster 1 with
// the board open on it, and the windows opened as the board's buttons open them.
#include "bank/PointCategoriesEditor.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "support/bank_fixture.h"

namespace quillon::test {

class PointWindowsFixture : public BankFixture {
protected:
    const QString one = QStringLiteral("1");

    void SetUp() override
    {
        writeRoster(one, namesOf(5), {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("150"),
                                      QStringLiteral("10")});
    }

    BankBoard& board() { return forms::the<BankBoard>(); }

    // The panel's +1 or -1 with the point menu on, as the teacher clicks it.
    GivePoints* giveTo(int slot)
    {
        Click(board().Panel[slot - 1].Add1GREEN);
        return forms::find<GivePoints>();
    }
    TakeAwayPoints* takeFrom(int slot)
    {
        Click(board().Panel[slot - 1].Minus1RED);
        return forms::find<TakeAwayPoints>();
    }

    void writeSet(const QString& stem, const QStringList& lines) { SaveListFile(rosters::RosterFile(stem, one), lines); }

    // The count of slot k everywhere the board keeps or shows it: the store, the panel's text
    // and the picture the panel shows (empty when it shows the text).
    struct Shown {
        QString stored, panelText, picture;
    };
    Shown shownCount(int slot)
    {
        const StudentPanel& panel = panelOf(board(), slot);
        return {board().bank.countText(slot - 1), panel.StudentPointsLBL.caption(),
                panel.QuestionMark.visible() ? panel.QuestionMark.picture().path : QString()};
    }
};

} // namespace quillon::test
