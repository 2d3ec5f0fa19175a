#include "app/messages.h"

#include <QCoreApplication>

namespace app {

namespace {
QString quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }
QString tr(const char* text) { return QCoreApplication::translate("errors", text); }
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
        return tr("Не удалось открыть звуковое устройство компьютера (%1). "
                  "Проверьте, что колонки или наушники подключены")
            .arg(detail(e, 0));
    case Failure::SoundFileMissing:
        return tr("Звуковой файл %1 не найден в папке %2").arg(quoted(detail(e, 0)), quoted(detail(e, 1)));
    case Failure::SoundFileUnreadable:
        return tr("Звуковой файл %1 нельзя прочитать: нет доступа").arg(quoted(detail(e, 0)));
    case Failure::SoundFileBroken:
        return tr("Звуковой файл %1 повреждён или записан в неизвестном формате (%2)")
            .arg(quoted(detail(e, 0)), detail(e, 1));
    case Failure::TooManySounds:
        return tr("Слишком много открытых звуковых файлов");
    case Failure::PlayerNotOpen:
        return tr("No MCI device open");
    }
    return e.text();
}

}  // namespace app
