/*
 * Builds, names and registers the nodes for assembling a chamber: providing the material, the
 * pass-through of outlets, and the consoles. The step at the top owns three children, two of which
 * are groups with further nodes below them, and each level answers GetItem by index. Nodes with
 * time curves create their interval and functions through m_children and keep only extra pointers
 * to them. Some nodes get their texts in Setup and others in the constructor, so Setup must have
 * run before names are read. The registrations at the end expose the same members as stored fields
 * and as displayed properties.
 */
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/vorkalk/TDB40VKRegistration.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The interval and the functions of a sampled-function node go with m_children.

TTDB40VKKammerBereitstellen::TTDB40VKKammerBereitstellen(TNLCustomNode* parent)
    : TTDB40VKFuncNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40LinearInterval>()),
      m_ruestzeit(m_children.CreateFunc(QString(), QString())), m_zeitProLfm(m_children.CreateFunc(QString(), QString()))
{
}

// The default is enough although m_interval and the functions are plain pointers: m_children
// releases them, and deleting them here would free them twice.
TTDB40VKKammerBereitstellen::~TTDB40VKKammerBereitstellen() = default;

void TTDB40VKKammerBereitstellen::Setup()
{
    TTDB40VKFuncNode::Setup();
    m_interval->SetName(u"Intervall"_s);
    // Caption and unit arrive here and not in the constructor. The same caption is written again
    // in the registration below, so a change of wording has to be made in both places.
    NameFunc(m_ruestzeit, u"Rüstzeit pro Verteilerabschnitt"_s, u"IndMinute"_s);
    NameFunc(m_zeitProLfm, u"Zeit pro Lfm"_s, u"IndMinute/m"_s);
}

// Seven entries, without the small HYS kind that the outside-manufacture table has. The indexes of
// the two tables therefore differ: 5 is m_hysVierkant here but m_hysKlein there. Do not carry an
// index from one to the other.
TTDB40VKKammerBereitstellen* TTDB40VKKammerBereitstellenGrp::* const TTDB40VKKammerBereitstellenGrp::kFields[kCount] = {
    &TTDB40VKKammerBereitstellenGrp::m_einkammer,   &TTDB40VKKammerBereitstellenGrp::m_rundrohr,
    &TTDB40VKKammerBereitstellenGrp::m_doppelkammer, &TTDB40VKKammerBereitstellenGrp::m_typQ,
    &TTDB40VKKammerBereitstellenGrp::m_rundrohrQ,   &TTDB40VKKammerBereitstellenGrp::m_hysVierkant,
    &TTDB40VKKammerBereitstellenGrp::m_hysRund,
};

TTDB40VKKammerBereitstellenGrp::TTDB40VKKammerBereitstellenGrp(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    // Creates one node per list entry with the group as parent. A member missing from kFields
    // would never be set.
    for (auto field : kFields)
        this->*field = new TTDB40VKKammerBereitstellen(this);
}

TTDB40VKKammerBereitstellenGrp::~TTDB40VKKammerBereitstellenGrp()
{
    // Clearing the member first means that GetItem returns null for a node whose destruction is
    // under way.
    for (auto field : kFields)
        delete std::exchange(this->*field, nullptr);
}

TNLCustomNode* TTDB40VKKammerBereitstellenGrp::GetItem(int32_t index) const
{
    // Indexes 0 to 6 give a node and anything else gives null, so the list is never read outside
    // its bounds.
    return index >= 0 && index < kCount ? this->*kFields[index] : nullptr;
}

void TTDB40VKKammerBereitstellenGrp::Setup()
{
    TNLCustomNode::Setup();
    // Five names come from the distributor type texts and two from the HYS type texts with "HYS "
    // in front. They follow those shared texts, so nothing here needs changing when a text does.
    // Each member is named on its own line, independent of the order in kFields.
    m_einkammer->SetName(VerteilerTypText(TVerteilerTyp::vtEinkammer));
    m_rundrohr->SetName(VerteilerTypText(TVerteilerTyp::vtRundrohr));
    m_doppelkammer->SetName(VerteilerTypText(TVerteilerTyp::vtDoppelkammer));
    m_typQ->SetName(VerteilerTypText(TVerteilerTyp::vtTypQ));
    m_rundrohrQ->SetName(VerteilerTypText(TVerteilerTyp::vtRundrohrQ));
    m_hysVierkant->SetName(u"HYS "_s + HYSTypText(THYSTyp::hysVierkant));
    m_hysRund->SetName(u"HYS "_s + HYSTypText(THYSTyp::hysRund));
}

// The interval here runs over pipe dimensions, not over a linear scale as in the providing and HYS
// nodes. Captions and units are passed straight to CreateFunc and the interval is named in the
// body, so this node has its texts as soon as it is built.
TTDB40VKKammerDurchfuehrung::TTDB40VKKammerDurchfuehrung(TNLCustomNode* parent)
    : TTDB40VKFuncNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_ruestzeit(m_children.CreateFunc(u"Rüstzeit pro Stutzen"_s, u"IndMinute"_s)),
      m_ueberlappung(m_children.CreateFunc(u"Überlappung"_s, u"mm"_s))
{
    m_interval->SetName(u"Intervall"_s);
}

TTDB40VKKammerDurchfuehrung::~TTDB40VKKammerDurchfuehrung() = default;

// Only the review is created. The times of this node are plain TSIValue members, so it needs
// neither an interval nor functions.
TTDB40VKKammerKonsoleStandard::TTDB40VKKammerKonsoleStandard(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview)
{
}

TTDB40VKKammerKonsoleStandard::~TTDB40VKKammerKonsoleStandard() = default;

TTDB40VKKammerKonsoleSonder::TTDB40VKKammerKonsoleSonder(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview)
{
}

TTDB40VKKammerKonsoleSonder::~TTDB40VKKammerKonsoleSonder() = default;

// The one console kind with a time curve, and so the only one of the three built on
// TTDB40VKFuncNode.
TTDB40VKKammerKonsoleHYS::TTDB40VKKammerKonsoleHYS(TNLCustomNode* parent)
    : TTDB40VKFuncNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40LinearInterval>()),
      m_schweissen(m_children.CreateFunc(QString(), QString()))
{
}

TTDB40VKKammerKonsoleHYS::~TTDB40VKKammerKonsoleHYS() = default;

// The base Setup runs first and the names are set after it, so these texts are the ones that
// remain.
void TTDB40VKKammerKonsoleHYS::Setup()
{
    TTDB40VKFuncNode::Setup();
    m_interval->SetName(u"Intervall"_s);
    NameFunc(m_schweissen, u"Schweißen"_s, u"IndMinute"_s);
}

TTDB40VKKammerKonsoleGrp::TTDB40VKKammerKonsoleGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_standard(new TTDB40VKKammerKonsoleStandard(this)),
      m_sonder(new TTDB40VKKammerKonsoleSonder(this)), m_hys(new TTDB40VKKammerKonsoleHYS(this))
{
}

// The three nodes are plain pointers owned by the group, so each is deleted here. A further
// console kind needs a line here, a case in GetItem and its entries in the registration.
TTDB40VKKammerKonsoleGrp::~TTDB40VKKammerKonsoleGrp()
{
    delete std::exchange(m_standard, nullptr);
    delete std::exchange(m_sonder, nullptr);
    delete std::exchange(m_hys, nullptr);
}

TNLCustomNode* TTDB40VKKammerKonsoleGrp::GetItem(int32_t index) const
{
    // The order is standard, special, HYS. Any other index falls to the default and gives null.
    switch (index) {
    case 0: return m_standard;
    case 1: return m_sonder;
    case 2: return m_hys;
    default: return nullptr;
    }
}

// Passing this as parent links the three subtrees to the step. Their constructors receive it while
// the step is still being built, so they must not rely on its other members yet.
TTDB40VorkalkArbeitsgangKammerZusammenbauen::TTDB40VorkalkArbeitsgangKammerZusammenbauen(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_kammerBereitstellenGrp(new TTDB40VKKammerBereitstellenGrp(this)),
      m_kammerDurchfuehrung(new TTDB40VKKammerDurchfuehrung(this)), m_kammerKonsoleGrp(new TTDB40VKKammerKonsoleGrp(this))
{
}

TTDB40VorkalkArbeitsgangKammerZusammenbauen::~TTDB40VorkalkArbeitsgangKammerZusammenbauen()
{
    delete std::exchange(m_kammerBereitstellenGrp, nullptr);
    delete std::exchange(m_kammerDurchfuehrung, nullptr);
    delete std::exchange(m_kammerKonsoleGrp, nullptr);
}

TNLCustomNode* TTDB40VorkalkArbeitsgangKammerZusammenbauen::GetItem(int32_t index) const
{
    // Indexes lead down the tree level by level: GetItem(2) on this step is the console group, and
    // GetItem(2) on that group is the HYS console.
    switch (index) {
    case 0: return m_kammerBereitstellenGrp;
    case 1: return m_kammerDurchfuehrung;
    case 2: return m_kammerKonsoleGrp;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

namespace {

/// A time read and written in place: sort 200, category "Allgemein", review marks.
template<class C>
void Time(ClassBuilder<C>& c, const char16_t* name, TSIValue (C::*getter)() const, void (C::*setter)(const TSIValue&),
          const char16_t* caption, const char16_t* format)
{
    // Getter and setter are both member pointers of C, so the compiler rejects a pair from
    // different classes. The word template is required before Attr because the type of c depends
    // on C. Caption and format are all that varies between the times.
    c.Property(name, getter, setter)
        .template Attr<EditAttribute>(200)
        .template Attr<CategoryAttribute>(u"Allgemein", 0)
        .template Attr<CaptionAttribute>(caption, u"")
        .template Attr<FormatAttribute>(format)
        .template Attr<ReviewAttribute>();
}

} // namespace

// The body is empty, so the base adds no fields of its own. Each subclass therefore has to
// register its review, interval and functions itself.
NL_REGISTER_CLASS(TTDB40VKFuncNode, "TDB40.VKKammerZusammenbauen") {}

NL_REGISTER_CLASS(TTDB40VKKammerBereitstellen, "TDB40.VKKammerZusammenbauen.Bereitstellen")
{
    using C = TTDB40VKKammerBereitstellen;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FRuestzeit", &C::m_ruestzeit).IO();
    c.Field(u"FZeitProLfm", &C::m_zeitProLfm).IO();
    c.Property(u"Review", &C::Review);
    // Shown receives a getter and no setter, since the interval object belongs to the node and is
    // edited in place, not exchanged. The last argument is false for the interval and true for the
    // functions in all three nodes that use it.
    detail::Shown(c, u"Interval", &C::Interval, 200, false, u"Intervall", false);
    detail::Shown(c, u"Ruestzeit", &C::Ruestzeit, 200, false, u"Rüstzeit pro Verteilerabschnitt", true);
    detail::Shown(c, u"ZeitProLfm", &C::ZeitProLfm, 200, false, u"Zeit pro Lfm", true);
}

NL_REGISTER_CLASS(TTDB40VKKammerBereitstellenGrp, "TDB40.VKKammerZusammenbauen.Bereitstellen")
{
    using C = TTDB40VKKammerBereitstellenGrp;
    c.Field(u"FEinkammer", &C::m_einkammer).IO();
    c.Field(u"FRundrohr", &C::m_rundrohr).IO();
    c.Field(u"FDoppelkammer", &C::m_doppelkammer).IO();
    c.Field(u"FTypQ", &C::m_typQ).IO();
    c.Field(u"FRundrohrQ", &C::m_rundrohrQ).IO();
    c.Field(u"FHYSVierkant", &C::m_hysVierkant).IO();
    c.Field(u"FHYSRund", &C::m_hysRund).IO();
    c.Property(u"Einkammer", &C::Einkammer);
    c.Property(u"Rundrohr", &C::Rundrohr);
    c.Property(u"Doppelkammer", &C::Doppelkammer);
    c.Property(u"TypQ", &C::TypQ);
    c.Property(u"RundrohrQ", &C::RundrohrQ);
    c.Property(u"HYSVierkant", &C::HYSVierkant);
    c.Property(u"HYSRund", &C::HYSRund);
}

NL_REGISTER_CLASS(TTDB40VKKammerDurchfuehrung, "TDB40.VKKammerZusammenbauen.Durchfuehrung")
{
    using C = TTDB40VKKammerDurchfuehrung;
    // This node mixes both kinds of time: two single values that are stored directly, and
    // functions reached through pointers that m_children owns.
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FVerputzen", &C::m_verputzen).IO();
    c.Field(u"FHeften", &C::m_heften).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FRuestzeit", &C::m_ruestzeit).IO();
    c.Field(u"FUeberlappung", &C::m_ueberlappung).IO();
    c.Property(u"Review", &C::Review);
    // Both times are shown per metre, so they have to be multiplied by a length before they can be
    // added to the set-up time per outlet, which is in plain minutes.
    Time(c, u"Verputzen", &C::Verputzen, &C::SetVerputzen, u"Verputzen", u"0.00 IndMinute/m");
    Time(c, u"Heften", &C::Heften, &C::SetHeften, u"Heften", u"0.00 IndMinute/m");
    detail::Shown(c, u"Interval", &C::Interval, 200, true, u"Intervall", false);
    detail::Shown(c, u"Ruestzeit", &C::Ruestzeit, 200, true, u"Rüstzeit pro Stutzen", true);
    detail::Shown(c, u"Ueberlappung", &C::Ueberlappung, 200, true, u"Überlappung", true);
}

NL_REGISTER_CLASS(TTDB40VKKammerKonsoleStandard, "TDB40.VKKammerZusammenbauen.Konsole.Standard")
{
    using C = TTDB40VKKammerKonsoleStandard;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FKonsolenschuh", &C::m_konsolenschuh).IO();
    c.Field(u"FKonsolentopf", &C::m_konsolentopf).IO();
    c.Field(u"FRundrohrAufnahme", &C::m_rundrohrAufnahme).IO();
    c.Property(u"Review", &C::Review);
    // These three carry plain minutes without "/m", unlike the times of the pass-through node, so
    // no length enters into them.
    Time(c, u"Konsolenschuh", &C::Konsolenschuh, &C::SetKonsolenschuh, u"Konsolenschuh", u"0.00 IndMinute");
    Time(c, u"Konsolentopf", &C::Konsolentopf, &C::SetKonsolentopf, u"Konsolentopf", u"0.00 IndMinute");
    Time(c, u"RundrohrAufnahme", &C::RundrohrAufnahme, &C::SetRundrohrAufnahme, u"Rundrohraufnahme",
         u"0.00 IndMinute");
}

NL_REGISTER_CLASS(TTDB40VKKammerKonsoleSonder, "TDB40.VKKammerZusammenbauen.Konsole.Sonder")
{
    using C = TTDB40VKKammerKonsoleSonder;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    c.Property(u"Review", &C::Review);
    // The property comes from a shared helper instead of Time, so its caption and format are not
    // set in this file.
    detail::AddRuestzeitProAbschnitt(c, false);
}

NL_REGISTER_CLASS(TTDB40VKKammerKonsoleHYS, "TDB40.VKKammerZusammenbauen.Konsole.HYS")
{
    using C = TTDB40VKKammerKonsoleHYS;
    c.Attr<DescriptionAttribute>(u"Ausrichten, heften und schweißen des Standfußes der HYS-Rund Weichen.");
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FSchweissen", &C::m_schweissen).IO();
    c.Property(u"Review", &C::Review);
    detail::Shown(c, u"Interval", &C::Interval, 200, true, u"Intervall", false);
    detail::Shown(c, u"Schweissen", &C::Schweissen, 200, true, u"Schweißen", true);
}

NL_REGISTER_CLASS(TTDB40VKKammerKonsoleGrp, "TDB40.VKKammerZusammenbauen.KonsoleGrp")
{
    using C = TTDB40VKKammerKonsoleGrp;
    // The group registers only its three nodes; their times are registered with the node classes
    // above.
    c.Field(u"FStandard", &C::m_standard).IO();
    c.Field(u"FSonder", &C::m_sonder).IO();
    c.Field(u"FHYS", &C::m_hys).IO();
    c.Property(u"Standard", &C::Standard);
    c.Property(u"Sonder", &C::Sonder);
    c.Property(u"HYS", &C::HYS);
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangKammerZusammenbauen, "TDB40.Vorkalkulation.Arbeitsgang.KammerZusammenbauen")
{
    using C = TTDB40VorkalkArbeitsgangKammerZusammenbauen;
    c.Field(u"FKammerBereitstellenGrp", &C::m_kammerBereitstellenGrp).IO();
    c.Field(u"FKammerDurchfuehrung", &C::m_kammerDurchfuehrung).IO();
    c.Field(u"FKammerKonsoleGrp", &C::m_kammerKonsoleGrp).IO();
    c.Property(u"KammerBereitstellenGrp", &C::KammerBereitstellenGrp);
    c.Property(u"KammerDurchfuehrung", &C::KammerDurchfuehrung);
    c.Property(u"KammerKonsoleGrp", &C::KammerKonsoleGrp);
}

void RegisterTypesOfTDB40VorkalkKammer()
{
    // Only the step at the root of the tree is requested by name. The result is dropped, so the
    // call serves for its effect alone.
    TypeOf<TTDB40VorkalkArbeitsgangKammerZusammenbauen>();
}

} // namespace tdb40
