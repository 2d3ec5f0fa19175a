/*
 * Builds a pupil's result as text, turns it into Windows-1251 and hands the bytes to the
 * platform's file writer. Making the bytes touches no file, so a failure of the disk can come only
 * from writeFileSafely.
 */
#include "quiz/result_file.h"

#include "kit/errors.h"
#include "kit/safe_file.h"
#include "kit/windows1251.h"
#include "quiz/bank.h"

#include <QFile>

namespace quiz {

namespace {

// Each line break, CR LF, CR or LF, becomes one blank. Plain replacements: a regular expression
// would bring its compiler into memory for this alone.
QString oneLine(const QString& value)
{
    // CR LF goes first: taken singly, its two characters would leave two blanks.
    return QString(value).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}

}  // namespace

QByteArray toWindows1251(const QString& text)
{
    // The length is passed along, so it does not rest on a terminating zero; it counts UTF-16
    // units, not letters.
    const std::string bytes =
        kit::toWindows1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray resultFileBytes(const State& s)
{
    const QString crlf = QStringLiteral("\r\n");
    // Class 5 with letter А ends the second line as 5"А"; seven right of ten make the third line
    // "7 из 10".
    const QString text = QStringLiteral("Результат работы с тестом") + crlf +
                         oneLine(s.pupil_surname) + u' ' + oneLine(s.pupil_name) + QStringLiteral(", ") +
                         oneLine(s.class_no) + u'"' + oneLine(s.class_letter) + u'"' + crlf +
                         QString::number(s.right_count) + QStringLiteral(" из ") +
                         QString::number(test().questionsPerTest) + crlf;
    return toWindows1251(text);
}

void writeFileSafely(const QString& path, const QByteArray& bytes)
{
    try {
        kit::platformFileWriter().replace(path.toUtf8().toStdString(), std::string_view(bytes.data(), size_t(bytes.size())));
    } catch (const kit::FileError& e) {
        throw kit::PlatformError(e.failure);
    }
}

}  // namespace quiz
