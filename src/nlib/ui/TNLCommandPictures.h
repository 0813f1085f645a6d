#pragma once

#include <QIcon>

namespace nlib {

class TNLBarItem;

/// The pictures of the views' ribbon commands, drawn by the program itself (no image files to
/// ship), in the ribbon's grey and blue.
enum class TNLCommandPicture {
    Select,
    Fit,
    Zoom,
    Move,
    FrontView,
    TopView,
    SideViewLeft,
    SideViewRight,
    ExportFile,
    Copy,
    Print,
    Show,
    Mail,
    Save,
    Delete,
    Templates,
    Repeat,
    Undo,
    Redo,
};

/// The picture, 32 pixels, scaled down for the small buttons.
QIcon CommandPicture(TNLCommandPicture APicture);

/// Gives the item the picture as its small and large image (added to its manager's images).
void SetCommandPicture(TNLBarItem* AItem, TNLCommandPicture APicture);

} // namespace nlib
