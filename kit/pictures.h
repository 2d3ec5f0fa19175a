#pragma once
// Pictures are compiled in as resources, named by window and component:
// ":/pictures/form1/img36.svg". A PNG, JPEG or GIF of the same name replaces the SVG.
// Every SVG is also rendered at build time at the pixel ratios in kRenderedRatios
// (":/rendered/form1/img36@2x.png"); other ratios render from the SVG when first needed.

#include <QImage>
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

// Call first thing in main: the threads that make pictures share one memory pool, so that
// the pictures they made leave no pools behind when they are let go of.
void limitMemoryPools();

// Lets go of the pictures no widget holds any more, but for the few drawn most lately; a
// widget calls it when it lets go of its picture.
void letGoOfPictures();

// Renders an SVG file at its stored size times the ratio, as the program draws it.
QImage renderSvg(const QString& file, qreal devicePixelRatio);

// The picture's stored size in pixels; invalid when there is no such picture.
QSize storedPictureSize(const QString& window, const QString& component);

}  // namespace kit
