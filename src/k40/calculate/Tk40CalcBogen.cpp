/*
 * Finds a catalogue bend by material, wanted diameter and radius series, and copies its
 * measurements into the results. Execute does the search and sets the part link; the article
 * entry, drawing and 3-D part are then made from that link, so Execute must have run or the link
 * must have been loaded. The angle plays no part in the search: it only shapes the drawing and 3-D
 * part, and decides whether there is any output at all.
 */
#include "k40/calculate/Tk40CalcBogen.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

// Leaves the wanted diameter and the angle at 0; with that angle no article, drawing or 3-D part
// comes out, even when a bend is linked.
Tk40CalcBogen::Tk40CalcBogen(TNLCustomNode* parent) : Tk40Calculate(parent), FBogenLink(new TBauBogenLink(this)) {}

Tk40CalcBogen::Tk40CalcBogen(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp, double ASollDurchm,
                             TBogenRadiusTyp ABogenRadiusTyp, double ABogenWinkel)
    : Tk40Calculate(parent, AWerkstoffTyp, 0), FSollDurchm(ASollDurchm), FBogenRadiusTyp(ABogenRadiusTyp),
      FBogenWinkel(ABogenWinkel), FBogenLink(new TBauBogenLink(this))
{
}

Tk40CalcBogen::~Tk40CalcBogen() = default;

TBauBogen* Tk40CalcBogen::Bogen() const { return FBogenLink->TypedObject(); }

void Tk40CalcBogen::Execute()
{
    Tk40Calculate::Execute();
    Tk40TDBQuery* query = TDBQuery();
    TBauBogen* teil = query ? query->FindBogenByDurchm(WerkstoffTyp(), FSollDurchm, FBogenRadiusTyp) : nullptr;
    // Set before the check, so a failed search also empties the link and the output methods then
    // find no bend. A missing database query counts as a failed search.
    FBogenLink->SetTypedObject(teil);
    if (!teil)
        throw ESVError(101, QStringLiteral("Bauteil \"Bogen\" konnte nicht ermittelt werden."));
    // The part's own diameter, which can differ from the wanted one because the search takes the
    // nearest.
    FDurchm = teil->GetDurchm();
    FRadius = teil->Radius();
    FWandst = teil->Wandst();
    FLichtesVolumen = teil->GetLichtesVolumen();
    FAussenFlaeche = teil->GetAussenFlaeche();
}

void Tk40CalcBogen::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauBogen* teil = Bogen();
    // Written as a negated comparison so that an angle that is not a number is turned away too,
    // along with 0 and negative ones.
    if (!teil || !(FBogenWinkel > 0))
        return;
    // The count is 1 for any positive angle: a bend of 45 is entered as one whole catalogue bend,
    // just like one of 90.
    Tk40Artikel* a = AArtikelHandler->AddArtikel(teil, 1, ASource, Tk40ArtikelKind::None);
    // The weld job refers to the article entry just made, so the entry has to come first.
    AArtikelHandler->AddRundschweissmaschineJob(a, teil);
}

TNLGraphicGroup* Tk40CalcBogen::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    auto* group = new TNLGraphicGroup;
    // Without a bend or a positive angle the group stays empty; the caller does not get null.
    if (TBauBogen* teil = Bogen(); teil && FBogenWinkel > 0)
        group->Add(teil->GetGraphic(ASight, FBogenWinkel, ABrushID));
    return group;
}

// The length parameter is left unnamed because a bend is shaped by its angle; whatever length is
// passed has no effect.
TOCC_Node* Tk40CalcBogen::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauBogen* teil = Bogen();
    if (!teil || !(FBogenWinkel > 0))
        return nullptr;
    TOCC_Node* node = nullptr;
    // The part hands its node back through the reference argument; it is passed on only when the
    // call reports success.
    return teil->CreateGraphic3D(AParent, node, FBogenWinkel) ? node : nullptr;
}

NL_REGISTER_CLASS(Tk40CalcBogen, "K40.Calculate.Bogen")
{
    using C = Tk40CalcBogen;
    // The link and the measurements are stored, while wanted diameter, radius series and angle
    // appear only as properties below and must be given again through the constructor.
    c.Field(u"FBogenLink", &C::FBogenLink).IO();
    c.Field(u"FDurchm", &C::FDurchm).IO();
    c.Field(u"FRadius", &C::FRadius).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Property(u"SollDurchm", &C::SollDurchm);
    c.Property(u"BogenRadiusTyp", &C::BogenRadiusTyp);
    c.Property(u"BogenWinkel", &C::BogenWinkel);
    c.Property(u"Bogen", &C::Bogen);
    c.Property(u"Durchm", &C::Durchm);
    c.Property(u"Radius", &C::Radius);
    c.Property(u"Wandst", &C::Wandst);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
}

void RegisterTypesOfTk40CalcBogen() { TypeOf<Tk40CalcBogen>(); }

} // namespace k40
