#pragma once
// The two image lists of the tree, imgNode(0) (Normal) and imgNode(1) (Copland): seven
// pictures of 16 x 13 pixels each under the keys "open", "closed", "cdrom", "fixed",
// "ramdisk", "remote" and "remove", drawn here.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>

namespace lmv::foldra {

// The pictures of an image list, in their order ("open", "closed", "cdrom", "fixed",
// "ramdisk", "remote", "remove"); None for a node without that picture.
enum class ImageKey : quint8 { Open, Closed, CdRom, Fixed, RamDisk, Remote, Remove, None = 0xFF };

class NodeImages {
public:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 13;

    // style 0 Normal, 1 Copland.
    explicit NodeImages(int style);

    // The picture under a key; a null picture for None.
    QPixmap picture(ImageKey key) const;
    // A node's icon: its image, and its selected image when it has one.
    QIcon icon(ImageKey image, ImageKey selectedImage = ImageKey::None) const;

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c) { backColor_ = c; }

private:
    int style_;
    QColor backColor_ = Qt::white;
    mutable std::map<std::pair<ImageKey, ImageKey>, QIcon> icons_;
};

} // namespace lmv::foldra
