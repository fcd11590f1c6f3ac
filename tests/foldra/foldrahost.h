#pragma once
// A test host of the folder tree: the built library registered in the test's private
// registry store, one control created by its class identifier in a shown window, the
// typed proxy of the program, and the ChangeDirectory events counted.

#include "lmv/services/foldraproxy.h"

#include <QComboBox>
#include <QTreeView>
#include <memory>

namespace lmv::test {

// Registers build/bin/libFoldra.so in the private store unless it is there.
void registerFoldra();

class FoldraHost {
public:
    // userMode false: the container is in design mode.
    explicit FoldraHost(bool userMode = true, bool show = true);
    ~FoldraHost();

    QWidget window;
    olex::ControlContainer* container = nullptr;
    std::unique_ptr<FoldraProxy> foldra;
    int changes = 0; // ChangeDirectory events so far

    QTreeView* tree() const;
    QComboBox* drives() const;
    // The texts of the nodes from the root down to the selected node.
    QStringList selectedPath() const;
    // The node whose texts from the root are these; invalid when the tree holds none.
    QModelIndex nodeAt(const QStringList& texts) const;
    // The texts of a node's children, and their number.
    static QStringList childTexts(const QModelIndex& node);
    static int childCount(const QModelIndex& node);
};

// A folder made with its parents (path relative to a fixture root).
QString makeFolders(const QString& root, const QStringList& relativePaths);
// The texts from the root node down to a path's folder: the drive root and each folder.
QStringList nodeTexts(const QString& path);

} // namespace lmv::test
