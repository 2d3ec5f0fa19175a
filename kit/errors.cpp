#include "kit/errors.h"

#include <QApplication>
#include <QMessageBox>

namespace kit {

namespace {
// Modal: the event loop runs on inside exec(), so timers keep ticking while it is open.
void showCritical(const QString& caption, const QString& text, QWidget* over)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, over);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
}  // namespace

void QtDialogs::errorBox(const QString& title, const QString& text)
{
    showCritical(title, text, QApplication::activeWindow());
}

// The program's own messages stand in the middle of the screen.
void QtDialogs::message(const QString& caption, const QString& text) { showCritical(caption, text, nullptr); }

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
