#pragma once

#include "nlib/core/TObject.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {

class LinkFilterAttribute;
class MethodInfo;
class TNLCustomObject;

/// Decides which objects a link property may point to: objects of a basis class, optionally
/// restricted to listed classes (each with a segment, -1 for any), to the sub-classes the
/// reference object has, and to what the reference object's method "RTTI_Filter_<name>"
/// (one object parameter, boolean result) accepts. The parameter may be a pointer to any
/// class (`bool RTTI_Filter_Profil(TProfil* candidate) const`): an object not of that class
/// is refused without calling the method.
class TLinkFilter {
public:
    struct TClassEntry {
        const TypeInfo* Class = nullptr;
        int32_t SegmentID = -1;
    };
    struct TSubClassEntry {
        const TypeInfo* SubClassType = nullptr;
        int32_t SubClass = -1;
    };

    TLinkFilter(const QString& name, const TypeInfo& basisClass);

    const QString& Name() const { return m_name; }
    const TypeInfo& BasisClass() const { return *m_basisClass; }
    TNLCustomObject* RefObject() const { return m_refObject; }
    const std::vector<TClassEntry>& ClassList() const { return m_classList; }
    const std::vector<TSubClassEntry>& SubClassList() const { return m_subClassList; }
    bool HasFilterMethod() const { return m_filterMethod != nullptr; }

    /// Takes a filter attribute: its class (which must be the basis class or derive from it,
    /// else EAssertionFailed "Assertion fehlgeschlagen"; a class listed already is not added
    /// again) and its sub-class type (once).
    void Add(const LinkFilterAttribute& filter);
    /// Binds the reference object: its filter method and the sub-classes it has.
    void PrepareCheck(TNLCustomObject* refObject);
    /// True without class entries, or when an entry's segment is -1 or the segment ID.
    bool CheckSegment(uint16_t segmentID) const;
    /// Basis class, class list, sub-classes and filter method all accept the object.
    bool Check(TNLCustomObject* object) const;

private:
    QString m_name;
    TNLCustomObject* m_refObject = nullptr;
    const MethodInfo* m_filterMethod = nullptr;
    const TypeInfo* m_basisClass;
    std::vector<TClassEntry> m_classList;
    std::vector<TSubClassEntry> m_subClassList;
};

} // namespace nlib
