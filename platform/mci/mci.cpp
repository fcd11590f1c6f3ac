/*
 * Carries out MCI command strings: send() parses a command, open() adds a device to the table, and
 * the other verbs look their device up there, act() doing all but the close. The table is shared
 * by all calls and keyed in lower case, so aliases match in any case. mciSendString() wraps this
 * with the reply buffer's rules, and mciExecute() shows a failure in a message box.
 */
#include "platform/mci/mci.h"

#include "platform/mci/mcidevice.h"
#include "platform/ui/msgbox.h"

#include <QFileInfo>
#include <map>
#include <memory>

namespace lmv::mci {

namespace {

// The open devices by alias (lower case).
std::map<QString, std::shared_ptr<MciDevice>>& devices() {
    static std::map<QString, std::shared_ptr<MciDevice>> table;
    return table;
}

// A type named in the command wins; otherwise the file's suffix decides, and anything but the
// three MIDI suffixes counts as media.
DeviceType typeOf(const Command& c) {
    if (c.type != DeviceType::ByExtension)
        return c.type;
    const QString ext = QFileInfo(c.device).suffix().toLower();
    return ext == QLatin1String("mid") || ext == QLatin1String("midi") ||
                   ext == QLatin1String("rmi")
               ? DeviceType::Sequencer
               : DeviceType::Media;
}

MCIERROR open(const Command& c) {
    // Without an alias the device name itself becomes the key, and later commands must use it.
    const QString key = (c.alias.isEmpty() ? c.device : c.alias).toLower();
    auto& table = devices();
    if (table.count(key))
        return MCIERR_DUPLICATE_ALIAS;
    const DeviceType type = typeOf(c);
    QWidget* parent = nullptr;
    if (c.parent && type == DeviceType::Media) {
        parent = windowFromHandle(*c.parent);
        if (!parent)
            return MCIERR_CREATEWINDOW;
    }
    auto device = std::make_shared<MciDevice>(type, parent);
    // The entry goes in before the load, so that a command handled meanwhile finds the alias taken
    // and a close can remove it. Afterwards the table is searched afresh and the device compared,
    // since the alias may be gone or belong to a newer device.
    table[key] = device;
    const MCIERROR e = device->open(c.device);
    const auto now = table.find(key);
    if (now == table.end() || now->second != device)
        return MCIERR_DEVICE_NOT_READY; // closed while it was loading
    if (e)
        table.erase(now);
    return e;
}

MCIERROR act(const Command& c, MciDevice& d, QString* reply) {
    const bool sequencer = d.type() == DeviceType::Sequencer;
    switch (c.verb) {
    case Verb::Set:
        // Only the speed has an effect; other items of a set command succeed and change nothing.
        if (c.item == Item::Speed) {
            if (c.value == 0)
                return MCIERR_OUTOFRANGE;
            d.setSpeed(static_cast<int>(c.value));
        }
        return 0;
    case Verb::Status:
        switch (c.item) {
        case Item::Length:
            *reply = QString::number(d.length());
            break;
        case Item::Position:
            *reply = QString::number(d.position());
            break;
        case Item::Volume:
            *reply = QString::number(d.volume());
            break;
        default:
            *reply = d.mode();
            break;
        }
        return 0;
    case Verb::Where: {
        if (sequencer)
            return MCIERR_UNSUPPORTED_FUNCTION;
        // A medium without pictures has a source of no size.
        const QSize s = d.sourceSize().expandedTo(QSize(0, 0));
        *reply = QStringLiteral("0 0 %1 %2").arg(s.width()).arg(s.height());
        return 0;
    }
    case Verb::Realize:
    case Verb::Put:
        return sequencer ? MCIERR_UNSUPPORTED_FUNCTION : 0;
    case Verb::Window:
        if (sequencer)
            return MCIERR_UNSUPPORTED_FUNCTION;
        d.showWindow(c.item == Item::Show);
        return 0;
    case Verb::Seek:
        // Start and end become positions here, so the device sees only a number.
        return d.seek(c.item == Item::Start ? 0 : c.item == Item::End ? d.length() : c.value);
    case Verb::Play:
        if (sequencer && c.item != Item::None)
            return MCIERR_UNRECOGNIZED_KEYWORD;
        d.play(c.item == Item::Fullscreen);
        return 0;
    case Verb::Stop:
        d.stop();
        return 0;
    case Verb::SetAudio:
        if (c.value > 1000)
            return MCIERR_OUTOFRANGE;
        d.setVolume(static_cast<int>(c.value));
        return 0;
    case Verb::Open:
    case Verb::Close:
        break;
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

MCIERROR send(const QString& command, QString* reply) {
    Command c;
    if (const MCIERROR e = parseCommand(command, &c))
        return e;
    if (c.verb == Verb::Open)
        return open(c);
    auto& table = devices();
    const auto it = table.find(c.device.toLower());
    if (it == table.end())
        return MCIERR_INVALID_DEVICE_NAME;
    if (c.verb == Verb::Close) {
        // This reference keeps the device alive past the erase, so that its destructor runs when
        // the alias is already free.
        const std::shared_ptr<MciDevice> closing = it->second; // goes after the table entry
        table.erase(it);
        return 0;
    }
    // A copy of the pointer, not of the iterator: the device lives until act() returns even if its
    // entry is erased meanwhile.
    const std::shared_ptr<MciDevice> device = it->second;
    // The mode can be asked of a device that is not ready yet; every other command that gets here
    // must wait.
    if (!device->ready() && !(c.verb == Verb::Status && c.item == Item::Mode))
        return MCIERR_DEVICE_NOT_READY;
    return act(c, *device, reply);
}

} // namespace

MCIERROR mciSendString(const QString& command, QString* reply, int replySize) {
    QString text;
    const MCIERROR e = send(command, &text);
    if (reply)
        reply->clear();
    // The reply has been cleared by now, so a failed command leaves no old text in it.
    if (e)
        return e;
    if (reply && replySize > 0) {
        // The size counts a closing null as in a C buffer: a reply of 5 characters needs a size of
        // 6.
        if (text.size() >= replySize)
            return MCIERR_PARAM_OVERFLOW;
        *reply = text;
    }
    return 0;
}

bool mciExecute(const QString& command) {
    const MCIERROR e = mciSendString(command);
    if (e)
        ui::MsgBox(errorText(e), ui::vbOKOnly | ui::vbExclamation);
    return e == 0;
}

bool mciGetErrorString(MCIERROR code, QString* text, int size) {
    const QString t = errorText(code);
    // The text is cut to leave room for the closing null, so size 1 gives an empty string. The
    // result tells whether the code has a text, however much of it fitted.
    if (text)
        *text = size > 0 ? t.left(size - 1) : QString();
    return !t.isEmpty();
}

} // namespace lmv::mci
