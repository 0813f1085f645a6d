/*
 * Finds a catalogue reducer in one of two ways and copies its measures into result fields. The
 * constructor used decides the way through FVariante, and Execute picks the matching query from
 * it. The article, drawing and diameter methods do not use the copied values but ask the linked
 * part itself, so they depend on FReduzierungLink being set by Execute or by loading.
 */
#include "k40/calculate/Tk40CalcReduzierung.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40CalcReduzierung::Tk40CalcReduzierung(TNLCustomNode* parent)
    : Tk40Calculate(parent), FReduzierungLink(new TBauReduzierungLink(this))
{
}

// Sets way 2, in which each of the two diameters has its own tolerance. The base class gets a test
// pressure of 0, as the search here does not use one.
Tk40CalcReduzierung::Tk40CalcReduzierung(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp,
                                         Tk40ReduzierungMode AReduzierungMode, double ALowDurchm, double AHighDurchm,
                                         double AToleranzLowDurchm, double AToleranzHighDurchm)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FVariante(2), FReduzierungMode(AReduzierungMode), FLowDurchm(ALowDurchm),
      FHighDurchm(AHighDurchm), FToleranzLowDurchm(AToleranzLowDurchm), FToleranzHighDurchm(AToleranzHighDurchm),
      FReduzierungLink(new TBauReduzierungLink(this))
{
}

// Sets way 3, which needs only one diameter; the low and high values and their tolerances stay 0
// and are not read by Execute.
Tk40CalcReduzierung::Tk40CalcReduzierung(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp,
                                         Tk40ReduzierungMode AReduzierungMode, double ADurchm1)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FVariante(3), FReduzierungMode(AReduzierungMode), FSollDurchm1(ADurchm1),
      FReduzierungLink(new TBauReduzierungLink(this))
{
}

Tk40CalcReduzierung::~Tk40CalcReduzierung() = default;

TBauReduzierung* Tk40CalcReduzierung::Reduzierung() const { return FReduzierungLink->TypedObject(); }

void Tk40CalcReduzierung::Execute()
{
    Tk40Calculate::Execute();
    // An object from the constructor with only a parent has way 0 and leaves here, before the link
    // is touched. Without this exit it would fall into the way 3 search with a diameter of 0.
    if (FVariante != 2 && FVariante != 3)
        return;
    Tk40TDBQuery* query = TDBQuery();
    TBauReduzierung* teil = nullptr;
    if (query)
        teil = FVariante == 2 ? query->FindReduzierungByLowHighDurchm(WerkstoffTyp(), FReduzierungMode, FLowDurchm,
                                                                      FHighDurchm, FToleranzLowDurchm,
                                                                      FToleranzHighDurchm)
                              : query->FindReduzierungByDurchm(WerkstoffTyp(), FReduzierungMode, FSollDurchm1);
    // Stored even when null, so that a failed search drops the part of an earlier run before error
    // 261 is thrown. The measures below are copied only once a part is certain.
    FReduzierungLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(261, QStringLiteral("Bauteil \"Reduzierung\" konnte nicht ermittelt werden."));
    FDurchm1 = teil->GetDurchm();
    FDurchm2 = teil->Durchm2();
    FWandst = teil->Wandst();
    FIstLaenge = teil->Laenge();
    FLichtesVolumen = teil->GetLichtesVolumen();
    FAussenFlaeche = teil->GetAussenFlaeche();
    // The type of the part found decides, not the requested mode. The value is half the difference
    // of the end diameters and keeps its sign: 100 for the first end and 60 for the second gives
    // -20, the reverse gives 20. Any other reducer gets 0.
    FExzentrizitaet = dynamic_cast<TBauReduzierungExz*>(teil) ? (FDurchm2 - FDurchm1) / 2 : 0.0;
}

void Tk40CalcReduzierung::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauReduzierung* teil = Reduzierung();
    if (!teil)
        return;
    // A reducer is a finished part, so it is booked by count without a length and gets no saw job,
    // only the weld.
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddRundschweissmaschineJob(a, teil);
}

TNLGraphicGroup* Tk40CalcReduzierung::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    if (TBauReduzierung* teil = Reduzierung())
        group->Add(teil->GetGraphic(ASight, ABrushID));
    return group;
}

TOCC_Node* Tk40CalcReduzierung::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauReduzierung* teil = Reduzierung();
    TOCC_Node* node = nullptr;
    // The condition covers both the part and the success of its creation, so node is returned only
    // when the part reports that it was built. It goes directly under AParent, without an assembly
    // of its own.
    return teil && teil->CreateGraphic3D(AParent, node) ? node : nullptr;
}

double Tk40CalcReduzierung::GetDurchmBeiHoehe(double AHoehe)
{
    TBauReduzierung* teil = Reduzierung();
    // Heights are passed on unchanged, as no tube sits below the reducer here. Without a part the
    // base class answers.
    return teil ? teil->GetDurchmBeiHoehe(AHoehe) : Tk40Calculate::GetDurchmBeiHoehe(AHoehe);
}

// FVariante and the search values have no field entry. An object rebuilt with the parent-only
// constructor therefore has way 0, and its Execute starts no new search.
NL_REGISTER_CLASS(Tk40CalcReduzierung, "K40.Calculate.Reduzierung")
{
    using C = Tk40CalcReduzierung;
    c.Field(u"FReduzierungLink", &C::FReduzierungLink).IO();
    c.Field(u"FDurchm1", &C::FDurchm1).IO();
    c.Field(u"FDurchm2", &C::FDurchm2).IO();
    c.Field(u"FIstLaenge", &C::FIstLaenge).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Field(u"FExzentrizitaet", &C::FExzentrizitaet).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Property(u"Variante", &C::Variante);
    c.Property(u"ReduzierungMode", &C::ReduzierungMode);
    c.Property(u"LowDurchm", &C::LowDurchm);
    c.Property(u"HighDurchm", &C::HighDurchm);
    c.Property(u"ToleranzLowDurchm", &C::ToleranzLowDurchm);
    c.Property(u"ToleranzHighDurchm", &C::ToleranzHighDurchm);
    c.Property(u"SollDurchm1", &C::SollDurchm1);
    c.Property(u"Reduzierung", &C::Reduzierung);
    c.Property(u"Durchm1", &C::Durchm1);
    c.Property(u"Durchm2", &C::Durchm2);
    c.Property(u"IstLaenge", &C::IstLaenge);
    c.Property(u"Wandst", &C::Wandst);
    c.Property(u"Exzentrizitaet", &C::Exzentrizitaet);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
}

void RegisterTypesOfTk40CalcReduzierung() { TypeOf<Tk40CalcReduzierung>(); }

} // namespace k40
