#include "quiz/journal.h"

#include "kit/safe_file.h"
#include "quiz/bank.h"
#include "quiz/journal_page.h"

#include <QDir>
#include <QFileInfo>

namespace quiz {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");
const QString kRight = QStringLiteral("верно");
const QString kWrong = QStringLiteral("неверно");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");
constexpr int kPupilFields = 6;  // date, name, surname, class digit, class letter, right count
constexpr int kFieldsPerQuestion = 3;

QByteArray csvField(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    if (!bytes.contains(';') && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n'))
        return bytes;
    return '"' + bytes.replace('"', "\"\"") + '"';
}

// A spreadsheet takes a field that starts with one of these for a formula (and runs it). What
// the pupil typed is kept as text there by a leading apostrophe, which the page leaves out;
// so that the page can tell, a typed apostrophe before such a start gets one more.
bool readAsFormula(const QString& value)
{
    return !value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front());
}

bool guarded(const QString& field)
{
    return field.startsWith(u'\'') && (readAsFormula(field.mid(1)) || field.mid(1).startsWith(u'\''));
}

QString asText(const QString& typed) { return readAsFormula(typed) || guarded(typed) ? u'\'' + typed : typed; }

QString typedFrom(const QString& field) { return guarded(field) ? field.mid(1) : field; }

QByteArray csvLine(const QStringList& fields)
{
    QByteArrayList quoted;
    for (const QString& f : fields)
        quoted << csvField(f);
    return quoted.join(';') + kLineEnd;
}

QString reasonFor(const FileProblem& p)
{
    switch (p.kind) {
    case FileProblem::None: break;
    case FileProblem::NoAccess: return QStringLiteral("нет права записывать в эту папку или в этот файл");
    case FileProblem::InUse: return QStringLiteral("файл открыт в другой программе, его нужно там закрыть");
    case FileProblem::ReadOnlyDisk: return QStringLiteral("диск открыт только для чтения");
    case FileProblem::NoSpace: return QStringLiteral("на диске не осталось места");
    case FileProblem::IsFolder: return QStringLiteral("на месте файла стоит папка с тем же именем");
    case FileProblem::NoFolder: return QStringLiteral("рабочая папка программы недоступна");
    case FileProblem::Other: break;
    }
    return QStringLiteral("ошибка записи (код %1)").arg(p.systemCode);
}

QString folderLine()
{
    return QStringLiteral("Папка: %1").arg(QDir::toNativeSeparators(QDir::currentPath()));
}

// Said whatever became of the result file, whose own box comes first when it failed.
QString journalTrouble(const FileProblem& p)
{
    return QStringLiteral("Результат теста не удалось записать в журнал «%1»: %2.\n%3\nПрежние записи журнала не тронуты.")
        .arg(kJournalFileName, reasonFor(p), folderLine());
}

QString pageTrouble(const FileProblem& p)
{
    return QStringLiteral("Результат теста записан в журнал «%1», но страницу «%2» обновить не удалось: %3.\n%4")
        .arg(kJournalFileName, kJournalPageName, reasonFor(p), folderLine());
}

// The page goes through the same safe writer as the result file: a temporary file renamed
// over the old page, its leftovers of a crash cleared by the next write.
FileProblem replacePage(const QByteArray& page)
{
    try {
        kit::platformFileWriter().replace(kJournalPageName.toStdString(), {page.constData(), size_t(page.size())});
        return {};
    } catch (const kit::FileError& e) {
        if (QFileInfo(kJournalPageName).isDir())
            return {FileProblem::IsFolder, e.code};
        return problemForSystemError(e.code);
    }
}

}  // namespace

QByteArray journalHeader()
{
    QStringList fields{QStringLiteral("Дата и время"), QStringLiteral("Имя"), QStringLiteral("Фамилия"),
                       QStringLiteral("Класс"), QStringLiteral("Буква"), QStringLiteral("Верных ответов")};
    for (int n = 1; n <= test().questionsPerTest; ++n)
        fields << QStringLiteral("Вопрос %1").arg(n) << QStringLiteral("Ответ %1").arg(n)
               << QStringLiteral("Итог %1").arg(n);
    return csvLine(fields);
}

QByteArray journalLine(const State& s, const QDateTime& finished)
{
    QStringList fields{finished.toString(kDateFormat), asText(s.pupil_name), asText(s.pupil_surname),
                       asText(s.class_no), asText(s.class_letter), QString::number(s.right_count)};
    for (size_t n = 0; n < size_t(test().questionsPerTest); ++n) {
        if (n < s.answered.size()) {
            const Answered& a = s.answered[n];
            fields << QString::number(a.question_id) << QString::number(a.chosen) << (a.right ? kRight : kWrong);
        } else {
            fields << QString() << QString() << QString();
        }
    }
    return csvLine(fields);
}

// Every double quote opens or closes a quoted field, a doubled one inside it included, so an
// odd count means the text ends inside a quoted field.
QByteArray journalLead(const QByteArray& journal)
{
    if (journal.isEmpty())
        return kByteOrderMark + journalHeader();
    const bool openQuote = journal.count('"') % 2 != 0;
    if (!openQuote && journal.endsWith('\n'))
        return {};
    if (!openQuote && journal.endsWith('\r'))
        return "\n";  // torn between the two bytes of the line end
    return (openQuote ? QByteArray("\"") : QByteArray()) + kLineEnd;
}

std::vector<QStringList> csvRecords(const QByteArray& text)
{
    std::vector<QStringList> records;
    QStringList record;
    QByteArray field;
    bool quoted = false;
    bool any = false;  // the record under way has begun
    const qsizetype start = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const auto endField = [&] {
        record << QString::fromUtf8(field);
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(record);
        record.clear();
        any = false;
    };
    for (qsizetype i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ';') {
            endField();
            any = true;
        } else if (c == '\n') {
            endRecord();
        } else if (c != '\r') {
            field += c;
            any = true;
        }
    }
    if (any || !field.isEmpty())
        endRecord();
    return records;
}

std::vector<JournalRow> journalRows(const QByteArray& journal)
{
    std::vector<JournalRow> rows;
    for (const QStringList& r : csvRecords(journal)) {
        if (r.size() != kPupilFields + kFieldsPerQuestion * test().questionsPerTest)
            continue;
        JournalRow row;
        row.finished = QDateTime::fromString(r[0], kDateFormat);
        bool countOk = false;
        row.right = r[5].toInt(&countOk);
        if (!row.finished.isValid() || !countOk)
            continue;  // the header, or a line mended after it was torn
        row.name = typedFrom(r[1]);
        row.surname = typedFrom(r[2]);
        row.classNo = typedFrom(r[3]);
        row.classLetter = typedFrom(r[4]);
        for (int n = 0; n < test().questionsPerTest; ++n) {
            const qsizetype at = kPupilFields + kFieldsPerQuestion * n;
            const int question = r[at].toInt();
            const int chosen = r[at + 1].toInt();
            if (question >= 1 && question <= int(bank().size()) && chosen >= 1 && chosen <= 4)
                row.answers.push_back({question, chosen, r[at + 2] == kRight});
        }
        rows.push_back(row);
    }
    return rows;
}

QString keepInJournal(const State& state, const QDateTime& finished)
{
    LockedAppendFile journal(kJournalFileName.toStdString());
    if (journal.problem())
        return journalTrouble(journal.problem());
    const QByteArray before = QByteArray::fromStdString(journal.contents());
    if (journal.problem())
        return journalTrouble(journal.problem());
    const QByteArray added = journalLead(before) + journalLine(state, finished);
    if (const FileProblem p = journal.append({added.constData(), size_t(added.size())}))
        return journalTrouble(p);
    if (const FileProblem p = replacePage(journalPage(journalRows(before + added))))
        return pageTrouble(p);
    return {};
}

}  // namespace quiz
