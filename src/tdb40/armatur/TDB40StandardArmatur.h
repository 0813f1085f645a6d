#pragma once

#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// A valve of the standard catalogue: it stands for one dimension of its norm, which it links
/// (the link is its own, the dimension belongs to the basic data).
class TTDB40StandardArmatur : public TTDB40Armatur {
    NL_OBJECT(TTDB40StandardArmatur, TTDB40Armatur)
public:
    using TTDB40Armatur::TTDB40Armatur;
};

/// A flanged standard valve of a tube dimension.
class TTDB40StdFlanschArmatur : public TTDB40StandardArmatur {
    NL_OBJECT(TTDB40StdFlanschArmatur, TTDB40StandardArmatur)
public:
    explicit TTDB40StdFlanschArmatur(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40StdFlanschArmatur() override;

    TRohrDimensionLink& DimensionLink() const { return *m_dimensionLink; }
    TRohrDimension* GetDimensionLink() const { return m_dimensionLink->TypedObject(); }
    void SetDimensionLink(TRohrDimension* value) { m_dimensionLink->SetTypedObject(value); }
    TCustomDimension* GetDimension() const override { return GetDimensionLink(); }

private:
    nlib::TNLOwned<TRohrDimensionLink> m_dimensionLink;
};

/// A threaded standard valve of a thread dimension.
class TTDB40StdGewindeArmatur : public TTDB40StandardArmatur {
    NL_OBJECT(TTDB40StdGewindeArmatur, TTDB40StandardArmatur)
public:
    explicit TTDB40StdGewindeArmatur(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40StdGewindeArmatur() override;

    TGewindeDimensionLink& DimensionLink() const { return *m_dimensionLink; }
    TGewindeDimension* GetDimensionLink() const { return m_dimensionLink->TypedObject(); }
    void SetDimensionLink(TGewindeDimension* value) { m_dimensionLink->SetTypedObject(value); }
    TCustomDimension* GetDimension() const override { return GetDimensionLink(); }

private:
    nlib::TNLOwned<TGewindeDimensionLink> m_dimensionLink;
};

/// A press-fitting standard valve of a press-fitting dimension, with its press depth.
class TTDB40StdPressfiArmatur : public TTDB40StandardArmatur {
    NL_OBJECT(TTDB40StdPressfiArmatur, TTDB40StandardArmatur)
public:
    explicit TTDB40StdPressfiArmatur(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40StdPressfiArmatur() override;

    TPressfDimensionLink& DimensionLink() const { return *m_dimensionLink; }
    TPressfDimension* GetDimensionLink() const { return m_dimensionLink->TypedObject(); }
    void SetDimensionLink(TPressfDimension* value) { m_dimensionLink->SetTypedObject(value); }
    TCustomDimension* GetDimension() const override { return GetDimensionLink(); }
    double Einpresstiefe() const { return m_einpresstiefe; }
    void SetEinpresstiefe(double v) { m_einpresstiefe = v; }

private:
    nlib::TNLOwned<TPressfDimensionLink> m_dimensionLink;
    double m_einpresstiefe = 0;
};

void RegisterTypesOfTDB40StandardArmatur();

} // namespace tdb40
