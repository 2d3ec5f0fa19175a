/*
 * Turns platform errors and quiz notices into translated text for message boxes. errorText() picks
 * a template by the error's kind and fills it from the error's details; toldText() joins the
 * paragraphs that noticeText() builds, one per notice. Notices about a failed write take their
 * reason from fileFailureReason(). The templates are constants and translation happens at each
 * call, so the words follow whichever translator is installed by then.
 */
#include "app/messages.h"

#include "quiz/journal.h"

#include <QCoreApplication>
#include <QDir>

namespace app {

namespace {
QString quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }
// The context "errors" must match the one in the QT_TRANSLATE_NOOP marks below, since Qt looks a
// text up by context and source together. When it finds no translation, the source text itself
// comes back.
QString inWords(const char* text) { return QCoreApplication::translate("errors", text); }

const char* const kDevice = QT_TRANSLATE_NOOP("errors", "Не удалось открыть звуковое устройство компьютера (%1). "
                                                        "Проверьте, что колонки или наушники подключены");
const char* const kMissing = QT_TRANSLATE_NOOP("errors", "Звуковой файл %1 не найден в папке %2");
const char* const kUnreadable = QT_TRANSLATE_NOOP("errors", "Звуковой файл %1 нельзя прочитать: нет доступа");
const char* const kBroken =
    QT_TRANSLATE_NOOP("errors", "Звуковой файл %1 повреждён или записан в неизвестном формате (%2)");
const char* const kTooMany = QT_TRANSLATE_NOOP("errors", "Слишком много открытых звуковых файлов");
const char* const kNotOpen = QT_TRANSLATE_NOOP("errors", "No MCI device open");
const char* const kAccessDenied = QT_TRANSLATE_NOOP("errors", "File access denied");
const char* const kIo = QT_TRANSLATE_NOOP("errors", "I/O error %1");
// An index past the end gives an empty string, so an error with too few details leaves a gap in
// its sentence and nothing worse.
QString detail(const kit::PlatformError& e, int i) { return e.details().value(i); }
}  // namespace

// The texts a teacher reads: which sound file, where it was looked for, and what to check.
QString errorText(const kit::PlatformError& e)
{
    using kit::Failure;
    switch (e.kind()) {
    case Failure::Plain:
        return e.text();
    case Failure::SoundDevice:
        return inWords(kDevice).arg(detail(e, 0));
    case Failure::SoundFileMissing:
        // Both values go in through one arg() call, which leaves place markers inside them alone:
        // a file named "a%2.wav" keeps its name, where a second, chained arg() would replace its
        // %2.
        return inWords(kMissing).arg(quoted(detail(e, 0)), quoted(detail(e, 1)));
    case Failure::SoundFileUnreadable:
        return inWords(kUnreadable).arg(quoted(detail(e, 0)));
    case Failure::SoundFileBroken:
        return inWords(kBroken).arg(quoted(detail(e, 0)), detail(e, 1));
    case Failure::TooManySounds:
        return inWords(kTooMany);
    case Failure::PlayerNotOpen:
        return inWords(kNotOpen);
    case Failure::FileNotWritten:
        // Denied access gets fixed words; any other failure shows the system's number, so code 28
        // fills the template as "I/O error 28".
        return kit::deniesAccess(e.fileFailure()) ? inWords(kAccessDenied) : inWords(kIo).arg(e.fileFailure().systemCode);
    }
    // Reached for a kind that has no case above, which then shows the error's own text.
    return e.text();
}

namespace {

// The words of what became of a finished test besides its result file, in the program's
// language: for the teacher, what failed, where and why; for the pupil, that a result waits.
struct Notices {
    Q_DECLARE_TR_FUNCTIONS(Notices)
};

QString folderLine(const quiz::Notice& n) { return Notices::tr("Папка: %1").arg(QDir::toNativeSeparators(n.folder)); }

// Shared by both kinds of unwritten result so that their wording stays the same. The text ends
// without a newline, which is why the sentence added for a waiting line begins with one.
QString notWritten(const quiz::Notice& n)
{
    return Notices::tr("Результат теста не удалось записать в журнал «%1»: %2.\n%3\nПрежние записи журнала не тронуты.")
        .arg(n.file, fileFailureReason(n.failure), folderLine(n));
}

QString noticeText(const quiz::Notice& n)
{
    using quiz::Notice;
    switch (n.kind) {
    case Notice::JournalNotWritten:
        return notWritten(n);
    case Notice::JournalNotWrittenLineWaits:
        return notWritten(n) + Notices::tr("\nРезультат сохранён на этом компьютере и сам добавится в журнал при "
                                           "следующем тесте или запуске программы, когда это станет возможно.");
    case Notice::PageNotUpdated:
        return Notices::tr("Результат теста записан в журнал «%1», но страницу «%2» обновить не удалось: %3.\n%4")
            .arg(n.file, quiz::kJournalPageName, fileFailureReason(n.failure), folderLine(n));
    case Notice::JournalStartedBeside:
        return Notices::tr("Журнал «%1» сохранён другой программой так, что дописать в него нельзя, не испортив его; "
                           "он оставлен как есть. Результаты теперь записываются в новый журнал «%2» рядом с ним, "
                           "а страница «%3» показывает оба.\n%4")
            .arg(n.file, n.started, quiz::kJournalPageName, folderLine(n));
    case Notice::JournalBusy:
        return Notices::tr("Журнал «%1» сейчас занят другой программой. Результат теста сохранён на этом компьютере "
                           "и сам добавится в журнал при следующем тесте или запуске программы.")
            .arg(n.file);
    case Notice::ClassRecordWaits:
        return Notices::tr("Результат сохранён на этом компьютере. Учитель получит его сам, как только папка класса "
                           "будет доступна.");
    case Notice::ClassRecordNotSent:
        return Notices::tr("Результат записан в файл Result_of_test.txt, но до учителя он сам не дойдёт: на этом "
                           "компьютере нет места, чтобы его сохранить.");
    }
    return {};
}

}  // namespace

// The clause starts in lower case and has no full stop, because the notices set it after a colon
// and add the stop themselves.
QString fileFailureReason(const kit::FileFailure& f)
{
    using kit::FileFailure;
    switch (f.kind) {
    case FileFailure::NoAccess: return Notices::tr("нет права записывать в эту папку или в этот файл");
    case FileFailure::InUse: return Notices::tr("файл открыт в другой программе, его нужно там закрыть");
    case FileFailure::ReadOnlyDisk: return Notices::tr("диск открыт только для чтения");
    case FileFailure::NoSpace: return Notices::tr("на диске не осталось места");
    case FileFailure::IsFolder: return Notices::tr("на месте файла стоит папка с тем же именем");
    case FileFailure::NoFolder: return Notices::tr("рабочая папка программы недоступна");
    case FileFailure::Locked: return Notices::tr("журнал занят другой программой");
    // None has no words of its own, so it shares the text with the code below.
    case FileFailure::None:
    case FileFailure::Other: break;
    }
    return Notices::tr("ошибка записи (код %1)").arg(f.systemCode);
}

QString toldText(const quiz::Told& told)
{
    // Notices keep their order. A blank line parts them, while lines within one notice are parted
    // by a single newline; no notices give an empty string.
    QStringList paragraphs;
    for (const quiz::Notice& n : told)
        paragraphs << noticeText(n);
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace app
