#pragma once
// Errors the platform raises inside a handler, and the boxes that show them.
// No handler catches: one wrapper (Guard) runs every handler, ends it at a platform error
// and shows the error box, as the window library the screens were designed for did.
// Any other exception is a programming error: it is not dressed up as a box for the pupil
// but escapes, so that it ends the program (and fails every test) at once.

#include "kit/file_failure.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QWidget;

namespace kit {

// What failed. The toolkit reports the kind and its details (a file name, the system's own
// reason); the program puts them into words for the error box.
enum class Failure {
    Plain,             // details[0] is already the text to show
    SoundDevice,       // the computer's sound device would not open; details: the system's reason
    SoundFileMissing,  // details: the file, the folder it was looked for in
    SoundFileUnreadable,  // details: the file
    SoundFileBroken,   // details: the file, the decoder's reason
    TooManySounds,
    PlayerNotOpen,     // a sound cue played or stopped while closed
    FileNotWritten,    // a file could not be written: fileFailure() says why
};

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& text) : PlatformError(Failure::Plain, {text}) {}
    PlatformError(Failure kind, QStringList details)
        : std::runtime_error(details.join(QStringLiteral("; ")).toStdString()), kind_(kind),
          details_(std::move(details))
    {
    }
    explicit PlatformError(FileFailure failure)
        : std::runtime_error(FileError(failure).what()), kind_(Failure::FileNotWritten), fileFailure_(failure)
    {
    }
    Failure kind() const { return kind_; }
    const QStringList& details() const { return details_; }
    const FileFailure& fileFailure() const { return fileFailure_; }
    // The plain text, or the details for a kind the program words itself.
    QString text() const { return details_.join(QStringLiteral("; ")); }
private:
    Failure kind_;
    QStringList details_;
    FileFailure fileFailure_;
};

// Puts a platform error into the words the error box shows.
using Wording = std::function<QString(const PlatformError&)>;

// Message boxes behind an interface, so that tests record instead of blocking.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The error box for an uncaught platform error: error icon, one OK, the title as caption.
    virtual void errorBox(const QString& title, const QString& text) = 0;
    // A modal message with an error icon and one OK, for the program's own checks.
    virtual void message(const QString& caption, const QString& text) = 0;
    // A modal message with an information icon and one OK: news that asks nothing of the
    // reader, such as a result that waits to be sent.
    virtual void note(const QString& caption, const QString& text) = 0;
};

class QtDialogs : public Dialogs {
public:
    void errorBox(const QString& title, const QString& text) override;
    void message(const QString& caption, const QString& text) override;
    void note(const QString& caption, const QString& text) override;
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
    // Without a wording the error box shows the error's plain text.
    Guard(Dialogs& dialogs, QString title, Wording words = {})
        : dialogs_(dialogs), title_(std::move(title)), words_(std::move(words))
    {
    }
    // Runs the handler; a platform error ends it there and shows the error box.
    // Every other exception passes through.
    void run(const std::function<void()>& handler) const;
    // The same handler, wrapped for connecting to a signal or a timer.
    std::function<void()> wrap(std::function<void()> handler) const;
    Dialogs& dialogs() const { return dialogs_; }
private:
    Dialogs& dialogs_;
    QString title_;
    Wording words_;
};

}  // namespace kit
