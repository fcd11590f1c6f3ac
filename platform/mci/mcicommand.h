#pragma once
// Reading an MCI command string: its words (blank-separated, or in double quotes, where two
// quotes stand for one) and the command they make. Keywords and device names compare
// without regard to letter case. Only the commands of the player are known.

#include "platform/mci/mcierror.h"

#include <QString>
#include <optional>
#include <vector>

namespace lmv::mci {

struct Word {
    QString text;
    bool quoted = false;
};

// Splits a command string into words; MCIERR_NO_CLOSING_QUOTE for an open quote and
// MCIERR_EXTRA_CHARACTERS for text right after a closing quote.
MCIERROR splitWords(const QString& command, std::vector<Word>* out);

// The word of an element (a file name) as it goes into a command string: always in double
// quotes, a double quote inside doubled.
QString quoted(const QString& element);

enum class Verb {
    Open,
    Close,
    Set,
    Status,
    Where,
    Realize,
    Window,
    Seek,
    Play,
    Stop,
    SetAudio,
    Put
};

// What a command asks for beyond its verb.
enum class Item {
    None,
    Length,       // status length
    Volume,       // status volume; setaudio volume to n
    Mode,         // status mode
    Position,     // status position
    TimeFormatMs, // set time format milliseconds
    Speed,        // set speed n
    Source,       // where source
    Show,         // window state show
    Hide,         // window state hide
    Start,        // seek to start
    End,          // seek to end
    To,           // seek to n
    Window,       // play window
    Fullscreen,   // play fullscreen
    Realize,      // realize normal | background
    Destination,  // put destination
};

enum class DeviceType { ByExtension, Sequencer, Media };

struct Command {
    Verb verb = Verb::Close;
    QString device; // the alias the command names; for open, the element (file name)
    Item item = Item::None;
    qint64 value = 0;
    // open only
    QString alias; // empty: the element names the device
    DeviceType type = DeviceType::ByExtension;
    bool styleChild = false;
    std::optional<qint64> parent; // the window handle of "parent n"
};

// Reads a command string; 0 and the command, or the error of the first word that does not fit.
MCIERROR parseCommand(const QString& command, Command* out);

} // namespace lmv::mci
