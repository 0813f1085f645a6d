#pragma once

#include "nlib/core/Rtti.h"

namespace nlib {

/// Root of every registered class: a polymorphic object that knows its type description.
/// Objects are not copyable; their lifetime follows their owner.
class TObject {
public:
    using inherited = void;

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static const TypeInfo& StaticType();
    static void RegisterRtti(ClassBuilder<TObject>& c);
    /// The description of the object's own class.
    virtual const TypeInfo& ClassType() const;
    /// Runs after the constructor of the most derived class when a factory of the registry
    /// creates the object: the place for work that needs virtual calls.
    virtual void AfterConstruction() {}

    /// The bare class name ("TNLNode").
    const QString& ClassName() const { return ClassType().Name(); }
    /// Unit + "." + class name.
    const QString& QualifiedClassName() const { return ClassType().QualifiedName(); }
    /// The object's class is `type` or derives from it.
    bool InheritsFrom(const TypeInfo& type) const { return ClassType().InheritsFrom(type); }

    friend const TypeInfo& NLTypeOf(TypeTag<TObject>) { return TObject::StaticType(); }
};

} // namespace nlib
