#pragma once

#include "k40/stutzen/Tk40AbsolutStutzen.h"

#include <cstdint>

namespace k40 {

/// An automatic nozzle: made and removed by its section from the section's automatic-nozzle
/// class list, each identified by its class and its automatic-nozzle ID.
class Tk40AutoStutzen : public Tk40AbsolutStutzen {
    NL_OBJECT(Tk40AutoStutzen, Tk40AbsolutStutzen)
public:
    using Tk40AbsolutStutzen::Tk40AbsolutStutzen;

    /// A new nozzle of the class under the parent with the ID, not yet in any list; none (and
    /// nothing made) for a class that is no automatic nozzle.
    static Tk40AutoStutzen* Create(const nlib::TypeInfo& AClass, nlib::TNLCustomNode* AParent, int32_t AAutoStuID);

    int32_t AutoStuID() const { return FAutoStuID; }
    void SetAutoStuID(int32_t v) { FAutoStuID = v; }

private:
    int32_t FAutoStuID = -1;
};

void RegisterTypesOfTk40AutoStutzen();

} // namespace k40
