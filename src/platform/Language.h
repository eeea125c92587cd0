#pragma once
#include <QString>
#include <QStringList>

namespace zefro {

// The languages the program has a catalogue for; English, the language of
// its source texts, needs none.
inline const QStringList kCatalogueLanguages = {
    QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("el"), QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("he"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("nl"),
    QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("sv"), QStringLiteral("tr"),
    QStringLiteral("uk"), QStringLiteral("zh_CN")};

// Folders the catalogues may be in: translations/ beside the program (the
// build tree), the program's share folder, then the system's data folders.
QStringList TranslationDirs();

// The language to speak for the desktop's preferred languages, most wanted
// first, as QLocale::uiLanguages() gives them ("de-DE", "pt-BR", "fr"): the
// first of them that is English or has a catalogue; English (empty) when
// none has.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available = kCatalogueLanguages);

// Installs the program's catalogue for LANGUAGE, and Qt's own for its
// standard buttons when the system has one, and turns the application's
// layout right to left for a language written so (Arabic, Hebrew), left to
// right for the others. False, and English, when the program's catalogue is
// not found. Needs the application object.
bool InstallLanguage(const QString& language, const QStringList& dirs = TranslationDirs());

// The language installed last; empty for English.
QString UiLanguage();

// The direction LANGUAGE is written in ("" for English), as the locale data
// say: never a catalogue's text, so that an unfinished one has it too.
Qt::LayoutDirection DirectionOf(const QString& language);

// What stands between the items of a list shown on screen or paper: ", "
// in English, the language's own comma elsewhere ("، " in Arabic, "、" in
// Chinese and Japanese). Files and exports keep ", ".
QString ListSeparator();

// A text translated with a count N ("%n session(s)"): English, the source
// language, has no catalogue to give its plural forms, so its "(s)" is
// made to agree with N here.
QString EnglishPlural(QString translated, int n);

} // namespace zefro
