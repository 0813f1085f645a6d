/*
 * Registers the classes of the printed documents and sets up two logo images, entered under
 * resource names, and the style sheets. Registration is a step of its own, while InitKP7Doc and
 * ShutdownKP7Doc form a pair.
 */
#include "kp7/doc/KP7Doc.h"

#include "kp7/doc/TKP7DocAnschreiben.h"
#include "kp7/doc/TKP7DocArtikelList.h"
#include "kp7/doc/TKP7Document.h"
#include "kp7/doc/TKP7DocZeichnung.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "nlib/util/RCDataResources.h"

using namespace Qt::StringLiterals;

namespace kp7 {

void RegisterKP7DocTypes()
{
    RegisterTypesOfTKP7Document();
    RegisterTypesOfTKP7DocAnschreiben();
    RegisterTypesOfTKP7DocArtikelList();
    RegisterTypesOfTKP7DocZeichnung();
    RegisterTypesOfTKP7StyleSheet();
    RegisterTypesOfTkp7DocumentAusgabeGrp();
}

void InitKP7Doc()
{
    nlib::RegisterRCDataResource(QString::fromUtf16(cKP7DocLogoColor), u":/kp7/doc/KORVADOCLOGOCOLOR.png"_s);
    nlib::RegisterRCDataResource(QString::fromUtf16(cKP7DocLogoMonochrome), u":/kp7/doc/KORVADOCLOGOMONOCHROME.png"_s);
    CreateKP7StyleSheets();
}

// Takes back InitKP7Doc in reverse: the style sheets go before the logos.
void ShutdownKP7Doc()
{
    FreeKP7StyleSheets();
    nlib::UnregisterRCDataResource(QString::fromUtf16(cKP7DocLogoColor));
    nlib::UnregisterRCDataResource(QString::fromUtf16(cKP7DocLogoMonochrome));
}

} // namespace kp7
