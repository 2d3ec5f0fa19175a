/*
 * Turns the JSON text of a test into a Test, checks it, keeps the one in use, and ties its entries
 * to the widgets on screen. loadTest reads a file, parseTest judges its structure and stops at the
 * first wrong value, then checkTest judges the values and gathers their faults; each failure
 * leaves as a TestFileError whose text names the place. test() settles which test is in use, and
 * bank() and entry() read from it. addBankComponents describes the widgets by generated names,
 * BankUi::resolve finds them again by the same names, and answerClick records and shows an answer.
 */
#include "quiz/bank.h"

#include "kit/fonts.h"
#include "kit/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <stdexcept>

namespace quiz {

namespace {

constexpr int kQuestionFontPx = 24;
constexpr int kAnswerFontPx = 19;
// The leading colon marks a Qt resource path. loadTest looks for that colon, so that no picture
// folder is sought beside the compiled-in file.
const QString kCompiledIn = QStringLiteral(":/test/test.json");
// Where a fault lies.
const char* const kTheTest = QT_TRANSLATE_NOOP("test file", "тест");
// QT_TRANSLATE_NOOP only marks the text for the translation tools; the constant stays untranslated
// until it goes through say() where it is used.
const char* const kEntry = QT_TRANSLATE_NOOP("test file", "вопрос %1");
const char* const kAnswer = QT_TRANSLATE_NOOP("test file", "%1, ответ %2");
const char* const kPicture = QT_TRANSLATE_NOOP("test file", "%1, рисунок %2");
const char* const kGrade = QT_TRANSLATE_NOOP("test file", "оценка %1");

// The message travels as UTF-8 in the exception, so whoever catches it has to decode what() with
// fromUtf8, as loadTest does.
[[noreturn]] void fault(const QString& text) { throw TestFileError(text.toStdString()); }

// The faults are the teacher's to read, in the program's language.
QString say(const char* text) { return QCoreApplication::translate("test file", text); }

// Only an absent key is a fault here. A key whose value is null is returned like any other, and
// the caller's check of the type or count deals with it.
QJsonValue member(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: нет ключа «%2»")).arg(where, QLatin1String(key)));
    return v;
}

QString text(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = member(o, key, where);
    if (!v.isString())
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: «%2» — не текст")).arg(where, QLatin1String(key)));
    return v.toString();
}

// Kept as UTF-8 bytes because the component descriptions take plain char pointers, which can point
// straight into a stored QByteArray.
QByteArray utf8(const QJsonObject& o, const char* key, const QString& where) { return text(o, key, where).toUtf8(); }

int number(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = member(o, key, where);
    // toInt() gives 0 for a number that is not whole or does not fit an int, so comparing it with
    // the double finds both: 2.5 becomes 0 and differs, while 3.0 becomes 3 and passes.
    if (!v.isDouble() || v.toDouble() != double(v.toInt()))
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: «%2» — не целое число")).arg(where, QLatin1String(key)));
    return v.toInt();
}

std::vector<int> numbers(const QJsonObject& o, const char* key, size_t count, const QString& where)
{
    // toArray() gives an empty array for a value of another type, so that case ends in the count
    // fault below.
    const QJsonArray a = member(o, key, where).toArray();
    std::vector<int> result;
    for (const QJsonValue& v : a)
        if (v.isDouble())
            result.push_back(v.toInt());
    // Both counts are needed: with count 4, [1, 2, 3, "x"] yields too few numbers, while [1, 2, 3,
    // 4, "x"] yields four numbers from five elements.
    if (result.size() != count || size_t(a.size()) != count)
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: «%2» — не %3 целых числа")).arg(where, QLatin1String(key)).arg(count));
    return result;
}

QRect rect(const QJsonObject& o, const char* key, const QString& where)
{
    const std::vector<int> r = numbers(o, key, 4, where);
    // The file gives left, top, width and height, in QRect's own order, not two corners.
    return {r[0], r[1], r[2], r[3]};
}

PictureOrder pictureOrder(const QJsonObject& o, const QString& where)
{
    static const std::map<QString, PictureOrder> orders{{QStringLiteral("afterAnswers"), PictureOrder::AfterAnswers},
                                                        {QStringLiteral("afterQuestion"), PictureOrder::AfterQuestion},
                                                        {QStringLiteral("beforeQuestion"), PictureOrder::BeforeQuestion}};
    // This key may be left out, unlike those read through member(); a value that is present must
    // still be one of the three names.
    if (!o.contains(QLatin1String("pictureOrder")))
        return PictureOrder::AfterAnswers;
    const auto it = orders.find(text(o, "pictureOrder", where));
    if (it == orders.end())
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: «pictureOrder» — не afterAnswers, не afterQuestion и не beforeQuestion")).arg(where));
    return it->second;
}

Grade parseGrade(const QJsonObject& o, const QString& where)
{
    Grade g;
    g.fromPercent = number(o, "fromPercent", where);
    g.word = text(o, "word", where);
    const QJsonArray lines = member(o, "lines", where).toArray();
    // g.lines has a fixed size, so the count must match exactly before the loop indexes both side
    // by side.
    if (size_t(lines.size()) != g.lines.size())
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: строк %2, а нужно %3")).arg(where).arg(lines.size()).arg(g.lines.size()));
    for (size_t i = 0; i < g.lines.size(); ++i) {
        if (!lines[qsizetype(i)].isString())
            fault(say(QT_TRANSLATE_NOOP("test file", "%1: строка %2 — не текст")).arg(where).arg(i + 1));
        g.lines[i] = lines[qsizetype(i)].toString();
    }
    return g;
}

// number_ counts from 1 and comes from the entry's position in the file, so moving an entry
// changes its number and the name of every widget made for it.
Entry parseEntry(const QJsonObject& o, int number_)
{
    const QString where = say(kEntry).arg(number_);
    Entry e;
    e.number = number_;
    // The names are stored in the entry, not made on demand, because addBankComponents hands out
    // pointers to their bytes.
    e.panel = panelName(number_);
    e.questionLabel = questionLabelName(number_);
    e.topic = text(o, "topic", where);
    // A value that is not an object becomes an empty one, and the first key looked up in it is
    // then reported as missing.
    const QJsonObject q = member(o, "question", where).toObject();
    const QString question = say(QT_TRANSLATE_NOOP("test file", "%1, вопрос")).arg(where);
    e.questionAt = rect(q, "at", question);
    e.question = utf8(q, "text", question);
    const QJsonArray answers = member(o, "answers", where).toArray();
    if (answers.size() != 4)
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: ответов %2, а нужно 4")).arg(where).arg(answers.size()));
    for (size_t j = 0; j < 4; ++j) {
        const QJsonObject a = answers[qsizetype(j)].toObject();
        const QString at = say(kAnswer).arg(where).arg(j + 1);
        const std::vector<int> size = numbers(a, "size", 2, at);
        e.answers[j] = {answerLabelName(number_, int(j + 1)), utf8(a, "text", at), number(a, "top", at),
                        QSize(size[0], size[1])};
    }
    e.right = number(o, "right", where);
    for (const QJsonValue& v : member(o, "pictures", where).toArray()) {
        const QJsonObject p = v.toObject();
        // Taken before the push, so the first picture is number 1, in step with the answers, which
        // also count from 1.
        const int n = int(e.pictures.size() + 1);
        e.pictures.push_back({pictureComponentName(number_, n), utf8(p, "picture", where), rect(p, "at", where)});
    }
    e.order = pictureOrder(o, where);
    return e;
}

// A key of the file where it stands: the objects and arrays it lies in from the outermost
// (an array's element by its index), and its line.
struct KeyAt {
    // For the topic of the third entry this is "entries", "2"; for a key of the outermost object
    // it is empty.
    QStringList path;
    QString key;
    int line = 0;
};

// Every key of a file already read as JSON, with its line, which Qt's reader does not tell.
std::vector<KeyAt> keysWithLines(const QByteArray& json)
{
    struct Level {
        bool object;
        QString name;  // in its parent: a key or an index
        int index = 0;
        QString key;
        // In an object, true while the next string is a key and false from that key to the
        // following comma, which is how a key is told from a text value. It has no meaning in an
        // array.
        bool atKey = true;
    };
    std::vector<Level> levels;
    std::vector<KeyAt> keys;
    int line = 1;
    // Starts at 1 because the outermost level has no name.
    const auto path = [&] {
        QStringList names;
        for (size_t i = 1; i < levels.size(); ++i)
            names << levels[i].name;
        return names;
    };
    // Relies on the bytes having parsed as JSON already: the strings are closed and the brackets
    // pair up, so the scan looks only at quotes, brackets, commas and line ends and passes over
    // numbers, colons and literals.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const qsizetype begin = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. Brackets and commas inside a string are consumed here too and never reach
            // the branches below.
            for (++i; json[i] != '"'; ++i)
                i += json[i] == '\\' ? 1 : 0;
            Level& top = levels.back();
            if (top.object && top.atKey) {
                top.key = QString::fromUtf8(json.mid(begin, i - begin));
                top.atKey = false;
                // The object's own level is already on the stack, so path() names the object that
                // holds the key and leaves out the key itself.
                keys.push_back({path(), top.key, line});
            }
        } else if (c == '{' || c == '[') {
            // Read before the push, while back() is still the parent: the new level is named by
            // the parent's latest key, or by its index if the parent is an array.
            const QString name = levels.empty()          ? QString()
                                 : levels.back().object ? levels.back().key
                                                        : QString::number(levels.back().index);
            levels.push_back({.object = c == '{', .name = name, .index = 0, .key = {}, .atKey = true});
        } else if (c == '}' || c == ']') {
            levels.pop_back();
        } else if (c == ',') {
            Level& top = levels.back();
            // After a comma an object expects a key again, whereas an array moves on to its next
            // index.
            top.atKey = top.object;
            top.index += top.object ? 0 : 1;
        }
    }
    return keys;
}

// The keys each object of a test may have, by its path ("*" any one name or index).
const std::map<QString, QStringList>& schema()
{
    // A list holding "*" lets its object have any keys, as the captions under each form do. A new
    // key must be entered here as well as read in the parser, or files that use it are refused.
    static const std::map<QString, QStringList> keys{
        {QString(), {"title", "journalTitle", "pictures", "questionsPerTest", "grades", "texts", "entries"}},
        {QStringLiteral("grades/*"), {"fromPercent", "word", "lines"}},
        {QStringLiteral("texts"), {"form1", "form2", "form3", "form4", "form5"}},
        {QStringLiteral("texts/form1"), {"*"}},
        {QStringLiteral("texts/form2"), {"*"}},
        {QStringLiteral("texts/form3"), {"*"}},
        {QStringLiteral("texts/form4"), {"*"}},
        {QStringLiteral("texts/form5"), {"*"}},
        {QStringLiteral("entries/*"), {"topic", "question", "answers", "right", "pictures", "pictureOrder"}},
        {QStringLiteral("entries/*/question"), {"at", "text"}},
        {QStringLiteral("entries/*/answers/*"), {"top", "size", "text"}},
        {QStringLiteral("entries/*/pictures/*"), {"picture", "at"}},
    };
    return keys;
}

// Where a path lies, in the words of the faults: "тест", "вопрос 3, ответ 2", "оценка 1".
QString placeOf(const QStringList& path)
{
    // Paths hold indexes from 0, while the faults count from 1 as the entries do.
    const auto number = [](const QString& index) { return QString::number(index.toInt() + 1); };
    if (path.size() >= 2 && path[0] == QLatin1String("entries")) {
        const QString where = say(kEntry).arg(number(path[1]));
        // Four names or more lead into an answer or a picture: entries, 2, answers, 1 gives
        // "вопрос 3, ответ 2".
        if (path.size() >= 4)
            return say(path[2] == QLatin1String("answers") ? kAnswer : kPicture).arg(where, number(path[3]));
        // Among the paths in schema(), three names starting with entries can only be a question.
        if (path.size() == 3)
            return say(QT_TRANSLATE_NOOP("test file", "%1, вопрос")).arg(where);
        return where;
    }
    if (path.size() == 2 && path[0] == QLatin1String("grades"))
        return say(kGrade).arg(number(path[1]));
    return path.isEmpty() ? say(kTheTest) : path.join(u' ');
}

// Gathers every unknown key and throws once, so that all of them can be mended in one go.
void refuseUnknownKeys(const QByteArray& json)
{
    QStringList faults;
    for (const KeyAt& k : keysWithLines(json)) {
        QStringList pattern;
        for (const QString& name : k.path)
            pattern << (name.front().isDigit() ? QStringLiteral("*") : name);
        const auto allowed = schema().find(pattern.join(u'/'));
        // An object whose path is not in the schema is passed over. It lies under a key that is
        // itself reported, or under a known key that should hold another kind of value, so its
        // inner keys would only add noise.
        if (allowed == schema().end() || allowed->second.contains(QStringLiteral("*")) || allowed->second.contains(k.key))
            continue;
        faults << say(QT_TRANSLATE_NOOP("test file", "строка %1, %2: неизвестный ключ «%3»")).arg(k.line).arg(placeOf(k.path), k.key);
    }
    if (!faults.isEmpty())
        fault(faults.join(QStringLiteral("\n")));
}

// The part of a picture that is drawn: its frame, cut to the picture's stored size.
QRect drawnPart(const QString& folder, const Illustration& p)
{
    // Expects a picture that is known to exist; checkEntry makes sure of that first. The smaller
    // width and the smaller height are taken separately: a 300×200 frame with a stored 250×400
    // picture gives 250×200.
    const QSize stored = kit::storedPictureSize(folder, QString::fromUtf8(p.picture));
    return QRect(p.frame.topLeft(), p.frame.size().boundedTo(stored));
}

// The words of a text, small letters, one blank between: what a topic is compared by.
QString words(const QString& text)
{
    // Other characters become blanks instead of vanishing, so words joined by a dash or comma stay
    // apart; simplified() then folds the runs of blanks.
    QString plain;
    for (const QChar c : text)
        plain += c.isLetterOrNumber() ? c.toLower() : QChar(u' ');
    return plain.simplified();
}

// Adds to faults and goes on, so one pass reports everything wrong with the entry.
void checkEntry(const Test& test, const Entry& e, QStringList& faults)
{
    const QString where = say(kEntry).arg(e.number);
    // The journal page shows the topics where a pupil may read them.
    for (size_t j = 0; j < e.answers.size(); ++j) {
        // mid(3) drops the "1. " in front, whose presence is checked separately below.
        const QString answer = words(QString::fromUtf8(e.answers[j].caption).mid(3));
        // An answer with no letters or digits is skipped, since every topic contains the empty
        // string. "2. Париж" is compared as "париж" and is found in the topic "Столица: Париж".
        if (!answer.isEmpty() && words(e.topic).contains(answer))
            faults << say(QT_TRANSLATE_NOOP("test file", "%1: тема называет ответ %2")).arg(where).arg(j + 1);
    }
    for (size_t j = 0; j < e.answers.size(); ++j)
        if (!e.answers[j].caption.startsWith(QByteArray::number(qulonglong(j + 1)) + ". "))
            faults << say(QT_TRANSLATE_NOOP("test file", "%1: ответ %2 начинается не с «%2. »")).arg(where).arg(j + 1);
    if (e.right < 1 || e.right > 4)
        faults << say(QT_TRANSLATE_NOOP("test file", "%1: верный ответ %2 — не от 1 до 4")).arg(where).arg(e.right);
    if (e.pictures.empty())
        faults << say(QT_TRANSLATE_NOOP("test file", "%1: нет рисунка")).arg(where);
    const QRect panel(QPoint(0, 0), kPanelSize);
    for (const Illustration& p : e.pictures) {
        const QString name = QString::fromUtf8(p.picture);
        const QString folder = QString::fromUtf8(test.pictures);
        // The size is tested first because an invalid one would make the drawn part meaningless,
        // so a missing picture gives one fault and not two.
        if (!kit::storedPictureSize(folder, name).isValid())
            faults << say(QT_TRANSLATE_NOOP("test file", "%1: рисунка %2 нет в папке %3")).arg(where, name, folder);
        else if (!panel.contains(drawnPart(folder, p)))
            faults << say(QT_TRANSLATE_NOOP("test file", "%1: рисунок %2 выходит за край панели")).arg(where, name);
    }
}

}  // namespace

// Judges only the shape of the file: keys, types and counts. Ranges, thresholds and pictures are
// left to checkTest, which needs the finished Test.
Test parseTest(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull())
        fault(say(QT_TRANSLATE_NOOP("test file", "это не JSON: ошибка в байте %1 (%2)")).arg(error.offset).arg(error.errorString()));
    // Comes before any field is read, so a misspelt required key is reported by its line and its
    // wrong name, not merely as the right key missing.
    refuseUnknownKeys(json);
    const QJsonObject o = doc.object();
    const QString where = say(kTheTest);
    Test t;
    t.title = text(o, "title", where);
    t.journalTitle = text(o, "journalTitle", where);
    t.pictures = utf8(o, "pictures", where);
    t.questionsPerTest = number(o, "questionsPerTest", where);
    const QJsonArray grades = member(o, "grades", where).toArray();
    if (size_t(grades.size()) != kGrades)
        fault(say(QT_TRANSLATE_NOOP("test file", "%1: оценок %2, а нужно %3")).arg(where).arg(grades.size()).arg(kGrades));
    for (size_t g = 0; g < kGrades; ++g)
        t.grades[g] = parseGrade(grades[qsizetype(g)].toObject(), say(kGrade).arg(g + 1));
    const QJsonObject texts = member(o, "texts", where).toObject();
    // Neither the windows nor the captions are required here, so what the file leaves out is
    // simply absent from t.texts.
    for (auto window = texts.begin(); window != texts.end(); ++window) {
        const QJsonObject captions = window.value().toObject();
        for (auto c = captions.begin(); c != captions.end(); ++c)
            t.texts[window.key()][c.key()] = c.value().toString().toUtf8();
    }
    const QJsonArray entries = member(o, "entries", where).toArray();
    for (qsizetype k = 0; k < entries.size(); ++k)
        t.entries.push_back(parseEntry(entries[k].toObject(), int(k + 1)));
    return t;
}

QStringList checkTest(const Test& test)
{
    QStringList faults;
    if (test.questionsPerTest < 1 || test.questionsPerTest > int(test.entries.size()))
        faults << say(QT_TRANSLATE_NOOP("test file", "тест задаёт вопросов: %1, а их в нём %2"))
                      .arg(test.questionsPerTest)
                      .arg(test.entries.size());
    for (size_t g = 0; g < kGrades; ++g) {
        const int from = test.grades[g].fromPercent, below = g == 0 ? -1 : test.grades[g - 1].fromPercent;
        // The first grade must start at 0, and each later one above the grade before it and at
        // most at 100, so the grades cover every result without overlap: 0 then 50 passes, but
        // another 50 after that is a fault.
        if (g == 0 ? from != 0 : from <= below || from > 100)
            faults << (g == 0 ? say(QT_TRANSLATE_NOOP("test file", "%1: ставится от %2 % вопросов, а должна от 0 %"))
                              : say(QT_TRANSLATE_NOOP("test file", "%1: ставится от %2 % вопросов, а должна от большей доли, чем оценка до неё, и не больше 100 %")))
                              .arg(say(kGrade).arg(g + 1))
                              .arg(from);
    }
    for (const Entry& e : test.entries)
        checkEntry(test, e, faults);
    return faults;
}

Test loadTest(const QString& path)
{
    QFile file(path);
    // Thrown outside the try below because this message already names the path, which the handler
    // would put in front a second time.
    if (!file.open(QIODevice::ReadOnly))
        throw TestFileError(say(QT_TRANSLATE_NOOP("test file", "%1: файл не читается (%2)")).arg(path, file.errorString()).toStdString());
    try {
        Test t = parseTest(file.readAll());
        // A picture folder beside the file is the file's own; any other name is compiled in.
        const QDir beside = QFileInfo(path).dir();
        // Has to precede checkTest, which looks the pictures up in this folder. The absolute path
        // keeps the folder valid whatever the current directory is later.
        if (const QString own = QString::fromUtf8(t.pictures); !path.startsWith(u':') && beside.exists(own))
            t.pictures = beside.absoluteFilePath(own).toUtf8();
        if (const QStringList faults = checkTest(t); !faults.isEmpty())
            fault(faults.join(QStringLiteral("\n")));
        return t;
    } catch (const TestFileError& e) {
        // Puts the path before the message; compiledInTest depends on finding it there to swap in
        // another name.
        throw TestFileError(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(e.what())).toStdString());
    }
}

namespace {
// Empty until useTest is called or test() loads the default file. As a local static it is built on
// first use, whatever order other globals are initialised in.
std::optional<Test>& chosenTest()
{
    static std::optional<Test> chosen;
    return chosen;
}

QString& defaultFile()
{
    static QString path;
    return path;
}
}  // namespace

// Replaces the test in place, so references from test(), bank() and entry(), and the pointers in
// descriptions already made, must not be used after this.
void useTest(Test t) { chosenTest() = std::move(t); }

// Only notes the path; the file is read at the first test() call that finds no test chosen. Once a
// test is chosen, a new default has no effect.
void useTestFileByDefault(const QString& path) { defaultFile() = path; }

const Test& compiledInTest()
{
    // A fault names the file it was compiled from, not the resource.
    static const Test compiledIn = [] {
        // If this throws, the static stays uninitialised and the next call reads the resource
        // again.
        try {
            return loadTest(kCompiledIn);
        } catch (const TestFileError& e) {
            const QString text = QString::fromUtf8(e.what()).replace(kCompiledIn, QStringLiteral(SCRIBBIX_TEST_FILE));
            throw TestFileError(text.toStdString());
        }
    }();
    return compiledIn;
}

const Test& test()
{
    // A chosen test comes first, then the default file, then the compiled-in test. When the file
    // is faulty the exception passes to the caller and nothing is stored, so the next call tries
    // the file again.
    if (!chosenTest() && !defaultFile().isEmpty())
        chosenTest() = loadTest(defaultFile());
    return chosenTest() ? *chosenTest() : compiledInTest();
}

const std::vector<Entry>& bank() { return test().entries; }

// The names are the link between addBankComponents and BankUi::resolve: entry 3 has "entry3",
// "entry3_question", "entry3_answer1" and "entry3_picture1".
QByteArray panelName(int k) { return "entry" + QByteArray::number(k); }
QByteArray questionLabelName(int k) { return panelName(k) + "_question"; }
QByteArray answerLabelName(int k, int j) { return panelName(k) + "_answer" + QByteArray::number(j); }
QByteArray pictureComponentName(int k, int n) { return panelName(k) + "_picture" + QByteArray::number(n); }

const Entry& entry(int k)
{
    // k counts from 1, so entry(1) is the first element; 0 or one past the size throws instead of
    // reading outside the vector.
    if (k < 1 || k > int(bank().size()))
        throw std::out_of_range("no bank entry " + std::to_string(k));
    return bank()[size_t(k - 1)];
}

// Describes what lies on each entry's panel; the panel is only named as parent and has to be
// described elsewhere. The descriptions point into the test's own strings, so the test must stay
// in use as long as they do.
void addBankComponents(kit::Description& d)
{
    const char* folder = test().pictures.constData();
    for (const Entry& e : bank()) {
        const auto question = [&] {
            d.push_back({.name = e.questionLabel.constData(), .kind = kit::Kind::Label, .parent = e.panel.constData(),
                         .at = e.questionAt, .caption = e.question.constData(), .fontPx = kQuestionFontPx, .colour = kit::colour::windowText});
        };
        const auto answers = [&] {
            for (const Answer& a : e.answers)
                d.push_back({.name = a.label.constData(), .kind = kit::Kind::Label, .parent = e.panel.constData(),
                             .at = {QPoint(kAnswerLeft, a.top), a.size}, .caption = a.caption.constData(),
                             .fontPx = kAnswerFontPx, .colour = kit::colour::blue, .hand = true});
        };
        const auto pictures = [&] {
            for (const Illustration& p : e.pictures)
                d.push_back({.name = p.name.constData(), .kind = kit::Kind::Picture, .parent = e.panel.constData(),
                             .at = p.frame, .picture = p.picture.constData(), .pictureFolder = folder});
        };
        // The question comes before its answers in each case; only the place of the pictures in d
        // differs.
        switch (e.order) {
        case PictureOrder::AfterAnswers:
            question();
            answers();
            pictures();
            break;
        case PictureOrder::AfterQuestion:
            question();
            pictures();
            answers();
            break;
        case PictureOrder::BeforeQuestion:
            pictures();
            question();
            answers();
            break;
        }
    }
}

void BankUi::resolve(const kit::Form& w)
{
    // Lets resolve be called again without doubling the entries, which are filled in bank order,
    // so entry k lies at index k - 1.
    entries.clear();
    for (const Entry& e : bank()) {
        EntryUi& ui = entries.emplace_back();
        ui.panel = w.panel(e.panel);
        ui.question = w.label(e.questionLabel);
        for (size_t j = 0; j < e.answers.size(); ++j)
            ui.answers[j] = w.label(e.answers[j].label);
    }
    pnl_yes = w.panel("pnl_yes");
    pnl_no = w.panel("pnl_no");
    lbl_yes = w.label("lbl_yes");
    lbl_no = w.label("lbl_no");
    btn1 = w.button("btn1");
    pnl_wait = w.panel("pnl_wait");
    lbl104 = w.label("lbl104");
}

void answerClick(const screen::Context& c, const BankUi& ui, int k, int j)
{
    // All the answers are disabled, not just the clicked one: a disabled Qt widget gets no mouse
    // clicks, so the question cannot be answered twice and counted twice.
    for (kit::Label* answer : ui.entry(k).answers)
        answer->setEnabled(false);
    // j counts from 1, as the right answer in the file does: with right at 3, only a click with j
    // = 3 counts.
    const bool right = j == entry(k).right;
    (right ? ui.pnl_yes : ui.pnl_no)->show();
    (right ? ui.lbl_yes : ui.lbl_no)->show();
    ui.btn1->show();
    if (right)
        ++c.state.right_count;
    // Wrong answers are recorded too, with the entry, the answer picked and the verdict, whereas
    // right_count grows only for right ones.
    c.state.answered.push_back({k, j, right});
    ui.pnl_wait->hide();
    ui.lbl104->hide();
    c.sounds.play(right ? screen::Cue::Yes : screen::Cue::No);
}

}  // namespace quiz
