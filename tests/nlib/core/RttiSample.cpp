/*
 * Implements the hooks of the sample types and describes those types to the registry. Each
 * registration block lists names, members and attributes, and RegisterSampleTypes starts the phase
 * that brings them in. The hooks write to the log of the writer they are handed, so a caller can
 * see which hook ran and in what order. Names, their order and the IO marks are expected literally
 * by the registry tests and the golden dump, so a change here has to be carried over there.
 */
#include "RttiSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "TestSupport.h"

namespace nlib::sample {

// Sets done to true where the node's hook sets it to false, so a caller can tell from the flag
// alone which of the two was invoked.
void TSamplePoint::RTTI_PreSave(TSampleWriter& writer, bool& done)
{
    writer.Log.append(QStringLiteral("point ") + Label);
    done = true;
}

// The node owns its box, including one assigned through the registered field FBox. Deleting a null
// pointer is harmless, so a node without a box needs no check.
TSampleNode::~TSampleNode() { delete m_box; }

void TSampleNode::RTTI_PreSave(TSampleWriter& writer, bool& done)
{
    writer.Log.append(QStringLiteral("node ") + Name());
    done = false;
}

void TSampleNode::RTTI_PostSave(TSampleWriter& writer) { writer.Log.append(QStringLiteral("post")); }

// Answers for the one retired name FOldBox by handing out the current box, which may be null. For
// other names it returns false and leaves instance untouched.
bool TSampleNode::RTTI_GetAliasInstance(const QString& fieldName, TObject*& instance)
{
    if (fieldName != u"FOldBox")
        return false;
    instance = m_box;
    return true;
}

NL_REGISTER_ENUM(TSampleColor, "RttiSample")
{
    // The names stand in ordinal order: the first belongs to scRed = 0, the last to scBlue = 2.
    e.Names({u"scRed", u"scGreen", u"scBlue"});
    e.Alias(u"RttiSample.TSampleColour");
}

NL_REGISTER_SET(TSampleColors, "RttiSample", TSampleColor) {}
NL_REGISTER_INTEGER(TSampleColorRef, "RttiSample") {}
NL_REGISTER_STATIC_ARRAY(TSampleTriple, "RttiSample") {}
NL_REGISTER_DYNARRAY(TSampleIDs, "RttiSample") {}

NL_REGISTER_RECORD(TSamplePoint, "RttiSample")
{
    r.Field(u"X", &TSamplePoint::X).IO();
    r.Field(u"Y", &TSamplePoint::Y).IO();
    r.Field(u"Label", &TSamplePoint::Label).IO();
    r.Method(u"RTTI_PreSave", &TSamplePoint::RTTI_PreSave);
}

// The dotted scope becomes part of the qualified name, giving RttiSample.IO.TSampleWriter, so this
// covers names with more than one dot.
NL_REGISTER_CLASS(TSampleWriter, "RttiSample.IO") {}
NL_REGISTER_CLASS(TSampleReader, "RttiSample.IO") {}

NL_REGISTER_CLASS(TSampleBase, "RttiSample")
{
    c.Attr<CaptionAttribute>(u"Basis", u"B").Attr<ImageIndexAttribute>(1, 2);
    // Without IO the field is known to the registry but is not among the stored fields; the same
    // holds for FTemp and for FKind of the node.
    c.Field(u"FParent", &TSampleBase::m_parent).Attr<ParentAttribute>();
    c.Field(u"FObjID", &TSampleBase::m_objID).IO();
    c.Field(u"FStates", &TSampleBase::m_states).IO();
    c.Field(u"FName", &TSampleBase::m_name).IO().Attr<XMLAttribute>(u"", false);
    c.Field(u"FTemp", &TSampleBase::m_temp);
    c.Property(u"Name", &TSampleBase::Name, &TSampleBase::SetName)
        .Attr<DebugEditAttribute>(0)
        .Attr<CategoryAttribute>(u"DEBUG", 9999999);
    // Given a member pointer instead of a getter and setter, the property reads and writes the
    // field directly.
    c.Property(u"ObjID", &TSampleBase::m_objID);
    c.Property(u"Caption", &TSampleBase::Caption);
    c.Property(u"Parent", &TSampleBase::Parent);
    // Visible and Enabled share one getter and setter pair; the number is passed as the index and
    // picks bit 0 or bit 1 of the states.
    c.IndexedProperty(u"Visible", 0, &TSampleBase::GetState, &TSampleBase::SetState);
    c.IndexedProperty(u"Enabled", 1, &TSampleBase::GetState, &TSampleBase::SetState);
}

NL_REGISTER_TEMPLATE_CLASS(TSampleBox, "RttiSample")
{
    c.Field(u"FItem", &TSampleBox<T>::m_item).IO();
    c.Field(u"FCount", &TSampleBox<T>::m_count).IO();
}
// The template block above describes the members for a general T; this line supplies the one
// concrete type that the node's FBox field uses.
NL_INSTANTIATE_TEMPLATE_CLASS(TSampleBox, TSampleNode)

NL_REGISTER_CLASS(TSampleNode, "RttiSample")
{
    c.Attr<CaptionAttribute>(u"Knoten", u"K").Alias(u"RttiSample.TOldNode");
    // The alias keeps the earlier spelling attached to the field, next to the name under which it
    // is found.
    c.Field(u"FColor", &TSampleNode::m_color).IO().Alias(u"FColour");
    c.Field(u"FColors", &TSampleNode::m_colors).IO();
    c.Field(u"FPoint", &TSampleNode::m_point).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FValues", &TSampleNode::m_values).IO();
    c.Field(u"FBox", &TSampleNode::m_box).IO();
    c.Field(u"FLength", &TSampleNode::m_length).IO().Attr<XMLAttribute>(u"Laenge", true);
    c.Field(u"FKind", &TSampleNode::m_kind);
    c.Field(u"FColorRef", &TSampleNode::m_colorRef).IO();
    c.Field(u"FTriple", &TSampleNode::m_triple).IO();
    c.Field(u"FIDs", &TSampleNode::m_ids).IO();
    c.Property(u"Color", &TSampleNode::Color, &TSampleNode::SetColor).Attr<CaptionAttribute>(u"Farbe", u"F");
    c.Property(u"Point", &TSampleNode::m_point);
    c.Property(u"Caption", &TSampleNode::Caption).Visibility(TMemberVisibility::mvPublished);
    c.Method(u"RTTI_Filter_Two", &TSampleNode::RTTI_Filter_Two);
    c.Method(u"RTTI_Filter_Link", &TSampleNode::RTTI_Filter_Link);
    c.Method(u"RTTI_PreSave", &TSampleNode::RTTI_PreSave);
    c.Method(u"RTTI_PostSave", &TSampleNode::RTTI_PostSave);
    c.Method(u"RTTI_GetAliasInstance", &TSampleNode::RTTI_GetAliasInstance);
    c.Method(u"updMain", &TSampleNode::updMain);
    // Registered as protected although the C++ method is public, because the naming of methods
    // goes by the registered visibility.
    c.Method(u"updProtected", &TSampleNode::updProtected).Visibility(TMemberVisibility::mvProtected);
}

NL_REGISTER_CLASS(TSampleDocument, "RttiSample")
{
    c.Property(u"Header", &TSampleDocument::Header, &TSampleDocument::SetHeader);
}

void RegisterSampleTypes()
{
    // Just these three are named; the base, the box and the field types are reachable through the
    // node, and the writer through its hook parameters.
    kp7test::RegisterSamplePhase<TSampleNode, TSampleReader, TSampleDocument>(u"RttiSample");
}

} // namespace nlib::sample
