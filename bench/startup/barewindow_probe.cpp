// The floor of the start-up benchmark: a bare Qt widgets window, as large as the program's
// first window and showing one line of text, started as a whole process and timed to the
// moment it is mapped and painted, the same way as the program (mapped.h).
#include "bench/startup/mapped.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumivue"));
    window.setCentralWidget(new QLabel(QStringLiteral("Lumivue"), &window));
    const QSize screen = QApplication::primaryScreen()->size();
    window.resize(screen * 0.7); // the program's first window takes 70 % of the screen
    window.show();
    lmv::bench::waitMappedAndPainted(window);
    const long long mapped = lmv::bench::realTimeNs();
    std::printf("%lld %ld -1\n", mapped, lmv::bench::peakResidentKb());
    return 0;
}
