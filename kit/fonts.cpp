#include "kit/fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <map>

namespace kit {

namespace {

const QString kFamily = QStringLiteral("Comic Sans MS");

// The faces a caption may be drawn in, best first: the face the layout was designed in;
// Andika, drawn for children learning to read, of much the same width; then plain upright
// sans faces no wider than the layout allows (DejaVu Sans, wider, last). Whatever fontconfig
// would put in place of a missing family (on Debian a calligraphic italic) is never used.
const QStringList kFaces{
    kFamily,           QStringLiteral("Andika"),     QStringLiteral("Liberation Sans"),
    QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("FreeSans"),
    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
};

// Installed, with Cyrillic letters, and with an upright style.
bool usable(const QString& face)
{
    if (!QFontDatabase::hasFamily(face) || !QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic))
        return false;
    const QStringList styles = QFontDatabase::styles(face);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& s) { return !QFontDatabase::italic(face, s); });
}

// Captions ask for the chosen face by name. Asked for a family that is not installed (and
// left to a substitution), Qt sorts every installed font by likeness to find fallbacks,
// which cost the first frame about a millisecond.
QString chosenFace = kFamily;

}  // namespace

bool chooseCaptionFace()
{
    for (const QString& face : kFaces) {
        if (usable(face)) {
            chosenFace = face;
            return true;
        }
    }
    chosenFace = kFamily;
    return false;
}

QFont captionFont(int pixelSize)
{
    QFont f(chosenFace);
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int lineHeight(int pixelSize)
{
    // The heights the layout was drawn with; other sizes follow the same proportion.
    static const std::map<int, int> designed{{15, 20}, {16, 23}, {19, 26}, {21, 29}, {24, 33}, {29, 40}};
    const auto it = designed.find(pixelSize);
    return it != designed.end() ? it->second : int(std::lround(pixelSize * 1.39));
}

}  // namespace kit
