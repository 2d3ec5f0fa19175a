#include "kit/desktop.h"

#include <QTimer>
#include <QWidget>

#ifdef KIT_HAS_XCB
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace kit {

#ifdef KIT_HAS_XCB
namespace {
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
}  // namespace

bool desktopShowing()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static constexpr char kName[] = "_NET_SHOWING_DESKTOP";
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Reply<xcb_get_property_reply_t> value(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    return value && xcb_get_property_value_length(value.get()) == 4 &&
           *static_cast<const quint32*>(xcb_get_property_value(value.get())) != 0;
}
#else
bool desktopShowing() { return false; }
#endif

std::vector<QWidget*> shownWindowsOf(const QWidget& owner)
{
    std::vector<QWidget*> shown;
    for (QWidget* owned : owner.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (owned->isWindow() && owned->isVisible() && owned->windowType() != Qt::Popup)
            shown.push_back(owned);
    return shown;
}

namespace {
// The owner beneath, the windows that hold it off above it, the last of them active.
void putBack(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    const std::vector<QWidget*> owned = shownWindowsOf(window);
    if (owned.empty())
        window.activateWindow();
    for (QWidget* w : owned)
        putBack(*w);
}
}  // namespace

// The windows ask for no minimise box, but a window manager may minimise them all the same
// (openbox draws the box anyway and takes the owner down with any window it owns); in a
// session without a task bar the test would be gone. So they come back at once, as they
// stood. Only the desktop's own "show desktop" is let be: the task bar brings them back. The
// window manager announces that on the root window as it takes the windows down, so it is
// asked a moment later.
void refuseMinimising(QWidget& window)
{
    constexpr int kAnnouncedWithin = 50;  // ms
    QTimer::singleShot(kAnnouncedWithin, &window, [&window] {
        if (desktopShowing())
            return;
        QWidget* top = &window;
        while (top->parentWidget())
            top = top->parentWidget()->window();
        putBack(*top);
    });
}

}  // namespace kit
