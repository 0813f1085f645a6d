// An article export and its long-text file: the input up to its first NUL byte is the
// article file, the rest the long-text file. The import either succeeds or raises, and a
// failure leaves the articles of the import before.

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;

namespace {

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
}

} // namespace

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp,
                                                &kNLibOccStartUp, &tdb40::kTDB40StartUp};
    StartUpLibraries(units);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString articles = dir.filePath(QStringLiteral("artikel.csv"));
    WriteFile(articles, split < 0 ? input : input.left(split));
    WriteFile(dir.filePath(QString::fromUtf16(tdb40::TDataNormGrp::kLangtextFileName)),
              split < 0 ? QByteArray("ATNUMMER;POS1;TEXT1\r\n") : input.mid(split + 1));

    tdb40::TDataNormGrp grp;
    // One known article first, from a folder of its own, so that a failed import can be seen
    // to keep it.
    static QTemporaryDir before;
    static const bool written = (WriteFile(before.filePath(QStringLiteral("vorher.csv")),
                                           "VKZ;NUMMER;ALTERNR;HWG;KURZTEXT1;KURZTEXT2;MEH;PKZ;MATCHCODE\r\nN;1;;;;;;;\r\n"),
                                 WriteFile(before.filePath(QString::fromUtf16(tdb40::TDataNormGrp::kLangtextFileName)),
                                           "ATNUMMER;POS1;TEXT1\r\n1;1;t\r\n"),
                                 true);
    (void)written;
    grp.Import(before.filePath(QStringLiteral("vorher.csv")));
    try {
        grp.Import(articles);
        for (int32_t i = 0; i < grp.DataNormList()->GetCount(); ++i) {
            auto* item = static_cast<tdb40::TDataNormItem*>(grp.DataNormList()->GetItem(i));
            if (item->Langtext().size() > tdb40::TDataNormGrp::kMaxLangtextLength + 2)
                std::abort();
            (void)grp.GetDatanormText(item->NUMMER());
        }
    } catch (const Exception&) {
        if (grp.DataNormList()->GetCount() != 1 || grp.UpdateCount() != 0)
            std::abort();
    }
    return 0;
}
