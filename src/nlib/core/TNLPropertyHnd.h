#pragma once

namespace nlib {

class PropertyInfo;
class TNLCustomObject;
class TypeInfo;

/// The inspector's questions an object answers about its properties.
class INLPropertyHnd {
public:
    virtual bool IsReadOnly(const PropertyInfo& property) = 0;
    virtual bool EnumClassFilter(const PropertyInfo& property, const TypeInfo& enumClass) = 0;

protected:
    ~INLPropertyHnd() = default;
};

/// The property handler aggregated into an object: a model class that makes properties
/// read-only or restricts the classes a class-choice property offers overrides the two
/// questions. Lives as long as its owner; not reference-counted.
class TNLPropertyHnd : public INLPropertyHnd {
public:
    explicit TNLPropertyHnd(TNLCustomObject* owner) : m_owner(owner) {}
    virtual ~TNLPropertyHnd() = default;
    TNLCustomObject* Owner() const { return m_owner; }
    /// False here.
    bool IsReadOnly(const PropertyInfo& property) override { return false; }
    /// True here.
    bool EnumClassFilter(const PropertyInfo& property, const TypeInfo& enumClass) override { return true; }

private:
    TNLCustomObject* m_owner;
};

} // namespace nlib
