#include "quiz/journal.h"

#include "kit/outbox.h"
#include "kit/safe_file.h"
#include "kit/windows1251.h"
#include "quiz/bank.h"
#include "quiz/journal_page.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <algorithm>
#include <memory>
#include <optional>

namespace quiz {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");
const QString kRight = QStringLiteral("верно");
const QString kWrong = QStringLiteral("неверно");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");
const QString kDateColumn = QStringLiteral("Дата и время");
constexpr int kPupilFields = 6;  // date, name, surname, class digit, class letter, right count
constexpr int kFieldsPerQuestion = 3;
constexpr qsizetype kBlock = 64 * 1024;  // what a journal is read in at a time

// The journal's own columns, in the order a new journal has them. Their names, and "верно"
// and "неверно", are not translated: they are the file's format, which every computer of a
// class writes and reads whatever its desktop's language.
const QStringList& ourColumns()
{
    static const QStringList columns = [] {
        QStringList c{kDateColumn, QStringLiteral("Имя"), QStringLiteral("Фамилия"), QStringLiteral("Класс"),
                      QStringLiteral("Буква"), QStringLiteral("Верных ответов")};
        for (int n = 1; n <= test().questionsPerTest; ++n)
            c << QStringLiteral("Вопрос %1").arg(n) << QStringLiteral("Ответ %1").arg(n) << QStringLiteral("Итог %1").arg(n);
        return c;
    }();
    return columns;
}

QByteArray csvField(const QString& value, char separator)
{
    QByteArray bytes = value.toUtf8();
    if (!bytes.contains(separator) && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n'))
        return bytes;
    return '"' + bytes.replace('"', "\"\"") + '"';
}

}  // namespace

QByteArray csvLine(const QStringList& fields, char separator, const QByteArray& lineEnd)
{
    QByteArrayList quoted;
    for (const QString& f : fields)
        quoted << csvField(f, separator);
    return quoted.join(separator) + lineEnd;
}

namespace {

// A spreadsheet takes a field that starts with one of these for a formula (and runs it). What
// the pupil typed is kept as text there by a leading apostrophe, which the page leaves out;
// so that the page can tell, a typed apostrophe before such a start gets one more.
bool readAsFormula(const QString& value)
{
    return !value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front());
}

bool guarded(const QString& field)
{
    // True for a field whose first apostrophe typedFrom must take off. '=1 and ''abc qualify; 'abc
    // does not, and stays as typed.
    return field.startsWith(u'\'') && (readAsFormula(field.mid(1)) || field.mid(1).startsWith(u'\''));
}

// Undone exactly by typedFrom: =1 is stored as '=1, and a typed '=1 as ''=1, and each loses one
// apostrophe on the way back.
QString asText(const QString& typed) { return readAsFormula(typed) || guarded(typed) ? u'\'' + typed : typed; }

QString typedFrom(const QString& field) { return guarded(field) ? field.mid(1) : field; }

// A date and time as a spreadsheet may have rewritten it: ISO 8601 ("2026-03-02T09:05:07",
// with a blank for the T too), or day first, "02.03.2026 09:05:07", "2.3.26 9:05", or the date
// alone. Invalid for anything else.
QDateTime dateFrom(QStringView text)
{
    int parts[6] = {};
    int count = 0;
    int firstDigits = 0;
    bool inNumber = false;
    for (const QChar c : text.trimmed()) {
        if (c.isDigit()) {
            if (!inNumber && count == 6)
                return {};
            if (!inNumber)
                ++count;
            inNumber = true;
            parts[count - 1] = parts[count - 1] * 10 + c.digitValue();
            if (count == 1)
                ++firstDigits;
            if (parts[count - 1] > 9999)
                return {};
        } else if (QStringView(u".-/ T:").contains(c)) {
            inNumber = false;
        } else {
            return {};
        }
    }
    if (count < 3 || count == 4)
        return {};
    int year = firstDigits == 4 ? parts[0] : parts[2];
    const int month = parts[1];
    const int day = firstDigits == 4 ? parts[2] : parts[0];
    if (firstDigits != 4 && year < 100)
        year += 2000;
    const QDate date(year, month, day);
    const QTime time(parts[3], parts[4], parts[5]);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// The records of a CSV text fed in blocks, each record's fields handed on as they stand in
// the file, unquoted. The separator is the one of ";" and "," the first line has more of
// outside quotes; a leading byte-order mark is skipped. It also keeps what the next line
// added needs: where the text ends, and the first line's line end.
class CsvStream {
public:
    explicit CsvStream(std::function<void(const QByteArrayList&)> record) : record_(std::move(record)) {}

    void feed(const char* data, qsizetype size)
    {
        if (!begun_) {
            head_.append(data, size);
            if (!firstLineIn(head_) && head_.size() < kBlock)
                return;
            begin();
            return;
        }
        for (qsizetype i = 0; i < size; ++i)
            step(data[i]);
    }
    void end()
    {
        if (!begun_)
            begin();
        if (pendingQuote_)
            quoted_ = pendingQuote_ = false;
        if (any_ || !field_.isEmpty())
            endRecord();
    }

    char separator() const { return separator_; }
    bool marked() const { return marked_; }
    bool empty() const { return !last_; }  // nothing after the mark
    bool openQuote() const { return quoted_; }
    char last() const { return last_; }
    const QByteArray& lineEnd() const { return lineEnd_; }

private:
    // Whether the text holds a whole first line, and that line's separator and line end.
    bool firstLineIn(const QByteArray& text)
    {
        bool quoted = false;
        int semicolons = 0, commas = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == ';')
                ++semicolons;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == '\n') {
                lineEnd_ = i > 0 && text[i - 1] == '\r' ? kLineEnd : QByteArray("\n");
                separator_ = commas > semicolons ? ',' : ';';
                return true;
            }
        }
        separator_ = commas > semicolons ? ',' : ';';
        return false;
    }
    void begin()
    {
        begun_ = true;
        firstLineIn(head_);
        marked_ = head_.startsWith(kByteOrderMark);
        const QByteArray head = std::exchange(head_, {});
        for (qsizetype i = marked_ ? kByteOrderMark.size() : 0; i < head.size(); ++i)
            step(head[i]);
    }
    void step(char c)
    {
        last_ = c;
        if (pendingQuote_) {
            pendingQuote_ = false;
            if (c == '"') {
                field_ += c;
                return;
            }
            quoted_ = false;
        }
        if (quoted_) {
            if (c == '"')
                pendingQuote_ = true;
            else
                field_ += c;
            return;
        }
        if (c == '"') {
            quoted_ = true;
            any_ = true;
        } else if (c == separator_) {
            endField();
            any_ = true;
        } else if (c == '\n') {
            endRecord();
        } else if (c != '\r') {
            field_ += c;
            any_ = true;
        }
    }
    void endField() { fields_ << std::exchange(field_, {}); }
    void endRecord()
    {
        endField();
        record_(fields_);
        fields_.clear();
        any_ = false;
    }

    std::function<void(const QByteArrayList&)> record_;
    QByteArray head_;  // the text until its first line is whole
    bool begun_ = false;
    bool marked_ = false;
    char separator_ = ';';
    QByteArray lineEnd_ = kLineEnd;
    QByteArrayList fields_;
    QByteArray field_;
    bool quoted_ = false;
    bool pendingQuote_ = false;  // a quote inside a quoted field: its end, or the first of two
    bool any_ = false;           // the record under way has begun
    char last_ = 0;
};

// A record's fields as text: UTF-8 when every one of them is, else Windows-1251.
QStringList decoded(const QByteArrayList& raw, bool* utf8)
{
    *utf8 = std::all_of(raw.begin(), raw.end(), [](const QByteArray& f) { return QUtf8StringView(f).isValidUtf8(); });
    QStringList fields;
    fields.reserve(raw.size());
    for (const QByteArray& f : raw) {
        if (*utf8) {
            fields << QString::fromUtf8(f);
        } else {
            const std::u16string text = kit::fromWindows1251({f.constData(), size_t(f.size())});
            fields << QString::fromUtf16(text.data(), qsizetype(text.size()));
        }
    }
    return fields;
}

// One journal file read as a stream: its rows handed on, and what adding to it needs.
class JournalReader {
public:
    explicit JournalReader(const std::function<void(const JournalRow&)>& row)
        : row_(row), csv_([this](const QByteArrayList& raw) { record(raw); })
    {
        for (qsizetype i = 0; i < ourColumns().size(); ++i)
            at_.push_back(i);  // without a header, the journal's own order
    }

    void feed(const char* data, qsizetype size) { csv_.feed(data, size); }
    void end() { csv_.end(); }

    JournalCount count() const { return count_; }
    // A journal that is empty, or whose every line is UTF-8 under a header naming every one of
    // the journal's columns; a line torn off at its end is mended before the next.
    bool canAdd() const
    {
        // A line torn off mid-write may end inside a letter's bytes: that alone is no other encoding.
        const bool otherEncoding = otherEncoding_ || (lastForeign_ && csv_.last() == '\n');
        if (records_ == 0)
            return true;
        return !otherEncoding && !header_.isEmpty() && std::find(at_.begin(), at_.end(), -1) == at_.end();
    }
    // What goes before the first line added.
    QByteArray lead() const
    {
        if (csv_.empty())
            return (csv_.marked() ? QByteArray() : kByteOrderMark) + journalHeader();
        if (!csv_.openQuote() && csv_.last() == '\n')
            return {};
        if (!csv_.openQuote() && csv_.last() == '\r')
            return "\n";  // torn between the two bytes of the line end
        return (csv_.openQuote() ? QByteArray("\"") : QByteArray()) + csv_.lineEnd();
    }
    // A row as a line of this journal: its separator, line end and order of columns, with
    // nothing in a column of the teacher's own.
    QByteArray lineFor(const QStringList& values) const
    {
        if (header_.isEmpty())
            return csvLine(values);
        QStringList fields;
        for (const QString& name : header_)
            fields << values.value(ourColumns().indexOf(name.trimmed()));
        return csvLine(fields, csv_.separator(), csv_.lineEnd());
    }

private:
    void record(const QByteArrayList& raw)
    {
        ++records_;
        bool utf8 = true;
        const QStringList fields = decoded(raw, &utf8);
        otherEncoding_ = otherEncoding_ || lastForeign_;
        lastForeign_ = !utf8;
        if (std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.trimmed().isEmpty(); }))
            return;
        if (fields.value(0).trimmed() == kDateColumn || fields.contains(kDateColumn)) {
            if (header_.isEmpty())
                readHeader(fields);
            return;
        }
        if (std::optional<JournalRow> r = rowFrom(fields)) {
            ++count_.rows;
            row_(*r);
        } else {
            ++count_.unreadable;
        }
    }
    void readHeader(const QStringList& fields)
    {
        header_ = fields;
        for (qsizetype i = 0; i < ourColumns().size(); ++i) {
            const auto found = std::find_if(fields.begin(), fields.end(),
                                            [&](const QString& f) { return f.trimmed() == ourColumns()[i]; });
            at_[size_t(i)] = found == fields.end() ? -1 : qsizetype(found - fields.begin());
        }
    }
    // A field as it stands: a typed one keeps its blanks and line breaks.
    QString field(const QStringList& fields, int column) const
    {
        const qsizetype i = at_[size_t(column)];
        return i < 0 ? QString() : fields.value(i);
    }
    std::optional<JournalRow> rowFrom(const QStringList& fields) const
    {
        JournalRow row;
        row.finished = dateFrom(field(fields, 0));
        bool countOk = false;
        row.right = field(fields, 5).trimmed().toInt(&countOk);
        if (!row.finished.isValid() || !countOk)
            return std::nullopt;
        row.name = typedFrom(field(fields, 1));
        row.surname = typedFrom(field(fields, 2));
        row.classNo = typedFrom(field(fields, 3));
        row.classLetter = typedFrom(field(fields, 4));
        for (int n = 0; n < test().questionsPerTest; ++n) {
            const int at = kPupilFields + kFieldsPerQuestion * n;
            const int question = field(fields, at).trimmed().toInt();
            const int chosen = field(fields, at + 1).trimmed().toInt();
            if (question >= 1 && question <= int(bank().size()) && chosen >= 1 && chosen <= 4)
                row.answers.push_back({question, chosen, field(fields, at + 2).trimmed() == kRight});
        }
        return row;
    }

    const std::function<void(const JournalRow&)>& row_;
    CsvStream csv_;
    std::vector<qsizetype> at_;  // for each of the journal's columns, its place in a record; -1 for none
    QStringList header_;
    bool otherEncoding_ = false;  // a record before the last was not UTF-8
    bool lastForeign_ = false;    // nor was the last
    qint64 records_ = 0;
    JournalCount count_;
};

// Reads a whole source into the reader, `read` handing out the next block (0 at the end).
template <typename Read>
void readThrough(JournalReader& reader, Read read)
{
    std::unique_ptr<char[]> block(new char[size_t(kBlock)]);
    for (qint64 n; (n = read(block.get(), kBlock)) > 0;)
        reader.feed(block.get(), qsizetype(n));
    reader.end();
}

void readFile(JournalReader& reader, const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        readThrough(reader, [&](char* into, qint64 size) { return f.read(into, size); });
    else
        reader.end();
}

// The row's values in the journal's own columns, as they are written.
QStringList valuesOf(const JournalRow& r)
{
    QStringList fields{r.finished.toString(kDateFormat), asText(r.name), asText(r.surname),
                       asText(r.classNo), asText(r.classLetter), QString::number(r.right)};
    for (size_t n = 0; n < size_t(test().questionsPerTest); ++n) {
        if (n < r.answers.size()) {
            const Answered& a = r.answers[n];
            fields << QString::number(a.question_id) << QString::number(a.chosen) << (a.right ? kRight : kWrong);
        } else {
            fields << QString() << QString() << QString();
        }
    }
    return fields;
}

JournalRow rowOf(const State& s, const QDateTime& finished)
{
    const QDateTime toTheSecond = finished.addMSecs(-finished.time().msec());
    return {toTheSecond, s.pupil_name, s.pupil_surname, s.class_no, s.class_letter, s.right_count, s.answered};
}

bool sameRow(const JournalRow& a, const JournalRow& b) { return valuesOf(a) == valuesOf(b); }

// What is told of a journal of the current folder.
Notice about(Notice::Kind kind, const QString& journal, kit::FileFailure failure = {}, const QString& started = {})
{
    return {kind, failure, journal, started, QDir::currentPath()};
}

// `waits`: the line is kept on this computer, to be added by a later test or start.
Notice notWritten(const kit::FileFailure& p, const QString& journal, bool waits)
{
    return about(waits ? Notice::JournalNotWrittenLineWaits : Notice::JournalNotWritten, journal, p);
}

// The page goes through the same safe writer as the result file: a temporary file renamed
// over the old page, its leftovers of a crash cleared by the next write.
kit::FileFailure replacePage(const QByteArray& page)
{
    try {
        kit::platformFileWriter().replace(kJournalPageName.toStdString(), {page.constData(), size_t(page.size())});
        return {};
    } catch (const kit::FileError& e) {
        if (QFileInfo(kJournalPageName).isDir())
            return {kit::FileFailure::IsFolder, e.failure.systemCode};
        return e.failure;
    }
}

// A waiting line's name in the outbox says when its test ended, so that the journal's rows
// of that second, and only those, are held to see whether the line is already there.
const QString kItemDate = QStringLiteral("yyyyMMdd'T'HHmmss");
QString itemName(const QDateTime& finished) { return finished.toString(kItemDate) + QStringLiteral(".csv"); }
QDateTime finishedOfItem(const std::string& name)
{
    return QDateTime::fromString(QString::fromStdString(name).chopped(4), kItemDate);
}

// Reads the journals of the current folder, the first through its lock, in the order they
// were started, each row to `onRow`: the newest journal's number and what reading it found.
std::pair<int, std::unique_ptr<JournalReader>> readJournals(kit::LockedAppendFile& first,
                                                            const std::function<void(const JournalRow&)>& onRow,
                                                            JournalPage& page)
{
    int newest = 1;
    std::unique_ptr<JournalReader> reader;
    for (int n = 1; n == 1 || QFileInfo::exists(journalFileName(n)); newest = n++) {
        reader = std::make_unique<JournalReader>(onRow);
        if (n == 1) {
            std::uint64_t at = 0;
            readThrough(*reader, [&](char* into, qint64 size) {
                const size_t got = first.readAt(at, into, size_t(size));
                at += got;
                return qint64(got);
            });
        } else {
            readFile(*reader, journalFileName(n));
        }
        page.addUnreadable(reader->count().unreadable);
    }
    return {newest, std::move(reader)};
}

// Adds the waiting lines, and `unkept` (a line the outbox could not keep) after them, to the
// newest journal of the current folder, and makes the page anew; returns what to tell.
Told deliver(kit::Outbox& outbox, const std::optional<JournalRow>& unkept)
{
    kit::LockedAppendFile first(kJournalFileName.toStdString(), kJournalLockPatience);
    const bool waits = !unkept;
    if (first.problem().kind == kit::FileFailure::Locked)
        return {waits ? about(Notice::JournalBusy, kJournalFileName) : notWritten(first.problem(), kJournalFileName, waits)};
    if (first.problem())
        return {notWritten(first.problem(), kJournalFileName, waits)};

    QSet<QDateTime> waitingSince;
    for (const std::string& name : outbox.waiting())
        waitingSince.insert(finishedOfItem(name));
    JournalPage page;
    std::vector<JournalRow> ofThoseSeconds;  // rows ended when a waiting line's test did
    const std::function<void(const JournalRow&)> onRow = [&](const JournalRow& r) {
        page.add(r);
        if (waitingSince.contains(r.finished))
            ofThoseSeconds.push_back(r);
    };
    // The lines go to the newest journal when it can take them, else to a new one after it.
    const auto [newest, reader] = readJournals(first, onRow, page);
    if (first.problem())
        return {notWritten(first.problem(), kJournalFileName, waits)};
    const bool startNew = !reader->canAdd();
    const int target = startNew ? newest + 1 : newest;
    std::unique_ptr<kit::LockedAppendFile> other;
    if (target != 1) {
        other = std::make_unique<kit::LockedAppendFile>(journalFileName(target).toStdString(), kJournalLockPatience);
        if (other->problem())
            return {notWritten(other->problem(), journalFileName(target), waits)};
    }
    kit::LockedAppendFile& journal = target == 1 ? first : *other;
    const JournalReader fresh(onRow);  // what a new journal is like: nothing read yet
    const JournalReader& shape = startNew ? fresh : *reader;

    QByteArray lead = shape.lead();
    kit::FileFailure trouble;
    int added = 0, found = 0;
    const auto add = [&](const JournalRow& row) {
        for (const JournalRow& seen : ofThoseSeconds)
            if (sameRow(seen, row)) {
                ++found;  // added before, by a delivery a kill cut short
                return true;
            }
        const QByteArray bytes = lead + shape.lineFor(valuesOf(row));
        if ((trouble = journal.append({bytes.constData(), size_t(bytes.size())})))
            return false;
        lead.clear();
        page.add(row);
        ofThoseSeconds.push_back(row);
        ++added;
        return true;
    };
    outbox.deliver([&](const std::string&, const std::string& bytes) {
        const std::vector<JournalRow> rows = journalRows(QByteArray::fromStdString(bytes));
        return rows.size() != 1 || add(rows.front());  // a line that cannot be read is no line
    });
    if (!trouble && unkept)
        add(*unkept);

    Told told;
    if (startNew && added > 0)
        told.push_back(about(Notice::JournalStartedBeside, journalFileName(newest), {}, journalFileName(target)));
    if (trouble)
        told.push_back(notWritten(trouble, journalFileName(target), waits));
    if (added + found > 0)
        if (const kit::FileFailure p = replacePage(page.bytes()))
            told.push_back(about(Notice::PageNotUpdated, journalFileName(target), p));
    return told;
}

}  // namespace

QString journalFileName(int n)
{
    return n <= 1 ? kJournalFileName : QStringLiteral("Журнал результатов %1.csv").arg(n);
}

QByteArray journalHeader() { return csvLine(ourColumns()); }

QByteArray journalLine(const State& s, const QDateTime& finished) { return csvLine(valuesOf(rowOf(s, finished))); }

QByteArray journalLead(const QByteArray& journal)
{
    const std::function<void(const JournalRow&)> ignore = [](const JournalRow&) {};
    JournalReader reader(ignore);
    reader.feed(journal.constData(), journal.size());
    reader.end();
    return reader.lead();
}

std::vector<QStringList> csvRecords(const QByteArray& text)
{
    std::vector<QStringList> records;
    CsvStream csv([&](const QByteArrayList& raw) {
        bool utf8 = true;
        records.push_back(decoded(raw, &utf8));
    });
    csv.feed(text.constData(), text.size());
    csv.end();
    return records;
}

std::vector<JournalRow> journalRows(const QByteArray& journal)
{
    std::vector<JournalRow> rows;
    const std::function<void(const JournalRow&)> keep = [&](const JournalRow& r) { rows.push_back(r); };
    JournalReader reader(keep);
    reader.feed(journal.constData(), journal.size());
    reader.end();
    return rows;
}

JournalCount forEachJournalRow(const QString& folder, const std::function<void(const JournalRow&)>& row)
{
    JournalCount count;
    const QDir dir(folder);
    for (int n = 1; n == 1 || QFileInfo::exists(dir.filePath(journalFileName(n))); ++n) {
        JournalReader reader(row);
        readFile(reader, dir.filePath(journalFileName(n)));
        count.rows += reader.count().rows;
        count.unreadable += reader.count().unreadable;
    }
    return count;
}

QString journalOutboxFolder()
{
    const QByteArray folder = QDir::current().canonicalPath().toUtf8();
    const QString key = QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("journal-outbox/") + key);
}

Told keepInJournal(const State& state, const QDateTime& finished)
{
    const JournalRow row = rowOf(state, finished);
    kit::Outbox outbox(journalOutboxFolder().toStdString());
    std::optional<JournalRow> unkept;
    try {
        const QByteArray line = journalLine(state, finished);
        outbox.keep(itemName(row.finished).toStdString(), {line.constData(), size_t(line.size())});
    } catch (const kit::FileError&) {
        unkept = row;  // added straight away, or told of when it cannot be
    }
    return deliver(outbox, unkept);
}

void addWaitingJournalLines()
{
    kit::Outbox outbox(journalOutboxFolder().toStdString());
    if (!outbox.waiting().empty())
        deliver(outbox, std::nullopt);
}

}  // namespace quiz
