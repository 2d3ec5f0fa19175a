// A PNG compiled in under a picture's name takes the place of its SVG and of the bands
// rendered from it at build time, at every ratio; the other pictures are still the renderings.
// (This program holds the program's screenshot as ":/pictures/form1/img17.png".)
#include "kit/pictures.h"

#include <QTest>

class TestPictureReplacement : public QObject {
    Q_OBJECT
private slots:
    void aPngTakesThePicturesPlace_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1×, rendered in bands") << 1.0;
        QTest::newRow("2×, rendered in bands") << 2.0;
        QTest::newRow("1.5×, rendered from the SVG") << 1.5;
    }
    void aPngTakesThePicturesPlace()
    {
        QFETCH(qreal, ratio);
        const QImage png(":/pictures/form1/img17.png");
        QVERIFY(!png.isNull());
        QCOMPARE(kit::storedPictureSize("form1", "img17"), png.size());
        QCOMPARE(kit::loadPicture("form1", "img17", ratio).toImage().convertToFormat(png.format()), png);

        const QImage neighbour = kit::renderSvg(":/pictures/form1/img16.svg", ratio);
        QCOMPARE(kit::loadPicture("form1", "img16", ratio).toImage().convertToFormat(neighbour.format()), neighbour);
    }
};

QTEST_MAIN(TestPictureReplacement)
#include "test_picture_replacement.moc"
