// Shows each settings window and file dialog over a framed owner window, the full-size view of a
// picture, then the main window, on
// the screen the process was started with (its scale and font resolution come from the environment)
// and writes one line per window to the standard output:
//   <name> <frame x y w h> <screen's available x y w h> [<cut control>...]
// A cut control is a visible control of the window that does not lie wholly inside the
// window's client area, or a list, tree or text area too short to show two lines. The control
// libraries of the build are registered first.
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/frmRightMenu.h"
#include "lmv/main/frmSelType.h"
#include "lmv/services/controlsetup.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/commondialog.h"
#include "lmv/windows/frmAbout.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/frmOption.h"
#include "lmv/windows/fulldisphost.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "lmv/windows/savedialog.h"
#include "platform/olex/server.h"
#include "platform/ui/msgbox.h"
#include "tests/windows/onepicture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

using namespace lmv;

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Inside a scroll area's viewport a control may lie beyond the visible part.
bool scrolled(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

void report(QWidget& window, const QString& name) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "%s: not shown on the screen\n", qPrintable(name));
    QTest::qWait(50);
    QString line = name + u' ' + rectText(window.frameGeometry()) + u' ' +
                   rectText(window.screen()->availableGeometry());
    const QRect inside = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || scrolled(w, &window))
            continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) &&
            !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractScrollArea*>(w))
            continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        // A list, tree or text area shorter than two lines of its text shows nothing usable.
        const bool cramped =
            qobject_cast<QAbstractScrollArea*>(w) && w->height() < 2 * w->fontMetrics().height();
        if (!inside.contains(at) || cramped)
            line += u' ' + (w->objectName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->objectName());
    }
    QTextStream(stdout) << line << Qt::endl;
}

// The file list of the full-size view: the sample picture.
class SampleList : public FullDispHost {
public:
    int ListCount() const override { return 1; }
    QString ListItemText(int) const override { return QStringLiteral("sample.png"); }
    FileTypeCode FileTypeOf(const QString& path) const override { return FileTypeGet(path); }
    void SingleViewStop() override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    olex::repairRegistrations(qEnvironmentVariable("LMV_BIN_DIR"), ControlLibraryNames());
    iniDataInit(DefaultTextFont());
    FileTypeDefault();
    IniData().CachePath = QDir::homePath() + QStringLiteral("/Cache/");
    QDir().mkpath(IniData().CachePath);
    IniData().CurrentDirectory = QDir::homePath() + u'/';

    QWidget owner;
    owner.setGeometry(
        QGuiApplication::primaryScreen()->availableGeometry().adjusted(40, 40, -40, -40));
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner))
        std::fprintf(stderr, "owner: not shown on the screen\n");

    {
        frmOption options({}, &owner);
        for (int tab = 1; tab <= 5; ++tab) {
            options.tabOption->setSelectedIndex(tab);
            options.tabOption_Click();
            report(options, QStringLiteral("options-%1").arg(tab));
        }
        options.cmdDirSelShow->click();
        report(options, QStringLiteral("options-4-tree"));
    }
    {
        frmFileTypeEdit editor({}, &owner);
        report(editor, QStringLiteral("filetypeedit"));
    }
    {
        frmExec launcher(QString(), &owner);
        report(launcher, QStringLiteral("launcher"));
    }
    {
        QImage sample(640, 480, QImage::Format_RGB32);
        sample.fill(Qt::darkCyan);
        sample.save(IniData().CurrentDirectory + QStringLiteral("sample.png"));
        const test::OnePicture list;
        frmGraphicFormat tool(
            list, GraphicTarget::Selected, [](QWidget*) { return std::optional<QString>(); },
            &owner);
        report(tool, QStringLiteral("conversion"));
    }
    {
        frmAbout about(&owner);
        report(about, QStringLiteral("about"));
    }
    // The toolkit's file dialogs, reported once they are up and then cancelled.
    const auto reportModal = [](const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            report(*dialog, name);
            dialog->reject();
        });
    };
    reportModal(QStringLiteral("program-chooser"));
    commonDialog().showOpenProgram(&owner, QStringLiteral("リストに追加するコマンドファイル名"));
    reportModal(QStringLiteral("list-file-save"));
    SaveFileDialog{QStringLiteral("リストファイル出力先の指定"),
                   QStringLiteral("リストファイル(*.lst)|*.lst"), QStringLiteral("lst")}
        .ShowSave(&owner);
    {
        frmDestDirSelect chooser(&owner);
        report(chooser, QStringLiteral("destination"));
    }
    {
        frmRightMenu menu;
        report(menu, QStringLiteral("actionmenu"));
    }
    {
        frmSelType types;
        report(types, QStringLiteral("typechooser"));
    }
    reportModal(QStringLiteral("messagebox"));
    ui::MsgBox(QStringLiteral("スタックされたファイルを一括して削除します。\nよろしいですか？"),
               ui::vbOKCancel | ui::vbQuestion, QStringLiteral("確認"), &owner);
    // The full-size view of a 640 x 480 picture, as its first display sizes it.
    {
        SampleList list;
        FullDispIndex = 1;
        FullDispShow(list);
        if (frmFullDisp* view = FullDispLoaded()) {
            if (!QTest::qWaitForWindowActive(view))
                std::fprintf(stderr, "fullview: not active\n");
            report(*view, QStringLiteral("fullview"));
            FullDispUnload();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The main window at its size from the settings (their defaults: no settings file).
    {
        frmMain main(QDir::homePath());
        main.Form_Load();
        main.show();
        if (!QTest::qWaitForWindowActive(&main))
            std::fprintf(stderr, "main: not active\n");
        report(main, QStringLiteral("main"));
    }
    return 0;
}
