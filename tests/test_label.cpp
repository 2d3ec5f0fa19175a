// A label's caption: "\r\n", a lone CR and a lone LF each end a line; the label is as high
// as its lines and as wide as the longest. Captions are drawn in a face that is installed.
#include "kit/fonts.h"
#include "kit/widgets.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestLabel : public QObject {
    Q_OBJECT
private slots:
    void captionBreaksIntoLines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << "Далее" << QStringList{"Далее"};
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("CR LF") << "Щелкни мышкой \r\nпо ответу" << QStringList{"Щелкни мышкой ", "по ответу"};
        QTest::newRow("lone CR") << "а\rб" << QStringList{"а", "б"};
        QTest::newRow("lone LF") << "а\nб" << QStringList{"а", "б"};
        QTest::newRow("LF CR is two breaks") << "а\n\rб" << QStringList{"а", "", "б"};
        QTest::newRow("empty line between") << "а\r\n\r\nб" << QStringList{"а", "", "б"};
        QTest::newRow("break at the end") << "а\r\n" << QStringList{"а", ""};
        QTest::newRow("break at the start") << "\nа" << QStringList{"", "а"};
    }
    void captionBreaksIntoLines()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QWidget parent;
        kit::Label label(&parent);
        label.setFontSpec(21, Qt::black);
        label.setCaption(caption);
        QCOMPARE(label.lines(), lines);
        QCOMPARE(label.height(), int(lines.size()) * kit::lineHeight(21));
        const QFontMetrics fm(label.font());
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        QCOMPARE(label.width(), widest);
    }

    // Laid out ahead, in time to spare, a label still measures the text and font it has when
    // measured: when shown, or at once after a later change.
    void preparedAheadMeasuresItsText_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("shown after preparing") << "";
        QTest::newRow("caption changed after preparing") << "caption";
        QTest::newRow("font changed after preparing") << "font";
    }
    void preparedAheadMeasuresItsText()
    {
        QFETCH(QString, change);
        QWidget parent;
        kit::Label label(&parent);
        label.setMeasuredWhenShown(true);
        label.setFontSpec(21, Qt::black);
        label.setCaption("Щелкни мышкой\r\nпо правильному ответу");
        label.prepareToShow();
        if (!change.isEmpty())
            label.setMeasuredWhenShown(false);
        if (change == "caption")
            label.setCaption("Далее");
        if (change == "font")
            label.setFontSpec(29, Qt::black);
        parent.show();
        const QFontMetrics fm(label.font());
        int widest = 0;
        for (const QString& line : label.lines())
            widest = std::max(widest, fm.horizontalAdvance(line));
        QCOMPARE(label.size(), QSize(widest, int(label.lines().size()) * kit::lineHeight(change == "font" ? 29 : 21)));
    }

    // Where "Comic Sans MS" is missing, the captions name the face that stands in for it:
    // asked for a missing family, Qt sorts every installed font in search of fallbacks.
    void captionFontNamesAnInstalledFace()
    {
        QVERIFY(kit::chooseCaptionFace());
        const QFont font = kit::captionFont(24);
        QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));
        QCOMPARE(QFontInfo(font).family(), font.family());
        QCOMPARE(QFontInfo(font).pixelSize(), 24);
    }
};

QTEST_MAIN(TestLabel)
#include "test_label.moc"
