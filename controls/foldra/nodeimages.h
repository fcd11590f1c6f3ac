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

class NodeImages {
public:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 13;

    // style 0 Normal, 1 Copland.
    explicit NodeImages(int style);

    // The picture under a key; a null picture for an unknown key.
    QPixmap picture(const QString& key) const;
    // A node's icon: its image, and its selected image when it has one.
    QIcon icon(const QString& image, const QString& selectedImage = QString()) const;

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c) { backColor_ = c; }

private:
    int style_;
    QColor backColor_ = Qt::white;
    mutable std::map<QString, QIcon> icons_;
};

} // namespace lmv::foldra
