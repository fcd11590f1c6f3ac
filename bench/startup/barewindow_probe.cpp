// The floor of the start-up benchmark: a bare Qt widgets window, a QWidget with the
// program's title and the size of the program's first window, shown. bench/startup.sh
// times it from outside like the program (mapwatch), until the window is mapped.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lumivue"));
    window.resize(QApplication::primaryScreen()->size() * 0.7); // as the program's first window
    window.show();
    return QApplication::exec();
}
