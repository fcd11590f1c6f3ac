#pragma once
// A file list of one picture, "sample.png", selected and checked.
#include "lmv/windows/graphictarget.h"

namespace lmv::test {

class OnePicture : public GraphicTargetList {
public:
    int count() const override { return 1; }
    QString entryText(int) const override { return QStringLiteral("sample.png"); }
    bool entryChecked(int) const override { return true; }
    int selectedIndex() const override { return 0; }
};

} // namespace lmv::test
