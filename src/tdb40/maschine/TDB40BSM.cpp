/*
 * Builds and describes the data tree of two cutting machines. TTDB40BSMGrp creates both machines;
 * each machine has a group of working areas and a group of torches, and the torches hold materials
 * whose entries are wall thicknesses with their cutting values. Every constructor here passes
 * itself as parent to the children it makes, and GetItem presents them by a fixed index. A machine
 * picks its group classes through the virtual CreateNode, which CreateGroups calls, so the moment
 * of that call during construction matters. The second half registers the stored fields and the
 * captions, units and sort numbers for editing.
 */
#include "tdb40/maschine/TDB40BSM.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// The name is derived from the thickness with two decimals, so it follows every change of the
// value. Entries of 8.001 and 8.004 get the same name, so it cannot serve as a key.
QString TTDB40BSMWandst::GetName() { return Format(u"%.2f mm", {m_wandst}); }

QString TTDB40BSMWerkstoff::GetName() { return WerkstoffTypText(m_werkstoffTyp); }

// The list itself is instantiated for the common base TTDB40BSMWandst; this answer names the
// concrete class for its entries.
const TypeInfo* TTDB40BSMWerkstoffPlasma::DefaultChildClass() const { return &TypeOf<TTDB40BSMWandstPlasma>(); }

// Autogenous entries need their own class because they carry a preheating time that the plasma
// entries lack.
const TypeInfo* TTDB40BSMWerkstoffAutogen::DefaultChildClass() const { return &TypeOf<TTDB40BSMWandstAutogen>(); }

// --- torches ---------------------------------------------------------------------------------

TTDB40BSMBrennerPlasma::TTDB40BSMBrennerPlasma(TNLCustomNode* parent)
    : TTDB40BSMBrenner(parent), m_stahl(new TTDB40BSMWerkstoffPlasma(this, TWerkstoffTyp::wsStahl)),
      m_edelstahl(new TTDB40BSMWerkstoffPlasma(this, TWerkstoffTyp::wsEdelstahl))
{
}

TTDB40BSMBrennerPlasma::~TTDB40BSMBrennerPlasma()
{
    // std::exchange clears the member before the delete starts, so GetItem(0) already answers null
    // while the child is being destroyed and cannot hand out a dying node.
    delete std::exchange(m_stahl, nullptr);
    delete std::exchange(m_edelstahl, nullptr);
}

TNLCustomNode* TTDB40BSMBrennerPlasma::GetItem(int32_t index) const
{
    // The index order is fixed: steel is 0, stainless is 1. An index outside that range gives null
    // instead of failing.
    switch (index) {
    case 0: return m_stahl;
    case 1: return m_edelstahl;
    default: return nullptr;
    }
}

// Only a steel material is made: the autogenous torch has no stainless counterpart to the one of
// the plasma torch.
TTDB40BSMBrennerAutogen::TTDB40BSMBrennerAutogen(TNLCustomNode* parent)
    : TTDB40BSMBrenner(parent), m_stahl(new TTDB40BSMWerkstoffAutogen(this, TWerkstoffTyp::wsStahl))
{
}

TTDB40BSMBrennerAutogen::~TTDB40BSMBrennerAutogen() = default;

// This machine's torch group has a plasma torch only; code that needs the autogenous one must go
// through the BSM2 group.
TTDB40BSMBrennerGrpBSM1::TTDB40BSMBrennerGrpBSM1(TNLCustomNode* parent)
    : TTDB40BSMBrennerGrp(parent), m_plasma(new TTDB40BSMBrennerPlasma(this))
{
}

TTDB40BSMBrennerGrpBSM1::~TTDB40BSMBrennerGrpBSM1() = default;

// Each torch is created with this group as parent and brings its own materials, so the plasma data
// of BSM2 are separate from those of BSM1.
TTDB40BSMBrennerGrpBSM2::TTDB40BSMBrennerGrpBSM2(TNLCustomNode* parent)
    : TTDB40BSMBrennerGrp(parent), m_autogen(new TTDB40BSMBrennerAutogen(this)), m_plasma(new TTDB40BSMBrennerPlasma(this))
{
}

TTDB40BSMBrennerGrpBSM2::~TTDB40BSMBrennerGrpBSM2()
{
    // Same pattern as in the plasma torch: the pointer is emptied first, then the old child is
    // deleted.
    delete std::exchange(m_autogen, nullptr);
    delete std::exchange(m_plasma, nullptr);
}

TNLCustomNode* TTDB40BSMBrennerGrpBSM2::GetItem(int32_t index) const
{
    // The autogenous torch comes first here, so index 0 is not the plasma torch.
    switch (index) {
    case 0: return m_autogen;
    case 1: return m_plasma;
    default: return nullptr;
    }
}

// --- working areas ---------------------------------------------------------------------------

double TTDB40BSMArbeitsbereichBSM1Tisch::GetTischValue(int index) const
{
    // These numbers are shared by three places: this switch, the one in SetTischValue and the row
    // order of the table in the class registration. A value added or moved in one must be added or
    // moved in all three, or a property would show another one's value.
    switch (index) {
    case 0: return m_hoeheAnschlaege;
    case 1: return m_hoeheUnterlage;
    case 2: return m_hoeheRost;
    case 3: return m_minProfilLaengeMessfahrt;
    case 4: return m_dauerTischSenken;
    case 5: return m_dauerTischHeben;
    case 6: return m_dauerMessfahrt;
    default: return 0;
    }
}

void TTDB40BSMArbeitsbereichBSM1Tisch::SetTischValue(int index, double v)
{
    // Must mirror GetTischValue case by case: what is written under index 3 is read back under
    // index 3. An unknown index changes nothing, as it reads as 0 there.
    switch (index) {
    case 0: m_hoeheAnschlaege = v; break;
    case 1: m_hoeheUnterlage = v; break;
    case 2: m_hoeheRost = v; break;
    case 3: m_minProfilLaengeMessfahrt = v; break;
    case 4: m_dauerTischSenken = v; break;
    case 5: m_dauerTischHeben = v; break;
    case 6: m_dauerMessfahrt = v; break;
    default: break;
    }
}

TTDB40BSMArbeitsbereichGrpBSM1::TTDB40BSMArbeitsbereichGrpBSM1(TNLCustomNode* parent)
    : TTDB40BSMArbeitsbereichGrp(parent), m_tisch(new TTDB40BSMArbeitsbereichBSM1Tisch(this))
{
}

TTDB40BSMArbeitsbereichGrpBSM1::~TTDB40BSMArbeitsbereichGrpBSM1() = default;

void TTDB40BSMArbeitsbereichGrpBSM1::Setup()
{
    // The base class sets up first, then the name is given, so a name set here is not overwritten
    // by the base step. The constructor has already made the table, so the pointer is valid.
    TTDB40BSMArbeitsbereichGrp::Setup();
    m_tisch->SetName(QStringLiteral("Tisch"));
}

TTDB40BSMArbeitsbereichGrpBSM2::TTDB40BSMArbeitsbereichGrpBSM2(TNLCustomNode* parent)
    : TTDB40BSMArbeitsbereichGrp(parent), m_tisch(new TTDB40BSMArbeitsbereichBSM2Tisch(this)),
      m_drehtisch1(new TTDB40BSMArbeitsbereichBSM2Drehtisch(this)),
      m_drehtisch2(new TTDB40BSMArbeitsbereichBSM2Drehtisch(this))
{
}

TTDB40BSMArbeitsbereichGrpBSM2::~TTDB40BSMArbeitsbereichGrpBSM2()
{
    // The three areas are deleted in the order in which GetItem lists them, each pointer cleared
    // before its object goes.
    delete std::exchange(m_tisch, nullptr);
    delete std::exchange(m_drehtisch1, nullptr);
    delete std::exchange(m_drehtisch2, nullptr);
}

TNLCustomNode* TTDB40BSMArbeitsbereichGrpBSM2::GetItem(int32_t index) const
{
    // Both turntables have the same class, so a caller tells them apart by index 1 or 2 or by the
    // name given in Setup.
    switch (index) {
    case 0: return m_tisch;
    case 1: return m_drehtisch1;
    case 2: return m_drehtisch2;
    default: return nullptr;
    }
}

void TTDB40BSMArbeitsbereichGrpBSM2::Setup()
{
    TTDB40BSMArbeitsbereichGrp::Setup();
    // The constructor leaves the areas without these names; they appear only once Setup has run.
    m_tisch->SetName(QStringLiteral("Tisch"));
    m_drehtisch1->SetName(QStringLiteral("Drehtisch 1"));
    m_drehtisch2->SetName(QStringLiteral("Drehtisch 2"));
}

// --- machines --------------------------------------------------------------------------------

TTDB40BSMMaschine::TTDB40BSMMaschine(TNLCustomNode* parent) : TNLCustomNode(parent) { CreateGroups(); }

TTDB40BSMMaschine::~TTDB40BSMMaschine()
{
    // The groups go in the destructor body, while the node part of this machine still exists, so
    // their parent is still a live node. The BSM1 or BSM2 part is already gone by then, and
    // virtual calls resolve to TTDB40BSMMaschine.
    delete std::exchange(m_arbeitsbereichGrp, nullptr);
    delete std::exchange(m_brennerGrp, nullptr);
}

// Calls the virtual CreateNode, and inside a constructor that reaches only the class whose
// constructor is running. Each call makes both groups anew and overwrites the pointers, so exactly
// one constructor of an object may run it.
void TTDB40BSMMaschine::CreateGroups()
{
    // The cast is unchecked: whatever CreateNode returns for this request must derive from
    // TTDB40BSMArbeitsbereichGrp. The same holds for the torch group below.
    m_arbeitsbereichGrp = static_cast<TTDB40BSMArbeitsbereichGrp*>(CreateNode(TypeOf<TTDB40BSMArbeitsbereichGrp>()));
    m_brennerGrp = static_cast<TTDB40BSMBrennerGrp*>(CreateNode(TypeOf<TTDB40BSMBrennerGrp>()));
}

TNLCustomNode* TTDB40BSMMaschine::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_arbeitsbereichGrp;
    case 1: return m_brennerGrp;
    default: return nullptr;
    }
}

// TNoGroups selects the base constructor that leaves the groups to the derived class. The plain
// one would call CreateGroups while the object is still only a TTDB40BSMMaschine, and the override
// of CreateNode below would not be reached.
TTDB40BSMMaschineBSM1::TTDB40BSMMaschineBSM1(TNLCustomNode* parent) : TTDB40BSMMaschine(parent, TNoGroups{})
{
    CreateGroups();
}

TNLCustomNode* TTDB40BSMMaschineBSM1::CreateNode(const TypeInfo& cls)
{
    // The request names the general group class and the answer is the BSM1 variant. The comparison
    // is by address, so asking for the derived group class itself does not match and falls through
    // to the base.
    if (&cls == &TypeOf<TTDB40BSMArbeitsbereichGrp>())
        return new TTDB40BSMArbeitsbereichGrpBSM1(this);
    if (&cls == &TypeOf<TTDB40BSMBrennerGrp>())
        return new TTDB40BSMBrennerGrpBSM1(this);
    // Requests other than the two groups keep the base behaviour; dropping this call would cut off
    // every other node class.
    return TTDB40BSMMaschine::CreateNode(cls);
}

// The downcast is valid because CreateNode of this class answers the group request with a
// TTDB40BSMArbeitsbereichGrpBSM1. If that choice changes, this accessor must change with it.
TTDB40BSMArbeitsbereichGrpBSM1* TTDB40BSMMaschineBSM1::ArbeitsbereichGrpBSM1() const
{
    return static_cast<TTDB40BSMArbeitsbereichGrpBSM1*>(ArbeitsbereichGrp());
}

TTDB40BSMBrennerGrpBSM1* TTDB40BSMMaschineBSM1::BrennerGrpBSM1() const
{
    return static_cast<TTDB40BSMBrennerGrpBSM1*>(BrennerGrp());
}

TTDB40BSMMaschineBSM2::TTDB40BSMMaschineBSM2(TNLCustomNode* parent) : TTDB40BSMMaschine(parent, TNoGroups{})
{
    // Belongs in this body and not in the base constructor, for the same dispatch reason as in
    // BSM1.
    CreateGroups();
}

TNLCustomNode* TTDB40BSMMaschineBSM2::CreateNode(const TypeInfo& cls)
{
    // Same requests as in BSM1, answered with the BSM2 groups: three working areas instead of one,
    // and two torches instead of one.
    if (&cls == &TypeOf<TTDB40BSMArbeitsbereichGrp>())
        return new TTDB40BSMArbeitsbereichGrpBSM2(this);
    if (&cls == &TypeOf<TTDB40BSMBrennerGrp>())
        return new TTDB40BSMBrennerGrpBSM2(this);
    return TTDB40BSMMaschine::CreateNode(cls);
}

TTDB40BSMArbeitsbereichGrpBSM2* TTDB40BSMMaschineBSM2::ArbeitsbereichGrpBSM2() const
{
    return static_cast<TTDB40BSMArbeitsbereichGrpBSM2*>(ArbeitsbereichGrp());
}

// Relies on CreateNode above in the same way as the working area accessor; the cast does no check
// at run time.
TTDB40BSMBrennerGrpBSM2* TTDB40BSMMaschineBSM2::BrennerGrpBSM2() const
{
    return static_cast<TTDB40BSMBrennerGrpBSM2*>(BrennerGrp());
}

// Both machines are made at once and with them their whole fixed subtree, down to the material
// nodes of each torch.
TTDB40BSMGrp::TTDB40BSMGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_bsm1(new TTDB40BSMMaschineBSM1(this)), m_bsm2(new TTDB40BSMMaschineBSM2(this))
{
}

TTDB40BSMGrp::~TTDB40BSMGrp()
{
    // Deleting a machine runs on through its groups, so the whole branch below it goes here.
    delete std::exchange(m_bsm1, nullptr);
    delete std::exchange(m_bsm2, nullptr);
}

TNLCustomNode* TTDB40BSMGrp::GetItem(int32_t index) const
{
    // BSM1 is index 0 and BSM2 index 1, so the index is one less than the number in the name.
    switch (index) {
    case 0: return m_bsm1;
    case 1: return m_bsm2;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

namespace {

// Adds the editing attributes shared by the values of this tree. The sort numbers go by class
// level: 101 and up in a base class, 201 or 301 and up in a derived one, which keeps inherited
// values ahead of the added ones.
MemberBuilder<PropertyInfo> BSMValue(MemberBuilder<PropertyInfo> p, const char16_t* caption, const char16_t* format,
                                     int32_t sort, const char16_t* description = nullptr)
{
    p.Attr<CaptionAttribute>(caption, u"").Attr<EditAttribute>(sort);
    // A null format leaves the attribute out altogether, as for the ratio "GeschwReduzieren",
    // which has no unit.
    if (format)
        p.Attr<FormatAttribute>(format);
    if (description)
        p.Attr<DescriptionAttribute>(description);
    return p;
}

/// Every node of the cutting tree shows its name without editing it.
template<class C>
void ReadOnlyName(ClassBuilder<C>& c)
{
    // The word template is required because the type of the property builder depends on C; without
    // it the compiler would read the < as a comparison.
    c.Property(u"Name", &C::GetName).template Attr<ReadOnlyAttribute>();
}

} // namespace

NL_REGISTER_CLASS(TTDB40BSMWandst, "TDB40.BSM.Wandst")
{
    using C = TTDB40BSMWandst;
    c.Field(u"FWandst", &C::m_wandst).IO();
    c.Field(u"FSchnittgeschw", &C::m_schnittgeschw).IO();
    c.Field(u"FKantenEinstechOffset", &C::m_kantenEinstechOffset).IO();
    c.Field(u"FKantenMinAbstand", &C::m_kantenMinAbstand).IO();
    ReadOnlyName(c);
    BSMValue(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), u"Materialstärke", u"0.00 mm", 101);
    // The cutting speed is per second, while the axis limits of the machine are shown per minute.
    BSMValue(c.Property(u"Schnittgeschw", &C::Schnittgeschw, &C::SetSchnittgeschw), u"Schnittgeschwindigkeit",
             u"0 mm/s", 102);
    BSMValue(c.Property(u"KantenEinstechOffset", &C::KantenEinstechOffset, &C::SetKantenEinstechOffset),
             u"Kanten Einstech Zugabe", u"0.00 mm", 103,
             u"Versatz beim Durchstechen an eine Materialkante.\r\nPositive Werte -> Versatz ins Material\r\nNegative "
             u"Werte -> Versatz vor das Material");
    BSMValue(c.Property(u"KantenMinAbstand", &C::KantenMinAbstand, &C::SetKantenMinAbstand), u"Kanten min Abstand",
             u"0.00 mm", 104, u"Mindestabstand zu einer Material Außenkante.");
}

NL_REGISTER_CLASS(TTDB40BSMWandstPlasma, "TDB40.BSM.Wandst.Plasma") {}

NL_REGISTER_CLASS(TTDB40BSMWandstAutogen, "TDB40.BSM.Wandst.Autogen")
{
    using C = TTDB40BSMWandstAutogen;
    // Only this field is added; the four cutting values are registered once in the base class
    // TTDB40BSMWandst.
    c.Field(u"FVorwaermzeit", &C::m_vorwaermzeit).IO();
    BSMValue(c.Property(u"Vorwaermzteit", &C::Vorwaermzteit, &C::SetVorwaermzteit), u"Vorwärmzteit", u"0.00 s", 201);
}

NL_REGISTER_CLASS(TTDB40BSMWerkstoff, "TDB40.BSM.Werkstoff")
{
    using C = TTDB40BSMWerkstoff;
    // No IO() here: the torch passes steel or stainless when it makes the material node, so the
    // type follows from the place in the tree and is not stored.
    c.Field(u"FWerkstoffTyp", &C::m_werkstoffTyp);
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
    ReadOnlyName(c);
}

// The empty bodies register the classes without members of their own; their difference lies in
// DefaultChildClass.
NL_REGISTER_CLASS(TTDB40BSMWerkstoffPlasma, "TDB40.BSM.Werkstoff.Plasma") {}
NL_REGISTER_CLASS(TTDB40BSMWerkstoffAutogen, "TDB40.BSM.Werkstoff.Autogen") {}

NL_REGISTER_CLASS(TTDB40BSMBrenner, "TDB40.BSM.Brenner")
{
    using C = TTDB40BSMBrenner;
    c.Field(u"FAnfahrtAbstand", &C::m_anfahrtAbstand).IO();
    c.Field(u"FAnfahrtRadius", &C::m_anfahrtRadius).IO();
    c.Field(u"FUeberschnitt", &C::m_ueberschnitt).IO();
    ReadOnlyName(c);
    BSMValue(c.Property(u"AnfahrtAbstand", &C::AnfahrtAbstand, &C::SetAnfahrtAbstand), u"Anfahrt Abstand", u"0.00 mm",
             101);
    BSMValue(c.Property(u"AnfahrtRadius", &C::AnfahrtRadius, &C::SetAnfahrtRadius), u"Anfahrt Radius", u"0.00 mm", 102);
    // As an arc length, the same overcut turns through a smaller angle on a larger hole: 5 mm is
    // 0.5 rad at a radius of 10 mm, but 0.1 rad at 50 mm.
    BSMValue(c.Property(u"Ueberschnitt", &C::Ueberschnitt, &C::SetUeberschnitt), u"Überschnitt", u"0.00 mm", 103,
             u"In Bogenlänge.");
}

NL_REGISTER_CLASS(TTDB40BSMBrennerPlasma, "TDB40.BSM.Brenner.Plasma")
{
    using C = TTDB40BSMBrennerPlasma;
    // The child node is stored through its field, while the property of the same child has no
    // setter: its values can be edited, but the node cannot be exchanged through the property.
    c.Field(u"FStahl", &C::m_stahl).IO();
    c.Field(u"FEdelstahl", &C::m_edelstahl).IO();
    c.Field(u"FUeberschVorabsch", &C::m_ueberschVorabsch).IO();
    c.Field(u"FGeschwReduzieren", &C::m_geschwReduzieren).IO();
    c.Field(u"FReduzierteGeschw", &C::m_reduzierteGeschw).IO();
    c.Property(u"Stahl", &C::Stahl);
    c.Property(u"Edelstahl", &C::Edelstahl);
    BSMValue(c.Property(u"UeberschVorabsch", &C::UeberschVorabsch, &C::SetUeberschVorabsch),
             u"Überschnitt mit Vorabschaltung", u"0.00 mm", 201);
    // A limit for hole diameter divided by sheet thickness, not a switch. By its description, with
    // a limit of 2 a 10 mm hole in 8 mm sheet (1.25) is cut at the reduced speed, and a 20 mm hole
    // (2.5) at the normal one.
    BSMValue(c.Property(u"GeschwReduzieren", &C::GeschwReduzieren, &C::SetGeschwReduzieren),
             u"Geschwindigkeit reduzieren", nullptr, 202,
             u"Wenn das Verhältnis Bohrungsdurchmesser/Blechdicke diesen \r\nWert unterschreitet wird die "
             u"Schnittgeschwindigkeit auf \r\n\"Reduzierte Geschwindigkeit\" reduziert.");
    BSMValue(c.Property(u"ReduzierteGeschw", &C::ReduzierteGeschw, &C::SetReduzierteGeschw),
             u"Reduzierte Geschwindigkeit", u"0 %", 203);
}

NL_REGISTER_CLASS(TTDB40BSMBrennerAutogen, "TDB40.BSM.Brenner.Autogen")
{
    using C = TTDB40BSMBrennerAutogen;
    c.Field(u"FStahl", &C::m_stahl).IO();
    c.Property(u"Stahl", &C::Stahl);
}

NL_REGISTER_CLASS(TTDB40BSMBrennerGrp, "TDB40.BSM.BrennerGrp") { ReadOnlyName(c); }

NL_REGISTER_CLASS(TTDB40BSMBrennerGrpBSM1, "TDB40.BSM.BrennerGrp.BSM1")
{
    using C = TTDB40BSMBrennerGrpBSM1;
    c.Field(u"FPlasma", &C::m_plasma).IO();
    c.Property(u"Plasma", &C::Plasma);
}

NL_REGISTER_CLASS(TTDB40BSMBrennerGrpBSM2, "TDB40.BSM.BrennerGrp.BSM2")
{
    using C = TTDB40BSMBrennerGrpBSM2;
    c.Field(u"FAutogen", &C::m_autogen).IO();
    c.Field(u"FPlasma", &C::m_plasma).IO();
    c.Property(u"Autogen", &C::Autogen);
    c.Property(u"Plasma", &C::Plasma);
}

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereich, "TDB40.BSM.Arbeitsbereich")
{
    using C = TTDB40BSMArbeitsbereich;
    c.Field(u"FMaxBrennLaengeX", &C::m_maxBrennLaengeX).IO();
    c.Field(u"FMaxBrennLaengeY", &C::m_maxBrennLaengeY).IO();
    c.Field(u"FMaxProfilHoehe", &C::m_maxProfilHoehe).IO();
    ReadOnlyName(c);
    BSMValue(c.Property(u"MaxBrennLaengeX", &C::MaxBrennLaengeX, &C::SetMaxBrennLaengeX), u"max. Brennlänge X",
             u"0. mm", 101);
    BSMValue(c.Property(u"MaxBrennLaengeY", &C::MaxBrennLaengeY, &C::SetMaxBrennLaengeY), u"max. Brennlänge Y",
             u"0. mm", 102);
    BSMValue(c.Property(u"MaxProfilHoehe", &C::MaxProfilHoehe, &C::SetMaxProfilHoehe), u"max. Profilhöhe", u"0. mm",
             102);
}

// These classes add no registered members; they stand between the common working area and the
// concrete tables.
NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichBSM1, "TDB40.BSM.Arbeitsbereich.BSM1") {}
NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichBSM2, "TDB40.BSM.Arbeitsbereich.BSM2") {}

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichBSM1Tisch, "TDB40.BSM.Arbeitsbereich.BSM1.Tisch")
{
    using C = TTDB40BSMArbeitsbereichBSM1Tisch;
    c.Field(u"FHoeheAnschlaege", &C::m_hoeheAnschlaege).IO();
    c.Field(u"FHoeheUnterlage", &C::m_hoeheUnterlage).IO();
    c.Field(u"FHoeheRost", &C::m_hoeheRost).IO();
    c.Field(u"FMinProfilLaengeMessfahrt", &C::m_minProfilLaengeMessfahrt).IO();
    c.Field(u"FDauerTischSenken", &C::m_dauerTischSenken).IO();
    c.Field(u"FDauerTischHeben", &C::m_dauerTischHeben).IO();
    c.Field(u"FDauerMessfahrt", &C::m_dauerMessfahrt).IO();
    struct Row {
        const char16_t* name;
        const char16_t* format;
        const char16_t* caption;
    };
    // The row position is the index handed to GetTischValue and SetTischValue, so the rows must
    // keep the order of those switches. Rows 0 to 3 are lengths in mm, rows 4 to 6 durations in
    // seconds. The array is local, but its strings are literals and outlive it.
    const Row rows[] = {
        {u"HoeheAnschlaege", u"0. mm", u"Höhe der Anschläge"},
        {u"HoeheUnterlage", u"0. mm", u"Höhe der Unterlage"},
        {u"HoeheRost", u"0. mm", u"Höhe des Rosts"},
        {u"MinProfilLaengeMessfahrt", u"0. mm", u"min Profillänge für Messfahrt"},
        {u"DauerTischSenken", u"0 s", u"Dauer Tisch senken"},
        {u"DauerTischHeben", u"0 s", u"Dauer Tisch heben"},
        {u"DauerMessfahrt", u"0 s", u"Dauer Messfahrt"},
    };
    // The bound must equal the number of rows. Row 0 becomes "HoeheAnschlaege" with sort 301, row
    // 6 "DauerMessfahrt" with sort 307. Caption and format are passed in the opposite order to the
    // columns of Row.
    for (int i = 0; i < 7; ++i)
        BSMValue(c.IndexedProperty(rows[i].name, i, &C::GetTischValue, &C::SetTischValue), rows[i].caption,
                 rows[i].format, 301 + i);
}

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichBSM2Tisch, "TDB40.BSM.Arbeitsbereich.BSM2.Tisch")
{
    using C = TTDB40BSMArbeitsbereichBSM2Tisch;
    c.Field(u"FHoeheProfilUnterlage", &C::m_hoeheProfilUnterlage).IO();
    c.Field(u"FHoeheBlechUnterlage", &C::m_hoeheBlechUnterlage).IO();
    c.Field(u"FHoeheKloeperbUnterlage", &C::m_hoeheKloeperbUnterlage).IO();
    BSMValue(c.Property(u"HoeheProfilUnterlage", &C::HoeheProfilUnterlage, &C::SetHoeheProfilUnterlage),
             u"Höhe der Profil-Unterlage", u"0. mm", 301);
    BSMValue(c.Property(u"HoeheBlechUnterlage", &C::HoeheBlechUnterlage, &C::SetHoeheBlechUnterlage),
             u"Höhe der Blech-Unterlage", u"0. mm", 302);
    BSMValue(c.Property(u"HoeheKloeperbUnterlage", &C::HoeheKloeperbUnterlage, &C::SetHoeheKloeperbUnterlage),
             u"Höhe der Klöpperb.-Unterlage", u"0. mm", 302);
}

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichBSM2Drehtisch, "TDB40.BSM.Arbeitsbereich.BSM2.Drehtisch")
{
    using C = TTDB40BSMArbeitsbereichBSM2Drehtisch;
    c.Field(u"FMinDurchm", &C::m_minDurchm).IO();
    c.Field(u"FMaxDurchm", &C::m_maxDurchm).IO();
    c.Field(u"FMaxDrehzahl", &C::m_maxDrehzahl).IO();
    BSMValue(c.Property(u"MinDurchm", &C::MinDurchm, &C::SetMinDurchm), u"min. Durchmesser", u"0. mm", 301);
    BSMValue(c.Property(u"MaxDurchm", &C::MaxDurchm, &C::SetMaxDurchm), u"max. Durchmesser", u"0. mm", 302);
    BSMValue(c.Property(u"MaxDrehzahl", &C::MaxDrehzahl, &C::SetMaxDrehzahl), u"max. Drehzahl", u"0.00 1/min", 303);
}

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichGrp, "TDB40.BSM.ArbeitsbereichGrp") { ReadOnlyName(c); }

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichGrpBSM1, "TDB40.BSM.ArbeitsbereichGrp.BSM1")
{
    using C = TTDB40BSMArbeitsbereichGrpBSM1;
    c.Field(u"FTisch", &C::m_tisch).IO();
    c.Property(u"Tisch", &C::Tisch);
}

NL_REGISTER_CLASS(TTDB40BSMArbeitsbereichGrpBSM2, "TDB40.BSM.ArbeitsbereichGrp.BSM2")
{
    using C = TTDB40BSMArbeitsbereichGrpBSM2;
    // The two turntables are stored under separate field names, which keeps their limits apart
    // although the class is the same.
    c.Field(u"FTisch", &C::m_tisch).IO();
    c.Field(u"FDrehtisch1", &C::m_drehtisch1).IO();
    c.Field(u"FDrehtisch2", &C::m_drehtisch2).IO();
    c.Property(u"Tisch", &C::Tisch);
    c.Property(u"Drehtisch1", &C::Drehtisch1);
    c.Property(u"Drehtisch2", &C::Drehtisch2);
}

NL_REGISTER_CLASS(TTDB40BSMMaschine, "TDB40.BSM.Maschine")
{
    using C = TTDB40BSMMaschine;
    // Registered with the general group type; which variant stands behind it is decided by
    // CreateNode of the concrete machine.
    c.Field(u"FArbeitsbereichGrp", &C::m_arbeitsbereichGrp).IO();
    c.Field(u"FBrennerGrp", &C::m_brennerGrp).IO();
    c.Field(u"FMaxVerfahrwegX", &C::m_maxVerfahrwegX).IO();
    c.Field(u"FMaxVerfahrwegY", &C::m_maxVerfahrwegY).IO();
    c.Field(u"FMaxGeschwX", &C::m_maxGeschwX).IO();
    c.Field(u"FMaxGeschwY", &C::m_maxGeschwY).IO();
    c.Field(u"FSicherheitsabstand", &C::m_sicherheitsabstand).IO();
    ReadOnlyName(c);
    c.Property(u"ArbeitsbereichGrp", &C::ArbeitsbereichGrp);
    c.Property(u"BrennerGrp", &C::BrennerGrp);
    BSMValue(c.Property(u"MaxVerfahrwegX", &C::MaxVerfahrwegX, &C::SetMaxVerfahrwegX), u"max. Verfahrweg X", u"0. mm",
             0);
    BSMValue(c.Property(u"MaxVerfahrwegY", &C::MaxVerfahrwegY, &C::SetMaxVerfahrwegY), u"max. Verfahrweg Y", u"0. mm",
             0);
    // In mm/min, unlike the cutting speed of a wall thickness in mm/s: 100 mm/s there corresponds
    // to 6000 mm/min here. Convert before comparing the two.
    BSMValue(c.Property(u"MaxGeschwX", &C::MaxGeschwX, &C::SetMaxGeschwX), u"max. Geschwindigkeit X", u"0 mm/min", 0);
    BSMValue(c.Property(u"MaxGeschwY", &C::MaxGeschwY, &C::SetMaxGeschwY), u"max. Geschwindigkeit Y", u"0 mm/min", 0);
    BSMValue(c.Property(u"Sicherheitsabstand", &C::Sicherheitsabstand, &C::SetSicherheitsabstand),
             u"Sicherheitsabstand", u"0. mm", 0);
}

NL_REGISTER_CLASS(TTDB40BSMMaschineBSM1, "TDB40.BSM.Maschine.BSM1")
{
    using C = TTDB40BSMMaschineBSM1;
    // Shows the group already stored by the base class under its concrete type; there is no field
    // here, so nothing is stored twice.
    c.Property(u"ArbeitsbereichGrpBSM1", &C::ArbeitsbereichGrpBSM1);
    c.Property(u"BrennerGrpBSM1", &C::BrennerGrpBSM1);
}

NL_REGISTER_CLASS(TTDB40BSMMaschineBSM2, "TDB40.BSM.Maschine.BSM2")
{
    using C = TTDB40BSMMaschineBSM2;
    c.Property(u"ArbeitsbereichGrpBSM2", &C::ArbeitsbereichGrpBSM2);
    c.Property(u"BrennerGrpBSM2", &C::BrennerGrpBSM2);
}

NL_REGISTER_CLASS(TTDB40BSMGrp, "TDB40.BSM.Grp")
{
    using C = TTDB40BSMGrp;
    c.Field(u"FBSM1", &C::m_bsm1).IO();
    c.Field(u"FBSM2", &C::m_bsm2).IO();
    ReadOnlyName(c);
    c.Property(u"BSM1", &C::BSM1);
    c.Property(u"BSM2", &C::BSM2);
}

void RegisterTypesOfTDB40BSM()
{
    // The calls matter for their effect, not their result. The general group classes are named
    // here along with the concrete material and thickness classes.
    TypeOf<TTDB40BSMGrp>();
    TypeOf<TTDB40BSMMaschine>();
    TypeOf<TTDB40BSMArbeitsbereichGrp>();
    TypeOf<TTDB40BSMBrennerGrp>();
    TypeOf<TTDB40BSMWerkstoffPlasma>();
    TypeOf<TTDB40BSMWerkstoffAutogen>();
    TypeOf<TTDB40BSMWandstPlasma>();
    TypeOf<TTDB40BSMWandstAutogen>();
}

} // namespace tdb40

// One instance for the base entry class serves both the plasma and the autogenous lists. It stands
// outside the namespace, so the class name is qualified.
NL_INSTANTIATE_LIST_NODE(tdb40::TTDB40BSMWandst)
