/*
 * Shows the mounted drives in a combo box and tells its owner when another one is chosen. fill
 * reads the mounts and rebuilds the entries around drive_, the root last chosen, with filling_
 * raised so that the rebuild is not taken for a choice. A choice by the user and one by setDrive
 * both end in choose, which alone runs onChange.
 */
#include "controls/foldra/drivelist.h"

#include "common/pathutil.h"
#include "common/rterror.h"
#include "controls/foldra/nodeimages.h"

namespace lmv::foldra {

QString driveImageKey(drives::DriveType type) {
    switch (type) {
    case drives::DriveType::Removable:
        return QStringLiteral("remove");
    case drives::DriveType::Fixed:
        return QStringLiteral("fixed");
    case drives::DriveType::Remote:
        return QStringLiteral("remote");
    case drives::DriveType::CdRom:
        return QStringLiteral("cdrom");
    case drives::DriveType::RamDisk:
        return QStringLiteral("ramdisk");
    default:
        return QStringLiteral("closed");
    }
}

// A root of one character stays whole, since cutting its separator would leave no text;
// "/media/usb/" shows as "/media/usb".
QString DriveList::rootText(const QString& root) {
    return root.size() > 1 ? PathSepCut(root) : root;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("Drive1"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drive_ = drives::currentDrive();
    fill();
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!filling_)
            choose(index);
    });
}

void DriveList::setImages(const NodeImages* images) {
    images_ = images;
    fill();
}

void DriveList::refresh() {
    fill();
}

void DriveList::fill() {
    filling_ = true;
    drives_ = drives::mountedDrives();
    clear();
    int shown = -1;
    for (const drives::Drive& d : drives_) {
        QString text = rootText(d.root);
        if (!d.label.isEmpty())
            text += QStringLiteral("  [") + d.label + u']';
        const QIcon icon = images_ ? images_->icon(driveImageKey(d.type)) : QIcon();
        // The item's data keeps the root with its "/", which choose and findData go by, because
        // the text is cut and may carry a label.
        addItem(icon, text, d.root);
        if (d.root == drive_)
            shown = count() - 1;
    }
    if (shown < 0) { // the drive shown is no longer mounted: the list shows the first one
        shown = 0;
        drive_ = drives_.front().root;
    }
    setCurrentIndex(shown);
    filling_ = false;
}

void DriveList::choose(int index) {
    const QString root = itemData(index).toString();
    if (root.isEmpty() || root == drive_)
        return;
    // Set before the handler runs, because the tree's handler reads drive() to build its new root.
    drive_ = root;
    if (onChange)
        onChange();
}

void DriveList::setDrive(const QString& root) {
    const QString r = PathSepAdd(root);
    int index = findData(r);
    // A drive mounted since the last fill is not in the list yet, so a miss reads the mounts again
    // before it counts as an error.
    if (index < 0) {
        fill();
        index = findData(r);
    }
    if (index < 0 || root.isEmpty())
        throw RtError(err::DeviceUnavailable);
    filling_ = true;
    setCurrentIndex(index);
    filling_ = false;
    choose(index);
}

void DriveList::showPopup() {
    fill();
    QComboBox::showPopup();
}

} // namespace lmv::foldra
