#pragma once
// The main window loaded on a fixture folder, hosting the real controls of the build, for the
// tests of the selection, the view tabs, the toolbars and the file commands: files put in the
// folder, entries clicked as the user clicks them, the choosers answered once they are open,
// the controls' property assignments recorded in their order, the thumbnail pages filled
// counted, and the command dialogs scripted.

#include "lmv/main/fileviewpane.h"
#include "lmv/main/frmMain.h"
#include "tests/commands/commandfixture.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QAbstractItemView;
class QLineEdit;

namespace lmv::test {

// The main window with its thumbnail page fills counted.
class CountingMain : public frmMain {
public:
    explicit CountingMain(const QString& commandLine);
    std::vector<int> fills;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the fixture folder (its path is returned).
    QString put(const QString& name, const QByteArray& bytes = "x");
    QString path(const QString& name) const { return folder + name; }
    bool exists(const QString& name) const;

    // Loads the window on the fixture folder with these settings lines of LMV.INI (all files
    // listed unless the lines choose another filter) and the command line, shows it, and
    // records the controls.
    CountingMain& load(const QByteArray& iniLines = {}, const QString& commandLine = {});

    // The entries' texts in list order, and the position of one.
    QStringList listed() const;
    int position(const QString& text) const;
    // A left or right click on the entry with the text, as the mouse gives it.
    void click(const QString& text, Qt::MouseButton button = Qt::LeftButton);
    // The list's shown view.
    QAbstractItemView* listView() const;

    // The next chooser that opens (frmSelType or frmRightMenu) is answered with its button
    // of index (-1: Cancel) once it is on the screen; its name goes into choosersAnswered.
    void answerChooser(const QString& name, int index);
    QStringList choosersAnswered;
    // Runs action on the next modal window with the name once it is open.
    void whenModal(const QString& name, std::function<void(QWidget*)> action);

    // The property assignments made on the single view's controls since the last call, as
    // "mdrSingleView.ExtentionType=0", in their order.
    QStringList takeControlCalls();

    // Whether data pane 0 (the panel) and 1 (the player) are shown.
    bool paneShown(int index) const;
    // The single view's player has a medium open (its length is shown).
    bool playerOpen() const;
    // The enabled state of a command.
    bool enabled(Cmd c) const;

    QString folder; // ends with "/"
    std::unique_ptr<CountingMain> w;
    ScriptedDialogs dialogs;
    int ends = 0; // the exit path's end of the program

private:
    QStringList controlCalls_;
};

// Edits the name of the entry at position n in the list's shown view: the editor opens, the
// text is typed over what it offers and Return ends the edit. Returns what the editor offered.
QString editName(QAbstractItemView& view, int n, const QString& typed);

} // namespace lmv::test
