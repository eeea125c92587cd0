/*
 * Builds the program's settings by laying sources over one another: built-in defaults, the
 * system's files, the user's file and two environment variables, a later one replacing an earlier
 * one unless a system file has locked the key. A table of rules says what kind of value a key
 * takes; values from files are brought to one spelling by it or refused. A refusal stops nothing:
 * the weaker value stays and a problem is recorded as untranslated text with its arguments, to be
 * put into words later. Values that depend on others, such as the media folder, are settled last.
 */
#include "platform/Settings.h"

#include "platform/Language.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace zefro {

namespace {

// A settings file is a few hundred bytes; a larger one is none of ours.
constexpr qint64 kLargestFile = 64 * 1024;

//: %1: a settings file, %2: why.
constexpr const char* kUnreadable = QT_TRANSLATE_NOOP("Settings", "%1 could not be read (%2); its settings are not used.");
//: %1: a settings file.
constexpr const char* kNotParsed =
    QT_TRANSLATE_NOOP("Settings", "%1 is not a settings file the program can read; its settings are not used.");
//: %1: a settings file, %2: the name of a setting as written there.
constexpr const char* kUnknownKey = QT_TRANSLATE_NOOP("Settings", "%1: there is no setting called \"%2\"; it is ignored.");
//: %1: a settings file or an environment variable, %2: the setting, %3: its value, %4: what it takes.
constexpr const char* kBadValue =
    QT_TRANSLATE_NOOP("Settings", "%1: %2 cannot be \"%3\" (it takes %4); this value is ignored.");
//: %1: the user's settings file.
constexpr const char* kLockedElsewhere =
    QT_TRANSLATE_NOOP("Settings", "%1: Locked is read from the system's settings file only; it is ignored here.");
//: %1: a settings file or an environment variable, %2: the setting, %3: the system's settings file.
constexpr const char* kLockedKey = QT_TRANSLATE_NOOP("Settings", "%1: %2 is locked by %3; this value is ignored.");
//: %1: a settings file.
constexpr const char* kSameKeys =
    QT_TRANSLATE_NOOP("Settings", "%1: ScanPickKey and ScanStepKey cannot be the same key; both keep their defaults.");
// These three reasons fill %2 of kUnreadable; they travel as a problem's detail, which is
// translated on its own before it is put into the sentence.
constexpr const char* kTooLarge = QT_TRANSLATE_NOOP("Settings", "it is too large to be a settings file");
constexpr const char* kNoFile = QT_TRANSLATE_NOOP("Settings", "it is not a file");
constexpr const char* kNoAccess = QT_TRANSLATE_NOOP("Settings", "permission denied");

// What a key takes, told when a value does not fit.
constexpr const char* kTakesPath = QT_TRANSLATE_NOOP("Settings", "a folder's full path");
constexpr const char* kTakesDigits = QT_TRANSLATE_NOOP("Settings", "locale, western or arabic-indic");

// The languages' codes read the same in every language.
const char* takesLanguage()
{
    // Static because the caller gets a bare pointer into it, and a recorded problem keeps that
    // pointer as its detail long after this call.
    static const QByteArray list = (QStringList{QStringLiteral("en")} + kCatalogueLanguages).join(QStringLiteral(", ")).toLatin1();
    return list.constData();
}
constexpr const char* kTakesOnOff = QT_TRANSLATE_NOOP("Settings", "on or off");
constexpr const char* kTakesScan = QT_TRANSLATE_NOOP("Settings", "off, one or two");
// The limits in these texts are written by hand and tested separately in normalise(); a change to
// one needs the same change to the other.
constexpr const char* kTakesSeconds = QT_TRANSLATE_NOOP("Settings", "a number of seconds from 0.5 to 5");
constexpr const char* kTakesKey = QT_TRANSLATE_NOOP("Settings", "a key such as Space, Return, A or F5");
constexpr const char* kTakesScale = QT_TRANSLATE_NOOP("Settings", "1, 1.25, 1.5 or 2");
constexpr const char* kTakesFactor = QT_TRANSLATE_NOOP("Settings", "1, 1.5, 2 or 3");
constexpr const char* kTakesKeys = QT_TRANSLATE_NOOP("Settings", "names of settings, separated by commas");

//: How --settings names where a value came from.
constexpr const char* kFromDefault = QT_TRANSLATE_NOOP("Settings", "default");
//: %1: the file.
constexpr const char* kFromSystem = QT_TRANSLATE_NOOP("Settings", "system file %1");
//: %1: the file.
constexpr const char* kFromUser = QT_TRANSLATE_NOOP("Settings", "user file %1");
//: %1: the variable.
constexpr const char* kFromEnvironment = QT_TRANSLATE_NOOP("Settings", "environment %1");
constexpr const char* kLockedWord = QT_TRANSLATE_NOOP("Settings", "locked");

// The context must be the "Settings" that the QT_TRANSLATE_NOOP marks name, or the catalogue's
// entry is not found. Translating here, not where a problem is recorded, lets read() run before a
// language is installed.
QString tr(const char* source) { return QCoreApplication::translate("Settings", source); }

enum class Kind { Path, Language, OnOff, Scan, Seconds, Key, Scale, Factor, Digits };

// One row makes a key known everywhere: to the files' reader, the lock list, keys() and
// describe(). The fallback is not passed through normalise(), so it must already be in the normal
// spelling ("Return", not "return"); read() compares the two scan keys as plain text.
struct KeyRule {
    const char* key;
    Kind kind;
    const char* fallback; // the default; empty where it is worked out
};

// In the order --settings lists them.
constexpr KeyRule kKeyRules[] = {
    {"DataFolder", Kind::Path, ""},    {"MediaFolder", Kind::Path, ""},   {"Language", Kind::Language, ""},
    {"Sound", Kind::OnOff, "on"},      {"Scan", Kind::Scan, "off"},       {"ScanSeconds", Kind::Seconds, "1.5"},
    {"ScanPickKey", Kind::Key, "Space"}, {"ScanStepKey", Kind::Key, "Return"}, {"Scale", Kind::Scale, "1"},
    {"HighContrast", Kind::OnOff, "off"}, {"TimeFactor", Kind::Factor, "1"}, {"Digits", Kind::Digits, "locale"},
};

// The switch has no default label so that a compiler can warn when a new Kind is left out; the
// return after it only satisfies the function's type.
const char* takes(Kind kind)
{
    switch (kind) {
    case Kind::Path: return kTakesPath;
    case Kind::Language: return takesLanguage();
    case Kind::OnOff: return kTakesOnOff;
    case Kind::Scan: return kTakesScan;
    case Kind::Seconds: return kTakesSeconds;
    case Kind::Key: return kTakesKey;
    case Kind::Scale: return kTakesScale;
    case Kind::Factor: return kTakesFactor;
    case Kind::Digits: return kTakesDigits;
    }
    return "";
}

const QStringList& keyNames()
{
    // Built on the first call and kept, so that the reference handed out by Settings::keys() stays
    // valid.
    static const QStringList names = [] {
        QStringList n;
        for (const KeyRule& s : kKeyRules)
            n << QLatin1String(s.key);
        return n;
    }();
    return names;
}

QString homePath() { return QDir::homePath(); }

// One of the listed numbers, written as the list writes it.
std::optional<QString> oneOf(const QString& text, std::initializer_list<const char*> allowed)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Both sides come from the same conversion, so comparing doubles exactly is sound here: "1.50"
    // equals the listed "1.5" and comes back as "1.5", and "2.0" as "2".
    for (const char* a : allowed)
        if (QString::fromLatin1(a).toDouble() == v)
            return QString::fromLatin1(a);
    return std::nullopt;
}

// Gives a key the one spelling the program uses: "space" becomes "Space", "f5" becomes "F5", "a"
// becomes "A". "F25" is in no list and longer than one character, so it gives nothing.
std::optional<QString> keyName(const QString& text)
{
    static const QStringList named = [] {
        QStringList n{QStringLiteral("Space"), QStringLiteral("Return"), QStringLiteral("Enter"), QStringLiteral("Tab"),
                      QStringLiteral("Backspace"), QStringLiteral("Escape"), QStringLiteral("Insert"),
                      QStringLiteral("Delete"), QStringLiteral("Home"), QStringLiteral("End"), QStringLiteral("PgUp"),
                      QStringLiteral("PgDown"), QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Left"),
                      QStringLiteral("Right")};
        for (int f = 1; f <= 24; ++f)
            n << QStringLiteral("F%1").arg(f);
        return n;
    }();
    for (const QString& n : named)
        if (n.compare(text, Qt::CaseInsensitive) == 0)
            return n;
    // Only ASCII letters and digits pass as single characters; a punctuation mark or an accented
    // letter is refused.
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber())
        return text.toUpper();
    return std::nullopt;
}

// VALUE as KIND takes it, or nothing when it does not fit.
std::optional<QString> normalise(Kind kind, QString value)
{
    value = value.trimmed();
    switch (kind) {
    case Kind::Path:
        // mid(1) drops only the tilde, so "~/data" keeps its slash and becomes the home folder
        // followed by "/data". "~name/data" is not expanded and then fails the test for an
        // absolute path.
        if (value == QLatin1String("~") || value.startsWith(QLatin1String("~/")))
            value = homePath() + value.mid(1);
        if (value.isEmpty() || !QDir::isAbsolutePath(value))
            return std::nullopt;
        return QDir::cleanPath(value);
    case Kind::Language: {
        QString wanted = value;
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is settled before ChooseLanguage() is asked, because that returns empty text
        // both for English and for no match. After this test, empty can only mean that no
        // catalogue fits. "en-GB" becomes "en_GB", whose first part is "en".
        if (wanted.section(QLatin1Char('_'), 0, 0).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("en");
        const QString lang = ChooseLanguage({wanted});
        if (lang.isEmpty())
            return std::nullopt;
        return lang;
    }
    case Kind::OnOff:
    case Kind::Scan: {
        const QString v = value.toLower();
        const QStringList allowed = kind == Kind::OnOff
                                        ? QStringList{QStringLiteral("on"), QStringLiteral("off")}
                                        : QStringList{QStringLiteral("off"), QStringLiteral("one"), QStringLiteral("two")};
        if (!allowed.contains(v))
            return std::nullopt;
        return v;
    }
    case Kind::Seconds: {
        bool ok = false;
        const double s = value.toDouble(&ok);
        if (!ok || !(s >= 0.5 && s <= 5))
            return std::nullopt;
        // Writing the number anew gives equal values one text: "1.50" and "1.5" both become "1.5".
        return QString::number(s);
    }
    case Kind::Key: return keyName(value);
    case Kind::Scale: return oneOf(value, {"1", "1.25", "1.5", "2"});
    case Kind::Factor: return oneOf(value, {"1", "1.5", "2", "3"});
    case Kind::Digits: {
        const QString v = value.toLower();
        if (v != QLatin1String("locale") && v != QLatin1String("western") && v != QLatin1String("arabic-indic"))
            return std::nullopt;
        return v;
    }
    }
    return std::nullopt;
}

// QSettings reads "a, b" as a list; the program's values are text.
QString text(const QVariant& v)
{
    // The pieces are joined with a bare comma, so "Scan, Digits" arrives as "Scan,Digits"; read()
    // splits the Locked list at those commas again.
    if (v.userType() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// One file's contents before any rule is applied. QSettings puts the group before the key, so
// Scale under [Display] is listed as "Display/Scale", which matches no rule and is reported as
// unknown.
struct FileValues {
    QString path;
    QList<std::pair<QString, QString>> entries; // key as written, value
};

// Qt reads past what it cannot make sense of; a settings file of ours is
// UTF-8 lines of "[group]", "key=value", comments and blanks, and anything
// else means the file is not what it is taken for.
bool looksLikeIni(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A text file holds no NUL character, so one is taken as a sign of binary data even where the
    // bytes are valid UTF-8.
    if (utf8.hasError() || text.contains(QChar(0)))
        return false;
    // The result is gathered with &= because a return inside the callback leaves only the current
    // line, not the walk over the lines.
    bool ok = true;
    textfile::forEachLine(text, [&](qsizetype begin, qsizetype end) {
        const QString line = text.mid(begin, end - begin).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            return;
        if (line.startsWith(QLatin1Char('[')))
            ok &= line.endsWith(QLatin1Char(']'));
        else
            ok &= line.indexOf(QLatin1Char('=')) > 0;
    });
    return ok;
}

// The file's entries, or nothing when there is no file or it cannot be used.
std::optional<FileValues> readFile(const QString& path, std::vector<Settings::Problem>& problems)
{
    const QFileInfo info(path);
    // A missing file is normal and passes silently. A link whose target is gone also counts as not
    // existing, but it goes on and is reported below as not a file, since somebody put it there.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    const char* why = nullptr;
    if (!info.isFile())
        why = kNoFile;
    else if (!info.isReadable())
        why = kNoAccess;
    else if (info.size() > kLargestFile)
        why = kTooLarge;
    if (why) {
        problems.push_back({kUnreadable, {path}, why});
        return std::nullopt;
    }
    // The file is opened a second way beside QSettings because looksLikeIni() needs the raw bytes,
    // which QSettings does not give.
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly)) {
        problems.push_back({kUnreadable, {path}, kNoAccess});
        return std::nullopt;
    }
    const QSettings file(path, QSettings::IniFormat);
    // The read is capped at the same limit as the size test, so a file that grows in between
    // cannot bring in more than that.
    if (!looksLikeIni(raw.read(kLargestFile)) || file.status() != QSettings::NoError) {
        if (file.status() == QSettings::AccessError)
            problems.push_back({kUnreadable, {path}, kNoAccess});
        else
            problems.push_back({kNotParsed, {path}});
        return std::nullopt;
    }
    FileValues values{path, {}};
    for (const QString& key : file.allKeys())
        values.entries.push_back({key, text(file.value(key))});
    return values;
}

QString configHome()
{
    // An unset or relative XDG_CONFIG_HOME counts as absent, and .config in the home folder is
    // used.
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    return QDir::isAbsolutePath(home) ? home : homePath() + QStringLiteral("/.config");
}

// The system's configuration folders, the weightiest first. Relative entries are dropped:
// "/a:b:/c" gives /a and /c, and when nothing is left /etc/xdg stands in.
QStringList configDirs()
{
    QStringList dirs;
    for (const QString& d : qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d))
            dirs << d;
    if (dirs.isEmpty())
        dirs << QStringLiteral("/etc/xdg");
    return dirs;
}

} // namespace

QString Settings::Problem::text() const
{
    // Each arg() fills the lowest-numbered marker left, so the arguments go in order and the
    // detail takes the last one: for kBadValue, the place, key and value fill %1 to %3 and what
    // the key takes fills %4. A new message needs exactly as many markers as its problem supplies.
    QString t = tr(source);
    for (const QString& a : args)
        t = t.arg(a);
    return detail ? t.arg(tr(detail)) : t;
}

const QStringList& Settings::keys() { return keyNames(); }

namespace {

// The match is exact, case included, so "scale" is not "Scale". The pointer leads into the
// constant table and is null for an unknown key.
const KeyRule* ruleOf(QStringView key)
{
    for (const KeyRule& rule : kKeyRules)
        if (key == QLatin1String(rule.key))
            return &rule;
    return nullptr;
}

} // namespace

std::optional<QString> Settings::normalised(QStringView key, const QString& value)
{
    const KeyRule* rule = ruleOf(key);
    // Nothing is returned both for an unknown key and for a value that does not fit; a caller who
    // must tell them apart has to look in keys().
    return rule ? normalise(rule->kind, value) : std::nullopt;
}

QString Settings::fallback(QStringView key)
{
    const KeyRule* rule = ruleOf(key);
    return rule ? QString::fromLatin1(rule->fallback) : QString();
}

const Settings::Value& Settings::get(QStringView key) const
{
    // The reference belongs to this object and lives no longer than it does; an unknown key gets a
    // shared empty value instead.
    for (const Value& v : values_)
        if (v.key == key)
            return v;
    static const Value none;
    return none;
}

Settings Settings::read()
{
    Settings s;
    // One entry for each rule, in the table's order, which is also the order describe() prints.
    // The list does not grow after this loop, so the references that slot() returns below stay
    // valid.
    for (const KeyRule& rule : kKeyRules)
        s.values_.push_back({QLatin1String(rule.key), QLatin1String(rule.fallback), From::Default, {}, false, {}});
    // The key must be one from the table, since the search result is used without a test; callers
    // check ruleOf() first or pass a name that has a rule.
    const auto slot = [&s](const QString& key) -> Value& {
        return *std::find_if(s.values_.begin(), s.values_.end(), [&](const Value& v) { return v.key == key; });
    };
    const auto apply = [&](const QString& where, From from, const QString& key, const QString& raw) {
        const KeyRule* rule = ruleOf(key);
        // The value is judged before the lock, so a misfit for a locked key is reported as a bad
        // value, not as locked. Either way the value from the weaker source stays.
        const std::optional<QString> v = normalise(rule->kind, raw);
        if (!v) {
            s.problems_.push_back({kBadValue, {where, key, raw}, takes(rule->kind)});
            return;
        }
        Value& target = slot(key);
        // A lock holds against the user's file, not against other system files: a weightier one
        // may still change the value, and a file may name a key in Locked and set it in either
        // order.
        if (target.locked && from != From::SystemFile) {
            s.problems_.push_back({kLockedKey, {where, key, target.lockedBy}});
            return;
        }
        target.value = *v;
        target.from = from;
        target.where = where;
    };

    // The system's files, the one that weighs least first.
    const QStringList dirs = configDirs();
    std::vector<FileValues> systemFiles;
    // The folders are listed weightiest first and a later value overwrites an earlier one, hence
    // the reverse walk: with "/a:/b", /b is applied first and /a wins.
    for (auto it = dirs.rbegin(); it != dirs.rend(); ++it)
        if (std::optional<FileValues> f = readFile(*it + QLatin1Char('/') + QLatin1String(kFileName), s.problems_))
            systemFiles.push_back(std::move(*f));
    for (const FileValues& f : systemFiles) {
        for (const auto& [key, raw] : f.entries) {
            if (key == QLatin1String("Locked")) {
                for (const QString& k : raw.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    const QString name = k.trimmed();
                    // A wrong name costs only itself: it is reported with the whole list as
                    // written, and the other names are still locked.
                    if (!ruleOf(name)) {
                        s.problems_.push_back({kBadValue, {f.path, key, raw}, kTakesKeys});
                        continue;
                    }
                    slot(name).locked = true;
                    // When several system files lock the same key, the last one applied, the
                    // weightiest, is the one named to the user.
                    slot(name).lockedBy = f.path;
                }
            } else if (ruleOf(key)) {
                apply(f.path, From::SystemFile, key, raw);
            } else {
                s.problems_.push_back({kUnknownKey, {f.path, key}});
            }
        }
    }
    if (std::optional<FileValues> f = readFile(configHome() + QLatin1Char('/') + QLatin1String(kFileName), s.problems_)) {
        for (const auto& [key, raw] : f->entries) {
            if (key == QLatin1String("Locked"))
                s.problems_.push_back({kLockedElsewhere, {f->path}});
            else if (ruleOf(key))
                apply(f->path, From::UserFile, key, raw);
            else
                s.problems_.push_back({kUnknownKey, {f->path, key}});
        }
    }
    // The variables as they always were: any text, a relative path too.
    for (const auto& [variable, key] : {std::pair{"ZEFRO_DATA_DIR", "DataFolder"}, std::pair{"ZEFRO_MEDIA_DIR", "MediaFolder"}}) {
        const QString raw = qEnvironmentVariable(variable);
        // A variable set to empty text counts as not set.
        if (raw.isEmpty())
            continue;
        Value& target = slot(QLatin1String(key));
        // These values skip apply(), whose path rule would refuse a relative folder, so the lock
        // has to be tested here again.
        if (target.locked) {
            s.problems_.push_back({kLockedKey, {QLatin1String(variable), QLatin1String(key), target.lockedBy}});
            continue;
        }
        target.value = QDir::cleanPath(raw);
        target.from = From::Environment;
        target.where = QLatin1String(variable);
    }

    Value& pick = slot(QStringLiteral("ScanPickKey"));
    Value& step = slot(QStringLiteral("ScanStepKey"));
    // Tested only now because the two keys may come from different sources. A user's
    // ScanPickKey=Return clashes with the default ScanStepKey even though the file names one key.
    if (pick.value == step.value) {
        // The defaults differ, so at least one of the two was set by somebody. The step key's
        // source is named unless that key is a default; then the pick key's is.
        s.problems_.push_back({kSameKeys, {step.from == From::Default ? pick.where : step.where}});
        // Both go back, since resetting one alone could clash again: with both set to Space, a
        // pick key put back to its default would still be Space.
        for (Value* v : {&pick, &step}) {
            v->value = QLatin1String(ruleOf(v->key)->fallback);
            v->from = From::Default;
            v->where.clear();
        }
    }
    Value& data = slot(QStringLiteral("DataFolder"));
    if (data.from == From::Default)
        data.value = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QStringLiteral("/zef1"));
    // This must follow the data folder's own default, as it copies the final value: with only
    // ZEFRO_DATA_DIR set, media files are looked for in that folder too. The source stays Default,
    // and describe() says so.
    Value& media = slot(QStringLiteral("MediaFolder"));
    if (media.from == From::Default)
        media.value = data.value;
    return s;
}

DataFolder Settings::dataFolder() const { return DataFolder(value(u"DataFolder"), value(u"MediaFolder")); }

// Three answers: nothing when the key was not set, empty text for English chosen on purpose, and
// otherwise a catalogue's code. Empty is how InstallLanguage() and UiLanguage() write English,
// while the setting itself holds "en".
std::optional<QString> Settings::language() const
{
    if (!isSet(u"Language"))
        return std::nullopt;
    const QString lang = value(u"Language");
    return lang == QLatin1String("en") ? QString() : lang;
}

QString Settings::describe() const
{
    QString out;
    for (const Value& v : values_) {
        QString from;
        switch (v.from) {
        case From::Default: from = tr(kFromDefault); break;
        case From::SystemFile: from = tr(kFromSystem).arg(v.where); break;
        case From::UserFile: from = tr(kFromUser).arg(v.where); break;
        case From::Environment: from = tr(kFromEnvironment).arg(v.where); break;
        }
        // A key can be locked without a system file giving it a value; it then reads "default,
        // locked".
        if (v.locked)
            from += QStringLiteral(", ") + tr(kLockedWord);
        // The three texts go in by one arg() call, so a percent sign and digit inside a path are
        // not taken for a marker, as they could be with chained calls.
        out += QStringLiteral("%1=%2  (%3)\n").arg(v.key, v.value, from);
    }
    return out;
}

} // namespace zefro
