#pragma once

#include "nlib/core/TNLCustomNode.h"

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
} // namespace nlib

namespace tdb40 {
class TSVIsolierungTyp;
}

namespace k40 {

/// The product's insulation, as the product and its sections read it.
class IK40Isolierung {
public:
    virtual tdb40::TSVIsolierungTyp* GetSVIsolierungTyp() const = 0;
    /// Mineral-fibre insulation.
    virtual nlib::TNLSVBoolean* GetSVIsMF() const = 0;
    /// Thickness (mm).
    virtual nlib::TNLSVDouble* GetSVDicke() const = 0;

protected:
    ~IK40Isolierung() = default;
};

/// The insulation of a product: its kind, whether it is mineral fibre, and its thickness.
class TK40Isolierung : public nlib::TNLNode, public IK40Isolierung {
    NL_OBJECT(TK40Isolierung, nlib::TNLNode)
public:
    explicit TK40Isolierung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Isolierung"); }

    tdb40::TSVIsolierungTyp* SVIsolierungTyp() const { return FSVIsolierungTyp; }
    nlib::TNLSVBoolean* SVIsMF() const { return FSVIsMF; }
    nlib::TNLSVDouble* SVDicke() const { return FSVDicke; }
    tdb40::TSVIsolierungTyp* GetSVIsolierungTyp() const override { return FSVIsolierungTyp; }
    nlib::TNLSVBoolean* GetSVIsMF() const override { return FSVIsMF; }
    nlib::TNLSVDouble* GetSVDicke() const override { return FSVDicke; }

private:
    tdb40::TSVIsolierungTyp* FSVIsolierungTyp;
    nlib::TNLSVBoolean* FSVIsMF;
    nlib::TNLSVDouble* FSVDicke;
};

void RegisterTypesOfTK40Isolierung();

} // namespace k40
