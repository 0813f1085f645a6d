/*
 * Looks up one tube in the parts query by material, a fixed tube type and a dimension, and derives
 * length, diameter, wall and outer surface from it. Execute does the only search; the article
 * list, the drawing and the 3D node read the part link and the actual length it leaves behind.
 * Both are registered as stored fields, so these outputs can also work from a loaded result.
 */
#include "k40/calculate/Tk40CalcHYSStandfuss.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <algorithm>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcHYSStandfuss::Tk40CalcHYSStandfuss(TNLCustomNode* parent) : Tk40Calculate(parent), FRohrLink(new TBauRohrLink(this)) {}

Tk40CalcHYSStandfuss::Tk40CalcHYSStandfuss(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, int64_t ADimensionID, double ASollLaenge)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FDimensionID(ADimensionID), FSollLaenge(ASollLaenge), FRohrLink(new TBauRohrLink(this))
{
}

// Defined here because the header only forward-declares TNLLink; the type is complete at this
// point.
Tk40CalcHYSStandfuss::~Tk40CalcHYSStandfuss() = default;

TBauRohr* Tk40CalcHYSStandfuss::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcHYSStandfuss::Execute()
{
    Tk40Calculate::Execute();
    // Cleared before the search, so a run that ends in the throw keeps no surface from an earlier
    // one.
    FAussenFlaeche = 0;
    Tk40TDBQuery* query = TDBQuery();
    TBauRohr* teil = query ? query->FindRohr(WerkstoffTyp(), TRohrTyp::rtGeschNormalwSiederohr, FDimensionID) : nullptr;
    // Set before the check, so that a failed search replaces the part of an earlier run with null.
    FRohrLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(241, QStringLiteral("Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    FRohrDurchm = teil->GetDurchm();
    FRohrWandst = teil->Wandst();
    FIstLaenge = std::max(FSollLaenge, 0.0);
    // Lateral surface only, without the cut faces: a circumference of 200 and a length of 500 give
    // 100000.
    FAussenFlaeche = teil->GetAussenUmfang() * FIstLaenge;
}

void Tk40CalcHYSStandfuss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauRohr* teil = Rohr();
    // The negated comparison also stops a NaN length, which std::max in Execute lets through.
    if (!teil || !(FIstLaenge > 0))
        return;
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(a, teil->GetDurchm());
}

TNLGraphicGroup* Tk40CalcHYSStandfuss::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    return StutzenCalcRohrGraphic(this, Rohr(), ASight, ABrushID, FIstLaenge, true);
}

// The length handed in is ignored; the node gets the length from Execute.
TOCC_Node* Tk40CalcHYSStandfuss::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    return StutzenCalcRohr3D(this, Rohr(), AParent, FIstLaenge, true);
}

NL_REGISTER_CLASS(Tk40CalcHYSStandfuss, "K40.Calculate.HYSStandfuss")
{
    using C = Tk40CalcHYSStandfuss;
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FRohrDurchm", &C::FRohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::FRohrWandst).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"RohrDurchm", &C::RohrDurchm);
    c.Property(u"RohrWandst", &C::RohrWandst);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Property(u"Rohr", &C::Rohr);
}

void RegisterTypesOfTk40CalcHYSStandfuss() { TypeOf<Tk40CalcHYSStandfuss>(); }

} // namespace k40
