#include "kit/widgets.h"

#include "kit/fonts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace kit {

namespace {

// A line longer than this runs far past any window (a pasted megabyte of a name): only
// its start is laid out, the rest is counted at the start's average width per character,
// and only the part that can be seen is drawn, so that it costs no more than a screenful.
constexpr qsizetype kLaidOutChars = 2000;

double averageAdvance(const QFontMetrics& fm, const QString& line)
{
    return double(fm.horizontalAdvance(line.left(kLaidOutChars))) / double(kLaidOutChars);
}

int lineWidth(const QFontMetrics& fm, const QString& line)
{
    if (line.size() <= kLaidOutChars)
        return fm.horizontalAdvance(line);
    return int(std::min(averageAdvance(fm, line) * double(line.size()), double(QWIDGETSIZE_MAX)));
}

// Draws a line starting at x, of a long one only what lies from `visibleLeft` on.
void drawLine(QPainter& p, const QFontMetrics& fm, int x, int y, const QString& line, int visibleLeft)
{
    if (line.size() <= kLaidOutChars) {
        p.drawText(x, y, line);
        return;
    }
    const double perChar = std::max(averageAdvance(fm, line), 1.0);
    qsizetype first = std::max<qsizetype>(0, qsizetype(double(visibleLeft - x) / perChar));
    if (first < line.size() && line.at(first).isLowSurrogate())
        ++first;
    if (first < line.size())
        p.drawText(x + int(double(first) * perChar), y, line.mid(first, kLaidOutChars));
}

}  // namespace

bool isDrawnOnParent(const QWidget* w)
{
    return qobject_cast<const Label*>(w) || qobject_cast<const Picture*>(w);
}

// ---- Screen readers

namespace {

// Labels, pictures and panels paint themselves, so Qt cannot tell what they are: a label is
// read as text, a picture as a graphic, a panel as a pane. Buttons, edit boxes and windows are
// Qt's own and described by Qt.
// A label is read by its caption as one line: no breaks, no runs of blanks.
class LabelDescription : public QAccessibleWidget {
public:
    explicit LabelDescription(Label* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Label*>(widget())->caption().simplified()
                                      : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* describeToScreenReaders(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (auto* l = dynamic_cast<Label*>(w))
        return new LabelDescription(l);
    if (dynamic_cast<Picture*>(w))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (dynamic_cast<Panel*>(w))
        return new QAccessibleWidget(w, QAccessible::Pane);
    return nullptr;
}

void describeKitWidgetsToScreenReaders()
{
    static const bool installed = (QAccessible::installFactory(&describeToScreenReaders), true);
    Q_UNUSED(installed);
}

}  // namespace

// ---- Label

Label::Label(QWidget* parent) : QWidget(parent), colour_(colour::windowText)
{
    describeKitWidgetsToScreenReaders();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QStringList Label::lines() const { return lines_; }

namespace {
// "\r\n", a lone CR and a lone LF each end a line. (Not a regular expression: compiling one
// costs the first window a few milliseconds.)
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}
}  // namespace

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    lines_ = splitLines(caption);
    forgetLayout();
    fitToText();
    update();
    // A window not yet on the screen has no reader to tell (and telling the first would start
    // the screen readers' bridge while the window is being built).
    if (window()->testAttribute(Qt::WA_WState_Created)) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void Label::setFontSpec(int pixelSize, const QColor& colour)
{
    pixelSize_ = pixelSize;
    colour_ = colour;
    setFont(captionFont(pixelSize));
    forgetLayout();
    fitToText();
}

void Label::setCentred(bool centred)
{
    centred_ = centred;
    update();
}

void Label::setHandCursor(bool hand)
{
    hand_ = hand;
    updateCursor();
}

void Label::updateCursor()
{
    setCursor(hand_ && isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

namespace {
// The caption with its name on a line of its own: broken at the comma and space beside "%1".
QString brokenBesideName(QString caption)
{
    const qsizetype at = caption.indexOf(QLatin1String("%1"));
    if (caption.mid(at + 2, 2) == QLatin1String(", "))
        caption.replace(at + 2, 2, QStringLiteral(",\r\n"));
    else if (at >= 2 && caption.mid(at - 2, 2) == QLatin1String(", "))
        caption.replace(at - 2, 2, QStringLiteral(",\r\n"));
    return caption;
}
}  // namespace

void placeNamedCaption(Label* label, const QString& caption, const QString& name, int right, const QRect& clear)
{
    const QPoint at = label->pos();
    label->setCaption(caption.arg(name));
    if (at.x() + label->width() <= right)
        return;
    label->setCaption(brokenBesideName(caption).arg(name));
    if (at.x() + label->width() <= right)
        return;
    // Right-aligned to `right`, a label W wide centres a line w wide from right - (W + w) / 2.
    const QStringList lines = label->lines();
    const int lineHeight = label->height() / int(lines.size());
    const QFontMetrics fm(label->font());
    int widest = right;
    for (int i = 0; i < lines.size(); ++i)
        if (at.y() + (i + 1) * lineHeight > clear.top() && !lines[i].isEmpty())
            widest = std::min(widest, 2 * (right - clear.right() - 1) - fm.horizontalAdvance(lines[i]));
    const int width = std::min(label->width(), widest);
    label->setGeometry(right - width, at.y(), width, label->height());
}

void Label::setMeasuredWhenShown(bool later)
{
    measureWhenShown_ = later;
    if (later)
        sizeStale_ = true;
}

void Label::fitToText()
{
    if (!fitsText_)
        return;
    sizeStale_ = measureWhenShown_;
    if (sizeStale_)
        return;
    layOut();
    int width = 0;
    for (const LaidOutLine& line : laidOut_)
        width = std::max(width, line.width);
    resize(width, int(lines_.size()) * lineHeight(pixelSize_));
}

void Label::forgetLayout()
{
    laidOut_.clear();
    lettersMade_ = false;
}

void Label::prepareToShow() const
{
    layOut();
    if (std::exchange(lettersMade_, true) || devicePixelRatioF() != 1.0)
        return;  // on another pixel ratio the lines are drawn as text, not from their layout
    // Qt keeps the images of a font's letters once they are drawn, whatever they were drawn on.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    p.setFont(font());
    for (const LaidOutLine& line : laidOut_)
        p.drawStaticText(0, 0, line.text);
}

void Label::layOut() const
{
    if (!laidOut_.empty())
        return;
    const QFontMetrics fm(font());
    for (const QString& line : lines_) {
        QStaticText text;
        if (line.size() <= kLaidOutChars) {
            text.setText(line);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), font());
        }
        laidOut_.push_back({text, lineWidth(fm, line)});
    }
}

// A line of ordinary length is drawn from its laid-out glyphs, from its top-left corner; one
// far past any window, only as far as it can be seen. On a screen of another pixel ratio the
// laid-out glyphs would land a fraction of a pixel off where the text itself is drawn, so
// there each line is drawn as text.
void Label::paintEvent(QPaintEvent* e)
{
    layOut();
    QPainter p(this);
    p.fillRect(rect(), colour::window);  // opaque: the label paints its rectangle first
    p.setFont(font());
    const QFontMetrics fm(font());
    const int lh = lineHeight(pixelSize_);
    const int baselineInLine = (lh - fm.height()) / 2 + fm.ascent();
    const int visibleLeft = e->rect().left();
    const auto draw = [&](int x, int y, int i) { paintLine(p, x, y, i, visibleLeft); };
    for (int i = 0; i < lines_.size(); ++i) {
        const int x = centred_ ? (width() - laidOut_[size_t(i)].width) / 2 : 0;
        const int y = i * lh + baselineInLine;
        if (x > e->rect().right() || y - fm.ascent() > e->rect().bottom() || y + fm.descent() < e->rect().top())
            continue;
        if (isEnabled()) {
            p.setPen(colour_);
            draw(x, y, i);
        } else {
            // Greyed: the shadow colour over a highlight copy one pixel right and down.
            p.setPen(colour::greyedHighlight);
            draw(x + 1, y + 1, i);
            p.setPen(colour::greyedText);
            draw(x, y, i);
        }
    }
}

void Label::paintLine(QPainter& p, int x, int y, int i, int visibleLeft) const
{
    const QFontMetrics fm(font());
    const QString& line = lines_[i];
    qsizetype from = 0;
    const auto drawRest = [&](qsizetype to) {
        if (to > from)
            p.drawText(x + fm.horizontalAdvance(line.left(from)), y, line.mid(from, to - from));
    };
    bool placed = false;
    for (const PlacedRun& run : placedRuns_) {
        const qsizetype at = run.line == i ? line.indexOf(run.text, from) : -1;
        if (at < 0)
            continue;
        placed = true;
        drawRest(at);
        // set closer, letter by letter, until the run leaves a margin of a few pixels each side
        constexpr int kMarginPx = 4;
        QFont tight = font();
        const int room = run.right - run.left - 2 * kMarginPx;
        const int natural = fm.horizontalAdvance(run.text);
        if (natural > room && run.text.size() > 1)
            tight.setLetterSpacing(QFont::AbsoluteSpacing, qreal(room - natural) / qreal(run.text.size() - 1));
        const qreal spacing = tight.letterSpacing();
        const qreal width = QFontMetricsF(tight).horizontalAdvance(run.text) - spacing;
        p.save();
        p.setFont(tight);
        p.drawText(QPointF(x + (run.left + run.right - width) / 2, y), run.text);
        p.restore();
        from = at + run.text.size();
    }
    if (placed)
        drawRest(line.size());
    else if (devicePixelRatioF() == 1.0 && line.size() <= kLaidOutChars)
        p.drawStaticText(x, y - fm.ascent(), laidOut_[size_t(i)].text);
    else
        drawLine(p, fm, x, y, line, visibleLeft);
}

void Label::placeRunBetween(int line, const QString& run, int left, int right)
{
    placedRuns_.push_back({line, run, left, right});
    update();
}

void Label::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && isEnabled() && onClick)
        onClick();
}

void Label::showEvent(QShowEvent*)
{
    if (sizeStale_) {
        measureWhenShown_ = false;
        fitToText();
    }
}

void Label::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        updateCursor();
        update();
    }
    QWidget::changeEvent(e);
}

// ---- Picture

Picture::Picture(QWidget* parent) : QWidget(parent)
{
    describeKitWidgetsToScreenReaders();
    if (parent)
        parent->installEventFilter(this);
}

void Picture::setSource(std::function<QPixmap(qreal)> load, std::function<void(qreal)> prepare,
                        std::function<void()> release)
{
    load_ = std::move(load);
    prepare_ = std::move(prepare);
    release_ = std::move(release);
    letGo();
    update();
}

void Picture::setFellowFrames(std::vector<const Picture*> fellows)
{
    fellows_ = std::move(fellows);
    letGo();
    update();
}

namespace {
const QEvent::Type kPrepare = QEvent::Type(QEvent::registerEventType());

// One row of `image`, as it lies at `at`, over the columns 0 to row.size() - 1: transparent
// where it does not reach.
void placedRow(const QImage& image, QPoint at, int y, std::vector<quint32>& row)
{
    std::fill(row.begin(), row.end(), 0u);
    const QRect overlap = QRect(0, y, int(row.size()), 1) & image.rect().translated(at);
    if (overlap.isEmpty())
        return;
    const auto* from = reinterpret_cast<const quint32*>(image.constScanLine(y - at.y())) + (overlap.left() - at.x());
    std::copy_n(from, overlap.width(), row.begin() + overlap.left());
}

// The smallest rectangle of an area of `size` at the origin outside which `mine` (at the
// origin) and `theirs` (at `offset`) have the same pixels, either counted transparent where
// it does not reach; both premultiplied ARGB. Row by row, so that it needs no third picture.
QRect differingRect(const QImage& mine, const QImage& theirs, QPoint offset, QSize size)
{
    std::vector<quint32> a(std::size_t(size.width())), b(a.size());
    QRect differ;
    for (int y = 0; y < size.height(); ++y) {
        placedRow(mine, {}, y, a);
        placedRow(theirs, offset, y, b);
        const auto first = std::mismatch(a.begin(), a.end(), b.begin());
        if (first.first == a.end())
            continue;
        const auto last = std::mismatch(a.rbegin(), a.rend(), b.rbegin());
        differ |= QRect(QPoint(int(first.first - a.begin()), y), QPoint(int(a.rend() - last.first) - 1, y));
    }
    return differ;
}
}  // namespace

// A shown panel's pictures are made side by side, from the moment the handler that showed
// it has finished: while it runs, the threads making them would slow the display server's
// answers it waits for. Sent ahead of the paint the handler asked for, which then finds
// them ready or nearly.
void Picture::showEvent(QShowEvent*)
{
    if (prepare_)
        QCoreApplication::postEvent(this, new QEvent(kPrepare), Qt::HighEventPriority);
}

bool Picture::event(QEvent* e)
{
    if (e->type() != kPrepare)
        return QWidget::event(e);
    if (prepare_ && isVisible() && !holdsFor(devicePixelRatioF()))
        prepare_(devicePixelRatioF());
    return true;
}

// A picture hidden alone (a cycle's other frame) is still held; the pictures of a panel that
// hides (a screen left, a window closed), shown or not, are let go of.
bool Picture::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parent() && e->type() == QEvent::Hide && holding_) {
        letGo();
        if (release_)
            release_();
    }
    return false;
}

QPixmap Picture::picture() const { return load_ ? load_(devicePixelRatioF()) : QPixmap(); }

bool Picture::holdsFor(qreal devicePixelRatio) const
{
    return holding_ && (held_.isNull() ? under_ : held_).devicePixelRatio() == devicePixelRatio;
}

void Picture::letGo()
{
    held_ = under_ = QPixmap();
    heldAt_ = underAt_ = QPoint();
    holding_ = false;
}

bool Picture::holdsWhole(qreal devicePixelRatio) const
{
    return holding_ && under_.isNull() && !held_.isNull() && held_.devicePixelRatio() == devicePixelRatio;
}

void Picture::takePicture()
{
    letGo();
    held_ = picture();
    holding_ = true;
    for (const Picture* other : fellows_)
        if (other->holdsWhole(held_.devicePixelRatio()) && drawOver(*other))
            return;
}

// Only at a whole pixel ratio, where both pictures lie on whole pixels of the screen; false
// when drawing over `other` would save nothing.
bool Picture::drawOver(const Picture& other)
{
    const qreal dpr = held_.devicePixelRatio();
    const int ratio = qRound(dpr);
    const QImage mine = held_.toImage();
    const QImage theirs = other.held_.toImage();
    if (ratio != dpr || other.parentWidget() != parentWidget() || mine.format() != QImage::Format_ARGB32_Premultiplied ||
        theirs.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QPoint offset = other.pos() - pos();
    const QRect differ = differingRect(mine, theirs, offset * ratio, size() * ratio);
    // In whole pixels of the widget, so that the part lies where the whole picture's pixels did.
    const QRect part = differ.isEmpty() ? QRect()
                                        : QRect(QPoint(differ.left() / ratio, differ.top() / ratio),
                                                QPoint(differ.right() / ratio, differ.bottom() / ratio));
    if (qint64(part.width()) * part.height() * ratio * ratio >= qint64(mine.width()) * mine.height())
        return false;
    QPixmap own;
    if (!part.isEmpty())
        own = QPixmap::fromImage(mine.copy(QRect(part.topLeft() * ratio, part.size() * ratio)));
    own.setDevicePixelRatio(dpr);
    held_ = own;
    heldAt_ = part.topLeft();
    under_ = other.held_;
    underAt_ = offset;
    return true;
}

void Picture::paintEvent(QPaintEvent*)
{
    if (!holdsFor(devicePixelRatioF())) {
        takePicture();
        if (!under_.isNull() && release_)
            release_();  // the whole picture is no longer held
    }
    // Unscaled, clipped by the widget: the fellow's picture where this one has no pixels of
    // its own, and this one's own at their place.
    QPainter p(this);
    if (!under_.isNull()) {
        p.setClipRegion(QRegion(rect()) - QRegion(QRect(heldAt_, held_.deviceIndependentSize().toSize())));
        p.drawPixmap(underAt_, under_);
        p.setClipping(false);
    }
    p.drawPixmap(heldAt_, held_);
}

// ---- Panel

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    describeKitWidgetsToScreenReaders();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::window);
    setPalette(pal);
}

// ---- Button

namespace {
// Which widget took the last plain press. Qt makes a second press soon after and close to
// the first a double click for whatever widget lies there by then.
class PressWatch : public QObject {
public:
    explicit PressWatch(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }
    const QObject* lastPressed() const { return last_; }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            last_ = watched;
        return false;
    }
private:
    QPointer<QObject> last_;
};

QPointer<PressWatch> pressWatch;
}  // namespace

Button::Button(QWidget* parent) : QPushButton(parent)
{
    if (!pressWatch)
        pressWatch = new PressWatch(QCoreApplication::instance());
    // Tab reaches a button; a click does not focus it, so the press a double click lands on a
    // button that has just appeared cannot leave it focused for the next Space.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

// Qt takes a double click as a press. The first click of a double click on a button that
// hides itself would otherwise press the button that appears in its place.
void Button::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (pressWatch && pressWatch->lastPressed() == this)
        QPushButton::mouseDoubleClickEvent(e);
    else
        e->accept();
}

// A desktop button leaves a small gap between its glyph and its caption. The style leaves
// only 4 px after the icon, and our glyphs fill their 16×16 square to the edge, so the icon
// carries a transparent strip of 2 px more on its right.
void Button::setGlyph(const QPixmap& glyph)
{
    constexpr int kGlyphPx = 16;
    constexpr int kGapPx = 2;
    const qreal ratio = glyph.devicePixelRatio();
    QPixmap icon(QSize(kGlyphPx + kGapPx, kGlyphPx) * ratio);
    icon.setDevicePixelRatio(ratio);
    icon.fill(Qt::transparent);
    QPainter(&icon).drawPixmap(0, 0, glyph);
    setIcon(QIcon(icon));
    setIconSize(QSize(kGlyphPx + kGapPx, kGlyphPx));
}

// ---- Edit

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (upper_ && t != t.toUpper()) {
            const int cursor = cursorPosition();
            setText(t.toUpper());
            setCursorPosition(cursor);
        }
    });
}

void Edit::setUpperCase(bool upper) { upper_ = upper; }

char16_t Edit::typedCode(const QKeyEvent* e)
{
    const int key = e->key();
    if (e->modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char16_t(key - Qt::Key_A + 1);
        if (key == Qt::Key_Backspace)
            return 127;  // Ctrl+Backspace types DEL, which no filter lets through
        return 0;
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
    }
    // Delete, arrows, Home, End and the like type nothing, even where the platform gives
    // them a control character as text (Delete comes as 127).
    const QString text = e->text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return char16_t(text.at(0).unicode());
}

// Text composed by an input method is judged character by character like typed text.
void Edit::inputMethodEvent(QInputMethodEvent* e)
{
    if (!keyFilter || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QString accepted;
    for (QChar c : e->commitString())
        if (keyFilter(char16_t(c.unicode())))
            accepted += c;
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(accepted, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void Edit::keyPressEvent(QKeyEvent* e)
{
    const char16_t code = typedCode(e);
    if (code != 0 && keyFilter && !keyFilter(code)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace kit
