/*
 * Builds a distributor definition out of child nodes, answers questions about executions, nozzle
 * limits and throughput from them, and describes the fields and properties to the type registry.
 * Children come into being in AfterConstruction, partly through CreateNode, so that the square and
 * round shape bases can put in their own insulation group and console list. The nozzle limit
 * queries hand over to the owned limit object, while throughput and brand flags are plain members
 * of the definition. The registration blocks bind stored fields straight to the members and
 * properties to the accessors, so loading a field does not pass through a setter's rules.
 */
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// Sets no more than the default name. Child nodes wait for AfterConstruction, because a virtual
// call made from a constructor would not reach the CreateNode of a derived kind.
TVerteilerDef::TVerteilerDef(TNLCustomNode* parent) : TCustomVerteilerDef(parent)
{
    SetName(u"neuer Verteiler"_s);
}

// The definition owns these nodes and deletes them before the base class is torn down. Each member
// is set to null before its node is deleted, so code that runs during the deletion and looks at
// the member finds null and not a dying object. A new owned node needs a line here as well as in
// AfterConstruction.
TVerteilerDef::~TVerteilerDef()
{
    delete std::exchange(m_entleerungDimLink, nullptr);
    delete std::exchange(m_konsoleLinkList, nullptr);
    delete std::exchange(m_entleerrinneDefLinkList, nullptr);
    delete std::exchange(m_maxStutzenDim, nullptr);
    delete std::exchange(m_endbodenArtikel, nullptr);
    delete std::exchange(m_kammer06Artikel, nullptr);
    delete std::exchange(m_kammer10Artikel, nullptr);
    delete std::exchange(m_kammer16Artikel, nullptr);
}

// The base runs first, then the children are made with this object as parent. By now the object
// has its final type, so CreateNode dispatches to the overrides of the derived kind.
void TVerteilerDef::AfterConstruction()
{
    TCustomVerteilerDef::AfterConstruction();
    m_entleerungDimLink = new TGewindeDimensionLink(this);
    // Through the child factory: the round kinds answer with their own console list, each kind
    // with its own table.
    m_konsoleLinkList = dynamic_cast<TNLCustomListNode*>(CreateNode(TypeOf<TKonsoleDefLinkList>()));
    m_entleerrinneDefLinkList = new TVerEntleerrinneDefLinkList(this);
    // The kind chooses its limit object by answering this request for the base type. If the answer
    // is no TCustomMaxStutzenDim, the member is null and the limit queries below fall back to 0 or
    // false.
    m_maxStutzenDim = dynamic_cast<TCustomMaxStutzenDim*>(CreateNode(TypeOf<TCustomMaxStutzenDim>()));
    m_endbodenArtikel = new TArtikelDef(this);
    m_kammer06Artikel = new TArtikelDef(this);
    m_kammer10Artikel = new TArtikelDef(this);
    m_kammer16Artikel = new TArtikelDef(this);
}

// Appends two children behind those of the base. The qualified GetCount asks for the base's count
// only, which is where the own children begin. With 3 base children, index 3 is the console list,
// index 4 the drain channel list, and any other index goes to the base.
TNLCustomNode* TVerteilerDef::GetItem(int32_t index) const
{
    const int32_t base = TCustomVerteilerDef::GetCount();
    if (index == base)
        return m_konsoleLinkList;
    if (index == base + 1)
        return m_entleerrinneDefLinkList;
    return TCustomVerteilerDef::GetItem(index);
}

int32_t TVerteilerDef::GetSubClass(const TypeInfo& subClassType) const
{
    // Types are told apart by the address of their TypeInfo, so the argument has to be the object
    // that TypeOf returns. The enum value is handed back as a plain integer.
    if (&subClassType == &TypeOf<TKammerAnzahlTyp>())
        return int32_t(GetObsoletKammerAnzahlTyp());
    if (&subClassType == &TypeOf<TFormTyp>())
        return int32_t(GetFormTyp());
    return TCustomVerteilerDef::GetSubClass(subClassType);
}

// An entry of the execution list that is no distributor execution is passed over.
TVerteilerAusf* TVerteilerDef::FindVerteilerAusf(double minPruefdruck, TZugankerMode zugankerMode,
                                                 bool& zugankerIsUsed) const
{
    // Cleared up front, so that the early returns and a search without a hit all report false. It
    // turns true only together with a result from the second pass.
    zugankerIsUsed = false;
    TVerteilerAusf* result = nullptr;
    // The first pass uses the base's search by test pressure and is left out for zamForce. A hit
    // that is no TVerteilerAusf becomes null through the cast and counts as not found.
    if (zugankerMode != TZugankerMode::zamForce)
        result = dynamic_cast<TVerteilerAusf*>(TCustomVerteilerDef::FindVerteilerAusf(minPruefdruck));
    // A first-pass hit ends the search. zamNone stops here even without one, and then answers
    // null; the remaining modes go on to the test pressure with tie rods.
    if (result || zugankerMode == TZugankerMode::zamNone)
        return result;
    TNLCustomListNode* list = CustomAusfList();
    if (!list)
        return nullptr;
    // The second pass looks for the smallest surplus of PruefdruckZA over the required pressure.
    // The start value is also a ceiling: an entry whose surplus is 1000000 or more is not chosen.
    double bestDiff = 1000000.0;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(list->GetItem(i));
        if (!ausf)
            continue;
        const double diff = ausf->PruefdruckZA() - minPruefdruck;
        // Entries below the required pressure are out, with 0.01 of tolerance for rounding. For a
        // required 10, an entry with 9.995 gives -0.005 and stays in, one with 9.9 gives -0.1 and
        // is dropped.
        if (diff < -0.01)
            continue;
        // The strict comparison keeps the first of several entries with equal surplus. For a
        // required 10 and entries 6, 16, 10, the 6 is dropped, the 16 is taken with a surplus of
        // 6, and the 10 replaces it with 0.
        if (bestDiff > diff) {
            bestDiff = diff;
            result = ausf;
            zugankerIsUsed = true;
        }
    }
    return result;
}

// Ignores both arguments and answers null, so a caller has to be ready for no execution.
TVerteilerAusf* TVerteilerDef::FindVerteilerAusf(double, TRohrTyp) const { return nullptr; }

// Answers 0 for every alignment and index.
double TVerteilerDef::GetEntleerungAbstand(TPosAlign, int32_t) const { return 0; }

// Without a limit object the answer is 0, the same as for a limit that is not set, so a caller
// cannot tell the two apart. The other value queries below do likewise.
int32_t TVerteilerDef::GetMaxDimWertHigh(TNLSide seite, int32_t kammerIndex) const
{
    return m_maxStutzenDim ? m_maxStutzenDim->GetMaxDimWertHigh(seite, kammerIndex) : 0;
}

int32_t TVerteilerDef::GetMaxDimWertMidd(TNLSide seite, int32_t kammerIndex) const
{
    return m_maxStutzenDim ? m_maxStutzenDim->GetMaxDimWertMidd(seite, kammerIndex) : 0;
}

int32_t TVerteilerDef::GetMaxDimWertLow(TNLSide seite, int32_t kammerIndex) const
{
    return m_maxStutzenDim ? m_maxStutzenDim->GetMaxDimWertLow(seite, kammerIndex) : 0;
}

int32_t TVerteilerDef::GetMinDimWert(TNLSide seite, int32_t kammerIndex) const
{
    return m_maxStutzenDim ? m_maxStutzenDim->GetMinDimWert(seite, kammerIndex) : 0;
}

bool TVerteilerDef::GetAussenReduzieren(TNLSide seite) const
{
    return m_maxStutzenDim && m_maxStutzenDim->GetAussenReduzieren(seite);
}

// The pre-stage kind matters for heating only. Cooling, boiler distributor and LUNOX use the plain
// heating value whatever vorekTyp says, and both sanitary uses share the sanitary value. For
// example, veHeizung with stVorekA gives the A value, while veKuehlung with stVorekA gives the
// plain heating one.
double TVerteilerDef::GetMaxDurchsatz(TVerwendung verwendung, TVorekTyp vorekTyp) const
{
    switch (verwendung) {
    case TVerwendung::veHeizung:
        switch (vorekTyp) {
        case TVorekTyp::stNoneVorek: return m_maxDurchsatzHeizung;
        case TVorekTyp::stVorekA: return m_maxDurchsatzHeizungVorekA;
        case TVorekTyp::stVorekB: return m_maxDurchsatzHeizungVorekB;
        }
        // Reached when vorekTyp holds none of the listed values. Neither switch has a default,
        // which lets a compiler warn about an enumerator that is not handled.
        return 0;
    case TVerwendung::veKuehlung:
    case TVerwendung::veKesselverteiler:
    case TVerwendung::veLunox: return m_maxDurchsatzHeizung;
    case TVerwendung::veSanitaer:
    case TVerwendung::veSanitaerFix: return m_maxDurchsatzSanitaer;
    case TVerwendung::veNone: break;
    }
    return 0;
}

// Walks the console list at every call and stops at the first wall fixing. An entry that is no
// TKonsoleDef is passed over, and an empty or absent list gives false.
bool TVerteilerDef::ExistWandbefestigung() const
{
    if (!m_konsoleLinkList)
        return false;
    for (int32_t i = 0; i < m_konsoleLinkList->GetCount(); ++i)
        if (auto* konsole = dynamic_cast<TKonsoleDef*>(m_konsoleLinkList->GetItem(i)))
            if (konsole->GetKonsoleTyp() == TKonsoleTyp::kotWandbefestigung)
                return true;
    return false;
}

// At most one of FERNO, MORVI and Calvex is set through these setters. Switching one on clears the
// other two; switching it off leaves them alone, so all three can be false. SetFERNO(true)
// followed by SetMORVI(true) ends with MORVI alone.
void TVerteilerDef::SetFERNO(bool v)
{
    m_ferno = v;
    if (v)
        m_morvi = m_calvex = false;
}

void TVerteilerDef::SetMORVI(bool v)
{
    m_morvi = v;
    if (v)
        m_ferno = m_calvex = false;
}

void TVerteilerDef::SetCalvex(bool v)
{
    m_calvex = v;
    if (v)
        m_ferno = m_morvi = false;
}

// --- shape bases -----------------------------------------------------------------------------

TNLCustomNode* TCustomVierkantVerDef::CreateNode(const TypeInfo& cls)
{
    // The request names the general group type and the answer is the square one, which is what the
    // cast in IsolierungGrp relies on. Requests not handled here must go on to TVerteilerDef, or
    // its other children would not be made.
    if (&cls == &TypeOf<TIsolierungGrp>())
        return new TVierkantIsoGrp(this);
    if (&cls == &TypeOf<TKonsoleDefLinkList>())
        return new TKonsoleDefLinkList(this);
    return TVerteilerDef::CreateNode(cls);
}

// Null when the base holds no insulation group or one of another type.
TVierkantIsoGrp* TCustomVierkantVerDef::IsolierungGrp() const { return dynamic_cast<TVierkantIsoGrp*>(CustomIsoGrp()); }

TNLCustomNode* TCustomRundVerDef::CreateNode(const TypeInfo& cls)
{
    if (&cls == &TypeOf<TIsolierungGrp>())
        return new TRundIsoGrp(this);
    // Asked for under the general list type, as AfterConstruction does. The list must be a
    // TNLCustomListNode too, or the cast there leaves the console list null.
    if (&cls == &TypeOf<TKonsoleDefLinkList>())
        return new TRundrohrVerKonsoleDefLinkList(this);
    return TVerteilerDef::CreateNode(cls);
}

TRundIsoGrp* TCustomRundVerDef::IsolierungGrp() const { return dynamic_cast<TRundIsoGrp*>(CustomIsoGrp()); }

// --- registration ----------------------------------------------------------------------------

namespace {
using VerteilerDefProp = MemberBuilder<PropertyInfo>;

// Takes the builder by value and returns it, so a call can be wrapped in another helper or
// followed by further Attr calls.
VerteilerDefProp VerteilerDefEntry(VerteilerDefProp p, const char16_t* category, int32_t sort, const char16_t* caption,
                                   const char16_t* shortCaption = u"")
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(category, 0).Attr<CaptionAttribute>(caption, shortCaption);
}

VerteilerDefProp VerteilerDefMass(VerteilerDefProp p, const char16_t* category, int32_t sort, const char16_t* caption,
                                  const char16_t* shortCaption = u"")
{
    return VerteilerDefEntry(p, category, sort, caption, shortCaption).Attr<FormatAttribute>(u"0.00 mm");
}

// Puts a value of zero or less into the error state. It is applied as the outermost helper, around
// the length format.
VerteilerDefProp VerteilerDefGreaterZero(VerteilerDefProp p)
{
    return p.Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TVerteilerDef, "TDB40.Product.Def.Verteiler")
{
    using C = TVerteilerDef;
    // The strings are the names of the stored fields and do not always match the member, as with
    // the umlaut in FMaxDurchsatzSanitär. Renaming a member is harmless to them, changing a string
    // is not. Alias adds a second name for the same field.
    c.Field(u"FExterneBez", &C::m_externeBez).IO();
    c.Field(u"FHinweistext", &C::m_hinweistext).IO();
    c.Field(u"FEndabstandLinks", &C::m_endabstandLinks).IO().Alias(u"FLinkerRand");
    c.Field(u"FEndabstandRechts", &C::m_endabstandRechts).IO().Alias(u"FRechterRand");
    c.Field(u"FMinLichteweiteEndabstand", &C::m_minLichteweiteEndabstand).IO();
    c.Field(u"FMaxDurchsatzHeizung", &C::m_maxDurchsatzHeizung).IO().Alias(u"FVolumenstromHeizung");
    c.Field(u"FMaxDurchsatzHeizungVorekA", &C::m_maxDurchsatzHeizungVorekA).IO();
    c.Field(u"FMaxDurchsatzHeizungVorekB", &C::m_maxDurchsatzHeizungVorekB).IO();
    c.Field(u"FMaxDurchsatzSanitär", &C::m_maxDurchsatzSanitaer).IO().Alias(u"FVolumenstromSanitär");
    c.Field(u"FLeistung", &C::m_leistung).IO();
    c.Field(u"FFerno", &C::m_ferno).IO();
    c.Field(u"FMorvi", &C::m_morvi).IO();
    c.Field(u"FCalvex", &C::m_calvex).IO();
    c.Field(u"FArtikelKennung", &C::m_artikelKennung).IO();
    c.Field(u"FEntleerungDimLink", &C::m_entleerungDimLink).IO();
    c.Field(u"FEntleerungHoehe", &C::m_entleerungHoehe).IO();
    c.Field(u"FEntleerungAusrichtung", &C::m_entleerungAusrichtung).IO();
    c.Field(u"FKonsoleLinkList", &C::m_konsoleLinkList).IO();
    c.Field(u"FEntleerrinneDefLinkList", &C::m_entleerrinneDefLinkList).IO();
    c.Field(u"FMaxStutzenDim", &C::m_maxStutzenDim).IO();
    c.Field(u"FKORplanVerwendungen", &C::m_korplanVerwendungen).IO();
    c.Field(u"FKORplanMaxKonsolenAbst1", &C::m_korplanMaxKonsolenAbst1).IO();
    c.Field(u"FKORplanMaxKonsolenAbstN", &C::m_korplanMaxKonsolenAbstN).IO();
    c.Field(u"FEndbodenArtikel", &C::m_endbodenArtikel).IO();
    c.Field(u"FKammer06Artikel", &C::m_kammer06Artikel).IO();
    c.Field(u"FKammer10Artikel", &C::m_kammer10Artikel).IO();
    c.Field(u"FKammer16Artikel", &C::m_kammer16Artikel).IO();
    c.Field(u"FKonsoleFirstPosKind", &C::m_konsoleFirstPosKind).IO();
    c.Field(u"FKonsoleLastPosKind", &C::m_konsoleLastPosKind).IO();
    c.Field(u"FKonsoleFirstPos", &C::m_konsoleFirstPos).IO();
    c.Field(u"FKonsoleLastPos", &C::m_konsoleLastPos).IO();
    c.Field(u"FKonsolenAbstandErster", &C::m_konsolenAbstandErster).IO();
    c.Field(u"FKonsolenAbstandWeitere", &C::m_konsolenAbstandWeitere).IO();
    c.Field(u"FKonsolenAbstandWinkel", &C::m_konsolenAbstandWinkel).IO();
    c.Field(u"FDoppelKonsolen", &C::m_doppelKonsolen).IO();
    c.Field(u"FDoppelKonsolenAbstand", &C::m_doppelKonsolenAbstand).IO();
    c.Field(u"FMinPrimaryStutzenCount", &C::m_minPrimaryStutzenCount).IO();
    c.Field(u"FMaxPrimaryStutzenCount", &C::m_maxPrimaryStutzenCount).IO();

    // Name is served by the Bezeichnung accessors.
    VerteilerDefEntry(c.Property(u"Name", &C::Bezeichnung, &C::SetBezeichnung), u"Allgemein", 100, u"Bezeichnung");
    VerteilerDefEntry(c.Property(u"ExterneBez", &C::ExterneBez, &C::SetExterneBez), u"Allgemein", 100,
                      u"Externe Bezeichnung");
    c.Property(u"Hinweistext", &C::Hinweistext, &C::SetHinweistext)
        .Attr<MemoEditAttribute>(100, 3, 10, true)
        .Attr<CategoryAttribute>(u"Allgemein", 0);
    VerteilerDefGreaterZero(VerteilerDefMass(c.Property(u"EndabstandLinks", &C::EndabstandLinks, &C::SetEndabstandLinks),
                                             u"Allgemein", 150, u"linker Endabstand"));
    VerteilerDefGreaterZero(VerteilerDefMass(
        c.Property(u"EndabstandRechts", &C::EndabstandRechts, &C::SetEndabstandRechts), u"Allgemein", 150,
        u"rechter Endabstand"));
    // Carries no greater-than-zero condition, unlike the two end distances above, so 0 raises no
    // error here.
    VerteilerDefMass(c.Property(u"MinLichteweiteEndabstand", &C::MinLichteweiteEndabstand, &C::SetMinLichteweiteEndabstand),
                     u"Allgemein", 150, u"Min. Lichteweite Endabstand", u"min. LW Endabst.");
    VerteilerDefEntry(c.Property(u"MaxDurchsatzHeizung", &C::MaxDurchsatzHeizung, &C::SetMaxDurchsatzHeizung),
                      u"Allgemein", 125, u"Max. Durchsatz Heizung")
        .Attr<FormatAttribute>(u"0.0 m³/h");
    // These two have no caption or category. GetMaxDurchsatz reads their values for heating with
    // pre-stage A or B.
    c.Property(u"MaxDurchsatzHeizungVorekA", &C::MaxDurchsatzHeizungVorekA, &C::SetMaxDurchsatzHeizungVorekA);
    c.Property(u"MaxDurchsatzHeizungVorekB", &C::MaxDurchsatzHeizungVorekB, &C::SetMaxDurchsatzHeizungVorekB);
    VerteilerDefEntry(c.Property(u"MaxDurchsatzSanitär", &C::MaxDurchsatzSanitaer, &C::SetMaxDurchsatzSanitaer),
                      u"Allgemein", 130, u"Max. Durchsatz Sanitär")
        .Attr<FormatAttribute>(u"0.0 m³/h");
    VerteilerDefEntry(c.Property(u"Leistung", &C::Leistung, &C::SetLeistung), u"Allgemein", 150, u"Leistung bei ?T=20K",
                      u"P bei ?T=20K")
        .Attr<FormatAttribute>(u"0 kW");
    // Properties write through the setters, so a change made here keeps the three flags exclusive.
    c.Property(u"FERNO", &C::FERNO, &C::SetFERNO);
    c.Property(u"MORVI", &C::MORVI, &C::SetMORVI);
    c.Property(u"Calvex", &C::Calvex, &C::SetCalvex);
    c.Property(u"ArtikelKennung", &C::ArtikelKennung, &C::SetArtikelKennung).Attr<FormatAttribute>(u"00");
    // No setter is given: the node is owned by the definition and is changed in place, not
    // exchanged. The same goes for the lists, the limit object and the articles below.
    VerteilerDefEntry(c.Property(u"EntleerungDimLink", &C::EntleerungDimLink), u"Entleerung", 150, u"Dimension");
    VerteilerDefMass(c.Property(u"EntleerungHoehe", &C::EntleerungHoehe, &C::SetEntleerungHoehe), u"Entleerung", 150,
                     u"Höhe");
    VerteilerDefEntry(c.Property(u"EntleerungAusrichtung", &C::EntleerungAusrichtung, &C::SetEntleerungAusrichtung),
                      u"Entleerung", 150, u"Ausrichtung")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arNone), u"Nicht", u"-")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arLeft), u"Links", u"L")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arCenter), u"Mitte", u"M")
        .Attr<EnumCaptionAttribute>(int32_t(TAusrichtung::arRight), u"Rechts", u"R");
    c.Property(u"CustomKonsoleList", &C::CustomKonsoleList);
    c.Property(u"EntleerrinneDefList", &C::EntleerrinneDefList);
    c.Property(u"CustomMaxStutzenDim", &C::CustomMaxStutzenDim);
    // Captions exist for three values of TVerwendung only; the other values used in
    // GetMaxDurchsatz get none here.
    VerteilerDefEntry(c.Property(u"KORplanVerwendungen", &C::KORplanVerwendungen, &C::SetKORplanVerwendungen), u"KORplan",
                      150, u"Produktgruppen")
        .Attr<EnumCaptionAttribute>(int32_t(TVerwendung::veHeizung), u"Heizung", u"Heiz")
        .Attr<EnumCaptionAttribute>(int32_t(TVerwendung::veKuehlung), u"Kühlung", u"Kühl")
        .Attr<EnumCaptionAttribute>(int32_t(TVerwendung::veSanitaer), u"Sanitär", u"San");
    VerteilerDefGreaterZero(VerteilerDefMass(
        c.Property(u"KORplanMaxKonsolenAbst1", &C::KORplanMaxKonsolenAbst1, &C::SetKORplanMaxKonsolenAbst1), u"KORplan",
        150, u"erster max. Konsolenabstand"));
    VerteilerDefGreaterZero(VerteilerDefMass(
        c.Property(u"KORplanMaxKonsolenAbstN", &C::KORplanMaxKonsolenAbstN, &C::SetKORplanMaxKonsolenAbstN), u"KORplan",
        150, u"weitere max. Konsolenabstände"));
    VerteilerDefEntry(c.Property(u"EndbodenArtikel", &C::EndbodenArtikel), u"Artikel", 200, u"Endboden");
    VerteilerDefEntry(c.Property(u"Kammer06Artikel", &C::Kammer06Artikel), u"Artikel", 200, u"Kammer bis 6 bar");
    VerteilerDefEntry(c.Property(u"Kammer10Artikel", &C::Kammer10Artikel), u"Artikel", 200, u"Kammer bis 10 bar");
    VerteilerDefEntry(c.Property(u"Kammer16Artikel", &C::Kammer16Artikel), u"Artikel", 200, u"Kammer bis 16 bar");
    c.Property(u"KonsoleFirstPosKind", &C::KonsoleFirstPosKind, &C::SetKonsoleFirstPosKind);
    c.Property(u"KonsoleLastPosKind", &C::KonsoleLastPosKind, &C::SetKonsoleLastPosKind);
    c.Property(u"KonsoleFirstPos", &C::KonsoleFirstPos, &C::SetKonsoleFirstPos);
    c.Property(u"KonsoleLastPos", &C::KonsoleLastPos, &C::SetKonsoleLastPos);
    c.Property(u"KonsolenAbstandErster", &C::KonsolenAbstandErster, &C::SetKonsolenAbstandErster);
    c.Property(u"KonsolenAbstandWeitere", &C::KonsolenAbstandWeitere, &C::SetKonsolenAbstandWeitere);
    c.Property(u"KonsolenAbstandWinkel", &C::KonsolenAbstandWinkel, &C::SetKonsolenAbstandWinkel);
    c.Property(u"DoppelKonsolen", &C::DoppelKonsolen, &C::SetDoppelKonsolen);
    c.Property(u"DoppelKonsolenAbstand", &C::DoppelKonsolenAbstand, &C::SetDoppelKonsolenAbstand);
    c.Property(u"MinPrimaryStutzenCount", &C::MinPrimaryStutzenCount, &C::SetMinPrimaryStutzenCount);
    c.Property(u"MaxPrimaryStutzenCount", &C::MaxPrimaryStutzenCount, &C::SetMaxPrimaryStutzenCount);
    // Has no member behind it; each read searches the console list again.
    c.Property(u"ExistWandbefestigung", &C::ExistWandbefestigung).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TCustomVierkantVerDef, "TDB40.Product.Def.Verteiler")
{
    using C = TCustomVierkantVerDef;
    c.Property(u"IsolierungGrp", &C::IsolierungGrp);
}

// Same property name as on the square base, but the getter returns the round group type.
NL_REGISTER_CLASS(TCustomRundVerDef, "TDB40.Product.Def.Verteiler")
{
    using C = TCustomRundVerDef;
    c.Property(u"IsolierungGrp", &C::IsolierungGrp);
}

NL_REGISTER_CLASS(TCustomDoppelkammerVerDef, "TDB40.Product.Def.Verteiler")
{
    using C = TCustomDoppelkammerVerDef;
    c.Field(u"FAbstandEndbodenverschluss", &C::m_abstandEndbodenverschluss).IO();
    VerteilerDefMass(c.Property(u"AbstandEndbodenverschluss", &C::AbstandEndbodenverschluss,
                                &C::SetAbstandEndbodenverschluss),
                     u"Allgemein", 100, u"Abst. Endbodenverschl.");
}

NL_REGISTER_CLASS(TCustomMultikammerVerDef, "TDB40.Product.Def.Verteiler")
{
    using C = TCustomMultikammerVerDef;
    // Transient: neither stored nor shown.
    c.Property(u"ObsoletKammerAbstand", &C::ObsoletKammerAbstand, &C::SetObsoletKammerAbstand);
}

// The TypeOf results are dropped; the calls are made for their effect of bringing each type into
// being in the registry.
void RegisterTypesOfTDB40ProductDefVerteiler()
{
    TypeOf<TVerteilerDef>();
    TypeOf<TCustomVierkantVerDef>();
    TypeOf<TCustomRundVerDef>();
    TypeOf<TCustomDoppelkammerVerDef>();
    TypeOf<TCustomMultikammerVerDef>();
    TypeOf<TSVVerteilerDef>();
    TypeOf<TSVVerteilerDefEnum>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TVerteilerDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TVerteilerDef)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TVerteilerDef)
