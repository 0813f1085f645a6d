#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace k40 {

/// The end piece of a nozzle (slot 4).
class Tk40StuAbschluss : public Tk40StutzenSegment {
    NL_OBJECT(Tk40StuAbschluss, Tk40StutzenSegment)
public:
    using Tk40StutzenSegment::Tk40StutzenSegment;

    QString GetShortName() const override;
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Abschluss; }
};

/// A welding-neck flange or a prefabricated flanged nozzle.
class Tk40FlanschAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40FlanschAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// A threaded nozzle.
class Tk40GewindeAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40GewindeAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// A tube cut to length.
class Tk40RohrAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40RohrAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// A press-fitting tube cut to length.
class Tk40PressfAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40PressfAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// A socket, alone or on a tube.
class Tk40MuffeAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40MuffeAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// The socket of a drain.
class Tk40EntleerungAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40EntleerungAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// The socket of a vent.
class Tk40EntlueftungAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40EntlueftungAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// The tube a separator stands on.
class Tk40HYSStandfussAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40HYSStandfussAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

/// An oval-flange nozzle.
class Tk40OvalflanschAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40OvalflanschAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
};

using TSVStuAbschluss = nlib::TNLObjectSuperValueT<Tk40StuAbschluss>;

void RegisterTypesOfTk40StuAbschluss();

} // namespace k40
