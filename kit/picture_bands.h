#pragma once
// The bands a large picture is stored in at build time: the picture threads decode them side
// by side into the rows of one picture. Each band is a PNG of the premultiplied pixels as
// they are, unfiltered, so that it decodes straight into the picture's rows.

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>

namespace kit {

// As many as the pictures of the fullest question panel, and the bands of a large picture.
inline constexpr int kPictureThreads = 4;

// The first row of each band, for a picture of this stored size at this ratio, the first 0.
QList<int> bandTops(QSize storedSize, int ratio);

// The band of a premultiplied picture from row `top`, as the build stores it.
QByteArray storedBand(const QImage& picture, int top, int rows);

// Decodes a stored band into `rows`, an image made over the picture's rows it covers (with
// QImage's constructor over memory); false unless it filled them exactly.
bool decodeBand(const QByteArray& band, QImage& rows);

// The renderings are PNGs the build made: read as such, so that Qt does not load all its
// image-format plugins to find out what they are (loading libraries takes a lock of the
// whole process, which the sound library's loading holds at start-up).
inline void readAsPng(QImageReader& reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

}  // namespace kit
