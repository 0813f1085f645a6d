/*
 * Picks the tube between two chamber walls from the catalogue and records the measures of both its
 * ends. Execute() chooses between the normal and the reduced search, stores the part in the link
 * and settles the actual length. Articles, drawing and 3-D node are made from that link and
 * FIstLaenge, and each of them yields nothing, or an empty group, when the tube is missing or the
 * length is not positive.
 */
#include "k40/calculate/Tk40CalcZwischenrohr.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcZwischenrohr::Tk40CalcZwischenrohr(TNLCustomNode* parent)
    : Tk40Calculate(parent), FRohrLink(new TBauCustomRohrLink(this))
{
}

// The search uses no test pressure, so the base gets 0.
Tk40CalcZwischenrohr::Tk40CalcZwischenrohr(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, double ASollAussenDurchm,
                                           double ASollInnenDurchm, double AMinLaenge, double AMaxLaenge,
                                           double AOptLaenge, bool AReduziert)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FSollAussenDurchm(ASollAussenDurchm), FSollInnenDurchm(ASollInnenDurchm),
      FMinLaenge(AMinLaenge), FMaxLaenge(AMaxLaenge), FOptLaenge(AOptLaenge), FReduziert(AReduziert),
      FRohrLink(new TBauCustomRohrLink(this))
{
}

Tk40CalcZwischenrohr::~Tk40CalcZwischenrohr() = default;

// The link object exists from construction on, so this can be asked before Execute(); callers must
// still expect a null tube.
TBauCustomRohr* Tk40CalcZwischenrohr::Rohr() const { return FRohrLink->TypedObject(); }

void Tk40CalcZwischenrohr::Execute()
{
    Tk40Calculate::Execute();
    Tk40TDBQuery* query = TDBQuery();
    TBauCustomRohr* teil = nullptr;
    // Both searches take the same diameters and length window; the flag decides just which one is
    // asked. Without a query the tube stays null and the run ends in error 211.
    if (query)
        teil = FReduziert ? query->FindZwischenrohrReduziert(WerkstoffTyp(), FSollAussenDurchm, FSollInnenDurchm,
                                                             FMinLaenge, FMaxLaenge, FOptLaenge)
                          : query->FindZwischenrohr(WerkstoffTyp(), FSollAussenDurchm, FSollInnenDurchm, FMinLaenge,
                                                    FMaxLaenge, FOptLaenge);
    // Set before the check, so a failed search also removes the tube of an earlier run.
    FRohrLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(211, QStringLiteral("Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    // Both ends start out equal, which is the final state for a cylindrical tube; the conical case
    // below replaces the values of the second end. This also clears a second end left by an
    // earlier run.
    FDurchm = FDurchm2 = teil->GetDurchm();
    FWandst = FWandst2 = teil->Wandst();
    FInnenDurchm = FInnenDurchm2 = teil->GetInnenDurchm();
    auto* fix = dynamic_cast<TBauRohrFix*>(teil);
    // With an optimal length of 120, a fixed tube of 130 gives 130 and any other tube gives 120.
    // The length is not compared with the window here; the limits go to the search alone.
    FIstLaenge = fix ? fix->Laenge() : FOptLaenge;
    if (auto* konisch = dynamic_cast<TBauZwischenrohrKonisch*>(teil)) {
        FDurchm2 = konisch->Durchm2();
        FInnenDurchm2 = konisch->InnenDurchm2();
        FWandst2 = konisch->Wandst();
    }
}

void Tk40CalcZwischenrohr::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauCustomRohr* teil = Rohr();
    if (!teil || !(FIstLaenge > 0))
        return;
    Tk40Artikel* a =
        AArtikelHandler->AddArtikel(teil, 1, TSIValue(FIstLaenge, u"mm"), ASource, Tk40ArtikelKind::Zwischenrohr);
    // The diameter is passed for both size arguments of the job.
    AArtikelHandler->AddSaegenJob(a, teil->GetDurchm(), teil->GetDurchm());
}

TNLGraphicGroup* Tk40CalcZwischenrohr::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    // The caller receives a new group in each case, empty rather than null when there is nothing
    // to draw.
    auto* group = new TNLGraphicGroup;
    TBauCustomRohr* teil = Rohr();
    if (!teil || !(FIstLaenge > 0))
        return group;
    group->Add(teil->GetGraphic(ASight, FIstLaenge, ABrushID));
    // In the side views a tube of length 120 is shifted by -120 along the drawing's second axis;
    // other sights stay in place.
    if (StutzenCalcIsSideSight(ASight))
        group->Move(0, -FIstLaenge);
    return group;
}

TOCC_Node* Tk40CalcZwischenrohr::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauCustomRohr* teil = Rohr();
    if (!teil || !(FIstLaenge > 0))
        return nullptr;
    // Starts as null, so a call that reports success without setting a node still returns null.
    // The length parameter is ignored in favour of FIstLaenge.
    TOCC_Node* node = nullptr;
    return teil->CreateGraphic3D(AParent, node, FIstLaenge) ? node : nullptr;
}

NL_REGISTER_CLASS(Tk40CalcZwischenrohr, "K40.Calculate.Zwischenrohr")
{
    using C = Tk40CalcZwischenrohr;
    c.Field(u"FRohrLink", &C::FRohrLink).IO();
    c.Field(u"FDurchm", &C::FDurchm).IO();
    c.Field(u"FDurchm2", &C::FDurchm2).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Field(u"FWandst2", &C::FWandst2).IO();
    c.Field(u"FInnenDurchm", &C::FInnenDurchm).IO();
    c.Field(u"FInnenDurchm2", &C::FInnenDurchm2).IO();
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Property(u"SollAussenDurchm", &C::SollAussenDurchm);
    c.Property(u"SollInnenDurchm", &C::SollInnenDurchm);
    c.Property(u"MinLaenge", &C::MinLaenge);
    c.Property(u"MaxLaenge", &C::MaxLaenge);
    c.Property(u"OptLaenge", &C::OptLaenge);
    c.Property(u"Reduziert", &C::Reduziert);
    c.Property(u"Rohr", &C::Rohr);
    c.Property(u"Durchm", &C::Durchm);
    c.Property(u"Durchm2", &C::Durchm2);
    c.Property(u"Wandst", &C::Wandst);
    c.Property(u"Wandst2", &C::Wandst2);
    c.Property(u"InnenDurchm", &C::InnenDurchm);
    c.Property(u"InnenDurchm2", &C::InnenDurchm2);
    c.Property(u"IstLaenge", &C::IstLaenge);
}

void RegisterTypesOfTk40CalcZwischenrohr() { TypeOf<Tk40CalcZwischenrohr>(); }

} // namespace k40
