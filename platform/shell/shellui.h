#pragma once
// The questions, progress and error reports of the file operations. The program shows them
// as Qt dialogs over the caller's window; tests install a scripted stand-in.

#include "platform/shell/shellresult.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <memory>

class QWidget;

namespace lmv::shell {

enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

// What the replace question shows of an item on either side.
struct ItemInfo {
    QString path;
    bool isFolder = false;
    qint64 size = 0;
    QDateTime modified;
};

// The progress of one operation. The real one shows its window only when the operation
// takes a while, and gives the event loop its turn from update().
class ShellProgress {
public:
    virtual ~ShellProgress() = default;
    // The work ahead: items and the bytes of their data.
    virtual void setTotal(qint64 items, qint64 bytes) = 0;
    // The item in work and where it goes (empty for deletes).
    virtual void setItem(const QString& path, const QString& destination) = 0;
    // The work done so far. False once the user has cancelled.
    virtual bool update(qint64 itemsDone, qint64 bytesDone) = 0;
};

class ShellUi {
public:
    virtual ~ShellUi() = default;
    // The destination item exists: replace it (a folder: merge into it)?
    virtual ReplaceAnswer askReplace(QWidget* owner, const ItemInfo& existing,
                                     const ItemInfo& incoming) = 0;
    // The destination folder does not exist: make it?
    virtual bool askCreateFolder(QWidget* owner, const QString& folder) = 0;
    // Delete the item (to the trash, or for good)?
    virtual bool confirmDelete(QWidget* owner, const QString& path, bool isFolder,
                               bool toTrash) = 0;
    // The item cannot go to the trash: delete it for good instead?
    virtual bool askDeleteForGood(QWidget* owner, const QString& path, const QString& reason) = 0;
    // An item could not be handled: names the item and the reason.
    virtual void showError(QWidget* owner, ShellOp op, const QString& path,
                           const QString& reason) = 0;
    virtual std::unique_ptr<ShellProgress> startProgress(QWidget* owner, ShellOp op) = 0;
};

// The installed UI: the Qt dialogs unless a test has replaced them.
ShellUi& shellUi();
// Installs a UI (nullptr restores the Qt dialogs) and returns the previous one.
std::unique_ptr<ShellUi> setShellUi(std::unique_ptr<ShellUi> ui);

} // namespace lmv::shell
