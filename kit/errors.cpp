#include "kit/errors.h"

#include "kit/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace kit {

namespace {
// Room beside the caption in a title bar: the window icon and the window buttons.
constexpr int kTitleBarRoomPx = 120;

// Wide enough that the window manager need not shorten the caption: the caption in the
// box's own font, which is larger than a title bar's, made bold as title bars draw it. The
// box sizes itself from its layout, so the width is a row of its own there.
void fitCaption(QMessageBox& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarRoomPx;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// The window a box belongs to: the one the pupil is working in. From the active window, or
// failing that the first shown window that is nobody's, down through the shown windows it
// owns: the main window, or the information window open over it.
QWidget* ownerWindow()
{
    QWidget* owner = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!owner && !w->parentWidget() && w->isVisible() && w->windowType() != Qt::Popup)
            owner = w;
    for (bool deeper = owner != nullptr; deeper;) {
        deeper = false;
        for (QWidget* w : owner->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup) {
                owner = w;
                deeper = true;
                break;
            }
    }
    return owner;
}

// Placed when it is first shown, once it has sized itself: its whole frame, title bar
// included, centred on the screen or over its owner's frame.
class ProgramBox : public QMessageBox {
public:
    ProgramBox(Icon icon, const QString& caption, const QString& text, QWidget* owner, bool onScreen)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, owner), onScreen_(onScreen)
    {
        // A dialog of its owner, transient for it, with no minimise or maximise box.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setWindowModality(Qt::ApplicationModal);
        fitCaption(*this);
    }

protected:
    void changeEvent(QEvent* e) override
    {
        QMessageBox::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && isMinimized())
            refuseMinimising(*this);
    }
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (placed_)
            return;
        placed_ = true;
        const QWidget* owner = parentWidget();
        QRect area = screen()->availableGeometry();
        if (owner && !onScreen_)
            area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2) + unframedShift(*this, owner));
    }

private:
    bool onScreen_;
    bool placed_ = false;
};

// Qt gives a window held off by a modal box no input at all, and a window manager may not
// even focus it while the box is minimised. So a click or a key the platform delivers to any
// of the program's windows brings the box back (restored, raised, activated), as a desktop
// does. On X11: core key and button presses, and those of the input extension (XI2), whose
// event type stands at byte 8 of a generic event.
class InputBringsBoxForward : public QAbstractNativeEventFilter {
public:
    explicit InputBringsBoxForward(QWidget& box) : box_(box) { qApp->installNativeEventFilter(this); }
    ~InputBringsBoxForward() override { qApp->removeNativeEventFilter(this); }
    InputBringsBoxForward(const InputBringsBoxForward&) = delete;
    InputBringsBoxForward& operator=(const InputBringsBoxForward&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" && isPress(static_cast<const unsigned char*>(message)) &&
            (box_.isMinimized() || !box_.isActiveWindow()))
            QTimer::singleShot(0, &box_, [this] { bringForward(); });
        return false;
    }

private:
    static bool isPress(const unsigned char* event)
    {
        constexpr unsigned char kKeyPress = 2, kButtonPress = 4, kGeneric = 35;
        const unsigned char kind = event[0] & 0x7f;
        if (kind == kGeneric) {
            const unsigned inputKind = event[8] | (event[9] << 8);
            return inputKind == kKeyPress || inputKind == kButtonPress;
        }
        return kind == kKeyPress || kind == kButtonPress;
    }
    void bringForward()
    {
        if (box_.isMinimized())
            box_.showNormal();
        box_.raise();
        box_.activateWindow();
    }
    QWidget& box_;
};

// Modal: the event loop runs on inside exec(), so timers keep ticking while it is open.
void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text, bool onScreen)
{
    ProgramBox box(icon, caption, text, ownerWindow(), onScreen);
    InputBringsBoxForward bringsForward(box);
    box.exec();
}
}  // namespace

QPoint unframedShift(const QWidget& window, const QWidget* framedLike)
{
    if (!framedLike || window.frameGeometry() != window.geometry())
        return {};
    const QRect frame = framedLike->frameGeometry();
    const QRect client = framedLike->geometry();
    return QPoint((client.left() - frame.left()) - (frame.right() - client.right()),
                  (client.top() - frame.top()) - (frame.bottom() - client.bottom())) / 2;
}

void QtDialogs::errorBox(const QString& title, const QString& text)
{
    showBox(QMessageBox::Critical, title, text, false);
}

// The program's own messages stand in the middle of the screen.
void QtDialogs::message(const QString& caption, const QString& text)
{
    showBox(QMessageBox::Critical, caption, text, true);
}

void QtDialogs::note(const QString& caption, const QString& text)
{
    showBox(QMessageBox::Information, caption, text, true);
}

QString withFullStop(const QString& text)
{
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

void Guard::run(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const PlatformError& e) {
        dialogs_.errorBox(title_, withFullStop(words_ ? words_(e) : e.text()));
    }
}

std::function<void()> Guard::wrap(std::function<void()> handler) const
{
    return [this, handler = std::move(handler)] { run(handler); };
}

}  // namespace kit
