/*
 * Registers the four font files with Qt for this process and reports whether all were accepted.
 */
#include "common/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace quillon {

namespace {

const char* const kFaces[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                              "LiberationSans-BoldItalic.ttf"};

} // namespace

bool LoadProgramFonts(const QString& programFolder)
{
    const QDir fonts(programFolder + QStringLiteral("/fonts"));
    bool all = true;
    // The load stands left of &&, so one failed face does not skip the rest.
    for (const char* face : kFaces)
        all = QFontDatabase::addApplicationFont(fonts.filePath(QString::fromLatin1(face))) >= 0 && all;
    return all;
}

} // namespace quillon
