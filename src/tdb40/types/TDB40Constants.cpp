/*
 * Translates the basic enumerations of the program into display texts, colours, brush numbers and
 * pressure values. Each enumeration has its member count fixed in a kMembers specialisation and
 * one or more constant tables with a row per member in ordinal order. The public functions at the
 * end pass table and member to Text, for a QString, or to Entry, for the plain value.
 * EN558LongText alone treats some members separately before it falls back to its table. Nothing
 * here changes at run time, so the functions can be called in any order.
 */
#include "tdb40/types/TDB40Constants.h"

#include "nlib/core/NLib5Types.h"
#include "tdb40/types/ConstantTable.h"

namespace tdb40 {

namespace detail {
// Each count is the ordinal of the last member plus one, which holds only while the members run
// from 0 without gaps. A member appended to an enumeration must replace the one named here and
// needs a new row in every table of that enumeration. The specialisations come first because the
// language wants them declared before the first use that would instantiate them.
template<> constexpr size_t kMembers<TApplicationTyp> = size_t(TApplicationTyp::atKOV40erp) + 1;
template<> constexpr size_t kMembers<TNenndruckTyp> = size_t(TNenndruckTyp::pn40) + 1;
template<> constexpr size_t kMembers<TVerteilerTyp> = size_t(TVerteilerTyp::vtRundrohrQ) + 1;
template<> constexpr size_t kMembers<TBauEndbodenTyp> = size_t(TBauEndbodenTyp::ebHYSPrallbl) + 1;
template<> constexpr size_t kMembers<TPUIsoListTyp> = size_t(TPUIsoListTyp::NurEndb) + 1;
template<> constexpr size_t kMembers<TWerkstoffTyp> = size_t(TWerkstoffTyp::wsEdelstahl) + 1;
template<> constexpr size_t kMembers<TRohrDimReihe> = size_t(TRohrDimReihe::rdrReihe2) + 1;
template<> constexpr size_t kMembers<TFlanschArmaturReihe> = size_t(TFlanschArmaturReihe::farK1) + 1;
template<> constexpr size_t kMembers<TEN_558_1> = size_t(TEN_558_1::FTF_25) + 1;
template<> constexpr size_t kMembers<TGewindeArmaturArt> = size_t(TGewindeArmaturArt::Kugelhahn) + 1;
template<> constexpr size_t kMembers<TRundrohrAnschlussTyp> = size_t(TRundrohrAnschlussTyp::InnenEingesch) + 1;
template<> constexpr size_t kMembers<TBogenRadiusTyp> = size_t(TBogenRadiusTyp::bt5S) + 1;
template<> constexpr size_t kMembers<TKammerTyp> = size_t(TKammerTyp::ktHYS) + 1;
template<> constexpr size_t kMembers<TVerwendung> = size_t(TVerwendung::veSanitaerFix) + 1;
template<> constexpr size_t kMembers<TSanitaerTyp> = size_t(TSanitaerTyp::saZirkulation) + 1;
template<> constexpr size_t kMembers<TLunoxTyp> = size_t(TLunoxTyp::ctSURechts) + 1;
template<> constexpr size_t kMembers<TKonsoleTyp> = size_t(TKonsoleTyp::kotSonderkonsole) + 1;
// This enumeration belongs to nlib, so the rows of the two side tables follow an order that is set
// outside tdb40.
template<> constexpr size_t kMembers<nlib::TNLSide> = size_t(nlib::TNLSide::Right) + 1;
template<> constexpr size_t kMembers<TStutzenTyp> = size_t(TStutzenTyp::stOvalflansch) + 1;
template<> constexpr size_t kMembers<TRohrTyp> = size_t(TRohrTyp::rtNahtlStarkwKesselrohr) + 1;
template<> constexpr size_t kMembers<THYSTyp> = size_t(THYSTyp::hysRundROe) + 1;
} // namespace detail

namespace {

using detail::Entry;
using detail::Text;

constexpr const char16_t* kApplicationTypName[] = {u"KP7", u"KOV40", u"KOV40erp"};
// Shares its six rows with kNenndruckText and kNenndruckShortText: index 3 gives 16, "PN 16" and
// "16". Row 0 is 0 and has blank texts, so a caller that divides by the value must rule it out
// first.
constexpr double kNenndruckWert[] = {0, 6, 10, 16, 25, 40};
// Rows 7 to 10 name the basic construction of a variant: row 7 is "Einkammer" here and "Einkammer
// Fix" in kVerteilerTypText, and rows 8 and 9 are both "Doppelkammer". Row 6 differs as well,
// "Multikammer" here against "Obsolet" there. The text therefore does not identify the type.
constexpr const char16_t* kVerteilerTypGrundText[] = {
    u"", u"Einkammer", u"Rundrohr", u"Doppelkammer", u"Typ Q", u"Obsolet", u"Multikammer",
    u"Einkammer", u"Doppelkammer", u"Doppelkammer", u"Typ Q", u"RundrohrQ",
};
constexpr const char16_t* kVerteilerTypText[] = {
    u"", u"Einkammer", u"Rundrohr", u"Doppelkammer", u"Typ Q", u"Obsolet", u"Obsolet",
    u"Einkammer Fix", u"Doppelk. Kessel", u"LUNOX", u"TypQ Kessel", u"RundrohrQ",
};
// Row 0 has a visible text, "Undefiniert", unlike the tables that start blank, so testing for an
// empty string does not detect the undefined member.
constexpr const char16_t* kBauEndbodenTypText[] = {
    u"Undefiniert", u"Einkammer", u"Doppelk. Ganz", u"Doppelk. VL", u"Doppelk. RL",
    u"Doppelk. Verschl. VL", u"Doppelk. Verschl. RL", u"Typ Q", u"Klöpperboden",
    u"Flachgewölbter Endboden", u"HYS Endboden", u"HYS Prallblech",
};
// Indexed by the same enumeration as kPUIsoRundListText; the two must keep the same row order.
constexpr const char16_t* kPUIsoVierkantListText[] = {
    u"PU-Iso Recht. Mittelst.", u"PU-Iso Recht. zwei Endb.", u"PU-Iso Recht. ein Endb.", u"PU-Iso Recht. nur Endb.",
};
constexpr const char16_t* kPUIsoRundListText[] = {
    u"PU-Iso Rund Mittelst.", u"PU-Iso Rund zwei Endb.", u"PU-Iso Rund ein Endb.", u"PU-Iso Rund nur Endb.",
};
constexpr const char16_t* kWerkstoffTypText[] = {u"Sonstige", u"Stahl", u"Edelstahl"};
constexpr const char16_t* kRohrDimReiheText[] = {u"R1", u"R2"};
// The index is not the FTF number: "FTF-14 (F4 kurz)" stands at index 3. Three of these texts are
// repeated in EN558LongText and have to be changed in both places.
constexpr const char16_t* kFlanschArmaturReiheText[] = {
    u"", u"Unbekannt", u"FTF-1 (F1 lang)", u"FTF-14 (F4 kurz)", u"FTF-15 (F5)", u"FTF-20 (K1 Klappen)",
};
constexpr const char16_t* kGewindeArmaturArtText[] = {u"", u"Kugelhahn"};
constexpr const char16_t* kRundrohrAnschlussTypText[] = {
    u"Unbestimmt", u"Aufgesetzt ohne Sattel", u"Aufgesetzt mit Sattel", u"Durchgeführt ohne Sattel",
    u"Durchgeführt mit Sattel", u"Gleiche Durchmesser", u"Innen Durchgeführt", u"Innen Eingeschoben",
};
// There is no blank row: index 0 is already "2S", so a zero value reads as a real radius.
// kRohrDimReiheText starts the same way with "R1".
constexpr const char16_t* kBogenRadiusTypText[] = {u"2S", u"3S", u"5S"};
// The leading zero in "PN 06" makes the texts sort as strings in the order of their values; "PN 6"
// would come after "PN 40".
constexpr const char16_t* kNenndruckText[] = {u"", u"PN 06", u"PN 10", u"PN 16", u"PN 25", u"PN 40"};
constexpr const char16_t* kNenndruckShortText[] = {u"", u"06", u"10", u"16", u"25", u"40"};
// Heating lists flow before return and cooling return before flow, so rows 2 to 5 read VL, RL, RL,
// VL. Short texts repeat, "VL" for rows 2 and 5, and rows 0 and 1 are both blank; only
// kKammerTypText tells all ten members apart.
constexpr const char16_t* kKammerTypShortText[] = {u"", u"", u"VL", u"RL", u"RL", u"VL", u"KW", u"WW", u"Z", u"HYS"};
constexpr const char16_t* kKammerTypMediumText[] = {
    u"", u"", u"Heiz. VL", u"Heiz. RL", u"Kühl. RL", u"Kühl. VL", u"KW", u"WW", u"Z", u"HYS",
};
constexpr const char16_t* kKammerTypText[] = {
    u"", u"Neutral", u"Heizung Vorlauf", u"Heizung Rücklauf", u"Kühlung Rücklauf", u"Kühlung Vorlauf",
    u"Kaltwasser", u"Warmwasser", u"Zirkulation", u"Hydraulische Weiche",
};
// Rows 3 and 5, heating return and cooling flow, have the same colour, so colour alone does not
// separate them.
constexpr nlib::TColor kKammerTypColor[] = {
    RGBColor(255, 255, 255), RGBColor(200, 200, 200), RGBColor(165, 42, 42), RGBColor(70, 130, 180),
    RGBColor(117, 186, 255), RGBColor(70, 130, 180), RGBColor(122, 202, 122), RGBColor(218, 111, 15),
    RGBColor(251, 142, 53), RGBColor(128, 128, 128),
};
// From row 1 on the number is the ordinal plus 10, for example 9 gives 19; row 0 shares 11 with
// row 1.
constexpr int32_t kKammerTypBrushID[] = {11, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr nlib::TColor kWerkstoffTypColor[] = {RGBColor(255, 255, 255), RGBColor(105, 105, 105), RGBColor(200, 200, 200)};
constexpr const char16_t* kVerwendungText[] = {
    u"", u"Heizung", u"Kühlwasser", u"Sanitär", u"Kesselverteiler", u"LUNOX", u"Sanitär mit Fixabstand",
};
// Row 5 reads "Heizungsverteiler", the same as row 1, so this text cannot be turned back into the
// member.
constexpr const char16_t* kVerwendungVerteilerText[] = {
    u"", u"Heizungsverteiler", u"Kühlwasserverteiler", u"Sanitärverteiler", u"Kesselverteiler",
    u"Heizungsverteiler", u"Sanitärverteiler mit Fixabstand",
};
// Differs from kVerwendungText only in row 6, which drops "mit Fixabstand";
// kVerwendungAuTxtVerteilerText shortens its row 6 in the same way.
constexpr const char16_t* kVerwendungAuTxtText[] = {
    u"", u"Heizung", u"Kühlwasser", u"Sanitär", u"Kesselverteiler", u"LUNOX", u"Sanitär",
};
constexpr const char16_t* kVerwendungAuTxtVerteilerText[] = {
    u"", u"Heizungsverteiler", u"Kühlwasserverteiler", u"Sanitärverteiler", u"Kesselverteiler",
    u"Heizungsverteiler", u"Sanitärverteiler",
};
constexpr const char16_t* kSanitaerTypText[] = {u"", u"Kaltwasser", u"Warmwasser", u"Zirkulation"};
// Only row 3 differs from kSanitaerTypText: "Warmwasser/Zirkulation" instead of "Zirkulation".
constexpr const char16_t* kSanitaerTypNameText[] = {u"", u"Kaltwasser", u"Warmwasser", u"Warmwasser/Zirkulation"};
constexpr const char16_t* kLunoxTypText[] = {
    u"", u"von oben", u"SU links (seitlich+unten)", u"SU rechts (seitlich+unten)",
};
constexpr const char16_t* kKonsoleTypText[] = {
    u"Keine Konsole", u"Standkonsole", u"Wandkonsole", u"Wandbefestigung", u"Sonderkonsole",
};
constexpr const char16_t* kSideText[] = {u"oben", u"unten", u"vorne", u"hinten", u"links", u"rechts"};
constexpr const char16_t* kSideShortText[] = {u"ob", u"un", u"vo", u"hi", u"li", u"re"};
constexpr const char16_t* kStutzenTypText[] = {
    u"", u"Flansch", u"Losflansch", u"Gewinde", u"Rohr", u"Nutrohr", u"Pressfitting", u"Muffe",
    u"Entleerung", u"Entlüftung", u"Bohrung", u"Winkel", u"Standfuß", u"Endabstand", u"Ovalflansch",
};
// Drain and vent nozzles share "Enl".
constexpr const char16_t* kStutzenTypShortText[] = {
    u"", u"Fla", u"LFl", u"Gew", u"Roh", u"Nutro", u"Psf", u"Muf", u"Enl", u"Enl", u"Bor", u"W", u"StF", u"EAb", u"Ovl",
};
// Rows 1 to 5 add "stutzen" to the word in kStutzenTypText; from row 6 on both tables agree.
constexpr const char16_t* kStutzenTypLongText[] = {
    u"", u"Flanschstutzen", u"Losflanschstutzen", u"Gewindestutzen", u"Rohrstutzen", u"Nutrohrstutzen",
    u"Pressfitting", u"Muffe", u"Entleerung", u"Entlüftung", u"Bohrung", u"Winkel", u"Standfuß",
    u"Endabstand", u"Ovalflansch",
};
// Every text after the blank row holds a line break between the description and its standard, so a
// one-line display has to replace it.
constexpr const char16_t* kRohrTypText[] = {
    u"",
    u"geschweißtes Siederohr\r\nEN 10 217-1",
    u"nahtloses Siederohr\r\nEN 10 216-1",
    u"nahtloses Kesselrohr\r\nEN 10 216-2",
    u"nahtloses starkwandiges Kesselrohr\r\nEN 10 216-2",
};
constexpr const char16_t* kHYSTypText[] = {
    u"", u"Typ 60,80", u"Vierkant", u"Vierkant mit Reinigungsöffnung", u"Rund", u"Rund mit Reinigungsöffnung",
};

// EN 558-1 rows by number; three carry the earlier row name in their long text.
constexpr const char16_t* kEN558Text[] = {
    u"",       u"FTF-1",  u"FTF-2",  u"FTF-3",  u"FTF-4",  u"FTF-5",  u"FTF-6",  u"FTF-7",  u"FTF-8",
    u"FTF-9",  u"FTF-10", u"FTF-11", u"FTF-12", u"FTF-13", u"FTF-14", u"FTF-15", u"FTF-16", u"FTF-17",
    u"FTF-18", u"FTF-19", u"FTF-20", u"FTF-21", u"FTF-22", u"FTF-23", u"FTF-24", u"FTF-25",
};

} // namespace

// The tables have internal linkage, so other code reaches them only through these functions.
QString ApplicationTypName(TApplicationTyp typ) { return Text(kApplicationTypName, typ); }
double NenndruckWert(TNenndruckTyp typ) { return Entry(kNenndruckWert, typ); }
QString VerteilerTypGrundText(TVerteilerTyp typ) { return Text(kVerteilerTypGrundText, typ); }
QString VerteilerTypText(TVerteilerTyp typ) { return Text(kVerteilerTypText, typ); }
QString BauEndbodenTypText(TBauEndbodenTyp typ) { return Text(kBauEndbodenTypText, typ); }
QString PUIsoVierkantListText(TPUIsoListTyp list) { return Text(kPUIsoVierkantListText, list); }
QString PUIsoRundListText(TPUIsoListTyp list) { return Text(kPUIsoRundListText, list); }
QString WerkstoffTypText(TWerkstoffTyp typ) { return Text(kWerkstoffTypText, typ); }
QString RohrDimReiheText(TRohrDimReihe reihe) { return Text(kRohrDimReiheText, reihe); }
QString FlanschArmaturReiheText(TFlanschArmaturReihe reihe) { return Text(kFlanschArmaturReiheText, reihe); }
QString EN558Text(TEN_558_1 reihe) { return Text(kEN558Text, reihe); }

// FTF_14 gives "FTF-14 (F4 kurz)", while a row without a case, such as FTF_2, gives the plain
// "FTF-2".
QString EN558LongText(TEN_558_1 reihe)
{
    switch (reihe) {
    case TEN_558_1::FTF_1:
        return QStringLiteral("FTF-1 (F1 lang)");
    case TEN_558_1::FTF_14:
        return QStringLiteral("FTF-14 (F4 kurz)");
    case TEN_558_1::FTF_20:
        return QStringLiteral("FTF-20 (K1 Klappen)");
    default:
        // Delegating to EN558Text means that a new row needs an entry only in kEN558Text, unless
        // it also carries an earlier name.
        return EN558Text(reihe);
    }
}

QString GewindeArmaturArtText(TGewindeArmaturArt art) { return Text(kGewindeArmaturArtText, art); }
QString RundrohrAnschlussTypText(TRundrohrAnschlussTyp typ) { return Text(kRundrohrAnschlussTypText, typ); }
QString BogenRadiusTypText(TBogenRadiusTyp typ) { return Text(kBogenRadiusTypText, typ); }
QString NenndruckText(TNenndruckTyp typ) { return Text(kNenndruckText, typ); }
QString NenndruckShortText(TNenndruckTyp typ) { return Text(kNenndruckShortText, typ); }
QString KammerTypShortText(TKammerTyp typ) { return Text(kKammerTypShortText, typ); }
QString KammerTypMediumText(TKammerTyp typ) { return Text(kKammerTypMediumText, typ); }
QString KammerTypText(TKammerTyp typ) { return Text(kKammerTypText, typ); }
// Colour and brush number come from separate tables, so a change to one does not carry over to the
// other.
nlib::TColor KammerTypColor(TKammerTyp typ) { return Entry(kKammerTypColor, typ); }
int32_t KammerTypBrushID(TKammerTyp typ) { return Entry(kKammerTypBrushID, typ); }
nlib::TColor WerkstoffTypColor(TWerkstoffTyp typ) { return Entry(kWerkstoffTypColor, typ); }
QString VerwendungText(TVerwendung verwendung) { return Text(kVerwendungText, verwendung); }
QString VerwendungVerteilerText(TVerwendung verwendung) { return Text(kVerwendungVerteilerText, verwendung); }
QString VerwendungAuTxtText(TVerwendung verwendung) { return Text(kVerwendungAuTxtText, verwendung); }
// Takes the same member as the three functions before it; they differ only in wording, so the
// choice between them depends on where the text appears.
QString VerwendungAuTxtVerteilerText(TVerwendung verwendung) { return Text(kVerwendungAuTxtVerteilerText, verwendung); }
QString SanitaerTypText(TSanitaerTyp typ) { return Text(kSanitaerTypText, typ); }
QString SanitaerTypNameText(TSanitaerTyp typ) { return Text(kSanitaerTypNameText, typ); }
QString LunoxTypText(TLunoxTyp typ) { return Text(kLunoxTypText, typ); }
QString KonsoleTypText(TKonsoleTyp typ) { return Text(kKonsoleTypText, typ); }
QString SideText(nlib::TNLSide side) { return Text(kSideText, side); }
QString SideShortText(nlib::TNLSide side) { return Text(kSideShortText, side); }
QString StutzenTypText(TStutzenTyp typ) { return Text(kStutzenTypText, typ); }
// Not usable as a key: drain and vent both return "Enl", whereas StutzenTypText separates them.
QString StutzenTypShortText(TStutzenTyp typ) { return Text(kStutzenTypShortText, typ); }
QString StutzenTypLongText(TStutzenTyp typ) { return Text(kStutzenTypLongText, typ); }
QString RohrTypText(TRohrTyp typ) { return Text(kRohrTypText, typ); }
QString HYSTypText(THYSTyp typ) { return Text(kHYSTypText, typ); }

} // namespace tdb40
