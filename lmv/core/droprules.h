#pragma once
// Files dropped from other programs on the file list, a thumbnail cell or the view pane:
// which dropped items count as files, what the drag is allowed to do, and the question
// asked before they are copied.

#include <QString>
#include <QStringList>
#include <Qt>

class QMimeData;

namespace lmv {

// The local files of a drop, in the order the data gives them. Text, remote addresses and
// anything else that is not a file of this computer is left out.
QStringList DroppedFiles(const QMimeData* data);

// Copy when the data holds files and the source offers to copy them; otherwise no drop.
// The program never moves dropped files.
Qt::DropAction DropEffect(const QMimeData* data, Qt::DropActions offered);

// The question asked before the dropped files are copied into the folder.
QString DropQuestion(const QString& folder);

} // namespace lmv
