#pragma once

#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "nlib/core/TNLListNode.h"

namespace nlib {
class Tk40GraphicData3D;
}

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

/// The section chambers of a section: section chamber i belongs to product chamber i.
class Tk40AbschnKammerList : public nlib::TNLListNode<Tk40AbschnKammer> {
    NL_OBJECT(Tk40AbschnKammerList, nlib::TNLListNode<Tk40AbschnKammer>)
public:
    using nlib::TNLListNode<Tk40AbschnKammer>::TNLListNode;

    const nlib::TypeInfo* DefaultChildClass() const override;

    /// The section chambers draw into the section's context and build into its 3-D model.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}
};

void RegisterTypesOfTk40AbschnKammerList();

} // namespace k40
