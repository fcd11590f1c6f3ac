/*
 * Makes the ready-styled widgets that windows are assembled from, each named and owned by the
 * parent passed in.
 */
#include "lmv/widgets/formparts.h"

#include <QFrame>
#include <QPushButton>
#include <QToolBar>

namespace lmv {

QWidget* panel(QWidget* parent, const QString& name) {
    return named(new QWidget(parent), name);
}

QWidget* controlSite(QWidget* parent, const QString& name) {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    f->setBackgroundRole(QPalette::Base);
    // The background role only picks the palette colour; the frame fills itself with it because of
    // this flag.
    f->setAutoFillBackground(true);
    return f;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& toolTip) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setToolTip(toolTip);
    // Sized once for the present caption: without a layout, a longer caption set later does not
    // widen the button.
    b->resize(b->sizeHint());
    return b;
}

QToolBar* toolbar(QWidget* parent, const QString& name) {
    auto* t = named(new QToolBar(parent), name);
    t->setIconSize(QSize(20, 20));
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    t->setFloatable(false);
    t->setMovable(false);
    return t;
}

} // namespace lmv
