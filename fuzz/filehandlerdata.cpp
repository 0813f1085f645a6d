// The stored histories of the file handler: the setting "FileHandlerData" read from an XML
// document with its "Histories" element, the former name "Application" renamed, written back
// and read again.

#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/util/TNLHistory.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

using namespace nlib;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp};
    StartUpLibraries(units, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument doc;
    if (!doc.setContent(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    try {
        TNLSettingFileHandlerData setting;
        setting.Load(doc.documentElement());
        setting.RenameHistory(QStringLiteral("Application"), QStringLiteral("RecentFileName"));
        // Empty entries are read but never written, so the form after one save is the one that
        // must survive further saves unchanged.
        const auto roundTrip = [](TNLSettingFileHandlerData& from, TNLSettingFileHandlerData& to) {
            QDomDocument out;
            QDomElement root = out.createElement(QStringLiteral("Root"));
            out.appendChild(root);
            from.Save(root);
            to.Load(root);
        };
        TNLSettingFileHandlerData once;
        roundTrip(setting, once);
        TNLSettingFileHandlerData twice;
        roundTrip(once, twice);
        if (twice.GetHistory(QStringLiteral("RecentFileName")).Count() != once.GetHistory(QStringLiteral("RecentFileName")).Count())
            std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
