#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"

namespace tdb40 {

/// The flanged nozzle of the FERNO series: a flanged nozzle standing on a weld-on nipple, made
/// for flanged valves of one face-to-face series. The flanged nozzle sits on the nipple at the
/// nipple's Laenge3, so the two overlap by the nipple's Laenge2. Without a nipple it is the
/// flanged nozzle alone and has no 3-D part.
class TBauFernoFlanschStutzen : public TBauFlanschStutzen {
    NL_OBJECT(TBauFernoFlanschStutzen, TBauFlanschStutzen)
public:
    explicit TBauFernoFlanschStutzen(nlib::TNLCustomNode* parent = nullptr);
    ~TBauFernoFlanschStutzen() override;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_FernoFlanschStutzen; }
    QString GetTypTitle() override;
    /// The series text, a blank, and the flanged nozzle's title.
    QString GetMeasurementTitle() override;
    double GetLichtesVolumen() override;
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauFlanschStutzen::CreatePart;
    /// An assembly of the nipple's part and the flanged nozzle's assembly raised by the
    /// nipple's Laenge3; nil without nipple, empty when the nipple builds nothing.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    nlib::TOCC_Node* CreatePart() override { return CreatePart(0.0); }
    using TBauFlanschStutzen::GetGraphic;
    /// The flanged nozzle's drawing; with a nipple, from under the nipple added, from the sides
    /// the flanged nozzle lifted by the nipple's Laenge3 with the nipple at the base.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// The flanged nozzle's length + the nipple's.
    double GetLaenge() override;
    /// The flanged nozzle's length for Value less the nipple's.
    void SetLaenge(double Value) override;

    TBauAnschweissnippelLink* AnschweissnippelLink() const { return m_anschweissnippelLink; }
    TBauAnschweissnippel* Anschweissnippel() const;
    TFlanschArmaturReihe FlanschArmaturReihe() const { return m_flanschArmaturReihe; }
    void SetFlanschArmaturReihe(TFlanschArmaturReihe v) { m_flanschArmaturReihe = v; }
    /// The nipple's Laenge; 0 without nipple.
    double GetAnschweissnippelLaenge() const;
    /// From the nipple's base to the sealing face: Laenge less the nipple's Laenge2.
    double GetEffektiveLaenge();
    /// The nipple's thread dimension; nil without nipple or thread.
    TGewindeDimension* GetAnschlussDimension() const;
    /// The link ID held by the nipple's thread link; 0 without nipple.
    int64_t GetAnschlussDimID() const;

    double AnschweissnippelLaenge() const { return GetAnschweissnippelLaenge(); }
    double EffektiveLaenge() { return GetEffektiveLaenge(); }
    TGewindeDimension* AnschlussDimension() const { return GetAnschlussDimension(); }
    int64_t AnschlussDimID() const { return GetAnschlussDimID(); }

private:
    nlib::TNLOwned<TBauAnschweissnippelLink> m_anschweissnippelLink;
    TFlanschArmaturReihe m_flanschArmaturReihe = TFlanschArmaturReihe::farNone;
};

/// The FERNO flanged nozzles of one nominal pressure.
class TBauFernoFlanschStutzenLinkList : public TBauCustomNenndruckLinkList<TBauFernoFlanschStutzen> {
    NL_OBJECT(TBauFernoFlanschStutzenLinkList, TBauCustomNenndruckLinkList<TBauFernoFlanschStutzen>)
public:
    using TBauCustomNenndruckLinkList<TBauFernoFlanschStutzen>::TBauCustomNenndruckLinkList;
};

/// "FERNO Flanschstutzen": one list per nominal pressure, pn06 to pn40, for the life of the
/// group. FERNO nozzles have no legacy import.
class TFernoFlanschStutzenGrp : public TCustomWSGrp {
    NL_OBJECT(TFernoFlanschStutzenGrp, TCustomWSGrp)
public:
    explicit TFernoFlanschStutzenGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TFernoFlanschStutzenGrp() override;

    QString GetName() override { return QStringLiteral("FERNO Flanschstutzen"); }
    int32_t GetCount() const override { return 5; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The list of the pressure; none for pnNone.
    TBauFernoFlanschStutzenLinkList* GetPNList(TNenndruckTyp ANenndruckTyp) const;
    /// Nothing is read.
    void TDB30Import(TTDB30ImportHandler& AImportHandler) {}

    TBauFernoFlanschStutzenLinkList* PN06List() const { return m_pn06List; }
    TBauFernoFlanschStutzenLinkList* PN10List() const { return m_pn10List; }
    TBauFernoFlanschStutzenLinkList* PN16List() const { return m_pn16List; }
    TBauFernoFlanschStutzenLinkList* PN25List() const { return m_pn25List; }
    TBauFernoFlanschStutzenLinkList* PN40List() const { return m_pn40List; }

private:
    nlib::TNLOwned<TBauFernoFlanschStutzenLinkList> m_pn06List;
    nlib::TNLOwned<TBauFernoFlanschStutzenLinkList> m_pn10List;
    nlib::TNLOwned<TBauFernoFlanschStutzenLinkList> m_pn16List;
    nlib::TNLOwned<TBauFernoFlanschStutzenLinkList> m_pn25List;
    nlib::TNLOwned<TBauFernoFlanschStutzenLinkList> m_pn40List;
};

using TBauFernoFlanschStutzenLink = nlib::TNLLink<TBauFernoFlanschStutzen>;
using TSVBauFernoFlanschStutzenLink = nlib::TNLLinkSuperValueT<TBauFernoFlanschStutzen>;

void RegisterTypesOfTDB40BauteilStutzenFlanschFerno();

} // namespace tdb40
