// Registration and instructions: the key filters, "Далее" with empty and filled fields,
// the focus when the screen comes up and the Tab order, and the personal greeting.
#include "kit/fonts.h"
#include "testing/rig.h"

#include <QInputMethodEvent>

#include <QClipboard>
#include <QPaintEngine>

using testing_rig::Rig;
using testing_rig::type;

namespace {

int clicksPlayed(const Rig& rig) { return int(rig.audio.log.count("start next.wav")); }

// Horizontal extent of the ink of one caption line, in the label's coordinates.
std::pair<int, int> inkOfLine(kit::Label* label, int line, int lineHeight)
{
    const QImage img = label->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    const auto [left, right] =
        testing_rig::inkExtent(img, int(line * lineHeight * dpr), int((line + 1) * lineHeight * dpr), 128);
    return {int(left / dpr), int(right / dpr)};
}

// How many characters a widget hands to the paint engine when it is rendered.
class TextRunRecorder : public QPaintDevice {
public:
    qsizetype characters() const { return engine_.characters; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 1100;
        case PdmHeight: return 700;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { characters += item.text().size(); }
        Type type() const override { return User; }
        qsizetype characters = 0;
    };
    mutable Engine engine_;
};

}  // namespace

class TestRegistration : public QObject {
    Q_OBJECT
    std::unique_ptr<Rig> shared_;  // for the many rows that only ask a filter

private slots:
    void initTestCase()
    {
        app::prepareApplication();  // the program's fonts, which the greeting is measured in
        shared_ = std::make_unique<Rig>();
    }
    void cleanupTestCase() { shared_.reset(); }

    // The filters let through exactly the codes of their table: Russian letters 1040..1103,
    // Backspace and Ctrl+V in the name fields and the letter field; only 1..9 in the class field.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("taken");
        struct Row { int code; const char* what; bool inNames; bool inDigit; };
        const Row rows[] = {
            {1040, "А", true, false},       {1103, "я", true, false},        {1071, "Я", true, false},
            {1072, "а", true, false},       {1039, "below А", false, false}, {1104, "above я", false, false},
            {1025, "Ё", false, false},      {1105, "ё", false, false},       {8, "Backspace", true, false},
            {22, "Ctrl+V", true, false},    {13, "Enter", false, false},     {1, "Ctrl+A", false, false},
            {3, "Ctrl+C", false, false},    {24, "Ctrl+X", false, false},    {26, "Ctrl+Z", false, false},
            {'0', "0", false, false},       {'1', "1", false, true},         {'5', "5", false, true},
            {'9', "9", false, true},        {'a', "Latin a", false, false},  {'Z', "Latin Z", false, false},
            {' ', "space", false, false},   {'-', "hyphen", false, false},   {'\'', "apostrophe", false, false},
            {27, "Escape", false, false},   {0x2116, "№", false, false},
        };
        for (const char* field : {"edt1", "edt2", "edt3", "edt4"})
            for (const Row& r : rows) {
                const bool digitField = QByteArray(field) == "edt3";
                QTest::addRow("%s %s", field, r.what) << field << r.code << (digitField ? r.inDigit : r.inNames);
            }
    }
    void keyFilters()
    {
        QFETCH(QString, field);
        QFETCH(int, code);
        QFETCH(bool, taken);
        auto* edit = shared_->main().edit(field);
        QVERIFY(edit->keyFilter);
        QCOMPARE(edit->keyFilter(char16_t(code)), taken);
    }

    // Typed on the keyboard or composed by an input method: refused characters never reach
    // the box, "а" in the letter field becomes "А", the class and letter fields keep one.
    void typing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("composed");
        struct Row { const char* name; const char* field; QString typed, text; };
        const Row rows[] = {
            {"name with ё, Ё, space, hyphen, Latin", "edt1", "Алёна Ёж-ик Ann", "Алнажик"},
            {"surname", "edt2", "Петров-Водкин", "ПетровВодкин"},
            {"class digit 0 refused", "edt3", "0", ""},
            {"class digit", "edt3", "07", "7"},
            {"class digit keeps one", "edt3", "34", "3"},
            {"letter made capital", "edt4", "а", "А"},
            {"letter keeps one", "edt4", "бв", "Б"},
            {"letter Latin refused", "edt4", "b", ""},
        };
        for (const Row& r : rows)
            for (bool composed : {false, true})
                QTest::newRow(qPrintable(QString(r.name) + (composed ? ", input method" : ", keys")))
                    << r.field << r.typed << r.text << composed;
    }
    void typing()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, composed);
        Rig rig;
        rig.toRegistration();
        auto* edit = rig.main().edit(field);
        if (composed) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        } else {
            type(edit, typed);
        }
        QCOMPARE(edit->text(), text);
    }

    // Backspace deletes in the name fields and the letter field but not in the class field;
    // Ctrl+A does not select, so what is typed next is added, not typed over.
    void backspaceAndSelectAll()
    {
        Rig rig;
        rig.toRegistration();
        auto& w = rig.main();
        type(w.edit("edt1"), "Маша");
        QTest::keyClick(w.edit("edt1"), Qt::Key_Backspace);
        QCOMPARE(w.edit("edt1")->text(), QString("Маш"));
        QTest::keyClick(w.edit("edt1"), Qt::Key_A, Qt::ControlModifier);
        type(w.edit("edt1"), "а");
        QCOMPARE(w.edit("edt1")->text(), QString("Маша"));
        type(w.edit("edt3"), "5");
        QTest::keyClick(w.edit("edt3"), Qt::Key_Backspace);
        QCOMPARE(w.edit("edt3")->text(), QString("5"));
        QTest::keyClick(w.edit("edt3"), Qt::Key_Delete);  // Delete types no character: not filtered
        QTest::keyClick(w.edit("edt3"), Qt::Key_Home);
        QTest::keyClick(w.edit("edt3"), Qt::Key_Delete);
        QCOMPARE(w.edit("edt3")->text(), QString());
        type(w.edit("edt4"), "я");
        QTest::keyClick(w.edit("edt4"), Qt::Key_Backspace);
        QCOMPARE(w.edit("edt4")->text(), QString());
    }

    // Keys that edit rather than type. Delete comes on X11 with the text "\x7f" but types no
    // character, so every field lets it delete; Ctrl+Backspace types DEL (127), which every
    // filter refuses: it deletes no word, and in the class field nothing at all.
    void editingKeys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ctrlBackspace");
        QTest::addColumn<QString>("text");
        QTest::newRow("Delete in edt1") << "edt1" << "Коля" << false << "оля";
        QTest::newRow("Delete in edt3") << "edt3" << "7" << false << "";
        QTest::newRow("Delete in edt4") << "edt4" << "Б" << false << "";
        QTest::newRow("Ctrl+Backspace in edt2") << "edt2" << "Петров" << true << "Петров";
        QTest::newRow("Ctrl+Backspace in edt3") << "edt3" << "7" << true << "7";
    }
    void editingKeys()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, ctrlBackspace);
        QFETCH(QString, text);
        Rig rig;
        rig.toRegistration();
        kit::Edit* edit = rig.main().edit(field);
        type(edit, typed);
        QCOMPARE(edit->text(), typed);
        if (ctrlBackspace) {
            QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier);
        }
        QCOMPARE(edit->text(), text);
    }

    // Ctrl+V pastes the clipboard unfiltered into the name fields (the letter field keeps one
    // character and makes it a capital); in the class field Ctrl+V is refused.
    void paste_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("name with ё and a space") << "edt1" << "Алёна Мария" << "Алёна Мария";
        QTest::newRow("surname Latin and digits") << "edt2" << "O'Neil 2nd" << "O'Neil 2nd";
        QTest::newRow("letter") << "edt4" << "бx" << "Б";
        QTest::newRow("class digit refused") << "edt3" << "7" << "";
    }
    void paste()
    {
        QFETCH(QString, field);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Rig rig;
        rig.toRegistration();
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(rig.main().edit(field), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rig.main().edit(field)->text(), text);
    }

    // "Далее" names the first empty field only, in an "Error" box without a full stop, puts
    // the focus there and changes nothing else: no screen change, nothing stored, no sound.
    void firstEmptyField_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << "Введи свое имя" << "edt1";
        QTest::newRow("name empty, rest filled") << QStringList{"", "Петров", "3", "А"} << "Введи свое имя" << "edt1";
        QTest::newRow("surname empty") << QStringList{"Иван", "", "", ""} << "Введи свою фамилию" << "edt2";
        QTest::newRow("class digit empty") << QStringList{"Иван", "Петров", "", "А"} << "Введи свой класс" << "edt3";
        QTest::newRow("class letter empty") << QStringList{"Иван", "Петров", "3", ""} << "Введи свой класс" << "edt4";
    }
    void firstEmptyField()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Rig rig;
        auto& w = rig.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rig.toRegistration();
        rig.fillRegistration(texts[0], texts[1], texts[2], texts[3]);
        rig.dialogs.shown.clear();
        const int clicks = clicksPlayed(rig);
        QWidget* focusWhileOpen = nullptr;
        rig.dialogs.afterShown = [&] { focusWhileOpen = QApplication::focusWidget(); };
        rig.click("btn4");
        QCOMPARE(int(rig.dialogs.shown.size()), 1);
        QCOMPARE(rig.dialogs.shown[0].kind, QString("message"));
        QCOMPARE(rig.dialogs.shown[0].caption, QString("Error"));
        QCOMPARE(rig.dialogs.shown[0].text, message);
        QVERIFY(focusWhileOpen != w.widget(focus));  // the focus moves once the box is closed
        QCOMPARE(QApplication::focusWidget(), w.widget(focus));
        QVERIFY(w.shown("pnl_second"));
        QVERIFY(w.shown("btn4"));
        QVERIFY(!w.shown("pnl_third"));
        QVERIFY(!w.shown("btn5"));
        QVERIFY(!w.shown("pnl_wait"));
        QVERIFY(w.state.pupil_name.isEmpty() && w.state.pupil_surname.isEmpty());
        QVERIFY(w.state.class_no.isEmpty() && w.state.class_letter.isEmpty());
        QCOMPARE(clicksPlayed(rig), clicks);
    }

    // With all four filled (spaces only count as filled) the values are stored exactly as
    // the boxes hold them, the instructions and the waiting mascot show, and the click plays.
    void filledGoesOn_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("typed") << QStringList{"Иван", "Петров", "3", "А"};
        QTest::newRow("spaces only") << QStringList{"   ", " ", " ", " "};
        QTest::newRow("pasted, untrimmed") << QStringList{" Анна-Мария ", "O'Brien\r\nSmith", "٣", "Ж"};
    }
    void filledGoesOn()
    {
        QFETCH(QStringList, texts);
        Rig rig;
        auto& w = rig.main();
        rig.toRegistration();
        rig.fillRegistration(texts[0], texts[1], texts[2], texts[3]);
        rig.dialogs.shown.clear();
        rig.audio.finish("next.wav");  // the click of the banner's "Далее" has ended
        const int clicks = clicksPlayed(rig);
        rig.click("btn4");
        QVERIFY(rig.dialogs.shown.empty());
        QVERIFY(!w.shown("pnl_second"));
        QVERIFY(w.shown("pnl_third"));
        QVERIFY(!w.shown("btn4"));
        QVERIFY(w.shown("btn5"));
        QVERIFY(w.shown("pnl_wait"));
        QCOMPARE(w.widget("pnl_wait")->pos(), QPoint(-8, 318));
        QCOMPARE(w.state.pupil_name, texts[0]);
        QCOMPARE(w.state.pupil_surname, texts[1]);
        QCOMPARE(w.state.class_no, texts[2]);
        QCOMPARE(w.state.class_letter, texts[3]);
        QCOMPARE(clicksPlayed(rig), clicks + 1);
        QCOMPARE(rig.audio.log.last(), QString("start next.wav"));
        QVERIFY(w.label("lbl99")->caption().startsWith(texts[0] + ","));
        QVERIFY(w.label("lbl99")->caption().contains("в программе Scribbix"));
        QCOMPARE(w.edit("edt1")->text(), texts[0]);  // the fields keep their text
    }

    // With no player opened at start-up the screen changes and the values are stored before
    // the click cue fails with the error box.
    void failedClickLosesNothing()
    {
        Rig rig([](Rig& r) { r.audio.missing.insert("no.wav"); });
        auto& w = rig.main();
        rig.toRegistration();
        rig.fillRegistration("Иван", "Петров", "3", "А");
        rig.dialogs.shown.clear();
        rig.click("btn4");
        QCOMPARE(rig.dialogs.texts(), QStringList{"No MCI device open."});
        QCOMPARE(rig.dialogs.shown[0].kind, QString("error"));
        QVERIFY(w.shown("pnl_third") && w.shown("btn5") && w.shown("pnl_wait"));
        QCOMPARE(w.state.class_letter, QString("А"));
        QVERIFY(w.label("lbl99")->caption().startsWith("Иван, в"));
    }

    // The greeting, drawn once with the text of its design, is drawn after the registration
    // with the pupil's name in it, not with the lines first laid out for it: exactly as a
    // label made with the new text draws it.
    void greetingRedrawnWithTheName()
    {
        Rig rig;
        auto& w = rig.main();
        kit::Label* greeting = w.label("lbl99");
        const QImage designed = greeting->grab().toImage();
        rig.toRegistration();
        rig.fillRegistration("Иван", "Петров", "3", "А");
        rig.click("btn4");
        kit::Label fresh(nullptr);
        fresh.setFontSpec(24, kit::colour::windowText);
        fresh.setCentred(true);
        fresh.setCaption(greeting->caption());
        fresh.setFitsText(false);
        fresh.resize(greeting->size());
        const auto opaque = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage greeted = opaque(greeting);
        QVERIFY(greeted != designed.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(greeted, opaque(&fresh));
    }

    // When the registration screen comes up no field has the focus, although the banner's
    // "Далее" held it; Tab then goes edt1, edt2, edt3, edt4, btn2, btn4 and round again.
    // Also when the window was not the active one as "Далее" was clicked.
    void focusAndTabOrder_data()
    {
        QTest::addColumn<bool>("activeWhenClicked");
        QTest::newRow("active window") << true;
        QTest::newRow("inactive window") << false;
    }
    void focusAndTabOrder()
    {
        QFETCH(bool, activeWhenClicked);
        Rig rig;
        auto& w = rig.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rig.click("lbl103");
        w.widget("btn3")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), w.widget("btn3"));
        if (!activeWhenClicked)
            QApplication::setActiveWindow(nullptr);
        rig.click("btn3");
        QApplication::setActiveWindow(&w);
        QVERIFY(w.shown("pnl_second"));
        for (const char* field : {"edt1", "edt2", "edt3", "edt4"})
            QVERIFY2(!w.widget(field)->hasFocus(), field);
        // Switching to another window and back must not hand the focus to a field either.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&w);
        for (const char* field : {"edt1", "edt2", "edt3", "edt4"})
            QVERIFY2(!w.widget(field)->hasFocus(), field);
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            QTest::keyClick(target, Qt::Key_Tab);
            order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none"));
        }
        QCOMPARE(order, (QStringList{"edt1", "edt2", "edt3", "edt4", "btn2", "btn4", "edt1"}));
    }

    // Enter in a field submits nothing: no button of the window is a default button.
    void enterSubmitsNothing()
    {
        Rig rig;
        auto& w = rig.main();
        rig.toRegistration();
        rig.fillRegistration("Иван", "Петров", "3", "");
        rig.dialogs.shown.clear();
        QTest::keyClick(w.edit("edt2"), Qt::Key_Return);
        QVERIFY(rig.dialogs.shown.empty());
        QVERIFY(w.shown("pnl_second"));
        QCOMPARE(w.edit("edt2")->text(), QString("Петров"));
    }

    // The greeting puts the first name straight before the comma; the label keeps its left
    // edge, widens to the right by the name's width and centres every line in that width.
    // "<<" and ">>" on the class line stand clear of the class boxes, each in a gap of its
    // own beside the letter's box, at 1x and 2x.
    void classSignsClearOfTheBoxes_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void classSignsClearOfTheBoxes()
    {
        QFETCH(qreal, ratio);
        Rig rig;
        auto& w = rig.main();
        rig.toRegistration();
        kit::Label* intro = w.label("lbl97");
        const QRect digit = w.edit("edt3")->geometry(), letter = w.edit("edt4")->geometry();
        QPixmap drawn(intro->size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::white);
        intro->render(&drawn);
        const QImage img = drawn.toImage();
        const int gap = letter.left() - (digit.right() + 1);
        const int lastLine = int(intro->lines().size()) - 1, lh = kit::lineHeight(24);
        for (int from : {digit.right() + 1, letter.right() + 1}) {
            const QRect gapInLabel(from - intro->x(), lastLine * lh, gap, lh);
            const QImage inGap = img.copy(QRect(gapInLabel.topLeft() * ratio, gapInLabel.size() * ratio));
            const auto [left, right] = testing_rig::inkExtent(inGap, 0, inGap.height(), 128);
            QVERIFY2(right > left, qPrintable(QString("nothing in the gap from %1").arg(from)));
            QVERIFY2(left >= 2 * ratio && right < inGap.width() - 2 * ratio,
                     qPrintable(QString("gap from %1: ink %2..%3 of %4").arg(from).arg(left).arg(right).arg(inGap.width())));
        }
        QCOMPARE(intro->lines().at(lastLine), QString("В каком классе ты учишься?            <<     >>"));
    }

    void greeting()
    {
        Rig rig;
        auto& w = rig.main();
        kit::Label* label = w.label("lbl99");
        const QString before = label->caption();
        QVERIFY(before.startsWith(", в программе Scribbix"));
        QCOMPARE(label->pos(), QPoint(275, 67));
        QCOMPARE(label->height(), 363);
        rig.toRegistration();
        rig.fillRegistration("Аня", "Петров", "3", "А");
        rig.click("btn4");
        QCOMPARE(label->caption(), "Аня" + before);
        QCOMPARE(label->lines().first(), QString("Аня, в программе Scribbix я постоянно тебе подсказывал."));
        QCOMPARE(label->pos(), QPoint(275, 67));
        QCOMPARE(label->height(), 363);
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (const QString& line : label->lines())
            widest = std::max(widest, fm.horizontalAdvance(line));
        QCOMPARE(label->width(), widest);
        // The third line "А теперь хочу проверить, всё ли ты помнишь." is centred in the width.
        const auto [left, right] = inkOfLine(label, 2, 33);
        QVERIFY(right > left);
        QVERIFY2(std::abs((left + right) / 2 - label->width() / 2) <= 3,
                 qPrintable(QString("ink %1..%2 in width %3").arg(left).arg(right).arg(label->width())));
    }

    // Every line of the greeting is drawn whole inside the window, clear of its right edge
    // and of the waiting mascot, for first names of 3 to 30 letters (ordinary and the widest
    // letters): short names keep the designed layout exactly, longer ones get the name on a
    // line of its own, broken after the comma; a name too wide for a line moves the label.
    void greetingInsideWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("layout");  // "designed", "broken" or "either"
        const QString letters = "Константиналександравикторияев";
        for (int n = 3; n <= 30; ++n) {
            const QString layout = n <= 6 ? "designed" : n >= 10 ? "broken" : "either";
            QTest::addRow("%d letters", n) << letters.left(n) << layout;
            QTest::addRow("%d widest letters", n) << "Ж" + QString(n - 1, QChar(u'ш')) << (n <= 4 ? "designed" : n >= 8 ? "broken" : "either");
        }
        QTest::newRow("33 widest capitals, too wide where the label stands") << QString(33, QChar(u'Ш')) << "broken";
        QTest::newRow("45 widest capitals") << QString(45, QChar(u'Ш')) << "broken";
        QTest::newRow("300 letters, wider than the window") << letters.repeated(10) << "broken";
    }
    void greetingInsideWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, layout);
        Rig rig;
        auto& w = rig.main();
        kit::Label* label = w.label("lbl99");
        const QString designed = label->caption();
        rig.toRegistration();
        rig.fillRegistration(name, "Петров", "3", "А");
        rig.click("btn4");
        const bool broken = label->lines().first() == name + ",";
        if (layout != "either")
            QCOMPARE(broken, layout == "broken");
        if (broken) {
            QCOMPARE(label->caption(), name + ",\r\n" + designed.mid(2));
        } else {
            QCOMPARE(label->caption(), name + designed);
            QCOMPARE(label->pos(), QPoint(275, 67));
        }
        const int windowWidth = w.client()->width();
        const QRect mascot = w.widget("pnl_wait")->geometry();
        QVERIFY(w.shown("pnl_wait"));
        const QFontMetrics fm(label->font());
        for (int i = 0; i < int(label->lines().size()); ++i) {
            if (label->lines().at(i).trimmed().isEmpty())
                continue;
            // A name wider than the room the mascot leaves cannot be whole: it is cut at the
            // label's edges.
            if (i == 0 && fm.horizontalAdvance(label->lines().at(0)) > label->width())
                continue;
            const auto [left, right] = inkOfLine(label, i, 33);
            const QString where = QString("line %1 ink %2..%3 in a label %4 wide at x %5")
                                      .arg(i).arg(left).arg(right).arg(label->width()).arg(label->x());
            QVERIFY2(right > left, qPrintable(where));
            QVERIFY2(label->x() + left >= 0 && label->x() + right < windowWidth - 2, qPrintable("outside: " + where));
            const int top = label->y() + i * 33;
            if (top + 33 > mascot.top())
                QVERIFY2(label->x() + left > mascot.right(), qPrintable("under the mascot: " + where));
        }
    }

    // The screens' texts exactly as laid out, blanks and line breaks included.
    void captions()
    {
        Rig rig;
        auto& w = rig.main();
        QCOMPARE(w.label("lbl96")->caption(), QString("Привет, дружок!\r\nДавай знакомиться!"));
        const QStringList intro = w.label("lbl97")->lines();
        QCOMPARE(intro.size(), 9);
        QCOMPARE(intro[0], QString("Как меня зовут, ты уже знаешь. А если забыл, то напоминаю."));
        QCOMPARE(intro[1], QString(43, ' ') + "Меня зовут Kwibo.");
        QCOMPARE(intro[2], QString(42, ' ') + "А как зовут тебя?");
        QCOMPARE(intro[4], QString("Напиши свое имя:"));
        QCOMPARE(intro[6], QString("Напиши свою фамилию:"));
        QCOMPARE(intro[8], "В каком классе ты учишься?" + QString(12, ' ') + "<<" + QString(5, ' ') + ">>");
        for (int i : {3, 5, 7})
            QVERIFY(intro[i].isEmpty());
        QCOMPARE(w.label("lbl97")->pos(), QPoint(128, 120));
        QCOMPARE(w.label("lbl97")->height(), 297);
        QCOMPARE(w.label("lbl99")->caption(),
                 QString(", в программе Scribbix я постоянно тебе подсказывал.\r\n\r\n"
                         "А теперь хочу проверить, всё ли ты помнишь.\r\n\r\n"
                         "Я буду задавать тебе вопрос и  предлагать 4 варианта ответа.\r\n\r\n"
                         "Тебе нужно будет выбрать правильный ответ и щёлкнуть \r\nпо нему мышкой.\r\n\r\n"
                         "Если всё понятно, то нажимай кнопку \"Начать тест\".\r\n"));
        const std::pair<const char*, QRect> boxes[] = {{"edt1", {343, 256, 153, 34}}, {"edt2", {423, 321, 176, 34}},
                                                       {"edt3", {487, 386, 45, 34}},  {"edt4", {561, 386, 32, 34}},
                                                       {"pnl24", {696, 232, 313, 305}}};
        for (const auto& [name, at] : boxes)
            QCOMPARE(w.widget(name)->geometry(), at);
        for (const char* field : {"edt1", "edt2", "edt3", "edt4"}) {
            QCOMPARE(w.edit(field)->font().pixelSize(), 19);
            QCOMPARE(w.edit(field)->palette().color(QPalette::Text), QColor(255, 0, 0));
            QVERIFY(w.edit(field)->text().isEmpty());
        }
        QCOMPARE(w.edit("edt3")->maxLength(), 1);
        QCOMPARE(w.edit("edt4")->maxLength(), 1);
        QVERIFY(w.edit("edt1")->maxLength() > 1000000);
        QVERIFY(w.shown("pnl24"));
    }

    // A megabyte of a first name is greeted with, but only as much of it as a window can
    // show is laid out and drawn, so that the greeting does not hold the window for seconds.
    void megabyteNameDrawnAsFarAsSeen()
    {
        Rig rig;
        auto& w = rig.main();
        rig.toRegistration();
        rig.fillRegistration(QString(1 << 20, QChar(u'ж')), "Петров", "3", "А");
        rig.click("btn4");
        QCOMPARE(w.state.pupil_name.size(), 1 << 20);
        TextRunRecorder recorder;
        w.label("lbl99")->render(&recorder);
        QVERIFY(recorder.characters() > 0);
        QVERIFY2(recorder.characters() <= 10000, qPrintable(QString::number(recorder.characters())));
    }

    // Pasted text of any kind and length is taken whole and greeted with, without a crash.
    void anyPastedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("emoji") << QString::fromUtf8("Маша 😀🐧");
        QTest::newRow("right to left") << QString::fromUtf8("مريم אבי");
        QTest::newRow("control characters") << QString::fromUtf8("a\tb\x01\x7f") + QChar(0) + "c";
        QTest::newRow("a megabyte") << QString(1 << 20, QChar(u'ж'));
    }
    void anyPastedName()
    {
        QFETCH(QString, name);
        Rig rig;
        auto& w = rig.main();
        rig.toRegistration();
        QApplication::clipboard()->setText(name);
        QTest::keyClick(w.edit("edt1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.edit("edt1")->text(), name);
        w.edit("edt2")->setText("Петров");
        w.edit("edt3")->setText("3");
        w.edit("edt4")->setText("А");
        rig.click("btn4");
        QCOMPARE(w.state.pupil_name, name);
        QVERIFY(w.label("lbl99")->caption().startsWith(name + ","));
        QApplication::processEvents();
        QVERIFY(!w.grab().isNull());
    }
};

QTEST_MAIN(TestRegistration)
#include "test_registration.moc"
