#pragma once
// The MCI command-string interface: devices opened under an alias and driven by command
// strings, their replies, result codes and error texts. Only the commands of the player
// are known (open, close, set, status, where, realize, window, seek, play, stop, setaudio,
// put). Everything runs on the user-interface thread; open returns when the medium is
// ready to play.

#include "platform/mci/mcicommand.h"
#include "platform/mci/mcierror.h"
#include "platform/mci/windowtable.h"

#include <QString>

namespace lmv::mci {

// Sends a command. On success the reply text, cut to replySize - 1 characters, goes to
// *reply (when given); a reply that does not fit gives MCIERR_PARAM_OVERFLOW. On failure
// *reply is emptied.
MCIERROR mciSendString(const QString& command, QString* reply = nullptr, int replySize = 0);

// Sends a command that only acts; a failure is shown in an error box with the error's text.
// True on success.
bool mciExecute(const QString& command);

// The text of a code, cut to size - 1 characters; False (and an empty text) for a number
// that is no MCI code.
bool mciGetErrorString(MCIERROR code, QString* text, int size);

} // namespace lmv::mci
