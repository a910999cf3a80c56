#pragma once
// The class the attendance screen shows, read whole from its roster's files before the screen
// changes: the class size, the students' names, birthdays and avatars, and the pictures a
// set-up shows. Nothing here is a window; the screen shows it and changes it.
#include "attendance/SignInStatus.h"
#include "common/Pictures.h"
#include "rosters/RosterFiles.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>

namespace quillon {

struct AttendanceClass {
    AttendanceClass();

    // The class size as text: the count a launch gives before the set-up, then the names the
    // set-up counted. Read as a number, so a text that is none lays the class out as 0.
    QString StudentNum = QStringLiteral("Number Of Students In Class");
    // The count on file, and each slot's name, birthday key ("315" = 15 March) and avatar path.
    int countOnFile = 0;
    rosters::Slots names;
    rosters::Slots StudentBdayLBL;
    rosters::Slots StudentAvatarPathTXT;
    // Nothing for an avatar that cannot be shown: its tile shows the design's in its place.
    std::array<std::optional<Picture>, rosters::kSlotCount> avatars;

    // The students on the roster: the names that are not empty.
    int namesCounted() const;
    // Slot 1 to 31 has its birthday on `day`.
    bool hasBirthdayOn(int slot, const QDate& day) const;
    // The slot's avatar is the picture at `path`, already on file; one that cannot be shown is
    // told and shows as the design's.
    void setAvatar(int slot, const QString& path);
    // Writes the 31 avatar paths to roster n's file.
    void SaveStudentAvatarPaths(const QString& rosterNum) const;
};

// The pictures every set-up shows: the three badges and the two sign-in boxes.
struct SignInArt {
    Picture absentBadge;
    Picture presentBadge;
    Picture busNoteBadge;
    Picture bigSignInBox;
    Picture smallSignInBox;
    const Picture& badge(SignInStatus status) const;
};

// What a set-up of roster n reads: all of it, before the screen changes at all.
struct AttendanceOnFile {
    AttendanceClass theClass;
    SignInArt art;
    QStringList dates;
};
// Throws Failure, having changed nothing, when any file or picture is missing, but for a
// student's avatar: one that cannot be shown is told once and the class opens all the same.
AttendanceOnFile ReadAttendanceClass(const QString& rosterNum);

} // namespace quillon
