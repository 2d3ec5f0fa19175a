// The information windows: what they show and where, and the main window they hold off
// while one of them is open.
#include "testing/rig.h"

#include "kit/fonts.h"
#include "kit/pictures.h"
#include "quiz/bank.h"

#include <QMenuBar>
#include <QScreen>

using testing_rig::inkExtent;
using testing_rig::Rig;
using testing_rig::type;

namespace {

// True when some pixel of the image is within `tolerance` of the colour.
bool hasColour(const QImage& img, const QColor& c, int tolerance = 40)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tolerance)
                return true;
        }
    return false;
}

QImage rendered(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::prepareApplication(); }

    // Each menu item opens its own window with its caption and client size, placed at its first
    // showing over the main window or on the desktop; later it opens where it was left.
    void windowsAndPlacement_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("overMain");
        QTest::newRow("N5") << "N5" << 0 << "О программе Scribbix" << QSize(887, 470) << true;
        QTest::newRow("N4") << "N4" << 1 << "Описание теста" << QSize(848, 528) << true;
        QTest::newRow("N6") << "N6" << 2 << "Авторы" << QSize(294, 273) << false;
        QTest::newRow("N7") << "N7" << 3 << "Лицензионное соглашение" << QSize(773, 149) << false;
    }
    void windowsAndPlacement()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(bool, overMain);
        Rig rig;
        auto& w = rig.main();
        w.show();
        w.move(40, 30);  // away from the desktop's centre, so the two placements differ
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kit::Form& info = rig.info(index);
        QVERIFY(!info.isVisible());

        w.action(item)->trigger();
        QVERIFY(info.isVisible());
        for (int other = 0; other < 4; ++other)
            QCOMPARE(rig.info(other).isVisible(), other == index);
        QCOMPARE(info.windowTitle(), caption);
        QCOMPARE(info.client()->size(), client);
        QCOMPARE(info.minimumSize(), info.maximumSize());
        QVERIFY(!(info.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QPoint centre = overMain ? w.frameGeometry().center() : info.screen()->availableGeometry().center();
        QVERIFY2((info.frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("centre %1,%2").arg(info.frameGeometry().center().x()).arg(info.frameGeometry().center().y())));

        info.move(info.pos() + QPoint(25, 15));
        const QPoint left = info.pos();
        info.close();
        QVERIFY(!info.isVisible());
        w.move(200, 100);
        w.action(item)->trigger();
        QCOMPARE(info.pos(), left);
    }

    // The labels keep their line structure: the number of lines and where the empty ones are.
    void lineStructure_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("empty");  // 1-based numbers of the empty lines
        QTest::newRow("TForm2 lbl1") << 0 << "lbl1" << 16 << QList<int>{5};
        QTest::newRow("TForm3 lbl1") << 1 << "lbl1" << 18 << QList<int>{3, 8, 14};
        QTest::newRow("TForm4 lbl1") << 2 << "lbl1" << 2 << QList<int>{};
        QTest::newRow("TForm4 lbl3") << 2 << "lbl3" << 2 << QList<int>{};
        QTest::newRow("TForm4 lbl4") << 2 << "lbl4" << 1 << QList<int>{};
        QTest::newRow("TForm4 lbl5") << 2 << "lbl5" << 1 << QList<int>{};
        QTest::newRow("TForm4 lbl6") << 2 << "lbl6" << 3 << QList<int>{};
        QTest::newRow("TForm4 lbl2") << 2 << "lbl2" << 2 << QList<int>{};
        QTest::newRow("TForm5 lbl1") << 3 << "lbl1" << 5 << QList<int>{3, 4};
        QTest::newRow("TForm5 lbl2") << 3 << "lbl2" << 1 << QList<int>{};
    }
    void lineStructure()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(int, lines);
        QFETCH(QList<int>, empty);
        Rig rig;
        const QStringList ls = rig.info(index).label(label)->lines();
        QCOMPARE(int(ls.size()), lines);
        for (int i = 0; i < lines; ++i)
            QCOMPARE(ls[i].trimmed().isEmpty(), empty.contains(i + 1));
    }

    // The third paragraph break of the test's description holds two blanks; the conditions
    // name the test by its title.
    void literalDetails()
    {
        Rig rig;
        QCOMPARE(rig.info(1).label("lbl1")->lines().at(13), QString("  "));
        QVERIFY(rig.info(3).label("lbl1")->lines().at(0).contains(app::title()));
        QCOMPARE(rig.info(3).label("lbl2")->caption(), QString("Запрещается:"));
    }

    // Every label stands where the window's description puts it, in its font size and colour,
    // and no line runs off its window or, for a label that keeps its size, off the label.
    void labels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("px");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("keptSize");  // empty: the label fits its text
        QTest::newRow("TForm2 lbl1") << 0 << "lbl1" << QPoint(7, 5) << 21 << QColor(Qt::black) << QSize();
        QTest::newRow("TForm3 lbl1") << 1 << "lbl1" << QPoint(0, 0) << 21 << QColor(Qt::black) << QSize(848, 528);
        QTest::newRow("TForm4 lbl1") << 2 << "lbl1" << QPoint(8, 6) << 15 << QColor(Qt::black) << QSize(278, 40);
        QTest::newRow("TForm4 lbl3") << 2 << "lbl3" << QPoint(8, 46) << 16 << QColor(Qt::blue) << QSize(278, 46);
        QTest::newRow("TForm4 lbl4") << 2 << "lbl4" << QPoint(8, 103) << 15 << QColor(Qt::black) << QSize(278, 20);
        QTest::newRow("TForm4 lbl5") << 2 << "lbl5" << QPoint(8, 124) << 16 << QColor(Qt::blue) << QSize(278, 23);
        QTest::newRow("TForm4 lbl6") << 2 << "lbl6" << QPoint(2, 160) << 15 << QColor(Qt::black) << QSize(290, 60);
        QTest::newRow("TForm4 lbl2") << 2 << "lbl2" << QPoint(11, 232) << 15 << QColor(Qt::black) << QSize(270, 40);
        QTest::newRow("TForm5 lbl1") << 3 << "lbl1" << QPoint(8, 0) << 21 << QColor(Qt::black) << QSize(761, 145);
        QTest::newRow("TForm5 lbl2") << 3 << "lbl2" << QPoint(288, 89) << 24 << QColor(Qt::red) << QSize();
    }
    void labels()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QPoint, at);
        QFETCH(int, px);
        QFETCH(QColor, colour);
        QFETCH(QSize, keptSize);
        Rig rig;
        kit::Form& info = rig.info(index);
        info.show();
        kit::Label* l = info.label(label);
        QCOMPARE(l->pos(), at);
        QCOMPARE(l->font().pixelSize(), px);
        const int linesHeight = int(l->lines().size()) * kit::lineHeight(px);
        if (keptSize.isValid()) {
            QCOMPARE(l->size(), keptSize);
            QVERIFY(linesHeight <= l->height());
        } else {
            QCOMPARE(l->height(), linesHeight);
        }
        const QFontMetrics fm(l->font());
        for (const QString& line : l->lines()) {
            QVERIFY2(fm.horizontalAdvance(line) <= l->width(), qPrintable(line));
            QVERIFY2(at.x() + fm.horizontalAdvance(line) <= info.client()->width(), qPrintable(line));
        }
        const QImage img = rendered(l);
        QVERIFY(hasColour(img, colour));
        for (const QColor& other : {QColor(Qt::black), QColor(Qt::blue), QColor(Qt::red)})
            if (other != colour)
                QVERIFY(!hasColour(img, other));
    }

    // Centred lines are centred across the label, and with it across the window; the
    // left-aligned label starts every line at its left edge.
    void alignment_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("line");  // 0-based
        QTest::addColumn<bool>("centred");
        QTest::newRow("TForm3, a short line") << 1 << 1 << true;
        QTest::newRow("TForm3, the last line") << 1 << 17 << true;
        QTest::newRow("TForm4 lbl6, the address line") << 2 << 2 << true;
        QTest::newRow("TForm5, the first line") << 3 << 0 << true;
        QTest::newRow("TForm2, a short line") << 0 << 9 << false;
        QTest::newRow("TForm2, a long line") << 0 << 14 << false;
    }
    void alignment()
    {
        QFETCH(int, index);
        QFETCH(int, line);
        QFETCH(bool, centred);
        Rig rig;
        kit::Form& info = rig.info(index);
        info.show();
        kit::Label* l = info.label(index == 2 ? "lbl6" : "lbl1");
        const int lh = kit::lineHeight(l->font().pixelSize());
        const auto [left, right] = inkExtent(rendered(l), line * lh + 3, (line + 1) * lh - 3);
        QVERIFY(right > left);
        if (centred)
            QVERIFY2(std::abs((left + right) / 2 - l->width() / 2) <= 3, qPrintable(QString("%1..%2").arg(left).arg(right)));
        else
            QVERIFY2(left <= 3, qPrintable(QString::number(left)));
    }

    // Every window offers the window manager its icon in every size it may draw: the small
    // sizes are their own drawings, not the big one shrunk.
    void everyWindowHasTheWholeIconSet()
    {
        Rig rig;
        const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        for (int index : {-2, -1, 0, 1, 2, 3}) {
            kit::Form& window = index == -2 ? static_cast<kit::Form&>(rig.main()) : rig.menuWindow(index);
            const QIcon icon = window.windowIcon();
            for (const QSize& size : sizes)
                QVERIFY2(icon.availableSizes().contains(size), qPrintable(QString("window %1, %2 px").arg(index).arg(size.width())));
            for (int px : {16, 22, 24, 32}) {
                const QImage offered = icon.pixmap(QSize(px, px), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
                const auto drawn = [px](const QString& name) {
                    return kit::renderSvg(QString(":/pictures/common/%1.svg").arg(name), qreal(px) / kit::storedPictureSize("common", name).width())
                        .convertToFormat(QImage::Format_ARGB32);
                };
                QCOMPARE(offered, drawn(QString("icon%1").arg(px)));
                QVERIFY(offered != drawn("icon"));
            }
        }
    }

    // The authors' window stands on one axis: every line of every label is centred on the
    // window's middle, as drawn in the window.
    void authorsOnOneAxis()
    {
        Rig rig;
        kit::Form& info = rig.info(2);
        info.show();
        const QImage window = rendered(info.client());
        const int middle = info.client()->width() / 2;
        int lines = 0;
        for (const char* name : {"lbl1", "lbl3", "lbl4", "lbl5", "lbl6", "lbl2"}) {
            kit::Label* l = info.label(name);
            const int lh = kit::lineHeight(l->font().pixelSize());
            for (int i = 0; i < int(l->lines().size()); ++i, ++lines) {
                const auto [left, right] = inkExtent(window, l->y() + i * lh + 3, l->y() + (i + 1) * lh - 3);
                QVERIFY2(right > left && std::abs((left + right) / 2 - middle) <= 3,
                         qPrintable(QString("%1 line %2: %3..%4").arg(name).arg(i).arg(left).arg(right)));
            }
        }
        QCOMPARE(lines, 11);
    }

    // TForm2's screenshot lies over the label, at its place, cut off at its component's
    // right and bottom edges; the lines beside it end before it.
    void aboutPictureOverTheLabel()
    {
        Rig rig;
        kit::Form& info = rig.info(0);
        info.show();
        QCOMPARE(info.stackingOrder(QString()), (QStringList{"lbl1", "img1"}));
        kit::Picture* img = info.picture("img1");
        QCOMPARE(img->geometry(), QRect(520, 104, 353, 273));
        QCOMPARE(img->picture().deviceIndependentSize().toSize(), QSize(401, 315));
        QCOMPARE(info.client()->childAt(600, 150), img);
        QCOMPARE(info.client()->childAt(100, 150), info.label("lbl1"));
        kit::Label* l = info.label("lbl1");
        const QFontMetrics fm(l->font());
        const int lh = kit::lineHeight(21);
        for (int i = 0; i < int(l->lines().size()); ++i) {
            const int top = l->y() + i * lh;
            const bool besidePicture = top + lh > img->y() && top < img->geometry().bottom();
            if (besidePicture)
                QVERIFY2(l->x() + fm.horizontalAdvance(l->lines().at(i)) < img->x(), qPrintable(l->lines().at(i)));
        }
        // What is seen at the picture's lower right corner is the picture's own pixel there.
        const QImage window = rendered(info.client());
        const QImage picture = img->picture().toImage();
        const qreal dpr = img->picture().devicePixelRatio();
        const QColor expected = picture.pixelColor(int(352 * dpr), int(272 * dpr));
        const QColor seen = window.pixelColor(520 + 352, 104 + 272);
        QVERIFY(std::abs(expected.red() - seen.red()) + std::abs(expected.green() - seen.green()) +
                    std::abs(expected.blue() - seen.blue()) <= 30);
    }

    // While an information window is open the main window takes no clicks, keys or menu and
    // cannot be closed, and its animations go on; closed, it gives the main window back as it was.
    void mainWindowHeldOffWhileOpen()
    {
        Rig rig;
        auto& w = rig.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        rig.advance(1500);
        w.action("N4")->trigger();
        QVERIFY(!w.inputEnabled());

        rig.click("lbl103");  // the skip
        QVERIFY(!w.shown("btn3"));
        QVERIFY(w.shown("lbl103"));
        rig.click("btn2");  // the exit
        QCOMPARE(rig.eventLoopEnds, 0);
        QVERIFY(!w.close());
        QCOMPARE(rig.eventLoopEnds, 0);
        QMenuBar* bar = w.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.action("N1")).center());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget() == nullptr);

        // The banner and the cycles go on meanwhile.
        const int trainBefore = w.widget("img36")->x();
        const auto waitTimers = [&w] {
            QStringList on;
            for (const anim::Cycle* c : w.cycles.running())
                if (QString(c->panel) == "pnl_wait")
                    for (const anim::Step& s : c->steps)
                        if (w.timer(s.timer)->enabled())
                            on << s.timer;
            return on;
        };
        const QStringList waitBefore = waitTimers();
        QCOMPARE(waitBefore.size(), qsizetype(1));
        rig.advance(3000);
        QVERIFY(w.widget("img36")->x() > trainBefore);
        QVERIFY(waitTimers() != waitBefore);

        rig.info(1).close();
        QVERIFY(w.inputEnabled());
        QVERIFY(!w.shown("btn3"));  // nothing was done behind the window
        rig.click("lbl103");
        QVERIFY(w.shown("btn3"));
        rig.click("btn2");
        QCOMPARE(rig.eventLoopEnds, 1);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // On the registration screen an open information window takes the keys too; closing it
    // leaves the screen and the sound state as they were.
    void closingChangesNothing()
    {
        Rig rig;
        auto& w = rig.main();
        rig.click("lbl103");
        rig.click("btn3");
        w.switchSound();
        const QString caption = w.action("N3")->text();
        for (const char* item : {"N5", "N4", "N6", "N7"}) {
            w.action(item)->trigger();
            type(w.edit("edt1"), "Иван");  // keys are held off as well
            QCOMPARE(w.edit("edt1")->text(), QString());
            rig.advance(700);
            for (int i = 0; i < 4; ++i)
                if (rig.info(i).isVisible())
                    rig.info(i).close();
            QVERIFY(w.inputEnabled());
            QVERIFY(w.shown("pnl_second"));
            QVERIFY(!w.shown("pnl_first"));
            QVERIFY(w.shown("btn4"));
            QCOMPARE(w.action("N3")->text(), caption);
            QVERIFY(!rig.audio.isOpen("no.wav"));
        }
        type(w.edit("edt1"), "Иван");
        QCOMPARE(w.edit("edt1")->text(), QString("Иван"));
    }

    // On a question screen, while an information window or the mascot window is open, a click
    // on any answer or on "Следующий вопрос" changes nothing and sounds nothing; once it is
    // closed the same click is answered.
    void answersHeldOffWhileOpen_data() { testing_rig::addMenuWindowRows(); }
    void answersHeldOffWhileOpen()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        Rig rig;
        auto& w = rig.main();
        rig.startTest();
        QCOMPARE(w.state.question_no, 1);
        const quiz::Entry& e = quiz::entry(w.state.question_id);
        rig.audio.log.clear();

        w.action(item)->trigger();
        QVERIFY(!w.inputEnabled());
        for (const quiz::Answer& a : e.answers)
            rig.click(a.label);
        rig.clickWidget(w.widget("btn1"));
        for (const char* verdict : {"lbl_yes", "lbl_no", "pnl_yes", "pnl_no", "btn1"})
            QVERIFY2(!w.shown(verdict), verdict);
        for (const quiz::Answer& a : e.answers)
            QVERIFY(w.widget(a.label)->isEnabled());
        QVERIFY(w.shown("pnl_wait"));
        QCOMPARE(w.state.right_count, 0);
        QCOMPARE(rig.audio.log, QStringList{});

        kit::Form& open = rig.menuWindow(index);
        QVERIFY(open.isVisible());
        open.close();
        rig.click(e.answers[size_t(e.right - 1)].label);
        QVERIFY(w.shown("lbl_yes"));
        QVERIFY(w.shown("pnl_yes"));
        QCOMPARE(w.state.right_count, 1);
    }
};

QTEST_MAIN(TestInfoWindows)
#include "test_info_windows.moc"
