#include "forms/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QWidget>
#include <cmath>

namespace zefro::forms {

void installFontSubstitutions()
{
    // Liberation Serif has the metrics of the designed serif faces, so
    // captions fill their boxes as designed.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans"));
}

namespace {

// The designed family when the system has it, else its substitute, named
// alone: asked for a missing family, Qt sorts every installed font by
// likeness, and a second family in the list has it build the fallback list
// of the first at once rather than when a glyph is missing.
QString designFamily(const QString& family)
{
    static QHash<QString, QString> known;
    auto it = known.constFind(family);
    if (it == known.cend()) {
        const QString substitute = QFont::substitute(family);
        it = known.insert(family, substitute == family || QFontDatabase::hasFamily(family) ? family : substitute);
    }
    return *it;
}

} // namespace

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(designFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void setFontPoints(QWidget& widget, double points)
{
    QFont font = widget.font();
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    widget.setFont(font);
}

} // namespace zefro::forms
