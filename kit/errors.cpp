#include "kit/errors.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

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

// Modal: the event loop runs on inside exec(), so timers keep ticking while it is open.
void showCritical(const QString& caption, const QString& text, QWidget* over)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, over);
    box.setWindowModality(Qt::ApplicationModal);
    fitCaption(box);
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
