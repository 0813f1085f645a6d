#pragma once

// The declarative form of the parameter nodes' values, included only by their .cpp files: one
// row per stored field, in stored order, with the presentation of its property. The tables are
// written to be read side by side with the list of values they stand for.

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

namespace tdb40::param {

/// One value: the stored field (its property is named without the leading F), the caption
/// (none for nullptr), the category and its sort (none for nullptr), the display format and the
/// description (none for nullptr) and the edit sort; `condition` is the value condition, shown
/// as an error when it does not hold.
template<class C>
struct TParamValue {
    const char16_t* field;
    std::variant<double C::*, int32_t C::*, QString C::*> member;
    const char16_t* caption = nullptr;
    const char16_t* category = nullptr;
    int32_t categorySort = 0;
    const char16_t* format = nullptr;
    const char16_t* description = nullptr;
    int32_t editSort = 0;
    nlib::TNLCondition condition = nlib::TNLCondition::None;
};

namespace detail {

template<class C>
void DeclareProperty(nlib::ClassBuilder<C>& c, const TParamValue<C>& row)
{
    const QString name = QStringView(row.field).mid(1).toString();
    std::visit(
        [&](auto member) {
            auto p = c.Property(name, member);
            if (row.caption)
                p.template Attr<nlib::CaptionAttribute>(row.caption, u"");
            if (row.category)
                p.template Attr<nlib::CategoryAttribute>(row.category, row.categorySort);
            if (row.format)
                p.template Attr<nlib::FormatAttribute>(row.format);
            if (row.description)
                p.template Attr<nlib::DescriptionAttribute>(row.description);
            if (row.condition != nlib::TNLCondition::None)
                p.template Attr<nlib::ConditionAttribute>(row.condition, nlib::TNLConditionState::Error);
            p.template Attr<nlib::EditAttribute>(row.editSort);
        },
        row.member);
}

} // namespace detail

/// The stored fields in table order, then their properties in the same order.
template<class C>
void DeclareValues(nlib::ClassBuilder<C>& c, std::initializer_list<TParamValue<C>> rows)
{
    for (const TParamValue<C>& row : rows)
        std::visit([&](auto member) { c.Field(row.field, member).IO(); }, row.member);
    for (const TParamValue<C>& row : rows)
        detail::DeclareProperty(c, row);
}

/// The stored fields in table order, then their properties in the order of `propertyFields`
/// (field names), for the classes whose inspector order differs from the stored order.
template<class C>
void DeclareValues(nlib::ClassBuilder<C>& c, std::initializer_list<TParamValue<C>> rows,
                   std::initializer_list<const char16_t*> propertyFields)
{
    for (const TParamValue<C>& row : rows)
        std::visit([&](auto member) { c.Field(row.field, member).IO(); }, row.member);
    for (const char16_t* field : propertyFields)
        for (const TParamValue<C>& row : rows)
            if (QStringView(row.field) == QStringView(field))
                detail::DeclareProperty(c, row);
}

} // namespace tdb40::param
