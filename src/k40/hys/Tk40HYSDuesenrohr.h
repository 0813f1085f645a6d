#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace tdb40 {
class Tk40SVHYSDuesenrohrTyp;
} // namespace tdb40

namespace k40 {

/// A nozzle tube of the separator as the product and its outputs read it.
class Ik40HYSDuesenrohr {
public:
    /// Above for the top tube, Under for the bottom tube.
    virtual nlib::TNLSide GetPosition() const = 0;
    /// Whether the tube passes through the vessel or is slid in, and its outer diameter and
    /// wall (mm); none while the tube holds no such values.
    virtual tdb40::Tk40SVHYSDuesenrohrTyp* GetSVTyp() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRohrDurchm() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRohrWandst() const { return nullptr; }

protected:
    ~Ik40HYSDuesenrohr() = default;
};

/// The perforated tube laid across the vessel at one of its main connections. Which end it
/// serves is fixed by the class the product's value makes (top or bottom) and not stored.
class Tk40HYSDuesenrohr : public nlib::TNLCustomNode, public Ik40HYSDuesenrohr {
    NL_OBJECT(Tk40HYSDuesenrohr, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    QString GetName() override { return QStringLiteral("Düsenrohr"); }
    nlib::TNLSide GetPosition() const override { return FPosition; }

protected:
    nlib::TNLSide FPosition = nlib::TNLSide::Above;
};

class Tk40HYSDuesenrohrOben : public Tk40HYSDuesenrohr {
    NL_OBJECT(Tk40HYSDuesenrohrOben, Tk40HYSDuesenrohr)
public:
    explicit Tk40HYSDuesenrohrOben(nlib::TNLCustomNode* parent = nullptr);
};

class Tk40HYSDuesenrohrUnten : public Tk40HYSDuesenrohr {
    NL_OBJECT(Tk40HYSDuesenrohrUnten, Tk40HYSDuesenrohr)
public:
    explicit Tk40HYSDuesenrohrUnten(nlib::TNLCustomNode* parent = nullptr);
};

/// The product's value holding a tube (none, the top or the bottom tube class).
using Tk40SVHYSDuesenrohr = nlib::TNLObjectSuperValueT<Tk40HYSDuesenrohr>;

void RegisterTypesOfTk40HYSDuesenrohr();

} // namespace k40
