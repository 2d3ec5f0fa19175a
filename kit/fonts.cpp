#include "kit/fonts.h"

#include <QFontDatabase>

#include <cmath>
#include <map>

namespace kit {

namespace {
const QString kFamily = QStringLiteral("Comic Sans MS");
const QString kSubstitute = QStringLiteral("Andika");
}  // namespace

void installFontSubstitute()
{
    if (!QFontDatabase::families().contains(kFamily))
        QFont::insertSubstitution(kFamily, kSubstitute);
}

QFont captionFont(int pixelSize)
{
    QFont f(kFamily);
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
