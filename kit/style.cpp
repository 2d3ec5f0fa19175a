#include "kit/style.h"

#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kit {

namespace {

// Fusion with no picture on the menu bar's overflow button. Every menu bar asks for that
// picture when it is made, though a window of fixed size never shows the button; it is read
// from a file, and reading a file without a named format loads every image format plugin
// Qt has, to ask each whether it knows the format.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

QStyle* createStyle() { return new Style; }

}  // namespace kit
