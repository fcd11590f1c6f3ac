// Shows the stack window with entries from two folders and saves a picture of it, for
// looking at the window as a user sees it (run under a virtual display); with a second
// name, also a picture of its list-file dialog:
//   xvfb-run -a build/tests-bin/stack_show /tmp/stack.png [/tmp/stack-save.png]
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmStack.h"
#include "lmv/windows/stackhost.h"
#include "lmv/windows/stackwindow.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace lmv;

namespace {

// A main window that is not there.
class NoMainWindow : public StackHost {
public:
    void progressShow(int) override {}
    void progressValue(int) override {}
    void progressHide() override {}
    void PlayStop() override {}
    void FolderTreeApInit() override {}
    std::optional<QString> DestDirSelect(QWidget*) override { return std::nullopt; }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/stack.png");
    iniDataInit(DefaultTextFont());
    NoMainWindow host;
    StackWindow stack(host);
    for (const char* path :
         {"/home/user/写真/2003 夏休み/IMG_0012.JPG", "/home/user/写真/2003 夏休み/IMG_0015.JPG",
          "/home/user/写真/2003 夏休み/海辺のパノラマ.tif", "/media/usb/scans/年賀状 2004.png",
          "/media/usb/scans/地図.gif"})
        stack.StackAdd(QString::fromUtf8(path));
    frmStack& form = *stack.Form();
    form.lstFile->item(3)->setSelected(true);
    if (!QTest::qWaitForWindowExposed(&form))
        qWarning("the stack window was not shown");
    QTest::qWait(200);
    if (!form.grab().save(out))
        return 1;
    if (argc > 2) {
        const QString dialogOut = QString::fromLocal8Bit(argv[2]);
        QTimer::singleShot(500, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialog->grab().save(dialogOut);
                dialog->close();
            }
        });
        form.Toolbar1_ButtonClick(QStringLiteral("btnDunmere"));
    }
    return 0;
}
