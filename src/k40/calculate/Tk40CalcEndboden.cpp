/*
 * Picks the part that closes a chamber end and takes over its measures for drawing, 3D model and
 * article list. Heads and square caps are searched in the catalogue, while the socket is handed in
 * by the caller. Execute links the part and copies its results; the other methods read only that
 * link and those results, so they find no searched part until Execute has run or a stored action
 * has been read back. The square kinds share one path: Fenster gives the size window, FindEndboden
 * searches it or throws, SetEndboden links the cap and copies its values. Subclasses change the
 * window, the error code and two switches.
 */
#include "k40/calculate/Tk40CalcEndboden.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

const QString& EndbodenFehlerText()
{
    // Built on the first call and then shared; errors 111, 112 and 113 carry this same text and
    // differ only in their number.
    static const QString text = QStringLiteral("Bauteil \"Endboden\" konnte nicht ermittelt werden.");
    return text;
}

/// A new group standing for the action.
std::unique_ptr<TNLGraphicGroup> EndbodenGroup(Tk40CalcEndboden* ACalc)
{
    // Held by a unique_ptr until the drawing is complete, so an exception while a part is drawn
    // frees the group. The action is attached as data, which ties the drawing back to it.
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetData(ACalc);
    return group;
}

} // namespace

// -- Tk40CalcEndboden

TNLGraphicGroup* Tk40CalcEndboden::GetGraphic(TNLSight, int32_t) { return nullptr; }

// -- Tk40CalcRundrohrEndboden

Tk40CalcRundrohrEndboden::Tk40CalcRundrohrEndboden(TNLCustomNode* parent)
    : Tk40CalcEndboden(parent), FEndbodenLink(new TBauCustomRundrohrEBOLink(this))
{
}

// Only the inputs are set here. The link starts without a head and the results stay 0 until
// Execute fills them.
Tk40CalcRundrohrEndboden::Tk40CalcRundrohrEndboden(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp,
                                                   double APruefdruck, double AKammerDurchm, double AKammerWandst,
                                                   Tk40EndbodenRundrohrTyp AEndbodenRundrohrTyp)
    : Tk40CalcEndboden(parent, AWerkstoffTyp, APruefdruck), FKammerDurchm(AKammerDurchm),
      FKammerWandst(AKammerWandst), FEndbodenRundrohrTyp(AEndbodenRundrohrTyp),
      FEndbodenLink(new TBauCustomRundrohrEBOLink(this))
{
}

// Defined here and not in the header, because the header only forward-declares TNLLink and
// destroying the owned link needs the complete type.
Tk40CalcRundrohrEndboden::~Tk40CalcRundrohrEndboden() = default;

// Null until Execute has found a head or a stored link has been read back; callers in this class
// check for that.
TBauCustomRundrohrEBO* Tk40CalcRundrohrEndboden::Endboden() const { return FEndbodenLink->TypedObject(); }

void Tk40CalcRundrohrEndboden::Execute()
{
    Tk40CalcEndboden::Execute();
    TBauCustomRundrohrEBO* ebo = nullptr;
    // Without a query, or with a kind other than the two heads, ebo stays null and ends in the
    // same error 111 as a search without a hit.
    if (Tk40TDBQuery* query = TDBQuery()) {
        if (FEndbodenRundrohrTyp == Tk40EndbodenRundrohrTyp::Kloepperboden)
            ebo = query->FindKloepperboden(WerkstoffTyp(), Pruefdruck(), FKammerDurchm, FKammerWandst);
        else if (FEndbodenRundrohrTyp == Tk40EndbodenRundrohrTyp::Flachgewoelbt)
            ebo = query->FindFlachgewEndboden(WerkstoffTyp(), Pruefdruck(), FKammerDurchm, FKammerWandst);
    }
    if (!ebo)
        throw ESVError(111, EndbodenFehlerText());
    // Reached only with a head in hand. The error above is thrown before this class writes
    // anything, so a failed search does not leave a mix of old and new values.
    FEndbodenLink->SetTypedObject(ebo);
    // The flat-domed head computes its depth and leaves the width it inherits unused.
    FOffset = ebo->Tiefe();
    FDurchm = ebo->Durchmesser();
    FWandst = ebo->Wandst();
    // A round head has a single outer size, so height and width both take the diameter: a head of
    // 168.3 gives 168.3 by 168.3.
    FHoehe = FBreite = ebo->Durchmesser();
    FLichtesVolumen = ebo->GetLichtesVolumen();
    FAussenFlaeche = ebo->GetAussenFlaeche();
}

// The group comes back even when no head is linked, then empty but still carrying the action as
// its data. The caller takes over ownership through release.
TNLGraphicGroup* Tk40CalcRundrohrEndboden::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    auto group = EndbodenGroup(this);
    if (TBauCustomRundrohrEBO* ebo = Endboden())
        group->Add(ebo->GetGraphic(ASight, 0.0, ABrushID));
    return group.release();
}

TOCC_Node* Tk40CalcRundrohrEndboden::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauCustomRundrohrEBO* ebo = Endboden();
    TOCC_Node* node = nullptr;
    // The node is tested as well as the return value, because its transform is used right below.
    if (!ebo || !ebo->CreateGraphic3D(AParent, node) || !node)
        return nullptr;
    // The head is lifted by half its diameter, pushed along X by its depth and turned by -90
    // degrees about B. A head of diameter 200 and depth 50 therefore sits at Z 100 and X 50. The X
    // shift uses the stored FOffset, so it also holds for an action that was read back.
    node->Transform()->SetPosZ(ebo->Durchmesser() / 2);
    node->Transform()->SetPosX(FOffset);
    node->Transform()->SetRotB(-90);
    return node;
}

void Tk40CalcRundrohrEndboden::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauCustomRundrohrEBO* ebo = Endboden();
    if (!ebo)
        return;
    Tk40Artikel* artikel = AArtikelHandler->AddArtikel(ebo, 1, ASource, Tk40ArtikelKind::None);
    // The welding job hangs on the article just added, so the article has to come first. The head
    // supplies both the seam length and the wall thickness.
    AArtikelHandler->AddHandSchweissenJob(artikel, ebo->GetSchweissLaenge(), ebo->Wandst());
}

double Tk40CalcRundrohrEndboden::ObsoletGetStutzenOffset(double AStutzenDurchm)
{
    TBauCustomRundrohrEBO* ebo = Endboden();
    return ebo ? ebo->ObsoletGetStutzenOffset(AStutzenDurchm) : 0;
}

// -- Tk40CalcVierkantEndboden

Tk40CalcVierkantEndboden::Tk40CalcVierkantEndboden(TNLCustomNode* parent)
    : Tk40CalcEndboden(parent), FEndbodenTyp(TBauEndbodenTyp::ebNone), FEndbodenLink(new TBauEndbodenLink(this)),
      FBlechzuschnittLink(new TBauBlechzuschnittLink(this))
{
}

// FEndbodenTyp narrows the catalogue search to one type of cap. Subclasses pass their fixed type
// through here, the others leave the choice to their caller.
Tk40CalcVierkantEndboden::Tk40CalcVierkantEndboden(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp,
                                                   double APruefdruck, TBauEndbodenTyp AEndbodenTyp,
                                                   double AKammerBreite, double AKammerHoehe, double AKammerWandst)
    : Tk40CalcEndboden(parent, AWerkstoffTyp, APruefdruck), FEndbodenTyp(AEndbodenTyp), FKammerHoehe(AKammerHoehe),
      FKammerBreite(AKammerBreite), FKammerWandst(AKammerWandst), FEndbodenLink(new TBauEndbodenLink(this)),
      FBlechzuschnittLink(new TBauBlechzuschnittLink(this))
{
}

Tk40CalcVierkantEndboden::~Tk40CalcVierkantEndboden() = default;

TBauEndboden* Tk40CalcVierkantEndboden::Endboden() const { return FEndbodenLink->TypedObject(); }

TBauBlechzuschnitt* Tk40CalcVierkantEndboden::Blechzuschnitt() const { return FBlechzuschnittLink->TypedObject(); }

Tk40CalcVierkantEndboden::TFenster Tk40CalcVierkantEndboden::Fenster() const
{
    // The window runs from the full chamber size down to 2.5 walls less. A chamber 100 wide and 80
    // high with wall 4 accepts widths from 90 to 100 and heights from 70 to 80. The values are
    // filled by position: maximum before minimum, width before height.
    const double b = FKammerBreite;
    const double h = FKammerHoehe;
    const double s = FKammerWandst;
    return {b, b - 2.5 * s, h, h - 2.5 * s};
}

TBauEndboden* Tk40CalcVierkantEndboden::FindEndboden() const
{
    // Fenster and FehlerCode are virtual, so this one search serves every square kind with its own
    // limits and error number. A missing query counts as no hit. A normal return therefore
    // guarantees both a cap and a query, which SetEndboden and the baffle plate search rely on.
    const TFenster f = Fenster();
    Tk40TDBQuery* query = TDBQuery();
    TBauEndboden* ebo = query ? query->FindVierkantEndboden(WerkstoffTyp(), FEndbodenTyp, Pruefdruck(), f.MaxBreite,
                                                            f.MinBreite, f.MaxHoehe, f.MinHoehe)
                              : nullptr;
    if (!ebo)
        throw ESVError(FehlerCode(), EndbodenFehlerText());
    return ebo;
}

// Expects a cap that is not null and an existing query, as given after FindEndboden has returned.
// The blank is looked up for every cap of a kind that allows it; whether it is used is decided
// later, when the articles are filled.
void Tk40CalcVierkantEndboden::SetEndboden(TBauEndboden* AEndboden)
{
    FEndbodenLink->SetTypedObject(AEndboden);
    if (MitBlechzuschnitt())
        FBlechzuschnittLink->SetTypedObject(TDBQuery()->FindBlechzuschnitt(AEndboden));
    // A flat cap adds just its own wall to the chamber length, so offset and wall are the same
    // value.
    FOffset = AEndboden->Wandst();
    FHoehe = AEndboden->Hoehe();
    FBreite = AEndboden->Breite();
    FWandst = AEndboden->Wandst();
    // A kind that switches this off leaves volume and surface at their initial 0, as no other step
    // in the class writes them.
    if (MitVolumen()) {
        FLichtesVolumen = AEndboden->GetLichtesVolumen();
        FAussenFlaeche = AEndboden->GetAussenFlaeche();
    }
}

void Tk40CalcVierkantEndboden::Execute()
{
    Tk40CalcEndboden::Execute();
    // The search finishes before anything is stored, so an error from FindEndboden leaves link and
    // results untouched.
    SetEndboden(FindEndboden());
}

TNLGraphicGroup* Tk40CalcVierkantEndboden::GetGraphic(TNLSight ASight, int32_t)
{
    auto group = EndbodenGroup(this);
    TBauEndboden* ebo = Endboden();
    if (!ebo)
        return group.release();
    // The cap's own views are turned against those of the chamber. The front sight shows the cap
    // from its right, while left and right look along the chamber and show the cap's front. Other
    // sights give an empty group.
    switch (ASight) {
    case TNLSight::Above:
    case TNLSight::Under:
        if (TNLGraphicGroup* part = ebo->GetGraphic(TNLSight::Above)) {
            // Turned first and moved second: the shift by one wall is meant along the X axis of
            // the finished drawing and would point elsewhere if the order were swapped.
            part->RotateDeg(0, 0, 90);
            part->Move(FWandst, 0);
            group->Add(part);
        }
        break;
    case TNLSight::Front:
        group->Add(ebo->GetGraphic(TNLSight::Right));
        break;
    case TNLSight::Left:
    case TNLSight::Right:
        group->Add(ebo->GetGraphic(TNLSight::Front));
        break;
    default:
        break;
    }
    return group.release();
}

TOCC_Node* Tk40CalcVierkantEndboden::doCreateGraphic3D(TOCC_Assembly* AParent, double)
{
    TBauEndboden* ebo = Endboden();
    TOCC_Node* node = nullptr;
    // Unlike the round head, the node is handed on as created, without shift or rotation.
    if (!ebo || !ebo->CreateGraphic3D(AParent, node))
        return nullptr;
    return node;
}

void Tk40CalcVierkantEndboden::FillEndbodenArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauEndboden* ebo = Endboden();
    if (!ebo)
        return;
    Tk40Artikel* artikel = nullptr;
    // An individual cap is billed by area from its linked blank. The sizes are in mm, so dividing
    // by 1000000 gives m²: 200 by 150 becomes 0.03 m². A catalogue cap is billed as one piece.
    if (ebo->Individuell())
        artikel = AArtikelHandler->AddArtikel(Blechzuschnitt(), 1, TSIValue(FBreite * FHoehe / 1000000, u"m²"), ASource,
                                              Tk40ArtikelKind::None);
    else
        artikel = AArtikelHandler->AddArtikel(ebo, 1, ASource, Tk40ArtikelKind::None);
    // The handler welds nothing without an article.
    AArtikelHandler->AddHandSchweissenJob(artikel, ebo->GetSchweissLaenge(), ebo->Wandst());
}

void Tk40CalcVierkantEndboden::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    FillEndbodenArtikelData(AArtikelHandler, ASource);
}

// -- Tk40CalcHYSVierkantKleinEndboden

Tk40CalcHYSVierkantKleinEndboden::Tk40CalcHYSVierkantKleinEndboden(TNLCustomNode* parent)
    : Tk40CalcVierkantEndboden(parent)
{
    // The base constructor used here sets ebNone, so the type has to be put right in the body;
    // otherwise an action made with only a parent would search for no type.
    FEndbodenTyp = TBauEndbodenTyp::ebEink;
}

Tk40CalcHYSVierkantKleinEndboden::Tk40CalcHYSVierkantKleinEndboden(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp,
                                                                   double APruefdruck, double AKammerBreite,
                                                                   double AKammerHoehe, double AKammerWandst)
    : Tk40CalcVierkantEndboden(parent, AWerkstoffTyp, APruefdruck, TBauEndbodenTyp::ebEink, AKammerBreite,
                               AKammerHoehe, AKammerWandst)
{
}

Tk40CalcVierkantEndboden::TFenster Tk40CalcHYSVierkantKleinEndboden::Fenster() const
{
    // This cap sits inside the profile, so the upper limit is the clear size, two walls less. With
    // width 100 and wall 4 it may be 84 to 92 wide; the height follows the same rule.
    const double b = FKammerBreite;
    const double h = FKammerHoehe;
    const double s = FKammerWandst;
    return {b - 2 * s, b - 4 * s, h - 2 * s, h - 4 * s};
}

// -- Tk40CalcHYSVierkantEndboden

Tk40CalcHYSVierkantEndboden::Tk40CalcHYSVierkantEndboden(TNLCustomNode* parent)
    : Tk40CalcVierkantEndboden(parent), FPrallblechLink(new TBauHYSPrallblLink(this))
{
    // Overwrites the ebNone of the base constructor, as in the small separator cap. FPrallblech
    // keeps its default false here, so no plate is searched.
    FEndbodenTyp = TBauEndbodenTyp::ebHYS;
}

Tk40CalcHYSVierkantEndboden::Tk40CalcHYSVierkantEndboden(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp,
                                                         double APruefdruck, double AKammerBreite, double AKammerHoehe,
                                                         double AKammerWandst, bool APrallblech)
    : Tk40CalcVierkantEndboden(parent, AWerkstoffTyp, APruefdruck, TBauEndbodenTyp::ebHYS, AKammerBreite, AKammerHoehe,
                               AKammerWandst),
      FPrallblech(APrallblech), FPrallblechLink(new TBauHYSPrallblLink(this))
{
}

// Needs the complete TNLLink for the plate link that this class adds.
Tk40CalcHYSVierkantEndboden::~Tk40CalcHYSVierkantEndboden() = default;

// Null when no plate was wanted. Drawing and articles go by this link and not by FPrallblech, so
// they also work after reading back, where only the link is stored.
TBauHYSPrallbl* Tk40CalcHYSVierkantEndboden::Prallblech() const { return FPrallblechLink->TypedObject(); }

Tk40CalcVierkantEndboden::TFenster Tk40CalcHYSVierkantEndboden::Fenster() const
{
    // The same limits as for the small separator cap: two to four walls less in both directions.
    const double b = FKammerBreite;
    const double h = FKammerHoehe;
    const double s = FKammerWandst;
    return {b - 2 * s, b - 4 * s, h - 2 * s, h - 4 * s};
}

void Tk40CalcHYSVierkantEndboden::Execute()
{
    // Calls the common base and not the square cap's Execute, since that one would store the cap
    // before the plate has been searched.
    Tk40CalcEndboden::Execute();
    TBauEndboden* ebo = FindEndboden();
    // Both parts are found before either is taken: a missing plate leaves the results as they were.
    TBauHYSPrallbl* prallblech = nullptr;
    if (FPrallblech) {
        // The plate is chosen by width alone, in the same range as the cap: width 100 and wall 4
        // give 92 as maximum and 84 as minimum.
        prallblech = TDBQuery()->FindPrallblech(WerkstoffTyp(), FKammerBreite - 2 * FKammerWandst,
                                                FKammerBreite - 4 * FKammerWandst);
        if (!prallblech)
            throw ESVError(114, QStringLiteral("Bauteil \"Prallblech\" konnte nicht ermittelt werden."));
    }
    SetEndboden(ebo);
    // Also set when no plate was wanted. The null then clears a plate left from an earlier run,
    // which would otherwise still be drawn and billed.
    FPrallblechLink->SetTypedObject(prallblech);
}

TNLGraphicGroup* Tk40CalcHYSVierkantEndboden::GetGraphic(TNLSight ASight, int32_t ABrushID)
{
    TNLGraphicGroup* group = Tk40CalcVierkantEndboden::GetGraphic(ASight, ABrushID);
    TBauHYSPrallbl* prallblech = Prallblech();
    // The plate is added in the front sight only, on top of the cap's own drawing.
    if (ASight == TNLSight::Front && prallblech) {
        if (TNLGraphicGroup* part = prallblech->GetGraphic(TNLSight::Right)) {
            part->RotateDeg(0, 0, -90);
            // Places the plate behind the cap's wall and near half height. With cap wall 5, cap
            // height 150 and plate wall 3 the shift is 5 and 76.5. FWandst and FHoehe are the
            // cap's results, not the chamber's inputs.
            part->Move(FWandst, (FHoehe + prallblech->Wandst()) / 2);
            group->Add(part);
        }
    }
    return group;
}

void Tk40CalcHYSVierkantEndboden::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    FillEndbodenArtikelData(AArtikelHandler, ASource);
    if (TBauHYSPrallbl* prallblech = Prallblech())
        AArtikelHandler->AddArtikel(prallblech, 1, ASource, Tk40ArtikelKind::None);
}

// -- Tk40CalcDoppelkammerVerschluss

Tk40CalcVierkantEndboden::TFenster Tk40CalcDoppelkammerVerschluss::Fenster() const
{
    // Width is limited as for a cap inside the profile. The height reaches from the clear height
    // up to 1.414, about the square root of 2, times the chamber height: a chamber 100 high with
    // wall 4 allows 92 to 141.4.
    const double b = FKammerBreite;
    const double h = FKammerHoehe;
    const double s = FKammerWandst;
    return {b - 2 * s, b - 4 * s, 1.414 * h, h - 2 * s};
}

// -- Tk40CalcVertAnschlMuffeEndboden

Tk40CalcVertAnschlMuffeEndboden::Tk40CalcVertAnschlMuffeEndboden(TNLCustomNode* parent)
    : Tk40CalcEndboden(parent), FVertAnschlMuffeLink(new TBauVertAnschlMuffeLink(this))
{
}

Tk40CalcVertAnschlMuffeEndboden::Tk40CalcVertAnschlMuffeEndboden(TNLCustomNode* parent,
                                                                 TBauVertAnschlMuffe* ABauVertAnschlMuffe)
    : Tk40CalcEndboden(parent), FVertAnschlMuffeLink(new TBauVertAnschlMuffeLink(this))
{
    // The link is set at construction, so Execute needs no catalogue query for this kind.
    FVertAnschlMuffeLink->SetTypedObject(ABauVertAnschlMuffe);
}

Tk40CalcVertAnschlMuffeEndboden::~Tk40CalcVertAnschlMuffeEndboden() = default;

TBauVertAnschlMuffe* Tk40CalcVertAnschlMuffeEndboden::VertAnschlMuffe() const
{
    return FVertAnschlMuffeLink->TypedObject();
}

void Tk40CalcVertAnschlMuffeEndboden::Execute()
{
    Tk40CalcEndboden::Execute();
    TBauVertAnschlMuffe* muffe = VertAnschlMuffe();
    // Reached by bad data, so an error on the value and never an abort of the program.
    if (!muffe)
        throw ESVStrictError(QStringLiteral("Assertion fehlgeschlagen"));
    // The socket counts with its whole length as offset, and being round it gives its outer
    // diameter for both height and width.
    FOffset = muffe->Laenge();
    FHoehe = FBreite = muffe->DurchmAussen();
    FWandst = muffe->Wandst();
    FLichtesVolumen = muffe->GetLichtesVolumen();
    FAussenFlaeche = muffe->GetAussenFlaeche();
}

// Returns a group without parts, so the action has an entry in the drawing though the socket
// itself is not drawn here.
TNLGraphicGroup* Tk40CalcVertAnschlMuffeEndboden::GetGraphic(TNLSight, int32_t) { return EndbodenGroup(this).release(); }

void Tk40CalcVertAnschlMuffeEndboden::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource)
{
    TBauVertAnschlMuffe* muffe = VertAnschlMuffe();
    // Without a socket there is neither an article nor a welding job, whereas Execute treats the
    // same case as an error.
    if (!muffe)
        return;
    Tk40Artikel* artikel = AArtikelHandler->AddArtikel(muffe, 1, ASource, Tk40ArtikelKind::None);
    AArtikelHandler->AddHandSchweissenJob(artikel, muffe->GetSchweissLaenge(), muffe->Wandst());
}

// -- registration

NL_REGISTER_CLASS(Tk40CalcEndboden, "K40.Calculate.Endboden")
{
    using C = Tk40CalcEndboden;
    // Fields marked IO are stored; the properties below only expose values for reading. A new
    // result must be added as a field, or it is back at 0 after reading.
    c.Field(u"FOffset", &C::FOffset).IO();
    c.Field(u"FHoehe", &C::FHoehe).IO();
    c.Field(u"FBreite", &C::FBreite).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Field(u"FLichtesVolumen", &C::FLichtesVolumen).IO();
    c.Field(u"FAussenFlaeche", &C::FAussenFlaeche).IO();
    c.Property(u"Offset", &C::Offset);
    c.Property(u"Hoehe", &C::Hoehe);
    c.Property(u"Breite", &C::Breite);
    c.Property(u"Wandst", &C::Wandst);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
}

NL_REGISTER_CLASS(Tk40CalcRundrohrEndboden, "K40.Calculate.Endboden")
{
    using C = Tk40CalcRundrohrEndboden;
    c.Field(u"FEndbodenLink", &C::FEndbodenLink).IO();
    c.Field(u"FDurchm", &C::FDurchm).IO();
    // The chamber inputs appear only as properties and so are not stored with the results.
    c.Property(u"KammerDurchm", &C::KammerDurchm);
    c.Property(u"KammerWandst", &C::KammerWandst);
    c.Property(u"Durchm", &C::Durchm);
}

NL_REGISTER_CLASS(Tk40CalcVierkantEndboden, "K40.Calculate.Endboden")
{
    using C = Tk40CalcVierkantEndboden;
    c.Field(u"FEndbodenLink", &C::FEndbodenLink).IO();
    c.Field(u"FBlechzuschnittLink", &C::FBlechzuschnittLink).IO();
    c.Property(u"KammerBreite", &C::KammerBreite);
    c.Property(u"KammerHoehe", &C::KammerHoehe);
    c.Property(u"KammerWandst", &C::KammerWandst);
}

// These kinds differ only in behaviour and add no stored members, so their bodies stay empty.
NL_REGISTER_CLASS(Tk40CalcVerVierkantEndboden, "K40.Calculate.Endboden") {}
NL_REGISTER_CLASS(Tk40CalcDoppelkammerEndboden, "K40.Calculate.Endboden") {}
NL_REGISTER_CLASS(Tk40CalcHYSVierkantKleinEndboden, "K40.Calculate.Endboden") {}

NL_REGISTER_CLASS(Tk40CalcHYSVierkantEndboden, "K40.Calculate.Endboden")
{
    using C = Tk40CalcHYSVierkantEndboden;
    // The link alone records whether there is a plate; the wish for it is an input and is not
    // stored.
    c.Field(u"FPrallblechLink", &C::FPrallblechLink).IO();
}

NL_REGISTER_CLASS(Tk40CalcDoppelkammerVerschluss, "K40.Calculate.Endboden") {}

NL_REGISTER_CLASS(Tk40CalcVertAnschlMuffeEndboden, "K40.Calculate.Endboden")
{
    using C = Tk40CalcVertAnschlMuffeEndboden;
    c.Field(u"FVertAnschlMuffeLink", &C::FVertAnschlMuffeLink).IO();
}

void RegisterTypesOfTk40CalcEndboden()
{
    // Names each class registered above once, so a new kind needs both its registration and a line
    // here.
    TypeOf<Tk40CalcEndboden>();
    TypeOf<Tk40CalcRundrohrEndboden>();
    TypeOf<Tk40CalcVierkantEndboden>();
    TypeOf<Tk40CalcVerVierkantEndboden>();
    TypeOf<Tk40CalcDoppelkammerEndboden>();
    TypeOf<Tk40CalcHYSVierkantKleinEndboden>();
    TypeOf<Tk40CalcHYSVierkantEndboden>();
    TypeOf<Tk40CalcDoppelkammerVerschluss>();
    TypeOf<Tk40CalcVertAnschlMuffeEndboden>();
}

} // namespace k40
