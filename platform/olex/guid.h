#pragma once
// Class, interface and library identifiers, and the result codes of the component layer.

#include <QString>
#include <QUuid>

namespace lmv::olex {

using Guid = QUuid;

// An identifier from its registry text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces
// optional, any letter case); a null identifier when the text is not one.
Guid guidFromText(QStringView text);
// The registry text of an identifier: braces and upper-case hexadecimal digits.
QString guidText(const Guid& id);

// Result codes. Negative values are failures.
using HResult = qint32;

namespace hr {
constexpr HResult code(quint32 value) {
    return static_cast<HResult>(value);
}
constexpr HResult Ok = 0;
constexpr HResult False = 1;
constexpr HResult NotImpl = code(0x80004001);
constexpr HResult NoInterface = code(0x80004002);
constexpr HResult Pointer = code(0x80004003);
constexpr HResult Fail = code(0x80004005);
constexpr HResult Unexpected = code(0x8000FFFF);
constexpr HResult InvalidArg = code(0x80070057);
constexpr HResult ClassNotAvailable = code(0x80040111);
constexpr HResult ClassNotRegistered = code(0x80040154);
constexpr HResult DispUnknownName = code(0x80020006);
constexpr HResult DispMemberNotFound = code(0x80020003);
constexpr HResult DispTypeMismatch = code(0x80020005);
constexpr HResult DispException = code(0x80020009);
constexpr HResult DispOverflow = code(0x8002000A);
constexpr HResult DispBadParamCount = code(0x8002000E);
constexpr HResult ConnectNoConnection = code(0x80040200);
constexpr HResult ConnectCannotConnect = code(0x80040202);
constexpr HResult SelfRegClass = code(0x80040201);
} // namespace hr

constexpr bool succeeded(HResult h) {
    return h >= 0;
}
constexpr bool failed(HResult h) {
    return h < 0;
}

} // namespace lmv::olex
