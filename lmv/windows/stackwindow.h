#pragma once
// The stack window as the main window keeps it: loaded hidden at start-up, shown by every
// addition, hidden by its own exit button (the list stays), unloaded by its close box and
// by the exit path (place and size stored, the list lost); the next addition after an
// unload loads it again with an empty list.

#include <QString>
#include <memory>

namespace lmv {

class StackHost;
class frmStack;

class StackWindow {
public:
    explicit StackWindow(StackHost& host);
    // Unloads the window.
    ~StackWindow();
    StackWindow(const StackWindow&) = delete;
    StackWindow& operator=(const StackWindow&) = delete;

    // Loads the window hidden when it is not loaded, and gives it. It stays valid until it
    // is unloaded.
    frmStack& Load();
    // Unloads the window: its place and size go into the settings. Nothing when it is not
    // loaded. An unload while a bulk action runs deletes the window when the action ends.
    void Unload();
    // The loaded window, or nullptr.
    frmStack* Form() const { return form_.get(); }

    // Adds a full path to the list unless an entry equals it (exact, case-sensitive), and
    // shows the window, also when the path was listed already.
    void StackAdd(const QString& path);

private:
    StackHost& host_;
    std::unique_ptr<frmStack> form_;
};

} // namespace lmv
