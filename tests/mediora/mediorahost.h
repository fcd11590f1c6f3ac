#pragma once
// A test host of the preview panel: the built library registered in the test's private
// registry store, one panel created by its class identifier in a shown window, the typed
// proxy of the program, and ways to look at the panel's inner controls.

#include "lmv/services/medioraproxy.h"

#include <QRectF>
#include <QTextEdit>
#include <memory>

namespace lmv::test {

class MedioraHost {
public:
    // A panel of width x height pixels; userMode false: the container is in design mode.
    explicit MedioraHost(QSize pixels = QSize(400, 300), bool userMode = true, bool show = true);
    ~MedioraHost();

    QWidget window;
    olex::ControlContainer* container = nullptr;
    std::unique_ptr<MedioraProxy> mediora;

    // Shows a file as the host does: the type first, the name last.
    void display(const QString& path, qint16 code);

    QWidget* inner(const QString& name) const;
    QTextEdit* textBox(int index) const;
    // The names of the viewers that are shown (image, browser, canvas, text boxes, icons).
    QStringList shownViewers() const;
    bool lampShown() const;
    // An inner control's place in the panel, in twips.
    QRectF placeOf(const QString& name) const;
    // The display area: where the text boxes lie, in twips.
    QRectF area() const;
    // The caption of the name label.
    QString caption() const;
    // A picture of an inner control (or of the whole panel for an empty name).
    QImage shot(const QString& name = {}) const;
};

} // namespace lmv::test
