#pragma once

#include <QIcon>
#include <QList>

namespace nlib {

/// The main forms' image lists, drawn by the program itself (no image files to ship): the
/// bar buttons' small and large images, the status bar's and the backstage galleries' 32-pixel
/// images, each at the index the forms use.
class TNLFormImages {
public:
    /// 0 new, 1 open, 2 save, 3 save as, 4 save all, 5 close, 6 close all, 7 exit, 8 options.
    static QList<QIcon> SmallImages();
    static QList<QIcon> LargeImages();
    /// 1 modified, 2 read-only.
    static QList<QIcon> StatusBarImages();
    /// 0 document type, 1 recent file, 2 browse, 3 recent tab, 6 save as, 12 computer, 13 folder.
    static QList<QIcon> LargeImages32();
};

} // namespace nlib
