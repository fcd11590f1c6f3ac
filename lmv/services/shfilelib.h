#pragma once
// The program's file operations: copy, move, delete and rename through the shell layer
// (its questions, progress window and error boxes parented to the owner window), the
// program's own folder creation, and the opening of documents and web addresses.
//
// The shell wrappers give 0 when everything asked for was done, and a non-zero
// shell::ShellResult otherwise (a refusal, a failure the shell layer has reported, a cancel
// or No in one of its questions). Copy, move and the deletes given an empty path do nothing
// and give 0; a rename with an empty path is refused. A path text that does not stand for
// exactly one byte path (see PathRoundTrips) is refused with the shell layer's error box.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace lmv {

// Copies the file or folder (with its contents) into the folder dest.
qint32 ShFileCopy(QWidget* owner, const QString& source, const QString& dest);
// Moves the file or folder into the folder dest.
qint32 ShFileMove(QWidget* owner, const QString& source, const QString& dest);
// Deletes the file or folder after the confirmation question; to the trash when recycle.
qint32 ShFileDelete(QWidget* owner, const QString& path, bool recycle);
// Deletes without the confirmation question; to the trash when recycle. An item that
// cannot go to the trash is still deleted for good only after the user says so.
qint32 ShFileDeleteSilent(QWidget* owner, const QString& path, bool recycle);
// Gives the file or folder oldPath the path newPath; never replaces an existing name.
qint32 ShFileRename(QWidget* owner, const QString& oldPath, const QString& newPath);

// Makes the folder name inside parent (an absolute name is made where it names) without
// changing the current folder. 0 made; 99 failed, after a warning box with the error text.
qint16 DirMake(const QString& parent, const QString& name);

// Opens a document (a path, also in double quotes) or a web address with the desktop's
// default program. 0 when it was handed over, 1 when it could not be.
qint32 ShellOpen(QWidget* owner, const QString& target);

} // namespace lmv
