#pragma once

#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Types.h"
#include "nlib/core/TNLOwned.h"

namespace nlib {
class TNLxmlElement;
}

namespace tdb40 {

/// A valve of the manufacturer catalogue: a valve with the flow direction of its body, which
/// its symbol shows as an arrow when the flow is directed. It stands for one dimension of its
/// valve type, which it links (the dimension belongs to the basic data).
class TTDB40ExtendedArmatur : public TTDB40Armatur {
    NL_OBJECT(TTDB40ExtendedArmatur, TTDB40Armatur)
public:
    using TTDB40Armatur::TTDB40Armatur;

    TDurchflussrichtung Durchflussrichtung() const { return m_durchflussrichtung; }
    void SetDurchflussrichtung(TDurchflussrichtung v) { m_durchflussrichtung = v; }

    /// As every valve, and the flow direction.
    void FillGraphicData(Tk40ArmaturGraphicData2D& AData) const override;

    /// Fills the valve from one "Armatur" element of the earlier generation's valve file: the
    /// kind with its sizes (chosen by "ArmaturTyp", else by the markers in the names above),
    /// the hand wheel or lever, and a flow both ways. The subclasses read their own values and
    /// take their dimension from `ADimensionList`. A number that cannot be read raises
    /// EConvertError; the valve then holds what was set before.
    virtual void LoadTDB30ArmaturData(const nlib::TNLxmlElement& AXMLElement, const IDimensionList* ADimensionList);
    /// The number in the child element `AName` (a missing one reads as empty): "." stands for
    /// the user's decimal separator, the user's own separator is read as well.
    static double ReadDouble(const nlib::TNLxmlElement& AXMLElement, const QString& AName);

private:
    TDurchflussrichtung m_durchflussrichtung = TDurchflussrichtung::None;
};

/// A flanged manufacturer valve of a tube dimension, offered for a set of nominal pressures.
class TTDB40ExtFlanschArmatur : public TTDB40ExtendedArmatur {
    NL_OBJECT(TTDB40ExtFlanschArmatur, TTDB40ExtendedArmatur)
public:
    explicit TTDB40ExtFlanschArmatur(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ExtFlanschArmatur() override;

    TRohrDimensionLink& DimensionLink() const { return *m_dimensionLink; }
    TRohrDimension* GetDimensionLink() const { return m_dimensionLink->TypedObject(); }
    void SetDimensionLink(TRohrDimension* value) { m_dimensionLink->SetTypedObject(value); }
    TCustomDimension* GetDimension() const override { return GetDimensionLink(); }
    TNenndruecke Nenndruecke() const { return m_nenndruecke; }
    void SetNenndruecke(TNenndruecke v) { m_nenndruecke = v; }

    using TTDB40ExtendedArmatur::Filter;
    /// The dimension's filter, and the pressure one of Nenndruecke; pnNone and values outside
    /// the enumeration never are.
    bool Filter(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck) const;
    /// The common values, the pressures given as exactly "True", and the series R1 tube size
    /// nearest to "DimWert".
    void LoadTDB30ArmaturData(const nlib::TNLxmlElement& AXMLElement, const IDimensionList* ADimensionList) override;

private:
    nlib::TNLOwned<TRohrDimensionLink> m_dimensionLink;
    TNenndruecke m_nenndruecke;
};

/// A threaded manufacturer valve of a thread dimension.
class TTDB40ExtGewindeArmatur : public TTDB40ExtendedArmatur {
    NL_OBJECT(TTDB40ExtGewindeArmatur, TTDB40ExtendedArmatur)
public:
    explicit TTDB40ExtGewindeArmatur(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ExtGewindeArmatur() override;

    TGewindeDimensionLink& DimensionLink() const { return *m_dimensionLink; }
    TGewindeDimension* GetDimensionLink() const { return m_dimensionLink->TypedObject(); }
    void SetDimensionLink(TGewindeDimension* value) { m_dimensionLink->SetTypedObject(value); }
    TCustomDimension* GetDimension() const override { return GetDimensionLink(); }
    /// The common values and the thread size nearest to "DimWert".
    void LoadTDB30ArmaturData(const nlib::TNLxmlElement& AXMLElement, const IDimensionList* ADimensionList) override;

private:
    nlib::TNLOwned<TGewindeDimensionLink> m_dimensionLink;
};

/// A press-fitting manufacturer valve of a press-fitting dimension, with its press depth.
class TTDB40ExtPressfiArmatur : public TTDB40ExtendedArmatur {
    NL_OBJECT(TTDB40ExtPressfiArmatur, TTDB40ExtendedArmatur)
public:
    explicit TTDB40ExtPressfiArmatur(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ExtPressfiArmatur() override;

    TPressfDimensionLink& DimensionLink() const { return *m_dimensionLink; }
    TPressfDimension* GetDimensionLink() const { return m_dimensionLink->TypedObject(); }
    void SetDimensionLink(TPressfDimension* value) { m_dimensionLink->SetTypedObject(value); }
    TCustomDimension* GetDimension() const override { return GetDimensionLink(); }
    double Einpresstiefe() const { return m_einpresstiefe; }
    void SetEinpresstiefe(double v) { m_einpresstiefe = v; }
    /// The common values, "Einpresstiefe" and the press-fitting size nearest to "DimWert".
    void LoadTDB30ArmaturData(const nlib::TNLxmlElement& AXMLElement, const IDimensionList* ADimensionList) override;

private:
    nlib::TNLOwned<TPressfDimensionLink> m_dimensionLink;
    double m_einpresstiefe = 0;
};

void RegisterTypesOfTDB40ExtendedArmatur();

} // namespace tdb40
