#pragma once
// Pictures are compiled in as resources, named by window and component:
// ":/pictures/form1/img36.svg". A PNG, JPEG or GIF of the same name replaces the SVG.

#include <QPixmap>
#include <QString>

namespace kit {

// Renders the picture at its stored size for the given device pixel ratio; a missing
// picture gives a clearly marked stand-in and a warning.
QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio = 0);

// The picture's stored size in pixels; invalid when there is no such picture.
QSize storedPictureSize(const QString& window, const QString& component);

}  // namespace kit
