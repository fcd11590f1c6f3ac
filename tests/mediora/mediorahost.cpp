/*
 * Puts one preview panel in a plain window, drives it through the typed proxy and reads its inner
 * widgets back by object name. The constructor creates and initialises the control before the
 * proxy wraps the container. The reading helpers bypass the proxy and search the container's child
 * widgets, and they ask for visibility relative to the container, so the answers also hold for a
 * window that was never shown.
 */
#include "tests/mediora/mediorahost.h"

#include "controls/mediora/medioraids.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace lmv::test {

MedioraHost::MedioraHost(QSize pixels, bool userMode, bool show) {
    window.resize(pixels);
    container = new olex::ControlContainer(&window, QStringLiteral("mdrSingleView"));
    // Set ahead of create and initNew, so the panel already finds its mode when it is initialised.
    container->setUserMode(userMode);
    container->create(mediora::CLSID_MedioraBase);
    container->initNew();
    container->setGeometry(QRect(QPoint(0, 0), pixels));
    mediora = std::make_unique<MedioraProxy>(container);
    if (show) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
}

MedioraHost::~MedioraHost() = default;

void MedioraHost::display(const QString& path, qint16 code) {
    mediora->setExtentionType(code);
    mediora->setFilename(path);
}

QWidget* MedioraHost::inner(const QString& name) const {
    return container->findChild<QWidget*>(name);
}

QTextEdit* MedioraHost::textBox(int index) const {
    return container->findChild<QTextEdit*>(QStringLiteral("rtfData(%1)").arg(index));
}

// A name that finds no widget is passed over, and the result follows the order of this list, so
// tests can compare it whole.
QStringList MedioraHost::shownViewers() const {
    QStringList shown;
    for (const char* name : {"leadData", "webData", "picCur", "rtfData(0)", "rtfData(1)", "picData",
                             "imgIconOther", "imgIconVideo", "imgIconWave", "imgIconMidi"})
        if (const QWidget* w = inner(QLatin1String(name)); w && w->isVisibleTo(container))
            shown << QLatin1String(name);
    return shown;
}

bool MedioraHost::lampShown() const {
    return inner(QStringLiteral("picInd"))->isVisibleTo(container);
}

QRectF MedioraHost::placeOf(const QString& name) const {
    // Whole pixels turned into twips: at 15 twips a pixel, x = 3 gives 45. The name must exist, as
    // the result of inner is used unchecked.
    const QRect r = inner(name)->geometry();
    return {double(ui::pixelsToTwipsX(r.x())), double(ui::pixelsToTwipsY(r.y())),
            double(ui::pixelsToTwipsX(r.width())), double(ui::pixelsToTwipsY(r.height()))};
}

QRectF MedioraHost::area() const {
    return placeOf(QStringLiteral("rtfData(1)")); // made with the panel, in the same place
}

QString MedioraHost::caption() const {
    return container->findChild<QLabel*>(QStringLiteral("lblFileName"))->text();
}

QImage MedioraHost::shot(const QString& name) const {
    QWidget* w = name.isEmpty() ? container->findChild<QWidget*>(QStringLiteral("MedioraBase"))
                                : inner(name);
    return w->grab().toImage();
}

} // namespace lmv::test
