#pragma once
// Pictures shown by windows: files under the program folder, or the windows' own design
// pictures built into the program.
#include <QImage>
#include <QPixmap>
#include <QString>

#include "common/Failure.h"

#include <memory>
#include <optional>

namespace quillon {

// When a picture file's pixels are read: when first drawn, so a control that stays hidden
// never reads more than a bitmap's header; or now, for a picture shown at once (a board's
// panels), its file read a single time and any fault in it found here.
enum class Decoding { WhenDrawn, Now };

// A picture with the path it came from: several steps copy "the picture shown" and later
// compare or store its path. A design picture, or a bitmap file, is unpacked or read the first
// time its pixels are needed: a control of a window never shown, or hidden, never reads it.
class Picture {
public:
    Picture() = default;
    // A picture whose pixels are at hand (a file's, or one the program drew).
    Picture(QPixmap pixmap, QString path) : path(std::move(path)), pixmap_(std::move(pixmap)) {}

    QString path; // relative program path, or ":/design/..." for a design picture; empty for none

    bool isNull() const { return !source_ && pixmap_.isNull(); }
    // Its own size, known without unpacking.
    QSize size() const;
    // Its pixels. Throws Failure when they cannot be had: a damaged design picture, or a file
    // changed since it was looked at into one that is no picture or is gone, whose failure is
    // the one loading it now would throw, made in the step that loaded it.
    QPixmap pixmap() const;
    // The words a failure of pixmap() is told in (ReportFailure), where not those of the step
    // that loaded it: a student's picture's (LoadStudentPicture). Empty for any other.
    struct Telling {
        QString doing;
        QString outcome;
    };
    const Telling& telling() const;
    // A window's ground packed as the tile it repeats from its top-left corner
    // (common/PackedPixels.h): that tile, which pixmap() gives repeated over its size. A null
    // pixmap for any other picture. Throws Failure as pixmap() does.
    QPixmap tile() const;
    // The same picture: the same design picture or file, or the same pixels.
    bool sameAs(const Picture& other) const;
    // The words drawn on it, as a screen reader says them; empty for a picture without words.
    QString words() const;

private:
    friend Picture DesignPicture(const QString& window, const QString& name);
    friend Picture LoadPictureFile(const QString& relative, Decoding decoding);
    friend std::optional<Picture> LoadStudentPicture(const QString& relative, const QString& shownInstead, Decoding decoding);
    struct Source;
    std::shared_ptr<const Source> source_;
    QPixmap pixmap_;
};

// The BMP or JPG at ProgramFolder + relative path. Throws Failure when it is missing or is
// no picture: a bitmap decoded when drawn is then only looked at, its header and its length.
Picture LoadPictureFile(const QString& relative, Decoding decoding = Decoding::WhenDrawn);
// While on (through one teacher action: the outermost event handler), each file is looked up
// in the folder once, however many controls load it (a board shows the same pictures over
// and over); turned off, the lookups are forgotten, so the next action sees a file replaced.
void SharePictureLookups(bool on);
// A picture of one student (an avatar, a name banner, a look, a count) at the relative program
// path, or nothing when it is missing or no picture. Then the teacher is told once which file it
// is, with `shownInstead` ("the default picture") saying what the window shows in its place (the
// same file failing again, in any window or step, is not told again), and the step goes on: one
// student's bad file never stops a window. The program's own pictures take LoadPictureFile,
// whose failure stops the step.
std::optional<Picture> LoadStudentPicture(const QString& relative,
                                          const QString& shownInstead = QStringLiteral("the default picture"),
                                          Decoding decoding = Decoding::WhenDrawn);

// Replaces the file at the relative program path with the image as a bitmap, through the one
// writer (FileWriter.h). Throws Failure when it cannot, leaving the old file as it was.
void SaveBitmapFile(const QString& relative, const QImage& image);

// A window's design picture, ":/design/<window>/<name>.pixels" (packed as
// common/PackedPixels.h says), unpacked when first drawn. Throws Failure when the program was
// built without it.
Picture DesignPicture(const QString& window, const QString& name);
// The pixels of the design picture packed at `resourcePath`, unpacked as the windows' are.
// Throws Failure when there is none or it is damaged.
QImage DesignPictureImage(const QString& resourcePath);

// `pixmap` drawn at `size`, scaled once and kept in the picture cache beside it: every control
// showing the same picture at the same size shares one copy.
QPixmap ScaledPixmap(const QPixmap& pixmap, QSize size);

// The pictures unpacked, read and scaled are kept in the toolkit's picture cache, so the next
// control to show one shares it, up to this many bytes, the least recently used leaving first.
inline constexpr int kPictureCacheBudget = 16 * 1024 * 1024;
// Forgets every picture kept, as at start (measurements of a first opening).
void ClearPictureCache();

// Makes the design pictures in `rccFile` available; false when it cannot be read.
bool RegisterDesignPictures(const QString& rccFile);

} // namespace quillon
