#pragma once
// Pictures shown by windows: files under the program folder, or the windows' own design
// pictures built into the program.
#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quillon {

// A picture with the path it came from: several steps copy "the picture shown" and later
// compare or store its path. A design picture, or a bitmap file, is decoded the first time its
// pixels are needed (a control of a window never shown, or hidden, never decodes it), once,
// and shared by every copy.
class Picture {
public:
    Picture() = default;
    // A picture whose pixels are at hand (a file's, or one the program drew).
    Picture(QPixmap pixmap, QString path) : path(std::move(path)), pixmap_(std::move(pixmap)) {}

    QString path; // relative program path, or ":/design/..." for a design picture; empty for none

    bool isNull() const { return !source_ && pixmap_.isNull(); }
    // Its own size, known without decoding.
    QSize size() const;
    // Its pixels, decoded now when they were not yet (a design picture that cannot be decoded,
    // or a file changed since it was loaded into one that cannot, is drawn as nothing).
    QPixmap pixmap() const;
    // Starts unpacking the design pictures' or reading the bitmap files' pixels among
    // `pictures` on worker threads, in their order, where they are not at hand: a window about
    // to be shown has its pictures decoded while it maps. `pixmap()` waits for them.
    static void decodeAllAhead(const std::vector<const Picture*>& pictures);
    // Whether its pixels are at hand.
    bool decoded() const;
    // The same picture: the same pixels, or the same picture not decoded yet.
    bool sameAs(const Picture& other) const;

private:
    friend Picture DesignPicture(const QString& window, const QString& name);
    friend Picture LoadPictureFile(const QString& relative);
    struct Source;
    std::shared_ptr<Source> source_;
    QPixmap pixmap_;
};

// The BMP or JPG at ProgramFolder + relative path. Throws Failure when it is missing or is
// no picture: a 24-bit bitmap (every one the program folder ships) is then only looked at,
// its header and length, and its pixels read when first needed.
Picture LoadPictureFile(const QString& relative);
// A picture of one student (an avatar, a name banner, a look, a count) at the relative program
// path, or nothing when it is missing or no picture. Then the teacher is told once which file it
// is, with `shownInstead` ("the default picture") saying what the window shows in its place (the
// same file failing again, in any window or step, is not told again), and the step goes on: one
// student's bad file never stops a window. The program's own pictures take LoadPictureFile,
// whose failure stops the step.
std::optional<Picture> LoadStudentPicture(const QString& relative,
                                          const QString& shownInstead = QStringLiteral("the default picture"));
// While on (through one teacher action: the outermost event handler), each file is looked up
// in the folder once, however many controls load it, and the cache looks once for what closed
// windows left past its budget; turned off, the lookups are forgotten.
void SharePictureLookups(bool on);

// Replaces the file at the relative program path with the image as a bitmap, through the one
// writer (FileWriter.h). Throws Failure when it cannot, leaving the old file as it was.
void SaveBitmapFile(const QString& relative, const QImage& image);

// A window's design picture, ":/design/<window>/<name>.pixels" (packed as
// common/PackedPixels.h says), decoded when first drawn. Throws Failure when the program was
// built without it.
Picture DesignPicture(const QString& window, const QString& name);
// The pixels of the design picture packed at `resourcePath`, unpacked as the windows' are.
// Throws Failure when there is none or it is damaged.
QImage DesignPictureImage(const QString& resourcePath);

// `pixmap` drawn at `size`, scaled once and kept in the picture cache beside it: every control
// showing the same picture at the same size shares one copy.
QPixmap ScaledPixmap(const QPixmap& pixmap, QSize size);

// The picture cache keeps every picture a control shows, so the next control to show it
// shares it, and up to this many bytes of pictures nothing shows any more, the least recently
// used leaving first.
inline constexpr qint64 kPictureCacheBudget = 16 * 1024 * 1024;
// Lets go of the pictures nothing shows past the budget, the least recently used first (once
// closed windows are gone).
void LetGoOfPicturesPastBudget();
// The bytes of decoded pictures the cache alone holds.
qint64 PictureCacheUnusedBytes();
// Forgets every decoded and scaled picture, as at start (measurements of a first opening).
void ClearPictureCache();

// Makes the design pictures in `rccFile` available; false when it cannot be read.
bool RegisterDesignPictures(const QString& rccFile);

} // namespace quillon
