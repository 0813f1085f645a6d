/*
 * Holds the section switches and parameter texts that fill tender-text templates. One static table
 * ties an identifier and a name to a data member, and the accessors, defaults, name tables and
 * published properties are all driven by it. An access goes from the identifier through
 * FindProperty to a table row, then through a member pointer to the value. Section and parameter
 * identifiers overlap, so a lookup also states the kind it wants. The constructor sets the
 * defaults and then builds the two name tables, which Clear, GetTestData and ExpandAuTxt walk in
 * order. A write through a setter that finds its row ends in Change.
 */
#include "k40/ausschreibung/TAuTxtParameter.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"

#include <iterator>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace k40 {

// One entry per published property, in declaration order: the object inspector's properties and
// both tables are made from it, so they cannot drift apart.
struct TAuTxtParameter::PropertyEntry {
    // Unique only within its kind. 102 to 107, 111 to 115 and 121 stand for a section and also for
    // a parameter: 102 is secEdelstahl as a section and parProdKurzBez as a parameter.
    int32_t Index;
    // The prefix decides which name table the row joins. A parameter is written in templates by
    // this full name, a section by the part after "sec".
    const char16_t* Name;
    // Exactly one of the two member pointers is set in a row. The default and registration loops
    // test this one alone and take a null to mean a parameter row.
    bool TAuTxtParameter::*Section;  // a section switch, or
    QString TAuTxtParameter::*Param; // a parameter text
    // Read for section rows only; the false in the parameter rows has no effect, as their default
    // is the sample text.
    bool Default;
    // Null in section rows. In parameter rows it must be a terminated UTF-16 string, because it is
    // converted without a length.
    const char16_t* Sample;
    const char16_t* Category;
    // Rows of one category carry the same number, for example 300 for all of "Verteiler"; a new
    // row should repeat the number of its category.
    int32_t CategorySort;
};

// The row order is also the order in which ExpandAuTxt works through sections and parameters. It
// replaces parameter names as plain substrings, so no parameter name may be the beginning of a
// later one: a row parHYSHoehe placed before parHYSHoehe1 would consume the front of the longer
// name and leave a stray "1" behind its value. An identifier must not occur twice within one kind.
const TAuTxtParameter::PropertyEntry TAuTxtParameter::kProperties[] = {
    {101, u"secStahl", &TAuTxtParameter::FStahl, nullptr, true, nullptr, u"Bereiche", 100},
    {102, u"secEdelstahl", &TAuTxtParameter::FEdelstahl, nullptr, true, nullptr, u"Bereiche", 100},
    {103, u"secFlanschStutzen", &TAuTxtParameter::FFlanschStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {104, u"secGewindeStutzen", &TAuTxtParameter::FGewindeStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {105, u"secLosflanschStutzen", &TAuTxtParameter::FLosflanschStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {106, u"secRohrStutzen", &TAuTxtParameter::FRohrStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {107, u"secNutrohrStutzen", &TAuTxtParameter::FNutrohrStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {108, u"secPressfittingStutzen", &TAuTxtParameter::FPressfittingStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {109, u"secMuffeStutzen", &TAuTxtParameter::FMuffeStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {110, u"secOvalflanschStutzen", &TAuTxtParameter::FOvalflanschStutzen, nullptr, true, nullptr, u"Bereiche", 100},
    {111, u"secProdNotKammerLaenge", &TAuTxtParameter::FProdNotKammerLaenge, nullptr, true, nullptr, u"Bereiche", 100},
    {112, u"secSBAusfuehrung", &TAuTxtParameter::FSBAusfuehrung, nullptr, true, nullptr, u"Bereiche", 100},
    {113, u"secRRgeschweisst", &TAuTxtParameter::FRRgeschweisst, nullptr, true, nullptr, u"Bereiche", 100},
    {114, u"secRRnahtlos", &TAuTxtParameter::FRRnahtlos, nullptr, false, nullptr, u"Bereiche", 100},
    {115, u"secLUNOXFlansch", &TAuTxtParameter::FLUNOXFlansch, nullptr, false, nullptr, u"Bereiche", 100},
    {116, u"secLUNOXGewinde", &TAuTxtParameter::FLUNOXGewinde, nullptr, false, nullptr, u"Bereiche", 100},
    {117, u"secLUNOXGemischt", &TAuTxtParameter::FLUNOXGemischt, nullptr, false, nullptr, u"Bereiche", 100},
    {118, u"secLUNOXoben", &TAuTxtParameter::FLUNOXoben, nullptr, false, nullptr, u"Bereiche", 100},
    {119, u"secLUNOXsu", &TAuTxtParameter::FLUNOXsu, nullptr, false, nullptr, u"Bereiche", 100},
    {120, u"secKORplanMode", &TAuTxtParameter::FKORplanMode, nullptr, true, nullptr, u"Bereiche", 100},
    {121, u"secAutoTxtMode", &TAuTxtParameter::FAutoTxtMode, nullptr, false, nullptr, u"Bereiche", 100},
    {1, u"parArtikelnr", nullptr, &TAuTxtParameter::FArtikelnr, false, u"123456789", u"Allgemein", 200},
    {102, u"parProdKurzBez", nullptr, &TAuTxtParameter::FProdKurzBez, false, u"Heizung", u"Verteiler", 300},
    {103, u"parProdLangBez", nullptr, &TAuTxtParameter::FProdLangBez, false, u"Heizungsverteiler", u"Verteiler", 300},
    {104, u"parProdGroesse", nullptr, &TAuTxtParameter::FProdGroesse, false, u"100/100", u"Verteiler", 300},
    {105, u"parKammerGroesse", nullptr, &TAuTxtParameter::FKammerGroesse, false, u"100/100", u"Verteiler", 300},
    {106, u"parProdLaenge", nullptr, &TAuTxtParameter::FProdLaenge, false, u"1000 mm", u"Verteiler", 300},
    {107, u"parKammerLaenge", nullptr, &TAuTxtParameter::FKammerLaenge, false, u"1200 mm", u"Verteiler", 300},
    {111, u"parDurchsatzIst", nullptr, &TAuTxtParameter::FDurchsatzIst, false, u"15 cbm/h", u"Verteiler", 300},
    {112, u"parDurchsatzMax", nullptr, &TAuTxtParameter::FDurchsatzMax, false, u"17 cbm/h", u"Verteiler", 300},
    {162, u"parHeizungDurchsatzMax", nullptr, &TAuTxtParameter::FHeizungDurchsatzMax, false, u"17 cbm/h", u"Verteiler",
     300},
    {163, u"parSanitaerDurchsatzMax", nullptr, &TAuTxtParameter::FSanitaerDurchsatzMax, false, u"52 cbm/h",
     u"Verteiler", 300},
    {113, u"parDeltaT", nullptr, &TAuTxtParameter::FDeltaT, false, u"20 K", u"Verteiler", 300},
    {114, u"parLeistungIst", nullptr, &TAuTxtParameter::FLeistungIst, false, u"350 kW", u"Verteiler", 300},
    {115, u"parLeistungMax", nullptr, &TAuTxtParameter::FLeistungMax, false, u"400 kW", u"Verteiler", 300},
    {121, u"parBetriebsdruckIst", nullptr, &TAuTxtParameter::FBetriebsdruckIst, false, u"4,5 bar", u"Verteiler", 300},
    {122, u"parBetriebsdruckMax", nullptr, &TAuTxtParameter::FBetriebsdruckMax, false, u"6 bar", u"Verteiler", 300},
    {130, u"parBetriebstemp", nullptr, &TAuTxtParameter::FBetriebstemp, false, u"110 °C", u"Verteiler", 300},
    {140, u"parOberflaeche", nullptr, &TAuTxtParameter::FOberflaeche, false, u"grundiert", u"Verteiler", 300},
    {150, u"parProfiltyp", nullptr, &TAuTxtParameter::FProfiltyp, false, u"C-Profil", u"Verteiler", 300},
    {161, u"parWerkstoffart", nullptr, &TAuTxtParameter::FWerkstoffart, false, u"Stahl", u"Verteiler", 300},
    {224, u"parAnzahlGruppen", nullptr, &TAuTxtParameter::FAnzahlGruppen, false, u"6", u"Stutzen", 400},
    {225, u"parAnzahlAbgaenge", nullptr, &TAuTxtParameter::FAnzahlAbgaenge, false, u"18", u"Stutzen", 400},
    {201, u"parStutzenAbstand", nullptr, &TAuTxtParameter::FStutzenAbstand, false, u"250 mm", u"Stutzen", 400},
    {202, u"parFixStutzenDim", nullptr, &TAuTxtParameter::FFixStutzenDim, false, u"1\"", u"Stutzen", 400},
    {203, u"parKesselanschlDim", nullptr, &TAuTxtParameter::FKesselanschlDim, false, u"1 1/2\"", u"Stutzen", 400},
    {204, u"parNenndruck", nullptr, &TAuTxtParameter::FNenndruck, false, u"PN 6 und PN 10", u"Stutzen", 400},
    {205, u"parBaulaengenReihe", nullptr, &TAuTxtParameter::FBaulaengenReihe, false,
     u"FTF-1 (F1), FTF-14 (F4), FTF-20 (K1)", u"Stutzen", 400},
    {206, u"parEntlDim", nullptr, &TAuTxtParameter::FEntlDim, false, u"1/2\"", u"Stutzen", 400},
    {211, u"parFlanschDimMin", nullptr, &TAuTxtParameter::FFlanschDimMin, false, u"DN 20", u"Stutzen", 400},
    {212, u"parFlanschDimMax", nullptr, &TAuTxtParameter::FFlanschDimMax, false, u"DN 65", u"Stutzen", 400},
    {221, u"parGewindeDimMin", nullptr, &TAuTxtParameter::FGewindeDimMin, false, u"3/4\"", u"Stutzen", 400},
    {222, u"parGewindeDimMax", nullptr, &TAuTxtParameter::FGewindeDimMax, false, u"2\"", u"Stutzen", 400},
    {301, u"parKonsoleAusladung", nullptr, &TAuTxtParameter::FKonsoleAusladung, false, u"100 mm", u"Konsolen", 500},
    {302, u"parKonsoleMinHoehe", nullptr, &TAuTxtParameter::FKonsoleMinHoehe, false, u"400 mm", u"Konsolen", 500},
    {303, u"parKonsoleMaxHoehe", nullptr, &TAuTxtParameter::FKonsoleMaxHoehe, false, u"660 mm", u"Konsolen", 500},
    {401, u"parLufttopfDim", nullptr, &TAuTxtParameter::FLufttopfDim, false, u"DN 40", u"Lufttopf", 600},
    {402, u"parLufttopfLaenge", nullptr, &TAuTxtParameter::FLufttopfLaenge, false, u"150 mm", u"Lufttopf", 600},
    {403, u"parLufttopfVolumen", nullptr, &TAuTxtParameter::FLufttopfVolumen, false, u"0,2 l", u"Lufttopf", 600},
    {521, u"parLUNOXAusfuehrung", nullptr, &TAuTxtParameter::FLUNOXAusfuehrung, false, u"SU links", u"LUNOX", 650},
    {213, u"parSUFlanschDimMax", nullptr, &TAuTxtParameter::FSUFlanschDimMax, false, u"DN 100", u"LUNOX", 650},
    {223, u"parSUGewindeDimMax", nullptr, &TAuTxtParameter::FSUGewindeDimMax, false, u"2 1/2\"", u"LUNOX", 650},
    {501, u"parFERNORedStDim", nullptr, &TAuTxtParameter::FFERNORedStDim, false, u"1 1/2\" x 1 1/2\"", u"FERNO", 700},
    {502, u"parFERNOFlanschDim", nullptr, &TAuTxtParameter::FFERNOFlanschDim, false, u"DN 65", u"FERNO", 700},
    {503, u"parFERNOFlanschNenndruck", nullptr, &TAuTxtParameter::FFERNOFlanschNenndruck, false, u"PN 06", u"FERNO",
     700},
    {504, u"parFERNOFlanschArmatur", nullptr, &TAuTxtParameter::FFERNOFlanschArmatur, false, u"FTF-14 (F4 kurz)",
     u"FERNO", 700},
    {601, u"parIsolierDicke", nullptr, &TAuTxtParameter::FIsolierDicke, false, u"100 mm", u"Isolierung", 800},
    {701, u"parHYSHoehe1", nullptr, &TAuTxtParameter::FHYSHoehe1, false, u"100 mm", u"HYS", 900},
    {702, u"parHYSHoehe2", nullptr, &TAuTxtParameter::FHYSHoehe2, false, u"100 mm", u"HYS", 900},
    {703, u"parHYSHoehe3", nullptr, &TAuTxtParameter::FHYSHoehe3, false, u"100 mm", u"HYS", 900},
    {704, u"parHYSGesamthoehe", nullptr, &TAuTxtParameter::FHYSGesamthoehe, false, u"100 mm", u"HYS", 900},
    {705, u"parHYSGesamtbreite", nullptr, &TAuTxtParameter::FHYSGesamtbreite, false, u"100 mm", u"HYS", 900},
    {706, u"parHYSAnschlDim", nullptr, &TAuTxtParameter::FHYSAnschlDim, false, u"DN 65", u"HYS", 900},
    {707, u"parHYSAnschlPN", nullptr, &TAuTxtParameter::FHYSAnschlPN, false, u"PN 6", u"HYS", 900},
    {708, u"parHYSEntleerungDim", nullptr, &TAuTxtParameter::FHYSEntleerungDim, false, u"1\"", u"HYS", 900},
    {709, u"parHYSEntlueftungDim", nullptr, &TAuTxtParameter::FHYSEntlueftungDim, false, u"1\"", u"HYS", 900},
    {710, u"parHYSTempFuehlerDim", nullptr, &TAuTxtParameter::FHYSTempFuehlerDim, false, u"1\"", u"HYS", 900},
    {711, u"parHYSReinigungDim", nullptr, &TAuTxtParameter::FHYSReinigungDim, false, u"DN 65\"", u"HYS", 900},
    {712, u"parHYSStandfussDim", nullptr, &TAuTxtParameter::FHYSStandfussDim, false, u"DN 100", u"HYS", 900},
    {713, u"parHYSProduktHoehe", nullptr, &TAuTxtParameter::FHYSProduktHoehe, false, u"100 mm", u"HYS", 900},
    {714, u"parHYSHoeheMitIso", nullptr, &TAuTxtParameter::FHYSHoeheMitIso, false, u"100 mm", u"HYS", 900},
};

// Leaves a usable object: switches and sample texts are set and both name tables are filled, so a
// template can be expanded at once.
TAuTxtParameter::TAuTxtParameter(TNLCustomNode* parent) : TNLNode(parent)
{
    // Works from kProperties and not from the name tables, so it may run before they exist. The
    // parameter strings are empty up to this point. The setters it uses are virtual, but during
    // construction they resolve to this class's versions, even when a derived object is being
    // built.
    ResetParameterData();
    BuildTables();
}

// Turns the rows into the two lists that callers walk by position. The row {101, secStahl} becomes
// {101, "Stahl"} in the section table, and {1, parArtikelnr} becomes {1, "parArtikelnr"} in the
// parameter table. A position is therefore not an identifier and must be translated with
// GetSectionID or GetParamID.
void TAuTxtParameter::BuildTables()
{
    // What an enumeration of the published properties would give: editable Boolean properties named
    // "sec..." are sections (named without the prefix), text properties named "par..." are
    // parameters (named in full); any other property takes no part.
    FSectionTable.clear();
    // Both lists are emptied first, so that a second call rebuilds them and does not append
    // duplicates.
    FParamTable.clear();
    for (const PropertyEntry& e : kProperties) {
        const QStringView name(e.Name);
        // A row whose name lacks the prefix of its kind would still get its default and answer to
        // its identifier, but Clear, GetTestData and ExpandAuTxt would pass it over, since they go
        // by the name tables.
        if (e.Section && name.startsWith(u"sec"))
            FSectionTable.push_back({e.Index, name.mid(3).toString()});
        else if (e.Param && name.startsWith(u"par"))
            FParamTable.push_back({e.Index, name.toString()});
    }
}

// Finds the row for an identifier of the wanted kind: 113 gives secRRgeschweisst when ASection is
// true and parDeltaT when it is false. The result points into the static table, so it stays valid
// and is not to be freed.
const TAuTxtParameter::PropertyEntry* TAuTxtParameter::FindProperty(int32_t AIndex, bool ASection)
{
    // A linear scan in which the first match wins. The kind test also guarantees that the member
    // pointer the caller goes on to use is not null.
    for (const PropertyEntry& e : kProperties)
        if (e.Index == AIndex && (ASection ? e.Section != nullptr : e.Param != nullptr))
            return &e;
    // An unknown identifier is no error at this level; each accessor decides for itself what to do
    // with the null.
    return nullptr;
}

bool TAuTxtParameter::GetSectionValue(int32_t AIndex) const
{
    // The arrow binds tighter than the member-pointer operator, so this reads the member of this
    // object that e->Section designates.
    if (const PropertyEntry* e = FindProperty(AIndex, true))
        return this->*e->Section;
    return false;
}

void TAuTxtParameter::SetSectionValue(int32_t AIndex, bool AValue)
{
    if (const PropertyEntry* e = FindProperty(AIndex, true))
        this->*e->Section = AValue;
    // Stands outside the condition, unlike in SetParamValue. It also runs when the switch already
    // had this value, so a caller that sets many switches causes as many changes.
    Change();
}

QString TAuTxtParameter::GetParamValue(int32_t AIndex) const
{
    if (const PropertyEntry* e = FindProperty(AIndex, false))
        return this->*e->Param;
    // A visible text and not an empty string, because empty is a legitimate value, namely the one
    // every parameter has after Clear.
    return QStringLiteral("***ERROR***");
}

void TAuTxtParameter::SetParamValue(int32_t AIndex, const QString& AValue)
{
    const PropertyEntry* e = FindProperty(AIndex, false);
    // Leaves before Change, so an unknown identifier neither alters data nor signals anything.
    if (!e)
        return;
    this->*e->Param = AValue;
    // No comparison with the old text is made; writing the same value again still counts as a
    // change.
    Change();
}

// Differs from ResetParameterData: here all switches go off, including the ones that default to
// on, and the texts become empty rather than returning to their samples.
void TAuTxtParameter::Clear()
{
    TNLNode::Clear();
    // Going through the setters calls Change once per entry, 81 times for the 21 sections and 60
    // parameters. The setters do not touch the name tables, so the iteration stays valid.
    for (const TAuTxtTableEntry& e : FSectionTable)
        SetSectionValue(e.ID, false);
    for (const TAuTxtTableEntry& e : FParamTable)
        SetParamValue(e.ID, QString());
}

// Overwrites every switch and text, whatever was set before. Section 114 becomes false and
// parameter 113 becomes "20 K", for example. Like Clear, it signals one change per row.
void TAuTxtParameter::ResetParameterData()
{
    for (const PropertyEntry& e : kProperties) {
        if (e.Section)
            SetSectionValue(e.Index, e.Default);
        else
            SetParamValue(e.Index, QString::fromUtf16(e.Sample));
    }
}

// Builds a template, not finished text: the markers and parameter names stay in it until
// ExpandAuTxt processes them.
QString TAuTxtParameter::GetTestData() const
{
    QString text;
    // The blanks around "Bereich" are required, since a marker is recognised only as a separate
    // word. Section 101 gives "beginStahl Bereich Stahl endStahl"; expanded, the line keeps
    // "Bereich Stahl" when the switch is on and is left empty when it is off.
    for (const TAuTxtTableEntry& e : FSectionTable)
        text += u"begin"_s + e.Name + u" Bereich "_s + e.Name + u" end"_s + e.Name + u"\r\n"_s;
    text += u" \r\n"_s;
    // The short name without "par" serves as a label that expansion leaves alone, while the full
    // name next to it is replaced. For parArtikelnr the label is "Artikelnr" and the default value
    // beside it becomes "123456789".
    for (const TAuTxtTableEntry& e : FParamTable)
        text += Format(u"%-25.s %s", {e.Name.mid(3), e.Name}) + u"\r\n"_s;
    return text;
}

// Registers the data members and the published properties separately. The properties follow
// kProperties by themselves, but the members are listed by hand, so a new switch or parameter
// needs a member, a table row and a Field line here.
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
    // The text members start here, in the same order as their rows in kProperties.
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
    // One getter and setter pair serves all properties of a kind; the row's identifier is what
    // tells the properties apart. Edits made through a property therefore pass through the setters
    // and call Change.
    for (const C::PropertyEntry& e : C::kProperties) {
        // The kind has to choose the accessors, because the identifier alone is ambiguous: 121
        // must reach secAutoTxtMode through the section pair and parBetriebsdruckIst through the
        // parameter pair.
        if (e.Section)
            c.IndexedProperty(e.Name, e.Index, &C::GetSectionValue, &C::SetSectionValue)
                .Attr<EditAttribute>()
                .Attr<CategoryAttribute>(e.Category, e.CategorySort);
        else
            c.IndexedProperty(e.Name, e.Index, &C::GetParamValue, &C::SetParamValue)
                .Attr<EditAttribute>()
                .Attr<CategoryAttribute>(e.Category, e.CategorySort);
    }
}

void RegisterTypesOfTAuTxtParameter() { TypeOf<TAuTxtParameter>(); }

} // namespace k40
