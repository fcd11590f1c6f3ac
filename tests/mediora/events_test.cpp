// The panel's events: which inner control relays what, with the coordinates of the control
// that saw the mouse; the frame that sinks while a button is held; drops whose Effect the
// host decides.
#include "common/filetype.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/mediora/mediorahost.h"
#include "tests/support/testenv.h"

#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// The panel's mouse, click and key events, written as texts in the order raised.
struct Recorder {
    // The texts are "name button shift x y", with x and y in twips as the panel raises them. The
    // tests clear the list before a step to see only what that step raised.
    QStringList seen;
    // The handlers keep a pointer to this object, and nothing disconnects them, so the recorder
    // must not be copied or moved and has to live as long as events are raised.
    explicit Recorder(MedioraProxy& p) {
        const auto mouse = [this](const char* name) {
            // The name is kept by value in the returned handler because the outer call has ended
            // when an event comes. The arguments are references, as the signals give them; the
            // recorder only reads them.
            return [this, name](qint16& b, qint16& s, float& x, float& y) {
                seen << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(QLatin1String(name))
                            .arg(b)
                            .arg(s)
                            .arg(x)
                            .arg(y);
            };
        };
        QObject::connect(&p, &MedioraProxy::MouseDown, mouse("down"));
        QObject::connect(&p, &MedioraProxy::MouseUp, mouse("up"));
        QObject::connect(&p, &MedioraProxy::MouseMove, mouse("move"));
        QObject::connect(&p, &MedioraProxy::Click, [this] { seen << QStringLiteral("click"); });
        QObject::connect(&p, &MedioraProxy::DblClick,
                         [this] { seen << QStringLiteral("dblclick"); });
        QObject::connect(&p, &MedioraProxy::KeyDown,
                         [this](qint16& k, qint16&) { seen << QStringLiteral("key %1").arg(k); });
    }
};

QString down(int x, int y) {
    // Takes pixels and gives the recorder's text for the left button without modifiers: down(5, 6)
    // is "down 1 0 75 90".
    return QStringLiteral("down 1 0 %1 %2").arg(x * 15).arg(y * 15);
}
QString up(int x, int y) {
    return QStringLiteral("up 1 0 %1 %2").arg(x * 15).arg(y * 15);
}

} // namespace

TEST(MedioraEvents, EachInnerControlRelaysItsOwnMouseInput) {
    const QString dir = makeDir(QStringLiteral("events"));
    const QString png = writeQt(dir + QStringLiteral("/p.png"), halves(160, 120), "png");
    const QString text = dir + QStringLiteral("/a.txt");
    writeFile(text, "text");
    MedioraHost host;
    Recorder r(*host.mediora);
    // A control by its name, or one of its children as "name/child".
    const auto click = [&](const char* path, QPoint at) {
        // The first part names an inner control of the panel. The second is needed for scrolling
        // views, where the mouse lands on the viewport child and not on the view itself.
        const QStringList names = QString::fromLatin1(path).split(u'/');
        QWidget* w = host.inner(names[0]);
        if (names.size() > 1)
            w = w->findChild<QWidget*>(names[1]);
        // Clearing first makes the result the events of this one click, in their order.
        r.seen.clear();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        return r.seen;
    };
    host.display(QString(), ft::None);
    EXPECT_EQ(click("imgIconOther", {5, 6}),
              (QStringList{down(5, 6), up(5, 6), QStringLiteral("click")}));
    // The label relays the button but no click.
    EXPECT_EQ(click("lblFileName", {2, 3}), (QStringList{down(2, 3), up(2, 3)}));
    host.display(png, ft::Image);
    EXPECT_EQ(click("leadData/qt_scrollarea_viewport", {7, 8}),
              (QStringList{down(7, 8), up(7, 8), QStringLiteral("click")}));
    host.display(text, ft::Text);
    QWidget* viewport = host.textBox(0)->viewport();
    r.seen.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 10));
    // A click in the text box is reported from the box's own corner, not the viewport's, so the
    // expected point is moved by whatever lies between the two, such as the frame.
    const QPoint inBox = viewport->mapTo(host.textBox(0), QPoint(10, 10));
    EXPECT_EQ(r.seen, (QStringList{down(inBox.x(), inBox.y()), up(inBox.x(), inBox.y()),
                                   QStringLiteral("click")}));
    // Keys typed in the text box stay there.
    r.seen.clear();
    QTest::keyClick(host.textBox(0), Qt::Key_A);
    EXPECT_TRUE(r.seen.isEmpty());
    // The bare surface relays everything, moves and keys too.
    QWidget* surface = host.inner(QStringLiteral("MedioraBase"));
    // One pixel from the left edge no inner control covers the panel, so the click reaches the
    // surface itself.
    EXPECT_EQ(click("MedioraBase", {1, 150}),
              (QStringList{down(1, 150), up(1, 150), QStringLiteral("click")}));
    r.seen.clear();
    QTest::mouseMove(surface, QPoint(1, 140));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(1, 140));
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_B);
    // The list is searched, not compared whole, because the double click brings presses and
    // releases of its own. (1, 140) in pixels is 15 and 2100 in twips.
    EXPECT_TRUE(r.seen.contains(QStringLiteral("move 0 0 15 2100")));
    EXPECT_TRUE(r.seen.contains(QStringLiteral("dblclick")));
    // 66 is the code of the letter B, for which Qt and the panel's key event have the same number.
    EXPECT_TRUE(r.seen.contains(QStringLiteral("key 66")));
}

TEST(MedioraEvents, TheFrameSinksWhileAButtonIsHeldAndTheBrowserRelaysNothing) {
    const QString page = makeDir(QStringLiteral("frame")) + QStringLiteral("/p.htm");
    writeFile(page, "<p>page</p>");
    MedioraHost host;
    host.display(QString(), ft::None);
    Recorder r(*host.mediora);
    // Reads one pixel of the panel's top edge, where the frame is drawn; its colour tells a raised
    // frame from a sunken one.
    const auto top = [&] { return host.shot().pixelColor(200, 0); };
    const QColor raised = top();
    QWidget* label = host.inner(QStringLiteral("lblFileName"));
    QTest::mousePress(label, Qt::RightButton, Qt::ShiftModifier, QPoint(1, 1));
    EXPECT_NE(top(), raised);
    // Button 2 is the right one and shift 1 is the Shift key, while the left click elsewhere gives
    // "1 0".
    EXPECT_EQ(r.seen, QStringList{QStringLiteral("down 2 1 15 15")});
    // Moves over an inner control are its own, also with the button held.
    QTest::mouseMove(label, QPoint(3, 3));
    QTest::mouseRelease(label, Qt::RightButton, Qt::ShiftModifier, QPoint(1, 1));
    EXPECT_EQ(top(), raised);
    // Only the press and the release were recorded: the label relays no move.
    EXPECT_EQ(r.seen.size(), 2);

    host.display(page, ft::Html);
    r.seen.clear();
    QWidget* web = host.container->findChild<QWidget*>(QStringLiteral("webData"));
    QTest::mousePress(web->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                      Qt::LeftButton, {}, QPoint(5, 5));
    // The frame must stay raised, since a press in the browser view is not passed to the panel.
    // The release is sent as well, so no button stays held.
    EXPECT_EQ(top(), raised);
    QTest::mouseRelease(web->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                        Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(r.seen.isEmpty());
}

TEST(MedioraEvents, TheHostsEffectTakesOrRefusesADrop) {
    MedioraHost host;
    host.display(QString(), ft::None);
    // The number that both handlers leave in Effect: 0 refuses, 1 copies, 2 moves. The drag below
    // changes it before each event it sends.
    qint32 answer = 1;
    QStringList seen;
    QObject::connect(
        host.mediora.get(), &MedioraProxy::OLEDragOver,
        [&](QObject*&, qint32& Effect, qint16&, qint16&, float& X, float& Y, qint16& State) {
            seen << QStringLiteral("over %1 %2 %3 %4").arg(Effect).arg(X).arg(Y).arg(State);
            Effect = answer;
        });
    QObject::connect(
        host.mediora.get(), &MedioraProxy::OLEDragDrop,
        [&](QObject*& Data, qint32& Effect, qint16& Button, qint16&, float& X, float& Y) {
            // The data comes as a plain QObject, so it is cast. If it were something else, the
            // text would have an empty path and the comparison would fail, not crash.
            const auto* md = qobject_cast<QMimeData*>(Data);
            seen << QStringLiteral("drop %1 %2 %3 %4 %5")
                        .arg(md ? md->urls().value(0).toLocalFile() : QString())
                        .arg(Effect)
                        .arg(Button)
                        .arg(X)
                        .arg(Y);
            Effect = answer;
        });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg"))});
    // Both actions are offered, so Effect arrives as 3, which is copy (1) and move (2) together.
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    // The icon and the bare surface are given the same point, and both must report it from their
    // own corner: (4, 2) becomes 60 and 30.
    for (const char* target : {"imgIconOther", "MedioraBase"}) {
        SCOPED_TRACE(target);
        QWidget* w = host.inner(QLatin1String(target));
        const QPoint at(4, 2);
        // One drag after another: what the host's handler leaves in Effect, for each event.
        const auto drag = [&](std::initializer_list<qint32> answers) {
            seen.clear();
            // The first answer is for entering, the last for the drop, and those between are for
            // moves. The list needs at least two, as the drop reads one after the first.
            auto next = answers.begin();
            answer = *next++;
            QDragEnterEvent enter(at, both, &data, Qt::LeftButton, Qt::NoModifier);
            // The events are sent straight to the control, so no real drag runs and their order is
            // up to this code: enter, moves, drop.
            QCoreApplication::sendEvent(w, &enter);
            // A control that refuses on entering gets no moves and no drop, as in a real drag; the
            // answers that remain are not used.
            if (!enter.isAccepted())
                return QStringLiteral("refused on entering");
            QString result = enter.dropAction() == Qt::CopyAction ? QStringLiteral("copy")
                                                                  : QStringLiteral("move");
            // With {1, 2, 2} the loop runs once, for the middle answer, and stops with next on the
            // last. With {1, 0} it does not run.
            for (; next + 1 < answers.end(); ++next) {
                answer = *next;
                QDragMoveEvent move(at, both, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &move);
                result += move.dropAction() == Qt::MoveAction ? QStringLiteral(" move")
                                                              : QStringLiteral(" copy");
            }
            answer = *next;
            QDropEvent drop(QPointF(at), both, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &drop);
            return result +
                   (drop.isAccepted() ? QStringLiteral(" dropped") : QStringLiteral(" refused"));
        };
        EXPECT_EQ(drag({1, 2, 2}), QStringLiteral("copy move dropped"));
        // The last number of an "over" text is the state: 0 on entering and 2 for a move within
        // the control. The Effect is 3 each time, so an earlier answer does not carry over into
        // the next event.
        EXPECT_EQ(seen,
                  (QStringList{QStringLiteral("over 3 60 30 0"), QStringLiteral("over 3 60 30 2"),
                               QStringLiteral("drop /tmp/a.jpg 3 1 60 30")}));
        EXPECT_EQ(drag({1, 0}), QStringLiteral("copy refused"));
        EXPECT_EQ(seen.size(), 2); // the drop reached the host, which refused it
        EXPECT_EQ(drag({0, 1}), QStringLiteral("refused on entering"));
    }
}
