#pragma once
// Values shared by every library of the process. The control libraries build the common and
// platform code in privately, so a static variable there has one copy per library; a value
// that host and controls must share (the installed message-box service, the warning
// handler) is kept in a slot of the application object instead, which all of them reach
// through the one Qt library.

namespace lmv {

// The value of a named slot, or nullptr when none was set or there is no application
// object.
void* processSlot(const char* name);
// Sets a named slot (nullptr clears it); does nothing without an application object.
void setProcessSlot(const char* name, void* value);

} // namespace lmv
