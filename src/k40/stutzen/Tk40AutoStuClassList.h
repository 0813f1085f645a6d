#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>
#include <vector>

namespace nlib {
class TNLBinReader;
class TypeInfo;
} // namespace nlib

namespace k40 {

/// One wanted automatic nozzle: its class (an automatic-nozzle class) and its ID.
struct Tk40AutoStuClassItem {
    const nlib::TypeInfo* AutoStuClass = nullptr;
    int32_t AutoStuID = -1;

    friend bool operator==(const Tk40AutoStuClassItem&, const Tk40AutoStuClassItem&) = default;
};

/// The automatic nozzles a section should hold, in order: a value record (copies share
/// nothing).
struct Tk40AutoStuClassList {
    std::vector<Tk40AutoStuClassItem> FList;

    void Clear() { FList.clear(); }
    /// Appends an entry.
    void Add(const nlib::TypeInfo& AClass, int32_t AAutoStuID) { FList.push_back({&AClass, AAutoStuID}); }
    /// The same number of entries with, position by position, the same class and ID.
    bool Equal(const Tk40AutoStuClassList& AOther) const { return FList == AOther.FList; }
    int32_t GetCount() const { return int32_t(FList.size()); }
    const nlib::TypeInfo* GetAutoStuClass(int32_t AIndex) const { return FList.at(size_t(AIndex)).AutoStuClass; }
    int32_t GetAutoStuID(int32_t AIndex) const { return FList.at(size_t(AIndex)).AutoStuID; }

    friend bool operator==(const Tk40AutoStuClassList&, const Tk40AutoStuClassList&) = default;
};

NL_DECLARE_TYPE(Tk40AutoStuClassItem)
NL_DECLARE_TYPE(Tk40AutoStuClassList)

} // namespace k40

NL_DECLARE_SUPER_VALUE(k40::Tk40AutoStuClassList)

namespace k40 {

/// A section's automatic-nozzle class list, stored with its section (prepared, then current
/// record). A stored entry naming a class that is unknown or no automatic nozzle is a read
/// error of the stream.
class TSVAutoStuClassList : public nlib::TNLSuperValueT<Tk40AutoStuClassList> {
    NL_OBJECT(TSVAutoStuClassList, nlib::TNLSuperValueT<Tk40AutoStuClassList>)
public:
    using nlib::TNLSuperValueT<Tk40AutoStuClassList>::TNLSuperValueT;

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
};

void RegisterTypesOfTk40AutoStuClassList();

} // namespace k40
