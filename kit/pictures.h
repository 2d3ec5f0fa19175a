#pragma once
// Pictures are compiled in as resources, named by window and component:
// ":/pictures/form1/img36.svg". A PNG, JPEG or GIF of the same name replaces the SVG.
// Every SVG is also rendered at build time at the pixel ratios in kRenderedRatios, in one
// or more horizontal bands (":/rendered/form1/img36@2x-0.png", "-1.png"...); other ratios
// render from the SVG when first needed. The bands' codec is kit/picture_bands.h, the
// tuning of the pictures' memory kit/resident_memory.h; this is the cache every window
// shares and the threads that fill it.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include <array>

namespace kit {

inline constexpr std::array<int, 2> kRenderedRatios{1, 2};

// The picture at its stored size for the given device pixel ratio (0: the screen's), from
// the one cache every window shares: every widget showing it shares one copy. A missing
// picture gives a clearly marked stand-in and a warning.
QPixmap loadPicture(const QString& window, const QString& component, qreal devicePixelRatio = 0);

// Starts making the picture on another thread, so that loadPicture finds it ready or nearly.
void preparePicture(const QString& window, const QString& component, qreal devicePixelRatio = 0);

// Lets go of the pictures no widget holds any more; a widget calls it when it lets go of its
// picture.
void letGoOfPictures();

// Renders an SVG file at its stored size times the ratio, as the program draws it.
QImage renderSvg(const QString& file, qreal devicePixelRatio);

// The picture's stored size in pixels; invalid when there is no such picture.
QSize storedPictureSize(const QString& window, const QString& component);

}  // namespace kit
