#pragma once
// A test host of the player: the built library registered in the test's private registry
// store, one control created by its class identifier in a shown window, the typed proxy of
// the program and the Done events counted. The library's message boxes go to the test's
// scripted boxes.

#include "lmv/services/sonitraproxy.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <memory>

namespace lmv::test {

// Registers build/bin/libSonitra.so in the private store (once per process).
void registerSonitra();

class SonitraHost {
public:
    // userMode false: the container is in design mode.
    explicit SonitraHost(bool userMode = true);
    ~SonitraHost();

    QWidget window;
    olex::ControlContainer* container = nullptr;
    std::unique_ptr<SonitraProxy> player;
    int done = 0; // Done events so far

    template <class T = QWidget> T* inner(const char* name) const {
        return container->findChild<T*>(QLatin1String(name));
    }
    QPushButton* playButton() const { return inner<QPushButton>("cmdPlay"); }
    QSlider* position() const { return inner<QSlider>("sldPos"); }
    QString totalTime() const { return inner<QLabel>("lblTotalTime")->text(); }
    QString currentTime() const { return inner<QLabel>("lblCurrentTime")->text(); }

    // Sets the type and then the file, as the program does.
    void open(qint16 type, const QString& file, bool quickPlay);
};

// Waits on events until the host has seen n Done events; false past the deadline.
bool waitDone(const SonitraHost& host, int n, int deadlineMs);

} // namespace lmv::test
