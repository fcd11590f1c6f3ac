#pragma once
// The plain parts the windows are built of: named containers (the picture boxes of the
// original), the sites where hosted controls stand, buttons and toolbars.

#include <QString>

class QPushButton;
class QToolBar;
class QWidget;

namespace lmv {

// The object with the name the system gives it.
template <typename W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A container: a plain widget its owner lays out.
QWidget* panel(QWidget* parent, const QString& name);

// The framed surface that stands where a hosted control goes until the control is built.
QWidget* controlSite(QWidget* parent, const QString& name);

// A push button of its natural size.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& toolTip = {});

// A toolbar of picture buttons that stays where its window puts it.
QToolBar* toolbar(QWidget* parent, const QString& name);

} // namespace lmv
