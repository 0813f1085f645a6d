/*
 * Gives the model attributes their text form, their copying and their cloning. Clone asks the
 * virtual NewInstance for an empty attribute of the same class and lets the virtual Assign fill
 * it. The Assign overrides cast the source to their own class first and leave the target unchanged
 * when it does not match. A new data member therefore has to be added to its class's Assign, or
 * clones come out with the default value.
 */
#include "nlib/core/TNLCustomAttribute.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

using namespace Qt::StringLiterals;

namespace nlib {

// The base has no arguments to copy. The marker attributes inherit this, so their clones are
// simply new instances.
void TNLCustomAttribute::Assign(const TNLCustomAttribute&) {}

std::unique_ptr<TNLCustomAttribute> TNLCustomAttribute::NewInstance() const
{
    // A direct descendant without the override that NL_DETAIL_ATTRIBUTE supplies would be cloned
    // as this base class and lose its arguments.
    return std::make_unique<TNLCustomAttribute>();
}

std::unique_ptr<TNLCustomAttribute> TNLCustomAttribute::Clone() const
{
    std::unique_ptr<TNLCustomAttribute> copy = NewInstance();
    // Dispatches on the class of the copy, which is why NewInstance must give the same class as
    // this attribute.
    copy->Assign(*this);
    return copy;
}

QString XMLAttribute::GetText() const
{
    // True is written as -1, not 1: the name "id" with true gives XMLName = "id", AsAttribute =
    // -1.
    return nlib::Format(u"XMLName = \"%s\", AsAttribute = %s", {m_xmlName, m_asAttribute ? u"-1"_s : u"0"_s});
}

void XMLAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const XMLAttribute*>(&source)) {
        m_xmlName = s->m_xmlName;
        m_asAttribute = s->m_asAttribute;
    }
}

QString CaptionAttribute::GetText() const
{
    return nlib::Format(u"Caption = \"%s\", ShortCaption = \"%s\"", {m_caption, m_shortCaption});
}

void CaptionAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const CaptionAttribute*>(&source)) {
        m_caption = s->m_caption;
        m_shortCaption = s->m_shortCaption;
    }
}

QString EnumCaptionAttribute::GetText() const
{
    return nlib::Format(u"Value = %d, Caption = \"%s\", ShortCaption = \"%s\"", {m_value, m_caption, m_shortCaption});
}

void EnumCaptionAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const EnumCaptionAttribute*>(&source)) {
        m_value = s->m_value;
        m_caption = s->m_caption;
        m_shortCaption = s->m_shortCaption;
    }
}

ClassEnumAttribute::ClassEnumAttribute(const TypeInfo* enumClass, QStringView caption)
    : m_enumClass(enumClass), m_caption(caption.toString())
{
    // A null class or the root class keeps the empty caption; the null test also guards the calls
    // below.
    if (m_caption.isEmpty() && enumClass && enumClass != &TObject::StaticType()) {
        // Looks at the class itself, not its ancestors, so a subclass without its own caption
        // shows its class name rather than an inherited label. A declared caption that is empty is
        // still taken and does not fall back to the name.
        const CaptionAttribute* own = enumClass->ClassAttribute<CaptionAttribute>();
        m_caption = own ? own->Caption() : enumClass->Name();
    }
}

QString ClassEnumAttribute::GetText() const
{
    if (!m_enumClass)
        return nlib::Format(u"Class = nil, Caption = \"%s\"", {m_caption});
    return nlib::Format(u"Class = %s, Caption = \"%s\"", {m_enumClass->Name(), m_caption});
}

void ClassEnumAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const ClassEnumAttribute*>(&source)) {
        // Copies the pointer alone; both attributes then refer to the same type description.
        m_enumClass = s->m_enumClass;
        m_caption = s->m_caption;
    }
}

QString DescriptionAttribute::GetText() const
{
    return nlib::Format(u"Description = \"%s\"", {m_description});
}

void DescriptionAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const DescriptionAttribute*>(&source))
        m_description = s->m_description;
}

QString ImageIndexAttribute::GetText() const
{
    return nlib::Format(u"ImageIndex = %d, SelectIndex = %d", {m_imageIndex, m_selectIndex});
}

void ImageIndexAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const ImageIndexAttribute*>(&source)) {
        m_imageIndex = s->m_imageIndex;
        m_selectIndex = s->m_selectIndex;
    }
}

QString CategoryAttribute::GetText() const
{
    return nlib::Format(u"Category = \"%s\", Sort= %d", {m_category, m_sort});
}

void CategoryAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const CategoryAttribute*>(&source)) {
        m_category = s->m_category;
        m_sort = s->m_sort;
    }
}

QString FormatAttribute::UnitExpr() const
{
    QString unit = m_format;
    // Removes these characters everywhere, not just in the number part: "0.0 m/100" gives "m/1".
    // Other placeholders stay, so "#0.0 kg" gives "# kg".
    unit.remove(u'0').remove(u'.');
    return unit.trimmed();
}

QString FormatAttribute::GetText() const
{
    return nlib::Format(u"Format = \"%s\"", {m_format});
}

void FormatAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const FormatAttribute*>(&source))
        m_format = s->m_format;
}

// The segment starts at -1, meaning any, whereas the parameterless constructor leaves it 0.
LinkFilterAttribute::LinkFilterAttribute(const TypeInfo& classOrSubClassType) : m_segmentID(-1)
{
    // Every kind other than a class lands in the sub-class type; the kind is not checked to be an
    // enumeration.
    if (classOrSubClassType.Kind() == TTypeKind::tkClass)
        m_filterClass = &classOrSubClassType;
    else
        m_subClassType = &classOrSubClassType;
}

QString LinkFilterAttribute::GetText() const
{
    // An unset class or type appears as an empty name, which also avoids calling Name on a null
    // pointer.
    return nlib::Format(u"FilterClass = %s, SubClassType = %s, SegmentID = %d",
                        {m_filterClass ? m_filterClass->Name() : QString(),
                         m_subClassType ? m_subClassType->Name() : QString(), m_segmentID});
}

void LinkFilterAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const LinkFilterAttribute*>(&source)) {
        m_filterClass = s->m_filterClass;
        m_subClassType = s->m_subClassType;
        m_segmentID = s->m_segmentID;
    }
}

QString EditAttribute::GetText() const
{
    return nlib::Format(u"SortValue = %d", {m_sortValue});
}

void EditAttribute::Assign(const TNLCustomAttribute& source)
{
    // Also serves DebugEditAttribute, which adds no data. A MemoEditAttribute is accepted as
    // source too, but gives its sort value alone.
    if (auto* s = dynamic_cast<const EditAttribute*>(&source))
        m_sortValue = s->m_sortValue;
}

QString MemoEditAttribute::GetText() const
{
    // The sort value and word wrap are left out, so attributes that differ only there have the
    // same text.
    return nlib::Format(u"MinVisibleLineCount = %d, MaxVisibleLineCount = %d",
                        {m_minVisibleLineCount, m_maxVisibleLineCount});
}

void MemoEditAttribute::Assign(const TNLCustomAttribute& source)
{
    // A plain EditAttribute fails this cast and changes nothing, not even the sort value. That
    // value is copied here directly because the base Assign is not called.
    if (auto* s = dynamic_cast<const MemoEditAttribute*>(&source)) {
        m_sortValue = s->m_sortValue;
        m_minVisibleLineCount = s->m_minVisibleLineCount;
        m_maxVisibleLineCount = s->m_maxVisibleLineCount;
        m_wordWrap = s->m_wordWrap;
    }
}

QString VisibilityAttribute::GetText() const
{
    QStringList names;
    const TypeInfo& kinds = TypeOf<TNLEditorKind>();
    // The upper bound is inclusive, and the 64-bit counter can step past it without wrapping as a
    // narrow enumeration type might. An empty set gives an empty text.
    for (int64_t i = kinds.MinValue(); i <= kinds.MaxValue(); ++i)
        if (m_visibility.Contains(TNLEditorKind(i)))
            names.append(kinds.EnumName(i));
    return names.join(u", ");
}

void VisibilityAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const VisibilityAttribute*>(&source))
        m_visibility = s->m_visibility;
}

QString DetailLevelAttribute::GetText() const
{
    // The levels are cast to int, so the text shows ordinals rather than enumerator names.
    return nlib::Format(u"FListDetailLevel = \"%d\", FGridDetailLevel = \"%d\"",
                        {int(m_listDetailLevel), int(m_gridDetailLevel)});
}

void DetailLevelAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const DetailLevelAttribute*>(&source)) {
        m_listDetailLevel = s->m_listDetailLevel;
        m_gridDetailLevel = s->m_gridDetailLevel;
    }
}

// This class copies its arguments but has no GetText of its own, so Text() gives whatever the
// inherited one returns.
void ConditionAttribute::Assign(const TNLCustomAttribute& source)
{
    if (auto* s = dynamic_cast<const ConditionAttribute*>(&source)) {
        m_condition = s->m_condition;
        m_state = s->m_state;
    }
}

NL_REGISTER_ENUM(TNLCondition, "NLib5Classes")
{
    // The list carries no values, so names match enumerators by position: GreaterZero has value 3
    // and is the fourth name. An enumerator added or moved in the header needs the same change
    // here.
    e.Names({u"None", u"NotEmpty", u"NotZero", u"GreaterZero", u"GreaterOrEqualZero", u"LowerZero",
             u"LowerOrEqualZero"});
}

NL_REGISTER_ENUM(TNLConditionState, "NLib5Classes")
{
    // Follows the same positional rule: Warning has value 2 and is the third name.
    e.Names({u"None", u"Info", u"Warning", u"Error"});
}

} // namespace nlib
