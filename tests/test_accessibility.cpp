// What a screen reader is told: every label, button, edit box and window has a role and a
// name, a question panel reads as its bank entry in order, the verdict once it is shown.
#include "testing/rig.h"

#include "quiz/bank.h"

#include <QAccessible>
#include <QMenuBar>

using testing_rig::Rig;

namespace {

QAccessibleInterface* describe(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The texts of a panel's text children, in the order a screen reader walks them.
QStringList textsOf(QWidget* panel)
{
    QStringList texts;
    QAccessibleInterface* iface = describe(panel);
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->role() == QAccessible::StaticText)
            texts << iface->child(i)->text(QAccessible::Name);
    return texts;
}

// "" when the control is described as `role` under the name it shows, else what is wrong.
QString checkControl(QWidget* w)
{
    QAccessibleInterface* iface = describe(w);
    QAccessible::Role expected;
    QString shownText;
    if (auto* label = dynamic_cast<kit::Label*>(w)) {
        expected = QAccessible::StaticText;
        shownText = label->caption().simplified();
    } else if (auto* button = dynamic_cast<QPushButton*>(w)) {
        expected = QAccessible::PushButton;
        shownText = button->text();
    } else if (dynamic_cast<QLineEdit*>(w)) {
        expected = QAccessible::EditableText;
    } else if (dynamic_cast<kit::Form*>(w)) {
        expected = QAccessible::Window;
        shownText = w->windowTitle();
    } else {
        return {};
    }
    const QString name = iface->text(QAccessible::Name);
    const QString what = w->objectName() + " " + w->metaObject()->className();
    if (iface->role() != expected)
        return what + ": role " + QString::number(iface->role());
    if (name.isEmpty() && !(shownText.isEmpty() && dynamic_cast<kit::Label*>(w)))
        return what + ": no name";
    if (!shownText.isEmpty() && name != shownText)
        return what + ": named \"" + name + "\", shows \"" + shownText + "\"";
    return {};
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasARoleAndName();
    void questionPanelReadsAsTheBank_data();
    void questionPanelReadsAsTheBank();
    void editBoxesAreNamed();
    void verdictIsReadOnceShown();
};

// Every control of all six windows, each as it is shown.
void TestAccessibility::everyControlHasARoleAndName()
{
    Rig rig;
    QList<QWidget*> windows{&rig.main(), &rig.mascot()};
    for (int i = 0; i < 4; ++i)
        windows << &rig.info(i);
    int checked = 0;
    for (QWidget* window : windows) {
        QCOMPARE(checkControl(window), QString());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            QCOMPARE(checkControl(w), QString());
            ++checked;
        }
    }
    QVERIFY(checked > 200);
}

void TestAccessibility::questionPanelReadsAsTheBank_data()
{
    QTest::addColumn<int>("k");
    for (const quiz::Entry& e : quiz::bank())
        QTest::newRow(e.panel.constData()) << e.number;
}

// The question, then its four answers in order, each read as one line; pictures are not text.
void TestAccessibility::questionPanelReadsAsTheBank()
{
    QFETCH(int, k);
    Rig rig;
    const quiz::Entry& e = quiz::entry(k);
    QStringList expected{QString::fromUtf8(e.question).simplified()};
    for (const quiz::Answer& a : e.answers)
        expected << QString::fromUtf8(a.caption).simplified();
    QWidget* panel = rig.main().widget(QString::fromUtf8(e.panel));
    QCOMPARE(textsOf(panel), expected);
    QCOMPARE(describe(panel)->role(), QAccessible::Pane);
}

void TestAccessibility::editBoxesAreNamed()
{
    Rig rig;
    const QStringList expected{"Имя", "Фамилия", "Номер класса", "Буква класса"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(describe(rig.main().edit(QString("edt%1").arg(i + 1)))->text(QAccessible::Name), expected[i]);
}

// Hidden, the verdict is reported invisible; after the click it is visible under its caption.
void TestAccessibility::verdictIsReadOnceShown()
{
    Rig rig;
    rig.startTest();
    QAccessibleInterface* verdict = describe(rig.main().widget("lbl_yes"));
    QVERIFY(verdict->state().invisible);
    const quiz::Entry& e = quiz::entry(rig.main().state.question_id);
    rig.click(QString::fromUtf8(e.answers[size_t(e.right - 1)].label));
    QVERIFY(!verdict->state().invisible);
    QCOMPARE(verdict->text(QAccessible::Name), QString("Да, правильно!"));
    QVERIFY(describe(rig.main().label(QString::fromUtf8(e.answers[0].label)))->state().disabled);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
