#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"

#include <vector>

namespace tdb40 {

class TBauKonischerStutzen;

/// A prefabricated flanged nozzle: a pipe part (a tube, or a conical nozzle) with a
/// welding-neck flange welded onto its upper end. Its only geometry of its own is the length of
/// a straight pipe part; length, volumes, drawing, 3-D part and diameter at a height are
/// composed from the two linked parts, and either may be missing (0, empty or nil answers for
/// it). The flange's weld end stands at the pipe length Lr above the base.
class TBauFlanschStutzen : public TBauCustomNenndruck {
    NL_OBJECT(TBauFlanschStutzen, TBauCustomNenndruck)
public:
    explicit TBauFlanschStutzen(nlib::TNLCustomNode* parent = nullptr);
    ~TBauFlanschStutzen() override;

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Stutzen; }
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_FlanschStutzen; }
    QString GetTypTitle() override;
    /// "%s/%s x %.0f" of the flange's dimension name, the own pressure text and the length;
    /// empty without flange.
    QString GetMeasurementTitle() override;
    /// The flange's, plus the pipe part's section times Lr, plus the pipe part's own volume
    /// (a tube answers the section, a conical nozzle the volume).
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauCustomNenndruck::CreatePart;
    /// An assembly of the pipe part for Lr and the flange (without size) at Z = Lr; empty when
    /// there is a pipe length but no pipe part. The size is not used.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    nlib::TOCC_Node* CreatePart() override { return CreatePart(0.0); }
    /// The component's values, then "FlanschID", "RohrID" and "Hr".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    using TBauCustomNenndruck::GetGraphic;
    /// The flange's and the pipe part's drawings in one group: from above the flange, from
    /// under the flange and the pipe part, from the sides the pipe part and the flange lifted
    /// by Lr. The size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    double GetDurchmBeiHoehe(double AHoehe) override;
    /// The flange's overall height (0 without flange) + Lr.
    virtual double GetLaenge();
    /// The straight pipe length for an overall length: Value less the flange's height.
    virtual void SetLaenge(double Value);

    TBauVorschweissFlanschLink* FlanschLink() const { return m_flanschLink; }
    TBauCustomRohrLink* RohrLink() const { return m_rohrLink; }
    TBauVorschweissFlansch* Flansch() const;
    TBauCustomRohr* Rohr() const;
    /// The pipe part when it is a conical nozzle.
    TBauKonischerStutzen* Konus() const;
    /// Lr: a conical nozzle's overall length, else the stored pipe length.
    double GetRohrLaenge() const;
    void SetRohrLaenge(double v) { m_rohrLaenge = v; }
    /// The stored length of a straight pipe part.
    double StoredRohrLaenge() const { return m_rohrLaenge; }
    double GetRohrWandst() const;
    /// A conical nozzle's shoulder diameter, a tube's inner diameter; 0 without pipe part.
    double GetAnschlussDurchm() const;
    /// A conical nozzle with a shoulder (diameter and height above 0) 0, else the pipe part's
    /// wall thickness; 0 without pipe part.
    double GetAnschlussWandst() const;
    bool GetIsKonus() const { return Konus() != nullptr; }
    bool GetIsRohr() const { return Rohr() && !Konus(); }
    /// The flange's tube dimension; nil without flange or dimension.
    TRohrDimension* GetDimension() const;
    /// The link ID held by the flange's dimension link; 0 without flange.
    int64_t GetDimensionID() const;
    QString GetDimName() const;
    QString GetDimShortName() const;
    int32_t GetDimWert() const;

    double Laenge() { return GetLaenge(); }
    double RohrLaenge() const { return GetRohrLaenge(); }
    double RohrWandst() const { return GetRohrWandst(); }
    double AnschlussDurchm() const { return GetAnschlussDurchm(); }
    double AnschlussWandst() const { return GetAnschlussWandst(); }
    bool IsKonus() const { return GetIsKonus(); }
    bool IsRohr() const { return GetIsRohr(); }
    TRohrDimension* Dimension() const { return GetDimension(); }
    int64_t DimensionID() const { return GetDimensionID(); }
    QString DimName() const { return GetDimName(); }
    QString DimShortName() const { return GetDimShortName(); }
    int32_t DimWert() const { return GetDimWert(); }

private:
    double m_rohrLaenge = 0;
    nlib::TNLOwned<TBauVorschweissFlanschLink> m_flanschLink;
    nlib::TNLOwned<TBauCustomRohrLink> m_rohrLink;
};

/// The flanged nozzles of one nominal pressure.
class TBauFlanschStutzenLinkList : public TBauCustomNenndruckLinkList<TBauFlanschStutzen> {
    NL_OBJECT(TBauFlanschStutzenLinkList, TBauCustomNenndruckLinkList<TBauFlanschStutzen>)
public:
    using TBauCustomNenndruckLinkList<TBauFlanschStutzen>::TBauCustomNenndruckLinkList;

    /// Appends, in list order, the length of every nozzle of the dimension (same link ID)
    /// whose connection diameter lies within 4 mm of AAnschlussDurchm (any diameter for 0);
    /// nothing for no dimension. Entries already there stay; equal lengths repeat.
    void FillStutzenLaengen(TCustomDimension* ADimension, double AAnschlussDurchm, std::vector<double>& ALaengen);
};

using TBauFlanschStutzenLink = nlib::TNLLink<TBauFlanschStutzen>;
using TSVBauFlanschStutzenLink = nlib::TNLLinkSuperValueT<TBauFlanschStutzen>;

void RegisterTypesOfTDB40BauteilStutzenFlansch();

} // namespace tdb40
