// What the generator checks of the pictures it draws, beyond the manifest's own form: that a
// child can tell a button from the ground it sits on, and its words and icons from its face.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

#include "manifest.h"
#include "painter.h"

namespace assetgen {

// Whether the picture is one a child presses: a button or tool tile, or a control named a button.
bool isButton(const Asset& asset);

// The colours of the ground a picture sits on: the ground its row names ("colour@ground"), or
// else its window's own picture when that is of one colour; none when unknown.
QList<QColor> groundBeneath(const Asset& asset, const QHash<QString, const Asset*>& byPath);

// Tells every button the ground it sits on (Asset::sitsOn), and makes it as old as that ground.
void placeOnGrounds(Manifest& manifest);

// Buttons whose face stands out from their ground less than kStandsOutContrast, one line each.
QStringList faceProblems(const Manifest& manifest);

// The words and icons of a button, as painted, that stand out from its face less than
// kStandsOutContrast, one line each.
QStringList wordsProblems(const Asset& asset, const QImage& painted, const QList<Words>& words, const QList<Icon>& icons);

}  // namespace assetgen
