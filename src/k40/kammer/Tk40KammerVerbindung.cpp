/*
 * Supplies what joints between two chambers share: finding the chambers and the distributor's
 * definition in the node tree, working out the width, and helpers that list and place parts. The
 * definition travels from the parent distributor through the virtual ValidGetKammerVerbindungDef,
 * which a concrete joint overrides, to AbortKammerVerbindungDef, which guards the validators. A
 * validator stopped there returns without touching AValid; one that gets through stores its value
 * first and then sets AValid. The lookups keep "not known yet" (false) apart from "known to be
 * none" (true with null).
 */
#include "k40/kammer/Tk40KammerVerbindung.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40KammerVerbindung)

using namespace nlib;

namespace k40 {

namespace {
const QString kKammerVerbindungSource = QStringLiteral("Kammerverbindung");
} // namespace

Tk40KammerVerbindung::Tk40KammerVerbindung(TNLCustomNode* parent)
    : TNLCustomNode(parent), FSVBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerVerbindung::ValidateBreite)))
{
}

bool Tk40KammerVerbindung::AbortKammerVerbindungDef(TNLSuperValue* ASender, tdb40::TKammerVerbindungDef*& ADef)
{
    ADef = nullptr;
    // Checked before the virtual lookup because overrides may derive the joint definition from
    // this value. Without a distributor the check is skipped and the lookup alone decides.
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>())
        if (ASender->CheckAbort(verteiler->GetSVVerteilerDef()))
            return true;
    return !ValidGetKammerVerbindungDef(ADef);
}

void Tk40KammerVerbindung::ValidateBreite(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TKammerVerbindungDef* def = nullptr;
    if (AbortKammerVerbindungDef(ASender, def))
        return;
    // A missing definition is still a result: the width becomes 0 and valid, not pending.
    FSVBreite->SetTypedValue(def ? def->Breite() : 0.0);
    AValid = true;
}

bool Tk40KammerVerbindung::ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef)
{
    AKammerVerbindungDef = nullptr;
    return false;
}

TNLGraphicGroup* Tk40KammerVerbindung::CreateGraphic2D(TNLSight ASight)
{
    switch (ASight) {
    case TNLSight::Above:
        return CreateGraphicAbove();
    case TNLSight::Front:
        return CreateGraphicFront();
    default:
        return nullptr;
    }
}

bool Tk40KammerVerbindung::ValidGetKammerObenIntf(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    AKammer = FindParentIntf<Ik40Kammer>();
    return true;
}

bool Tk40KammerVerbindung::ValidGetKammerUntenIntf(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    auto* oben = dynamic_cast<TNLCustomNode*>(FindParentIntf<Ik40Kammer>());
    // Looks at the direct next sibling only. With chambers 1, 2 and 3 in a row, a joint held by 2
    // finds 3 and a joint held by 3 gets null; a next sibling that is no chamber also gives null.
    if (TNLCustomNode* next = oben ? oben->NextSibling() : nullptr)
        AKammer = dynamic_cast<Ik40Kammer*>(next);
    return true;
}

void Tk40KammerVerbindung::AddArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ABauteil, int32_t AAnzahl)
{
    AArtikelHandler->AddArtikel(ABauteil, AAnzahl, kKammerVerbindungSource, Tk40ArtikelKind::None);
}

void Tk40KammerVerbindung::AddArtikelSize(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ABauteil,
                                          int32_t AAnzahl, double AGroesse, double ASaegeLaenge, double ASaegeHoehe)
{
    Tk40Artikel* artikel = AArtikelHandler->AddArtikel(ABauteil, AAnzahl, TSIValue(AGroesse, u"mm"),
                                                       kKammerVerbindungSource, Tk40ArtikelKind::None);
    AArtikelHandler->AddSaegenJob(artikel, ASaegeLaenge, ASaegeHoehe);
}

bool Tk40KammerVerbindung::ValidGetVerteilerDef(tdb40::TCustomVerteilerDef*& ADef) const
{
    ADef = nullptr;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* value = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    // No distributor, or one without a definition value, is a final answer of none; only an
    // existing but invalid value makes the caller wait.
    if (!value)
        return true;
    if (value->IsInvalid())
        return false;
    ADef = value->TypedObject();
    return true;
}

void Tk40KammerVerbindung::AddTeilGraphic(TNLGraphicGroup& AGroup, TNLGraphicGroup* AGraphic, double AWinkel, double ADX,
                                          double ADY)
{
    if (!AGraphic)
        return;
    // The turn comes before the move, so ADX and ADY shift the already turned drawing and callers
    // give them for its final orientation.
    if (AWinkel != 0)
        AGraphic->RotateDeg(AWinkel);
    if (ADX != 0 || ADY != 0)
        AGraphic->Move(ADX, ADY);
    AGroup.Add(AGraphic);
}

bool Tk40KammerVerbindung::PlaceTeil3D(TOCC_Assembly* AParent, tdb40::TTDBBauteil* ABauteil, double AGroesse,
                                       const std::array<double, 3>& APos, const std::array<double, 3>& ARot)
{
    TOCC_Node* node = nullptr;
    // The order of the tests matters: the part is checked before it is used, and the node is
    // positioned only once the build has succeeded and delivered one.
    if (!ABauteil || !ABauteil->CreateGraphic3D(AParent, node, AGroesse) || !node)
        return false;
    node->SetPosX(APos[0]);
    node->SetPosY(APos[1]);
    node->SetPosZ(APos[2]);
    node->SetRotA(ARot[0]);
    node->SetRotB(ARot[1]);
    node->SetRotC(ARot[2]);
    return true;
}

NL_REGISTER_CLASS(Tk40KammerVerbindung, "K40.KammerVerbindung")
{
    using C = Tk40KammerVerbindung;
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Property(u"SVBreite", &C::SVBreite);
}

void RegisterTypesOfTk40KammerVerbindung()
{
    TypeOf<Tk40KammerVerbindung>();
    TypeOf<Tk40SVKammerVerbindung>();
}

} // namespace k40
