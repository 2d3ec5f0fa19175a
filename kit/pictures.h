#pragma once
// Pictures are compiled in as resources, named by window and component:
// ":/pictures/form1/img36.svg". A PNG, JPEG or GIF of the same name replaces the SVG.
// Every SVG is also rendered at build time at the pixel ratios in kRenderedRatios, in one
// or more horizontal bands (":/rendered/form1/img36@2x-0.png", "-1.png"...); other ratios
// render from the SVG when first needed.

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

// Call first thing in main: the threads that make pictures share one memory pool, and every
// picture's pixels are handed back to the system when it is let go of.
void limitMemoryPools();

// Lets go of the pictures no widget holds any more; a widget calls it when it lets go of its
// picture.
void letGoOfPictures();

// Renders an SVG file at its stored size times the ratio, as the program draws it.
QImage renderSvg(const QString& file, qreal devicePixelRatio);

// The picture's stored size in pixels; invalid when there is no such picture.
QSize storedPictureSize(const QString& window, const QString& component);

// A large picture is stored in horizontal bands that the picture threads decode side by side:
// the first row of each band, for a picture of this stored size at this ratio, the first 0.
QList<int> bandTops(QSize storedSize, int ratio);

// The band of a premultiplied picture from row `top`, as the build stores it: a PNG of the
// pixels as they are, so that it decodes straight into the picture's rows.
QByteArray storedBand(const QImage& picture, int top, int rows);

// Decodes a stored band into `rows`, an image made over the picture's rows it covers (with
// QImage's constructor over memory); false unless it filled them exactly.
bool decodeBand(const QByteArray& band, QImage& rows);

}  // namespace kit
