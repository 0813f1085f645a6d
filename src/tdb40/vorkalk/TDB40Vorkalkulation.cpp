/*
 * Builds, tears down and registers the tree of calculation parameters. The root holds a steel and
 * a stainless-steel node, and each of these holds a group of work steps and a group for outside
 * manufacture. The material constructors call CreateGroups, which asks the virtual CreateNode for
 * each group by its base type and gets the material's own subclass back. GetItem maps fixed
 * indices to the raw child pointers, and the destructors delete them. PrepareForKORplan empties
 * the finished tree in place.
 */
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/vorkalk/TDB40VorkalkFertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// The steps are created while only the base part of the group exists. A step's constructor must
// not ask its parent for GetWerkstoffTyp, which is still pure virtual at that moment, whichever
// material is being built.
TTDB40VorkalkArbeitsgangGrp::TTDB40VorkalkArbeitsgangGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_saegen(new TTDB40VorkalkArbeitsgangSaegen(this)),
      m_brennschneiden(new TTDB40VorkalkArbeitsgangBrennschneiden(this)),
      m_stutzenAnfertigen(new TTDB40VorkalkArbeitsgangStutzenAnfertigen(this)),
      m_kammerZusammenbauen(new TTDB40VorkalkArbeitsgangKammerZusammenbauen(this)),
      m_laengsnahtSchweissen(new TTDB40VorkalkArbeitsgangLaengsnahtSchweissen(this)),
      m_abgaengeAufsetzenHand(new TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand(this)),
      m_abgaengeAufsetzenAuto(new TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto(this)),
      m_ausrichtenAbpressenVerputzen(new TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen(this))
{
}

TTDB40VorkalkArbeitsgangGrp::~TTDB40VorkalkArbeitsgangGrp()
{
    // Each pointer is null before its object is destroyed, so a getter used during the teardown
    // gives nullptr and no dangling address. In a steel group the two extra steps are already
    // gone, because the derived destructor runs first.
    delete std::exchange(m_saegen, nullptr);
    delete std::exchange(m_brennschneiden, nullptr);
    delete std::exchange(m_stutzenAnfertigen, nullptr);
    delete std::exchange(m_kammerZusammenbauen, nullptr);
    delete std::exchange(m_laengsnahtSchweissen, nullptr);
    delete std::exchange(m_abgaengeAufsetzenHand, nullptr);
    delete std::exchange(m_abgaengeAufsetzenAuto, nullptr);
    delete std::exchange(m_ausrichtenAbpressenVerputzen, nullptr);
}

// The order is that of the enumerators of TTDB40VorkalkArbeitsgangTyp without None, so the index
// is the enumerator's value less one: StutzenAnfertigen is 3 there and sits at index 2 here.
TNLCustomNode* TTDB40VorkalkArbeitsgangGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_saegen;
    case 1: return m_brennschneiden;
    case 2: return m_stutzenAnfertigen;
    case 3: return m_kammerZusammenbauen;
    case 4: return m_laengsnahtSchweissen;
    case 5: return m_abgaengeAufsetzenHand;
    case 6: return m_abgaengeAufsetzenAuto;
    case 7: return m_ausrichtenAbpressenVerputzen;
    default: return nullptr;
    }
}

// The eight shared steps already exist when these two are created, since the base constructor runs
// first.
TTDB40VorkalkArbeitsgangGrpStahl::TTDB40VorkalkArbeitsgangGrpStahl(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgangGrp(parent), m_lackieren(new TTDB40VorkalkArbeitsgangLackieren(this)),
      m_endkontrolle(new TTDB40VorkalkArbeitsgangEndkontrolleStahl(this))
{
}

TTDB40VorkalkArbeitsgangGrpStahl::~TTDB40VorkalkArbeitsgangGrpStahl()
{
    delete std::exchange(m_lackieren, nullptr);
    delete std::exchange(m_endkontrolle, nullptr);
}

// Continues the base numbering of 0 to 7. Index 9 is answered here, index 3 goes to the base and
// gives m_kammerZusammenbauen, and index 10 ends in the base's default as nullptr. A ninth shared
// step would collide with case 8, so these cases would have to move up.
TNLCustomNode* TTDB40VorkalkArbeitsgangGrpStahl::GetItem(int32_t index) const
{
    switch (index) {
    case 8: return m_lackieren;
    case 9: return m_endkontrolle;
    default: return TTDB40VorkalkArbeitsgangGrp::GetItem(index);
    }
}

TTDB40VorkalkWerkstoff::~TTDB40VorkalkWerkstoff()
{
    // Serves both materials, which declare no destructor of their own. If CreateGroups never ran,
    // both members are still null and the deletes do nothing.
    delete std::exchange(m_arbeitsgangGrp, nullptr);
    delete std::exchange(m_fremdfertigungGrp, nullptr);
}

// Worked out from the material type on each call, so there is no stored name to keep in step.
QString TTDB40VorkalkWerkstoff::GetName() { return WerkstoffTypText(GetWerkstoffTyp()); }

TNLCustomNode* TTDB40VorkalkWerkstoff::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_arbeitsgangGrp;
    case 1: return m_fremdfertigungGrp;
    default: return nullptr;
    }
}

// The base group types serve as keys that say which group is wanted, not which class to build.
// Called from the TTDB40VorkalkWerkstoff constructor, this would miss the overrides, because a
// virtual call there does not yet reach the derived class.
void TTDB40VorkalkWerkstoff::CreateGroups()
{
    // CreateNode returns a plain TNLCustomNode pointer. The cast yields nullptr for a node of an
    // unrelated class, so the member holds either a proper group or null.
    m_arbeitsgangGrp = dynamic_cast<TTDB40VorkalkArbeitsgangGrp*>(CreateNode(TypeOf<TTDB40VorkalkArbeitsgangGrp>()));
    m_fremdfertigungGrp =
        dynamic_cast<TTDB40VorkalkFremdfertigungGrp*>(CreateNode(TypeOf<TTDB40VorkalkFremdfertigungGrp>()));
}

// When this body runs, the base part is complete and CreateNode already resolves to the steel
// version below.
TTDB40VorkalkStahl::TTDB40VorkalkStahl(TNLCustomNode* parent) : TTDB40VorkalkWerkstoff(parent) { CreateGroups(); }

TNLCustomNode* TTDB40VorkalkStahl::CreateNode(const TypeInfo& cls)
{
    // Types are compared by the address of their TypeInfo, so only this exact type matches. A
    // request for TTDB40VorkalkArbeitsgangGrpStahl itself would fall through to the base class.
    if (&cls == &TypeOf<TTDB40VorkalkArbeitsgangGrp>())
        return new TTDB40VorkalkArbeitsgangGrpStahl(this);
    if (&cls == &TypeOf<TTDB40VorkalkFremdfertigungGrp>())
        return new TTDB40VorkalkFremdfertigungGrpStahl(this);
    return TTDB40VorkalkWerkstoff::CreateNode(cls);
}

TTDB40VorkalkEdelstahl::TTDB40VorkalkEdelstahl(TNLCustomNode* parent) : TTDB40VorkalkWerkstoff(parent)
{
    CreateGroups();
}

TNLCustomNode* TTDB40VorkalkEdelstahl::CreateNode(const TypeInfo& cls)
{
    // The same keys as for steel lead to the stainless classes; the work-step group built here has
    // 8 steps instead of 10.
    if (&cls == &TypeOf<TTDB40VorkalkArbeitsgangGrp>())
        return new TTDB40VorkalkArbeitsgangGrpEdelstahl(this);
    if (&cls == &TypeOf<TTDB40VorkalkFremdfertigungGrp>())
        return new TTDB40VorkalkFremdfertigungGrpEdelstahl(this);
    return TTDB40VorkalkWerkstoff::CreateNode(cls);
}

// m_fertigstellen gets this node as its parent, although it is not one of the children that
// GetItem lists.
TTDB40VorkalkulationGrp::TTDB40VorkalkulationGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_stahl(new TTDB40VorkalkStahl(this)),
      m_edelstahl(new TTDB40VorkalkEdelstahl(this)), m_fertigstellen(new TTDB40VKMinPro(this))
{
}

TTDB40VorkalkulationGrp::~TTDB40VorkalkulationGrp()
{
    delete std::exchange(m_stahl, nullptr);
    delete std::exchange(m_edelstahl, nullptr);
    delete std::exchange(m_fertigstellen, nullptr);
    delete std::exchange(m_review, nullptr);
}

// Only the materials have an index. A walk over GetCount and GetItem does not meet the finishing
// rates; they are reached through Fertigstellen.
TNLCustomNode* TTDB40VorkalkulationGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_stahl;
    case 1: return m_edelstahl;
    default: return nullptr;
    }
}

// Overwrites this object itself and keeps nothing of the former values, so it belongs on a copy
// wherever they are still needed.
void TTDB40VorkalkulationGrp::PrepareForKORplan()
{
    m_stahl->Clear();
    m_edelstahl->Clear();
    // The percentages are plain doubles without a cleared state, so they go to 0, while the hourly
    // rate is a TSIValue and is cleared.
    m_gemeinkosten = 0;
    m_verteilzeit = 0;
    m_kalkulationzuschlag = 0;
    m_stundensatz.Clear();
    // m_fertigstellen belongs to neither material, so the two Clear calls above are not aimed at
    // it. Its four values are reset one by one with the same cleared value; a fifth would need its
    // own line.
    TSIValue cleared;
    cleared.Clear();
    m_fertigstellen->SetAbschnitt(cleared);
    m_fertigstellen->SetLaenge(cleared);
    m_fertigstellen->SetGewicht(cleared);
    m_fertigstellen->SetOberflaeche(cleared);
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangGrp, "TDB40.Vorkalkulation.ArbeitsgangGrp")
{
    using C = TTDB40VorkalkArbeitsgangGrp;
    c.Field(u"FSaegen", &C::m_saegen).IO();
    c.Field(u"FBrennschneiden", &C::m_brennschneiden).IO();
    c.Field(u"FStutzenAnfertigen", &C::m_stutzenAnfertigen).IO();
    c.Field(u"FKammerZusammenbauen", &C::m_kammerZusammenbauen).IO();
    c.Field(u"FLaengsnahtSchweissen", &C::m_laengsnahtSchweissen).IO();
    c.Field(u"FAbgaengeAufsetzenHand", &C::m_abgaengeAufsetzenHand).IO();
    c.Field(u"FAbgaengeAufsetzenAuto", &C::m_abgaengeAufsetzenAuto).IO();
    c.Field(u"FAusrichtenAbpressenVerputzen", &C::m_ausrichtenAbpressenVerputzen).IO();
    c.Property(u"Saegen", &C::Saegen);
    c.Property(u"Brennschneiden", &C::Brennschneiden);
    c.Property(u"StutzenAnfertigen", &C::StutzenAnfertigen);
    c.Property(u"KammerZusammenbauen", &C::KammerZusammenbauen);
    c.Property(u"LaengsnahtSchweissen", &C::LaengsnahtSchweissen);
    c.Property(u"AbgaengeAufsetzenHand", &C::AbgaengeAufsetzenHand);
    c.Property(u"AbgaengeAufsetzenAuto", &C::AbgaengeAufsetzenAuto);
    c.Property(u"AusrichtenAbpressenVerputzen", &C::AusrichtenAbpressenVerputzen);
    // Bound to the non-virtual wrapper, which forwards to GetWerkstoffTyp, so the value comes from
    // the subclass at hand.
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangGrpStahl, "TDB40.Vorkalkulation.ArbeitsgangGrp")
{
    using C = TTDB40VorkalkArbeitsgangGrpStahl;
    c.Field(u"FLackieren", &C::m_lackieren).IO();
    c.Field(u"FEndkontrolle", &C::m_endkontrolle).IO();
    c.Property(u"Lackieren", &C::Lackieren);
    c.Property(u"Endkontrolle", &C::Endkontrolle);
}

// Nothing to add: the class differs from its base only in the material it reports.
NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangGrpEdelstahl, "TDB40.Vorkalkulation.ArbeitsgangGrp") {}

NL_REGISTER_CLASS(TTDB40VorkalkWerkstoff, "TDB40.Vorkalkulation.Werkstoff")
{
    using C = TTDB40VorkalkWerkstoff;
    // The declared type is the base group, while the object behind the pointer is the steel or the
    // stainless subclass.
    c.Field(u"FArbeitsgangGrp", &C::m_arbeitsgangGrp).IO();
    c.Field(u"FFremdfertigungGrp", &C::m_fremdfertigungGrp).IO();
    c.Property(u"ArbeitsgangGrp", &C::ArbeitsgangGrp);
    c.Property(u"FremdfertigungGrp", &C::FremdfertigungGrp);
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
    // The class has no setter for the name; it changes only with the material type.
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40VorkalkStahl, "TDB40.Vorkalkulation.Werkstoff.Stahl") {}

NL_REGISTER_CLASS(TTDB40VorkalkEdelstahl, "TDB40.Vorkalkulation.Werkstoff.Edelstahl")
{
    c.Attr<DescriptionAttribute>(u"Beschreibung für TTDB40VorkalkEdelstahl");
}

NL_REGISTER_CLASS(TTDB40VorkalkulationGrp, "TDB40.Vorkalkulation")
{
    using C = TTDB40VorkalkulationGrp;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FStahl", &C::m_stahl).IO();
    c.Field(u"FEdelstahl", &C::m_edelstahl).IO();
    c.Field(u"FGemeinkosten", &C::m_gemeinkosten).IO();
    c.Field(u"FVerteilzeit", &C::m_verteilzeit).IO();
    c.Field(u"FKalkulationzuschlag", &C::m_kalkulationzuschlag).IO();
    c.Field(u"FStundensatz", &C::m_stundensatz).IO();
    c.Field(u"FFertigstellen", &C::m_fertigstellen).IO();
    c.Property(u"Review", &C::Review);
    c.Property(u"Stahl", &C::Stahl);
    c.Property(u"Edelstahl", &C::Edelstahl);
    // The three percentages differ only in name, accessors and description, so one lambda keeps
    // their attributes alike. The property name doubles as the caption.
    const auto percent = [&](const char16_t* name, double (C::*getter)() const, void (C::*setter)(double),
                             const char16_t* description) {
        c.Property(name, getter, setter)
            .Attr<EditAttribute>(0)
            .Attr<CategoryAttribute>(u"Allgemein", 0)
            .Attr<CaptionAttribute>(name, u"")
            .Attr<FormatAttribute>(u"0.0 %")
            .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error)
            .Attr<DescriptionAttribute>(description)
            .Attr<ReviewAttribute>();
    };
    percent(u"Gemeinkosten", &C::Gemeinkosten, &C::SetGemeinkosten,
            u"Materialgemeinkosten = Materialeinzelkosten * Gemeinkostenfaktor");
    percent(u"Verteilzeit", &C::Verteilzeit, &C::SetVerteilzeit, u"Arbeitszeit = Fertigungszeit * Verteilzeit");
    percent(u"Kalkulationzuschlag", &C::Kalkulationzuschlag, &C::SetKalkulationzuschlag,
            u"Verkaufspreis = Fertigungskosten * Kalkulationzuschlag");
    // Written out because the lambda takes accessors for double and this value is a TSIValue; its
    // format is a rate per hour, too.
    c.Property(u"Stundensatz", &C::Stundensatz, &C::SetStundensatz)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<CaptionAttribute>(u"Stundensatz", u"")
        .Attr<FormatAttribute>(u"0.00 €/h")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error)
        .Attr<ReviewAttribute>();
    // Registered without a setter: the values inside the object can change, but the root keeps the
    // same object.
    c.Property(u"Fertigstellen", &C::Fertigstellen)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Allgemein", 0);
}

void RegisterTypesOfTDB40Vorkalkulation()
{
    // The material's field names only the base group type, so the two concrete work-step groups
    // are listed here explicitly.
    TypeOf<TTDB40VorkalkulationGrp>();
    TypeOf<TTDB40VorkalkArbeitsgangGrpStahl>();
    TypeOf<TTDB40VorkalkArbeitsgangGrpEdelstahl>();
}

} // namespace tdb40
