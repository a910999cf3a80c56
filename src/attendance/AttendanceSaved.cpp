/*
 * Builds the small window that confirms a saved day, starts its sound as the form loads and closes
 * it on OK.
 */
#include "attendance/AttendanceSaved.h"

namespace quillon {

AttendanceSaved::AttendanceSaved() : forms::Form(QStringLiteral("AttendanceSaved"))
{
    setCaption(QStringLiteral("Attendance Saved"));
    setTeacherName(QStringLiteral("the attendance saved message"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(6675, 4770);
    setPicture(design(QStringLiteral("Background")));
    OkButton.placeDesigned(*this, QStringLiteral("OkButton"), 2160, 3480, 2325, 900);
    OkButton.onClick = [this] { OkButton_Click(); };
}

void AttendanceSaved::Form_Load()
{
    PlaySoundFile(QStringLiteral("\\SoundEffects\\Attendance_Saved"));
}

void AttendanceSaved::OkButton_Click()
{
    // Without this, a sound still playing would run on after the window has gone.
    StopAllSound();
    Close();
}

} // namespace quillon
