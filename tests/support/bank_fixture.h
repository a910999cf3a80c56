#pragma once
// What the bank tests share: rosters written as the roster editor leaves them, with counts.
#include "bank/BankBoard.h"
#include "rosters/RosterFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

namespace quillon::test {

class BankFixture : public ProgramFixture {
protected:
    // Roster n: the names from slot 1 on, their counts (the rest "0"), the class name and the
    // student count (the number of names unless given); every other file as a cleared roster.
    void writeRoster(const QString& roster, const QStringList& names, const QStringList& counts = {},
                     const QString& className = QStringLiteral("Room 12"), const QString& studentCount = QString())
    {
        for (const rosters::ClearedFile& file : rosters::ClearedRosterFiles())
            SaveListFile(rosters::RosterFile(file.stem, roster), file.lines);
        SaveListFile(rosters::RosterFile(rosters::stem::Names, roster), padded(names, QString()));
        SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, roster), padded(counts, QStringLiteral("0")));
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, roster), {className});
        SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, roster),
                     {studentCount.isNull() ? QString::number(names.size()) : studentCount});
        SaveListFile(rosters::RosterFile(QStringLiteral("ShowPoints"), roster), {QStringLiteral("ON")});
        SaveListFile(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), roster), {QStringLiteral("ON")});
    }

    // Slot k (1..31) of roster n gets its own avatar and banner; every other slot the defaults.
    void giveOwnPictures(const QString& roster, int slot, const QString& avatar, const QString& banner)
    {
        QStringList avatars = padded({}, rosters::kDefaultAvatar);
        avatars[slot - 1] = avatar;
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, roster), avatars);
        QStringList banners;
        for (int i = 0; i < rosters::kSlotCount; ++i)
            banners.append(rosters::DefaultNameBack(i));
        banners[slot - 1] = banner;
        SaveListFile(rosters::RosterFile(rosters::stem::NameBacks, roster), banners);
    }

    // The board opened on roster n as a launch opens it.
    BankBoard& boardOn(const QString& roster, const QString& className = QStringLiteral("Room 12"))
    {
        BankBoard& board = forms::the<BankBoard>();
        forms::Dispatch(forms::EventSource{}, [&] { board.OpenOnRoster(roster, className); });
        return board;
    }

    QStringList linesOf(const QString& stem, const QString& roster) const
    {
        return CrLfLines(bytesOf(rosters::RosterFile(stem, roster)));
    }

    static QStringList padded(QStringList values, const QString& filler)
    {
        while (values.size() < rosters::kSlotCount)
            values.append(filler);
        return values;
    }

    static QStringList namesOf(int size)
    {
        return SampleClassNames().mid(0, size);
    }

    // The panels shown, by slot.
    static QList<int> shownPanels(const BankBoard& board)
    {
        QList<int> shown;
        for (int i = 0; i < BankBoard::kSlots; ++i) {
            if (board.Panel[i].StudentBankBack.visible())
                shown.append(i + 1);
        }
        return shown;
    }

    static const StudentPanel& panelOf(const BankBoard& board, int slot)
    {
        return board.Panel[slot - 1];
    }
};

} // namespace quillon::test
