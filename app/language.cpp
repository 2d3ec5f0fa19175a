/*
 * Picks the interface language from the build setting or the desktop's preferences, then loads the
 * matching translators; Russian is the source language, so it needs no file.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

namespace {
const QString kTranslations = QStringLiteral(":/i18n/scribbix_");
}  // namespace

QString programLanguage()
{
    const QString fixed = QStringLiteral(SCRIBBIX_LANGUAGE);
    return fixed == QLatin1String("auto") ? languageFor(QLocale::system()) : fixed;
}

QString languageFor(const QLocale& desktop)
{
    if (desktop.language() == QLocale::C)
        return QStringLiteral("ru");  // no language chosen (LANG=C or unset)
    for (const QString& tag : desktop.uiLanguages()) {
        // Only the primary subtag counts: "de-AT" becomes "de", so regional variants share one
        // translation file.
        const QString language = tag.section(u'-', 0, 0).toLower();
        // Russian is matched by name, since a file check alone could skip it for a less preferred
        // language.
        if (language == QLatin1String("ru") || QFile::exists(kTranslations + language + QStringLiteral(".qm")))
            return language;
    }
    return QStringLiteral("ru");
}

void installTranslations(const QString& language)
{
    if (language != QLatin1String("ru")) {
        // installTranslator takes no ownership, so qApp, which must already exist, keeps the
        // translator alive.
        auto* texts = new QTranslator(qApp);
        if (texts->load(kTranslations + language))
            QCoreApplication::installTranslator(texts);
    }
    // Qt's own texts (the edit boxes' context menu, the boxes' buttons) in the same language.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(language), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

}  // namespace app
