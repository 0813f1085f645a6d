/*
 * Looks up a catalogue tube by material, tube type and dimension and derives clear volume and
 * outer surface from its length. Execute() fills the link and the measures; the drawings and the
 * article list then work from the link and FIstLaenge, not from the inputs. That is why they also
 * serve an action whose results were read from a stream.
 */
#include "k40/calculate/Tk40CalcRohrStutzen.h"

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

Tk40CalcRohrStutzen::Tk40CalcRohrStutzen(TNLCustomNode* parent) : Tk40Calculate(parent), FRohrLink(new TBauRohrLink(this)) {}

Tk40CalcRohrStutzen::Tk40CalcRohrStutzen(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp, double APruefdruck, int64_t ADimensionID, double ASollLaenge)
    : Tk40Calculate(parent, AWerkstoffTyp, APruefdruck), FRohrTyp(ARohrTyp), FDimensionID(ADimensionID), FSollLaenge(ASollLaenge), FRohrLink(new TBauRohrLink(this))
{
}

// Defined here because the header merely declares TNLLink, and destroying the owned link needs the
// full type.
Tk40CalcRohrStutzen::~Tk40CalcRohrStutzen() = default;

TBauRohr* Tk40CalcRohrStutzen::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcRohrStutzen::Execute()
{
    Tk40Calculate::Execute();
    // Cleared before the lookup, so a run that ends in error 241 leaves no volume or surface of an
    // earlier tube.
    FLichtesVolumen = 0;
    FAussenFlaeche = 0;
    Tk40TDBQuery* query = TDBQuery();
    TBauRohr* teil = query ? query->FindRohr(WerkstoffTyp(), FRohrTyp, FDimensionID) : nullptr;
    // Set even when null: a failed lookup drops the former tube, and FillArtikelData() then finds
    // none.
    FRohrLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(241, QStringLiteral("Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    FRohrDurchm = teil->GetDurchm();
    FRohrWandst = teil->Wandst();
    FIstLaenge = std::max(FSollLaenge, 0.0);
    // Cross-section and circumference are per tube, so both scale with the length: 1000 and 120 at
    // a length of 200 give 200000 and 24000; a negative target length gives 0 for both.
    FLichtesVolumen = teil->GetLichterQuerschnitt() * FIstLaenge;
    FAussenFlaeche = teil->GetAussenUmfang() * FIstLaenge;
}

void Tk40CalcRohrStutzen::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauRohr* teil = Rohr();
    // Written as a negated comparison so that a NaN length is turned away as well as 0.
    if (!teil || !(FIstLaenge > 0))
        return;
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(a, teil->GetDurchm());
}

TNLGraphicGroup* Tk40CalcRohrStutzen::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    return StutzenCalcRohrGraphic(this, Rohr(), ASight, ABrushID, FIstLaenge, false);
}

TOCC_Node* Tk40CalcRohrStutzen::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    // The length handed in is ignored; the cut length from Execute() counts.
    return StutzenCalcRohr3D(this, Rohr(), AParent, FIstLaenge, false);
}

NL_REGISTER_CLASS(Tk40CalcRohrStutzen, "K40.Calculate.RohrStutzen")
{
    using C = Tk40CalcRohrStutzen;
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FRohrDurchm", &C::FRohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::FRohrWandst).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Property(u"RohrTyp", &C::RohrTyp);
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"RohrDurchm", &C::RohrDurchm);
    c.Property(u"RohrWandst", &C::RohrWandst);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Property(u"Rohr", &C::Rohr);
}

void RegisterTypesOfTk40CalcRohrStutzen() { TypeOf<Tk40CalcRohrStutzen>(); }

} // namespace k40
