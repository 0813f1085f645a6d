#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNodeSuperValueT.h"
#include "nlib/core/NLib5Types.h"

namespace nlib {
class TNLActionSuperValue;
class TNLGraphicGroup;
class TNLSuperValue;
class TNLSVDouble;
class TNLSVInteger;
class TOCC_Assembly;
class Tk40GraphicData3D;
} // namespace nlib

namespace k40 {

class Tk40Bohrung;

/// A sleeve through which a nozzle passes a chamber it does not connect to: a piece of tube
/// welded into the chamber's two walls, each with its bore. Held in its connection's sleeve
/// list; the rules that size and place it belong to the sleeve kinds, the base keeps what it
/// is given.
class Tk40Huelse : public nlib::TNLCustomNode {
    NL_OBJECT(Tk40Huelse, nlib::TNLCustomNode)
public:
    explicit Tk40Huelse(nlib::TNLCustomNode* parent = nullptr);

    /// The chamber the sleeve crosses.
    nlib::TNLSVInteger* SVKammerIndex() const { return FSVKammerIndex; }
    /// Its outer diameter (mm).
    nlib::TNLSVDouble* SVDurchm() const { return FSVDurchm; }
    nlib::TNLActionSuperValue* SVBohrung1() const { return FSVBohrung1; }
    nlib::TNLActionSuperValue* SVBohrung2() const { return FSVBohrung2; }
    /// The bores in the two walls, or none.
    Tk40Bohrung* Bohrung1() const;
    Tk40Bohrung* Bohrung2() const;

    virtual void ValidateKammerIndex(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBohrung2(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The sleeve's outline for the view; an empty group in the base.
    virtual nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID);
    /// Its part in the current assembly; nothing in the base.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) {}
    /// Its two bores as cut-outs of the chamber of that index; nothing in the base.
    virtual void AddKammerSubtrahend(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex) {}

private:
    nlib::TNLSVInteger* FSVKammerIndex;
    nlib::TNLSVDouble* FSVDurchm;
    nlib::TNLActionSuperValue* FSVBohrung1;
    nlib::TNLActionSuperValue* FSVBohrung2;
};

/// The list value of a connection's sleeves.
class Tk40SVHuelseList : public nlib::TNLListNodeSuperValueT<Tk40Huelse> {
    NL_OBJECT(Tk40SVHuelseList, nlib::TNLListNodeSuperValueT<Tk40Huelse>)
public:
    using nlib::TNLListNodeSuperValueT<Tk40Huelse>::TNLListNodeSuperValueT;
};

void RegisterTypesOfTk40Huelse();

} // namespace k40
