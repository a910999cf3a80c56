#pragma once
// A student's sign-in status as the sidebar's badge shows it. The badge is the only record of
// a bus note: no file keeps it.
#include <QString>

namespace quillon {

enum class SignInStatus { Absent, Present, BusNote };

// The badge picture of a status, a program-folder path.
inline QString BadgePicture(SignInStatus status)
{
    switch (status) {
    case SignInStatus::Present:
        return QStringLiteral("\\ResourceFiles\\SignInStatus\\GreenSignIn.bmp");
    case SignInStatus::BusNote:
        return QStringLiteral("\\ResourceFiles\\SignInStatus\\BusNoteSignIn2.bmp");
    case SignInStatus::Absent:
        break;
    }
    return QStringLiteral("\\ResourceFiles\\SignInStatus\\AbsentSignIn.bmp");
}

} // namespace quillon
