/*
 * Tests whether an object may be the target of a link, with each configured restriction only
 * narrowing the choice. Add collects the restrictions, PrepareCheck resolves those that depend on
 * the reference object, and Check reads the result without changing it. Sub-class values are
 * stored at PrepareCheck, so it must run again after a later Add or when the reference object's
 * sub-classes change.
 */
#include "nlib/core/TLinkFilter.h"

#include "nlib/util/Exception.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomObject.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

TLinkFilter::TLinkFilter(const QString& name, const TypeInfo& basisClass) : m_name(name), m_basisClass(&basisClass) {}

void TLinkFilter::Add(const LinkFilterAttribute& filter)
{
    if (const TypeInfo* cls = filter.FilterClass()) {
        if (!cls->InheritsFrom(*m_basisClass))
            throw EAssertionFailed(u"Assertion fehlgeschlagen"_s);
        // The first entry for a class wins: adding it with segment 3 and then with 5 keeps 3.
        if (std::none_of(m_classList.begin(), m_classList.end(), [cls](const TClassEntry& e) { return e.Class == cls; }))
            m_classList.push_back({cls, filter.SegmentID()});
    }
    // The -1 lets every sub-class pass until PrepareCheck fills in the reference object's value.
    if (const TypeInfo* type = filter.SubClassType())
        if (std::none_of(m_subClassList.begin(), m_subClassList.end(),
                         [type](const TSubClassEntry& e) { return e.SubClassType == type; }))
            m_subClassList.push_back({type, -1});
}

void TLinkFilter::PrepareCheck(TNLCustomObject* refObject)
{
    m_refObject = refObject;
    m_filterMethod = nullptr;
    if (!refObject) {
        // No reference object, no sub-class to match: a former reference's must not linger.
        for (TSubClassEntry& e : m_subClassList)
            e.SubClass = -1;
        return;
    }
    // The predicate admits only a bool result and a single by-value class parameter, the shape
    // that the Invoke in Check relies on.
    m_filterMethod = refObject->ClassType().FindMethod(
        u"RTTI_Filter_"_s + m_name,
        [](const MethodInfo& m) {
            return m.ResultType() == &TypeOf<bool>() && m.Params().size() == 1 && !m.Params()[0].ByRef &&
                   m.Params()[0].Type->Kind() == TTypeKind::tkClass && m.TakesObject();
        },
        &TObject::StaticType());
    for (TSubClassEntry& e : m_subClassList)
        e.SubClass = refObject->GetSubClass(*e.SubClassType);
}

bool TLinkFilter::CheckSegment(uint16_t segmentID) const
{
    if (m_classList.empty())
        return true;
    return std::any_of(m_classList.begin(), m_classList.end(),
                       [segmentID](const TClassEntry& e) { return e.SegmentID == -1 || e.SegmentID == segmentID; });
}

bool TLinkFilter::Check(TNLCustomObject* object) const
{
    if (!object || !object->InheritsFrom(*m_basisClass))
        return false;
    if (!m_classList.empty() &&
        std::none_of(m_classList.begin(), m_classList.end(), [object](const TClassEntry& e) {
            // Class and segment must match within one entry: with {A, 1} and {B, 2} for unrelated
            // classes, an A in segment 2 is refused.
            return object->InheritsFrom(*e.Class) && (e.SegmentID == -1 || e.SegmentID == object->GetSegmentID());
        }))
        return false;
    // A reference value of -1 skips the test, but a candidate's -1 does not: reference 4 against
    // candidate -1 is refused.
    for (const TSubClassEntry& e : m_subClassList)
        if (e.SubClass != -1 && e.SubClass != object->GetSubClass(*e.SubClassType))
            return false;
    if (!m_filterMethod)
        return true;
    // A method over a narrower class than the candidate's does not accept it; it is never
    // called with an object it was not declared for.
    return m_filterMethod->AcceptsArgument(object) && m_filterMethod->Invoke<bool, TObject*>(m_refObject, object);
}

} // namespace nlib
