#pragma once

#include "nlib/util/TNLLibraryHandler.h"

#include <QString>

namespace nlib {

/// Loads the 3-D kernel and the bridge library K40OCC: the kernel's font and image libraries
/// (any version), its 33 toolkits (each in the kernel version the program was built against)
/// from the kernel folder, in an order in which each finds the ones it needs already loaded, and
/// then K40OCC in version 7.6.0.0 from its own folder (the program's folder unless told).
/// Every library is tried even after one failed.
class TOccLibraryHandler : public TNLLibraryHandler {
public:
    /// The file of the bridge library in its folder.
    static QString K40OCCFileName();
    /// The kernel's file whose version InfoText reports.
    static QString KernelInfoFileName();
    /// The version every toolkit must have: the one the program was built against.
    static QString KernelVersion();
    /// The system's folder of the kernel the program was built against, with delimiter.
    static QString SystemLibraryPath();

    /// libraryPath: the kernel folder; k40occPath: K40OCC's folder (both end with "/").
    explicit TOccLibraryHandler(QString libraryPath, QString k40occPath = {});

    /// The K40OCC folder the handler loads from.
    const QString& K40OCCPath() const { return m_k40occPath; }
    /// K40OCC's load handle; nullptr when it did not load.
    void* K40OCCHandle() const;

    /// The kernel's version as found in the kernel folder, "Library not exists" when the folder
    /// does not exist, "Version not exists" when the kernel's file is missing. Read once, kept
    /// while not empty.
    const QString& InfoText();

protected:
    void RegisterLibraries() override;

private:
    QString m_k40occPath;
    QString m_infoText;
};

} // namespace nlib
