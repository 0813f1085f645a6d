#pragma once

/* The entry of the program's 3-D binding and its process-wide state: the kernel and media
 * folders, the one library handler, the one viewer proxy and whether 3-D is available. TOCC
 * fills the state once; ShutdownOcc releases it, proxy first, then the libraries. Set on the
 * start-up worker, read afterwards from the GUI thread only.
 *
 * The function OccProxy() hides the bridge header's type of the same name inside namespace
 * nlib: write that type as ::OccProxy. */

#include <QString>

namespace nlib {

class TOccLibraryHandler;
class TOCC_Proxy;

/// Loads the kernel and K40OCC and creates the viewer proxy. It owns nothing: the state it
/// fills lives until ShutdownOcc.
class TOCC {
public:
    /// Raises "OccLibraryHandler already exists" when the binding was made before, and changes
    /// nothing then. Otherwise keeps both folders, loads every library (libraryPath: the
    /// kernel folder, k40occPath: K40OCC's folder, the program's folder when empty) and, when
    /// all loaded, creates the viewer proxy; 3-D is available when K40OCC gave it a viewer.
    TOCC(const QString& libraryPath, const QString& mediaPath, const QString& k40occPath = {});
};

/// The kernel folder given to TOCC; ends with "/".
const QString& OccLibraryPath();
/// The media folder given to TOCC; ends with "/".
const QString& OccMediaPath();
/// The library handler; nullptr before TOCC, then set even when libraries failed.
TOccLibraryHandler* OccLibraryHandler();
/// The viewer proxy; nullptr when a library failed.
TOCC_Proxy* OccProxy();
/// True when every library loaded and the proxy holds a viewer instance.
bool OccAvailable();

/// OccMediaPath + "BREP/": the catalogue parts' CAD models.
QString GetOccBrepPath();
/// OccMediaPath + "Textures/".
QString GetOccTexturePath();

/// Frees the viewer proxy (its viewer goes back to K40OCC), then the library handler, which
/// unloads the libraries in reverse order, then clears both folders and the thread texture
/// path (TThreadPart.h). Call before the application object ends; safe without TOCC.
void ShutdownOcc();

} // namespace nlib
