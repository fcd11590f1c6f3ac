/*
 * Maps numbers to widgets in one process-wide table, filled when a handle is first asked for.
 */
#include "platform/mci/windowtable.h"

#include <QPointer>
#include <QWidget>
#include <map>

namespace lmv::mci {

namespace {

struct Table {
    std::map<qint64, QPointer<QWidget>> widgets;
    qint64 next = 0x10010;
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

qint64 windowHandle(QWidget* widget) {
    if (!widget)
        return 0;
    Table& t = table();
    for (const auto& [handle, w] : t.widgets)
        if (w == widget)
            return handle;
    const qint64 handle = t.next;
    // Handles run 0x10010, 0x10012, 0x10014; next never steps back, so numbers are not reused.
    t.next += 2;
    t.widgets[handle] = widget;
    // Captures the number, since the QPointer is already null when destroyed arrives.
    QObject::connect(widget, &QObject::destroyed, [handle] { table().widgets.erase(handle); });
    return handle;
}

QWidget* windowFromHandle(qint64 handle) {
    const Table& t = table();
    const auto it = t.widgets.find(handle);
    return it == t.widgets.end() ? nullptr : it->second.data();
}

} // namespace lmv::mci
