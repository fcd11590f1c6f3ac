#pragma once
// The rule of the file-type editor for a row to be added: the extension (upper-cased as
// entered) and the type must be given, the extension must be new to the list, fit into one
// line of LMV.EXT, and the table must have room for it.

#include <QString>
#include <QStringList>
#include <optional>

namespace lmv {

// The message that refuses the row, or nothing when it may be added. rows: the extensions
// the list holds; type: the chosen code, -1 when none is chosen.
std::optional<QString> FileTypeAddCheck(const QStringList& rows, const QString& extension,
                                        int type);

} // namespace lmv
