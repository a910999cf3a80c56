#pragma once
// Pictures shown by windows: files under the program folder, or the windows' own design
// pictures built into the program.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace quillon {

// A picture with the path it came from: several steps copy "the picture shown" and later
// compare or store its path.
struct Picture {
    QPixmap pixmap;
    QString path; // relative program path, or ":/design/..." for a design picture; empty for none

    bool isNull() const { return pixmap.isNull(); }
};

// The BMP or JPG at ProgramFolder + relative path. Throws Failure when it is missing or is
// no picture.
Picture LoadPictureFile(const QString& relative);

// Replaces the file at the relative program path with the image as a bitmap, through the one
// writer (FileWriter.h). Throws Failure when it cannot, leaving the old file as it was.
void SaveBitmapFile(const QString& relative, const QImage& image);

// A window's design picture, ":/design/<window>/<name>.png". Throws Failure when the program
// was built without it.
Picture DesignPicture(const QString& window, const QString& name);

// The names of a window's design pictures, without ".png".
QStringList DesignPictureNames(const QString& window);

// `pixmap` drawn at `size`, scaled once and kept in the picture cache beside it: every control
// showing the same picture at the same size shares one copy.
QPixmap ScaledPixmap(const QPixmap& pixmap, QSize size);

// Makes the design pictures in `rccFile` available; false when it cannot be read.
bool RegisterDesignPictures(const QString& rccFile);

} // namespace quillon
