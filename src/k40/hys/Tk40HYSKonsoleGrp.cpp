/*
 * Supplies the consoles of a separator and draws those of the square kind. The values here are
 * filled by validate methods that look up the separator above the node and read its definition.
 * For the small separator the data runs from the definition to a choice list, from the list to the
 * chosen console definition, and from there to the console part and its name. For the square
 * separator the definition's standing console goes into a link, and the 2D and 3D output combine
 * that part's measures with those of the chamber. The registration blocks at the end make the
 * values known by name.
 */
#include "k40/hys/Tk40HYSKonsoleGrp.h"

#include "k40/intf/Ik40HYS.h"
#include "k40/kammer/Tk40Kammer.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>
#include <cstdlib>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// The separator's kind value and definition link; none without a separator above.
Ik40HYS* HYS(const TNLCustomNode* ANode) { return ANode->FindParentIntfOrNil<Ik40HYS>(); }

// Gives none without a separator, without its definition value, or while that value holds no
// definition. Callers cast the result on to the kind they need, so a separator of another kind
// ends up as none there too.
THYSDef* HYSDef(Ik40HYS* AHYS)
{
    return AHYS && AHYS->GetSVHYSDef() ? dynamic_cast<THYSDef*>(AHYS->GetSVHYSDef()->TypedObject()) : nullptr;
}

} // namespace

// -- Tk40HYSkleinKonsoleGrp

Tk40HYSkleinKonsoleGrp::Tk40HYSkleinKonsoleGrp(TNLCustomNode* parent) : Tk40HYSKonsoleGrp(parent)
{
    using V = Tk40HYSkleinKonsoleGrp;
    FSVKonsoleDefEnum = new TSVKonsoleDefEnum(this, TNLValidateEvent(this, &V::ValidateKonsoleDefEnum));
    FSVKonsoleDef =
        new TSVKonsoleDef(this, TNLValidateEvent(this, &V::ValidateKonsoleDef), QStringLiteral("Konsoledefinition"));
    // The slot forwards to the virtual ValidateDefaultAnzahl, so a derived group can change the
    // default by overriding that method without touching this binding.
    FSVDefaultAnzahl = new TNLSVInteger(this, TNLValidateEvent(this, &V::DefaultAnzahlSlot));
}

Tk40HYSkleinKonsoleGrp::~Tk40HYSkleinKonsoleGrp() = default;

TBauKonsole* Tk40HYSkleinKonsoleGrp::BauKonsole() const
{
    TKonsoleDef* def = FSVKonsoleDef->TypedObject();
    return def ? def->BauKonsoleLink()->TypedObject() : nullptr;
}

QString Tk40HYSkleinKonsoleGrp::GetBezeichnung()
{
    TBauKonsole* teil = BauKonsole();
    return teil ? teil->ShortName() : QString();
}

void Tk40HYSkleinKonsoleGrp::ValidateKonsoleDefEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40HYS* hys = HYS(this);
    TNLSuperValue* defValue = hys ? hys->GetSVHYSDef() : nullptr;
    // An abort leaves the old list untouched, as clearing starts only after this check.
    if (ASender->CheckAbort(AValid, {defValue}))
        return;
    // Cleared before the kind is tested: for a separator that is not of the small kind the list
    // stays empty, without even the entry for no console.
    FSVKonsoleDefEnum->Clear();
    if (auto* klein = dynamic_cast<THYSKleinDef*>(HYSDef(hys))) {
        // This entry carries a null object. ValidateKonsoleDef recognises the choice of no console
        // by that null, not by the caption.
        FSVKonsoleDefEnum->Add(nullptr, QStringLiteral("Keine Konsole"));
        TKonsoleDefLinkList* list = klein->CustomKonsoleList();
        for (int32_t i = 0; list && i < list->GetCount(); ++i) {
            auto* konsole = dynamic_cast<TKonsoleDef*>(list->GetItem(i));
            // Only console definitions meant for atKP7 are offered; list items of another type
            // fail the cast and are passed over.
            if (konsole && konsole->ApplicationTyp().Contains(TApplicationTyp::atKP7))
                FSVKonsoleDefEnum->Add(konsole, konsole->GetName());
        }
    }
    AValid = true;
}

// The current definition stays while the rebuilt list still holds that very definition: keys
// repeat within one kind and size, so a search by key alone would jump to the first of them.
void Tk40HYSkleinKonsoleGrp::ValidateKonsoleDef(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKonsoleDefEnum}))
        return;
    const int32_t n = FSVKonsoleDefEnum->GetCount();
    const auto item = [&](int32_t i) { return FSVKonsoleDefEnum->TypedItems(i)->GetTypedObject(); };
    // Key and kind of the old choice are read before the link is overwritten below. Key -1 and
    // kotNone stand for no console.
    TKonsoleDef* alt = FSVKonsoleDef->TypedObject();
    const int32_t altKey = alt ? alt->Key() : -1;
    const TKonsoleTyp altTyp = alt ? alt->KonsoleTyp() : TKonsoleTyp::kotNone;
    TKonsoleDef* neu = nullptr;
    bool gefunden = false;
    // First pass: compares the objects themselves, so the very same definition wins over another
    // one with an equal key.
    for (int32_t i = 0; alt && i < n && !gefunden; ++i)
        gefunden = item(i) == alt;
    if (gefunden)
        neu = alt;
    // Second pass: the first definition with the old key. If there was no console before, the null
    // entry ends the search and neu stays null.
    for (int32_t i = 0; i < n && !gefunden; ++i) {
        TKonsoleDef* d = item(i);
        if (!d) {
            // "Keine Konsole" ends the walk for a group without console.
            gefunden = altKey == -1;
            continue;
        }
        if (d->Key() == altKey) {
            neu = d;
            gefunden = true;
        }
    }
    // Third pass: the nearest key. With an old key of 28 and keys 10, 20 and 40 in the list, the
    // distances are 18, 8 and 12, so 20 is taken. On equal distances the earlier entry stays
    // because of the strict comparison, and a key 1000000 or more away is not taken. Without any
    // definition in the list the result is no console.
    if (!gefunden && altKey != -1) {
        int64_t best = 1000000;
        for (int32_t i = 0; i < n; ++i)
            if (TKonsoleDef* d = item(i)) {
                // Widened to 64 bits before subtracting, so that keys far apart cannot overflow.
                const int64_t diff = std::llabs(int64_t(d->Key()) - altKey);
                if (diff < best) {
                    best = diff;
                    neu = d;
                }
            }
    }
    FSVKonsoleDef->SetTypedObject(neu);
    const TKonsoleTyp neuTyp = neu ? neu->KonsoleTyp() : TKonsoleTyp::kotNone;
    // Only a change of kind raises the question; another definition of the same kind is taken over
    // silently. The text names the new kind, not the definition.
    if (neuTyp != altTyp)
        FSVKonsoleDef->Question(
            u"Die aktuelle Konsole ist für diese Weiche nicht möglich. Stattdessen wird \"%s\" verwendet.",
            {KonsoleTypText(neuTyp)});
    AValid = true;
}

void Tk40HYSkleinKonsoleGrp::ValidateDefaultAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    Ik40HYS* hys = HYS(this);
    TSVHYSTyp* typ = hys ? hys->GetSVHYSTyp() : nullptr;
    if (ASender->CheckAbort(AValid, {typ}))
        return;
    // Without a separator above there is no kind value, and the number is 0 as well.
    FSVDefaultAnzahl->SetTypedValue(typ && typ->TypedValue() == THYSTyp::hysKlein ? 1 : 0);
    AValid = true;
}

// -- Tk40HYSVierkantKonsoleGrp

Tk40HYSVierkantKonsoleGrp::Tk40HYSVierkantKonsoleGrp(TNLCustomNode* parent)
    : Tk40HYSKonsoleGrp(parent),
      FSVStehkonsoleLink(new TSVBauHYSStehkonsoleLink(
          this, TNLValidateEvent(this, &Tk40HYSVierkantKonsoleGrp::ValidateStehkonsoleLink)))
{
}

Tk40HYSVierkantKonsoleGrp::~Tk40HYSVierkantKonsoleGrp() = default;

void Tk40HYSVierkantKonsoleGrp::ValidateStehkonsoleLink(TNLSuperValue* ASender, bool& AValid)
{
    Ik40HYS* hys = HYS(this);
    TNLSuperValue* defValue = hys ? hys->GetSVHYSDef() : nullptr;
    if (ASender->CheckAbort(AValid, {defValue}))
        return;
    auto* def = dynamic_cast<THYSVierkantDef*>(HYSDef(hys));
    // A separator that is not of the square kind clears the link, and both drawing methods then
    // produce nothing.
    FSVStehkonsoleLink->SetTypedObject(def ? def->HYSStehkonsoleLink()->TypedObject() : nullptr);
    AValid = true;
}

bool Tk40HYSVierkantKonsoleGrp::Kammer(double& ABreite, double& AHoehe, double& ARadiusAussen) const
{
    Ik40HYS* hys = HYS(this);
    Ik40Kammer* kammer = nullptr;
    // On false the three results are left as the caller set them.
    if (!hys || !hys->ValidGetKammerIntf(kammer) || !kammer)
        return false;
    ABreite = kammer->GetSVBreite()->TypedValue();
    AHoehe = kammer->GetSVHoehe()->TypedValue();
    ARadiusAussen = kammer->GetSVMaxRadiusAussen()->TypedValue();
    return true;
}

void Tk40HYSVierkantKonsoleGrp::MakeAufnahmeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    TBauHYSStehkonsole* konsole = FSVStehkonsoleLink->TypedObject();
    double bk = 0, hk = 0, ra = 0;
    // The chamber is asked last, so its values are read only when the drawing wants this part and
    // a console exists.
    if (!AGraphicData.Konsole || !AGraphicData.Parts.Contains(Tk40GraphicPart::KonAufnahme) || !konsole ||
        !Kammer(bk, hk, ra))
        return;
    const double b = konsole->Breite();
    // The same offset along X as in MakeGraphic3D; both must change together. With Schenkel2 120
    // and Hoehe 80 it is 40.
    const double dx = konsole->Schenkel2() - konsole->Hoehe();
    TNLGraphicGroup* g = AGraphicData.Konsole->AddGroup();
    g->SetData(this);
    // Adds one view of the console, or nothing if the part has no graphic for that side. The turn
    // comes before the move, so dx and AY count along the axes of the finished drawing.
    const auto setze = [&](TNLSight ASeite, double AY) {
        if (TNLGraphicGroup* teil = konsole->GetGraphic(ASeite)) {
            teil->RotateDeg(-90);
            teil->Move(dx, AY);
            g->Add(teil);
        }
    };
    switch (AGraphicData.Sight) {
    case TNLSight::Front:
        g->SetDeep(-int32_t(std::lround(bk)));
        // The two views sit b outside the range from 0 to hk: with b 50 and hk 600 they are placed
        // at 650 and -50.
        setze(TNLSight::Front, b + hk);
        setze(TNLSight::Behind, -b);
        break;
    case TNLSight::Above:
    case TNLSight::Under:
        g->SetDeep(int32_t(std::lround(hk)));
        // Seen from above or below, the width is centred on zero: a bk of 400 gives -200 and 200.
        setze(TNLSight::Left, -bk / 2);
        setze(TNLSight::Right, bk / 2);
        break;
    default: break;
    }
}

void Tk40HYSVierkantKonsoleGrp::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // The standing consoles are part of the separator's article: nothing of its own.
    Tk40HYSKonsoleGrp::FillArtikelData(AArtikelHandler, AAnzahl);
}

void Tk40HYSVierkantKonsoleGrp::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    TBauHYSStehkonsole* konsole = FSVStehkonsoleLink->TypedObject();
    double bk = 0, hk = 0, ra = 0;
    if (!konsole || !Kammer(bk, hk, ra))
        return;
    const double b = konsole->Breite();
    const double p = konsole->Profilbreite();
    const double x = konsole->Schenkel2() - konsole->Hoehe();
    struct Lage {
        double Z, Y;
        bool Hinten;
    };
    // Y lies inside the chamber's width by its outer radius. Only the negative side adds the
    // profile width p, which makes the pair symmetrical for a solid reaching from its position
    // toward smaller Y: with bk 400, ra 20 and p 60 the positions are 180 and -120, covering 120
    // to 180 and -180 to -120.
    const Lage lagen[] = {
        {bk + b, bk / 2 - ra, false},
        {bk + b, -bk / 2 + ra + p, false},
        {-b, bk / 2 - ra, true},
        {-b, -bk / 2 + ra + p, true},
    };
    for (const Lage& l : lagen) {
        TOCC_Node* node = nullptr;
        // A console whose solid cannot be created is left out; the remaining ones are still built.
        if (!konsole->CreateGraphic3D(AGraphicData.CurAssembly(), node) || !node)
            continue;
        node->SetPosX(x);
        node->SetPosY(l.Y);
        node->SetPosZ(l.Z);
        // The rear pair is turned about A under an explicit ZYX sequence, the front pair about B
        // under the node's own sequence. The turn about C is common to both.
        if (l.Hinten) {
            node->SetRotSeq(TNLAxisSequence::ZYX);
            node->SetRotA(-90);
        } else {
            node->SetRotB(90);
        }
        node->SetRotC(-90);
    }
}

NL_REGISTER_CLASS(Tk40HYSKonsoleGrp, "K40.HYS.KonsoleGrp") { c.Attr<CaptionAttribute>(u"Konsolen-Gruppe", u""); }

NL_REGISTER_CLASS(Tk40HYSkleinKonsoleGrp, "K40.HYS.KonsoleGrp")
{
    using C = Tk40HYSkleinKonsoleGrp;
    c.Attr<CaptionAttribute>(u"Konsolen-Gruppe", u"");
    // Each value is listed twice: as a field with the F prefix, marked for IO, and as a captioned
    // property that reaches the same object through its accessor.
    c.Field(u"FSVKonsoleDefEnum", &C::FSVKonsoleDefEnum).IO();
    c.Field(u"FSVKonsoleDef", &C::FSVKonsoleDef).IO();
    c.Field(u"FSVDefaultAnzahl", &C::FSVDefaultAnzahl).IO();
    c.Property(u"SVKonsoleDefEnum", &C::SVKonsoleDefEnum).Attr<CaptionAttribute>(u"Konsolenauswahl", u"");
    c.Property(u"SVKonsoleDef", &C::SVKonsoleDef).Attr<CaptionAttribute>(u"Konsoledefinition", u"");
    c.Property(u"SVDefaultAnzahl", &C::SVDefaultAnzahl).Attr<CaptionAttribute>(u"Anzahl", u"");
}

NL_REGISTER_CLASS(Tk40HYSVierkantKonsoleGrp, "K40.HYS.KonsoleGrp")
{
    using C = Tk40HYSVierkantKonsoleGrp;
    c.Attr<CaptionAttribute>(u"Konsolen-Gruppe", u"");
    c.Field(u"FSVStehkonsoleLink", &C::FSVStehkonsoleLink).IO();
    c.Property(u"SVStehkonsoleLink", &C::SVStehkonsoleLink);
}

// Asks for the type of each class registered above, the common base first. A further console group
// needs its own registration block and a line here.
void RegisterTypesOfTk40HYSKonsoleGrp()
{
    TypeOf<Tk40HYSKonsoleGrp>();
    TypeOf<Tk40HYSkleinKonsoleGrp>();
    TypeOf<Tk40HYSVierkantKonsoleGrp>();
}

} // namespace k40
