#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace zefro {

namespace {

QString& installed()
{
    static QString language;
    return language;
}

// The translators in use; replaced whole when another language is installed.
struct Translators {
    QTranslator* program = nullptr;
    QTranslator* qt = nullptr;
};

Translators& translators()
{
    static Translators t;
    return t;
}

void removeTranslators()
{
    Translators& t = translators();
    // Each slot is emptied after its delete, so a second call finds nothing to free.
    for (QTranslator** slot : {&t.program, &t.qt}) {
        if (*slot) {
            QCoreApplication::removeTranslator(*slot);
            delete *slot;
            *slot = nullptr;
        }
    }
}

} // namespace

QStringList TranslationDirs()
{
    QStringList dirs;
    // The program's own folder is known only once an application object exists; before that only
    // the standard data folders are listed.
    if (QCoreApplication::instance()) {
        const QString bin = QCoreApplication::applicationDirPath();
        dirs << bin + QStringLiteral("/translations")
             << QDir::cleanPath(bin + QStringLiteral("/../share/zefro1/translations"));
    }
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << QDir::cleanPath(d + QStringLiteral("/zefro1/translations"));
    dirs.removeDuplicates();
    return dirs;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        if (base == QLatin1String("en"))
            return {};
        // Simplified Chinese is written in mainland China and Singapore;
        // Taiwan, Hong Kong and Macau write the traditional characters,
        // which the catalogue is not.
        if (base == QLatin1String("zh")) {
            const QStringList parts = wanted.split(QLatin1Char('_'));
            const bool traditional = parts.contains(QStringLiteral("Hant"), Qt::CaseInsensitive) ||
                                     parts.contains(QStringLiteral("TW"), Qt::CaseInsensitive) ||
                                     parts.contains(QStringLiteral("HK"), Qt::CaseInsensitive) ||
                                     parts.contains(QStringLiteral("MO"), Qt::CaseInsensitive);
            if (traditional)
                continue;
            wanted = QStringLiteral("zh_CN");
        }
        // "pt_BR" for pt-BR; "de" for de-AT or de-CH as well.
        for (const QString& lang : available) {
            if (lang.compare(wanted, Qt::CaseInsensitive) == 0 || (lang == base && !lang.contains(QLatin1Char('_'))))
                return lang;
        }
    }
    return {};
}

namespace {

// The windows' direction is the language's; set once, Qt no longer
// guesses it from its own catalogue. Through the property, as this library
// sees Qt Core alone; without a window system it is not there.
void useDirectionOf(const QString& language)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty("layoutDirection", QVariant::fromValue(DirectionOf(language)));
}

bool installCatalogues(const QString& language, const QStringList& dirs)
{
    removeTranslators();
    installed().clear();
    if (language.isEmpty() || !QCoreApplication::instance())
        return language.isEmpty();
    auto* program = new QTranslator;
    bool found = false;
    for (const QString& dir : dirs) {
        if (QFileInfo(dir + QStringLiteral("/zefro1_") + language + QStringLiteral(".qm")).isFile() &&
            program->load(QStringLiteral("zefro1_") + language, dir)) {
            found = true;
            break;
        }
    }
    if (!found) {
        delete program;
        return false;
    }
    Translators& t = translators();
    t.program = program;
    QCoreApplication::installTranslator(program);
    // The Yes and No of the message boxes, the input box's Cancel.
    auto* qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        t.qt = qt;
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    installed() = language;
    return true;
}

} // namespace

bool InstallLanguage(const QString& language, const QStringList& dirs)
{
    const bool done = installCatalogues(language, dirs);
    useDirectionOf(UiLanguage());
    return done;
}

QString UiLanguage() { return installed(); }

Qt::LayoutDirection DirectionOf(const QString& language)
{
    return language.isEmpty() ? Qt::LeftToRight : QLocale(language).textDirection();
}

QString ListSeparator()
{
    //: Between the items of a list in a sentence ("7 + 1, 7 + 2, 7 + 3"): the language's comma and the space after it, if it takes one.
    return QCoreApplication::translate("Language", ", ");
}

QString EnglishPlural(QString translated, int n)
{
    return translated.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace zefro
