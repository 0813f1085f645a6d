/*
 * Links a node to an object through a 64-bit ID that the owner above the node resolves and counts.
 * Reading the target, changing it and counting a loaded ID go through GetOwner, which caches the
 * owner on first success; the destructor relies on that cache. The stream hooks carry the ID
 * alone, and the registrations expose the classes to the type registry.
 */
#include "nlib/core/TNLCommonLink.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomLink.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLTypeDefList.h"

using namespace Qt::StringLiterals;

namespace nlib {

TNLOwner* TNLCommonLink::GetOwner()
{
    if (m_owner)
        return m_owner;
    if (!m_parent)
        throw EAssertionFailed(u"Parent=nil on TNLCommonLink.GetOwner"_s);
    // A failed cast leaves m_owner null, so the call after an exception searches again.
    m_owner = dynamic_cast<TNLOwner*>(m_parent->GetOwner());
    if (!m_owner)
        throw EAssertionFailed(u"Owner=nil on TNLCommonLink.GetOwner"_s);
    return m_owner;
}

void TNLCommonLink::Change()
{
    if (m_parent)
        m_parent->Change();
}

namespace {
/// A link class under a parent that is none or a node.
TObject* CreateCommonLink(const TypeInfo& cls, TObject* parent)
{
    if (!cls.InheritsFrom(TNLCommonLink::StaticType()) || !cls.CanCreateWithParent())
        return nullptr;
    // The factory receives a plain TObject pointer, so a parent that is not a node is refused
    // beforehand; a null parent passes.
    if (parent && !dynamic_cast<TNLCustomNode*>(parent))
        return nullptr;
    return cls.CreateWithParent(parent);
}
} // namespace

void TNLCommonLink::RegisterObjectCreator()
{
    TNLTypeDefList::RegisterObjectCreator(StaticType(), &CreateCommonLink);
}

TNLCustomLink::~TNLCustomLink()
{
    // GetOwner could throw here. SetObj and RTTI_PreLoad both resolve the owner first, so a
    // reference they counted has it cached.
    if (TNLOwner* owner = ResolvedOwner()) {
        int64_t id = m_id;
        // An ID that was read but never counted (its object was nowhere to be found) has
        // nothing to release; the owner's complaint must not escape a destructor.
        try {
            owner->SetObj(nullptr, id);
        } catch (const Exception&) {
        }
    }
}

TNLCustomObject* TNLCustomLink::Obj() { return GetOwner()->GetObj(m_id); }

void TNLCustomLink::SetObj(TNLCustomObject* obj)
{
    GetOwner()->SetObj(obj, m_id);
    // Comes last, so an exception from the owner leaves the parent unnotified.
    Change();
}

void TNLCustomLink::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    m_id = reader.ReadInt64();
    // Needs the ID just read, since the owner counts a reference to that object.
    GetOwner()->IncID(m_id);
    done = true;
}

void TNLCustomLink::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Eight bytes, the width RTTI_PreLoad reads back; the two hooks must change together.
    writer.WriteInt64(m_id);
    done = true;
}

NL_REGISTER_CLASS(TNLCommonLink, "NLib5Classes")
{
    c.Field(u"FParent", &TNLCommonLink::m_parent).Attr<ParentAttribute>();
    c.Field(u"FOwner", &TNLCommonLink::m_owner).Attr<OwnerAttribute>();
}

NL_REGISTER_CLASS(TNLCustomLink, "NLib5Classes")
{
    c.Field(u"FID", &TNLCustomLink::m_id);
    c.Property(u"ID", &TNLCustomLink::ID, &TNLCustomLink::SetID);
    c.Method(u"RTTI_PreLoad", &TNLCustomLink::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TNLCustomLink::RTTI_PreSave);
}

NL_INSTANTIATE_LINK(::nlib::TNLCustomNode)

NL_REGISTER_CLASS(TNLCustomNodeLink, "NLib5Classes") {}

} // namespace nlib
