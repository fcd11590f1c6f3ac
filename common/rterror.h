#pragma once
// Run-time errors of the program's language: a number and its message text.

#include <QString>

namespace lmv {

// The run-time error numbers the system names.
namespace err {
constexpr int InvalidCall = 5;           // invalid procedure call or argument
constexpr int Overflow = 6;              // overflow
constexpr int OutOfMemory = 7;           // out of memory
constexpr int SubscriptRange = 9;        // subscript out of range
constexpr int DivisionByZero = 11;       // division by zero
constexpr int TypeMismatch = 13;         // type mismatch
constexpr int BadFileName = 52;          // bad file name or number
constexpr int FileNotFound = 53;         // file not found
constexpr int FileAlreadyOpen = 55;      // file already open
constexpr int DeviceIo = 57;             // device I/O error
constexpr int FileExists = 58;           // file already exists
constexpr int DiskFull = 61;             // disk full
constexpr int InputPastEnd = 62;         // input past end of file
constexpr int DeviceUnavailable = 68;    // device unavailable
constexpr int PermissionDenied = 70;     // permission denied
constexpr int DiskNotReady = 71;         // disk not ready
constexpr int PathFileAccess = 75;       // path/file access error
constexpr int PathNotFound = 76;         // path not found
constexpr int ObjectNotSet = 91;         // object variable not set
constexpr int ComponentMissing = 339;    // component not correctly registered
constexpr int ControlArrayElement = 340; // control array element does not exist
constexpr int InvalidProperty = 380;     // invalid property value
constexpr int SetNotAllowed = 382;       // property cannot be set at this time
constexpr int ObjectRequired = 424;      // object required
constexpr int CannotCreate = 429;        // the component cannot create the object
constexpr int NoAutomation = 430;        // class does not support automation
constexpr int NoSuchMember = 438;        // object does not support the property or method
constexpr int AutomationError = 440;     // automation error
constexpr int WrongArgCount = 450;       // wrong number of arguments or invalid property assignment
constexpr int IndexOutOfBounds = 35600;  // index out of bounds (common controls)
constexpr int ElementNotFound = 35601;   // element not found (common controls)
constexpr int KeyNotUnique = 35602;      // key is not unique in the collection (common controls)
} // namespace err

// The message text of a run-time error number, as the program shows it.
QString errorText(int number);

// A run-time error raised inside one deliverable. It never crosses a library boundary:
// the component layer turns it into a result code there.
struct RtError {
    int number = 0;
    QString description;

    RtError() = default;
    explicit RtError(int n) : number(n), description(errorText(n)) {}
    RtError(int n, QString text) : number(n), description(std::move(text)) {}
};

// The run-time error that an errno value of a file operation becomes.
RtError errnoError(int errnoValue);

} // namespace lmv
