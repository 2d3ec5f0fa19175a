#pragma once
// The controls the screens are built from, behaving as the window library they were
// designed for: labels that size themselves and are drawn on their parent's surface,
// pictures drawn unscaled at their top-left corner, plain panels, push buttons with a
// 16×16 picture, and edit boxes with a per-character key filter.

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStaticText>
#include <QWidget>

#include <functional>
#include <vector>

namespace kit {

// Controls drawn on their parent's own surface (labels, pictures) lie beneath every
// sibling control that has a window of its own (panels, buttons, edit boxes).
bool isDrawnOnParent(const QWidget* w);

class Label;

// Sets a caption in which "%1" stands for a name (a pupil's, of any length) so that every
// line is whole left of `right` and clear of `clear`, a widget at the lower left (both in
// the label's parent's coordinates): as designed while it fits; otherwise with the name on a
// line of its own, broken at the comma beside it; a name too wide even then moves the label
// left, as far as its lines beside `clear` allow; a name wider than that is cut at the
// label's edges. The label is a centred one that fits its text.
void placeNamedCaption(Label* label, const QString& caption, const QString& name, int right, const QRect& clear);

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    // Line breaks are "\r\n" (a lone CR or LF breaks too). The label fits its width to its
    // longest line and its height to its lines, keeping its top-left corner. A line far
    // longer than any window is measured and drawn only as far as it can be seen.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setFontSpec(int pixelSize, const QColor& colour);
    void setCentred(bool centred);
    void setHandCursor(bool hand);
    // A label that does not fit its text keeps the size it is given, its lines laid out in it.
    void setFitsText(bool fits) { fitsText_ = fits; }
    // While set, the label measures its text not at once but when it is next shown (a label
    // built on a screen not yet seen); once cleared, every change of text or font measures
    // at once again, so that the size can be read.
    void setMeasuredWhenShown(bool later);
    QStringList lines() const;
    // Draws a run of a line's text (its first occurrence after any run placed before it)
    // centred between two x positions, counted from the line's start (the label's left edge
    // on a left-aligned label), such as the gap between two boxes that lie over the text, its letters set closer where that leaves it too little margin; the
    // rest of the line stays where it is. The caption itself is unchanged.
    void placeRunBetween(int line, const QString& run, int left, int right);
    // Lays its lines out and makes the images of their letters now, if not yet done, so that
    // neither its measuring when shown nor its first paint need to: for labels about to be
    // shown, in time the program has to spare.
    void prepareToShow() const;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void fitToText();
    void layOut() const;
    void forgetLayout();
    void updateCursor();

    // A line as drawn: its glyphs placed once, its width measured once.
    struct LaidOutLine {
        QStaticText text;
        int width;
    };

    struct PlacedRun {
        int line;
        QString text;
        int left, right;
    };
    // Draws line i from x, baseline y, in the painter's pen, its placed runs in their gaps.
    void paintLine(QPainter& p, int x, int y, int i, int visibleLeft) const;

    QString caption_;
    QStringList lines_{QString()};
    std::vector<PlacedRun> placedRuns_;
    mutable std::vector<LaidOutLine> laidOut_;  // empty until needed; per line of lines_
    mutable bool lettersMade_ = false;          // laidOut_ drawn once, so Qt holds its letters
    int pixelSize_ = 21;
    QColor colour_;
    bool centred_ = false;
    bool hand_ = false;
    bool pressed_ = false;
    bool fitsText_ = true;
    bool measureWhenShown_ = false;
    bool sizeStale_ = false;  // the size is not yet that of the text
};

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);
    // The picture is made when it is first needed, at the widget's pixel ratio, so that
    // building a window costs nothing for the pictures of screens not yet shown.
    // `prepare` starts making it in the background when the picture is about to be seen.
    // Once drawn, the widget holds its picture while its panel is shown, so that a frame
    // cycle swapping pictures inside a panel never makes one again; when the panel hides,
    // the picture is let go of (`release` tells the cache) and made again if it comes back.
    void setSource(std::function<QPixmap(qreal devicePixelRatio)> load,
                   std::function<void(qreal devicePixelRatio)> prepare = {}, std::function<void()> release = {});
    QPixmap picture() const;
    // The other pictures of the panel shown in turn with this one (a cycle's other frames).
    // When this one is drawn, it looks among those that hold their whole picture for one that,
    // drawn at its own place, gives this picture's very pixels outside a smaller part; it then
    // keeps only that part and draws the rest from the other's. The first frame drawn holds
    // its whole picture, and frames that differ from it only in part (eyes that close) only
    // those parts; no picture is made only to be compared.
    void setFellowFrames(std::vector<const Picture*> fellows);
    // What the widget keeps of its picture while its panel is shown: the whole picture, or,
    // drawn over a fellow frame, only the part where the two differ; nothing before it is
    // first drawn or once its panel hides.
    QPixmap kept() const { return held_; }
protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
private:
    bool holdsFor(qreal devicePixelRatio) const;
    bool holdsWhole(qreal devicePixelRatio) const;
    void takePicture();
    bool drawOver(const Picture& other);
    void letGo();

    std::function<QPixmap(qreal)> load_;
    std::function<void(qreal)> prepare_;
    std::function<void()> release_;
    std::vector<const Picture*> fellows_;
    QPixmap held_;    // the whole picture, or the part of it that differs from a fellow's
    QPoint heldAt_;   // where held_ lies in the widget
    QPixmap under_;   // that fellow's whole picture, while held_ is only a part
    QPoint underAt_;  // where it lies in the widget
    bool holding_ = false;
};

class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);
    void setGlyph(const QPixmap& glyph);
    std::function<void()> onClick;
protected:
    // A double click presses the button only when its first click did too.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Judges each typed character by its 16-bit code before the box takes it; keys that type
// no character (Delete, arrows, Home, End, Tab) are not judged.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);
    std::function<bool(char16_t)> keyFilter;  // true: the box takes the character
    void setUpperCase(bool upper);
    // The character code a key press types, or 0 when it types none.
    static char16_t typedCode(const QKeyEvent* e);
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
private:
    bool upper_ = false;
};

}  // namespace kit
