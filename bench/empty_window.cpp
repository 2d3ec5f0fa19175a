// The references the benchmark measures the program against: an empty Qt Widgets window of
// the program's outer size (1022×653), built with the same Qt, that answers a click by
// repainting itself in another colour; given --label, the same window with one line of text
// in a label, which brings in what drawing text costs (the fonts, their configuration and
// cache) and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cstring>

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
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("Тест «Графический редактор Scribbix»"), &w);
        label->move(20, 20);
    }
    w.show();
    return QApplication::exec();
}
