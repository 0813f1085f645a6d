#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class Tk40GraphicData3D;
}

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

/// The boundary of a section at one of its two sides. The kinds of end follow the link on
/// that side; every end knows the side it stands on.
class Tk40AbschnittEnde : public nlib::TNLCustomNode {
    NL_OBJECT(Tk40AbschnittEnde, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    nlib::TNLSide GetSeite() const { return FSeite; }
    void SetSeite(nlib::TNLSide ASeite) { FSeite = ASeite; }

    /// The end draws into the section's context; its 3-D step adds nothing.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}

private:
    nlib::TNLSide FSeite = nlib::TNLSide::Left;
};

/// The value that holds a section's end object at one side. Whatever end class it is given,
/// the new object gets the value's side, so no end stands on the wrong side.
class TSVAbschnittEnde : public nlib::TNLObjectSuperValueT<Tk40AbschnittEnde> {
    NL_OBJECT(TSVAbschnittEnde, nlib::TNLObjectSuperValueT<Tk40AbschnittEnde>)
public:
    using nlib::TNLObjectSuperValueT<Tk40AbschnittEnde>::TNLObjectSuperValueT;

    nlib::TNLSide GetSeite() const { return FSeite; }
    void SetSeite(nlib::TNLSide ASeite) { FSeite = ASeite; }

    void SetObjectClass(const nlib::TypeInfo* objectClass) override;

private:
    nlib::TNLSide FSeite = nlib::TNLSide::Left;
};

void RegisterTypesOfTk40AbschnittEnde();

} // namespace k40
