/*
 * Provides the surroundings for the binding tests: a folder of fake kernel libraries, access to
 * the fake K40OCC's exports, and a volume calculation outside the kernel. The list of kernel file
 * names drives the folder, so the fakes match the names the tests expect.
 */
#include "OccTestSupport.h"

#include "nlib/occ/TOccLibraryHandler.h"

#include <QFile>
#include <QProcess>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace kp7test {

QStringList OccKernelFileNames()
{
    QStringList names{u"libfreetype.so.6"_s, u"libfreeimage.so.3"_s};
    for (const char16_t* toolkit :
         {u"TKernel", u"TKMath", u"TKG2d", u"TKG3d", u"TKGeomBase", u"TKBRep", u"TKCDF", u"TKLCAF",
          u"TKGeomAlgo", u"TKTopAlgo", u"TKPrim", u"TKService", u"TKSTL", u"TKHLR", u"TKShHealing",
          u"TKBO", u"TKXSBase", u"TKMesh", u"TKBool", u"TKSTEPBase", u"TKSTEP209", u"TKCAF",
          u"TKV3d", u"TKOpenGl", u"TKIGES", u"TKSTEPAttr", u"TKVCAF", u"TKXCAF", u"TKSTEP",
          u"TKVRML", u"TKFillet", u"TKOffset", u"TKRWMesh"})
        names << u"lib"_s + QString::fromUtf16(toolkit) + u".so.7"_s;
    return names;
}

// Only links are created, inside m_dir, and they vanish with this object; it has to live as long
// as a test needs the folder.
FakeKernelFolder::FakeKernelFolder(const QString& missing, const QString& oldVersion)
{
    EXPECT_TRUE(m_dir.isValid());
    for (const QString& name : OccKernelFileNames()) {
        if (name == missing)
            continue;
        const QString target = name == oldVersion ? QStringLiteral(KP7_OCC_FAKE_TOOLKIT_OLD)
                                                  : QStringLiteral(KP7_OCC_FAKE_TOOLKIT);
        EXPECT_TRUE(QFile::link(target, Path() + name)) << name.toStdString();
    }
}

QString FakeK40OCCPath()
{
    return QStringLiteral(KP7_OCC_FAKE_K40OCC_DIR);
}

void* FakeOccExport(const char* name)
{
    nlib::TOccLibraryHandler* handler = nlib::OccLibraryHandler();
    // Without a handler or a loaded library the address stays null, so those cases end in the same
    // failed expectation instead of a crash. The caller still gets the null back.
    void* handle = handler != nullptr ? handler->K40OCCHandle() : nullptr;
    void* address = handle != nullptr ? ::dlsym(handle, name) : nullptr;
    EXPECT_NE(address, nullptr) << name;
    return address;
}

double StlVolume(const QString& file)
{
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\nprint(m.get_mass_properties()[0])"_s,
              file});
    EXPECT_TRUE(py.waitForFinished(60000));
    const QByteArray out = py.readAllStandardOutput().trimmed();
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return out.toDouble();
}

} // namespace kp7test
