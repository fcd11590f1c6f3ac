#pragma once
// The per-file actions of the action menu and the file types of the type chooser, as data:
// the button each one has in its chooser and what an action asks of the file's type.

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace lmv {

// The code of a per-file action: the index of its button in the action menu.
enum ActionType : qint16 {
    ActionCopy = 0,
    ActionMove = 1,
    ActionDelete = 2,
    ActionRename = 3,
    ActionWallpaper = 4,
    ActionClipboard = 5,
    ActionFullSize = 6,
    ActionExec = 7,
    ActionStack = 8,
    ActionPlay = 9,
    ActionCheck = 10,
    ActionCancel = 99,
};

// What an action asks of the file's type.
enum class TypeNeed {
    Any,
    Image,    // still image or GIF
    Playable, // MIDI, audio or video
};

// A button of a chooser: its column (0 left, 1 right) and row (from 0 at the top).
struct ChooserPlace {
    int column = 0;
    int row = 0;
};

struct ActionRow {
    ActionType action;
    QStringView caption;
    ChooserPlace place;
    TypeNeed need;
    QStringView wrongType; // the message for a file of another type ("" for Any)
    bool endsWithDisable;  // the file commands are disabled afterwards, whatever happened
};

// The eleven actions in code order.
std::span<const ActionRow> ActionTable();
// The row of a chooser result; nothing for 99 or any value outside 0 to 10.
std::optional<ActionRow> ActionOf(int result);
// True when a file of the file-type code may undergo an action with this need.
bool TypeFits(TypeNeed need, int code);

// The place of the chooser's Cancel button in the action menu and in the type chooser.
constexpr ChooserPlace kActionCancelPlace{1, 5};
constexpr ChooserPlace kTypeCancelPlace{1, 4};

// A button of the type chooser: a file-type code (its caption is the type's name).
struct TypeChoice {
    qint16 code;
    ChooserPlace place;
};
// The nine types offered (no GIF and no animated cursor), in code order.
std::span<const TypeChoice> TypeChoices();

} // namespace lmv
