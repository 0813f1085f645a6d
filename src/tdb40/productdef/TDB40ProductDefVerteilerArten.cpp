/*
 * Implements the distributor kinds, the fixed automatic-nozzle groups four of them carry, and the
 * registration of both. The definition base asks CreateNode for its children; each kind answers
 * through VerteilerArtChild with its own execution list, nozzle table or nozzle group and passes
 * other requests to its shape base. Four kinds then take their nozzle limits from that group
 * instead of the table, with the same figure for the high, middle and low limit. Drain distances,
 * chamber distances and tube executions are worked out by shared helpers, so the kinds differ
 * mainly in the values and classes they hand over. Setup has to run before a nozzle group's places
 * can be read, because it is what fills their links.
 */
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <cmath>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

/// The kind's execution list, table and automatic-nozzle group for the requests of the
/// definition base; nullptr where the kind keeps the requested class itself.
template<class AusfList, class MaxStuDim, class AutoStuGrp>
TNLCustomNode* VerteilerArtChild(TNLCustomNode* def, const TypeInfo& cls)
{
    // Type descriptors are compared by address, so only a request for exactly this class matches;
    // a request for a derived class falls through. The new node gets the definition as its parent.
    if (&cls == &TypeOf<TCustomAusfLinkList>())
        return new AusfList(def);
    // The comparison is made at compile time. A kind that names TCustomMaxStutzenDim itself, as
    // TEinkammerFixDef, TDoppelkKesselDef and TTypQKesselDef do, loses this branch entirely, and
    // the base's CreateNode receives the table request.
    if constexpr (!std::is_same_v<MaxStuDim, TCustomMaxStutzenDim>)
        if (&cls == &TypeOf<TCustomMaxStutzenDim>())
            return new MaxStuDim(def);
    // Works like the table branch: the kinds without fixed nozzle places pass TAutoStutzenDefGrp,
    // and the request for the group then goes on to the base.
    if constexpr (!std::is_same_v<AutoStuGrp, TAutoStutzenDefGrp>)
        if (&cls == &TypeOf<TAutoStutzenDefGrp>())
            return new AutoStuGrp(def);
    // Null means "not answered here", not "no child wanted". Each caller must therefore go on to
    // its base's CreateNode, or the console list, insulation group and other children would never
    // be made.
    return nullptr;
}

// The drain distance in mm for kinds with one chamber. The condition groups as (centred or chamber
// not 0), so a distance of 80 gives 80 for chamber 0 when not centred, and 0 when centred or for
// chamber 1.
double VerteilerArtEinkammerAbstand(double abstand, TPosAlign ausrichtung, int32_t kammerIndex)
{
    return ausrichtung == TPosAlign::paCenter || kammerIndex != 0 ? 0 : abstand;
}

// Centred: the drain sits midway between both chambers' distances, so each chamber is offset by
// half their difference, the first towards the left.
double VerteilerArtZweikammerAbstand(double k1, double k2, TPosAlign ausrichtung, int32_t kammerIndex)
{
    if (ausrichtung == TPosAlign::paCenter) {
        // The absolute value makes the result independent of which chamber has the larger
        // distance: 100 and 60 give 20, and so do 60 and 100. Equal distances give no offset for
        // either chamber.
        const double d = std::fabs(k1 - k2) / 2;
        // With distances 100 and 60, chamber 0 gets -20 and chamber 1 gets 20. This is the one
        // case with a negative result, so callers must not take the value for a plain length.
        return kammerIndex == 0 ? -d : kammerIndex == 1 ? d : 0;
    }
    // Off centre, each chamber simply has its own distance, 100 for chamber 0 and 60 for chamber 1
    // in the same example. A chamber index beyond these two gives 0 rather than an error.
    return kammerIndex == 0 ? k1 : kammerIndex == 1 ? k2 : 0;
}

// Finds the execution of the wanted tube type whose test pressure lies closest above the required
// one. The whole list is scanned because no order is assumed. With 6 bar required and executions
// of 4, 10 and 8 bar, 4 is dropped, 10 is taken first and 8 replaces it. The result stays owned by
// the list.
template<class Ausf>
Ausf* VerteilerArtFindRohrAusf(const TNLCustomListNode* list, double minPruefdruck, TRohrTyp rohrTyp)
{
    Ausf* result = nullptr;
    // A definition without an execution list is answered like one without a match, so callers have
    // a single null case to handle.
    if (!list)
        return result;
    // The starting value doubles as an upper bound: an execution is accepted only if its surplus
    // pressure is below it.
    double bestDiff = 1000000.0;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* ausf = dynamic_cast<Ausf*>(list->GetItem(i));
        // The cast also drops empty list places and entries of another execution class, so the
        // list may hold either without disturbing the search.
        if (!ausf || ausf->RohrTyp() != rohrTyp)
            continue;
        const double diff = ausf->PruefDruck() - minPruefdruck;
        // The small tolerance absorbs rounding in stored pressures: with 6 bar required, 5.995
        // still passes and 5.98 does not. Within the tolerance the difference is negative, so such
        // an execution is preferred to one of exactly 6.
        if (diff < -0.01)
            continue;
        // The comparison is strict, so among executions with the same test pressure the first in
        // list order wins. Reordering the list can thus change the result.
        if (bestDiff > diff) {
            bestDiff = diff;
            result = ausf;
        }
    }
    return result;
}

// Resolves a link to its node. An ID of 0 marks a link that has not been set, and it is answered
// with nullptr without asking for the object. An object that is no TNLCustomNode gives nullptr as
// well.
TNLCustomNode* VerteilerArtLinked(TAutoStutzenDefLink* link)
{
    return link && link->ID() != 0 ? dynamic_cast<TNLCustomNode*>(link->Obj()) : nullptr;
}

// The same resolution narrowed to an automatic-nozzle definition; nullptr when the link is unset
// or points to something else. The public place getters go through here, while GetItem needs only
// the node.
TAutoStutzenDef* VerteilerArtPlace(TAutoStutzenDefLink* link)
{
    return dynamic_cast<TAutoStutzenDef*>(VerteilerArtLinked(link));
}

// The fixed data of one place in a two-chamber nozzle group. The class of the nozzle definition is
// left out because it differs between the groups and is given to the macro below.
struct VerteilerArtKesselPlace {
    // Setup converts this with QString::fromUtf16 without a length, so the text must end with a
    // zero character, as the literals in the table do.
    const char16_t* name;
    // The IDs rise by ten per purpose and by one per chamber: 101 and 102 for the nozzles, 111 and
    // 112 for the boiler connections, 121 and 122 for the drains. The one-chamber group uses 101,
    // 111 and 121 in the same sense.
    int32_t id;
    // Zero-based chamber index: 0 for the VL places and 1 for the RL places.
    int32_t kammer;
    // Set for the two nozzle places and clear for boiler connections and drains.
    bool primary;
};
// The position in this table is significant. Setup combines entry i with link i of Links() and
// with the macro's class argument Ci, so moving a row without moving the other two would give a
// place the wrong ID, chamber or class.
constexpr VerteilerArtKesselPlace kVerteilerArtKesselPlaces[6] = {
    {u"Stutzen VL", 101, 0, true},          {u"Stutzen RL", 102, 1, true},
    {u"Kesselanschluss VL", 111, 0, false}, {u"Kesselanschluss RL", 112, 1, false},
    {u"Entleerung VL", 121, 0, false},      {u"Entleerung RL", 122, 1, false},
};

} // namespace

// --- fixed automatic-nozzle groups -------------------------------------------------------------

TEinkammerFixAutoStuDefGrp::TEinkammerFixAutoStuDefGrp(TNLCustomNode* parent)
    : TAutoStutzenDefGrp(parent),
      m_stutzenDef(new TAutoStutzenDefLink(this)),
      m_kesselanschlussDef(new TAutoStutzenDefLink(this)),
      m_entleerungDef(new TAutoStutzenDefLink(this))
{
}

TEinkammerFixAutoStuDefGrp::~TEinkammerFixAutoStuDefGrp() = default;

// Appends the three places to the children of the group base. If the base has n children, index n
// is the nozzle, n + 1 the boiler connection and n + 2 the drain. A place whose link is not set
// yet still keeps its index and gives nullptr, so callers walking the children must expect gaps.
TNLCustomNode* TEinkammerFixAutoStuDefGrp::GetItem(int32_t index) const
{
    const int32_t base = TAutoStutzenDefGrp::GetCount();
    // Negative indices take this way too, so the base decides about them and the switch sees only
    // values from 0 up.
    if (index < base)
        return TAutoStutzenDefGrp::GetItem(index);
    switch (index - base) {
    case 0: return VerteilerArtLinked(m_stutzenDef);
    case 1: return VerteilerArtLinked(m_kesselanschlussDef);
    case 2: return VerteilerArtLinked(m_entleerungDef);
    default: return nullptr;
    }
}

// Fills the three links, all with the same nozzle class and all for chamber 0. Until this has run,
// the place getters answer from whatever the links hold, which is nullptr for an ID of 0.
void TEinkammerFixAutoStuDefGrp::Setup()
{
    TAutoStutzenDefGrp::Setup();
    // The last three arguments are the ID, the chamber index and the primary flag. The nozzle is
    // the only primary place of this group.
    SetupAutoStutzenDef(*m_stutzenDef, TypeOf<TAufgesetzAutoStuDef>(), u"Stutzen"_s, 101, 0, true);
    SetupAutoStutzenDef(*m_kesselanschlussDef, TypeOf<TAufgesetzAutoStuDef>(), u"Kesselanschluss"_s, 111, 0, false);
    SetupAutoStutzenDef(*m_entleerungDef, TypeOf<TAufgesetzAutoStuDef>(), u"Entleerung"_s, 121, 0, false);
}

// These getters resolve the link on each call and keep no pointer of their own, so a change of the
// link shows at once. Callers have to handle nullptr.
TAutoStutzenDef* TEinkammerFixAutoStuDefGrp::StutzenDef() const { return VerteilerArtPlace(m_stutzenDef); }
TAutoStutzenDef* TEinkammerFixAutoStuDefGrp::KesselanschlussDef() const { return VerteilerArtPlace(m_kesselanschlussDef); }
TAutoStutzenDef* TEinkammerFixAutoStuDefGrp::EntleerungDef() const { return VerteilerArtPlace(m_entleerungDef); }

// Generates one six-place nozzle group. The constructor creates the links with the group as
// parent, and the destructor deletes them, clearing each member before its object goes so that
// nothing can read a dangling link meanwhile. Place answers 0 to 5 and gives nullptr outside;
// GetItem puts the places behind the base's children. Setup runs the base first and then sets up
// link i from table row i and class Ci. The argument order is therefore nozzle, boiler connection,
// drain, each VL before RL.
#define TDB40_KESSEL_AUTOSTU_GRP_IMPL(Class, C0, C1, C2, C3, C4, C5)                             \
    Class::Class(TNLCustomNode* parent)                                                          \
        : TAutoStutzenDefGrp(parent), m_stutzenDefVL(new TAutoStutzenDefLink(this)),             \
          m_stutzenDefRL(new TAutoStutzenDefLink(this)),                                         \
          m_kesselanschlussDefVL(new TAutoStutzenDefLink(this)),                                 \
          m_kesselanschlussDefRL(new TAutoStutzenDefLink(this)),                                 \
          m_entleerungDefVL(new TAutoStutzenDefLink(this)),                                      \
          m_entleerungDefRL(new TAutoStutzenDefLink(this))                                       \
    {                                                                                            \
    }                                                                                            \
    Class::~Class()                                                                              \
    {                                                                                            \
        delete std::exchange(m_stutzenDefVL, nullptr);                                           \
        delete std::exchange(m_stutzenDefRL, nullptr);                                           \
        delete std::exchange(m_kesselanschlussDefVL, nullptr);                                   \
        delete std::exchange(m_kesselanschlussDefRL, nullptr);                                   \
        delete std::exchange(m_entleerungDefVL, nullptr);                                        \
        delete std::exchange(m_entleerungDefRL, nullptr);                                        \
    }                                                                                            \
    TAutoStutzenDef* Class::Place(int32_t index) const                                           \
    {                                                                                            \
        return index >= 0 && index < 6 ? VerteilerArtPlace(Links()[size_t(index)]) : nullptr;    \
    }                                                                                            \
    TNLCustomNode* Class::GetItem(int32_t index) const                                           \
    {                                                                                            \
        const int32_t base = TAutoStutzenDefGrp::GetCount();                                     \
        if (index < base)                                                                        \
            return TAutoStutzenDefGrp::GetItem(index);                                           \
        return index - base < 6 ? VerteilerArtLinked(Links()[size_t(index - base)]) : nullptr;    \
    }                                                                                            \
    void Class::Setup()                                                                          \
    {                                                                                            \
        TAutoStutzenDefGrp::Setup();                                                             \
        const TypeInfo* classes[6] = {&TypeOf<C0>(), &TypeOf<C1>(), &TypeOf<C2>(),               \
                                      &TypeOf<C3>(), &TypeOf<C4>(), &TypeOf<C5>()};              \
        const std::array<TAutoStutzenDefLink*, 6> links = Links();                               \
        for (size_t i = 0; i < 6; ++i) {                                                         \
            const VerteilerArtKesselPlace& p = kVerteilerArtKesselPlaces[i];                     \
            SetupAutoStutzenDef(*links[i], *classes[i], QString::fromUtf16(p.name), p.id, p.kammer, \
                                p.primary);                                                      \
        }                                                                                        \
    }

// The class order follows the place table. In the boiler groups VL nozzle, RL boiler connection
// and RL drain use TAufgesetzAutoStuDef, while the other three use a Durchf class,
// TTypQDurchfAutoStuDef in the TypQ group. The LUNOX group differs from the first in one point:
// both boiler connections, C2 and C3, use TLunoxKesselanschlAutoStuDef.
TDB40_KESSEL_AUTOSTU_GRP_IMPL(TDoppelkKesselAutoStuDefGrp, TAufgesetzAutoStuDef, TDoppelkDurchfAutoStuDef,
                              TDoppelkDurchfAutoStuDef, TAufgesetzAutoStuDef, TDoppelkDurchfAutoStuDef,
                              TAufgesetzAutoStuDef)
TDB40_KESSEL_AUTOSTU_GRP_IMPL(TDoppelkLunoxAutoStuDefGrp, TAufgesetzAutoStuDef, TDoppelkDurchfAutoStuDef,
                              TLunoxKesselanschlAutoStuDef, TLunoxKesselanschlAutoStuDef, TDoppelkDurchfAutoStuDef,
                              TAufgesetzAutoStuDef)
TDB40_KESSEL_AUTOSTU_GRP_IMPL(TTypQKesselAutoStuDefGrp, TAufgesetzAutoStuDef, TTypQDurchfAutoStuDef,
                              TTypQDurchfAutoStuDef, TAufgesetzAutoStuDef, TTypQDurchfAutoStuDef, TAufgesetzAutoStuDef)
#undef TDB40_KESSEL_AUTOSTU_GRP_IMPL

// --- the nine kinds -----------------------------------------------------------------------------

#define TDB40_VERTEILER_AUTOSTU_LIMITS_IMPL(Class)                                               \
    int32_t Class::GetMaxDimWertLow(TNLSide seite, int32_t kammerIndex) const                    \
    {                                                                                            \
        TAutoStutzenDefGrp* grp = AutoStutzenDefGrp();                                           \
        return grp ? grp->GetMaxDimWert(seite, kammerIndex) : 0;                                 \
    }                                                                                            \
    int32_t Class::GetMaxDimWertHigh(TNLSide seite, int32_t kammerIndex) const                   \
    {                                                                                            \
        return GetMaxDimWertLow(seite, kammerIndex);                                             \
    }                                                                                            \
    int32_t Class::GetMaxDimWertMidd(TNLSide seite, int32_t kammerIndex) const                   \
    {                                                                                            \
        return GetMaxDimWertLow(seite, kammerIndex);                                             \
    }                                                                                            \
    int32_t Class::GetMinDimWert(TNLSide seite, int32_t kammerIndex) const                       \
    {                                                                                            \
        TAutoStutzenDefGrp* grp = AutoStutzenDefGrp();                                           \
        return grp ? grp->GetMinDimWert(seite, kammerIndex) : 0;                                 \
    }

TDB40_VERTEILER_AUTOSTU_LIMITS_IMPL(TEinkammerFixDef)
TDB40_VERTEILER_AUTOSTU_LIMITS_IMPL(TDoppelkKesselDef)
TDB40_VERTEILER_AUTOSTU_LIMITS_IMPL(TDoppelkLunoxDef)
TDB40_VERTEILER_AUTOSTU_LIMITS_IMPL(TTypQKesselDef)
#undef TDB40_VERTEILER_AUTOSTU_LIMITS_IMPL

TNLCustomNode* TEinkammerDef::CreateNode(const TypeInfo& cls)
{
    // Asks for the one-chamber list and table. Passing the plain TAutoStutzenDefGrp says that this
    // kind has no nozzle group of its own.
    if (TNLCustomNode* child = VerteilerArtChild<TEinkammerAusfLinkList, TMaxStutzenDim1K, TAutoStutzenDefGrp>(this, cls))
        return child;
    return TCustomVierkantVerDef::CreateNode(cls);
}

// Only chamber 0 of a non-centred drain has a distance here; the shared helper turns the other
// cases into 0.
double TEinkammerDef::GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const
{
    return VerteilerArtEinkammerAbstand(m_entleerungAbstand, ausrichtung, kammerIndex);
}

// The typed view of the table that the base owns. It is nullptr when there is no table or when the
// table has another class, which keeps this in step with the class named in CreateNode: change one
// and the other has to follow.
TMaxStutzenDim1K* TEinkammerDef::MaxStutzenDim() const { return dynamic_cast<TMaxStutzenDim1K*>(CustomMaxStutzenDim()); }

TEinkammerFixDef::TEinkammerFixDef(TNLCustomNode* parent) : TCustomVierkantVerDef(parent)
{
    SetKORplanVerwendungen({TVerwendung::veKesselverteiler});
}

TNLCustomNode* TEinkammerFixDef::CreateNode(const TypeInfo& cls)
{
    // The fixed nozzle group replaces the table as the source of the dimension limits, so no table
    // class is named here. Without a group those limits would all be 0.
    if (TNLCustomNode* child =
            VerteilerArtChild<TEinkammerAusfLinkList, TCustomMaxStutzenDim, TEinkammerFixAutoStuDefGrp>(this, cls))
        return child;
    return TCustomVierkantVerDef::CreateNode(cls);
}

TNLCustomNode* TDoppelkammerDef::CreateNode(const TypeInfo& cls)
{
    // Both chambers share one execution list and one table of the two-chamber classes; the nozzle
    // group is left to the base.
    if (TNLCustomNode* child =
            VerteilerArtChild<TDoppelkammerAusfLinkList, TMaxStutzenDim2K, TAutoStutzenDefGrp>(this, cls))
        return child;
    return TCustomDoppelkammerVerDef::CreateNode(cls);
}

// Hands over both stored distances and lets the helper choose. Centred answers depend on the two
// values together, so changing one distance moves the offset of both chambers.
double TDoppelkammerDef::GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const
{
    return VerteilerArtZweikammerAbstand(m_entleerungAbstandK1, m_entleerungAbstandK2, ausrichtung, kammerIndex);
}

TMaxStutzenDim2K* TDoppelkammerDef::MaxStutzenDim() const { return dynamic_cast<TMaxStutzenDim2K*>(CustomMaxStutzenDim()); }

// The sleeve group and the two chamber connections are created directly and not through
// CreateNode, so they exist from construction on and a derived kind cannot exchange their classes
// by overriding the factory. All three have this definition as their parent.
TTypQDef::TTypQDef(TNLCustomNode* parent)
    : TCustomMultikammerVerDef(parent),
      m_huelseDef(new THuelseDefGrp(this)),
      m_kammerVerbVerschweisst(new TVerschweisstVierkantKammerVerbDef(this)),
      m_kammerVerbVerschraubt(new TVerschraubtVierkantKammerVerbDef(this))
{
}

TTypQDef::~TTypQDef()
{
    // The exchange clears the member before the delete runs, so code reached while the child is
    // being destroyed finds nullptr instead of a half-destroyed object. The base destructor
    // follows only after these three.
    delete std::exchange(m_huelseDef, nullptr);
    delete std::exchange(m_kammerVerbVerschweisst, nullptr);
    delete std::exchange(m_kammerVerbVerschraubt, nullptr);
}

TNLCustomNode* TTypQDef::CreateNode(const TypeInfo& cls)
{
    if (TNLCustomNode* child = VerteilerArtChild<TTypQAusfLinkList, TMaxStutzenDim2K, TAutoStutzenDefGrp>(this, cls))
        return child;
    return TCustomMultikammerVerDef::CreateNode(cls);
}

// Adds three children behind those of the shape base: sleeve group, welded connection, screwed
// connection. These indices are tested first and everything else, including an index that is too
// large, is left to the base. GetCount has to cover the same three places.
TNLCustomNode* TTypQDef::GetItem(int32_t index) const
{
    const int32_t base = TCustomMultikammerVerDef::GetCount();
    if (index == base)
        return m_huelseDef;
    if (index == base + 1)
        return m_kammerVerbVerschweisst;
    if (index == base + 2)
        return m_kammerVerbVerschraubt;
    return TCustomMultikammerVerDef::GetItem(index);
}

// Passes this definition's material on to both connection definitions. The base runs first so that
// the material is read after its own setup. A later change of the material does not reach the
// connections until Setup runs again.
void TTypQDef::Setup()
{
    TCustomMultikammerVerDef::Setup();
    m_kammerVerbVerschweisst->SetWerkstoffTyp(WerkstoffTyp());
    m_kammerVerbVerschraubt->SetWerkstoffTyp(WerkstoffTyp());
}

double TTypQDef::GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const
{
    return VerteilerArtZweikammerAbstand(m_entleerungAbstandK1, m_entleerungAbstandK2, ausrichtung, kammerIndex);
}

// Takes the distance from the connection definition that matches the kind of joint. Calling this
// needs no null check, since the constructor creates both definitions.
double TTypQDef::GetKammerAbstand(Tk40KammerVerbTyp kammerVerbTyp) const
{
    switch (kammerVerbTyp) {
    case Tk40KammerVerbTyp::Verschweisst: return m_kammerVerbVerschweisst->KammerAbstand();
    case Tk40KammerVerbTyp::Verschraubt: return m_kammerVerbVerschraubt->KammerAbstand();
    // Listed without a default label, so a compiler can warn when a new connection kind is added
    // and not handled. No connection means no distance, and the 0 below covers that.
    case Tk40KammerVerbTyp::None: break;
    }
    return 0;
}

TMaxStutzenDim2K* TTypQDef::MaxStutzenDim() const { return dynamic_cast<TMaxStutzenDim2K*>(CustomMaxStutzenDim()); }

TNLCustomNode* TRundrohrDef::CreateNode(const TypeInfo& cls)
{
    // The tube kind brings its own execution list, which FindRundrohrAusf relies on: an entry of
    // another execution class would be skipped there.
    if (TNLCustomNode* child =
            VerteilerArtChild<TRundrohrAusfLinkList, TMaxStutzenDimRundrohr, TAutoStutzenDefGrp>(this, cls))
        return child;
    return TCustomRundVerDef::CreateNode(cls);
}

// The nozzle table is owned by the definition but is not one of its tree children, so it is set up
// explicitly here, after the base.
void TRundrohrDef::Setup()
{
    TCustomRundVerDef::Setup();
    // A definition may be without a table; there is then nothing to set up.
    if (TCustomMaxStutzenDim* table = CustomMaxStutzenDim())
        table->Setup();
}

double TRundrohrDef::GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const
{
    return VerteilerArtEinkammerAbstand(m_entleerungAbstand, ausrichtung, kammerIndex);
}

// Answers the general query of the base class with the typed search below, so both ways give the
// same execution. The tube type is an exact filter here, not a preference.
TVerteilerAusf* TRundrohrDef::FindVerteilerAusf(double minPruefdruck, TRohrTyp rohrTyp) const
{
    return FindRundrohrAusf(minPruefdruck, rohrTyp);
}

// The typed form spares callers the cast. It gives nullptr when no execution of the tube type
// reaches the pressure within the tolerance.
TRundrohrAusf* TRundrohrDef::FindRundrohrAusf(double minPruefdruck, TRohrTyp rohrTyp) const
{
    return VerteilerArtFindRohrAusf<TRundrohrAusf>(CustomAusfList(), minPruefdruck, rohrTyp);
}

TMaxStutzenDimRundrohr* TRundrohrDef::MaxStutzenDim() const
{
    return dynamic_cast<TMaxStutzenDimRundrohr*>(CustomMaxStutzenDim());
}

TDoppelkKesselDef::TDoppelkKesselDef(TNLCustomNode* parent) : TCustomDoppelkammerVerDef(parent)
{
    // Replaces the base's default of heating, cooling and sanitary by the boiler-distributor use
    // alone. Being done in the constructor, it is a starting value that a later setter call can
    // change.
    SetKORplanVerwendungen({TVerwendung::veKesselverteiler});
}

TNLCustomNode* TDoppelkKesselDef::CreateNode(const TypeInfo& cls)
{
    // Uses the same execution list as the ordinary double-chamber kind but takes the boiler nozzle
    // group, whose places also supply the dimension limits. The table request goes on to the base.
    if (TNLCustomNode* child =
            VerteilerArtChild<TDoppelkammerAusfLinkList, TCustomMaxStutzenDim, TDoppelkKesselAutoStuDefGrp>(this, cls))
        return child;
    return TCustomDoppelkammerVerDef::CreateNode(cls);
}

TDoppelkLunoxDef::TDoppelkLunoxDef(TNLCustomNode* parent) : TCustomDoppelkammerVerDef(parent)
{
    // As in the boiler kind, the default uses are replaced by a single one, here LUNOX.
    SetKORplanVerwendungen({TVerwendung::veLunox});
}

TNLCustomNode* TDoppelkLunoxDef::CreateNode(const TypeInfo& cls)
{
    // This kind asks for a two-chamber table as well as a nozzle group of its own. The four
    // dimension limits still come from the group, so editing the table does not move them.
    if (TNLCustomNode* child =
            VerteilerArtChild<TDoppelkammerAusfLinkList, TMaxStutzenDim2K, TDoppelkLunoxAutoStuDefGrp>(this, cls))
        return child;
    return TCustomDoppelkammerVerDef::CreateNode(cls);
}

// Only a welded connection is created; unlike TTypQDef, this kind has neither a screwed connection
// nor a sleeve group as a child.
TTypQKesselDef::TTypQKesselDef(TNLCustomNode* parent)
    : TCustomMultikammerVerDef(parent), m_kammerVerbVerschweisst(new TVerschweisstVierkantKammerVerbDef(this))
{
    SetKORplanVerwendungen({TVerwendung::veKesselverteiler});
}

TTypQKesselDef::~TTypQKesselDef() = default;

TNLCustomNode* TTypQKesselDef::CreateNode(const TypeInfo& cls)
{
    // Shares the execution list with TTypQDef, so both kinds work with the same execution classes,
    // while the nozzles come from the boiler group.
    if (TNLCustomNode* child =
            VerteilerArtChild<TTypQAusfLinkList, TCustomMaxStutzenDim, TTypQKesselAutoStuDefGrp>(this, cls))
        return child;
    return TCustomMultikammerVerDef::CreateNode(cls);
}

TNLCustomNode* TTypQKesselDef::GetItem(int32_t index) const
{
    // The connection takes the first index after the base's children; all other indices go to the
    // base.
    if (index == TCustomMultikammerVerDef::GetCount())
        return m_kammerVerbVerschweisst;
    return TCustomMultikammerVerDef::GetItem(index);
}

// Creates the sleeve group and the single tube connection directly, as TTypQDef does with its
// parts. GetKammerAbstand can therefore use the connection without a null check.
TRundrohrQDef::TRundrohrQDef(TNLCustomNode* parent)
    : TCustomMultikammerVerDef(parent),
      m_huelseDef(new THuelseDefGrp(this)),
      m_kammerVerbindung(new TRundrohrKammerVerbDef(this))
{
}

TRundrohrQDef::~TRundrohrQDef()
{
    // Same order and reason as in TTypQDef: the member is cleared first, then the object is
    // deleted.
    delete std::exchange(m_huelseDef, nullptr);
    delete std::exchange(m_kammerVerbindung, nullptr);
}

// The square insulation of the shape base, but the round-tube console list.
TNLCustomNode* TRundrohrQDef::CreateNode(const TypeInfo& cls)
{
    if (TNLCustomNode* child =
            VerteilerArtChild<TRundrohrQAusfLinkList, TMaxStutzenDimRundrohrQ, TAutoStutzenDefGrp>(this, cls))
        return child;
    // Has to stand before the call of the base, since the square base would otherwise answer this
    // request with the plain console list. The match is exact, so it works only as long as the
    // list is requested as TKonsoleDefLinkList.
    if (&cls == &TypeOf<TKonsoleDefLinkList>())
        return new TRundrohrVerKonsoleDefLinkList(this);
    return TCustomMultikammerVerDef::CreateNode(cls);
}

// Two children follow those of the base, the sleeve group and then the chamber connection.
TNLCustomNode* TRundrohrQDef::GetItem(int32_t index) const
{
    const int32_t base = TCustomMultikammerVerDef::GetCount();
    if (index == base)
        return m_huelseDef;
    if (index == base + 1)
        return m_kammerVerbindung;
    return TCustomMultikammerVerDef::GetItem(index);
}

double TRundrohrQDef::GetEntleerungAbstand(TPosAlign ausrichtung, int32_t kammerIndex) const
{
    return VerteilerArtZweikammerAbstand(m_entleerungAbstandK1, m_entleerungAbstandK2, ausrichtung, kammerIndex);
}

double TRundrohrQDef::GetKammerAbstand(Tk40KammerVerbTyp kammerVerbTyp) const
{
    // There is one connection definition, and it counts as welded. A query for the screwed kind or
    // for none gives 0, so a caller cannot tell from the value alone which of the two was asked.
    return kammerVerbTyp == Tk40KammerVerbTyp::Verschweisst ? m_kammerVerbindung->KammerAbstand() : 0;
}

// Forwards to the typed search, so queries through the base class and through this kind agree.
TVerteilerAusf* TRundrohrQDef::FindVerteilerAusf(double minPruefdruck, TRohrTyp rohrTyp) const
{
    return FindRundrohrQAusf(minPruefdruck, rohrTyp);
}

TRundrohrQAusf* TRundrohrQDef::FindRundrohrQAusf(double minPruefdruck, TRohrTyp rohrTyp) const
{
    // The template argument limits the hits to this kind's own execution class; pressure rule and
    // tie rule are those of the shared helper.
    return VerteilerArtFindRohrAusf<TRundrohrQAusf>(CustomAusfList(), minPruefdruck, rohrTyp);
}

TMaxStutzenDimRundrohrQ* TRundrohrQDef::MaxStutzenDim() const
{
    return dynamic_cast<TMaxStutzenDimRundrohrQ*>(CustomMaxStutzenDim());
}

// --- registration ----------------------------------------------------------------------------

namespace {
using VerteilerArtProp = MemberBuilder<PropertyInfo>;

// Attaches the attributes shared by the property entries: edit attribute with the sort value,
// category and caption. The builder is returned so that callers can chain further attributes.
// Without a short caption an empty text is passed.
VerteilerArtProp VerteilerArtEntry(VerteilerArtProp p, const char16_t* category, int32_t sort, const char16_t* caption,
                                   const char16_t* shortCaption = u"")
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(category, 0).Attr<CaptionAttribute>(caption, shortCaption);
}

// An entry for a length in millimetres. The format concerns the display only; the stored value
// remains a plain number.
VerteilerArtProp VerteilerArtMass(VerteilerArtProp p, const char16_t* category, int32_t sort, const char16_t* caption,
                                  const char16_t* shortCaption = u"")
{
    return VerteilerArtEntry(p, category, sort, caption, shortCaption).Attr<FormatAttribute>(u"0.00 mm");
}

// Adds the rule that the value must be above zero, with error as the resulting state. It is an
// attribute on the property, so the setter itself still accepts 0 or a negative value.
VerteilerArtProp VerteilerArtGreaterZero(VerteilerArtProp p)
{
    return p.Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}

/// The console spacings of the plain kinds, with or without the description of the first.
template<class C> void VerteilerArtKonsolen(ClassBuilder<C>& c, bool mitBeschreibung, bool mitDoppel)
{
    // The accessors belong to TVerteilerDef, but the property is registered for the concrete kind.
    // This is how each kind publishes just those base values it uses, with its own captions. The
    // builder is kept in a variable because the description is added conditionally.
    auto erster = VerteilerArtMass(c.Property(u"KonsolenAbstandErster", &C::KonsolenAbstandErster,
                                              &C::SetKonsolenAbstandErster),
                                   u"Konsolen", 150, u"Erster max. Konsolenabstand");
    // The result of the call is dropped, so this relies on the builder writing to the registered
    // property and not to a copy of it.
    if (mitBeschreibung)
        erster.template Attr<DescriptionAttribute>(u"ab dieser Verteiler Gesamtlänge wird eine dritte Konsole erforderlich");
    VerteilerArtMass(c.Property(u"KonsolenAbstandWeitere", &C::KonsolenAbstandWeitere, &C::SetKonsolenAbstandWeitere),
                     u"Konsolen", 150, u"Weitere max. Konsolenabstände");
    VerteilerArtMass(c.Property(u"KonsolenAbstandWinkel", &C::KonsolenAbstandWinkel, &C::SetKonsolenAbstandWinkel),
                     u"Konsolen", 150, u"max. Konsolenabstand bei Winkelverteilern");
    // Kinds without double consoles end here and register neither the switch nor the distance that
    // belongs to it.
    if (!mitDoppel)
        return;
    VerteilerArtEntry(c.Property(u"DoppelKonsolen", &C::DoppelKonsolen, &C::SetDoppelKonsolen), u"Konsolen", 150,
                      u"Doppelkonsolen");
    VerteilerArtMass(c.Property(u"DoppelKonsolenAbstand", &C::DoppelKonsolenAbstand, &C::SetDoppelKonsolenAbstand),
                     u"Konsolen", 150, u"Abstand Doppelkonsolen");
}

template<class C> void VerteilerArtTabelle(ClassBuilder<C>& c)
{
    // Registered with a getter only, so the table object cannot be exchanged through the property.
    // C must offer a MaxStutzenDim of its own; kinds without a table of their own do not call this
    // helper.
    VerteilerArtEntry(c.Property(u"MaxStutzenDim", &C::MaxStutzenDim), u"Stutzen Dim.", 200, u"MaxStuDim");
}

template<class C> void VerteilerArtVorek(ClassBuilder<C>& c)
{
    // The two heating throughputs per circuit variant are published by TDoppelkammerDef, TTypQDef
    // and TRundrohrQDef. The values live in the base, so the other kinds hold them too without
    // showing them here.
    VerteilerArtEntry(c.Property(u"MaxDurchsatzHeizungVorekA", &C::MaxDurchsatzHeizungVorekA,
                                 &C::SetMaxDurchsatzHeizungVorekA),
                      u"Allgemein", 126, u"Max. Durchsatz Heizung Vorek a")
        .template Attr<FormatAttribute>(u"0.0 m³/h");
    VerteilerArtEntry(c.Property(u"MaxDurchsatzHeizungVorekB", &C::MaxDurchsatzHeizungVorekB,
                                 &C::SetMaxDurchsatzHeizungVorekB),
                      u"Allgemein", 126, u"Max. Durchsatz Heizung Vorek b")
        .template Attr<FormatAttribute>(u"0.0 m³/h");
}

template<class C> void VerteilerArtEntleerungK(ClassBuilder<C>& c)
{
    // Both chamber distances carry the above-zero rule, because 0 is also what the distance query
    // gives for a chamber that does not exist.
    VerteilerArtGreaterZero(VerteilerArtMass(
        c.Property(u"EntleerungAbstandK1", &C::EntleerungAbstandK1, &C::SetEntleerungAbstandK1), u"Entleerung", 100,
        u"Abst. Kammer 1"));
    VerteilerArtGreaterZero(VerteilerArtMass(
        c.Property(u"EntleerungAbstandK2", &C::EntleerungAbstandK2, &C::SetEntleerungAbstandK2), u"Entleerung", 100,
        u"Abst. Kammer 2"));
}

template<class C> void VerteilerArtMinStutzenHoehe(ClassBuilder<C>& c)
{
    // Used by the two kinds with a sleeve group, TTypQDef and TRundrohrQDef. C has to provide the
    // accessors itself, since TVerteilerDef has none of this name.
    VerteilerArtGreaterZero(VerteilerArtMass(c.Property(u"MinStutzenHoehe", &C::MinStutzenHoehe, &C::SetMinStutzenHoehe),
                                             u"Allgemein", 200, u"mindest Stutzenhöhe", u"min. Stu. H."));
}

template<class C> void VerteilerArtVerwendung(ClassBuilder<C>& c, TVerwendung member, const char16_t* caption)
{
    // Publishes the set of uses for a kind and gives a caption to the one member that matters to
    // it. The caption is keyed by the member's number, so it follows the enum if its values are
    // rearranged.
    VerteilerArtEntry(c.Property(u"KORplanVerwendungen", &C::KORplanVerwendungen, &C::SetKORplanVerwendungen),
                      u"KORplan", 100, u"Produktgruppen")
        .template Attr<EnumCaptionAttribute>(int32_t(member), caption, u"");
}

// Groups the article code and the limits for the number of upper nozzles for the kinds that need
// all three. The LUNOX kind registers only the two limits and so does this by hand.
template<class C> void VerteilerArtKennungUndAnzahl(ClassBuilder<C>& c)
{
    VerteilerArtEntry(c.Property(u"ArtikelKennung", &C::ArtikelKennung, &C::SetArtikelKennung), u"Allgemein", 100,
                      u"Artikel Nr. Kennung")
        .template Attr<FormatAttribute>(u"00");
    VerteilerArtEntry(c.Property(u"MinPrimaryStutzenCount", &C::MinPrimaryStutzenCount, &C::SetMinPrimaryStutzenCount),
                      u"Stutzen", 200, u"Min. Anzahl Stutzen Oben", u"min. Stu. Anz.");
    VerteilerArtEntry(c.Property(u"MaxPrimaryStutzenCount", &C::MaxPrimaryStutzenCount, &C::SetMaxPrimaryStutzenCount),
                      u"Stutzen", 200, u"Max. Anzahl Stutzen Oben", u"max. Stu. Anz.");
}

/// The console position rules of the boiler and LUNOX kinds; LUNOX also captions None.
template<class C> void VerteilerArtKonsolePos(ClassBuilder<C>& c, bool fixerAbstand)
{
    // First, Mid and Second are counted from the left end here: under the first nozzle, between
    // the first two, under the second.
    auto first = VerteilerArtEntry(c.Property(u"KonsoleFirstPosKind", &C::KonsoleFirstPosKind, &C::SetKonsoleFirstPosKind),
                                   u"Konsolen", 100, u"Position der ersten Konsole")
                     .template Attr<DescriptionAttribute>(u"nur für Wand- oder Standkonsolen")
                     .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::First), u"Unter erstem Stutzen", u"")
                     .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::Mid), u"Zwischen erstem und zweitem Stutzen", u"")
                     .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::Second), u"Unter zweitem Stutzen", u"");
    // The same enum is read from the other end for the last console. With six nozzles, First means
    // nozzle 6, Mid lies between 5 and 6, and Second means nozzle 5. Code that evaluates the two
    // kinds must not share one left-to-right reading.
    auto last = VerteilerArtEntry(c.Property(u"KonsoleLastPosKind", &C::KonsoleLastPosKind, &C::SetKonsoleLastPosKind),
                                  u"Konsolen", 100, u"Position der letzten Konsole")
                    .template Attr<DescriptionAttribute>(u"nur für Wand- oder Standkonsolen")
                    .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::Second), u"Unter vorletztem Stutzen", u"")
                    .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::Mid), u"Zwischen letztem und vorletztem Stutzen", u"")
                    .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::First), u"Unter letztem Stutzen", u"");
    // The boiler kinds stop here and leave None without a caption.
    if (!fixerAbstand)
        return;
    // For LUNOX None is a real choice: the console then stands at a fixed distance, taken from
    // KonsoleFirstPos or KonsoleLastPos.
    first.template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::None), u"Fixer Abstand", u"");
    last.template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::None), u"Fixer Abstand", u"");
}

// Registers a nozzle place as a property with a getter only. The getter is passed as a member
// pointer of C, so the place has to be a member function of the registered group itself or convert
// to one.
template<class C> void VerteilerArtPlaceProp(ClassBuilder<C>& c, const char16_t* name, TAutoStutzenDef* (C::*getter)() const)
{
    c.Property(name, getter).template Attr<EditAttribute>(0).template Attr<CategoryAttribute>(u"Allgemein", 0);
}
} // namespace

NL_REGISTER_CLASS(TEinkammerFixAutoStuDefGrp, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TEinkammerFixAutoStuDefGrp;
    // The fields register the links, while the properties below register the definitions the links
    // resolve to. Both are needed: only the fields carry the IO mark, and only the properties give
    // the resolved object.
    c.Field(u"FStutzenDef", &C::m_stutzenDef).IO();
    c.Field(u"FKesselanschlussDef", &C::m_kesselanschlussDef).IO();
    c.Field(u"FEntleerungDef", &C::m_entleerungDef).IO();
    VerteilerArtPlaceProp(c, u"StutzenDef", &C::StutzenDef);
    VerteilerArtPlaceProp(c, u"KesselanschlussDef", &C::KesselanschlussDef);
    VerteilerArtPlaceProp(c, u"EntleerungDef", &C::EntleerungDef);
}

#define TDB40_KESSEL_AUTOSTU_GRP_REG(Class)                                                      \
    NL_REGISTER_CLASS(Class, "TDB40.Product.Def.Verteiler.Arten")                                \
    {                                                                                            \
        using C = Class;                                                                         \
        c.Field(u"FStutzenDefVL", &C::m_stutzenDefVL).IO();                                      \
        c.Field(u"FStutzenDefRL", &C::m_stutzenDefRL).IO();                                      \
        c.Field(u"FKesselanschlussDefVL", &C::m_kesselanschlussDefVL).IO();                      \
        c.Field(u"FKesselanschlussDefRL", &C::m_kesselanschlussDefRL).IO();                      \
        c.Field(u"FEntleerungDefVL", &C::m_entleerungDefVL).IO();                                \
        c.Field(u"FEntleerungDefRL", &C::m_entleerungDefRL).IO();                                \
        VerteilerArtPlaceProp(c, u"StutzenDefVL", &C::StutzenDefVL);                             \
        VerteilerArtPlaceProp(c, u"StutzenDefRL", &C::StutzenDefRL);                             \
        VerteilerArtPlaceProp(c, u"KesselanschlussDefVL", &C::KesselanschlussDefVL);             \
        VerteilerArtPlaceProp(c, u"KesselanschlussDefRL", &C::KesselanschlussDefRL);             \
        VerteilerArtPlaceProp(c, u"EntleerungDefVL", &C::EntleerungDefVL);                       \
        VerteilerArtPlaceProp(c, u"EntleerungDefRL", &C::EntleerungDefRL);                       \
    }
// One registration per group generated above. Since the macro uses the same member names for each,
// a new group must declare the same six links and six getters.
TDB40_KESSEL_AUTOSTU_GRP_REG(TDoppelkKesselAutoStuDefGrp)
TDB40_KESSEL_AUTOSTU_GRP_REG(TDoppelkLunoxAutoStuDefGrp)
TDB40_KESSEL_AUTOSTU_GRP_REG(TTypQKesselAutoStuDefGrp)
#undef TDB40_KESSEL_AUTOSTU_GRP_REG

NL_REGISTER_CLASS(TEinkammerDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TEinkammerDef;
    // The field gives access to the stored number; the property adds the setter, caption and
    // format for editing.
    c.Field(u"FEntleerungAbstand", &C::m_entleerungAbstand).IO();
    VerteilerArtMass(c.Property(u"EntleerungAbstand", &C::EntleerungAbstand, &C::SetEntleerungAbstand), u"Entleerung", 100,
                     u"Abstand");
    VerteilerArtTabelle(c);
    // First flag: with the description of the third-console rule. Second flag: with the
    // double-console entries.
    VerteilerArtKonsolen(c, true, true);
}

NL_REGISTER_CLASS(TEinkammerFixDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TEinkammerFixDef;
    VerteilerArtVerwendung(c, TVerwendung::veSanitaerFix, u"Sanitär mit Fixabstand");
    VerteilerArtKennungUndAnzahl(c);
    // Neither the description nor the double consoles are offered for this kind.
    VerteilerArtKonsolen(c, false, false);
}

NL_REGISTER_CLASS(TDoppelkammerDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TDoppelkammerDef;
    c.Field(u"FEntleerungAbstandK1", &C::m_entleerungAbstandK1).IO();
    c.Field(u"FEntleerungAbstandK2", &C::m_entleerungAbstandK2).IO();
    // The three offsets for the intermediate tube are stored values without a condition attribute,
    // so nothing registered here demands that the minimum lie below the maximum or the optimum
    // between them.
    c.Field(u"FMinZwRohHoeheOffset", &C::m_minZwRohHoeheOffset).IO();
    c.Field(u"FMaxZwRohHoeheOffset", &C::m_maxZwRohHoeheOffset).IO();
    c.Field(u"FOptZwRohHoeheOffset", &C::m_optZwRohHoeheOffset).IO();
    VerteilerArtEntleerungK(c);
    VerteilerArtMass(c.Property(u"MinZwRohHoeheOffset", &C::MinZwRohHoeheOffset, &C::SetMinZwRohHoeheOffset),
                     u"Zwischenrohr", 100, u"min. Höhe Offset");
    VerteilerArtMass(c.Property(u"MaxZwRohHoeheOffset", &C::MaxZwRohHoeheOffset, &C::SetMaxZwRohHoeheOffset),
                     u"Zwischenrohr", 100, u"max. Höhe Offset");
    VerteilerArtMass(c.Property(u"OptZwRohHoeheOffset", &C::OptZwRohHoeheOffset, &C::SetOptZwRohHoeheOffset),
                     u"Zwischenrohr", 100, u"opt. Höhe Offset");
    VerteilerArtGreaterZero(
        VerteilerArtEntry(c.Property(u"MaxStutzenDim", &C::MaxStutzenDim), u"Stutzen Dim.", 200, u"MaxStuDim"));
    VerteilerArtVorek(c);
    VerteilerArtKonsolen(c, true, true);
}

NL_REGISTER_CLASS(TTypQDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TTypQDef;
    c.Field(u"FEntleerungAbstandK1", &C::m_entleerungAbstandK1).IO();
    c.Field(u"FEntleerungAbstandK2", &C::m_entleerungAbstandK2).IO();
    // The sleeve group and the connections are registered as owned objects by their member
    // pointers. The properties further down have no setter, so their content can be edited but the
    // objects cannot be replaced that way.
    c.Field(u"FHuelseDef", &C::m_huelseDef).IO();
    c.Field(u"FKammerVerbVerschweisst", &C::m_kammerVerbVerschweisst).IO();
    c.Field(u"FKammerVerbVerschraubt", &C::m_kammerVerbVerschraubt).IO();
    VerteilerArtEntleerungK(c);
    VerteilerArtEntry(c.Property(u"HuelseDef", &C::HuelseDef), u"TypQ", 100, u"HuelseDef");
    VerteilerArtEntry(c.Property(u"KammerVerbVerschweisst", &C::KammerVerbVerschweisst), u"Kammer Verbindung", 100,
                      u"Verschweißt");
    VerteilerArtEntry(c.Property(u"KammerVerbVerschraubt", &C::KammerVerbVerschraubt), u"Kammer Verbindung", 100,
                      u"Verschraubt");
    VerteilerArtTabelle(c);
    VerteilerArtVorek(c);
    VerteilerArtMinStutzenHoehe(c);
    VerteilerArtKonsolen(c, true, true);
}

NL_REGISTER_CLASS(TRundrohrDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TRundrohrDef;
    c.Field(u"FEntleerungAbstand", &C::m_entleerungAbstand).IO();
    VerteilerArtMass(c.Property(u"EntleerungAbstand", &C::EntleerungAbstand, &C::SetEntleerungAbstand), u"Entleerung", 100,
                     u"Abstand");
    VerteilerArtTabelle(c);
    VerteilerArtKonsolen(c, true, true);
}

NL_REGISTER_CLASS(TDoppelkKesselDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TDoppelkKesselDef;
    c.Field(u"FStartWithKammer", &C::m_startWithKammer).IO();
    // Only the two heating chamber types are given captions as possible starting chambers.
    VerteilerArtEntry(c.Property(u"StartWithKammer", &C::StartWithKammer, &C::SetStartWithKammer), u"Stutzen", 200,
                      u"Kammerzuordnung beginnen mit")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktHeizungVL), u"Heizung Vorlauf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktHeizungRL), u"Heizung Rücklauf", u"");
    VerteilerArtVerwendung(c, TVerwendung::veKesselverteiler, u"Kesselverteiler");
    VerteilerArtKennungUndAnzahl(c);
    VerteilerArtKonsolePos(c, false);
    // Registered directly and not through VerteilerArtKonsolen, because this kind shows a single
    // spacing with its own caption and description.
    VerteilerArtMass(c.Property(u"KonsolenAbstandErster", &C::KonsolenAbstandErster, &C::SetKonsolenAbstandErster),
                     u"Konsolen", 150, u"max. Konsolenabstand")
        .Attr<DescriptionAttribute>(u"ab diesem Konsolenabstand wird dritte Konsole erforderlich");
    VerteilerArtEntry(c.Property(u"FERNO", &C::FERNO, &C::SetFERNO), u"Allgemein", 200, u"FERNO");
    VerteilerArtEntry(c.Property(u"MORVI", &C::MORVI, &C::SetMORVI), u"Allgemein", 200, u"MORVI");
    VerteilerArtEntry(c.Property(u"Calvex", &C::Calvex, &C::SetCalvex), u"Allgemein", 200, u"Calvex");
}

NL_REGISTER_CLASS(TDoppelkLunoxDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TDoppelkLunoxDef;
    c.Field(u"FLunoxAnschlussDurchm", &C::m_lunoxAnschlussDurchm).IO();
    c.Field(u"FLunoxAnschlussTyp", &C::m_lunoxAnschlussTyp).IO();
    VerteilerArtEntry(c.Property(u"LunoxAnschlussDurchm", &C::LunoxAnschlussDurchm, &C::SetLunoxAnschlussDurchm), u"Stutzen",
                      200, u"LUNOX-Anschlussdurchmesser", u"Durchf. Ø");
    // The captions name two choices, fixed and variable diameters. The diameter property above is
    // registered regardless of which one is chosen.
    VerteilerArtEntry(c.Property(u"LunoxAnschlussTyp", &C::LunoxAnschlussTyp, &C::SetLunoxAnschlussTyp), u"Stutzen", 200,
                      u"Stutzen Anschlusstyp")
        .Attr<EnumCaptionAttribute>(int32_t(TLunoxAnschlussTyp::catFixDurchm), u"Fixe Durchmesser", u"Fix")
        .Attr<EnumCaptionAttribute>(int32_t(TLunoxAnschlussTyp::catVarDurchm), u"Variable Durchmesser", u"Var");
    VerteilerArtVerwendung(c, TVerwendung::veLunox, u"LUNOX");
    VerteilerArtKonsolePos(c, true);
    // Counts only when the position kind is the fixed distance, and is then measured to the left
    // chamber end. The value is kept when another kind is chosen, so it can be stale without
    // having any effect.
    VerteilerArtMass(c.Property(u"KonsoleFirstPos", &C::KonsoleFirstPos, &C::SetKonsoleFirstPos), u"Konsolen", 100,
                     u"Abstand der ersten Konsole")
        .Attr<DescriptionAttribute>(u"zum linken Kammerende. (nur wenn Position = \"Fixer Abstand\" )");
    // The counterpart for the other end, measured to the right chamber end and tied to
    // KonsoleLastPosKind in the same way.
    VerteilerArtMass(c.Property(u"KonsoleLastPos", &C::KonsoleLastPos, &C::SetKonsoleLastPos), u"Konsolen", 100,
                     u"Abstand der letzten Konsole")
        .Attr<DescriptionAttribute>(u"zum rechten Kammerende. (nur wenn Position = \"Fixer Abstand\" )");
    // The same stored value as in the boiler kinds, but its description relates the limit to the
    // distributor's total length and not to the distance between consoles.
    VerteilerArtMass(c.Property(u"KonsolenAbstandErster", &C::KonsolenAbstandErster, &C::SetKonsolenAbstandErster),
                     u"Konsolen", 150, u"max. Konsolenabstand")
        .Attr<DescriptionAttribute>(u"ab dieser Verteiler Gesamtlänge wird eine dritte Konsole erforderlich");
    VerteilerArtEntry(c.Property(u"MinPrimaryStutzenCount", &C::MinPrimaryStutzenCount, &C::SetMinPrimaryStutzenCount),
                      u"Stutzen", 200, u"Min. Anzahl Stutzen Oben", u"min. Stu. Anz.");
    VerteilerArtEntry(c.Property(u"MaxPrimaryStutzenCount", &C::MaxPrimaryStutzenCount, &C::SetMaxPrimaryStutzenCount),
                      u"Stutzen", 200, u"Max. Anzahl Stutzen Oben", u"max. Stu. Anz.");
}

NL_REGISTER_CLASS(TTypQKesselDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TTypQKesselDef;
    // Only the welded connection appears, matching the single child this kind creates.
    c.Field(u"FKammerVerbVerschweisst", &C::m_kammerVerbVerschweisst).IO();
    VerteilerArtEntry(c.Property(u"KammerVerbVerschweisst", &C::KammerVerbVerschweisst), u"Kammer Verbindung", 100,
                      u"Verschweißt");
    VerteilerArtVerwendung(c, TVerwendung::veKesselverteiler, u"Kesselverteiler");
    VerteilerArtKennungUndAnzahl(c);
    VerteilerArtKonsolePos(c, false);
    VerteilerArtMass(c.Property(u"KonsolenAbstandErster", &C::KonsolenAbstandErster, &C::SetKonsolenAbstandErster),
                     u"Konsolen", 150, u"max. Konsolenabstand")
        .Attr<DescriptionAttribute>(u"ab diesem Konsolenabstand wird dritte Konsole erforderlich");
    // Of the three product lines this kind offers only FERNO; MORVI and Calvex remain in the base
    // but have no entry here.
    VerteilerArtEntry(c.Property(u"FERNO", &C::FERNO, &C::SetFERNO), u"Allgemein", 200, u"FERNO");
}

NL_REGISTER_CLASS(TRundrohrQDef, "TDB40.Product.Def.Verteiler.Arten")
{
    using C = TRundrohrQDef;
    c.Field(u"FEntleerungAbstandK1", &C::m_entleerungAbstandK1).IO();
    c.Field(u"FEntleerungAbstandK2", &C::m_entleerungAbstandK2).IO();
    c.Field(u"FHuelseDef", &C::m_huelseDef).IO();
    // This kind has a single connection, so one field and one property stand where TTypQDef
    // registers a pair.
    c.Field(u"FKammerVerbindung", &C::m_kammerVerbindung).IO();
    VerteilerArtEntleerungK(c);
    VerteilerArtEntry(c.Property(u"HuelseDef", &C::HuelseDef), u"TypQ", 100, u"HuelseDef");
    VerteilerArtEntry(c.Property(u"KammerVerbindung", &C::KammerVerbindung), u"Kammer Verbindung", 100, u"Rundrohr");
    VerteilerArtTabelle(c);
    VerteilerArtVorek(c);
    VerteilerArtMinStutzenHoehe(c);
    VerteilerArtKonsolen(c, true, true);
}

// Requests the type descriptor of each class registered above and drops the result, so the calls
// matter for their effect alone. Naming the classes here also ties this translation unit into the
// program. A new kind or nozzle group needs its own line; the groups stand before the kinds that
// create them.
void RegisterTypesOfTDB40ProductDefVerteilerArten()
{
    TypeOf<TEinkammerFixAutoStuDefGrp>();
    TypeOf<TDoppelkKesselAutoStuDefGrp>();
    TypeOf<TDoppelkLunoxAutoStuDefGrp>();
    TypeOf<TTypQKesselAutoStuDefGrp>();
    TypeOf<TEinkammerDef>();
    TypeOf<TEinkammerFixDef>();
    TypeOf<TDoppelkammerDef>();
    TypeOf<TTypQDef>();
    TypeOf<TRundrohrDef>();
    TypeOf<TDoppelkKesselDef>();
    TypeOf<TDoppelkLunoxDef>();
    TypeOf<TTypQKesselDef>();
    TypeOf<TRundrohrQDef>();
}

} // namespace tdb40
