/*
 * Turns the kind of a platform error into a sentence in the current language. The constants hold
 * untranslated source texts; errorText picks one by kind, looks up its translation and only then
 * fills the placeholders from the error's details. Translating on each call lets a translator
 * installed after start-up take effect.
 */
#include "app/messages.h"

#include <QCoreApplication>

namespace app {

namespace {
QString quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }
// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// returns the source text.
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
        // Both values go into one arg call, so a file name that itself contains "%2" is not filled
        // in by the folder.
        return inWords(kMissing).arg(quoted(detail(e, 0)), quoted(detail(e, 1)));
    case Failure::SoundFileUnreadable:
        return inWords(kUnreadable).arg(quoted(detail(e, 0)));
    case Failure::SoundFileBroken:
        return inWords(kBroken).arg(quoted(detail(e, 0)), detail(e, 1));
    case Failure::TooManySounds:
        return inWords(kTooMany);
    case Failure::PlayerNotOpen:
        return inWords(kNotOpen);
    case Failure::FileAccessDenied:
        return inWords(kAccessDenied);
    case Failure::FileIo:
        return inWords(kIo).arg(detail(e, 0));
    }
    // Reached only by a kind without a case above, which then shows the error's own text, as Plain
    // does.
    return e.text();
}

}  // namespace app
