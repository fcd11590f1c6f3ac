#pragma once
// Drive1: the drive list above the tree. Its Drive is the root of the chosen drive ("/" or
// a mount point with its "/"); choosing another drive, by the user or by setDrive, runs the
// change handler.

#include "platform/drives/drives.h"

#include <QComboBox>
#include <functional>

namespace lmv::foldra {

class NodeImages;

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    QString drive() const { return drive_; }
    // Chooses the drive with this root; the change handler runs when it is another drive
    // than the one shown. Throws RtError 68 when there is no such drive.
    void setDrive(const QString& root);
    // Reads the mounted drives again, keeping the drive shown.
    void refresh();
    void setImages(const NodeImages* images);

    std::function<void()> onChange;

    // The text a drive's root shows as ("/" or "/media/usb").
    static QString rootText(const QString& root);

protected:
    void showPopup() override;

private:
    void fill();
    void choose(int index);

    std::vector<drives::Drive> drives_;
    QString drive_;
    const NodeImages* images_ = nullptr;
    bool filling_ = false;
};

// The image key of a drive type ("fixed", "remove", ...; "closed" for an unknown type).
QString driveImageKey(drives::DriveType type);

} // namespace lmv::foldra
