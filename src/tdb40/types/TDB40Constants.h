#pragma once

#include "nlib/core/UITypes.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace nlib {
enum class TNLSide : uint8_t;
}

namespace tdb40 {

// The display texts and per-member values of the database enumerations (unit
// "TDB40.Constants"): one constant entry per member, read by member; there is no lookup by
// text. The empty text stands for a member that shows nothing (the None members mostly).
// A member outside its enumeration raises EArgumentOutOfRange (the streams never hand one on).

/// The four PU insulation lists of a chamber shape, in the order of their text tables.
enum class TPUIsoListTyp : uint8_t { Mittelst, ZweiEndb, EinEndb, NurEndb };

/// A colour from red, green and blue: red in the lowest byte, then green, then blue.
constexpr nlib::TColor RGBColor(uint8_t r, uint8_t g, uint8_t b)
{
    return nlib::TColor(int32_t(r) | int32_t(g) << 8 | int32_t(b) << 16);
}

/// "KP7", "KOV40", "KOV40erp": the database file of an application type is this + ".tdb".
QString ApplicationTypName(TApplicationTyp typ);
/// The nominal pressure in bar; pnNone counts as 0.
double NenndruckWert(TNenndruckTyp typ);
/// The basic design of a distributor kind ("Einkammer" also for vtEinkammerFix).
QString VerteilerTypGrundText(TVerteilerTyp typ);
/// The distributor kind itself ("Einkammer Fix", "Doppelk. Kessel", "LUNOX" ...).
QString VerteilerTypText(TVerteilerTyp typ);
QString BauEndbodenTypText(TBauEndbodenTyp typ);
QString PUIsoVierkantListText(TPUIsoListTyp list);
QString PUIsoRundListText(TPUIsoListTyp list);
QString WerkstoffTypText(TWerkstoffTyp typ);
QString RohrDimReiheText(TRohrDimReihe reihe);
QString FlanschArmaturReiheText(TFlanschArmaturReihe reihe);
/// "FTF-n" for FTF_n.
QString EN558Text(TEN_558_1 reihe);
/// As EN558Text, with the earlier row names of FTF-1, FTF-14 and FTF-20.
QString EN558LongText(TEN_558_1 reihe);
QString GewindeArmaturArtText(TGewindeArmaturArt art);
QString RundrohrAnschlussTypText(TRundrohrAnschlussTyp typ);
QString BogenRadiusTypText(TBogenRadiusTyp typ);
/// "PN 06" ... "PN 40".
QString NenndruckText(TNenndruckTyp typ);
/// "06" ... "40".
QString NenndruckShortText(TNenndruckTyp typ);
QString KammerTypShortText(TKammerTyp typ);
QString KammerTypMediumText(TKammerTyp typ);
QString KammerTypText(TKammerTyp typ);
nlib::TColor KammerTypColor(TKammerTyp typ);
/// The brush a medium paints with: 11 for none and neutral, then 12 (flow) to 19 (separator).
int32_t KammerTypBrushID(TKammerTyp typ);
nlib::TColor WerkstoffTypColor(TWerkstoffTyp typ);
QString VerwendungText(TVerwendung verwendung);
QString VerwendungVerteilerText(TVerwendung verwendung);
QString VerwendungAuTxtText(TVerwendung verwendung);
QString VerwendungAuTxtVerteilerText(TVerwendung verwendung);
QString SanitaerTypText(TSanitaerTyp typ);
QString SanitaerTypNameText(TSanitaerTyp typ);
QString LunoxTypText(TLunoxTyp typ);
QString KonsoleTypText(TKonsoleTyp typ);
/// "oben", "unten", "vorne", "hinten", "links", "rechts".
QString SideText(nlib::TNLSide side);
/// "ob", "un", "vo", "hi", "li", "re".
QString SideShortText(nlib::TNLSide side);
QString StutzenTypText(TStutzenTyp typ);
QString StutzenTypShortText(TStutzenTyp typ);
QString StutzenTypLongText(TStutzenTyp typ);
/// Two lines: the tube and its standard.
QString RohrTypText(TRohrTyp typ);
QString HYSTypText(THYSTyp typ);

} // namespace tdb40
