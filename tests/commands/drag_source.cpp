// Another program that drags something onto a point of the screen: it shows a small
// window, presses the mouse button on it, starts a drag of the given items and moves the
// pointer in steps to the target point, where it releases the button once the target has
// said it takes the drop, or when a line "release" arrives on its input (the target has
// seen the drag and refused it). It prints what the target did with the drop ("copy",
// "move" or "ignore") and stays to hand over the dropped data until it is ended (at the
// latest after a minute).
//
//   drag_source <x> <y> --files <path>... | --text <text> | --urls <address>...
#include "tests/commands/fakepointer.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

class Source : public QWidget {
public:
    Source(QPoint target, QStringList items) : target_(target), items_(std::move(items)) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (started_)
            return;
        started_ = true;
        auto* data = new QMimeData;
        const QString kind = items_.value(0);
        const QStringList rest = items_.mid(1);
        if (kind == u"--files") {
            QList<QUrl> urls;
            for (const QString& f : rest)
                urls << QUrl::fromLocalFile(f);
            data->setUrls(urls);
        } else if (kind == u"--urls") {
            QList<QUrl> urls;
            for (const QString& u : rest)
                urls << QUrl(u);
            data->setUrls(urls);
        } else {
            data->setText(rest.join(u' '));
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        bool accepted = false;
        connect(drag, &QDrag::actionChanged, this,
                [&accepted](Qt::DropAction a) { accepted = a != Qt::IgnoreAction; });
        // The pointer travels to the target and stays there until the target takes the
        // drop or the test says it has refused it, then the button is released.
        bool releaseAsked = false;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        connect(&input, &QSocketNotifier::activated, this, [&] {
            char buffer[64];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            releaseAsked = n <= 0 || QByteArray(buffer, int(n)).contains("release");
        });
        const QPoint start = QCursor::pos();
        int tick = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            constexpr int steps = 20;
            ++tick;
            if (tick <= steps) {
                const QPoint p = start + (target_ - start) * tick / steps;
                lmv::test::fakePointerMove(p.x(), p.y());
            } else if (accepted || releaseAsked) {
                timer.stop();
                lmv::test::fakePointerButton(false);
            } else {
                // small moves keep the target answering
                lmv::test::fakePointerMove(target_.x() + tick % 2, target_.y());
            }
        });
        timer.start(30);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        timer.stop();
        // The program stays to hand over the dropped data until it is ended.
        std::printf("%s\n", action == Qt::CopyAction   ? "copy"
                            : action == Qt::MoveAction ? "move"
                                                       : "ignore");
        std::fflush(stdout);
    }

private:
    QPoint target_;
    QStringList items_;
    bool started_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || !lmv::test::fakePointerOpen()) {
        std::fprintf(stderr, "usage: drag_source <x> <y> --files|--text|--urls ... (on X)\n");
        return 2;
    }
    Source source(QPoint(args[1].toInt(), args[2].toInt()), args.mid(3));
    source.setGeometry(20, 20, 80, 80);
    source.show();
    // Once the window is on the screen, the button goes down on it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!source.windowHandle() || !source.windowHandle()->isExposed())
            return;
        poll.stop();
        const QPoint c = source.mapToGlobal(source.rect().center());
        lmv::test::fakePointerMove(c.x(), c.y());
        lmv::test::fakePointerButton(true);
    });
    poll.start(20);
    // A drag that never starts or never ends must not hang the test.
    QTimer::singleShot(60'000, [] {
        lmv::test::fakePointerButton(false);
        std::printf("timeout\n");
        qApp->exit(1);
    });
    return app.exec();
}
