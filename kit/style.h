#pragma once
// The look of the controls: Qt's Fusion style, as on every platform.

class QStyle;

namespace kit {

// A new Fusion style for QApplication::setStyle, which takes it over.
QStyle* createStyle();

}  // namespace kit
