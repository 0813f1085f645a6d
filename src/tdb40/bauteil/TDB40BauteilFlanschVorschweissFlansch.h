#pragma once

#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"

namespace tdb40 {

/// The welding-neck flange: a weld end of the tube diameter, a conical neck, the plate and a
/// raised sealing face on top. Heights run from the weld end (0) up to the sealing face
/// (GesamtHoehe). While a dimension is linked its diameter is the weld end's, and the typed-in
/// diameter is cleared on every change.
class TBauVorschweissFlansch : public TBauCustomFlansch {
    NL_OBJECT(TBauVorschweissFlansch, TBauCustomFlansch)
public:
    using TBauCustomFlansch::TBauCustomFlansch;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Fla_VorschweissFlansch; }
    QString GetTypTitle() override;
    double GetLichtesVolumen() override;
    /// Sealing face, plate, neck and weld end less every bolt hole and the bore.
    double GetMaterialVolumen() override;
    double GetAussenFlaeche() override;
    using TBauCustomFlansch::CreatePart;
    /// The welding-neck flange part; the part for a size stays none.
    nlib::TOCC_Node* CreatePart() override;
    using TBauCustomFlansch::GetGraphic;
    /// The section for the four sides, rings and bolt holes from above and below; the size is
    /// not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    double GetDurchmBeiHoehe(double AHoehe) override;
    double GetGesamtHoehe() override { return m_gesamtHoehe; }

    /// The linked dimension's diameter, else the typed-in one.
    double GetRohrDurchm();
    /// Types the diameter in and unlinks the dimension.
    void SetRohrDurchm(double v);
    double RohrDurchm() { return GetRohrDurchm(); }
    double RohrWandst() const { return m_rohrWandst; }
    void SetRohrWandst(double v) { m_rohrWandst = v; }
    double FlanschHalsDurchm() const { return m_flanschHalsDurchm; }
    void SetFlanschHalsDurchm(double v) { m_flanschHalsDurchm = v; }
    double DichtleisteDurchm() const { return m_dichtleisteDurchm; }
    void SetDichtleisteDurchm(double v) { m_dichtleisteDurchm = v; }
    double GesamtHoehe() const { return m_gesamtHoehe; }
    void SetGesamtHoehe(double v) { m_gesamtHoehe = v; }
    double AnsatzHoehe() const { return m_ansatzHoehe; }
    void SetAnsatzHoehe(double v) { m_ansatzHoehe = v; }
    double DichtleisteHoehe() const { return m_dichtleisteHoehe; }
    void SetDichtleisteHoehe(double v) { m_dichtleisteHoehe = v; }
    /// GesamtHoehe - FlanschHoehe - AnsatzHoehe.
    double FlanschHalsHoehe() const { return m_gesamtHoehe - FlanschHoehe() - m_ansatzHoehe; }
    /// The typed-in diameter as stored (0 while a dimension is linked).
    double StoredRohrDurchm() const { return m_rohrDurchm; }

protected:
    void DoChange() override;

private:
    double m_rohrDurchm = 0;
    double m_rohrWandst = 0;
    double m_flanschHalsDurchm = 0;
    double m_dichtleisteDurchm = 0;
    double m_gesamtHoehe = 0;
    double m_ansatzHoehe = 0;
    double m_dichtleisteHoehe = 0;
};

using TBauVorschweissFlanschLink = nlib::TNLLink<TBauVorschweissFlansch>;
using TSVBauVorschweissFlanschLink = nlib::TNLLinkSuperValueT<TBauVorschweissFlansch>;
using TSVBauVorschweissFlanschEnum = nlib::TNLLinkEnumSuperValueT<TBauVorschweissFlansch>;

void RegisterTypesOfTDB40BauteilFlanschVorschweissFlansch();

} // namespace tdb40
