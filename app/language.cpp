#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

void installTranslations(const QString& language)
{
    if (language != QLatin1String("ru")) {
        auto* texts = new QTranslator(qApp);
        if (texts->load(QStringLiteral(":/i18n/scribbix_") + language))
            QCoreApplication::installTranslator(texts);
    }
    // Qt's own texts (the edit boxes' context menu, the boxes' buttons) in the same language.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(language), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

}  // namespace app
