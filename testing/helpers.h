#pragma once
// Helpers the tests share: typing as the pupil types, a sound cue started on a file, a
// working folder of one's own, a folder a child without root's rights can reach, the ink of a
// rendered caption, and a count of paint events.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <utility>

class QWidget;
class QWindow;
namespace kit {
class SoundCue;
}

namespace testing_rig {

// Makes the test file tests/fixtures/<name>.json the one the program runs, for every window
// built after: tests of behaviour run on small tests of their own, not on the shipped one.
void useFixture(const QString& name);

// Types the characters one key press each, as the keyboard does, to a widget or to a window
// (which hands them to the control with the focus).
void type(QWidget* w, const QString& text);
void type(QWindow* w, const QString& text);

// Gives the cue the file, opens it and plays it.
void startPlaying(kit::SoundCue& cue, const QString& file);

// Makes a fresh temporary folder the working folder while it lives. Going back to the
// folder it came from happens in the destructor, so it happens also when a check fails
// and QtTest leaves the test function early.
class InTemporaryFolder {
public:
    InTemporaryFolder();
    ~InTemporaryFolder();
    InTemporaryFolder(const InTemporaryFolder&) = delete;
    InTemporaryFolder& operator=(const InTemporaryFolder&) = delete;
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
private:
    QTemporaryDir dir_;
    QString previous_;
};

// A fresh temporary folder anyone may enter, for a child process that gives up root's
// rights: in the folder for temporary folders, or in /tmp where the way to that is closed to
// others (TMPDIR in a private home), since there the child would be refused before the
// program had a say.
class FolderForAll : public QTemporaryDir {
public:
    FolderForAll();
};

// The leftmost and rightmost column holding ink (a pixel darker than `threshold` grey) in
// the rows y0 to y1 - 1, in the image's own pixels; {width, -1} when there is none.
std::pair<int, int> inkExtent(const QImage& img, int y0, int y1, int threshold = 160);

// Counts the paint events each widget of the application receives while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter();
    ~PaintCounter() override;
    int count(const QObject* o) const;
    int total() const;
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    std::map<const QObject*, int> counts_;
};

}  // namespace testing_rig
