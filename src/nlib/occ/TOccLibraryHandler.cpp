/*
 * Lists the libraries to load, finds the bridge's handle among them and describes the kernel found
 * on disk. RegisterLibraries adds file names with their required versions to the base class's
 * list, and K40OCCHandle later searches that list for the outcome. InfoText works apart from it
 * and looks only at the kernel folder and one file there.
 */
#include "nlib/occ/TOccLibraryHandler.h"

#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5SysInfo.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The toolkits in load order. The kernel's fillet toolkit is spelt "TKFillet" on this system.
constexpr QStringView kToolkits[] = {
    u"TKernel", u"TKMath", u"TKG2d", u"TKG3d", u"TKGeomBase", u"TKBRep", u"TKCDF", u"TKLCAF",
    u"TKGeomAlgo", u"TKTopAlgo", u"TKPrim", u"TKService", u"TKSTL", u"TKHLR", u"TKShHealing",
    u"TKBO", u"TKXSBase", u"TKMesh", u"TKBool", u"TKSTEPBase", u"TKSTEP209", u"TKCAF", u"TKV3d",
    u"TKOpenGl", u"TKIGES", u"TKSTEPAttr", u"TKVCAF", u"TKXCAF", u"TKSTEP", u"TKVRML",
    u"TKFillet", u"TKOffset", u"TKRWMesh",
};

QString ToolkitFileName(QStringView toolkit)
{
    // "TKernel" becomes "libTKernel.so.7": the name fixes only the major number, while the full
    // version is asked for at registration.
    return u"lib"_s + toolkit.toString() + u".so.7"_s;
}

} // namespace

QString TOccLibraryHandler::K40OCCFileName()
{
    return u"libK40OCC.so.7.6"_s;
}

QString TOccLibraryHandler::KernelInfoFileName()
{
    return ToolkitFileName(u"TKernel");
}

QString TOccLibraryHandler::KernelVersion()
{
    return QStringLiteral(KP7_OCC_KERNEL_VERSION);
}

QString TOccLibraryHandler::SystemLibraryPath()
{
    return QStringLiteral(KP7_OCC_LIBRARY_DIR);
}

TOccLibraryHandler::TOccLibraryHandler(QString libraryPath, QString k40occPath)
    : TNLLibraryHandler(std::move(libraryPath)),
      m_k40occPath(k40occPath.isEmpty() ? GetExePath() : std::move(k40occPath))
{
}

void TOccLibraryHandler::RegisterLibraries()
{
    // The base class's entries come first. A new toolkit belongs after those it needs and before
    // K40OCC.
    TNLLibraryHandler::RegisterLibraries();
    RegisterLibrary(u"libfreetype.so.6"_s, QString());
    RegisterLibrary(u"libfreeimage.so.3"_s, QString());
    const QString version = KernelVersion();
    for (QStringView toolkit : kToolkits)
        RegisterLibrary(ToolkitFileName(toolkit), version);
    // The bridge may lie apart from the kernel, so its folder is passed along. K40OCCHandle looks
    // for this same folder and name; change them together.
    RegisterLibrary(m_k40occPath, K40OCCFileName(), u"7.6.0.0"_s);
}

void* TOccLibraryHandler::K40OCCHandle() const
{
    for (const TNLLibraryRec& rec : Libraries()) {
        // The first entry matching in folder and name decides: if its state is not OK the result
        // is nullptr, whatever Handle holds.
        if (rec.Path == m_k40occPath && rec.Name == K40OCCFileName())
            return rec.State == TNLLibraryState::OK ? rec.Handle : nullptr;
    }
    return nullptr;
}

const QString& TOccLibraryHandler::InfoText()
{
    // The two failure texts are kept as well, so this object does not notice a folder that appears
    // later; only an empty version text leads to another read.
    if (m_infoText.isEmpty()) {
        const QString fileName = LibraryPath() + KernelInfoFileName();
        if (!QFileInfo(LibraryPath()).isDir())
            m_infoText = u"Library not exists"_s;
        else if (!QFileInfo::exists(fileName))
            m_infoText = u"Version not exists"_s;
        else
            m_infoText = FileVersionToStr(GetFileVersion(fileName));
    }
    return m_infoText;
}

} // namespace nlib
