#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TCustomAttribute.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>

namespace nlib {

/// Base of the model attributes through which classes, properties and fields describe
/// themselves to the user interface and the object streams. Text describes the arguments;
/// Assign copies them from an attribute of the same class (or a derived one); Clone makes a
/// new attribute of the same class with the parameterless constructor and assigns this one.
class TNLCustomAttribute : public TCustomAttribute {
public:
    QString AttributeName() const override { return QStringLiteral("TNLCustomAttribute"); }
    QString Text() const { return GetText(); }
    virtual void Assign(const TNLCustomAttribute& source);
    std::unique_ptr<TNLCustomAttribute> Clone() const;

protected:
    virtual std::unique_ptr<TNLCustomAttribute> NewInstance() const;
};

#define NL_DETAIL_ATTRIBUTE(Class)                                                               \
public:                                                                                          \
    QString AttributeName() const override { return QStringLiteral(#Class); }                    \
                                                                                                 \
protected:                                                                                       \
    std::unique_ptr<TNLCustomAttribute> NewInstance() const override { return std::make_unique<Class>(); } \
                                                                                                 \
public:

/// Marks a field for the XML of marked fields; the element is named XMLName or, when that is
/// empty, after the field.
class XMLAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(XMLAttribute)
    XMLAttribute() = default;
    XMLAttribute(QStringView xmlName, bool asAttribute) : m_xmlName(xmlName.toString()), m_asAttribute(asAttribute) {}
    const QString& XMLName() const { return m_xmlName; }
    bool AsAttribute() const { return m_asAttribute; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    QString m_xmlName;
    bool m_asAttribute = false;
};

/// On a class the default name of its objects, on a property its label.
class CaptionAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(CaptionAttribute)
    CaptionAttribute() = default;
    CaptionAttribute(QStringView caption, QStringView shortCaption)
        : m_caption(caption.toString()), m_shortCaption(shortCaption.toString()) {}
    const QString& Caption() const { return m_caption; }
    const QString& ShortCaption() const { return m_shortCaption; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    QString m_caption;
    QString m_shortCaption;
};

/// The label of one enumeration value.
class EnumCaptionAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(EnumCaptionAttribute)
    EnumCaptionAttribute() = default;
    EnumCaptionAttribute(int32_t value, QStringView caption, QStringView shortCaption)
        : m_value(value), m_caption(caption.toString()), m_shortCaption(shortCaption.toString()) {}
    int32_t Value() const { return m_value; }
    const QString& Caption() const { return m_caption; }
    const QString& ShortCaption() const { return m_shortCaption; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    int32_t m_value = 0;
    QString m_caption;
    QString m_shortCaption;
};

/// A class offered as a choice, with its label.
class ClassEnumAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(ClassEnumAttribute)
    ClassEnumAttribute() = default;
    /// An empty caption takes the caption declared on the class itself, else the class name
    /// (nothing for no class or the root class).
    ClassEnumAttribute(const TypeInfo* enumClass, QStringView caption);
    const TypeInfo* EnumClass() const { return m_enumClass; }
    const QString& Caption() const { return m_caption; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    const TypeInfo* m_enumClass = nullptr;
    QString m_caption;
};

/// A help text.
class DescriptionAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(DescriptionAttribute)
    DescriptionAttribute() = default;
    explicit DescriptionAttribute(QStringView description) : m_description(description.toString()) {}
    const QString& Description() const { return m_description; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    QString m_description;
};

/// On a class: the image of its objects.
class ImageIndexAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(ImageIndexAttribute)
    ImageIndexAttribute() = default;
    ImageIndexAttribute(int32_t imageIndex, int32_t selectIndex) : m_imageIndex(imageIndex), m_selectIndex(selectIndex) {}
    int32_t ImageIndex() const { return m_imageIndex; }
    int32_t SelectIndex() const { return m_selectIndex; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    int32_t m_imageIndex = 0;
    int32_t m_selectIndex = 0;
};

/// The inspector group of a property and its sort position.
class CategoryAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(CategoryAttribute)
    CategoryAttribute() = default;
    CategoryAttribute(QStringView category, int32_t sort) : m_category(category.toString()), m_sort(sort) {}
    const QString& Category() const { return m_category; }
    int32_t Sort() const { return m_sort; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    QString m_category;
    int32_t m_sort = 0;
};

/// A display format ("0.00 mm").
class FormatAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(FormatAttribute)
    FormatAttribute() = default;
    explicit FormatAttribute(QStringView format) : m_format(format.toString()) {}
    const QString& Format() const { return m_format; }
    /// The format without its "0" and "." characters, trimmed: "0.00 mm" gives "mm".
    QString UnitExpr() const;
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    QString m_format;
};

/// Restricts the targets of a link property: a class (with a segment, -1 for any) and/or an
/// enumeration whose sub-class value the targets must share with the reference object.
class LinkFilterAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(LinkFilterAttribute)
    LinkFilterAttribute() = default;
    /// An enumeration gives the sub-class type (no filter class); a class gives the filter
    /// class (no sub-class type); the segment is -1 either way.
    explicit LinkFilterAttribute(const TypeInfo& classOrSubClassType);
    LinkFilterAttribute(const TypeInfo* filterClass, int32_t segmentID)
        : m_filterClass(filterClass), m_segmentID(segmentID) {}
    LinkFilterAttribute(const TypeInfo* filterClass, int32_t segmentID, const TypeInfo* subClassType)
        : m_filterClass(filterClass), m_subClassType(subClassType), m_segmentID(segmentID) {}
    const TypeInfo* FilterClass() const { return m_filterClass; }
    const TypeInfo* SubClassType() const { return m_subClassType; }
    int32_t SegmentID() const { return m_segmentID; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    const TypeInfo* m_filterClass = nullptr;
    const TypeInfo* m_subClassType = nullptr;
    int32_t m_segmentID = 0;
};

/// Editable in the inspector, at a sort position.
class EditAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(EditAttribute)
    EditAttribute() = default;
    explicit EditAttribute(int32_t sortValue) : m_sortValue(sortValue) {}
    int32_t SortValue() const { return m_sortValue; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

protected:
    int32_t m_sortValue = 0;
};

/// Edited as a multi-line text.
class MemoEditAttribute : public EditAttribute {
    NL_DETAIL_ATTRIBUTE(MemoEditAttribute)
    MemoEditAttribute() = default;
    MemoEditAttribute(int32_t sortValue, int32_t minVisibleLineCount, int32_t maxVisibleLineCount, bool wordWrap)
        : EditAttribute(sortValue), m_minVisibleLineCount(minVisibleLineCount),
          m_maxVisibleLineCount(maxVisibleLineCount), m_wordWrap(wordWrap) {}
    int32_t MinVisibleLineCount() const { return m_minVisibleLineCount; }
    int32_t MaxVisibleLineCount() const { return m_maxVisibleLineCount; }
    bool WordWrap() const { return m_wordWrap; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    int32_t m_minVisibleLineCount = 0;
    int32_t m_maxVisibleLineCount = 0;
    bool m_wordWrap = false;
};

/// Shown only in debugging inspectors.
class DebugEditAttribute : public EditAttribute {
    NL_DETAIL_ATTRIBUTE(DebugEditAttribute)
    DebugEditAttribute() = default;
    explicit DebugEditAttribute(int32_t sortValue) : EditAttribute(sortValue) {}
};

/// The editor kinds in which a property shows.
class VisibilityAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(VisibilityAttribute)
    VisibilityAttribute() = default;
    explicit VisibilityAttribute(TNLEditorKinds visibility) : m_visibility(visibility) {}
    TNLEditorKinds Visibility() const { return m_visibility; }
    /// The names of the kinds present, in ordinal order, joined by ", ".
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    TNLEditorKinds m_visibility;
};

/// From which detail level a property shows in lists and in grids.
class DetailLevelAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(DetailLevelAttribute)
    DetailLevelAttribute() = default;
    DetailLevelAttribute(TNLDetailLevel listDetailLevel, TNLDetailLevel gridDetailLevel)
        : m_listDetailLevel(listDetailLevel), m_gridDetailLevel(gridDetailLevel) {}
    TNLDetailLevel ListDetailLevel() const { return m_listDetailLevel; }
    TNLDetailLevel GridDetailLevel() const { return m_gridDetailLevel; }
    QString GetText() const override;
    void Assign(const TNLCustomAttribute& source) override;

private:
    TNLDetailLevel m_listDetailLevel = TNLDetailLevel::dlNone;
    TNLDetailLevel m_gridDetailLevel = TNLDetailLevel::dlNone;
};

/// The condition a value must meet.
enum class TNLCondition : uint8_t {
    None, NotEmpty, NotZero, GreaterZero, GreaterOrEqualZero, LowerZero, LowerOrEqualZero
};
NL_DECLARE_TYPE(TNLCondition)
/// The message state when a condition is not met.
enum class TNLConditionState : uint8_t { None, Info, Warning, Error };
NL_DECLARE_TYPE(TNLConditionState)

/// A condition the value must meet and the message state when it does not.
class ConditionAttribute : public TNLCustomAttribute {
    NL_DETAIL_ATTRIBUTE(ConditionAttribute)
    ConditionAttribute() = default;
    ConditionAttribute(TNLCondition condition, TNLConditionState state) : m_condition(condition), m_state(state) {}
    TNLCondition Condition() const { return m_condition; }
    TNLConditionState State() const { return m_state; }
    void Assign(const TNLCustomAttribute& source) override;

private:
    TNLCondition m_condition = TNLCondition::None;
    TNLConditionState m_state = TNLConditionState::None;
};

/// Markers without arguments.
#define NL_DETAIL_MARKER(Class)                                                                  \
    class Class : public TNLCustomAttribute {                                                    \
        NL_DETAIL_ATTRIBUTE(Class)                                                               \
    };
/// Shown without editing.
NL_DETAIL_MARKER(ReadOnlyAttribute)
/// The parent back reference of a node; not a stored child.
NL_DETAIL_MARKER(ParentAttribute)
/// An owner back reference; not a stored child.
NL_DETAIL_MARKER(OwnerAttribute)
/// Read by the object streams.
NL_DETAIL_MARKER(TempAttribute)
/// Read by the copy of values.
NL_DETAIL_MARKER(DeepCopyAttribute)
/// Read by the review marks.
NL_DETAIL_MARKER(ReviewAttribute)
#undef NL_DETAIL_MARKER

/// The attribute of class A (or derived) declared on the class itself; nullptr when none.
template<class A> const A* GetClassAttribute(const TypeInfo& cls) { return cls.ClassAttribute<A>(); }
/// The same on the class, then on each ancestor; the first found wins.
template<class A> const A* FindClassAttribute(const TypeInfo& cls) { return cls.FindClassAttribute<A>(); }

} // namespace nlib
