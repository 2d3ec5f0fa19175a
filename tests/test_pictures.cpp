// The pictures: the renderings made at build time are the program's own renderings of the
// SVGs, other pixel ratios render from the SVGs, and the one cache shares what a widget
// holds and makes again what it let go of.
#include "kit/pictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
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
        const QList<Named> all = svgPictures();
        QVERIFY(all.size() > 50);
        for (const Named& p : all) {
            const QImage svg = kit::renderSvg(QStringLiteral(":/pictures/%1/%2.svg").arg(p.window, p.component), ratio);
            const QImage shown = plain(kit::loadPicture(p.window, p.component, ratio));
            QVERIFY2(shown == svg, qPrintable(p.window + "/" + p.component));
            QCOMPARE(shown.devicePixelRatio(), ratio);
        }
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
