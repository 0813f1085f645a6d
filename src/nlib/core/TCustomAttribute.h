#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace nlib {

/// Base of every annotation that the type registry attaches to a type, a field, a property or a
/// method. Attributes are immutable once registered and owned by the registry.
class TCustomAttribute {
public:
    virtual ~TCustomAttribute() = default;
    /// The attribute's class name as written in a declaration ("CaptionAttribute").
    virtual QString AttributeName() const = 0;
    /// A descriptive text of the attribute's arguments; empty when it has none.
    virtual QString GetText() const { return {}; }
};

/// The attributes of one declaration, in declaration order.
using TAttributeList = std::vector<const TCustomAttribute*>;

/// The first attribute of the list that is of class A or derives from it; nullptr when none.
template<class A>
const A* FindAttribute(const TAttributeList& attributes)
{
    for (const TCustomAttribute* a : attributes)
        if (auto* found = dynamic_cast<const A*>(a))
            return found;
    return nullptr;
}

/// Marks a field as stored by the object streams.
class IOAttribute : public TCustomAttribute {
public:
    QString AttributeName() const override { return QStringLiteral("IOAttribute"); }
};

/// An earlier stored name that stays readable: on a field an earlier field name, on a type an
/// earlier unit-qualified type name. A declaration may carry several.
class AliasAttribute : public TCustomAttribute {
public:
    explicit AliasAttribute(QStringView alias) : m_alias(alias.toString()) {}
    const QString& Alias() const { return m_alias; }
    QString AttributeName() const override { return QStringLiteral("AliasAttribute"); }
    QString GetText() const override { return m_alias; }

private:
    QString m_alias;
};

} // namespace nlib
