#include "lmv/services/shfilelib.h"

#include "platform/shell/urlopen.h"

#include <QUrl>

namespace lmv {

qint32 ShellOpen(QWidget*, const QString& target) {
    // A path may come in double quotes, as a command line would want it.
    QString t = target;
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    QUrl url;
    if (t.startsWith(u'/')) {
        url = QUrl::fromLocalFile(t);
    } else {
        // A web address (or any address with a scheme); nothing else is opened, since a
        // relative path would depend on the current folder.
        url = QUrl(t, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().size() < 2)
            return 1;
    }
    return shell::openUrl(url) ? 0 : 1;
}

} // namespace lmv
