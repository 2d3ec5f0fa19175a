#pragma once
// Errors the platform raises inside a handler, and the boxes that show them.
// No handler catches: one wrapper (Guard) runs every handler, ends it at the error
// and shows the error box, as the window library the screens were designed for did.

#include <QPoint>
#include <QString>

#include <functional>
#include <stdexcept>

class QWidget;

namespace kit {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }
private:
    QString text_;
};

// Message boxes behind an interface, so that tests record instead of blocking.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The error box for an uncaught platform error: error icon, one OK, the title as caption.
    virtual void errorBox(const QString& title, const QString& text) = 0;
    // A modal message with an error icon and one OK, for the program's own checks.
    virtual void message(const QString& caption, const QString& text) = 0;
};

class QtDialogs : public Dialogs {
public:
    void errorBox(const QString& title, const QString& text) override;
    void message(const QString& caption, const QString& text) override;
};

// A window not yet shown has no frame and is placed by its client area. Its frame will be
// like that of the shown window given, a title bar on top: so that the whole window is
// centred, its client area stands this far off the centre (nothing once it has a frame).
QPoint unframedShift(const QWidget& window, const QWidget* framedLike);

// A full stop is added after a letter, a digit or a question mark, but not after
// a full stop, a comma or an exclamation mark: whatever has a code above '.'.
QString withFullStop(const QString& text);

class Guard {
public:
    Guard(Dialogs& dialogs, QString title) : dialogs_(dialogs), title_(std::move(title)) {}
    // Runs the handler; a platform error ends it there and shows the error box.
    void run(const std::function<void()>& handler) const;
    // The same handler, wrapped for connecting to a signal or a timer.
    std::function<void()> wrap(std::function<void()> handler) const;
    Dialogs& dialogs() const { return dialogs_; }
private:
    Dialogs& dialogs_;
    QString title_;
};

}  // namespace kit
