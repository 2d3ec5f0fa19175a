// The reference the benchmark measures the program against: an empty Qt Widgets window of
// the program's outer size (1022×653), built with the same Qt, that answers a click by
// repainting itself in another colour.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), dark_ ? Qt::lightGray : Qt::white); }
    void mousePressEvent(QMouseEvent*) override
    {
        dark_ = !dark_;
        update();
    }
private:
    bool dark_ = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    EmptyWindow w;
    w.setFixedSize(1022, 653);
    w.show();
    return QApplication::exec();
}
