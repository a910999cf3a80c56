// Draws one picture of the manifest: flat colours, large clear text.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "manifest.h"

namespace assetgen {

// The styles that paint() knows; a manifest row naming another style is an error.
const QStringList& pictureStyles();

// Draws the picture at its size. Design pictures keep transparency; files get a white ground.
QImage paint(const Asset& asset);

// Registers the fonts the pictures use (Liberation Sans, Noto Color Emoji when present).
void loadFonts();

}  // namespace assetgen
