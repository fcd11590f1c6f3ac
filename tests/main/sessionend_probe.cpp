// The program as it runs, with a question on the screen once its event loop runs: for the
// tests of the end of the session with a modal box open. Writes <LMV_PROBE_OUT>.up when the
// question is shown and <LMV_PROBE_OUT>.answer (the answer's number) when it is closed.
#include "lmv/main/program.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QFile>

namespace {

void writeMarker(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = qEnvironmentVariable("LMV_PROBE_OUT");
    return lmv::Run([out] {
        writeMarker(out + QStringLiteral(".up"), {});
        const int answer =
            lmv::ui::MsgBox(QStringLiteral("続けますか？"), lmv::ui::vbYesNo | lmv::ui::vbQuestion);
        writeMarker(out + QStringLiteral(".answer"), QByteArray::number(answer));
    });
}
