/*
 * Works out how to make a threaded connection of a wished length from catalogue parts. Execute
 * tries four ways in a fixed order: a ready part of matching length, a longer one cut down, a
 * piece of threaded pipe, and a part lengthened with plain pipe. It records the choice in
 * FCalcMode together with the lengths and the links to the parts used. Articles, drawing and 3D
 * model then switch on that mode, so mode, lengths and links must agree.
 */
#include "k40/calculate/Tk40CalcGewindeStutzen.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <algorithm>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcGewindeStutzen::Tk40CalcGewindeStutzen(TNLCustomNode* parent)
    : Tk40Calculate(parent), FRohrTyp(TRohrTyp::rtNone), FGewindeStutzenLink(new TBauGewindeStutzenLink(this)),
      FGewindeRohrLink(new TBauGewindeRohrLink(this)), FVerlaengerungsrohrLink(new TBauRohrLink(this))
{
}

// A negative wished length is raised to 0, so -5 is searched as 0. The other inputs are taken as
// given, and the three links start without a part.
Tk40CalcGewindeStutzen::Tk40CalcGewindeStutzen(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, TRohrTyp ARohrTyp,
                                               double APruefdruck, int64_t ADimensionID, double ASollLaenge,
                                               double ASattelFertigungOffset)
    : Tk40Calculate(parent, AWerkstoffTyp, APruefdruck), FRohrTyp(ARohrTyp), FDimensionID(ADimensionID),
      FSollLaenge(std::max(ASollLaenge, 0.0)), FSattelFertigungOffset(ASattelFertigungOffset),
      FGewindeStutzenLink(new TBauGewindeStutzenLink(this)), FGewindeRohrLink(new TBauGewindeRohrLink(this)),
      FVerlaengerungsrohrLink(new TBauRohrLink(this))
{
}

Tk40CalcGewindeStutzen::~Tk40CalcGewindeStutzen() = default;

// Which of these three is set depends on the mode: the threaded part for Stutzen, Kuerzen and
// Verlaengern, the threaded pipe for Rohr, and the extension pipe for Verlaengern alone.
TBauGewindeStutzen* Tk40CalcGewindeStutzen::GewindeStutzen() const { return FGewindeStutzenLink->TypedObject(); }
TBauGewindeRohr* Tk40CalcGewindeStutzen::GewindeRohr() const { return FGewindeRohrLink->TypedObject(); }
TBauRohr* Tk40CalcGewindeStutzen::Verlaengerungsrohr() const { return FVerlaengerungsrohrLink->TypedObject(); }

// Called with the part whose end meets the chamber. In a lengthened connection that is the plain
// pipe and not the threaded part on top of it.
void Tk40CalcGewindeStutzen::TakeRohr(TBauCustomRohr* ARohr)
{
    FGewindeDurchm = FAnschlDurchm = ARohr->GetDurchm();
    FAnschlWandst = ARohr->Wandst();
    FDimWert = ARohr->DimWert();
}

void Tk40CalcGewindeStutzen::Execute()
{
    Tk40Calculate::Execute();
    // Everything is reset before the search, so a run that ends in an error leaves mode None, zero
    // values and empty links instead of the parts of an earlier run.
    FCalcMode = Tk40CalcMode::None;
    FIstLaenge = FStutzenLaenge = FRohrLaenge = 0;
    FGewindeDurchm = FAnschlDurchm = FAnschlWandst = 0;
    FDimWert = 0;
    FLichtesVolumen = FAussenFlaeche = 0;
    FGewindeStutzenLink->SetTypedObject(nullptr);
    FGewindeRohrLink->SetTypedObject(nullptr);
    FVerlaengerungsrohrLink->SetTypedObject(nullptr);
    Tk40TDBQuery* query = TDBQuery();
    // Without a query nothing can be found, so this gives the same error 221 as an exhausted
    // search.
    if (!query)
        throw ESVError(221, QStringLiteral("Bauteile für Gewindestutzen konnten nicht ermittelt werden"));
    const double toleranz = StutzenCalcLaengeToleranz();
    const TWerkstoffTyp ws = WerkstoffTyp();

    // The cheapest case to build comes first: a part used as it is. The real length is then the
    // part's own and not the wished one, so a part of 101 accepted for a wish of 100 reports 101.
    if (TBauGewindeStutzen* teil = query->FindEqualGewindeStutzen(ws, FDimensionID, FSollLaenge, toleranz)) {
        FCalcMode = Tk40CalcMode::Stutzen;
        FIstLaenge = FStutzenLaenge = teil->Laenge();
        TakeRohr(teil);
        FLichtesVolumen = teil->GetLichtesVolumen();
        FAussenFlaeche = teil->GetAussenFlaeche();
        FGewindeStutzenLink->SetTypedObject(teil);
        return;
    }
    // The part keeps its full length in FStutzenLaenge, while FIstLaenge holds what is left after
    // cutting.
    if (TBauGewindeStutzen* teil = query->FindGreaterGewindeStutzen(ws, FDimensionID, FSollLaenge, toleranz)) {
        FCalcMode = Tk40CalcMode::Kuerzen;
        FIstLaenge = FSollLaenge;
        FStutzenLaenge = teil->Laenge();
        TakeRohr(teil);
        // Volume and surface shrink in proportion to the length kept: 60 of 80 gives 0.75 of both.
        // A part without length yields 0 instead of a division by zero.
        const double anteil = teil->Laenge() > 0 ? FIstLaenge / teil->Laenge() : 0;
        FLichtesVolumen = teil->GetLichtesVolumen() * anteil;
        FAussenFlaeche = teil->GetAussenFlaeche() * anteil;
        FGewindeStutzenLink->SetTypedObject(teil);
        return;
    }
    // Pipe has no fixed length, so volume and surface come from cross-section and circumference
    // times the wished length.
    if (TBauGewindeRohr* rohr = query->FindGewindeRohr(ws, FDimensionID)) {
        FCalcMode = Tk40CalcMode::Rohr;
        FIstLaenge = FRohrLaenge = FSollLaenge;
        TakeRohr(rohr);
        FLichtesVolumen = rohr->GetLichterQuerschnitt() * FIstLaenge;
        FAussenFlaeche = rohr->GetAussenUmfang() * FIstLaenge;
        FGewindeRohrLink->SetTypedObject(rohr);
        return;
    }
    if (TBauGewindeStutzen* teil = query->FindLowestGewindeStutzen(ws, FDimensionID)) {
        const double d = teil->GetDurchm();
        // The plain pipe must match the threaded part's diameter to within 1 either way: for 60.3
        // the limits are 61.3 and 59.3, the maximum passed first. Mode and links are set only once
        // both parts are found, so a missing pipe falls through to the error with the results
        // still reset.
        if (TBauRohr* rohr = query->FindRohr(ws, FRohrTyp, d + 1, d - 1)) {
            FCalcMode = Tk40CalcMode::Verlaengern;
            FIstLaenge = FSollLaenge;
            FStutzenLaenge = teil->Laenge();
            // The pipe fills what the threaded part lacks: a wish of 250 with a part of 100 leaves
            // 150 of pipe. Volume and surface are the sum of both pieces.
            FRohrLaenge = FSollLaenge - FStutzenLaenge;
            TakeRohr(rohr);
            FLichtesVolumen = teil->GetLichtesVolumen() + rohr->GetLichterQuerschnitt() * FRohrLaenge;
            FAussenFlaeche = teil->GetAussenFlaeche() + rohr->GetAussenUmfang() * FRohrLaenge;
            FGewindeStutzenLink->SetTypedObject(teil);
            FVerlaengerungsrohrLink->SetTypedObject(rohr);
            return;
        }
    }
    throw ESVError(221, QStringLiteral("Bauteile für Gewindestutzen konnten nicht ermittelt werden"));
}

double Tk40CalcGewindeStutzen::SattelHoehe() const
{
    bool mitBohrung = false;
    double sattel = 0, kammer = 0;
    // No bore, or a failed bore calculation, means no saddle to allow for, so 0 is added to the
    // pipe length.
    if (!StutzenCalcBohrung(this, mitBohrung, sattel, kammer) || !mitBohrung)
        return 0;
    return sattel;
}

// The connection has the same diameter over its whole length, so the height does not matter.
double Tk40CalcGewindeStutzen::GetDurchmBeiHoehe(double) { return FAnschlDurchm; }

void Tk40CalcGewindeStutzen::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauGewindeStutzen* teil = GewindeStutzen();
    switch (FCalcMode) {
    case Tk40CalcMode::Stutzen:
        if (teil)
            AArtikelHandler->AddArtikel(teil, 1, ASource, Tk40ArtikelKind::None);
        break;
    case Tk40CalcMode::Kuerzen:
        // A cut part is billed by its remaining length and gets a sawing job; at length 0 there is
        // nothing to bill.
        if (teil && FIstLaenge > 0) {
            Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::None);
            AArtikelHandler->AddSaegenJob(a, teil->GetDurchm(), teil->GetDurchm());
        }
        break;
    case Tk40CalcMode::Rohr:
        if (TBauGewindeRohr* rohr = GewindeRohr(); rohr && FIstLaenge > 0) {
            // The pipe is ordered longer than the visible connection, because its end is shaped to
            // the chamber. A length of 120 with saddle 8 and offset 5 is billed as 133 mm.
            Tk40Artikel* a = AArtikelHandler->AddArtikel(
                rohr, 1, TSIValue(FIstLaenge + SattelHoehe() + FSattelFertigungOffset, u"mm"), ASource,
                Tk40ArtikelKind::None);
            AArtikelHandler->AddSaegenJob(a, rohr->GetDurchm(), rohr->GetDurchm());
        }
        break;
    case Tk40CalcMode::Verlaengern:
        if (teil)
            AArtikelHandler->AddArtikel(teil, 1, ASource, Tk40ArtikelKind::None);
        if (TBauRohr* rohr = Verlaengerungsrohr(); rohr && FRohrLaenge > 0) {
            // Only the pipe carries saddle and offset, as the threaded part does not touch the
            // chamber. The machine welding below is the seam joining the two pieces, and this mode
            // alone needs it.
            Tk40Artikel* a = AArtikelHandler->AddArtikel(
                rohr, 1, TSIValue(FRohrLaenge + SattelHoehe() + FSattelFertigungOffset, u"mm"), ASource,
                Tk40ArtikelKind::None);
            AArtikelHandler->AddSaegenJob(a, rohr->GetDurchm(), rohr->GetDurchm());
            AArtikelHandler->AddRundschweissmaschineJob(a, rohr);
        }
        break;
    case Tk40CalcMode::None:
        break;
    }
}

TNLGraphicGroup* Tk40CalcGewindeStutzen::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    // The group is returned in every mode, and stays empty when the mode is None or its part is
    // missing.
    auto* group = new TNLGraphicGroup;
    TBauGewindeStutzen* teil = GewindeStutzen();
    switch (FCalcMode) {
    case Tk40CalcMode::Stutzen:
        if (teil)
            group->Add(teil->GetGraphic(ASight, FStutzenLaenge, ABrushID));
        break;
    case Tk40CalcMode::Kuerzen:
        if (teil && FIstLaenge > 0)
            group->Add(teil->GetGraphic(ASight, FIstLaenge, ABrushID));
        break;
    case Tk40CalcMode::Rohr:
        if (TBauGewindeRohr* rohr = GewindeRohr(); rohr && FIstLaenge > 0)
            group->Add(rohr->GetGraphic(ASight, FIstLaenge, ABrushID));
        break;
    case Tk40CalcMode::Verlaengern:
        if (TBauRohr* rohr = Verlaengerungsrohr(); teil && rohr) {
            TNLGraphicGroup* oben = teil->GetGraphic(ASight, FStutzenLaenge, ABrushID);
            // The threaded part sits on top of the pipe, so in side sights it is raised by the
            // pipe length: with 150 of pipe it starts at 150. In the other sights the length is
            // not visible and both pieces stay at the same place.
            if (oben && StutzenCalcIsSideSight(ASight))
                oben->Move(0, FRohrLaenge);
            group->Add(oben);
            if (FRohrLaenge > 0)
                group->Add(rohr->GetGraphic(ASight, FRohrLaenge, ABrushID));
        }
        break;
    case Tk40CalcMode::None:
        break;
    }
    return group;
}

TOCC_Node* Tk40CalcGewindeStutzen::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    bool mitBohrung = false;
    double sattel = 0, kammer = 0;
    // A failed bore calculation gives no 3D model at all, while the article list goes on with a
    // saddle of 0.
    if (!StutzenCalcBohrung(this, mitBohrung, sattel, kammer))
        return nullptr;
    TBauGewindeStutzen* teil = GewindeStutzen();
    switch (FCalcMode) {
    case Tk40CalcMode::Stutzen:
        if (mitBohrung)
            return StutzenCalcPart3D(teil, AParent, FIstLaenge, true, sattel, kammer);
        // Without a bore the saddle and chamber values are passed as 0. The length is read from
        // the part and is guarded, since the part may be null.
        return StutzenCalcPart3D(teil, AParent, teil ? teil->Laenge() : 0, false, 0, 0);
    case Tk40CalcMode::Kuerzen:
        return StutzenCalcPart3D(teil, AParent, FIstLaenge, mitBohrung, sattel, kammer);
    case Tk40CalcMode::Rohr:
        return StutzenCalcPart3D(GewindeRohr(), AParent, FIstLaenge, mitBohrung, sattel, kammer);
    case Tk40CalcMode::Verlaengern: {
        TBauRohr* rohr = Verlaengerungsrohr();
        if (!teil || !rohr)
            return nullptr;
        // The threaded part is built straight and raised by the pipe length. Only the pipe below
        // gets bore and saddle, and its node is the one returned.
        if (TOCC_Node* oben = StutzenCalcPart3D(teil, AParent, teil->Laenge(), false, 0, 0))
            oben->SetPosZ(FRohrLaenge);
        return StutzenCalcPart3D(rohr, AParent, FRohrLaenge, mitBohrung, sattel, kammer);
    }
    case Tk40CalcMode::None:
        break;
    }
    return nullptr;
}

NL_REGISTER_ENUM(Tk40CalcMode, "K40.Calculate.Gewindestutzen")
{
    // The names go by position, so a new mode needs its name in the matching place, and a case in
    // the three switches above.
    e.Names({u"None", u"Stutzen", u"Kuerzen", u"Rohr", u"Verlaengern"});
}

NL_REGISTER_CLASS(Tk40CalcGewindeStutzen, "K40.Calculate.Gewindestutzen")
{
    using C = Tk40CalcGewindeStutzen;
    // The mode is stored along with the lengths and links, because a connection read back can be
    // drawn and billed only if the switches know which case it was.
    c.Field(u"FCalcMode", &C::FCalcMode).IO();
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FStutzenLaenge", &C::FStutzenLaenge).IO();
    c.Field(u"FRohrLaenge", &C::FRohrLaenge).IO();
    c.Field(u"FGewindeDurchm", &C::FGewindeDurchm).IO();
    c.Field(u"FAnschlDurchm", &C::FAnschlDurchm).IO();
    c.Field(u"FAnschlWandst", &C::FAnschlWandst).IO();
    c.Field(u"FDimWert", &C::FDimWert).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Field(u"FGewindeStutzenLink", &C::FGewindeStutzenLink).IO();
    c.Field(u"FGewindeRohrLink", &C::FGewindeRohrLink).IO();
    c.Field(u"FVerlaengerungsrohrLink", &C::FVerlaengerungsrohrLink).IO();
    // The inputs are exposed as properties without being marked for storage, unlike the results
    // above.
    c.Property(u"RohrTyp", &C::RohrTyp);
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"SollLaenge", &C::SollLaenge);
    c.Property(u"SattelFertigungOffset", &C::SattelFertigungOffset);
    c.Property(u"CalcMode", &C::CalcMode);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"StutzenLaenge", &C::StutzenLaenge);
    c.Property(u"RohrLaenge", &C::RohrLaenge);
    c.Property(u"GewindeDurchm", &C::GewindeDurchm);
    c.Property(u"AnschlDurchm", &C::AnschlDurchm);
    c.Property(u"AnschlWandst", &C::AnschlWandst);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Property(u"GewindeStutzen", &C::GewindeStutzen);
    c.Property(u"GewindeRohr", &C::GewindeRohr);
    c.Property(u"Verlaengerungsrohr", &C::Verlaengerungsrohr);
}

void RegisterTypesOfTk40CalcGewindeStutzen() { TypeOf<Tk40CalcGewindeStutzen>(); }

} // namespace k40
