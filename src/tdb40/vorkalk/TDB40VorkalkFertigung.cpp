/*
 * Sets up the manufacturing work steps of the pre-calculation, from seam welding to painting,
 * together with the parameter nodes below them, and registers them. Two shapes recur: nodes that
 * sample several functions over one interval, both held by m_children, and nodes that own
 * sub-nodes and hand them out by index. Constructors build the tree from the top down without
 * labels, and the Setup methods add the fixed names and units after calling their base. The
 * registration half marks the stored fields and describes the editable values. Nothing is
 * calculated here; the code only holds the inputs.
 */
#include "tdb40/vorkalk/TDB40VorkalkFertigung.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/vorkalk/TDB40VKRegistration.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The interval and the functions of a sampled-function node go with m_children.

TTDB40VKLaengsnaht::TTDB40VKLaengsnaht(TNLCustomNode* parent)
    : TTDB40VKFuncNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40LinearInterval>()),
      m_ruestzeitProProfil(m_children.CreateFunc(QString(), QString())),
      m_ruestzeitProNaht(m_children.CreateFunc(QString(), QString())),
      m_heftenProLfm(m_children.CreateFunc(QString(), QString())),
      m_profilDrehen(m_children.CreateFunc(QString(), QString()))
{
}

// Releasing the review record and the sampled children is left to the members, so nothing is
// deleted by hand.
TTDB40VKLaengsnaht::~TTDB40VKLaengsnaht() = default;

// The constructor leaves the four functions with empty names and units, so their labels exist only
// after this has run. A repeated call writes the same texts again.
void TTDB40VKLaengsnaht::Setup()
{
    TTDB40VKFuncNode::Setup();
    m_interval->SetName(u"Intervall"_s);
    NameFunc(m_ruestzeitProProfil, u"Rüstzeit pro Profil"_s, u"IndMinute"_s);
    NameFunc(m_ruestzeitProNaht, u"Rüstzeit pro Naht"_s, u"IndMinute"_s);
    // The only one of the four given per metre; the other three are plain IndMinute.
    NameFunc(m_heftenProLfm, u"Heften pro Lfm"_s, u"IndMinute/m"_s);
    NameFunc(m_profilDrehen, u"Profil drehen"_s, u"IndMinute"_s);
}

// Both children are of the same class and have this step as parent. What separates them is the
// name given in Setup and the field each is stored under.
TTDB40VorkalkArbeitsgangLaengsnahtSchweissen::TTDB40VorkalkArbeitsgangLaengsnahtSchweissen(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_doppelkammer(new TTDB40VKLaengsnaht(this)), m_uProfil(new TTDB40VKLaengsnaht(this))
{
}

// std::exchange clears the member before the delete runs, so a GetItem call made while a child is
// being destroyed gets nullptr and not the dying node. Deleting in the body also means that the
// base part of this step still exists at that time.
TTDB40VorkalkArbeitsgangLaengsnahtSchweissen::~TTDB40VorkalkArbeitsgangLaengsnahtSchweissen()
{
    delete std::exchange(m_doppelkammer, nullptr);
    delete std::exchange(m_uProfil, nullptr);
}

// The positions are fixed, and an index outside 0 and 1, negative ones included, gives nullptr. A
// position whose member the destructor has cleared gives nullptr as well.
TNLCustomNode* TTDB40VorkalkArbeitsgangLaengsnahtSchweissen::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_doppelkammer;
    case 1: return m_uProfil;
    default: return nullptr;
    }
}

// Since both children share a class, these names are what tells them apart in a display. They are
// set after the base part, so they replace names that came with a loaded file.
void TTDB40VorkalkArbeitsgangLaengsnahtSchweissen::Setup()
{
    TTDB40VorkalkArbeitsgang::Setup();
    m_doppelkammer->SetName(u"Doppelkammer"_s);
    m_uProfil->SetName(u"U-Profil"_s);
}

// Makes only the review record. The node for the outlets is left to the subclasses, because
// working by hand and working automatically use different classes for it.
TTDB40VorkalkArbeitsgangAbgaengeAufsetzen::TTDB40VorkalkArbeitsgangAbgaengeAufsetzen(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_review(new TNLReview)
{
}

TTDB40VorkalkArbeitsgangAbgaengeAufsetzen::~TTDB40VorkalkArbeitsgangAbgaengeAufsetzen() = default;

// The base constructor has already made the review record. Endboden and Klöpperboden use the same
// class, but each has its own instance and with it its own interval, times and review marks.
TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand::TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgangAbgaengeAufsetzen(parent),
      m_ruestzeitStutzen(new TTDB40VKRuestzeitStutzenAufsetzenHand(this)),
      m_ruestzeitEndboden(new TTDB40VKRuestzeitEndbodenAufsetzen(this)),
      m_ruestzeitKloepperboden(new TTDB40VKRuestzeitEndbodenAufsetzen(this))
{
}

// Each pointer is cleared before its node is destroyed, as in the seam welding step. The review
// record is not touched, because it belongs to the base class.
TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand::~TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand()
{
    delete std::exchange(m_ruestzeitStutzen, nullptr);
    delete std::exchange(m_ruestzeitEndboden, nullptr);
    delete std::exchange(m_ruestzeitKloepperboden, nullptr);
}

// Outlets, Endboden and Klöpperboden keep the positions 0, 1 and 2. A further sub-node needs its
// own case here, otherwise it cannot be reached by index.
TNLCustomNode* TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_ruestzeitStutzen;
    case 1: return m_ruestzeitEndboden;
    case 2: return m_ruestzeitKloepperboden;
    default: return nullptr;
    }
}

// Only the sub-nodes themselves are named here; the functions inside them get their labels from
// the Setup of their own class.
void TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand::Setup()
{
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzen::Setup();
    m_ruestzeitStutzen->SetName(u"Abgänge"_s);
    m_ruestzeitEndboden->SetName(u"Endboden"_s);
    m_ruestzeitKloepperboden->SetName(u"Klöpperboden"_s);
}

// The outlet node is the variant without a set-up time for bends, and this step has no end-cap
// nodes.
TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto::TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgangAbgaengeAufsetzen(parent), m_ruestzeitStutzen(new TTDB40VKRuestzeitStutzenAufsetzenAuto(this))
{
}

// Nothing is deleted by hand, since m_ruestzeitStutzen is a holder and not a raw pointer, as the
// Get() in GetItem shows.
TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto::~TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto() = default;

TNLCustomNode* TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto::GetItem(int32_t index) const
{
    // Get() supplies the plain pointer that the conditional needs beside nullptr. Index 0 is the
    // sole valid position.
    return index == 0 ? m_ruestzeitStutzen.Get() : nullptr;
}

// Uses the same name as the step by hand, although the node class differs, so the outlets read
// alike in both.
void TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto::Setup()
{
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzen::Setup();
    m_ruestzeitStutzen->SetName(u"Abgänge"_s);
}

// This step is itself the sampled node: the interval and the functions hang directly on it and not
// on a sub-node. Pressure testing and aligning vary with the tube dimension, while dressing has
// only plain values and therefore gets no function.
TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen::TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen(
    TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_review(new TNLReview),
      m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_abpressen(m_children.CreateFunc(QString(), QString())), m_ausrichten(m_children.CreateFunc(QString(), QString()))
{
}

TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen::~TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen() = default;

// Both functions hold times per outlet. The set-up times of the same activities are separate plain
// values, registered further down, and need no label here.
void TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen::Setup()
{
    TTDB40VorkalkArbeitsgang::Setup();
    m_interval->SetName(u"Intervall"_s);
    NameFunc(m_abpressen, u"Abpressen pro Stutzen"_s, u"IndMinute"_s);
    NameFunc(m_ausrichten, u"Ausrichten pro Stutzen"_s, u"IndMinute"_s);
}

// The interval and both functions come from m_children, so that must be constructed before them.
// Initialisation follows the order of declaration, not the order written in this list.
TTDB40VKEndkontrolleNachschneiden::TTDB40VKEndkontrolleNachschneiden(TNLCustomNode* parent)
    : TTDB40VKFuncNode(parent), m_review(new TNLReview), m_interval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      m_gewinde(m_children.CreateFunc(QString(), QString())), m_muffe(m_children.CreateFunc(QString(), QString()))
{
}

TTDB40VKEndkontrolleNachschneiden::~TTDB40VKEndkontrolleNachschneiden() = default;

// Labels the two functions only; the interval gets no name at this level.
void TTDB40VKEndkontrolleNachschneiden::Setup()
{
    TTDB40VKFuncNode::Setup();
    NameFunc(m_gewinde, u"Gewinde"_s, u"IndMinute"_s);
    NameFunc(m_muffe, u"Muffe"_s, u"IndMinute"_s);
}

// The review record made here serves the plain values of this node; the sub-node for recutting
// threads has its own.
TTDB40VKEndkontrolleVerzinken::TTDB40VKEndkontrolleVerzinken(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_nachschneiden(new TTDB40VKEndkontrolleNachschneiden(this))
{
}

// The review record is held by a raw pointer here, so it is deleted by hand like the sub-node.
// Each member is cleared before its object is destroyed.
TTDB40VKEndkontrolleVerzinken::~TTDB40VKEndkontrolleVerzinken()
{
    delete std::exchange(m_review, nullptr);
    delete std::exchange(m_nachschneiden, nullptr);
}

// Creating this step builds the whole chain through nested constructors: the step, the node for
// galvanised sections, and below that the node for recutting threads with its interval and
// functions.
TTDB40VorkalkArbeitsgangEndkontrolleStahl::TTDB40VorkalkArbeitsgangEndkontrolleStahl(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgangEndkontrolle(parent), m_verzinkt(new TTDB40VKEndkontrolleVerzinken(this))
{
}

TTDB40VorkalkArbeitsgangEndkontrolleStahl::~TTDB40VorkalkArbeitsgangEndkontrolleStahl() = default;

// One instance holds the values of one coating. With a review record of its own, marking a value
// for one coating leaves the others as they are.
TTDB40VKLackieren::TTDB40VKLackieren(TNLCustomNode* parent) : TNLCustomNode(parent), m_review(new TNLReview) {}

TTDB40VKLackieren::~TTDB40VKLackieren() = default;

// Four review records result for one step: its own, which covers the set-up time per section, and
// one in each of the three coating nodes.
TTDB40VorkalkArbeitsgangLackieren::TTDB40VorkalkArbeitsgangLackieren(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_review(new TNLReview), m_standard(new TTDB40VKLackieren(this)),
      m_sandgBeschichtet(new TTDB40VKLackieren(this)), m_hammerschlag(new TTDB40VKLackieren(this))
{
}

// With every pointer cleared ahead of its delete, GetItem answers nullptr for a coating that is
// gone or going, while those still to come remain reachable.
TTDB40VorkalkArbeitsgangLackieren::~TTDB40VorkalkArbeitsgangLackieren()
{
    delete std::exchange(m_review, nullptr);
    delete std::exchange(m_standard, nullptr);
    delete std::exchange(m_sandgBeschichtet, nullptr);
    delete std::exchange(m_hammerschlag, nullptr);
}

// Positions 0 to 2 stand for the three coatings in the order in which Setup names them; other
// indexes give nullptr.
TNLCustomNode* TTDB40VorkalkArbeitsgangLackieren::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_standard;
    case 1: return m_sandgBeschichtet;
    case 2: return m_hammerschlag;
    default: return nullptr;
    }
}

// The three coating nodes are of one class, so only these names show which coating a node stands
// for.
void TTDB40VorkalkArbeitsgangLackieren::Setup()
{
    TTDB40VorkalkArbeitsgang::Setup();
    m_standard->SetName(u"Standard"_s);
    m_sandgBeschichtet->SetName(u"Sandg. + Beschichtet"_s);
    m_hammerschlag->SetName(u"Hammerschlag"_s);
}

// --- registration ----------------------------------------------------------------------------

namespace {

// Filled by position, so the order of the members is part of every call. For example {201, true,
// caption, nullptr, true, false, kHand} means sort 201, under "Allgemein", no format, condition
// on, no review marks, and kHand as description. The compiler does not notice when the
// neighbouring flags condition and review are swapped.
struct FertigungValue {
    int32_t sort;
    bool category;
    const char16_t* caption;
    const char16_t* format; // nullptr: none
    bool condition;         // GreaterOrEqualZero, Error
    bool review;
    const char16_t* description; // nullptr: none
};

// Getter and setter types are deduced separately, so the helper is not tied to one value type. An
// entry that is false or nullptr leaves its attribute out altogether instead of adding an empty
// one; the sort value and the caption are set in every case.
template<class C, class G, class S>
void AddValue(ClassBuilder<C>& c, const char16_t* name, G getter, S setter, const FertigungValue& v)
{
    auto p = c.Property(name, getter, setter);
    // The type of p depends on the template parameter C, hence the word template before each Attr.
    p.template Attr<EditAttribute>(v.sort);
    if (v.category)
        p.template Attr<CategoryAttribute>(u"Allgemein", 0);
    p.template Attr<CaptionAttribute>(v.caption, u"");
    if (v.format)
        p.template Attr<FormatAttribute>(v.format);
    if (v.condition)
        p.template Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    if (v.review)
        p.template Attr<ReviewAttribute>();
    if (v.description)
        p.template Attr<DescriptionAttribute>(v.description);
}

// Description shared by the three limits of the automatic step: beyond such a limit, welding is
// done by hand. It is display text; no comparison is made here.
constexpr const char16_t* kHand = u"Bei überschreiten dieser Grenze wird von Hand geschweißt.";

} // namespace

NL_REGISTER_CLASS(TTDB40VKLaengsnaht, "TDB40.VKLaengsnaht")
{
    using C = TTDB40VKLaengsnaht;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FRuestzeitProProfil", &C::m_ruestzeitProProfil).IO();
    c.Field(u"FRuestzeitProNaht", &C::m_ruestzeitProNaht).IO();
    c.Field(u"FHeftenProLfm", &C::m_heftenProLfm).IO();
    c.Field(u"FProfilDrehen", &C::m_profilDrehen).IO();
    c.Property(u"Review", &C::Review);
    // The interval is shown without review marks, the four functions with them. All five have the
    // same sort value and no category.
    detail::Shown(c, u"Interval", &C::Interval, 200, false, u"Intervall", false);
    detail::Shown(c, u"RuestzeitProProfil", &C::RuestzeitProProfil, 200, false, u"Rüstzeit pro Profil", true);
    detail::Shown(c, u"RuestzeitProNaht", &C::RuestzeitProNaht, 200, false, u"Rüstzeit pro Naht", true);
    detail::Shown(c, u"HeftenProLfm", &C::HeftenProLfm, 200, false, u"Heften pro Lfm", true);
    detail::Shown(c, u"ProfilDrehen", &C::ProfilDrehen, 200, false, u"Profil drehen", true);
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangLaengsnahtSchweissen, "TDB40.Vorkalkulation.Arbeitsgang.LaengsnahtSchweissen")
{
    using C = TTDB40VorkalkArbeitsgangLaengsnahtSchweissen;
    c.Field(u"FDoppelkammer", &C::m_doppelkammer).IO();
    c.Field(u"FUProfil", &C::m_uProfil).IO();
    // Getter only, so the sub-nodes can be read and edited in place but not exchanged through the
    // property.
    c.Property(u"Doppelkammer", &C::Doppelkammer);
    c.Property(u"UProfil", &C::UProfil);
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangAbgaengeAufsetzen, "TDB40.Vorkalkulation.Arbeitsgang.AbgaengeAufsetzen")
{
    using C = TTDB40VorkalkArbeitsgangAbgaengeAufsetzen;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    c.Property(u"Review", &C::Review);
    detail::AddRuestzeitProAbschnitt(c, true);
    // This base class registers no field for the outlet node; the subclasses each store their own
    // under FRuestzeitStutzen.
    c.Property(u"RuestzeitStutzen", &C::RuestzeitStutzen);
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand,
                  "TDB40.Vorkalkulation.Arbeitsgang.AbgaengeAufsetzen.Hand")
{
    using C = TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand;
    c.Field(u"FRuestzeitStutzen", &C::m_ruestzeitStutzen).IO();
    c.Field(u"FRuestzeitEndboden", &C::m_ruestzeitEndboden).IO();
    c.Field(u"FRuestzeitKloepperboden", &C::m_ruestzeitKloepperboden).IO();
    c.Property(u"RuestzeitEndboden", &C::RuestzeitEndboden);
    c.Property(u"RuestzeitKloepperboden", &C::RuestzeitKloepperboden);
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto,
                  "TDB40.Vorkalkulation.Arbeitsgang.AbgaengeAufsetzen.Auto")
{
    using C = TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto;
    c.Field(u"FRuestzeitStutzen", &C::m_ruestzeitStutzen).IO();
    c.Field(u"FMaxKammerDim", &C::m_maxKammerDim).IO();
    c.Field(u"FMaxStutzenDim", &C::m_maxStutzenDim).IO();
    c.Field(u"FMaxGesamtHoehe", &C::m_maxGesamtHoehe).IO();
    // The three limits must be at least zero and carry no review marks. Only the height has a
    // format; the two dimensions pass nullptr.
    AddValue(c, u"MaxKammerDim", &C::MaxKammerDim, &C::SetMaxKammerDim,
             {201, true, u"Max. Kammer Dim.", nullptr, true, false, kHand});
    AddValue(c, u"MaxStutzenDim", &C::MaxStutzenDim, &C::SetMaxStutzenDim,
             {201, true, u"Max. Stutzen Dim.", nullptr, true, false, kHand});
    AddValue(c, u"MaxGesamtHoehe", &C::MaxGesamtHoehe, &C::SetMaxGesamtHoehe,
             {201, true, u"Max. Gesamthöhe", u"0. mm", true, false, kHand});
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen,
                  "TDB40.Vorkalkulation.Arbeitsgang.AusrichtenAbpressenVerputzen")
{
    using C = TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FAbpressenRuestzeit", &C::m_abpressenRuestzeit).IO();
    c.Field(u"FAusrichtenRuestzeit", &C::m_ausrichtenRuestzeit).IO();
    c.Field(u"FVerputzenRuestzeit", &C::m_verputzenRuestzeit).IO();
    c.Field(u"FVerputzenStutzen", &C::m_verputzenStutzen).IO();
    c.Field(u"FVerputzenEndboden", &C::m_verputzenEndboden).IO();
    c.Field(u"FVerputzenKloepperboden", &C::m_verputzenKloepperboden).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FAbpressen", &C::m_abpressen).IO();
    c.Field(u"FAusrichten", &C::m_ausrichten).IO();
    c.Property(u"Review", &C::Review);
    // Fixes what the six times have in common: sort 201, category, review marks, no condition and
    // no description. Only caption and format vary.
    const auto time = [](const char16_t* caption, const char16_t* format) {
        return FertigungValue{201, true, caption, format, false, true, nullptr};
    };
    AddValue(c, u"AbpressenRuestzeit", &C::AbpressenRuestzeit, &C::SetAbpressenRuestzeit,
             time(u"Abpressen Rüstzeit", u"0.00 IndMinute"));
    AddValue(c, u"AusrichtenRuestzeit", &C::AusrichtenRuestzeit, &C::SetAusrichtenRuestzeit,
             time(u"Ausrichten Rüstzeit", u"0.00 IndMinute"));
    AddValue(c, u"VerputzenRuestzeit", &C::VerputzenRuestzeit, &C::SetVerputzenRuestzeit,
             time(u"Verputzen Rüstzeit", u"0.00 IndMinute"));
    // From here on the values are rates in IndMinute/m, whereas the three set-up times above are
    // plain IndMinute.
    AddValue(c, u"VerputzenStutzen", &C::VerputzenStutzen, &C::SetVerputzenStutzen,
             time(u"Verputzen Stutzen", u"0.00 IndMinute/m"));
    AddValue(c, u"VerputzenEndboden", &C::VerputzenEndboden, &C::SetVerputzenEndboden,
             time(u"Verputzen Endboden", u"0.00 IndMinute/m"));
    AddValue(c, u"VerputzenKloepperboden", &C::VerputzenKloepperboden, &C::SetVerputzenKloepperboden,
             time(u"Verputzen Klöpperboden", u"0.00 IndMinute/m"));
    detail::Shown(c, u"Interval", &C::Interval, 900, true, u"Intervall", false);
    detail::Shown(c, u"Abpressen", &C::Abpressen, 900, true, u"Abpressen", true);
    detail::Shown(c, u"Ausrichten", &C::Ausrichten, 900, true, u"Ausrichten", true);
}

NL_REGISTER_CLASS(TTDB40VKEndkontrolleNachschneiden, "TDB40.VK.Endkontrolle.Verzinken.Nachschneiden")
{
    using C = TTDB40VKEndkontrolleNachschneiden;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FInterval", &C::m_interval).IO();
    c.Field(u"FGewinde", &C::m_gewinde).IO();
    c.Field(u"FMuffe", &C::m_muffe).IO();
    c.Property(u"Review", &C::Review);
    // Passing nullptr adds no caption attribute to these three properties.
    detail::Shown(c, u"Interval", &C::Interval, 900, false, nullptr, false);
    detail::Shown(c, u"Gewinde", &C::Gewinde, 900, false, nullptr, true);
    detail::Shown(c, u"Muffe", &C::Muffe, 900, false, nullptr, true);
}

NL_REGISTER_CLASS(TTDB40VKEndkontrolleVerzinken, "TDB40.VK.Endkontrolle.Verzinken")
{
    using C = TTDB40VKEndkontrolleVerzinken;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    c.Field(u"FEntleerungStopfenEindrehen", &C::m_entleerungStopfenEindrehen).IO();
    c.Field(u"FNachschneiden", &C::m_nachschneiden).IO();
    c.Property(u"Review", &C::Review);
    // Registered without the category, in line with the plug time below, which passes false as
    // well.
    detail::AddRuestzeitProAbschnitt(c, false);
    AddValue(c, u"EntleerungStopfenEindrehen", &C::EntleerungStopfenEindrehen, &C::SetEntleerungStopfenEindrehen,
             {201, false, u"Stopfen eindrehen", u"0.00 IndMinute", true, true,
              u"Zeit pro Stopfen für Entleerrung und Entlüftung."});
    c.Property(u"Nachschneiden", &C::Nachschneiden);
}

// Adds no member of its own to the work-step base; the values sit in the subclass below.
NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangEndkontrolle, "TDB40.Vorkalkulation.Arbeitsgang.Endkontrolle") {}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangEndkontrolleStahl, "TDB40.Vorkalkulation.Arbeitsgang.Endkontrolle")
{
    using C = TTDB40VorkalkArbeitsgangEndkontrolleStahl;
    c.Field(u"FVerzinkt", &C::m_verzinkt).IO();
    c.Property(u"Verzinkt", &C::Verzinkt);
}

NL_REGISTER_CLASS(TTDB40VKLackieren, "TDB40.VK.Lackieren")
{
    using C = TTDB40VKLackieren;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeit", &C::m_ruestzeit).IO();
    c.Field(u"FLackieren", &C::m_lackieren).IO();
    c.Property(u"Review", &C::Review);
    // The mixing time is a fixed amount, while the painting time below is a rate per square metre.
    // Both are registered without a condition.
    AddValue(c, u"Ruestzeit", &C::Ruestzeit, &C::SetRuestzeit,
             {200, true, u"Rüstzeit", u"0.00 IndMinute", false, true, u"Zeit zum Anrühren"});
    AddValue(c, u"Lackieren", &C::Lackieren, &C::SetLackieren,
             {200, true, u"Lackieren", u"0.00 IndMinute/m²", false, true, u"Lakierzeit pro m²"});
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangLackieren, "TDB40.Vorkalkulation.Arbeitsgang.Lackieren")
{
    using C = TTDB40VorkalkArbeitsgangLackieren;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO();
    c.Field(u"FStandard", &C::m_standard).IO();
    c.Field(u"FSandgBeschichtet", &C::m_sandgBeschichtet).IO();
    c.Field(u"FHammerschlag", &C::m_hammerschlag).IO();
    c.Property(u"Review", &C::Review);
    // The review marks of this time go to the step's own record, not to those of the coating
    // nodes.
    detail::AddRuestzeitProAbschnitt(c, true);
    c.Property(u"Standard", &C::Standard);
    c.Property(u"SandgBeschichtet", &C::SandgBeschichtet);
    c.Property(u"Hammerschlag", &C::Hammerschlag);
}

// Names the six work steps that can be used as they are. The parameter nodes and the two base
// classes for outlets and final inspection have registration blocks above but no entry here.
void RegisterTypesOfTDB40VorkalkFertigung()
{
    TypeOf<TTDB40VorkalkArbeitsgangLaengsnahtSchweissen>();
    TypeOf<TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand>();
    TypeOf<TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto>();
    TypeOf<TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen>();
    TypeOf<TTDB40VorkalkArbeitsgangEndkontrolleStahl>();
    TypeOf<TTDB40VorkalkArbeitsgangLackieren>();
}

} // namespace tdb40
