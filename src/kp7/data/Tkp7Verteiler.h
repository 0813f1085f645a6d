#pragma once

#include "k40/verteiler/Tk40Verteiler.h"

namespace kp7 {

/// The application's distributor: its console group is the application's, and its nozzles
/// carry the simple valve segment.
class Tkp7Verteiler : public k40::Tk40Verteiler {
    NL_OBJECT(Tkp7Verteiler, k40::Tk40Verteiler)
public:
    using k40::Tk40Verteiler::Tk40Verteiler;

    /// Tk40SimpleArmaturSegment.
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override;

protected:
    /// The console group value takes the class Tkp7VerKonsoleGrp; valid.
    void ValidateKonsoleGrp(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

void RegisterTypesOfTkp7Verteiler();

} // namespace kp7
