#pragma once
// The looks a student's panel can wear: the pictures each puts on the panel's avatar, name
// banner, +1 and -1 buttons and background. An empty path keeps the student's own picture
// (avatar, banner) or leaves the control as it is (background).
#include <QString>

namespace quillon::bank {

struct PanelLook {
    QString avatar;
    QString nameBack;
    QString plus;
    QString minus;
    QString background;
};

inline const QString kStandardPlus = QStringLiteral("\\ResourceFiles\\BankArtwork\\PlusButton3b.bmp");
inline const QString kStandardMinus = QStringLiteral("\\ResourceFiles\\BankArtwork\\MinusButton2a.bmp");

// The student as the roster has them: own avatar and banner, standard buttons.
inline const PanelLook kPresentLook{{}, {}, kStandardPlus, kStandardMinus, {}};

inline const PanelLook kAbsentLook{{}, QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackABSENT.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\PlusButtonABSENT.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\MinusButtonABSENT.bmp"), {}};

inline const PanelLook kStarLook{QStringLiteral("\\ResourceFiles\\Avatars\\StarStudentAvatar.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackYellow.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\PlusButtonYellow.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\MinusButtonOrange.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\StudentBankBackgroundYellow.bmp")};

inline const PanelLook kBirthdayLook{QStringLiteral("\\ResourceFiles\\Avatars\\BirthdayAvatar.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBackBIRTHDAY.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\PlusButtonBIRTHDAY.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\MinusButtonFIRERED.bmp"),
    QStringLiteral("\\ResourceFiles\\BankArtwork\\StudentBankBackgroundBIRTHDAY.bmp")};

} // namespace quillon::bank
