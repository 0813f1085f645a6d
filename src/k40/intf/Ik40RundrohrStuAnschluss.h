#pragma once

#include "k40/intf/Ik40StutzenSegment.h"

namespace tdb40 {
class TSVRundrohrAnschlussTyp;
} // namespace tdb40

namespace k40 {

/// The connection on the shell of a round-tube chamber: how the nozzle tube joins the tube
/// (set on or passed through, with or without saddle, or a T piece of equal diameters) is
/// asked of the parts database unless the user fixed it; it chooses the bore, the offset of a
/// tube passed through the wall and the saddle the next segment inherits.
class Ik40RundrohrStuAnschluss : public virtual Ik40StuAnschluss {
public:
    virtual tdb40::TSVRundrohrAnschlussTyp* GetSVRundrohrAnschlussTyp() const = 0;

protected:
    ~Ik40RundrohrStuAnschluss() = default;
};

} // namespace k40
