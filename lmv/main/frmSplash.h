#pragma once
// The splash window: the logo, the maker's name and the program's version (the picture and
// the text are made in lmv/widgets/splashpicture).

#include <QDialog>

class QFrame;
class QLabel;

namespace lmv {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    // The loaded splash window, loading it (unseen) when it is not.
    static frmSplash* instance();
    static bool loaded();
    // Unloads the splash window; harmless when it is not loaded.
    static void unload();

    QFrame* Frame1 = nullptr;
    QLabel* picLogo = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblVersion = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    frmSplash(); // use instance(): the window is loaded once

private:
    void Form_Load();
};

} // namespace lmv
