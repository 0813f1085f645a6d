/*
 * Turns a press-fitting tube and a wanted length into a cut piece with its volume, outer surface,
 * article and drawings. Execute looks up the tube by material and dimension and stores it in the
 * link; the other methods take the tube from there and the length from FIstLaenge, so they yield
 * nothing useful before a successful run or a load.
 */
#include "k40/calculate/Tk40CalcPressfStutzen.h"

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

Tk40CalcPressfStutzen::Tk40CalcPressfStutzen(TNLCustomNode* parent) : Tk40Calculate(parent), FPressfLink(new TBauPressfittingLink(this)) {}

Tk40CalcPressfStutzen::Tk40CalcPressfStutzen(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, double APruefdruck, int64_t ADimensionID, double ASollLaenge)
    : Tk40Calculate(parent, AWerkstoffTyp, APruefdruck), FDimensionID(ADimensionID), FSollLaenge(ASollLaenge), FPressfLink(new TBauPressfittingLink(this))
{
}

Tk40CalcPressfStutzen::~Tk40CalcPressfStutzen() = default;

TBauPressfitting* Tk40CalcPressfStutzen::Pressf() const { return FPressfLink->TypedObject(); }

void Tk40CalcPressfStutzen::Execute()
{
    Tk40Calculate::Execute();
    // Cleared before the search, so that a failed run does not leave the volume and surface of an
    // earlier tube behind.
    FLichtesVolumen = 0;
    FAussenFlaeche = 0;
    Tk40TDBQuery* query = TDBQuery();
    // A missing query is treated like a tube that was not found and ends in the same error 231.
    TBauPressfitting* teil = query ? query->FindPressfitting(WerkstoffTyp(), FDimensionID) : nullptr;
    // The link is set before the check on purpose: a failed search also replaces the tube of an
    // earlier run with null, and Pressf() then matches the error.
    FPressfLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(231, QStringLiteral("Bauteil \"Pressfitting\" konnte nicht ermittelt werden."));
    FRohrDurchm = teil->GetDurchm();
    FRohrWandst = teil->Wandst();
    // A wanted length of -20 becomes 0, which makes the volume and surface 0 as well and keeps the
    // piece out of the article list. With a length of 50 and a clear cross-section of 300 the
    // volume is 15000.
    FIstLaenge = std::max(FSollLaenge, 0.0);
    FLichtesVolumen = teil->GetLichterQuerschnitt() * FIstLaenge;
    FAussenFlaeche = teil->GetAussenUmfang() * FIstLaenge;
}

void Tk40CalcPressfStutzen::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauPressfitting* teil = Pressf();
    // The negated comparison also turns away a length that is not a number, which a test for <= 0
    // would let through.
    if (!teil || !(FIstLaenge > 0))
        return;
    // One piece is booked with its length in mm, and the saw job is attached to that article. No
    // circular weld is added for this kind of tube.
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(a, teil->GetDurchm(), teil->GetDurchm());
}

TNLGraphicGroup* Tk40CalcPressfStutzen::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    return StutzenCalcRohrGraphic(this, Pressf(), ASight, ABrushID, FIstLaenge, false);
}

// The length argument is ignored; the model uses the computed FIstLaenge, as the 2D drawing does.
TOCC_Node* Tk40CalcPressfStutzen::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    return StutzenCalcRohr3D(this, Pressf(), AParent, FIstLaenge, false);
}

// FDimensionID and FSollLaenge are only properties and have no field entry, so a loaded object
// shows its results but not the inputs they came from.
NL_REGISTER_CLASS(Tk40CalcPressfStutzen, "K40.Calculate.PressfStutzen")
{
    using C = Tk40CalcPressfStutzen;
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FRohrDurchm", &C::FRohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::FRohrWandst).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Field(u"FPressfLink", &C::FPressfLink).IO();
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"RohrDurchm", &C::RohrDurchm);
    c.Property(u"RohrWandst", &C::RohrWandst);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Property(u"Pressf", &C::Pressf);
}

void RegisterTypesOfTk40CalcPressfStutzen() { TypeOf<Tk40CalcPressfStutzen>(); }

} // namespace k40
