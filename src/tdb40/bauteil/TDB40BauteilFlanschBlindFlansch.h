#pragma once

#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"

namespace tdb40 {

/// The blind flange: a closed plate with a raised sealing face on its underside. Heights run
/// from the sealing face (0) to the top of the plate (FlanschHoehe, the overall height).
class TBauBlindFlansch : public TBauCustomFlansch {
    NL_OBJECT(TBauBlindFlansch, TBauCustomFlansch)
public:
    using TBauCustomFlansch::TBauCustomFlansch;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Fla_BlindFlansch; }
    QString GetTypTitle() override;
    /// The plate less its bolt holes; the sealing face is not counted apart.
    double GetMaterialVolumen() override;
    using TBauCustomFlansch::CreatePart;
    /// The blank-flange part; the part for a size stays none.
    nlib::TOCC_Node* CreatePart() override;
    using TBauCustomFlansch::GetGraphic;
    /// The section from the sides, the plate, face rings and bolt holes from above and below;
    /// the size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    double GetGesamtHoehe() override { return FlanschHoehe(); }

    double DichtleisteDurchm() const { return m_dichtleisteDurchm; }
    void SetDichtleisteDurchm(double v) { m_dichtleisteDurchm = v; }
    double DichtleisteHoehe() const { return m_dichtleisteHoehe; }
    void SetDichtleisteHoehe(double v) { m_dichtleisteHoehe = v; }

private:
    double m_dichtleisteDurchm = 0;
    double m_dichtleisteHoehe = 0;
};

using TBauBlindFlanschLink = nlib::TNLLink<TBauBlindFlansch>;
using TSVBauBlindFlanschLink = nlib::TNLLinkSuperValueT<TBauBlindFlansch>;

void RegisterTypesOfTDB40BauteilFlanschBlindFlansch();

} // namespace tdb40
