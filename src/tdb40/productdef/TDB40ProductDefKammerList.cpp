/*
 * Runs the chamber lists, whose places are links to definitions owned by the document's segment.
 * The base class does the shared work through the virtual GetCount and GetKammerDefLink, which the
 * kinds implement: looking a definition up, completing the places in Setup and withdrawing as
 * parent at the end. The kinds own their link objects and delete them, but not the definitions
 * behind them. Every kind's destructor therefore has to call ReleasePlaceParents first and delete
 * its links afterwards.
 */
#include "tdb40/productdef/TDB40ProductDefKammerList.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomLink.h"
#include "nlib/core/TNLOwner.h"

#include <memory>
#include <utility>

using namespace nlib;

namespace tdb40 {

namespace {
// The object a place links, as the place's class; none for an empty link. An empty link is
// answered without asking the owner, so a list outside any document still answers.
template<class T> T* KammerListLinked(TNLLink<T>* link)
{
    // An ID of 0 means an empty link.
    return link && link->ID() != 0 ? link->TypedObject() : nullptr;
}

// The untyped counterpart, which returns an object of whatever class the link names. The link must
// not be null; GetKammerDef and Setup both check that before calling.
TNLCustomObject* KammerListObject(TNLCustomLink* link) { return link->ID() != 0 ? link->Obj() : nullptr; }
} // namespace

TKammerDef* TKammerListDefLinkGrp::GetKammerDef(int32_t index) const
{
    // An index outside the places, negative ones included, gets no link from the kinds and so ends
    // in null.
    TNLCustomLink* link = GetKammerDefLink(index);
    if (!link)
        return nullptr;
    TNLCustomObject* obj = KammerListObject(link);
    // The object must fit the place's class, not merely be a chamber definition. In the
    // double-chamber list, for instance, a plain TCUKammerDef linked in the first place is
    // refused, because that place asks for a TCUZKammerDef.
    if (!obj || !link->GetLinkClass() || !obj->ClassType().InheritsFrom(*link->GetLinkClass()))
        return nullptr;
    return dynamic_cast<TKammerDef*>(obj);
}

// Has to run from the destructor of the kind itself: once that has finished, the virtual calls
// reach the base versions, which know no places, and nothing would be released.
void TKammerListDefLinkGrp::ReleasePlaceParents() noexcept
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        TNLCustomLink* link = GetKammerDefLink(i);
        // Only an owner that was looked up already: a destructor asks nothing new of the document.
        TNLOwner* owner = link ? link->ResolvedOwner() : nullptr;
        if (!owner || link->ID() == 0)
            continue;
        // Looked up by ID at the owner found above instead of through the link, so that no new
        // owner lookup starts during destruction.
        auto* def = dynamic_cast<TKammerDef*>(owner->GetObj(link->ID()));
        // A definition shared by two lists has as parent the one whose Setup ran last. The
        // comparison keeps this list from clearing the parent that the other one has set.
        if (def && def->Parent() == this)
            def->SetParent(nullptr);
    }
}

// Can be run repeatedly: a place that already has a fitting definition keeps it and merely gets
// parent and index set again.
void TKammerListDefLinkGrp::Setup()
{
    TNLCustomNode::Setup();
    for (int32_t i = 0; i < GetCount(); ++i) {
        TNLCustomLink* link = GetKammerDefLink(i);
        if (!link || !link->GetLinkClass())
            continue;
        // Null covers three cases, told apart below: an empty link, an ID whose object is not
        // found, and an object of the wrong class. The first two get a new definition, the third
        // is left as it is.
        TKammerDef* def = GetKammerDef(i);
        if (def) {
            // Only the parent reference: the definition stays in the owner's segment.
            def->SetParent(this);
        } else {
            if (KammerListObject(link))
                continue; // an object of another class is no definition of this place
            // Held by the unique_ptr until the link has taken it over, so an exception from SetObj
            // does not leak the definition.
            std::unique_ptr<TKammerDef> made(dynamic_cast<TKammerDef*>(CreateNode(*link->GetLinkClass())));
            if (!made)
                continue;
            // The link registers the new definition in the owner's segment, which owns it.
            link->SetObj(made.get());
            // Ownership is given up only after SetObj; from here on the segment is responsible for
            // the object.
            def = made.release();
        }
        // Place 0 becomes chamber 1, place 1 chamber 2. This is reached for found and newly made
        // definitions alike, but not for skipped places.
        def->SetKammerIndex(i + 1);
    }
}

// --- the kinds -------------------------------------------------------------------------------

TKammerListDefLinkGrpVU1::TKammerListDefLinkGrpVU1(TNLCustomNode* parent)
    : TKammerListDefLinkGrp(parent), m_kammer1Link(new TVUKammerDefLink(this))
{
}
// The order matters: ReleasePlaceParents still reads the link. std::exchange then clears the
// member before the delete runs, so GetKammerDefLink answers null for a link that is being
// destroyed.
TKammerListDefLinkGrpVU1::~TKammerListDefLinkGrpVU1()
{
    ReleasePlaceParents();
    delete std::exchange(m_kammer1Link, nullptr);
}
TNLCustomLink* TKammerListDefLinkGrpVU1::GetKammerDefLink(int32_t index) const
{
    // The valid indexes have to agree with GetCount, which bounds the loops in Setup and
    // ReleasePlaceParents.
    return index == 0 ? m_kammer1Link : nullptr;
}
TVUKammerDef* TKammerListDefLinkGrpVU1::KammerDef1() const { return KammerListLinked(m_kammer1Link); }
// Changes the link alone; the definition's parent and index follow at the next Setup.
void TKammerListDefLinkGrpVU1::SetKammerDef1(TVUKammerDef* def) { m_kammer1Link->SetTypedObject(def); }

TKammerListDefLinkGrpVU2::TKammerListDefLinkGrpVU2(TNLCustomNode* parent)
    : TKammerListDefLinkGrp(parent), m_kammer1Link(new TVUKammerDefLink(this)), m_kammer2Link(new TVUKammerDefLink(this))
{
}
// Both links must still exist while the parents are released, so neither delete may move up.
TKammerListDefLinkGrpVU2::~TKammerListDefLinkGrpVU2()
{
    ReleasePlaceParents();
    delete std::exchange(m_kammer1Link, nullptr);
    delete std::exchange(m_kammer2Link, nullptr);
}
TNLCustomLink* TKammerListDefLinkGrpVU2::GetKammerDefLink(int32_t index) const
{
    switch (index) {
    case 0: return m_kammer1Link;
    case 1: return m_kammer2Link;
    default: return nullptr;
    }
}
TVUKammerDef* TKammerListDefLinkGrpVU2::KammerDef1() const { return KammerListLinked(m_kammer1Link); }
void TKammerListDefLinkGrpVU2::SetKammerDef1(TVUKammerDef* def) { m_kammer1Link->SetTypedObject(def); }
TVUKammerDef* TKammerListDefLinkGrpVU2::KammerDef2() const { return KammerListLinked(m_kammer2Link); }
void TKammerListDefLinkGrpVU2::SetKammerDef2(TVUKammerDef* def) { m_kammer2Link->SetTypedObject(def); }

// The two places differ in class. As TCUZKammerDef derives from TCUKammerDef, the second place
// would also accept a definition with a partition plate, whereas the first insists on one.
TKammerListDefLinkGrpDK::TKammerListDefLinkGrpDK(TNLCustomNode* parent)
    : TKammerListDefLinkGrp(parent), m_kammer1Link(new TCUZKammerDefLink(this)), m_kammer2Link(new TCUKammerDefLink(this))
{
}
TKammerListDefLinkGrpDK::~TKammerListDefLinkGrpDK()
{
    ReleasePlaceParents();
    delete std::exchange(m_kammer1Link, nullptr);
    delete std::exchange(m_kammer2Link, nullptr);
}
TNLCustomLink* TKammerListDefLinkGrpDK::GetKammerDefLink(int32_t index) const
{
    switch (index) {
    case 0: return m_kammer1Link;
    case 1: return m_kammer2Link;
    default: return nullptr;
    }
}
TCUZKammerDef* TKammerListDefLinkGrpDK::KammerDef1() const { return KammerListLinked(m_kammer1Link); }
void TKammerListDefLinkGrpDK::SetKammerDef1(TCUZKammerDef* def) { m_kammer1Link->SetTypedObject(def); }
TCUKammerDef* TKammerListDefLinkGrpDK::KammerDef2() const { return KammerListLinked(m_kammer2Link); }
void TKammerListDefLinkGrpDK::SetKammerDef2(TCUKammerDef* def) { m_kammer2Link->SetTypedObject(def); }

// The tube lists work like the square ones and differ in the class of their links, which also
// decides what Setup creates for an empty place.
TKammerListDefLinkGrpR1::TKammerListDefLinkGrpR1(TNLCustomNode* parent)
    : TKammerListDefLinkGrp(parent), m_kammer1Link(new TRohrKammerDefLink(this))
{
}
TKammerListDefLinkGrpR1::~TKammerListDefLinkGrpR1()
{
    ReleasePlaceParents();
    delete std::exchange(m_kammer1Link, nullptr);
}
TNLCustomLink* TKammerListDefLinkGrpR1::GetKammerDefLink(int32_t index) const
{
    return index == 0 ? m_kammer1Link : nullptr;
}
TRohrKammerDef* TKammerListDefLinkGrpR1::KammerDef1() const { return KammerListLinked(m_kammer1Link); }
void TKammerListDefLinkGrpR1::SetKammerDef1(TRohrKammerDef* def) { m_kammer1Link->SetTypedObject(def); }

TKammerListDefLinkGrpR2::TKammerListDefLinkGrpR2(TNLCustomNode* parent)
    : TKammerListDefLinkGrp(parent), m_kammer1Link(new TRohrKammerDefLink(this)), m_kammer2Link(new TRohrKammerDefLink(this))
{
}
TKammerListDefLinkGrpR2::~TKammerListDefLinkGrpR2()
{
    ReleasePlaceParents();
    delete std::exchange(m_kammer1Link, nullptr);
    delete std::exchange(m_kammer2Link, nullptr);
}
TNLCustomLink* TKammerListDefLinkGrpR2::GetKammerDefLink(int32_t index) const
{
    switch (index) {
    case 0: return m_kammer1Link;
    case 1: return m_kammer2Link;
    default: return nullptr;
    }
}
TRohrKammerDef* TKammerListDefLinkGrpR2::KammerDef1() const { return KammerListLinked(m_kammer1Link); }
void TKammerListDefLinkGrpR2::SetKammerDef1(TRohrKammerDef* def) { m_kammer1Link->SetTypedObject(def); }
TRohrKammerDef* TKammerListDefLinkGrpR2::KammerDef2() const { return KammerListLinked(m_kammer2Link); }
void TKammerListDefLinkGrpR2::SetKammerDef2(TRohrKammerDef* def) { m_kammer2Link->SetTypedObject(def); }

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TKammerListDefLinkGrp, "TDB40.Product.Def.Kammer") {}

// The places are stored links; a copy of the list copies the linked definitions.
NL_REGISTER_CLASS(TKammerListDefLinkGrpVU1, "TDB40.Product.Def.Kammer")
{
    using C = TKammerListDefLinkGrpVU1;
    // The field stores the link; the KammerDef1 property below gives access to the linked
    // definition and has no IO of its own.
    c.Field(u"FKammer1Link", &C::m_kammer1Link).IO().Attr<DeepCopyAttribute>();
    c.Property(u"KammerDef1", &C::KammerDef1, &C::SetKammerDef1);
}

NL_REGISTER_CLASS(TKammerListDefLinkGrpVU2, "TDB40.Product.Def.Kammer")
{
    using C = TKammerListDefLinkGrpVU2;
    c.Field(u"FKammer1Link", &C::m_kammer1Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FKammer2Link", &C::m_kammer2Link).IO().Attr<DeepCopyAttribute>();
    c.Property(u"KammerDef1", &C::KammerDef1, &C::SetKammerDef1);
    c.Property(u"KammerDef2", &C::KammerDef2, &C::SetKammerDef2);
}

NL_REGISTER_CLASS(TKammerListDefLinkGrpDK, "TDB40.Product.Def.Kammer")
{
    using C = TKammerListDefLinkGrpDK;
    // Each place is stored under its own field name, so the two chambers keep their order when the
    // list is read back.
    c.Field(u"FKammer1Link", &C::m_kammer1Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FKammer2Link", &C::m_kammer2Link).IO().Attr<DeepCopyAttribute>();
    c.Property(u"KammerDef1", &C::KammerDef1, &C::SetKammerDef1);
    c.Property(u"KammerDef2", &C::KammerDef2, &C::SetKammerDef2);
}

NL_REGISTER_CLASS(TKammerListDefLinkGrpR1, "TDB40.Product.Def.Kammer")
{
    using C = TKammerListDefLinkGrpR1;
    c.Field(u"FKammer1Link", &C::m_kammer1Link).IO().Attr<DeepCopyAttribute>();
    c.Property(u"KammerDef1", &C::KammerDef1, &C::SetKammerDef1);
}

NL_REGISTER_CLASS(TKammerListDefLinkGrpR2, "TDB40.Product.Def.Kammer")
{
    using C = TKammerListDefLinkGrpR2;
    c.Field(u"FKammer1Link", &C::m_kammer1Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FKammer2Link", &C::m_kammer2Link).IO().Attr<DeepCopyAttribute>();
    c.Property(u"KammerDef1", &C::KammerDef1, &C::SetKammerDef1);
    c.Property(u"KammerDef2", &C::KammerDef2, &C::SetKammerDef2);
}

// Covers the list classes only; the definitions they link and the link types are handled by
// RegisterTypesOfTDB40ProductDefKammer.
void RegisterTypesOfTDB40ProductDefKammerList()
{
    TypeOf<TKammerListDefLinkGrp>();
    TypeOf<TKammerListDefLinkGrpVU1>();
    TypeOf<TKammerListDefLinkGrpVU2>();
    TypeOf<TKammerListDefLinkGrpDK>();
    TypeOf<TKammerListDefLinkGrpR1>();
    TypeOf<TKammerListDefLinkGrpR2>();
}

} // namespace tdb40
