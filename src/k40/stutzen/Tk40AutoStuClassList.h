#pragma once

#include "nlib/core/TNLSuperValue.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace k40 {

/// The automatic nozzles a section should hold: pairs of nozzle class and automatic-nozzle ID,
/// in order.
struct Tk40AutoStuClassList {
    int32_t GetCount() const { return int32_t(Items.size()); }
    const nlib::TypeInfo* GetAutoStuClass(int32_t AIndex) const { return Items.at(size_t(AIndex)).first; }
    int32_t GetAutoStuID(int32_t AIndex) const { return Items.at(size_t(AIndex)).second; }
    /// Appends a pair.
    void Add(const nlib::TypeInfo& AClass, int32_t AAutoStuID) { Items.emplace_back(&AClass, AAutoStuID); }
    void Clear() { Items.clear(); }
    /// True for the same pairs in the same order.
    bool Equal(const Tk40AutoStuClassList& AOther) const { return Items == AOther.Items; }

    std::vector<std::pair<const nlib::TypeInfo*, int32_t>> Items;
};

/// The property value holding a section's automatic-nozzle class list; computed, never stored.
class TSVAutoStuClassList : public nlib::TNLSuperValue {
    NL_OBJECT(TSVAutoStuClassList, nlib::TNLSuperValue)
public:
    using nlib::TNLSuperValue::TNLSuperValue;

    /// The prepared list while IsPrepare, else the committed one.
    const Tk40AutoStuClassList& TypedValue() const { return IsPrepare() ? m_prepare : m_current; }
    /// Inside a change of its own.
    void SetTypedValue(const Tk40AutoStuClassList& value);

    void InitPrepareValue() override { m_prepare = m_current; }
    void Commit() override;
    void Rollback() override;

private:
    Tk40AutoStuClassList m_current;
    Tk40AutoStuClassList m_prepare;
};

void RegisterTypesOfTk40AutoStuClassList();

} // namespace k40
