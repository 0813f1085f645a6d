#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// A reducer from the tube of diameter Durchm2 (D2, at height 0) to the tube of diameter
/// Durchm (D1, at height Laenge) over its length, of one wall thickness. The second diameter
/// is the linked dimension's while one is linked; an explicit second diameter breaks the link,
/// and a linked dimension clears the own second diameter at the next change.
///
/// A reducer builds no part for a size: the 3-D view shows its CAD file; only the file export
/// of the two concrete kinds builds a reducer part.
class TBauReduzierung : public TBauRohrFix {
    NL_OBJECT(TBauReduzierung, TBauRohrFix)
public:
    explicit TBauReduzierung(nlib::TNLCustomNode* parent = nullptr);
    ~TBauReduzierung() override;

    TRohrDimensionLink* Dim2Link() const { return m_dim2Link; }
    /// The linked dimension's diameter while one is linked, else the own one.
    double GetDurchm2() const;
    /// The own second diameter, then the second dimension link emptied.
    void SetDurchm2(double value);
    /// Durchm2 - 2 Wandst.
    double GetInnenDurchm2() const { return GetDurchm2() - 2 * Wandst(); }
    /// Durchm2 := value + 2 Wandst.
    void SetInnenDurchm2(double value) { SetDurchm2(value + 2 * Wandst()); }
    double Durchm2() const { return GetDurchm2(); }
    double InnenDurchm2() const { return GetInnenDurchm2(); }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_Reduzierung; }
    /// Linear from D2 at 0 to D1 at Laenge; 0 outside and for a reducer without length.
    double GetDurchmBeiHoehe(double AHoehe) override;
    /// The larger diameter.
    double GetSaegeLaenge() override;
    /// The inner frustum.
    double GetLichtesVolumen() override;
    /// The outer frustum less the inner one.
    double GetMaterialVolumen() override;
    /// The mantle of the outer frustum.
    double GetAussenFlaeche() override;
    using TBauRohrFix::CreatePart;
    /// None for every size.
    nlib::TOCC_Node* CreatePart(double) override { return nullptr; }
    /// The fixed tube's values, then "D2" (through the setter) and "DimensionID2".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

protected:
    void DoChange() override;

private:
    nlib::TNLOwned<TRohrDimensionLink> m_dim2Link;
    double m_durchm2 = 0;
};

/// The concentric reducer.
class TBauReduzierungKonz : public TBauReduzierung {
    NL_OBJECT(TBauReduzierungKonz, TBauReduzierung)
public:
    using TBauReduzierung::TBauReduzierung;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_ReduzierungKonz; }
    QString GetTypTitle() override;
    /// "Ø%.2f x Ø%.2f x %.0f x %.2f" of D1, D2, length and wall.
    QString GetMeasurementTitle() override;
    using TBauReduzierung::CreatePart;
    /// A coaxial reducer part named ShortName.
    nlib::TOCC_Node* CreatePart() override;
    using TBauReduzierung::GetGraphic;
    /// The cone section in the side views, the circles of both ends from above and under;
    /// the size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
};

/// The eccentric reducer: one side of the cone runs straight.
class TBauReduzierungExz : public TBauReduzierung {
    NL_OBJECT(TBauReduzierungExz, TBauReduzierung)
public:
    using TBauReduzierung::TBauReduzierung;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_ReduzierungExz; }
    QString GetTypTitle() override;
    /// "Ø%.2f x Ø%.2f x %.0f x %.2f" of D1, D2, length and wall.
    QString GetMeasurementTitle() override;
    using TBauReduzierung::CreatePart;
    /// An eccentric reducer part named ShortName.
    nlib::TOCC_Node* CreatePart() override;
    using TBauReduzierung::GetGraphic;
    /// As the concentric one, with the straight side at +D2/2 from the front and at -D2/2 from
    /// behind; the size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
};

/// A tee: the run of diameter D1 and length Laenge, the branch of diameter D2 and length
/// Laenge2 up to the run's crown line. The branch wall thickness is catalogue data only.
class TBauTStueck : public TBauReduzierung {
    NL_OBJECT(TBauTStueck, TBauReduzierung)
public:
    using TBauReduzierung::TBauReduzierung;

    double Laenge2() const { return m_laenge2; }
    void SetLaenge2(double v) { m_laenge2 = v; }
    double Wandst2() const { return m_wandst2; }
    void SetWandst2(double v) { m_wandst2 = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Ftl_TStueck; }
    QString GetTypTitle() override;
    /// The fixed tube's title + " - Ø%.2f x %.0f" of D2 and the branch length.
    QString GetMeasurementTitle() override;
    /// The run's bore and the branch's bore from the run's inner wall.
    double GetLichtesVolumen() override;
    /// The outer run and branch less the bore.
    double GetMaterialVolumen() override;
    /// The run's mantle and the branch's mantle from the run's outer wall.
    double GetAussenFlaeche() override;
    /// The reducer's values, then "L1" (the run length, over "H"), "L2" and "S2".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_laenge2 = 0;
    double m_wandst2 = 0;
};

#define TDB40_REDUZIERUNG_LIST(Class, Item)                                                      \
    class Class : public TCustomWSLinkList<Item> {                                               \
        NL_OBJECT(Class, TCustomWSLinkList<Item>)                                                \
    public:                                                                                      \
        using TCustomWSLinkList<Item>::TCustomWSLinkList;                                        \
        QString GetName() override;                                                              \
    };

TDB40_REDUZIERUNG_LIST(TBauReduzierungKonzLinkList, TBauReduzierungKonz)
TDB40_REDUZIERUNG_LIST(TBauReduzierungExzLinkList, TBauReduzierungExz)
TDB40_REDUZIERUNG_LIST(TBauTStueckLinkList, TBauTStueck)
#undef TDB40_REDUZIERUNG_LIST

using TBauReduzierungLink = nlib::TNLLink<TBauReduzierung>;

void RegisterTypesOfTDB40BauteilRohrReduzierung();

} // namespace tdb40
