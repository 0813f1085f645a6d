#pragma once

#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "nlib/math/TNLPoint2d.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "nlib/core/TNLOwned.h"

#include <vector>

namespace tdb40 {

/// The tube dimension of the tree's database whose value is nearest to the number a flange
/// table gives as "DimName" ("DN 65", " 65 "; every "DN " is dropped); false, and `found`
/// untouched, when the text holds no integer. Raises "FindParent=nil" for a node outside a
/// database before it looks at the text.
bool FindRohrDimByName(const nlib::TNLCustomNode& node, const QString& value, TRohrDimension*& found);

/// Base of the flanges: the tube dimension it fits (owned link), plate diameter, bolt circle
/// and holes, plate height, the title "dimension/pressure height" and the value import of the
/// flange tables.
class TBauCustomFlansch : public TBauCustomNenndruck {
    NL_OBJECT(TBauCustomFlansch, TBauCustomNenndruck)
public:
    explicit TBauCustomFlansch(nlib::TNLCustomNode* parent = nullptr);
    ~TBauCustomFlansch() override;

    /// "DimName" (nearest tube dimension), "H", "D", "k", "d2", "b", "N", "Lochbild"; any other
    /// name goes to the component. Numbers under the global format; a bad one raises.
    void ValueImport(const QString& name, const QString& value) override;
    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Flansch; }
    /// "%s/%s %.f": dimension name, pressure short text, overall height.
    QString GetMeasurementTitle() override;
    /// The overall height of the flange kind; none in the base.
    virtual double GetGesamtHoehe() { return 0; }

    TRohrDimensionLink* DimensionLink() const { return m_dimLink; }
    /// The linked dimension's name; "DN ?" without one.
    QString GetDimName();
    /// The linked dimension's value; 0 without one.
    int32_t GetDimWert();
    QString DimName() { return GetDimName(); }
    int32_t DimWert() { return GetDimWert(); }

    double FlanschDurchm() const { return m_flanschDurchm; }
    void SetFlanschDurchm(double v) { m_flanschDurchm = v; }
    double Lochkreis() const { return m_lochkreis; }
    void SetLochkreis(double v) { m_lochkreis = v; }
    double LochDurchm() const { return m_lochDurchm; }
    void SetLochDurchm(double v) { m_lochDurchm = v; }
    double FlanschHoehe() const { return m_flanschHoehe; }
    void SetFlanschHoehe(double v) { m_flanschHoehe = v; }
    int32_t AnzahlSchrauben() const { return m_anzahlSchrauben; }
    void SetAnzahlSchrauben(int32_t v) { m_anzahlSchrauben = v; }
    /// Degrees.
    double Lochbild() const { return m_lochbild; }
    void SetLochbild(double v) { m_lochbild = v; }

protected:
    /// The bolt holes as polygons in a new sub-group of brush 2; nothing without holes. Hole i
    /// lies on the bolt circle at pi/N + pi/2 + Lochbild + 2 pi i/N, so with Lochbild 0 no hole
    /// sits on the vertical axis.
    void AddLochbildGraphic(nlib::TNLGraphicGroup* AGroup);

private:
    nlib::TNLOwned<TRohrDimensionLink> m_dimLink;
    double m_flanschDurchm = 0;
    double m_lochkreis = 0;
    double m_lochDurchm = 0;
    double m_flanschHoehe = 0;
    int32_t m_anzahlSchrauben = 0;
    double m_lochbild = 0;
};

/// A new drawing of a catalogue part: a group with the material sub-group (brush `material`)
/// and the clear-space sub-group (brush `medium`), in that order.
nlib::TNLGraphicGroup* NewBauteilGraphic(int32_t material, int32_t medium, nlib::TNLGraphicGroup*& AMaterial,
                                         nlib::TNLGraphicGroup*& AMedium);
/// The points mirrored at the vertical axis.
std::vector<nlib::TNLPoint2d> MirrorX(std::vector<nlib::TNLPoint2d> points);

void RegisterTypesOfTDB40BauteilFlansch();

} // namespace tdb40
