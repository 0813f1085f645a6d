/*
 * Holds the process-wide state of the 3-D binding in one slot, which the TOCC constructor fills
 * and ShutdownOcc empties. The free functions read it through State(), which answers an empty
 * state while the slot has none, so they can be called at any time. Set-up goes from libraries to
 * bound exports to viewer proxy, and shutdown runs the other way.
 */
#include "nlib/occ/TOCC.h"

#include "nlib/occ/OccExports.h"
#include "nlib/occ/OccMediaDescription.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ProcessSlot.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

struct TOccState {
    QString LibraryPath;
    QString MediaPath;
    QList<QByteArray> MediaKeys;
    std::unique_ptr<TOccLibraryHandler> LibraryHandler;
    std::unique_ptr<TOCC_Proxy> Proxy;
    bool Available = false;
};

// Filled by the start of the 3-D kernel, emptied by ShutdownOcc.
ProcessSlot<std::unique_ptr<TOccState>>& OccStateSlot()
{
    static ProcessSlot<std::unique_ptr<TOccState>> slot("3-D kernel state");
    return slot;
}

const TOccState& State()
{
    // Static because the accessors return references into it.
    static const TOccState none;
    const std::unique_ptr<TOccState>& state = OccStateSlot().Get();
    return state ? *state : none;
}

} // namespace

TOCC::TOCC(const QString& libraryPath, const QString& mediaPath, const QString& k40occPath)
{
    if (OccStateSlot().Get() && OccStateSlot().Get()->LibraryHandler)
        throw Exception(u"OccLibraryHandler already exists"_s);
    // A state without a handler can remain if Create throws below; a later attempt then reuses it.
    if (!OccStateSlot().Get())
        (void)OccStateSlot().Exchange(std::make_unique<TOccState>());
    TOccState& state = *OccStateSlot().Get();
    state.LibraryPath = libraryPath;
    state.MediaPath = mediaPath;
    state.LibraryHandler = TNLLibraryHandler::Create<TOccLibraryHandler>(libraryPath, k40occPath);
    const TOccLibraryHandler& handler = *state.LibraryHandler;
    BindOccLibrary(handler.K40OCCHandle(), handler.K40OCCPath() + TOccLibraryHandler::K40OCCFileName());
    // The handler stays in the state after a failed load, while Proxy stays null and Available
    // false.
    if (handler.IsError())
        return;
    state.Proxy = std::make_unique<TOCC_Proxy>();
    state.Available = state.Proxy->cppInstance() != 0;
}

const QString& OccLibraryPath()
{
    return State().LibraryPath;
}

const QString& OccMediaPath()
{
    return State().MediaPath;
}

TOccLibraryHandler* OccLibraryHandler()
{
    return State().LibraryHandler.get();
}

TOCC_Proxy* OccProxy()
{
    return State().Proxy.get();
}

bool OccAvailable()
{
    return State().Available;
}

void SetOccMediaKeys(const QList<QByteArray>& keys)
{
    // Without a state the keys are dropped, so this has to follow the TOCC constructor.
    if (TOccState* state = OccStateSlot().Get().get())
        state->MediaKeys = keys;
}

const QList<QByteArray>& OccMediaKeys()
{
    return State().MediaKeys;
}

QString GetOccBrepPath()
{
    return OccMediaPath() + u"BREP/"_s;
}

QString GetOccTexturePath()
{
    return OccMediaPath() + u"Textures/"_s;
}

void ShutdownOcc()
{
    if (TOccState* state = OccStateSlot().Get().get()) {
        state->Available = false;
        // The proxy gives its viewer back to K40OCC, so it has to go while the exports are still
        // bound and the library is loaded.
        state->Proxy.reset();
        // Forget the addresses before they leave with the library.
        UnbindOccLibrary();
        state->LibraryHandler.reset();
        OccStateSlot().Clear();
    } else {
        UnbindOccLibrary();
    }
    ReleaseThreadTexturePath();
}

} // namespace nlib
