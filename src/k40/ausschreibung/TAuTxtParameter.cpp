#include "k40/ausschreibung/TAuTxtParameter.h"

#include "nlib/core/RttiRegistration.h"

#include <iterator>

using namespace nlib;

namespace k40 {

struct TAuTxtParameter::SectionEntry {
    int32_t Index;
    bool TAuTxtParameter::*Field;
    bool Default;
};

struct TAuTxtParameter::ParamEntry {
    int32_t Index;
    QString TAuTxtParameter::*Field;
    const char16_t* Sample;
};

// The identifiers in table order: the sections with their defaults, the parameters with their
// sample texts.
const TAuTxtParameter::SectionEntry TAuTxtParameter::kSections[] = {
    {101, &TAuTxtParameter::FStahl, true},
    {102, &TAuTxtParameter::FEdelstahl, true},
    {103, &TAuTxtParameter::FFlanschStutzen, true},
    {104, &TAuTxtParameter::FGewindeStutzen, true},
    {105, &TAuTxtParameter::FLosflanschStutzen, true},
    {106, &TAuTxtParameter::FRohrStutzen, true},
    {107, &TAuTxtParameter::FNutrohrStutzen, true},
    {108, &TAuTxtParameter::FPressfittingStutzen, true},
    {109, &TAuTxtParameter::FMuffeStutzen, true},
    {110, &TAuTxtParameter::FOvalflanschStutzen, true},
    {111, &TAuTxtParameter::FProdNotKammerLaenge, true},
    {112, &TAuTxtParameter::FSBAusfuehrung, true},
    {113, &TAuTxtParameter::FRRgeschweisst, true},
    {114, &TAuTxtParameter::FRRnahtlos, false},
    {115, &TAuTxtParameter::FLUNOXFlansch, false},
    {116, &TAuTxtParameter::FLUNOXGewinde, false},
    {117, &TAuTxtParameter::FLUNOXGemischt, false},
    {118, &TAuTxtParameter::FLUNOXoben, false},
    {119, &TAuTxtParameter::FLUNOXsu, false},
    {120, &TAuTxtParameter::FKORplanMode, true},
    {121, &TAuTxtParameter::FAutoTxtMode, false},
};

const TAuTxtParameter::ParamEntry TAuTxtParameter::kParams[] = {
    {1, &TAuTxtParameter::FArtikelnr, u"123456789"},
    {102, &TAuTxtParameter::FProdKurzBez, u"Heizung"},
    {103, &TAuTxtParameter::FProdLangBez, u"Heizungsverteiler"},
    {104, &TAuTxtParameter::FProdGroesse, u"100/100"},
    {105, &TAuTxtParameter::FKammerGroesse, u"100/100"},
    {106, &TAuTxtParameter::FProdLaenge, u"1000 mm"},
    {107, &TAuTxtParameter::FKammerLaenge, u"1200 mm"},
    {111, &TAuTxtParameter::FDurchsatzIst, u"15 cbm/h"},
    {112, &TAuTxtParameter::FDurchsatzMax, u"17 cbm/h"},
    {162, &TAuTxtParameter::FHeizungDurchsatzMax, u"17 cbm/h"},
    {163, &TAuTxtParameter::FSanitaerDurchsatzMax, u"52 cbm/h"},
    {113, &TAuTxtParameter::FDeltaT, u"20 K"},
    {114, &TAuTxtParameter::FLeistungIst, u"350 kW"},
    {115, &TAuTxtParameter::FLeistungMax, u"400 kW"},
    {121, &TAuTxtParameter::FBetriebsdruckIst, u"4,5 bar"},
    {122, &TAuTxtParameter::FBetriebsdruckMax, u"6 bar"},
    {130, &TAuTxtParameter::FBetriebstemp, u"110 °C"},
    {140, &TAuTxtParameter::FOberflaeche, u"grundiert"},
    {150, &TAuTxtParameter::FProfiltyp, u"C-Profil"},
    {161, &TAuTxtParameter::FWerkstoffart, u"Stahl"},
    {224, &TAuTxtParameter::FAnzahlGruppen, u"6"},
    {225, &TAuTxtParameter::FAnzahlAbgaenge, u"18"},
    {201, &TAuTxtParameter::FStutzenAbstand, u"250 mm"},
    {202, &TAuTxtParameter::FFixStutzenDim, u"1\""},
    {203, &TAuTxtParameter::FKesselanschlDim, u"1 1/2\""},
    {204, &TAuTxtParameter::FNenndruck, u"PN 6 und PN 10"},
    {205, &TAuTxtParameter::FBaulaengenReihe, u"FTF-1 (F1), FTF-14 (F4), FTF-20 (K1)"},
    {206, &TAuTxtParameter::FEntlDim, u"1/2\""},
    {211, &TAuTxtParameter::FFlanschDimMin, u"DN 20"},
    {212, &TAuTxtParameter::FFlanschDimMax, u"DN 65"},
    {221, &TAuTxtParameter::FGewindeDimMin, u"3/4\""},
    {222, &TAuTxtParameter::FGewindeDimMax, u"2\""},
    {301, &TAuTxtParameter::FKonsoleAusladung, u"100 mm"},
    {302, &TAuTxtParameter::FKonsoleMinHoehe, u"400 mm"},
    {303, &TAuTxtParameter::FKonsoleMaxHoehe, u"660 mm"},
    {401, &TAuTxtParameter::FLufttopfDim, u"DN 40"},
    {402, &TAuTxtParameter::FLufttopfLaenge, u"150 mm"},
    {403, &TAuTxtParameter::FLufttopfVolumen, u"0,2 l"},
    {521, &TAuTxtParameter::FLUNOXAusfuehrung, u"SU links"},
    {213, &TAuTxtParameter::FSUFlanschDimMax, u"DN 100"},
    {223, &TAuTxtParameter::FSUGewindeDimMax, u"2 1/2\""},
    {501, &TAuTxtParameter::FFERNORedStDim, u"1 1/2\" x 1 1/2\""},
    {502, &TAuTxtParameter::FFERNOFlanschDim, u"DN 65"},
    {503, &TAuTxtParameter::FFERNOFlanschNenndruck, u"PN 06"},
    {504, &TAuTxtParameter::FFERNOFlanschArmatur, u"FTF-14 (F4 kurz)"},
    {601, &TAuTxtParameter::FIsolierDicke, u"100 mm"},
    {701, &TAuTxtParameter::FHYSHoehe1, u"100 mm"},
    {702, &TAuTxtParameter::FHYSHoehe2, u"100 mm"},
    {703, &TAuTxtParameter::FHYSHoehe3, u"100 mm"},
    {704, &TAuTxtParameter::FHYSGesamthoehe, u"100 mm"},
    {705, &TAuTxtParameter::FHYSGesamtbreite, u"100 mm"},
    {706, &TAuTxtParameter::FHYSAnschlDim, u"DN 65"},
    {707, &TAuTxtParameter::FHYSAnschlPN, u"PN 6"},
    {708, &TAuTxtParameter::FHYSEntleerungDim, u"1\""},
    {709, &TAuTxtParameter::FHYSEntlueftungDim, u"1\""},
    {710, &TAuTxtParameter::FHYSTempFuehlerDim, u"1\""},
    {711, &TAuTxtParameter::FHYSReinigungDim, u"DN 65\""},
    {712, &TAuTxtParameter::FHYSStandfussDim, u"DN 100"},
    {713, &TAuTxtParameter::FHYSProduktHoehe, u"100 mm"},
    {714, &TAuTxtParameter::FHYSHoeheMitIso, u"100 mm"},
};

TAuTxtParameter::TAuTxtParameter(TNLCustomNode* parent) : TNLNode(parent) { ResetParameterData(); }

bool TAuTxtParameter::GetSectionValue(int32_t AIndex) const
{
    for (const SectionEntry& e : kSections)
        if (e.Index == AIndex)
            return this->*e.Field;
    return false;
}

void TAuTxtParameter::SetSectionValue(int32_t AIndex, bool AValue)
{
    for (const SectionEntry& e : kSections)
        if (e.Index == AIndex)
            this->*e.Field = AValue;
    Change();
}

QString* TAuTxtParameter::ParamField(int32_t AIndex)
{
    for (const ParamEntry& e : kParams)
        if (e.Index == AIndex)
            return &(this->*e.Field);
    return nullptr;
}

QString TAuTxtParameter::GetParamValue(int32_t AIndex) const
{
    if (const QString* field = const_cast<TAuTxtParameter*>(this)->ParamField(AIndex))
        return *field;
    return QStringLiteral("***ERROR***");
}

void TAuTxtParameter::SetParamValue(int32_t AIndex, const QString& AValue)
{
    QString* field = ParamField(AIndex);
    if (!field)
        return;
    *field = AValue;
    Change();
}

void TAuTxtParameter::Clear()
{
    TNLNode::Clear();
    for (const SectionEntry& e : kSections)
        SetSectionValue(e.Index, false);
    for (const ParamEntry& e : kParams)
        SetParamValue(e.Index, QString());
}

void TAuTxtParameter::ResetParameterData()
{
    for (const SectionEntry& e : kSections)
        SetSectionValue(e.Index, e.Default);
    for (const ParamEntry& e : kParams)
        SetParamValue(e.Index, QString::fromUtf16(e.Sample));
}

NL_REGISTER_CLASS(TAuTxtParameter, "K40.Ausschreibung.Parameter")
{
    using C = TAuTxtParameter;
    c.Field(u"FStahl", &C::FStahl).IO();
    c.Field(u"FEdelstahl", &C::FEdelstahl).IO();
    c.Field(u"FFlanschStutzen", &C::FFlanschStutzen).IO();
    c.Field(u"FGewindeStutzen", &C::FGewindeStutzen).IO();
    c.Field(u"FLosflanschStutzen", &C::FLosflanschStutzen).IO();
    c.Field(u"FRohrStutzen", &C::FRohrStutzen).IO();
    c.Field(u"FNutrohrStutzen", &C::FNutrohrStutzen).IO();
    c.Field(u"FPressfittingStutzen", &C::FPressfittingStutzen).IO();
    c.Field(u"FMuffeStutzen", &C::FMuffeStutzen).IO();
    c.Field(u"FOvalflanschStutzen", &C::FOvalflanschStutzen).IO();
    c.Field(u"FProdNotKammerLaenge", &C::FProdNotKammerLaenge).IO();
    c.Field(u"FSBAusfuehrung", &C::FSBAusfuehrung).IO();
    c.Field(u"FRRgeschweisst", &C::FRRgeschweisst).IO();
    c.Field(u"FRRnahtlos", &C::FRRnahtlos).IO();
    c.Field(u"FLUNOXFlansch", &C::FLUNOXFlansch).IO();
    c.Field(u"FLUNOXGewinde", &C::FLUNOXGewinde).IO();
    c.Field(u"FLUNOXGemischt", &C::FLUNOXGemischt).IO();
    c.Field(u"FLUNOXoben", &C::FLUNOXoben).IO();
    c.Field(u"FLUNOXsu", &C::FLUNOXsu).IO();
    c.Field(u"FKORplanMode", &C::FKORplanMode).IO();
    c.Field(u"FAutoTxtMode", &C::FAutoTxtMode).IO();
    c.Field(u"FArtikelnr", &C::FArtikelnr).IO();
    c.Field(u"FProdKurzBez", &C::FProdKurzBez).IO();
    c.Field(u"FProdLangBez", &C::FProdLangBez).IO();
    c.Field(u"FProdGroesse", &C::FProdGroesse).IO();
    c.Field(u"FKammerGroesse", &C::FKammerGroesse).IO();
    c.Field(u"FProdLaenge", &C::FProdLaenge).IO();
    c.Field(u"FKammerLaenge", &C::FKammerLaenge).IO();
    c.Field(u"FDurchsatzIst", &C::FDurchsatzIst).IO();
    c.Field(u"FDurchsatzMax", &C::FDurchsatzMax).IO();
    c.Field(u"FHeizungDurchsatzMax", &C::FHeizungDurchsatzMax).IO();
    c.Field(u"FSanitaerDurchsatzMax", &C::FSanitaerDurchsatzMax).IO();
    c.Field(u"FDeltaT", &C::FDeltaT).IO();
    c.Field(u"FLeistungIst", &C::FLeistungIst).IO();
    c.Field(u"FLeistungMax", &C::FLeistungMax).IO();
    c.Field(u"FBetriebsdruckIst", &C::FBetriebsdruckIst).IO();
    c.Field(u"FBetriebsdruckMax", &C::FBetriebsdruckMax).IO();
    c.Field(u"FBetriebstemp", &C::FBetriebstemp).IO();
    c.Field(u"FOberflaeche", &C::FOberflaeche).IO();
    c.Field(u"FProfiltyp", &C::FProfiltyp).IO();
    c.Field(u"FWerkstoffart", &C::FWerkstoffart).IO();
    c.Field(u"FAnzahlGruppen", &C::FAnzahlGruppen).IO();
    c.Field(u"FAnzahlAbgaenge", &C::FAnzahlAbgaenge).IO();
    c.Field(u"FStutzenAbstand", &C::FStutzenAbstand).IO();
    c.Field(u"FFixStutzenDim", &C::FFixStutzenDim).IO();
    c.Field(u"FKesselanschlDim", &C::FKesselanschlDim).IO();
    c.Field(u"FNenndruck", &C::FNenndruck).IO();
    c.Field(u"FBaulaengenReihe", &C::FBaulaengenReihe).IO();
    c.Field(u"FEntlDim", &C::FEntlDim).IO();
    c.Field(u"FFlanschDimMin", &C::FFlanschDimMin).IO();
    c.Field(u"FFlanschDimMax", &C::FFlanschDimMax).IO();
    c.Field(u"FGewindeDimMin", &C::FGewindeDimMin).IO();
    c.Field(u"FGewindeDimMax", &C::FGewindeDimMax).IO();
    c.Field(u"FKonsoleAusladung", &C::FKonsoleAusladung).IO();
    c.Field(u"FKonsoleMinHoehe", &C::FKonsoleMinHoehe).IO();
    c.Field(u"FKonsoleMaxHoehe", &C::FKonsoleMaxHoehe).IO();
    c.Field(u"FLufttopfDim", &C::FLufttopfDim).IO();
    c.Field(u"FLufttopfLaenge", &C::FLufttopfLaenge).IO();
    c.Field(u"FLufttopfVolumen", &C::FLufttopfVolumen).IO();
    c.Field(u"FLUNOXAusfuehrung", &C::FLUNOXAusfuehrung).IO();
    c.Field(u"FSUFlanschDimMax", &C::FSUFlanschDimMax).IO();
    c.Field(u"FSUGewindeDimMax", &C::FSUGewindeDimMax).IO();
    c.Field(u"FFERNORedStDim", &C::FFERNORedStDim).IO();
    c.Field(u"FFERNOFlanschDim", &C::FFERNOFlanschDim).IO();
    c.Field(u"FFERNOFlanschNenndruck", &C::FFERNOFlanschNenndruck).IO();
    c.Field(u"FFERNOFlanschArmatur", &C::FFERNOFlanschArmatur).IO();
    c.Field(u"FIsolierDicke", &C::FIsolierDicke).IO();
    c.Field(u"FHYSHoehe1", &C::FHYSHoehe1).IO();
    c.Field(u"FHYSHoehe2", &C::FHYSHoehe2).IO();
    c.Field(u"FHYSHoehe3", &C::FHYSHoehe3).IO();
    c.Field(u"FHYSGesamthoehe", &C::FHYSGesamthoehe).IO();
    c.Field(u"FHYSGesamtbreite", &C::FHYSGesamtbreite).IO();
    c.Field(u"FHYSAnschlDim", &C::FHYSAnschlDim).IO();
    c.Field(u"FHYSAnschlPN", &C::FHYSAnschlPN).IO();
    c.Field(u"FHYSEntleerungDim", &C::FHYSEntleerungDim).IO();
    c.Field(u"FHYSEntlueftungDim", &C::FHYSEntlueftungDim).IO();
    c.Field(u"FHYSTempFuehlerDim", &C::FHYSTempFuehlerDim).IO();
    c.Field(u"FHYSReinigungDim", &C::FHYSReinigungDim).IO();
    c.Field(u"FHYSStandfussDim", &C::FHYSStandfussDim).IO();
    c.Field(u"FHYSProduktHoehe", &C::FHYSProduktHoehe).IO();
    c.Field(u"FHYSHoeheMitIso", &C::FHYSHoeheMitIso).IO();
}

void RegisterTypesOfTAuTxtParameter() { TypeOf<TAuTxtParameter>(); }

} // namespace k40
