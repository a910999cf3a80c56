#pragma once
// The docs' pictures of the windows: each shot opens a window on a class as a teacher would,
// dresses it, and writes what a person sees into the folder the program was given.
#include "support/TestProgram.h"

#include <vector>

namespace quillon::test {

// The folder the pictures go to.
QString ShotFolder();
void SetShotFolder(const QString& folder);
// The folder the tour's pictures on the class with the longest names go to, kept out of docs/:
// empty when none was given, and then they are not taken.
QString LongNamesFolder();
void SetLongNamesFolder(const QString& folder);

// Writes the picture as <ShotFolder()>/<file>.
void SavePicture(const QImage& picture, const QString& file);
// Shows the window, lets it paint and writes it as <ShotFolder()>/<file>.
void Shoot(forms::Form& form, const QString& file);
// The whole screen (the size tests fix) as a person sees it: the windows at their places, each
// in a plain frame where it has one, the last given on top.
QImage ScreenPicture(const std::vector<forms::Form*>& windows);

// A shot fails when the program reported a failure while it was taken.
template <class Fixture>
class Shots : public Fixture {
protected:
    void TearDown() override
    {
        for (const ReportedFailure& f : this->failures)
            ADD_FAILURE() << f.failure.describe().toStdString() << " while " << f.doing.toStdString();
        Fixture::TearDown();
    }
};

} // namespace quillon::test
