#include "k40/kammer/Tk40KammerVerbindung.h"

#include "k40/ausgabe/material/Ik40ArtikelHandler.h"
#include "k40/kammer/Tk40Kammer.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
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

void Tk40KammerVerbindung::ValidateBreite(TNLSuperValue*, bool& AValid)
{
    tdb40::TKammerVerbindungDef* def = nullptr;
    if (!ValidGetKammerVerbindungDef(def))
        return;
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
        return CreateGraphic2DAbove();
    case TNLSight::Front:
        return CreateGraphic2DFront();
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
