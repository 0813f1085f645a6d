#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class Tk40GraphicData3D;
}

namespace tdb40 {
class Tk40GraphicData2D;
}

namespace k40 {

/// The insulation part of one section; the section's value picks its kind by product and
/// insulation. It draws and builds nothing yet.
class Tk40IsoAbschn : public nlib::TNLNode {
    NL_OBJECT(Tk40IsoAbschn, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}
};

/// Standard insulation of a section.
class Tk40StdIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40StdIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
};

/// Polyurethane shells of a distributor section.
class Tk40VerPUIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40VerPUIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
};

/// Mineral-fibre shells of a distributor section.
class Tk40VerMFIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40VerMFIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
};

/// Polyurethane shells of a separator.
class Tk40HYSPUIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40HYSPUIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
};

/// Mineral-fibre shells of a separator.
class Tk40HYSMFIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40HYSMFIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
};

/// The value of a section that holds its insulation part.
using TSVIsoAbschn = nlib::TNLObjectSuperValueT<Tk40IsoAbschn>;

void RegisterTypesOfTk40IsoAbschn();

} // namespace k40
