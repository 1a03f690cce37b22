#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString english = QStringLiteral("en");

} // namespace

QStringList translatedLanguages()
{
    // The build gives the list, its codes joined by commas (window/CMakeLists.txt).
    static const QStringList languages = QStringLiteral(PELLOWIND_LANGUAGES).split(u',');
    return languages;
}

QString chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all speak German.
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == english || translatedLanguages().contains(language))
            return language;
    }
    return english;
}

QString userLanguage() { return chooseLanguage(QLocale::system().uiLanguages()); }

bool installTranslations(const QString &language, const QString &folder)
{
    if (language == english)
        return true;
    // Made once and kept for the life of the program, as the application holds only pointers.
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!program->load(QStringLiteral("pellowind_") + language, folder)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    // Without Qt's own the message box's button and the key names stay English: not an error.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString programTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
