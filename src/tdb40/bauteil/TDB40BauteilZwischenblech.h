#pragma once

#include "nlib/core/TNLLink.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

/// The intermediate plate welded between the two C-profiles of a double chamber: a flat strip
/// of width B and thickness s. No value depends on its height.
class TBauZwischenblech : public TBauCustomProfil {
    NL_OBJECT(TBauZwischenblech, TBauCustomProfil)
public:
    using TBauCustomProfil::TBauCustomProfil;

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Prf_Zwischenblech; }
    QString GetTypTitle() override;
    QString GetMeasurementTitle() override;
    double GetLichterQuerschnitt() override { return 0; }
    /// B x s.
    double GetMaterialQuerschnitt() override;
    /// The two narrow edges; the broad faces are welded over.
    double GetAussenUmfang() override;
    using TBauCustomProfil::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    using TBauCustomProfil::GetGraphic;
    /// One rectangle in a group with the material brush; the brush passed is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
};

class TBauZwischenblechLinkList : public TCustomWSLinkList<TBauZwischenblech> {
    NL_OBJECT(TBauZwischenblechLinkList, TCustomWSLinkList<TBauZwischenblech>)
public:
    using TCustomWSLinkList<TBauZwischenblech>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Zwischenblech"); }
};

using TBauZwischenblechLink = nlib::TNLLink<TBauZwischenblech>;

void RegisterTypesOfTDB40BauteilZwischenblech();

} // namespace tdb40
