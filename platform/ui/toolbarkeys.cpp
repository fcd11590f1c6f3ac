/*
 * Stores the key of a toolbar button as the object name of its action and finds it again by a
 * linear search.
 */
#include "platform/ui/toolbarkeys.h"

#include "common/rterror.h"

#include <QAction>
#include <QToolBar>

namespace lmv::ui {

QAction* addKeyedButton(QToolBar* toolbar, const QString& key, const QString& toolTip) {
    QAction* a = toolbar->addAction(toolTip);
    a->setObjectName(key);
    a->setToolTip(toolTip);
    return a;
}

// A null toolbar throws just as an unknown key does, so the result is not null. If two actions
// share a key, the first one added to the toolbar's order is returned.
QAction* buttonByKey(QToolBar* toolbar, const QString& key) {
    if (toolbar)
        for (QAction* a : toolbar->actions())
            if (a->objectName() == key)
                return a;
    throw RtError(err::ElementNotFound);
}

} // namespace lmv::ui
