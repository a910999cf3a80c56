#pragma once
// The six reading stations of the literacy tracker, left to right on the pick board: the names
// of their controls, the text a pick stores, the phrase it plays, their settings files and
// their place on the board. Each family of controls spells a station's short stem its own way.
#include <QString>

#include <array>
#include <optional>

namespace quillon::literacy {

inline constexpr int kStationCount = 6;
inline constexpr int kSlotCount = 31;
// The teacher's own group: its pick plays no phrase and the per-student check never hides it.
inline constexpr int kGuidedReading = 6;
inline constexpr int kLargestLimit = 31;

struct StationChoice {
    int number;            // 1 to 6, left to right
    QString stem;          // <stem>Banner, <stem>List
    QString countLabel;    // the label under the list that shows how many picked it
    QString statusBox;     // the board's field holding "ON" or "OFF"
    QString limitBox;      // the board's field holding the limit
    QString statusDesign;  // the status box's text before any file is read
    QString pickText;      // what a pick stores and the popup shows
    QString sound;         // played by a pick; empty for none
    QString statusFile;    // in the roster's tracker folder
    QString limitFile;
    QString chartCode;     // heads the station's columns in the whole-week chart
    int bannerLeft;
    int listLeft;
    int listWidth;
    int countLeft;
};

inline const std::array<StationChoice, kStationCount> kStations{{
    {1, QStringLiteral("ReadToSelf"), QStringLiteral("ReadSelfCountLBL"), QStringLiteral("ReadSelfTXT"),
     QStringLiteral("ReadSelfLIMITtxt"), QStringLiteral("Self"), QStringLiteral("Read On Your Own"),
     QStringLiteral("\\SoundEffects\\You_have_chosen_Read_To_YourselfEN.WAV"), QStringLiteral("ReadToSelfSTATUS.txt"),
     QStringLiteral("ReadToSelfLIMIT.txt"), QStringLiteral("R"), 100, 240, 2055, 720},
    {2, QStringLiteral("ReadToSomeone"), QStringLiteral("ReadSomeoneCountLBL"), QStringLiteral("ReadSomeoneTXT"),
     QStringLiteral("ReadSomeoneLIMITtxt"), QStringLiteral("Someone"), QStringLiteral("Read To A Classmate"),
     QStringLiteral("\\SoundEffects\\You_have_chosen_Read_To_A_ClassmateEN.WAV"),
     QStringLiteral("ReadToSomeoneSTATUS.txt"), QStringLiteral("ReadToSomeomeLIMIT.txt"), QStringLiteral("RC"), 2520,
     2640, 2055, 3120},
    {3, QStringLiteral("ListeningCenter"), QStringLiteral("ListeningCenterCountLBL"), QStringLiteral("ListeningCenterTXT"),
     QStringLiteral("ListeningCenterLIMITtxt"), QStringLiteral("Listening"), QStringLiteral("Listening Center"),
     QStringLiteral("\\SoundEffects\\You_have_chosen_Listening_CenterEN.WAV"),
     QStringLiteral("ListeningCenterSTATUS.txt"), QStringLiteral("ListeningCenterLIMIT.txt"), QStringLiteral("LC"), 4950,
     5160, 1935, 5640},
    {4, QStringLiteral("WordWork"), QStringLiteral("WordWorkCountLBL"), QStringLiteral("WordWorkTXT"),
     QStringLiteral("WordWorkLIMITtxt"), QStringLiteral("Word"), QStringLiteral("Word Work"),
     QStringLiteral("\\SoundEffects\\You_have_chosen_Word_Work.WAV"), QStringLiteral("WordWorkSTATUS.txt"),
     QStringLiteral("WordWorkLIMIT.txt"), QStringLiteral("WW"), 7400, 7560, 2055, 8040},
    {5, QStringLiteral("Writing"), QStringLiteral("WritingCountLBL"), QStringLiteral("WritingTXT"),
     QStringLiteral("WritingLIMITtxt"), QStringLiteral("Writing"), QStringLiteral("Writing"),
     QStringLiteral("\\SoundEffects\\You_have_chosen_WritingEN.WAV"), QStringLiteral("WritingSTATUS.txt"),
     QStringLiteral("WritingLIMIT.txt"), QStringLiteral("W"), 9840, 10000, 2055, 10440},
    {6, QStringLiteral("GuidedReading"), QStringLiteral("GuidedCountLBL"), QStringLiteral("GuidedReadingTXT"),
     QStringLiteral("GuidedReadingLIMITtxt"), QStringLiteral("Guided"), QStringLiteral("Guided Reading"), QString(),
     QStringLiteral("GuidedReadingSTATUS.txt"), QStringLiteral("GuidedReadingLIMIT.txt"), QStringLiteral("GR"), 12280,
     12480, 2055, 12960},
}};

// The station of number 1 to 6.
inline const StationChoice& StationNumber(int number)
{
    return kStations.at(static_cast<std::size_t>(number - 1));
}

// A station list's height in twips for its number of names: one row for none or one, a row
// more for each further name, and from eight names on the design height (the list scrolls).
int ListHeight(int names);

// The limit a teacher typed as it is stored: a whole number from 1 to 31 (blanks around it
// dropped, "07" stored as "7"); nothing for any other text, "0" included: a limit of no
// students is no limit.
std::optional<QString> StationLimitOf(const QString& typed);

// Whether a student's pick entry names the station: its pick text anywhere in the entry,
// letter case ignored.
bool EntryNamesStation(const QString& entry, const StationChoice& station);

} // namespace quillon::literacy
