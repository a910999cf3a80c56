#pragma once
// Pictures shown by windows: files under the program folder, or the windows' own design
// pictures built into the program.
#include <QPixmap>
#include <QString>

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

// A window's design picture, ":/design/<window>/<name>.png". Throws Failure when the program
// was built without it.
Picture DesignPicture(const QString& window, const QString& name);

// `pixmap` drawn at `size`, scaled once and kept in the picture cache beside it: every control
// showing the same picture at the same size shares one copy.
QPixmap ScaledPixmap(const QPixmap& pixmap, QSize size);

// Makes the design pictures in `rccFile` available; false when it cannot be read.
bool RegisterDesignPictures(const QString& rccFile);

} // namespace quillon
