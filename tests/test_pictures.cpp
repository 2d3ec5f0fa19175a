// The pictures: the renderings made at build time are the program's own renderings of the
// SVGs, stored in bands that decode back to the very pixels, other pixel ratios render from
// the SVGs, and the one cache shares what a widget holds and makes again what it let go of.
#include "kit/picture_bands.h"
#include "kit/pictures.h"
#include "kit/spare_memory.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

namespace {
struct Named {
    QString window, component;
};
QList<Named> svgPictures()
{
    QList<Named> all;
    QDirIterator it(":/pictures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        all.push_back({f.dir().dirName(), f.completeBaseName()});
    }
    return all;
}
QImage plain(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Every row and column different, and every level of transparency, so that a band read a row
// off, cut short or unpremultiplied on the way shows.
QImage everyRowDifferent(QSize size)
{
    QImage p(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            p.setPixel(x, y, qPremultiply(qRgba(x * 7 + y, y * 13 + x / 3, x ^ y, (x + 3 * y) % 256)));
    return p;
}
}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void builtRenderingsAreTheSvgs_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1×") << 1.0;
        QTest::newRow("2×") << 2.0;
    }
    void builtRenderingsAreTheSvgs()
    {
        QFETCH(qreal, ratio);
        QTest::failOnWarning(QRegularExpression(".*"));  // none falls back on rendering its SVG
        const QList<Named> all = svgPictures();
        QVERIFY(all.size() > 50);
        for (const Named& p : all) {
            const QImage svg = kit::renderSvg(QStringLiteral(":/pictures/%1/%2.svg").arg(p.window, p.component), ratio);
            const QImage shown = plain(kit::loadPicture(p.window, p.component, ratio));
            QVERIFY2(shown == svg, qPrintable(p.window + "/" + p.component));
            QCOMPARE(shown.devicePixelRatio(), ratio);
        }
    }

    // A picture stored in bands, as the build stores it at each ratio, decodes band by band
    // into one image with the very pixels it had; a large one is cut into several bands.
    void bandsDecodeToThePicture_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<int>("bands");
        QTest::newRow("small: one band") << QSize(60, 41) << 1 << 1;
        QTest::newRow("one pixel") << QSize(1, 1) << 1 << 1;
        QTest::newRow("large, odd height: the last band shorter") << QSize(476, 453) << 1 << 4;
        QTest::newRow("large at 2×") << QSize(476, 453) << 2 << 4;
        QTest::newRow("middling, odd height at 2×") << QSize(253, 267) << 2 << 3;
        QTest::newRow("wide, fewer rows than threads") << QSize(40000, 3) << 1 << 3;
    }
    void bandsDecodeToThePicture()
    {
        QFETCH(QSize, stored);
        QFETCH(int, ratio);
        QFETCH(int, bands);
        const QImage original = everyRowDifferent(stored * ratio);
        const QList<int> tops = kit::bandTops(stored, ratio);
        QCOMPARE(tops.size(), bands);
        QImage decoded(original.size(), QImage::Format_ARGB32_Premultiplied);
        decoded.fill(0xdeadbeef);
        uchar* const bits = decoded.bits();
        for (int band = 0; band < tops.size(); ++band) {
            const int bottom = band + 1 < tops.size() ? tops[band + 1] : original.height();
            QVERIFY(tops[band] < bottom);
            QImage rows(bits + tops[band] * decoded.bytesPerLine(), decoded.width(), bottom - tops[band],
                        decoded.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
            QVERIFY(kit::decodeBand(kit::storedBand(original, tops[band], bottom - tops[band]), rows));
        }
        QCOMPARE(decoded, original);
    }

    // A band that does not fit the rows it is meant for, or is cut short, is refused: the
    // picture is then rendered from its SVG.
    void aBandThatDoesNotFitIsRefused_data()
    {
        QTest::addColumn<QSize>("rows");
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("fewer rows") << QSize(50, 19) << false;
        QTest::newRow("more rows") << QSize(50, 21) << false;
        QTest::newRow("narrower") << QSize(49, 20) << false;
        QTest::newRow("cut short") << QSize(50, 20) << true;
    }
    void aBandThatDoesNotFitIsRefused()
    {
        QFETCH(QSize, rows);
        QFETCH(bool, cutShort);
        QByteArray band = kit::storedBand(everyRowDifferent({50, 20}), 0, 20);
        if (cutShort)
            band.chop(band.size() / 2);
        QImage target(rows, QImage::Format_ARGB32_Premultiplied);
        QImage over(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
        QVERIFY(!kit::decodeBand(band, over));
    }

    // The stored size, listed when the pictures were rendered, is the size the SVG itself
    // gives; a picture that is not there has none.
    void storedSizesAreTheSvgs()
    {
        for (const Named& p : svgPictures()) {
            const QImage svg = kit::renderSvg(QStringLiteral(":/pictures/%1/%2.svg").arg(p.window, p.component), 1);
            QCOMPARE(kit::storedPictureSize(p.window, p.component), svg.size());
        }
        QVERIFY(!kit::storedPictureSize("form1", "no-such-picture").isValid());
    }

    // At 1.5× there is no rendering made beforehand: the SVG is rendered at that size.
    void otherRatiosRenderFromTheSvg()
    {
        const QPixmap p = kit::loadPicture("form1", "img36", 1.5);
        const QImage svg = kit::renderSvg(":/pictures/form1/img36.svg", 1.0);
        QCOMPARE(p.size(), svg.size() * 1.5);
        QCOMPARE(p.deviceIndependentSize().toSize(), svg.size());
    }

    // Every picture at 2× is far more than the cache keeps. A picture a widget still holds is
    // shared, never made twice; one let go of comes back the same.
    void theCacheSharesWhatIsHeldAndRemakesTheRest()
    {
        const QPixmap held = kit::loadPicture("form1", "img44", 2);
        const QImage firstLook = plain(kit::loadPicture("form1", "img1", 2));
        for (int round = 0; round < 2; ++round)
            for (const Named& p : svgPictures())
                QVERIFY(!kit::loadPicture(p.window, p.component, 2).isNull());
        QCOMPARE(kit::loadPicture("form1", "img44", 2).cacheKey(), held.cacheKey());
        QCOMPARE(plain(kit::loadPicture("form1", "img1", 2)), firstLook);
    }

    // Pictures no widget holds are kept for a panel shown again soon, until the memory kept
    // for screens already drawn is handed back; a picture still held stays shared.
    void spareMemoryTakesThePicturesNoOneHolds()
    {
        const QPixmap held = kit::loadPicture("form1", "img38", 1);
        const qint64 letGo = kit::loadPicture("form1", "img37", 1).cacheKey();
        QCOMPARE(kit::loadPicture("form1", "img37", 1).cacheKey(), letGo);
        kit::releaseSpareMemory();
        QVERIFY(kit::loadPicture("form1", "img37", 1).cacheKey() != letGo);
        QCOMPARE(kit::loadPicture("form1", "img38", 1).cacheKey(), held.cacheKey());
    }

    // A picture prepared in the background is the one loaded.
    void preparedPicturesAreTheLoadedOnes()
    {
        kit::preparePicture("form1", "img37", 1);
        kit::preparePicture("form1", "img37", 1);  // twice: still made once
        const QImage svg = kit::renderSvg(":/pictures/form1/img37.svg", 1);
        QCOMPARE(plain(kit::loadPicture("form1", "img37", 1)), svg);
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
