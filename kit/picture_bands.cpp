#include "kit/picture_bands.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>

namespace kit {

QList<int> bandTops(QSize storedSize, int ratio)
{
    // A band of this many bytes of pixels decodes in a fraction of a millisecond here.
    constexpr qint64 kBandBytes = 128 << 10;
    const qint64 bytes = qint64(storedSize.width()) * storedSize.height() * 4;
    const auto bands = int(std::clamp<qint64>((bytes + kBandBytes - 1) / kBandBytes, 1, kPictureThreads));
    const int rows = std::max(1, (storedSize.height() + bands - 1) / bands);
    QList<int> tops{0};
    for (int top = rows; top < storedSize.height(); top += rows)
        tops.push_back(top * ratio);
    return tops;
}

namespace {
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 n)
{
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}
}  // namespace

// Written here rather than by Qt's writer, which filters every row: these drawings of flat
// colours pack smaller unfiltered, and decode some three times faster.
QByteArray storedBand(const QImage& picture, int top, int rows)
{
    // Premultiplied, in a PNG's byte order, written as they are.
    const QImage band = picture.copy(0, top, picture.width(), rows).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray unfiltered;
    for (int y = 0; y < band.height(); ++y)
        unfiltered += '\0' + QByteArray::fromRawData(reinterpret_cast<const char*>(band.constScanLine(y)), band.width() * 4);
    QByteArray header = bigEndian(quint32(band.width())) + bigEndian(quint32(band.height()));
    header += QByteArray::fromHex("0806000000");  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    const QByteArray zlibStream = qCompress(unfiltered, 9).mid(4);  // without qCompress's length
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) + pngChunk("IDAT", zlibStream) +
           pngChunk("IEND", {});
}

bool decodeBand(const QByteArray& band, QImage& rows)
{
    QImage asStored(rows.bits(), rows.width(), rows.height(), rows.bytesPerLine(), QImage::Format_ARGB32);
    QByteArray bytes = band;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    readAsPng(reader);
    // The reader fills an image of the band's size and format where it is, else makes another.
    return reader.read(&asStored) && asStored.constBits() == rows.constBits();
}

}  // namespace kit
