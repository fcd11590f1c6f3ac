#pragma once
// Toolbar buttons found by their key, as the common toolbar control keeps them.

#include <QString>

class QAction;
class QToolBar;

namespace lmv::ui {

// Adds a button with a key (the action's object name) to the toolbar.
QAction* addKeyedButton(QToolBar* toolbar, const QString& key, const QString& toolTip);

// The button with the key; RtError(35601, element not found) when there is none.
QAction* buttonByKey(QToolBar* toolbar, const QString& key);

} // namespace lmv::ui
