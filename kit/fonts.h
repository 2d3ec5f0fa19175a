#pragma once
// Every caption is drawn in "Comic Sans MS". Where that font is missing, an upright face with
// full Cyrillic of similar width stands in for it, chosen from a fixed list before any
// widget is built.

#include <QColor>
#include <QFont>

namespace kit {

// Chooses the face of the captions. False when no face of the list is installed: the text
// would be drawn as boxes.
bool chooseCaptionFace();

// The caption font at a pixel height, in the face chosen.
QFont captionFont(int pixelSize);

// Height of one line of a caption, as the layout was designed (33 px for 24 px text).
int lineHeight(int pixelSize);

namespace colour {
inline const QColor windowText{Qt::black};
inline const QColor window{Qt::white};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor greyedText{160, 160, 160};
inline const QColor greyedHighlight{Qt::white};
}  // namespace colour

}  // namespace kit
