#pragma once
#include "platform/DataFolder.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zefro {

// The program's settings: a school's system-wide file, the user's own file,
// then the environment, each over the one before, except for the keys the
// system file locks. Read once at start; a file or value that cannot be used
// is a problem to tell, never a reason not to start.
class Settings {
public:
    enum class From { Default, SystemFile, UserFile, Environment };
    struct Value {
        QString key;
        QString value;    // as the program uses it; the default when not set
        From from = From::Default;
        QString where;    // the file or the variable it came from
        bool locked = false;
        QString lockedBy; // the system's file that locks it
    };
    // A problem to tell: a source text of the "Settings" context and its
    // arguments, translated when told (the language is itself a setting).
    struct Problem {
        const char* source;
        QStringList args;
        const char* detail = nullptr; // a source text too, the last argument
        QString text() const;
    };

    // $XDG_CONFIG_DIRS (else /etc/xdg), the first folder weighing most, then
    // $XDG_CONFIG_HOME (else ~/.config), each /zefro1/zefro1.conf; then
    // ZEFRO_DATA_DIR and ZEFRO_MEDIA_DIR.
    static Settings read();

    // Every key, in a fixed order.
    const std::vector<Value>& values() const { return values_; }
    const Value& get(QStringView key) const;
    QString value(QStringView key) const { return get(key).value; }
    bool isSet(QStringView key) const { return get(key).from != From::Default; }
    const std::vector<Problem>& problems() const { return problems_; }

    // The data and media folders they name.
    DataFolder dataFolder() const;
    // The catalogue language asked for ("" for English), or nothing when the
    // desktop's language is to be spoken.
    std::optional<QString> language() const;
    // The sound the start form turns to each time it opens: on unless a
    // file says off.
    bool soundAtStart() const { return value(u"Sound") != QLatin1String("off"); }

    // What --settings prints: one line per key, its value and where it came from.
    QString describe() const;

    static const QStringList& keys();
    // VALUE as the program uses it for KEY (trimmed, a case and a spelling
    // of its own), or nothing when KEY takes no such value or is no key.
    static std::optional<QString> normalised(QStringView key, const QString& value);
    // KEY's default as written in the key table; empty where it is worked
    // out (the folders, the language) or KEY is no key.
    static QString fallback(QStringView key);
    static constexpr const char* kFileName = "zefro1/zefro1.conf";

private:
    std::vector<Value> values_;
    std::vector<Problem> problems_;
};

} // namespace zefro
