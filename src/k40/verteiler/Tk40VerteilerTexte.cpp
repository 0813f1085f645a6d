// The distributor's names, captions, article designation and number, tender-text data, icon,
// drawing margins and drawing-part defaults.
#include "k40/verteiler/Tk40Verteiler.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/intf/Ik40AuTxtParameter.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/verteiler/Tk40VerArtikelCodes.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/TNLCustomStyle.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace k40 {

// The table is built on the first call and lives until the program ends. Callers get the same
// modifiable object by reference, so a code changed through it shows up in the article numbers
// built afterwards.
TK40VerArtikelCodes& TK40VerArtikelCodes::Current()
{
    static TK40VerArtikelCodes codes;
    return codes;
}

namespace {

const QString kPunkt = u" \u00B7 "_s;

// The array length is deduced as N, so a table can grow without touching this check. The test for
// a negative index comes before the cast to size_t. An index outside the table gives a null
// string: with the four texts of AuTxtLunoxSeite, index 4 yields no text.
template<size_t N> QString VerTabelle(const char16_t* const (&ATabelle)[N], int AIndex)
{
    return AIndex >= 0 && size_t(AIndex) < N ? QString::fromUtf16(ATabelle[AIndex]) : QString();
}

// The numeric value of the enumerator is the position in the table, so the order of the texts must
// follow the enumeration. The same holds for the other text tables below. Positions 1 and 5 share
// one text.
QString VerwendungName(TVerwendung AWert)
{
    static const char16_t* const t[] = {u"",
                                        u"Heizungsverteiler",
                                        u"Kühlwasserverteiler",
                                        u"Sanitärverteiler",
                                        u"Kesselverteiler",
                                        u"Heizungsverteiler",
                                        u"Sanitärverteiler mit Fixabstand"};
    return VerTabelle(t, int(AWert));
}

QString MediumName(TSanitaerTyp AWert)
{
    static const char16_t* const t[] = {u"", u"Kaltwasser", u"Warmwasser", u"Warmwasser/Zirkulation"};
    return VerTabelle(t, int(AWert));
}

// Several kinds share a text: positions 1 and 7, positions 3, 8 and 9, and positions 4 and 10. The
// text therefore cannot be turned back into the kind.
QString TypName(TVerteilerTyp AWert)
{
    static const char16_t* const t[] = {u"",           u"Einkammer",    u"Rundrohr",     u"Doppelkammer",
                                        u"Typ Q",      u"Obsolet",      u"Multikammer",  u"Einkammer",
                                        u"Doppelkammer", u"Doppelkammer", u"Typ Q",      u"RundrohrQ"};
    return VerTabelle(t, int(AWert));
}

// Unlike in the other tables, position 0 has a text here, so a material of value 0 still gives a
// line in GetArtikelBez.
QString WerkstoffName(TWerkstoffTyp AWert)
{
    static const char16_t* const t[] = {u"Sonstige", u"Stahl", u"Edelstahl"};
    return VerTabelle(t, int(AWert));
}

QString OberflaecheName(Tk40OberflaecheTyp AWert)
{
    static const char16_t* const t[] = {u"",           u"Grundiert",   u"Verzinkt", u"Beschichtung nach AGI Q151",
                                        u"Hammerschlag", u"Unbehandelt"};
    return VerTabelle(t, int(AWert));
}

QString AuTxtKurzProdukt(TVerwendung AWert)
{
    static const char16_t* const t[] = {u"", u"Heizung", u"Kühlwasser", u"Sanitär", u"Kesselverteiler", u"LUNOX", u"Sanitär"};
    return VerTabelle(t, int(AWert));
}

QString AuTxtLangProdukt(TVerwendung AWert)
{
    static const char16_t* const t[] = {u"",
                                        u"Heizungsverteiler",
                                        u"Kühlwasserverteiler",
                                        u"Sanitärverteiler",
                                        u"Kesselverteiler",
                                        u"Heizungsverteiler",
                                        u"Sanitärverteiler"};
    return VerTabelle(t, int(AWert));
}

QString AuTxtOberflaeche(Tk40OberflaecheTyp AWert)
{
    static const char16_t* const t[] = {u"",  u"grundiert", u"verzinkt", u"nach AGI Q151 beschichtet", u"Hammerschlag lackiert",
                                        u"unbehandelt"};
    return VerTabelle(t, int(AWert));
}

QString AuTxtLunoxSeite(TLunoxTyp AWert)
{
    static const char16_t* const t[] = {u"", u"von oben", u"SU links (seitlich+unten)", u"SU rechts (seitlich+unten)"};
    return VerTabelle(t, int(AWert));
}

/// A whole number rounded to the nearest, halves to even.
double VerRund(double AWert) { return std::nearbyint(AWert); }

// The digit count goes into the format string as the precision: ADigits 2 makes "%.2d", which
// turns 6 into "06". The fixed-width fields of the article number are built this way.
QString VerZiffern(int64_t AWert, int ADigits) { return Format(u"%."_s + QString::number(ADigits) + u"d"_s, {AWert}); }

} // namespace

// The medium is added for veSanitaer alone; veSanitaerFix goes without it. The separator before
// the kind is written unconditionally, also when TypName has no text for the kind. The name goes
// on into GetCaption1 and GetArtikelBez, so a change here alters those texts too.
QString Tk40Verteiler::GetName()
{
    const TVerwendung verwendung = FSVVerwendung->TypedValue();
    const TVerteilerTyp typ = FSVVerteilerTyp->TypedValue();
    QString name = VerwendungName(verwendung);
    if (verwendung == TVerwendung::veSanitaer)
        name += kPunkt + MediumName(FSVSanitaerTyp->TypedValue());
    if (typ == TVerteilerTyp::vtTypQ || typ == TVerteilerTyp::vtTypQKessel)
        name += kPunkt + u"Thermisch getrennt"_s;
    name += kPunkt + TypName(typ);
    if (TVerteilerDef* def = FSVVerteilerDef->TypedObject())
        name += u"  "_s + def->GetName();
    return name;
}

// Leaves out use and medium. Stainless steel is the one material named, and it comes after the
// definition's name.
QString Tk40Verteiler::GetShortName()
{
    QString name = TypName(FSVVerteilerTyp->TypedValue());
    if (TVerteilerDef* def = FSVVerteilerDef->TypedObject())
        name += u"  "_s + def->GetName();
    if (GetSVWerkstoffTyp()->TypedValue() == TWerkstoffTyp::wsEdelstahl)
        name += u"  Edelstahl V4A"_s;
    return name;
}

// The surface is named for steel only. Material wsNone gives an empty caption, and a value outside
// the three cases falls through to the plain name after the switch.
QString Tk40Verteiler::GetCaption1()
{
    switch (GetSVWerkstoffTyp()->TypedValue()) {
    case TWerkstoffTyp::wsStahl:
        return GetName() + kPunkt + u"Stahl"_s + kPunkt + OberflaecheName(FSVOberflaecheTyp->TypedValue());
    case TWerkstoffTyp::wsEdelstahl:
        return GetName() + kPunkt + u"Edelstahl V4A"_s;
    case TWerkstoffTyp::wsNone:
        return {};
    }
    return GetName();
}

// The throughput shown is the actual one, GetSVIstDurchsatz, which SetAuTxtParameter also uses for
// parLeistungMax. "%.0f" rounds the display and leaves the values as they are.
QString Tk40Verteiler::GetCaption2()
{
    return Format(u"max. Betriebsdruck %.0f bar  \u00B7  max. Betriebstemp. %.0f °C  \u00B7  max. Durchsatz %.0f m³/h",
                  {GetSVBetriebsdruck()->TypedValue(), GetSVBetriebstemp()->TypedValue(), GetSVIstDurchsatz()->TypedValue()});
}

QString Tk40Verteiler::GetArtikelBez()
{
    const TWerkstoffTyp werkstoff = GetSVWerkstoffTyp()->TypedValue();
    QString werkstoffZeile = WerkstoffName(werkstoff);
    if (werkstoff == TWerkstoffTyp::wsStahl)
        werkstoffZeile += kPunkt + OberflaecheName(FSVOberflaecheTyp->TypedValue());
    // The stored length is divided by 1000 for the display in metres: 2500 becomes "2.50 m",
    // subject to the decimal sign Format uses. The surface belongs to the material line, so the
    // list has four entries before the outlets whatever the material is.
    QStringList zeilen{GetName(), werkstoffZeile,
                       Format(u"%.0f bar; %.0f °C", {GetSVBetriebsdruck()->TypedValue(), GetSVBetriebstemp()->TypedValue()}),
                       Format(u"Verteilerlänge %.2f m", {GetSVKammerLaenge()->TypedValue() / 1000})};
    // The outlets follow the length: the section list writes them with its own line ends.
    if (auto* abschnitte = dynamic_cast<Tk40VerAbschnittList*>(GetAbschnittList()))
        zeilen << abschnitte->GetArtikelBez();
    return zeilen.join(u"\r\n"_s);
}

// The stages are tried in ascending order and the first one that covers the pressure wins, so the
// list must stay sorted. The 0.001 absorbs rounding noise: 10.0005 bar still gives "10", 10.01 bar
// gives "16", and 25.01 bar passes all stages and gives "00".
QString Tk40Verteiler::DruckStufe(double ABetriebsdruck)
{
    for (int stufe : {6, 10, 16, 25})
        if (ABetriebsdruck <= stufe + 0.001)
            return VerZiffern(stufe, 2);
    return u"00"_s;
}

// Works in two steps. Boiler, LUNOX and sanitary with fixed distance have their own layouts and
// return from the first switch; the other uses leave it and get the general number made of use,
// kind, surface, size, pressure stage and variant. An "x" marks a place for which no code applies.
QString Tk40Verteiler::GetArtikelNr()
{
    const TK40VerArtikelCodes& c = TK40VerArtikelCodes::Current();
    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    // Without a definition the identifier is 0, and so is the size from GetDimension. Their places
    // are then filled with zeros, which keeps the places after them where they belong.
    const int32_t kennung = def ? def->ArtikelKennung() : 0;
    const int32_t groesse = GetDimension();
    int32_t p = 0;
    double abstand1 = 0;
    double abstand2 = 0;
    GetFirstPrimaryEntries(p, abstand1, abstand2);
    // The distance of item 1 counts from two items on, that of item 2 from three on; otherwise the
    // field is zero. Halves go to the even number: 112.5 gives 112, 113.5 gives 114.
    const int64_t a1 = p > 1 ? int64_t(VerRund(abstand1)) : 0;
    const int64_t a2 = p > 2 ? int64_t(VerRund(abstand2)) : 0;
    const TWerkstoffTyp werkstoff = GetSVWerkstoffTyp()->TypedValue();
    const TVerteilerTyp typ = FSVVerteilerTyp->TypedValue();

    switch (FSVVerwendung->TypedValue()) {
    case TVerwendung::veKesselverteiler:
        // The distance field takes the smaller of the first two distances and needs three items.
        // The last digit counts pairs after one item is taken off. With identifier 4, size 80,
        // seven items and distances 200 and 250, the fields after the family code are "04", "080",
        // "200" and "3".
        return c.KesselFamilie + VerZiffern(kennung, 2) + VerZiffern(groesse, 3) +
               VerZiffern(p >= 3 ? std::min(a1, a2) : 0, 3) + VerZiffern((p - 1) / 2, 1);
    case TVerwendung::veLunox: {
        const TLunoxTyp seite = FSVLunoxTyp->TypedValue();
        // Stays "x" for catNone, so the last place of the LUNOX number is filled even without an
        // outlet kind.
        QString abgang = u"x"_s;
        switch (FSVLunoxAbgangTyp->TypedValue()) {
        case TLunoxAbgangTyp::catFlansch:
            abgang = c.LunoxAbgangFlansch;
            break;
        case TLunoxAbgangTyp::catGewinde:
            abgang = c.LunoxAbgangGewinde;
            break;
        case TLunoxAbgangTyp::catGemischt:
            abgang = c.LunoxAbgangGemischt;
            break;
        case TLunoxAbgangTyp::catNone:
            break;
        }
        // The count field depends on the side: one less than the top row's item count for ctOben,
        // one more for the other sides. Five items give "04" or "06".
        return c.LunoxFamilie + (seite == TLunoxTyp::ctOben ? c.LunoxSeiteOben : c.LunoxSeiteSonst) +
               VerZiffern(groesse, 3) + VerZiffern(a1, 3) + VerZiffern(seite == TLunoxTyp::ctOben ? p - 1 : p + 1, 2) +
               abgang;
    }
    // Here the identifier stands at the end, whereas the boiler number has it directly after the
    // family code. The count field is the top row's item count less one: five items give "4".
    case TVerwendung::veSanitaerFix: {
        const QString material = werkstoff == TWerkstoffTyp::wsStahl       ? c.SanFixStahl
                                 : werkstoff == TWerkstoffTyp::wsEdelstahl ? c.SanFixEdelstahl
                                                                           : u"x"_s;
        return c.SanFixFamilie + material + VerZiffern(groesse, 3) + VerZiffern(a1, 3) + VerZiffern(p - 1, 1) +
               VerZiffern(kennung, 2);
    }
    // Heating, cooling, sanitary and veNone go on to the general number below.
    default:
        break;
    }

    const Tk40OberflaecheTyp oberflaeche = FSVOberflaecheTyp->TypedValue();
    QString u = u"x"_s;
    switch (FSVVerwendung->TypedValue()) {
    case TVerwendung::veHeizung:
        // For heating, galvanised steel takes the same use code as stainless steel, and steel with
        // another surface takes the black code. With any other material the place stays "x".
        // Cooling and sanitary set their code without looking at the material.
        if (werkstoff == TWerkstoffTyp::wsEdelstahl ||
            (werkstoff == TWerkstoffTyp::wsStahl && oberflaeche == Tk40OberflaecheTyp::Verzinkt))
            u = c.VerwendungEdelstahl;
        else if (werkstoff == TWerkstoffTyp::wsStahl)
            u = c.VerwendungSchwarz;
        break;
    case TVerwendung::veKuehlung:
        u = c.VerwendungSchwarz;
        break;
    case TVerwendung::veSanitaer:
        u = c.VerwendungEdelstahl;
        break;
    default:
        break;
    }
    // Starts empty, unlike the use and surface places. vtNone and vtRundrohrQ write "xx"; a kind
    // that has no case here adds nothing.
    QString t;
    switch (typ) {
    case TVerteilerTyp::vtNone:
    case TVerteilerTyp::vtRundrohrQ:
        t = u"xx"_s;
        break;
    case TVerteilerTyp::vtEinkammer:
        t = c.TypEinkammer;
        break;
    case TVerteilerTyp::vtRundrohr:
        t = c.TypRundrohr;
        break;
    case TVerteilerTyp::vtDoppelkammer:
        t = c.TypDoppelkammer;
        break;
    case TVerteilerTyp::vtTypQ:
        t = c.TypTypQ;
        break;
    default:
        break;
    }
    // Stainless steel has no surface code of its own, so the stainless use code is written in this
    // place too. The chosen surface matters for steel alone, and one without a case leaves "x".
    QString o = u"x"_s;
    if (werkstoff == TWerkstoffTyp::wsEdelstahl)
        o = c.VerwendungEdelstahl;
    else if (werkstoff == TWerkstoffTyp::wsStahl) {
        switch (oberflaeche) {
        case Tk40OberflaecheTyp::Grundiert:
            o = c.OberflaecheGrundiert;
            break;
        case Tk40OberflaecheTyp::Verzinkt:
            o = c.OberflaecheVerzinkt;
            break;
        case Tk40OberflaecheTyp::NachAGIQ151:
            o = c.OberflaecheAGI;
            break;
        default:
            break;
        }
    }
    // The ending depends on the kind: a Vorek code for single chamber, double chamber and Typ Q, a
    // tube code for the round tubes, and nothing for the rest.
    QString v;
    switch (typ) {
    case TVerteilerTyp::vtEinkammer:
    case TVerteilerTyp::vtDoppelkammer:
    case TVerteilerTyp::vtTypQ:
        switch (FSVVorekTyp->TypedValue()) {
        case TVorekTyp::stNoneVorek:
            v = c.VorekNone;
            break;
        case TVorekTyp::stVorekA:
            v = c.VorekA;
            break;
        case TVorekTyp::stVorekB:
            v = c.VorekB;
            break;
        }
        break;
    case TVerteilerTyp::vtRundrohr:
    case TVerteilerTyp::vtRundrohrQ:
        // The round tube code gets a second part for the tube's make. For steel it follows the
        // chosen tube type and is left out for types other than these two; stainless steel takes
        // the welded code whatever the tube type says.
        v = c.Rundrohr;
        if (werkstoff == TWerkstoffTyp::wsStahl) {
            if (FSVKammerRohrTyp->TypedValue() == TRohrTyp::rtGeschNormalwSiederohr)
                v += c.RohrGeschweisst;
            else if (FSVKammerRohrTyp->TypedValue() == TRohrTyp::rtNahtlNormalwSiederohr)
                v += c.RohrNahtlos;
        } else if (werkstoff == TWerkstoffTyp::wsEdelstahl) {
            v += c.RohrGeschweisst;
        }
        break;
    default:
        break;
    }
    // Size and pressure stage stand next to each other without a separator: size 80 at 10 bar
    // gives "08010". The fixed widths are what lets a reader split them again.
    return u + t + o + VerZiffern(groesse, 3) + DruckStufe(GetSVBetriebsdruck()->TypedValue()) + v;
}

namespace {
// Identifiers of the tender-text sections and parameters the distributor fills.
enum : int32_t {
    // Section and parameter numbers are separate sets that overlap: 113 is both secRRgeschweisst
    // and parDeltaT. Both live in one enumeration, so the compiler does not notice a sec constant
    // passed to SetParamValue; the prefix has to match the call.
    secSBAusfuehrung = 112,
    secRRgeschweisst = 113,
    secRRnahtlos = 114,
    secLUNOXFlansch = 115,
    secLUNOXGewinde = 116,
    secLUNOXGemischt = 117,
    secLUNOXoben = 118,
    secLUNOXsu = 119,
    parProdKurzBez = 102,
    parProdLangBez = 103,
    parKammerGroesse = 105,
    parDeltaT = 113,
    parLeistungIst = 114,
    parLeistungMax = 115,
    parBetriebsdruckMax = 122,
    parOberflaeche = 140,
    parStutzenAbstand = 201,
    parFixStutzenDim = 202,
    parKesselanschlDim = 203,
    parAnzahlGruppen = 224,
    parAnzahlAbgaenge = 225,
    parLUNOXAusfuehrung = 521,
};

// A missing nozzle definition gives an empty text here and 0.0 in the function below, so callers
// can pass a group's definition without checking it for null.
QString AutoStuDimName(const TAutoStutzenDef* ADef) { return ADef ? ADef->DefaultDimensionName() : QString(); }
double AutoStuAbstand(const TAutoStutzenDef* ADef) { return ADef ? ADef->Abstand() : 0.0; }

// A template because it serves two group classes, TDoppelkKesselAutoStuDefGrp and
// TTypQKesselAutoStuDefGrp; whatever is passed must offer StutzenDefVL, StutzenDefRL and
// KesselanschlussDefVL. It leaves parKammerGroesse to the caller, since the two build that text
// differently.
template<class G> void KesselParameter(Ik40AuTxtParameter* AParameter, const G* AGrp, int32_t APrimaryAnzahl)
{
    // Two items of the top row make a group, and the integer division drops an odd one: seven
    // items give 3.
    AParameter->SetParamValue(parAnzahlGruppen, Format(u"%d", {APrimaryAnzahl / 2}));
    const double vl = AutoStuAbstand(AGrp->StutzenDefVL());
    const double rl = AutoStuAbstand(AGrp->StutzenDefRL());
    // Two equal distances are written once. 200 and 250 give "200 mm / 250 mm", 200 and 200 give
    // "200 mm".
    AParameter->SetParamValue(parStutzenAbstand,
                              vl != rl ? Format(u"%.0f mm / %.0f mm", {vl, rl}) : Format(u"%.0f mm", {vl}));
    AParameter->SetParamValue(parFixStutzenDim, AutoStuDimName(AGrp->StutzenDefVL()));
    AParameter->SetParamValue(parKesselanschlDim, AutoStuDimName(AGrp->KesselanschlussDefVL()));
}

} // namespace

// The base has to run first: later steps overwrite parameters, and the Typ Q branch reads
// parKammerGroesse back to rebuild it. The steps after the base go from sections to general
// parameters to those that need a definition.
void Tk40Verteiler::SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool AERPMode)
{
    Tk40Product::SetAuTxtParameter(AParameter, AERPMode);
    if (!AParameter)
        return;
    Tk40AbschnittList* abschnitte = GetAbschnittList();
    const int32_t n = abschnitte ? abschnitte->GetSVStutzenAnzahl()->TypedValue() : 0;
    SetAuTxtStutzenArten(AParameter);
    const TLunoxAbgangTyp abgang = FSVLunoxAbgangTyp->TypedValue();
    const TLunoxTyp seite = FSVLunoxTyp->TypedValue();
    // Each section is set to true or false explicitly, so a value from an earlier run does not
    // survive. At most one of the three outlet sections is on, and catNone switches all three off.
    AParameter->SetSectionValue(secLUNOXFlansch, abgang == TLunoxAbgangTyp::catFlansch);
    AParameter->SetSectionValue(secLUNOXGewinde, abgang == TLunoxAbgangTyp::catGewinde);
    AParameter->SetSectionValue(secLUNOXGemischt, abgang == TLunoxAbgangTyp::catGemischt);
    AParameter->SetSectionValue(secLUNOXoben, seite == TLunoxTyp::ctOben);
    AParameter->SetSectionValue(secLUNOXsu, seite == TLunoxTyp::ctSULinks || seite == TLunoxTyp::ctSURechts);
    AParameter->SetSectionValue(secSBAusfuehrung, FSVSBAusfuehrung->TypedValue());
    const TVerteilerTyp typ = FSVVerteilerTyp->TypedValue();
    // For other kinds the two tube sections are not written here and keep the state they had.
    if (typ == TVerteilerTyp::vtRundrohr || typ == TVerteilerTyp::vtRundrohrQ) {
        AParameter->SetSectionValue(secRRgeschweisst, FSVKammerRohrTyp->TypedValue() == TRohrTyp::rtGeschNormalwSiederohr);
        AParameter->SetSectionValue(secRRnahtlos, FSVKammerRohrTyp->TypedValue() == TRohrTyp::rtNahtlNormalwSiederohr);
    }

    const TVerwendung verwendung = FSVVerwendung->TypedValue();
    // In ERP mode the short name is written as an empty text, while the long name is filled in
    // both modes.
    AParameter->SetParamValue(parProdKurzBez, AERPMode ? QString() : AuTxtKurzProdukt(verwendung));
    AParameter->SetParamValue(parProdLangBez, AuTxtLangProdukt(verwendung));
    // Stays 0 for the sanitary uses and veNone; the temperature difference and both power
    // parameters are then not written.
    int deltaT = 0;
    if (verwendung == TVerwendung::veHeizung || verwendung == TVerwendung::veKesselverteiler ||
        verwendung == TVerwendung::veLunox)
        deltaT = 20;
    else if (verwendung == TVerwendung::veKuehlung)
        deltaT = 6;
    if (deltaT > 0) {
        // 1.163 kWh per m³ and K of water.
        AParameter->SetParamValue(parDeltaT, Format(u"%.d K", {deltaT}));
        // Power is throughput in m³/h times 1.163 times the difference in K. A required throughput
        // of 10 m³/h gives 232.6 and thus "233 kW" at 20 K, and 69.78 and thus "70 kW" at 6 K. The
        // maximum power below uses the same formula with the actual throughput.
        AParameter->SetParamValue(parLeistungIst,
                                  Format(u"%.0f kW", {VerRund(GetSVSollDurchsatz()->TypedValue() * 1.163 * deltaT)}));
        AParameter->SetParamValue(parLeistungMax,
                                  Format(u"%.0f kW", {VerRund(GetSVIstDurchsatz()->TypedValue() * 1.163 * deltaT)}));
    }
    // The maximum operating pressure is converted from the maximum test pressure, and the
    // conversion depends on the use. It is not the chosen operating pressure that GetArtikelBez
    // prints.
    AParameter->SetParamValue(
        parBetriebsdruckMax,
        Format(u"%.0f bar", {TTDBRoot::PruefdruckToBetriebsDruck(GetSVMaxPruefdruck()->TypedValue(), verwendung)}));
    AParameter->SetParamValue(parOberflaeche, AuTxtOberflaeche(FSVOberflaecheTyp->TypedValue()));
    AParameter->SetParamValue(parLUNOXAusfuehrung, AuTxtLunoxSeite(seite));
    AParameter->SetParamValue(parAnzahlAbgaenge, Format(u"%d", {n}));

    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    // What follows needs the definition's size and nozzle group. Without a definition the method
    // ends here and the parameters written so far stay.
    if (!def)
        return;
    const int32_t w = def->Wert();
    const QString wGroesse = Format(u"%d/%d", {w, w});
    // The group's class decides which parameters follow. A null group fails each dynamic_cast, so
    // no branch runs and the values set before remain.
    TAutoStutzenDefGrp* grp = def->AutoStutzenDefGrp();
    int32_t primary = 0;
    double abstand1 = 0;
    double abstand2 = 0;
    GetFirstPrimaryEntries(primary, abstand1, abstand2);
    if (auto* lunox = dynamic_cast<TDoppelkLunoxAutoStuDefGrp*>(grp)) {
        AParameter->SetParamValue(parKammerGroesse, wGroesse);
        AParameter->SetParamValue(parStutzenAbstand, Format(u"%.0f mm", {AutoStuAbstand(lunox->StutzenDefVL())}));
        // Written as empty texts on purpose of clearing: a LUNOX group supplies the distance
        // alone, and a dimension set earlier would otherwise stay in the text.
        AParameter->SetParamValue(parFixStutzenDim, QString());
        AParameter->SetParamValue(parKesselanschlDim, QString());
        AParameter->SetParamValue(parAnzahlAbgaenge, Format(u"%d", {n}));
    } else if (auto* kessel = dynamic_cast<TDoppelkKesselAutoStuDefGrp*>(grp)) {
        AParameter->SetParamValue(parKammerGroesse, wGroesse);
        KesselParameter(AParameter, kessel, primary);
    } else if (auto* typQ = dynamic_cast<TTypQKesselAutoStuDefGrp*>(grp)) {
        // Takes the text already stored for the chamber size, cuts it at the first '-' and doubles
        // the front part: "80-100" becomes "80/80". A text without a dash is doubled whole.
        // Running this branch twice without the base in between would double the text again.
        const QString basis = AParameter->GetParamValue(parKammerGroesse);
        const qsizetype strich = basis.indexOf(u'-');
        const QString teil = strich < 0 ? basis : basis.left(strich);
        AParameter->SetParamValue(parKammerGroesse, teil + u'/' + teil);
        KesselParameter(AParameter, typQ, primary);
    } else if (auto* fix = dynamic_cast<TEinkammerFixAutoStuDefGrp*>(grp)) {
        AParameter->SetParamValue(parKammerGroesse, wGroesse);
        AParameter->SetParamValue(parStutzenAbstand, Format(u"%.0f mm", {AutoStuAbstand(fix->StutzenDef())}));
        AParameter->SetParamValue(parFixStutzenDim, AutoStuDimName(fix->StutzenDef()));
        AParameter->SetParamValue(parKesselanschlDim, AutoStuDimName(fix->KesselanschlussDef()));
    }
}

// The row comes from the use, and for sanitary use from the medium; the column is the numeric
// value of the kind. Columns 7 to 11 repeat the images of columns 1, 3, 3, 4 and 2. -1 means no
// image, both inside the table and for a use or medium without a row.
int32_t Tk40Verteiler::GetImageIndex()
{
    static const int32_t t[5][12] = {{-1, 1, 2, 3, 4, -1, -1, 1, 3, 3, 4, 2},
                                     {-1, 1, 2, 5, 6, -1, -1, 1, 5, 5, 6, 2},
                                     {-1, 7, 8, -1, -1, -1, -1, 7, -1, -1, -1, 8},
                                     {-1, 9, 10, -1, -1, -1, -1, 9, -1, -1, -1, 10},
                                     {-1, -1, -1, 11, 12, -1, -1, -1, 11, 11, 12, -1}};
    int zeile = -1;
    switch (FSVVerwendung->TypedValue()) {
    case TVerwendung::veHeizung:
    case TVerwendung::veKesselverteiler:
    case TVerwendung::veLunox:
        zeile = 0;
        break;
    case TVerwendung::veKuehlung:
        zeile = 1;
        break;
    case TVerwendung::veSanitaer:
        switch (FSVSanitaerTyp->TypedValue()) {
        case TSanitaerTyp::saKaltwasser:
            zeile = 2;
            break;
        case TSanitaerTyp::saWarmwasser:
            zeile = 3;
            break;
        case TSanitaerTyp::saZirkulation:
            zeile = 4;
            break;
        case TSanitaerTyp::saNone:
            break;
        }
        break;
    case TVerwendung::veSanitaerFix:
        zeile = 2;
        break;
    case TVerwendung::veNone:
        break;
    }
    const int spalte = int(FSVVerteilerTyp->TypedValue());
    // The row is checked first because veNone and saNone leave it at -1. A kind with a value of 12
    // or more gives -1 until the table gets a column for it.
    return zeile < 0 || spalte < 0 || spalte >= 12 ? -1 : t[zeile][spalte];
}

// Each side starts with one chain distance e, grows by the parts shown on it, and last gets the
// outer distance with text height or overhang. With the built-in values and no parts, top and left
// are 7 + 3 + 5 = 15, bottom and right 7 + 3 + 2 = 12. KammerLaenge raises the top to 22.
TNLRect2d Tk40Verteiler::GetGraphicBorder(TNLSight, Tk40GraphicParts AParts, TNLStyleSheet* AStyleSheet)
{
    double d = 10;
    double e = 7;
    double o = 2;
    double h = 5;
    double w = 11;
    // Measure style 1 and font style 3 are looked up independently; if one is missing, the
    // built-in values for its part of the distances stay in force.
    if (AStyleSheet) {
        if (TNLMeasureStyle* mass = AStyleSheet->GetMeasure(1)) {
            d = mass->Distance1();
            e = mass->DistanceN();
            o = mass->Overhang();
        }
        if (TNLFontStyle* font = AStyleSheet->GetFont(3)) {
            h = font->Height();
            // The width of four digits is the room kept for the text of an ascending dimension.
            w = font->TextWidth(u"1234"_s);
        }
    }
    using P = Tk40GraphicPart;
    auto hat = [&](P APart) { return AParts.Contains(APart); };
    TNLRect2d r{e, e, e, e};
    if (hat(P::KammerLaenge))
        r.Top += e;
    if (hat(P::KammerBreiteHoehe))
        r.Left += e;
    if (hat(P::StuSteigend))
        r.Top += o + w - h;
    if (hat(P::KonKette) || hat(P::KonSteigend))
        r.Bottom += e;
    // Each of the three insulation parts adds its own chain distance, whereas the two console
    // parts above share one.
    for (P p : {P::IsoLaenge, P::IsoKette, P::IsoSteigend})
        if (hat(p))
            r.Bottom += e;
    // The text width is added once, however many of the three ascending dimensions are shown.
    if (hat(P::StuSteigend) || hat(P::KonSteigend) || hat(P::IsoSteigend))
        r.Bottom += w;
    // The closing distance is tied to a margin being present. As each side starts at e, a style
    // whose DistanceN is 0 leaves a side without parts at 0.
    if (r.Top > 0)
        r.Top += (d - e) + h;
    if (r.Bottom > 0)
        r.Bottom += (d - e) + o;
    if (hat(P::StuHoehe) || hat(P::ArmaturHoehe))
        r.Right += d + o;
    if (hat(P::Spindelhoehe))
        r.Left += e;
    if (hat(P::IsoBreiteHoehe))
        r.Left += e;
    if (r.Left > 0)
        r.Left += (d - e) + h;
    if (r.Right > 0)
        r.Right += (d - e) + o;
    return r;
}

// Derives the defaults from what the distributor holds now: nozzles, fittings, consoles and
// insulation. The answer can therefore change when sections or the insulation type are edited.
bool Tk40Verteiler::GetDefaultPartEnabled(Tk40GraphicPart APart)
{
    using P = Tk40GraphicPart;
    Tk40AbschnittList* abschnitte = GetAbschnittList();
    const Tk40StutzenListModes alle{Tk40StutzenListMode::Primary, Tk40StutzenListMode::Secondary,
                                    Tk40StutzenListMode::Extra, Tk40StutzenListMode::Auto};
    // Fittings are counted without the Auto nozzles, so a distributor whose only fittings sit on
    // those does not show the fitting parts by default.
    const Tk40StutzenListModes armaturen{Tk40StutzenListMode::Primary, Tk40StutzenListMode::Secondary,
                                         Tk40StutzenListMode::Extra};
    // A missing insulation object counts as itNone and switches the insulation parts off.
    const TIsolierungTyp iso = FVerIsolierung ? FVerIsolierung->GetSVIsolierungTyp()->TypedValue() : TIsolierungTyp::itNone;
    switch (APart) {
    case P::Selection:
    case P::Kammer:
    case P::KammerLaenge:
    case P::KammerBreiteHoehe:
        return true;
    case P::Stutzen:
    case P::StuNr:
    case P::StuDim:
    case P::StuKette:
    case P::StuSteigend:
    case P::StuHoehe:
        return abschnitte && abschnitte->GetStutzenCount(alle) > 0;
    case P::Armatur:
    case P::Spindelhoehe:
    case P::ArmaturHoehe:
        return abschnitte && abschnitte->GetArmaturCount(armaturen) > 0;
    case P::Konsole:
    case P::KonAufnahme:
    case P::KonKette:
    case P::KonSteigend:
    case P::KonHoehe:
        // The console group tells its own drawing part once it knows it; until then a
        // distributor with a console group draws its consoles.
        return GetKonsoleGrp() != nullptr;
    case P::Isolierung:
    case P::IsoLaenge:
    case P::IsoBreiteHoehe:
        return iso != TIsolierungTyp::itNone && iso != TIsolierungTyp::itOhne;
    // Chain, ascending dimension and fold need one of the two MF types; another insulation type
    // shows just its body and outer dimensions.
    case P::IsoKette:
    case P::IsoSteigend:
    case P::IsoMFFalz:
        return iso == TIsolierungTyp::itMF60 || iso == TIsolierungTyp::itMF100;
    case P::HYS:
    case P::DuesenrohrOben:
    case P::DuesenrohrUnten:
        return false;
    default:
        return Tk40Product::GetDefaultPartEnabled(APart);
    }
}

} // namespace k40
