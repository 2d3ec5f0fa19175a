#include "kit/form.h"

#include "kit/desktop.h"
#include "kit/fonts.h"
#include "kit/pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace kit {

namespace {
// System menu and close box only, no minimise or maximise box. An owned window is a dialog
// of its owner: transient for it on X11, so the window manager keeps it above the owner.
Qt::WindowFlags frameFlags(bool owned)
{
    return (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

// The window icon in every size a title bar, a task bar or a window switcher asks for: the
// small sizes drawn for their pixel grid ("icon16" for 16 px...), the larger ones from the
// big drawing ("icon", 32 px) as rendered at build time at twice its size, 64 px, and that
// shrunk to 48 px: rendering a drawing while the program runs would bring in Qt's SVG code
// for the one icon.
const QString kIconFolder = QStringLiteral("common");
const QString kIcon = QStringLiteral("icon");
constexpr std::array kDrawnIconSizes{16, 22, 24, 32};
constexpr int kBigIconRatio = 2;
constexpr int kShrunkIconSize = 48;

QString drawnIcon(int size) { return kIcon + QString::number(size); }

// Each pixmap at its size in pixels, so that the window manager is offered every size.
QIcon iconInEverySize()
{
    QIcon icon;
    const auto add = [&icon](QPixmap p) {
        p.setDevicePixelRatio(1);
        icon.addPixmap(p);
    };
    for (int size : kDrawnIconSizes)
        add(loadPicture(kIconFolder, drawnIcon(size), 1));
    const QPixmap big = loadPicture(kIconFolder, kIcon, kBigIconRatio);
    add(big);
    add(big.scaled(kShrunkIconSize, kShrunkIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}
}  // namespace

void Form::prepareIcon()
{
    for (int size : kDrawnIconSizes)
        preparePicture(kIconFolder, drawnIcon(size), 1);
    preparePicture(kIconFolder, kIcon, kBigIconRatio);
}

Form::Form(Toolkit& kit, QString resourceName, QSize clientSize, QString caption, Form* owner)
    : QMainWindow(owner, frameFlags(owner != nullptr)), kit_(kit), resourceName_(std::move(resourceName)),
      client_(new Panel(this))
{
    setWindowTitle(caption);
    setWindowIcon(iconInEverySize());
    client_->setFixedSize(clientSize);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);
}

Form::~Form()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QWidget* Form::create(const Component& c)
{
    QWidget* parent = c.parent ? widget(QString::fromUtf8(c.parent)) : client_;
    const QString caption = QCoreApplication::translate(resourceName_.toUtf8().constData(), c.caption);
    QWidget* w = nullptr;
    switch (c.kind) {
    case Kind::Panel:
        w = new Panel(parent);
        break;
    case Kind::Label: {
        auto* l = new Label(parent);
        // A label on a screen not yet seen measures its text when first shown; until then
        // it has the size of its row.
        const bool seenAtOnce = c.visible && (parent == client_ || parent->isVisibleTo(client_));
        l->setMeasuredWhenShown(!seenAtOnce);
        l->setFitsText(c.fitText);
        l->setFontSpec(c.fontPx, c.colour);
        l->setCentred(c.centred);
        l->setHandCursor(c.hand);
        l->setGeometry(c.at);
        l->setCaption(caption);
        l->setMeasuredWhenShown(false);
        w = l;
        break;
    }
    case Kind::Picture: {
        auto* p = new Picture(parent);
        const QString picture = QString::fromUtf8(c.picture ? c.picture : c.name);
        const QString folder = c.pictureFolder ? QString::fromUtf8(c.pictureFolder) : resourceName_;
        p->setSource([folder, picture](qreal ratio) { return loadPicture(folder, picture, ratio); },
                     [folder, picture](qreal ratio) { preparePicture(folder, picture, ratio); }, letGoOfPictures);
        w = p;
        break;
    }
    case Kind::Button: {
        auto* b = new Button(parent);
        b->setText(caption);
        b->setFont(captionFont(c.fontPx));
        if (c.picture)
            b->setGlyph(loadPicture(resourceName_, QString::fromUtf8(c.picture)));
        w = b;
        break;
    }
    case Kind::Edit: {
        auto* e = new Edit(parent);
        e->setFont(captionFont(c.fontPx));
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, c.colour);
        pal.setColor(QPalette::Base, colour::window);
        e->setPalette(pal);
        if (c.maxLength > 0)
            e->setMaxLength(c.maxLength);
        e->setUpperCase(c.upperCase);
        w = e;
        break;
    }
    }
    if (c.kind != Kind::Label || !c.fitText)  // a label keeps the size of its text
        w->setGeometry(c.at);
    if (c.fontPx > 0 && c.kind == Kind::Panel)
        w->setFont(captionFont(c.fontPx));
    w->setObjectName(QString::fromUtf8(c.name));
    w->setVisible(c.visible);
    widgets_.insert(w->objectName(), w);
    return w;
}

namespace {
// The components of the first screen, and the rest. A parent's children all fall on the
// same side, so each side's stacking is fixed on its own.
std::pair<Description, Description> splitFirstScreen(const Description& description)
{
    std::pair<Description, Description> split;
    QSet<QByteArray> shownOnFirst;
    for (const Component& c : description) {
        const bool onFirst = !c.parent || shownOnFirst.contains(c.parent);
        (onFirst ? split.first : split.second).push_back(c);
        if (onFirst && c.visible)
            shownOnFirst.insert(c.name);
    }
    return split;
}
}  // namespace

namespace {
QString describe(const Component& c)
{
    static const char* const kinds[] = {"a panel", "a label", "a picture", "a button", "an edit box"};
    return QStringLiteral("%1 on %2").arg(QLatin1String(kinds[int(c.kind)]),
                                          c.parent ? QString::fromUtf8(c.parent) : QStringLiteral("the window"));
}
}  // namespace

// A later component of a name would take the earlier one's place in the lookup and leave
// it where nothing finds it: a question drawn there would show an empty area.
void Form::refuseNamesTwice(const Description& description) const
{
    QHash<QString, const Component*> seen;
    for (const Component& c : description) {
        const QString name = QString::fromUtf8(c.name);
        QString first;
        if (const Component* earlier = seen.value(name))
            first = describe(*earlier);
        else if (const QWidget* built = widgets_.value(name))
            first = QStringLiteral("one built before, on %1")
                        .arg(built->parentWidget() == client_ ? QStringLiteral("the window") : built->parentWidget()->objectName());
        if (!first.isEmpty())
            throw std::logic_error(QStringLiteral("window %1 names two components %2: %3, and %4")
                                       .arg(resourceName_, name, first, describe(c))
                                       .toStdString());
        seen.insert(name, &c);
    }
}

void Form::buildLater(Description description)
{
    refuseNamesTwice(description);
    pending_ = std::move(description);
}

void Form::build(const Description& description, Building how)
{
    refuseNamesTwice(description);
    if (how == Building::AtOnce) {
        buildNow(description);
        return;
    }
    auto [first, rest] = splitFirstScreen(description);
    buildNow(first);
    if (!rest.empty())
        pending_ = std::move(rest);
}

void Form::buildNow(const Description& description)
{
    std::vector<QWidget*> parents;
    for (const Component& c : description) {
        QWidget* w = create(c);
        if (std::find(parents.begin(), parents.end(), w->parentWidget()) == parents.end())
            parents.push_back(w->parentWidget());
    }
    // Children of each parent in creation order: first those drawn on the parent's surface,
    // then those with windows of their own, each raised above all before it.
    for (QWidget* parent : parents) {
        for (bool onSurface : {true, false})
            for (const Component& c : description)
                if (QWidget* w = widgets_.value(QString::fromUtf8(c.name)); w && w->parentWidget() == parent &&
                                                                          isDrawnOnParent(w) == onSurface)
                    w->raise();
    }
}

// Looking a component up is reading the window as it stands, so building the components
// that were left for later does not change the window seen from outside.
void Form::ensureBuilt() const
{
    if (!pending_ && wiring_.empty())
        return;
    // Both are taken first: building looks up the parents, which must not start the wiring.
    auto* self = const_cast<Form*>(this);
    const std::optional<Description> description = std::exchange(self->pending_, std::nullopt);
    const auto wiring = std::exchange(self->wiring_, {});
    if (description)
        self->buildNow(*description);
    for (const auto& wire : wiring)
        wire();
}

void Form::whenBuilt(std::function<void()> wiring)
{
    if (pending_)
        wiring_.push_back(std::move(wiring));
    else
        wiring();
}

std::function<void()> Form::handler(std::function<void()> run)
{
    return kit_.guard.wrap([this, run = std::move(run)] {
        ensureBuilt();
        run();
    });
}

// A window shown with none of its components built builds them all; one that has its
// first screen shows that.
void Form::setVisible(bool visible)
{
    if (visible && widgets_.isEmpty())
        ensureBuilt();
    QMainWindow::setVisible(visible);
}

void Form::afterNextFrame(std::function<void()> then)
{
    afterNextFrame_ = std::move(then);
}

QStringList Form::stackingOrder(const QString& parent) const
{
    ensureBuilt();
    QWidget* p = parent.isEmpty() ? client_ : widget(parent);
    QStringList names;
    for (QObject* o : p->children())  // children() is kept in stacking order, bottom first
        if (auto* w = qobject_cast<QWidget*>(o); w && widgets_.contains(w->objectName()))
            names << w->objectName();
    return names;
}

QWidget* Form::widget(const QString& name) const
{
    if (!composing_ || !widgets_.contains(name))
        ensureBuilt();
    QWidget* w = widgets_.value(name);
    if (!w)
        throw std::logic_error("no component named " + name.toStdString());
    return w;
}

template <class T> T* Form::typed(const QString& name) const
{
    T* t = qobject_cast<T*>(widget(name));
    if (!t)
        throw std::logic_error("component " + name.toStdString() + " is of another kind");
    return t;
}

Label* Form::label(const QString& name) const { return typed<Label>(name); }
Picture* Form::picture(const QString& name) const { return typed<Picture>(name); }
Panel* Form::panel(const QString& name) const { return typed<Panel>(name); }
Button* Form::button(const QString& name) const { return typed<Button>(name); }
Edit* Form::edit(const QString& name) const { return typed<Edit>(name); }

Timer* Form::timer(const QString& name) const
{
    Timer* t = timersByName_.value(name);
    if (!t)
        throw std::logic_error("no timer named " + name.toStdString());
    return t;
}

QAction* Form::action(const QString& name) const
{
    QAction* a = actions_.value(name);
    if (!a)
        throw std::logic_error("no menu item named " + name.toStdString());
    return a;
}

Timer* Form::addTimer(const QString& name, int intervalMs, std::function<void()> onTick)
{
    timers_.push_back(kit_.scheduler.createTimer(name, intervalMs, handler(std::move(onTick))));
    timersByName_.insert(name, timers_.back().get());
    return timers_.back().get();
}

void Form::onClick(const QString& name, std::function<void()> run)
{
    auto wrapped = handler(std::move(run));
    QWidget* w = widget(name);
    if (auto* l = qobject_cast<Label*>(w))
        l->onClick = wrapped;
    else if (auto* b = qobject_cast<Button*>(w))
        b->onClick = wrapped;
    else
        throw std::logic_error("component " + name.toStdString() + " takes no clicks");
}

QMenu* Form::addMenu(const QString& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    actions_.insert(name, menu->menuAction());
    return menu;
}

QAction* Form::addCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run)
{
    QAction* a = menu->addAction(caption);
    connect(a, &QAction::triggered, this, handler(std::move(run)));
    actions_.insert(name, a);
    return a;
}

QAction* Form::addBarCommand(const QString& name, const QString& caption, std::function<void()> run)
{
    QAction* a = menuBar()->addAction(caption);
    connect(a, &QAction::triggered, this, handler(std::move(run)));
    actions_.insert(name, a);
    return a;
}

void Form::placeFirstTime()
{
    if (placed_)
        return;
    placed_ = true;
    QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    if (placement_ == Placement::CentredOverOwner && parentWidget())
        area = parentWidget()->frameGeometry();
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    move(area.center() - QPoint(size.width() / 2, size.height() / 2) + unframedShift(*this, parentWidget()));
}

void Form::showEvent(QShowEvent* e)
{
    placeFirstTime();
    // Left without a focus, Qt would hand it to the first control of the Tab order when the
    // window is activated: on the opening screen the exit, which Space would then press.
    if (!focusWidget())
        client_->setFocus(Qt::OtherFocusReason);
    if (onShow && !e->spontaneous())
        kit_.guard.run(onShow);
    QMainWindow::showEvent(e);
}

void Form::closeEvent(QCloseEvent* e)
{
    if (onClose)
        kit_.guard.run(onClose);
    e->accept();
}

// Owned Forms and the message boxes over this window alike.
std::vector<QWidget*> Form::shownOwnedWindows() const { return shownWindowsOf(*this); }

// As a desktop does for a disabled owner: what the pupil meant for it goes to the window
// that holds it off, even when that one was minimised or lay behind.
void Form::bringOwnedWindowsForward()
{
    for (QWidget* owned : shownOwnedWindows()) {
        if (owned->isMinimized())
            owned->showNormal();
        owned->raise();
        owned->activateWindow();
        if (auto* form = dynamic_cast<Form*>(owned))
            form->bringOwnedWindowsForward();  // a message box over the owned window
    }
}

// Held off by the program, or by a modal message box of its own, for which Qt gives this
// window no input at all.
bool Form::heldOff() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !inputEnabled_ || (modal && modal->parentWidget() == this);
}

void Form::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        refuseMinimising(*this);
    else if (e->type() == QEvent::ActivationChange && isActiveWindow() && heldOff())
        bringOwnedWindowsForward();
}


// Qt hands the focus of a hidden control on to the next one in the Tab order, so a Space or
// Enter meant for a button that has just hidden itself would press the next one (the exit).
// focusWidget(), not hasFocus(): the window need not be the active one just now. Clearing the
// focus would not do: a window activated again without a focus widget gives the focus to the
// first control of its Tab order.
void Form::keepFocusOnSurface(QWidget* hidden)
{
    QWidget* focus = focusWidget();
    if (focus && focus != client_ && (focus == hidden || hidden->isAncestorOf(focus)))
        client_->setFocus(Qt::OtherFocusReason);
}

// Input to a held-off window goes nowhere but brings its owned window forward.
bool Form::swallowed(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Close:
        bringOwnedWindowsForward();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    e->ignore();
    return true;
}

// The platform's input reaches the window's QWindow first and is swallowed there, before Qt
// gives a clicked control the focus (a swallowed click must not leave the focus on the exit
// button). What is sent to a control directly is swallowed at the control.
bool Form::eventFilter(QObject* watched, QEvent* e)
{
    if (afterNextFrame_ && watched == client_ && e->type() == QEvent::Paint) {
        // Posted, so that it runs once this frame has gone to the screen.
        QTimer::singleShot(0, this, std::exchange(afterNextFrame_, nullptr));
    }
    if (watched == static_cast<QObject*>(windowHandle()))
        return !inputEnabled_ && swallowed(e);
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != this)
        return false;
    if (e->type() == QEvent::Hide && !e->spontaneous() && w != this)
        keepFocusOnSurface(w);
    return !inputEnabled_ && swallowed(e);
}

}  // namespace kit
