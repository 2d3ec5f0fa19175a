/*
 * Gathers the tests on offer and lets the pupil pick one. chooseTheTest() leads: offeredTests()
 * loads the compiled-in test and the files from the data folders, refused files are told in one
 * box, and TestChooser is shown when there is more than one test. A test's index in the offered
 * list also numbers its button and is what choose() returns, so the list must keep its order until
 * the choice is used.
 */
#include "app/test_choice.h"

#include "kit/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>

namespace app {

namespace {
constexpr int kChooserWidth = 640;
constexpr int kButtonHeight = 40;
constexpr int kButtonGap = 12;
constexpr int kButtonsTop = 72;
}  // namespace

QStringList testFolders()
{
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("scribbix-test/tests"));
    // The system may name a folder twice, which would offer its tests twice; the first mention
    // keeps its place.
    folders.removeDuplicates();
    return folders;
}

OfferedTests offeredTests()
{
    OfferedTests offered;
    offered.tests.push_back(quiz::compiledInTest());
    for (const QString& folder : testFolders()) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name)) {
            // Caught per file, so one faulty file does not keep the others from being offered.
            try {
                offered.tests.push_back(quiz::loadTest(dir.filePath(name)));
            } catch (const quiz::TestFileError& e) {
                offered.refused << QString::fromUtf8(e.what());
            }
        }
    }
    return offered;
}

QString refusedText(const QStringList& refused)
{
    QStringList parts;
    for (const QString& fault : refused) {
        // The fault text is split at its first ": ", so "a.json: no title" gives the file "a.json"
        // and the fault "no title"; later colons stay in the fault.
        const qsizetype colon = fault.indexOf(QLatin1String(": "));
        parts << QCoreApplication::translate("messages", "Тест из файла «%1» не открыт: в файле есть ошибки.\n%2")
                     .arg(fault.left(colon), fault.mid(colon + 2));
    }
    return parts.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") +
           QCoreApplication::translate("messages", "Остальные тесты можно проходить.");
}

// The height grows with the list: three tests give 72 + 3 * (40 + 12) + 12 = 240.
TestChooser::TestChooser(kit::Toolkit& kit, const std::vector<quiz::Test>& tests)
    : kit::Form(kit, QStringLiteral("choice"),
                QSize(kChooserWidth, kButtonsTop + int(tests.size()) * (kButtonHeight + kButtonGap) + kButtonGap),
                QCoreApplication::translate("choice", "Выбор теста"))
{
    kit::Description d{{.name = "lbl1", .kind = kit::Kind::Label, .at = {24, 20, 592, 33},
                        .caption = QT_TRANSLATE_NOOP("choice", "Какой тест ты будешь проходить?"), .fontPx = 24,
                        .colour = kit::colour::windowText}};
    // The description takes plain pointers into these texts, so both lists are filled completely
    // before the next loop takes any.
    for (size_t i = 0; i < tests.size(); ++i) {
        names_.push_back("btn" + QByteArray::number(qulonglong(i + 1)));
        titles_.push_back(tests[i].title.toUtf8());
    }
    for (size_t i = 0; i < tests.size(); ++i) {
        d.push_back({.name = names_[i].constData(), .kind = kit::Kind::Button,
                     .at = {24, kButtonsTop + int(i) * (kButtonHeight + kButtonGap), 592, kButtonHeight},
                     .caption = titles_[i].constData(), .fontPx = 19});
    }
    build(d);
    for (size_t i = 0; i < tests.size(); ++i)
        onClick(QString::fromUtf8(names_[i]), [this, i] {
            // Set before closing, since closing ends the loop in choose(), which then reads it.
            chosen_ = i;
            close();
        });
}

std::optional<size_t> TestChooser::choose()
{
    QEventLoop loop;
    // The handler refers to the local loop, so it is set before the window shows and cleared
    // before the loop goes away. Closing without a button leaves the result empty.
    onClose = [&loop] { loop.quit(); };
    show();
    loop.exec();
    onClose = {};
    return chosen_;
}

bool chooseTheTest(kit::Toolkit& kit)
{
    OfferedTests offered = offeredTests();
    if (!offered.refused.isEmpty())
        kit.dialogs.message(kit.title, refusedText(offered.refused));
    if (offered.tests.size() == 1)
        return true;
    const std::optional<size_t> chosen = TestChooser(kit, offered.tests).choose();
    // The chooser is a temporary and already gone here, so the test can be moved out of the list
    // it was given.
    if (chosen)
        quiz::useTest(std::move(offered.tests[*chosen]));
    return chosen.has_value();
}

}  // namespace app
