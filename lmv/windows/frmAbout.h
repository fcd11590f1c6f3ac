#pragma once
// The version box: the program's name, version and logo. The logo is the splash window's,
// which it loads (unseen) when it is not loaded; the caller shows the box modally.

#include <QDialog>

class QLabel;
class QPushButton;

namespace lmv {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // owner: the main window, whose icon the box takes.
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* picBanner = nullptr;
    QLabel* lblApName = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    void Form_Load(QWidget* owner);
};

} // namespace lmv
