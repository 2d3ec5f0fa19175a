#pragma once
// A fixed-size top-level window built from its description: a table of components created
// in table order, found afterwards by name. Among the children of one parent a later one
// lies above an earlier one, and every label or picture lies beneath every sibling panel,
// button or edit box; showing or hiding never changes that order.

#include "kit/errors.h"
#include "kit/scheduler.h"
#include "kit/widgets.h"

#include <QAction>
#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMenu;

namespace kit {

class AudioBackend;

// What every window needs from the world outside: time, boxes, sound and the title.
struct Toolkit {
    Scheduler& scheduler;
    Dialogs& dialogs;
    AudioBackend& audio;
    QString title;
    Wording words = {};  // how the error box words a platform error
    Guard guard{dialogs, title, words};
};

enum class Kind { Panel, Label, Picture, Button, Edit };

// One row of a window description.
struct Component {
    const char* name;
    Kind kind;
    const char* parent = nullptr;  // nullptr: the window's client area
    QRect at;                      // position relative to the parent, and size
    bool visible = true;
    const char* caption = "";      // label and button text, UTF-8, "\r\n" between lines
    int fontPx = 0;                // 0: no font of its own
    QColor colour = Qt::black;
    bool centred = false;          // label: every line centred
    bool hand = false;             // label: hand-shaped mouse pointer
    const char* picture = nullptr; // picture, or a button's glyph: component name of the picture resource
    const char* pictureFolder = nullptr;  // picture: its resource folder, if not the window's
    int maxLength = 0;             // edit box: 0 means no limit
    bool upperCase = false;        // edit box
    bool fitText = true;           // label: false keeps the row's size (text laid out in it)
};

using Description = std::vector<Component>;

// An owned window (one given an owner) belongs to its owner as a desktop's dialog does: the
// window manager keeps it above the owner, and it shares the owner's task-bar entry. While
// the owner is held off, any click, key or close request to it, or its activation, brings
// the shown owned window forward instead; so does the activation of a window held off by a
// message box of its own. None of them stays minimised, but for the desktop's "show desktop".
class Form : public QMainWindow {
    Q_OBJECT
public:
    enum class Placement { CentredOnDesktop, CentredOverOwner };

    Form(Toolkit& kit, QString resourceName, QSize clientSize, QString caption, Form* owner = nullptr);
    ~Form() override;

    // Starts making the windows' icon on the picture threads, so that the first window to be
    // built finds it made.
    static void prepareIcon();

    Toolkit& kit() const { return kit_; }
    QWidget* client() const
    {
        if (!composing_)
            ensureBuilt();
        return client_;
    }

    // How a description is built: all at once, or the first screen (the components of the
    // client area itself and those inside a shown one, not the contents of a hidden panel)
    // now and the rest when first needed.
    enum class Building { AtOnce, FirstScreenFirst };
    // When a window that builds itself goes on the screen: once built, shown by whoever made
    // it, or before its components are built, so that the window manager frames and maps it
    // meanwhile. Nothing is drawn before the event loop runs, and by then the window is built.
    enum class Showing { Later, WhileBuilding };

    // Creates the components of the description in order, then fixes the stacking. Every
    // caption is translated as it is built, in the context of the window's resource name.
    // A description that names two components alike is refused before any is built: it
    // throws std::logic_error naming both.
    // Built later, the window ends up the same, component by component and in stacking order.
    void build(const Description& description, Building how = Building::AtOnce);
    // The same, all of them when first needed.
    void buildLater(Description description);
    // The components are needed: when the window is shown with none built, when one is
    // looked up, before any handler runs (a click, a timer's tick, a menu command), or when
    // the program finds the time for it.
    void ensureBuilt() const;
    // Runs `wiring` once every component is built: now, if they are.
    void whenBuilt(std::function<void()> wiring);

    // While a Composing lives, looking up a component already built leaves the rest for
    // later, so that the window can wire its first screen; any other lookup builds them.
    class Composing {
    public:
        explicit Composing(Form& form) : form_(form), previous_(std::exchange(form.composing_, true)) {}
        ~Composing() { form_.composing_ = previous_; }
        Composing(const Composing&) = delete;
        Composing& operator=(const Composing&) = delete;
    private:
        Form& form_;
        bool previous_;
    };

    // Runs once the window's next frame has been drawn (its first, when called before it is
    // shown), from the event loop.
    void afterNextFrame(std::function<void()> then);

    // The components by name, for resolving a part's handles once the window is built;
    // a name that is missing or of another kind throws std::logic_error.
    QWidget* widget(const QString& name) const;
    Label* label(const QString& name) const;
    Picture* picture(const QString& name) const;
    Panel* panel(const QString& name) const;
    Button* button(const QString& name) const;
    Edit* edit(const QString& name) const;
    Timer* timer(const QString& name) const;
    QAction* action(const QString& name) const;
    bool has(const QString& name) const
    {
        ensureBuilt();
        return widgets_.contains(name);
    }

    using QMainWindow::hide;
    using QMainWindow::show;
    void show(const QString& name) { widget(name)->setVisible(true); }
    void hide(const QString& name) { widget(name)->setVisible(false); }
    // The component's own visibility flag, whether or not its parent is shown.
    bool shown(const QString& name) const { return !widget(name)->isHidden(); }

    // Timers start when they are created; every handler runs under the error box guard,
    // with every component built.
    Timer* addTimer(const QString& name, int intervalMs, std::function<void()> onTick);
    void onClick(const QString& name, std::function<void()> handler);

    // Menu: a bar item with a submenu, a command in it, or a command on the bar itself.
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler);
    QAction* addBarCommand(const QString& name, const QString& caption, std::function<void()> handler);

    // A disabled window takes no clicks, keys or menu and cannot be closed by its close box;
    // its controls look as before and its timers go on. A control hidden while it holds the
    // focus leaves it on the window's surface, which takes no keys, whether or not the window
    // is disabled.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    bool inputEnabled() const { return inputEnabled_; }

    // Where the window goes the first time it is shown; later it opens where it was left.
    void setPlacement(Placement placement) { placement_ = placement; }

    std::function<void()> onShow;   // before the window is drawn
    std::function<void()> onClose;  // when closed by the user or the program; the window hides

    // The stacking order of a parent's children, bottom first (for tests and tools).
    QStringList stackingOrder(const QString& parent) const;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* create(const Component& c);
    void refuseNamesTwice(const Description& description) const;
    void buildNow(const Description& description);
    std::function<void()> handler(std::function<void()> run);
    template <class T> T* typed(const QString& name) const;
    void placeFirstTime();
    bool swallowed(QEvent* e);
    void keepFocusOnSurface(QWidget* hidden);
    std::vector<QWidget*> shownOwnedWindows() const;
    bool heldOff() const;
    void bringOwnedWindowsForward();


    Toolkit& kit_;
    std::optional<Description> pending_;
    std::vector<std::function<void()>> wiring_;  // waits for pending_
    bool composing_ = false;
    std::function<void()> afterNextFrame_;
    QString resourceName_;
    QWidget* client_;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QAction*> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    QHash<QString, Timer*> timersByName_;
    bool inputEnabled_ = true;
    bool placed_ = false;
    Placement placement_ = Placement::CentredOnDesktop;
};

}  // namespace kit
