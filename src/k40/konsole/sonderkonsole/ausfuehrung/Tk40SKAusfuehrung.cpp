/*
 * Holds the measures a column profile publishes and computes those that do not depend on the kind
 * of profile. The product supplies the largest allowed dimension, the round-tube flag and the
 * chamber width; derived classes supply length, breadth and wall thickness by overriding the
 * validators. The saddle height combines both sources, so it becomes valid after them. Drawing and
 * article creation are also split, with the common frame here and the part itself in the derived
 * class.
 */
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKAusfuehrung.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40SKProduct.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40SKAusfuehrung)

using namespace nlib;

namespace k40 {

// The events take pointers to virtual methods, so calling through them reaches the override of a
// derived class. A derived class therefore replaces a validator without creating the value anew.
Tk40SKAusfuehrung::Tk40SKAusfuehrung(TNLCustomNode* parent)
    : TNLNode(parent),
      FSVMaxDimWert(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40SKAusfuehrung::ValidateMaxDimWert))),
      FSVProfilLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKAusfuehrung::ValidateProfilLaenge))),
      FSVProfilBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKAusfuehrung::ValidateProfilBreite))),
      FSVProfilWandst(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKAusfuehrung::ValidateProfilWandst))),
      FSVRundrohrDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKAusfuehrung::ValidateRundrohrDurchm))),
      FSVRundrohrSattelHoehe(
          new TNLSVDouble(this, TNLValidateEvent(this, &Tk40SKAusfuehrung::ValidateRundrohrSattelHoehe)))
{
}

TNLSuperValue* Tk40SKAusfuehrung::SKWerkstoffValue() const { return k40::SKWerkstoffValue(this); }
tdb40::TWerkstoffTyp Tk40SKAusfuehrung::SKWerkstoff() const { return k40::SKWerkstoff(this); }

void Tk40SKAusfuehrung::SetProfilWert(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    SKSetDoubleWert(ASender, AValid, AWert);
}

// The length goes in as a value with its unit, and the name comes from the virtual GetName, so a
// derived class labels its own article. The article is returned so that the caller can attach
// further work to it, such as a sawing job.
Tk40Artikel* Tk40SKAusfuehrung::AddSaeulenArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ATeil,
                                                  int32_t AAnzahl, double AHoehe)
{
    return AArtikelHandler->AddArtikel(ATeil, AAnzahl, TSIValue(AHoehe, u"mm"), GetName(), Tk40ArtikelKind::Sonderkonsole);
}

void Tk40SKAusfuehrung::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    // The product's definition says how large a column may be at the middle of the underside
    // of the first chamber; until it can say so the value stays invalid.
    int32_t wert = 0;
    if (Ik40SKProduct* product = SKFindProduct(this))
        if (!product->ValidGetMaxDimWertMidd(TNLSide::Under, 0, wert))
            return;
    // Without a product wert is still 0 and is published as valid. A dimension list built on it
    // then admits nothing with a Wert above 0.
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(wert);
    AValid = true;
}

// The three defaults write nothing and only report the value as valid, so values that depend on
// them do not wait for a part that the base does not have.
void Tk40SKAusfuehrung::ValidateProfilLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40SKAusfuehrung::ValidateProfilBreite(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40SKAusfuehrung::ValidateProfilWandst(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40SKAusfuehrung::ValidateRundrohrDurchm(TNLSuperValue* ASender, bool& AValid)
{
    Ik40SKProduct* product = SKFindProduct(this);
    TNLSuperValue* rundrohr = product ? product->GetSVIsRundrohr() : nullptr;
    // The round-tube flag decides what else is waited for; the unchanged test takes them all.
    if (ASender->CheckAbort({rundrohr})) {
        AValid = false;
        return;
    }
    // Testing rundrohr first also protects the calls on product, because it is null when there is
    // no product. A round tube without a chamber width value counts as not round here and gives
    // the diameter 0.
    const bool rund = rundrohr && product->GetSVIsRundrohr()->TypedValue() && product->GetSVKammerBreite();
    if (SKCheckAbort(ASender, AValid, {rundrohr, rund ? product->GetSVKammerBreite() : nullptr}))
        return;
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(rund ? product->GetSVKammerBreite()->TypedValue() : 0.0);
    AValid = true;
}

void Tk40SKAusfuehrung::ValidateRundrohrSattelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    Ik40SKProduct* product = SKFindProduct(this);
    TNLSuperValue* rundrohr = product ? product->GetSVIsRundrohr() : nullptr;
    // The flag has to be valid before its TypedValue is read below, since that decides which
    // measures are waited for.
    if (ASender->CheckAbort({rundrohr})) {
        AValid = false;
        return;
    }
    const bool rund = rundrohr && product->GetSVIsRundrohr()->TypedValue();
    // The three measures are inputs only for a round tube; otherwise the saddle is 0 and need not
    // wait for a profile to be chosen.
    if (SKCheckAbort(ASender, AValid,
                     {rundrohr, rund ? FSVRundrohrDurchm : nullptr, rund ? FSVProfilBreite : nullptr,
                      rund ? FSVProfilWandst : nullptr}))
        return;
    double sattel = 0.0;
    if (rund) {
        // How far the column's inner edge reaches up into the tube lying on it.
        const double a = FSVProfilBreite->TypedValue() / 2 - FSVProfilWandst->TypedValue();
        const double r = FSVRundrohrDurchm->TypedValue() / 2;
        // If the tube is no wider than the inner breadth, its whole lower half sinks in and the
        // depth is r. The condition also keeps the root from getting a negative argument.
        sattel = r > a ? r - std::sqrt(r * r - a * a) : r;
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(sattel);
    AValid = true;
}

void Tk40SKAusfuehrung::MakeGraphic2D(tdb40::Tk40GraphicData2D& AData, double AHeight)
{
    // Both views are passed as callbacks, so the view is chosen in SKDrawMainView and a derived
    // class only has to override the two drawing methods.
    SKDrawMainView(AData, [&] { MakeGraphic2DAbove(AData, AHeight); }, [&] { MakeGraphic2DFront(AData, AHeight); });
}

NL_REGISTER_CLASS(Tk40SKAusfuehrung, "K40.SK.Ausfuehrung")
{
    using C = Tk40SKAusfuehrung;
    c.Field(u"FSVMaxDimWert", &C::FSVMaxDimWert).IO();
    c.Field(u"FSVProfilLaenge", &C::FSVProfilLaenge).IO();
    c.Field(u"FSVProfilBreite", &C::FSVProfilBreite).IO();
    c.Field(u"FSVProfilWandst", &C::FSVProfilWandst).IO();
    c.Field(u"FSVRundrohrDurchm", &C::FSVRundrohrDurchm).IO();
    c.Field(u"FSVRundrohrSattelHoehe", &C::FSVRundrohrSattelHoehe).IO();
    c.Property(u"SVMaxDimWert", &C::SVMaxDimWert);
    c.Property(u"SVProfilLaenge", &C::SVProfilLaenge);
    c.Property(u"SVProfilBreite", &C::SVProfilBreite);
    c.Property(u"SVProfilWandst", &C::SVProfilWandst);
    c.Property(u"SVRundrohrDurchm", &C::SVRundrohrDurchm);
    c.Property(u"SVRundrohrSattelHoehe", &C::SVRundrohrSattelHoehe);
    // These two names lead to plain methods that call the virtual getters, so reading them on a
    // derived object gives the measures of its part and not the 0 of the base.
    c.Property(u"SchweissLaenge", &C::SchweissLaenge);
    c.Property(u"ProfilDimWert", &C::ProfilDimWert);
}

void RegisterTypesOfTk40SKAusfuehrung()
{
    // The value type that holds an execution is registered together with the class it holds.
    TypeOf<Tk40SKAusfuehrung>();
    TypeOf<Tk40SVSKAusfuehrung>();
}

} // namespace k40
