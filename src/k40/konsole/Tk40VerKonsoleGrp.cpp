/*
 * Works out which console carries a distributor and draws it. The state is a set of linked values,
 * each with a rule that first tests its inputs with CheckAbort and returns without writing when
 * that reports true. Data runs from the distributor's definition to the list of possible consoles,
 * the chosen definition and its type, and from there to the mounts, offsets and double-console
 * distances. The article list and the 2-D and 3-D drawings only read these finished values, so a
 * change in a rule shows up in all of them.
 */
#include "k40/konsole/Tk40VerKonsoleGrp.h"

#include "k40/intf/IK40Isolierung.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// A catalogue part's drawing of a view side, rotated (degrees) and moved, into the group; a
/// missing group, part or drawing adds nothing.
void AddTeil(TNLGraphicGroup* AGroup, TTDBBauteil* ATeil, int32_t ASide, double AWinkel, double AX, double AY)
{
    if (!AGroup || !ATeil)
        return;
    // The drawing is turned and moved in place, so this relies on GetGraphic handing out one that
    // may be changed; a double console fetches the same part twice with opposite offsets.
    TNLGraphicGroup* g = ATeil->GetGraphic(TNLSight(ASide));
    if (!g)
        return;
    // The turn comes before the shift, so AX and AY act on the drawing as already turned. A double
    // console passes 90 degrees and half its distance along Y.
    if (AWinkel != 0)
        g->RotateDeg(AWinkel);
    if (AX != 0 || AY != 0)
        g->Move(AX, AY);
    AGroup->Add(g);
}

/// The part's 3-D node in the current assembly at the height z; a part that builds no node is
/// skipped.
void AddTeil3D(Tk40GraphicData3D& AData, TTDBBauteil* ATeil, double AZ)
{
    // Starts as null and is tested again after the call, so a part that reports success without
    // delivering a node is not dereferenced.
    TOCC_Node* node = nullptr;
    if (ATeil && ATeil->CreateGraphic3D(AData.CurAssembly(), node) && node)
        node->SetPosZ(AZ);
}

} // namespace

Tk40VerKonsoleGrp::Tk40VerKonsoleGrp(TNLCustomNode* parent) : Tk40KonsoleGrp(parent)
{
    using V = Tk40VerKonsoleGrp;
    // Ties a member function to this instance, so each value below calls back into its own group.
    // The rules dereference other FSV fields without a null test, so none may run before the
    // constructor has created the fields it reads.
    const auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVKonsoleDefEnum = new TSVKonsoleDefEnum(this, ev(&V::ValidateKonsoleDefEnum));
    FSVKonsoleDef = new TSVKonsoleDef(this, ev(&V::ValidateKonsoleDef), QStringLiteral("Konsoledefinition"));
    FSVKonsoleTyp = new TSVKonsoleTyp(this, ev(&V::ValidateKonsoleTyp));
    FSVDefaultAnzahl = new TNLSVInteger(this, ev(&V::DefaultAnzahlSlot));
    FSVSonderkonsole = new Tk40SVSonderkonsole(this, ev(&V::SonderkonsoleSlot));
    FSVAufnahmeLink = new TSVBauKonsoleAufnahmeLink(this, ev(&V::AufnahmeLinkSlot));
    FSVAufnahmeBreite = new TNLSVDouble(this, ev(&V::AufnahmeBreiteSlot));
    FSVAufnahmeLaenge = new TNLSVDouble(this, ev(&V::AufnahmeLaengeSlot));
    FSVRundrohrAufnahmeLink = new TSVBauAufnahmeRundrohrLink(this, ev(&V::ValidateRundrohrAufnahmeLink));
    FSVRundrohrAufnahmeBreite = new TNLSVDouble(this, ev(&V::ValidateRundrohrAufnahmeBreite));
    FSVRundrohrAufnahmeLaenge = new TNLSVDouble(this, ev(&V::ValidateRundrohrAufnahmeLaenge));
    FSVRundrohrAufnahmeOffset = new TNLSVDouble(this, ev(&V::ValidateRundrohrAufnahmeOffset));
    FSVSicherheitsabstand = new TNLSVDouble(this, ev(&V::SicherheitsabstandSlot));
    FSVZOffset = new TNLSVDouble(this, ev(&V::ValidateZOffset));
    FSVDoppelkonsole = new TNLSVBoolean(this, ev(&V::ValidateDoppelkonsole), true);
    FSVDplKonAbstand = new TNLSVDouble(this, ev(&V::ValidateDplKonAbstand));
    FSVDplKonDistanz = new TNLSVDouble(this, ev(&V::ValidateDplKonDistanz));
}

Tk40VerKonsoleGrp::~Tk40VerKonsoleGrp() = default;

TNLLinkSuperValue* Tk40VerKonsoleGrp::GetSVKonsoleDefLink() const { return FSVKonsoleDef; }

Tk40Sonderkonsole* Tk40VerKonsoleGrp::Sonderkonsole() const { return FSVSonderkonsole->TypedObject(); }

Ik40Sonderkonsole* Tk40VerKonsoleGrp::GetSonderkonsoleIntf() const { return Sonderkonsole(); }

TBauKonsole* Tk40VerKonsoleGrp::BauKonsole() const
{
    // Two steps can come up empty: no definition chosen, or a definition whose link holds no part.
    // Both give null, which the getters turn into empty texts and AddTeil into no drawing.
    TKonsoleDef* def = FSVKonsoleDef->TypedObject();
    return def ? def->BauKonsoleLink()->TypedObject() : nullptr;
}

// Returns the value object itself rather than its content, because the rules hand it to CheckAbort
// as an input before they read the content through VerteilerDef. It is null when no parent is a
// distributor.
TNLSuperValue* Tk40VerKonsoleGrp::VerteilerDefValue() const
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    return verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
}

TCustomVerteilerDef* Tk40VerKonsoleGrp::VerteilerDef() const
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    return verteiler && verteiler->GetSVVerteilerDef() ? verteiler->GetSVVerteilerDef()->TypedObject() : nullptr;
}

bool Tk40VerKonsoleGrp::IstDoppelkonsole() const { return FSVDoppelkonsole->TypedValue(); }

TKonsoleTyp Tk40VerKonsoleGrp::KonsoleTyp() const { return FSVKonsoleTyp->TypedValue(); }

// ---- rules ------------------------------------------------------------------------------------

void Tk40VerKonsoleGrp::ValidateKonsoleDefEnum(TNLSuperValue* ASender, bool& AValid)
{
    // Both inputs are optional: without a distributor or an insulation the pointer is null and
    // still goes into the list. The fill below then works with a null definition or with itNone.
    TNLSuperValue* defValue = VerteilerDefValue();
    auto* product = FindParentIntfOrNil<Ik40Product>();
    IK40Isolierung* iso = product ? product->GetIsolierungIntf() : nullptr;
    TSVIsolierungTyp* isoTyp = iso ? iso->GetSVIsolierungTyp() : nullptr;
    if (ASender->CheckAbort(AValid, {defValue, isoTyp}))
        return;
    FillKonsoleDefEnum(VerteilerDef(), isoTyp ? isoTyp->TypedValue() : TIsolierungTyp::itNone);
    AValid = true;
}

void Tk40VerKonsoleGrp::FillKonsoleDefEnum(TCustomVerteilerDef* AVerteilerDef, TIsolierungTyp AIsolierungTyp)
{
    // Clearing comes first, so a null definition, or one that is not a TVerteilerDef, leaves an
    // empty list instead of the entries of the previous distributor.
    FSVKonsoleDefEnum->Clear();
    auto* def = dynamic_cast<TVerteilerDef*>(AVerteilerDef);
    TNLCustomListNode* list = def ? def->CustomKonsoleList() : nullptr;
    for (int32_t i = 0; list && i < list->GetCount(); ++i) {
        auto* konsole = dynamic_cast<TKonsoleDef*>(list->GetItem(i));
        // An entry must be a console definition, be meant for the atKP7 application and accept the
        // insulation type. The list order is kept, which matters because ValidateKonsoleDef takes
        // the first entry on initialisation and on ties.
        if (konsole && konsole->ApplicationTyp().Contains(TApplicationTyp::atKP7) && konsole->CheckIsolierung(AIsolierungTyp))
            FSVKonsoleDefEnum->Add(konsole, konsole->GetName());
    }
}

// The current definition stays while the rebuilt list still holds that very definition: keys
// repeat within one kind and size, so a search by key alone would jump to the first of them.
void Tk40VerKonsoleGrp::ValidateKonsoleDef(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKonsoleDefEnum}))
        return;
    const int32_t n = FSVKonsoleDefEnum->GetCount();
    const auto item = [&](int32_t i) { return FSVKonsoleDefEnum->TypedItems(i)->GetTypedObject(); };
    // On initialisation there is no earlier choice to preserve, so the first entry is taken, or
    // null from an empty list, and no question is raised.
    if (ASender->IsInit()) {
        FSVKonsoleDef->SetTypedObject(n > 0 ? item(0) : nullptr);
        AValid = true;
        return;
    }
    TKonsoleDef* alt = FSVKonsoleDef->TypedObject();
    // The key -1 stands for "no definition" in the comparisons below; the nearest-key search is
    // skipped for it.
    const int32_t altKey = alt ? alt->Key() : -1;
    const TKonsoleTyp altTyp = alt ? alt->KonsoleTyp() : TKonsoleTyp::kotNone;
    TKonsoleDef* neu = nullptr;
    bool gefunden = false;
    for (int32_t i = 0; i < n && !gefunden; ++i)
        if (alt && item(i) == alt) {
            neu = alt;
            gefunden = true;
        }
    // Second attempt, by equal key: it finds the counterpart when the list now holds other
    // definition objects. Without an earlier definition altKey is -1, so an entry with an ordinary
    // key does not match and the value stays empty.
    for (int32_t i = 0; i < n && !gefunden; ++i) {
        TKonsoleDef* d = item(i);
        if ((d ? d->Key() : -1) == altKey) {
            neu = d;
            gefunden = true;
        }
    }
    // Last attempt, by nearest key. The comparison is strict, so the earlier entry wins a tie:
    // with an old key of 120 and entries 100 and 140, both 20 away, the first in the list is kept.
    // A key 1000000 or more away is not accepted and leaves the result null.
    if (!gefunden && altKey != -1) {
        int64_t best = 1000000;
        for (int32_t i = 0; i < n; ++i)
            if (TKonsoleDef* d = item(i)) {
                // Widening to 64 bits before subtracting keeps the difference of two 32-bit keys
                // from overflowing.
                const int64_t diff = std::llabs(int64_t(d->Key()) - altKey);
                if (diff < best) {
                    best = diff;
                    neu = d;
                }
            }
    }
    FSVKonsoleDef->SetTypedObject(neu);
    const TKonsoleTyp neuTyp = neu ? neu->KonsoleTyp() : TKonsoleTyp::kotNone;
    // The user is told only when the console type changes; a move to another key within the same
    // type is silent. The new definition is already set at this point. An emptied list also counts
    // as a change if the old type was not kotNone.
    if (neuTyp != altTyp)
        FSVKonsoleDef->Question(
            u"Die aktuelle Konsole ist für diesen Verteiler nicht möglich. Stattdessen wird \"%s\" verwendet.",
            {KonsoleTypText(neuTyp)});
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateKonsoleTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKonsoleDef}))
        return;
    TKonsoleDef* def = FSVKonsoleDef->TypedObject();
    // Without a definition the type becomes kotNone, which in turn removes a special console and
    // switches the double console off.
    FSVKonsoleTyp->SetTypedValue(def ? def->KonsoleTyp() : TKonsoleTyp::kotNone);
    AValid = true;
}

// Calculates nothing: the count keeps what it holds and is merely reported as valid.
void Tk40VerKonsoleGrp::ValidateDefaultAnzahl(TNLSuperValue*, bool& AValid) { AValid = true; }

// The special console follows the type: the special type without one creates one, another type
// removes it; one that the user set or a project brought stays while the type is special.
void Tk40VerKonsoleGrp::ValidateSonderkonsole(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKonsoleTyp))
        return;
    // The object is touched only when type and content disagree, so running the rule again with an
    // unchanged type neither recreates nor clears anything.
    const bool sonder = KonsoleTyp() == TKonsoleTyp::kotSonderkonsole;
    if (sonder && !Sonderkonsole())
        FSVSonderkonsole->SetObjectClass(&TypeOf<Tk40Sonderkonsole>());
    else if (!sonder && Sonderkonsole())
        FSVSonderkonsole->SetObjectClass(nullptr);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateAufnahmeLink(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVSonderkonsole))
        return;
    // A special console brings its own mount data, so the catalogue mount is emptied and the rule
    // ends before the definition is looked at. ValidateAufnahmeBreite depends on this null to fall
    // through to the special console's width.
    if (Sonderkonsole()) {
        FSVAufnahmeLink->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {FSVSonderkonsole, FSVKonsoleDef}))
        return;
    TBauKonsole* teil = BauKonsole();
    TBauKonsoleAufnahme* aufnahme = nullptr;
    // A stand console has one mount, while a wall console has two to choose from. A part of
    // another kind, or no part, leaves the mount null.
    if (auto* stand = dynamic_cast<TBauStandKonsole*>(teil)) {
        aufnahme = stand->AufnahmeLink()->TypedObject();
    } else if (auto* wand = dynamic_cast<TBauWandKonsole*>(teil)) {
        auto* product = FindParentIntfOrNil<Ik40Product>();
        IK40Isolierung* iso = product ? product->GetIsolierungIntf() : nullptr;
        TNLSVBoolean* mf = iso ? iso->GetSVIsMF() : nullptr;
        // Tested only in the wall branch, since a stand console's mount does not depend on this
        // flag. The pointer is null when there is no product or no insulation.
        if (ASender->CheckAbort(mf))
            return;
        // A set flag selects the long mount; a cleared or absent flag selects the short one.
        aufnahme = mf && mf->TypedValue() ? wand->AufnahmeLangLink()->TypedObject() : wand->AufnahmeKurzLink()->TypedObject();
    }
    FSVAufnahmeLink->SetTypedObject(aufnahme);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateAufnahmeBreite(TNLSuperValue* ASender, bool& AValid)
{
    // A true result ends the rule before the calculated width is written.
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(FSVAufnahmeLink))
        return;
    double breite = 0;
    // The width comes from the catalogue mount if there is one, otherwise from the special
    // console, otherwise it is 0. The double-console rules add or subtract this width, so it has
    // to be settled before they calculate.
    if (TBauKonsoleAufnahme* aufnahme = FSVAufnahmeLink->TypedObject()) {
        breite = aufnahme->Breite();
    } else {
        if (ASender->CheckAbort(FSVSonderkonsole))
            return;
        if (Tk40Sonderkonsole* sonder = Sonderkonsole()) {
            // The special console's width is a value with its own validity, so it is tested like
            // the group's own inputs before it is read.
            if (ASender->CheckAbort(sonder->SVAufnahmeBreite()))
                return;
            breite = sonder->SVAufnahmeBreite()->TypedValue();
        }
    }
    FSVAufnahmeBreite->SetTypedValue(breite);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateAufnahmeLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(AValid, {FSVAufnahmeLink}))
        return;
    TBauKonsoleAufnahme* aufnahme = FSVAufnahmeLink->TypedObject();
    // Unlike the width, the length has no fallback to the special console: with one, the mount
    // link is null and the length is 0.
    FSVAufnahmeLaenge->SetTypedValue(aufnahme ? aufnahme->Laenge() : 0.0);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateRundrohrAufnahmeLink(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKonsoleDef}))
        return;
    // Only a round-tube definition carries this second mount. Any other definition sets the link
    // to null, and the width, length and offset rules that follow it then write 0.
    auto* rund = dynamic_cast<TRundrohrVerKonsoleDef*>(FSVKonsoleDef->TypedObject());
    FSVRundrohrAufnahmeLink->SetTypedObject(rund ? rund->Aufnahme()->TypedObject() : nullptr);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateRundrohrAufnahmeBreite(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVRundrohrAufnahmeLink}))
        return;
    TBauAufnahmeRundrohr* aufnahme = FSVRundrohrAufnahmeLink->TypedObject();
    FSVRundrohrAufnahmeBreite->SetTypedValue(aufnahme ? aufnahme->Breite() : 0.0);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateRundrohrAufnahmeLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVRundrohrAufnahmeLink}))
        return;
    TBauAufnahmeRundrohr* aufnahme = FSVRundrohrAufnahmeLink->TypedObject();
    FSVRundrohrAufnahmeLaenge->SetTypedValue(aufnahme ? aufnahme->Laenge() : 0.0);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateRundrohrAufnahmeOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVRundrohrAufnahmeLink}))
        return;
    TBauAufnahmeRundrohr* aufnahme = FSVRundrohrAufnahmeLink->TypedObject();
    FSVRundrohrAufnahmeOffset->SetTypedValue(aufnahme ? aufnahme->Offset() : 0.0);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateSicherheitsabstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    TTDBRoot* root = GetTDBRoot();
    // The product, its database, the parameter group and the console parameters can each be
    // absent; any gap in that chain gives a distance of 0.
    TTDB40KonsolenParam* param = root && root->ParamGrp() ? root->ParamGrp()->KonsolenParam() : nullptr;
    FSVSicherheitsabstand->SetTypedValue(param ? param->SIAbstStutzen() : 0.0);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateZOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAufnahmeLink, FSVRundrohrAufnahmeLink}))
        return;
    // Adds up the mounts stacked above the console, a missing one counting as 0. With a round-tube
    // offset of 12 and a mount offset of 30 the result is 42: the drawings put the mount at -12
    // and the console at -42.
    double z = 0;
    if (TBauKonsoleAufnahme* aufnahme = FSVAufnahmeLink->TypedObject())
        z += aufnahme->Offset();
    if (TBauAufnahmeRundrohr* rund = FSVRundrohrAufnahmeLink->TypedObject())
        z += rund->Offset();
    FSVZOffset->SetTypedValue(z);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateDoppelkonsole(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVKonsoleTyp))
        return;
    const TKonsoleTyp typ = KonsoleTyp();
    // Only stand and special consoles can be doubled. The value is made visible before the
    // automatic-mode test, because that test may end the rule and the field has to show in that
    // case too.
    if (typ == TKonsoleTyp::kotStandkonsole || typ == TKonsoleTyp::kotSonderkonsole) {
        FSVDoppelkonsole->SetVisible(true);
        if (ASender->CheckAutoMode(AValid))
            return;
        TNLSuperValue* defValue = VerteilerDefValue();
        if (ASender->CheckAbort(AValid, {FSVKonsoleTyp, defValue}))
            return;
        auto* def = dynamic_cast<TVerteilerDef*>(VerteilerDef());
        // A distributor definition that is missing or not a TVerteilerDef counts as a single
        // console.
        FSVDoppelkonsole->SetTypedValue(def && def->DoppelKonsolen());
        AValid = true;
        return;
    }
    // For the other types the value is hidden, put back into automatic mode and set to false.
    // Without the return to automatic mode, a choice made by hand for a stand console would stay
    // in force where the user can no longer see it.
    FSVDoppelkonsole->SetVisible(false);
    if (!FSVDoppelkonsole->AutoMode())
        FSVDoppelkonsole->SetAutoMode(true);
    FSVDoppelkonsole->SetTypedValue(false);
    AValid = true;
}

void Tk40VerKonsoleGrp::ValidateDplKonAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    // The direction of the calculation depends on which of the pair is automatic. With an
    // automatic distance the gap comes from the distributor's definition; with one set by hand it
    // is derived from that distance. The gap thus reads the distance only when the distance is not
    // itself calculated from the gap, which keeps the two rules from waiting on each other.
    if (FSVDplKonDistanz->AutoMode()) {
        TNLSuperValue* defValue = VerteilerDefValue();
        if (ASender->CheckAbort(AValid, {defValue}))
            return;
        auto* def = dynamic_cast<TVerteilerDef*>(VerteilerDef());
        FSVDplKonAbstand->SetTypedValue(def ? def->DoppelKonsolenAbstand() : 0.0);
    } else {
        if (ASender->CheckAbort(AValid, {FSVDplKonDistanz, FSVAufnahmeBreite}))
            return;
        // The distance includes one mount width and the gap does not: a distance of 400 with a
        // mount 80 wide leaves a gap of 320.
        FSVDplKonAbstand->SetTypedValue(FSVDplKonDistanz->TypedValue() - FSVAufnahmeBreite->TypedValue());
    }
    AValid = true;
}

// Only one of the pair may be the user's: with both set by hand the distance returns to
// automatic mode.
void Tk40VerKonsoleGrp::ValidateDplKonDistanz(TNLSuperValue* ASender, bool& AValid)
{
    // This has to precede the automatic-mode test, so that the same run goes on to recalculate the
    // distance from the gap set by hand.
    if (!FSVDplKonDistanz->AutoMode() && !FSVDplKonAbstand->AutoMode())
        FSVDplKonDistanz->SetAutoMode(true);
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(AValid, {FSVDplKonAbstand, FSVAufnahmeBreite}))
        return;
    // The reverse of the calculation in ValidateDplKonAbstand: a gap of 250 and a mount 80 wide
    // give a distance of 330.
    FSVDplKonDistanz->SetTypedValue(FSVDplKonAbstand->TypedValue() + FSVAufnahmeBreite->TypedValue());
    AValid = true;
}

// ---- getters ----------------------------------------------------------------------------------

QString Tk40VerKonsoleGrp::GetBezeichnung()
{
    TBauKonsole* teil = BauKonsole();
    return teil ? teil->GetName() : QString();
}

QString Tk40VerKonsoleGrp::GetBezeichnungShort()
{
    TBauKonsole* teil = BauKonsole();
    return teil ? teil->ShortName() : QString();
}

QString Tk40VerKonsoleGrp::GetPrintTitle()
{
    // The special console is asked first, so its fixed title takes precedence over the title of a
    // catalogue part.
    if (Sonderkonsole())
        return QStringLiteral("Sonderk.");
    TBauKonsole* teil = BauKonsole();
    return teil ? teil->PrintTitle() : QString();
}

bool Tk40VerKonsoleGrp::GetGraphicPartEnabled() { return FSVKonsoleDef->TypedObject() || Sonderkonsole(); }

// ---- articles ---------------------------------------------------------------------------------

void Tk40VerKonsoleGrp::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    if (!AArtikelHandler)
        return;
    // A double console needs everything twice, so 3 groups are counted as 6. The special console
    // receives this doubled number as well and must not double it again.
    const int32_t n = IstDoppelkonsole() ? 2 * AAnzahl : AAnzahl;
    switch (KonsoleTyp()) {
    case TKonsoleTyp::kotStandkonsole:
    case TKonsoleTyp::kotWandkonsole:
        AArtikelHandler->AddArtikel(FSVAufnahmeLink->TypedObject(), n, GetName(), Tk40ArtikelKind::None);
        AArtikelHandler->AddArtikel(FSVRundrohrAufnahmeLink->TypedObject(), n, GetName(), Tk40ArtikelKind::None);
        break;
    case TKonsoleTyp::kotSonderkonsole:
        if (Tk40Sonderkonsole* sonder = Sonderkonsole())
            sonder->FillArtikelData(AArtikelHandler, n);
        break;
    default:
        break;
    }
}

// ---- 2-D --------------------------------------------------------------------------------------

void Tk40VerKonsoleGrp::MakeGraphic2D(Tk40GraphicData2D& AGraphicData) { Tk40KonsoleGrp::MakeGraphic2D(AGraphicData); }

void Tk40VerKonsoleGrp::MakeAufnahmeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    // The group and the requested parts are tested before anything is read, so a caller can leave
    // out the mounts and still get the console from MakeKonsoleGraphic2D, which tests its own
    // flag.
    TNLGraphicGroup* g = AGraphicData.Konsole;
    if (!g || !AGraphicData.Parts.Contains(Tk40GraphicPart::KonAufnahme))
        return;
    TBauAufnahmeRundrohr* rund = FSVRundrohrAufnahmeLink->TypedObject();
    TBauKonsoleAufnahme* aufnahme = FSVAufnahmeLink->TypedObject();
    const double d = FSVDplKonDistanz->TypedValue();
    const bool doppel = IstDoppelkonsole();
    if (AGraphicData.Sight == TNLSight::Above) {
        // The round-tube mount is drawn once at the origin, even for a double console; only the
        // other mount is repeated, half the distance to each side.
        AddTeil(g, rund, 1, 0, 0, 0);
        if (doppel) {
            AddTeil(g, aufnahme, 1, 90, 0, d / 2);
            AddTeil(g, aufnahme, 1, 90, 0, -d / 2);
        } else {
            AddTeil(g, aufnahme, 1, 0, 0, 0);
        }
    } else if (AGraphicData.Sight == TNLSight::Front) {
        AddTeil(g, rund, 3, 0, 0, 0);
        const double offset = rund ? rund->Offset() : 0.0;
        // The mount hangs below the round-tube mount by that part's offset, or sits at 0 without
        // one. A double console appears once in this view, drawn from side 5 instead of 3;
        // MakeKonsoleGraphic2D makes the same choice so that mount and console match.
        AddTeil(g, aufnahme, doppel ? 5 : 3, 0, 0, -offset);
    }
}

void Tk40VerKonsoleGrp::MakeKonsoleGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    TNLGraphicGroup* g = AGraphicData.Konsole;
    if (!g || !AGraphicData.Parts.Contains(Tk40GraphicPart::Konsole))
        return;
    const double d = FSVDplKonDistanz->TypedValue();
    const bool doppel = IstDoppelkonsole();
    if (Tk40Sonderkonsole* sonder = Sonderkonsole()) {
        // The special console takes no position, so the whole group is moved between the two
        // drawings. With a distance of 300 the first copy goes to 300, the second is drawn at 0,
        // and the final shift of -150 leaves them at 150 and -150.
        if (AGraphicData.Sight == TNLSight::Above && doppel) {
            sonder->MakeGraphic2D(AGraphicData);
            g->Move(0, d);
            sonder->MakeGraphic2D(AGraphicData);
            g->Move(0, -d / 2);
        } else {
            sonder->MakeGraphic2D(AGraphicData);
        }
        return;
    }
    TBauKonsole* teil = BauKonsole();
    if (AGraphicData.Sight == TNLSight::Above) {
        if (doppel) {
            AddTeil(g, teil, 1, 90, 0, d / 2);
            AddTeil(g, teil, 1, 90, 0, -d / 2);
        } else {
            AddTeil(g, teil, 1, 0, 0, 0);
        }
    } else if (AGraphicData.Sight == TNLSight::Front) {
        // Uses the summed offset of both mounts, so the console starts below them.
        AddTeil(g, teil, doppel ? 5 : 3, 0, 0, -FSVZOffset->TypedValue());
    }
}

void Tk40VerKonsoleGrp::MakeKonsoleMeasure2D(Tk40GraphicData2D& AGraphicData)
{
    if (AGraphicData.Sight != TNLSight::Front || !AGraphicData.Konsole || !AGraphicData.Measure)
        return;
    if (!AGraphicData.Parts.Contains(Tk40GraphicPart::Konsole) || !AGraphicData.Parts.Contains(Tk40GraphicPart::KonHoehe))
        return;
    // Measures what has already been drawn into the group, so this step must run after the mount
    // and console steps, the order MakeGraphic2D keeps.
    const TNLRect2d r = AGraphicData.Konsole->OuterRect();
    // Taking the larger and smaller edge makes the result independent of which way round the
    // rectangle stores Top and Bottom.
    const double oben = std::max(r.Top, r.Bottom);
    const double unten = std::min(r.Top, r.Bottom);
    // The upper end is capped at 0, so parts that rise above the zero line do not lengthen the
    // dimension. An outline from 20 to -350 is measured from 0 to -350, while one that begins at
    // -42 is measured from there.
    TNLMeasure* masz = AGraphicData.Measure->AddMeasure(r.Right, std::min(oben, 0.0), r.Right, unten, 1);
    masz->SetExtraDist(0, TNLScaleUnit::suMillimeter);
    masz->SetSpace(0.5, TNLScaleUnit::suMillimeter);
    // A stand console shows its height range in whole numbers next to the dimension, for example
    // (200 - 350). Other consoles get no such text.
    if (auto* stand = dynamic_cast<TBauStandKonsole*>(BauKonsole()))
        masz->SetText(Format(u"(%.0f - %.0f)", {stand->MinHoehe(), stand->MaxHoehe()}));
}

// ---- 3-D --------------------------------------------------------------------------------------

void Tk40VerKonsoleGrp::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    // Built once into the outer assembly before any sub-assembly is opened, so a double console
    // shares a single round-tube mount and the part is not turned with the consoles.
    if (TBauAufnahmeRundrohr* rund = FSVRundrohrAufnahmeLink->TypedObject())
        rund->CreateGraphic3D(AGraphicData.CurAssembly());
    // Builds one console with its mount into whatever assembly is current. The double console
    // relies on this: it opens a new assembly and calls the same code again.
    const auto eine = [&] {
        if (Tk40Sonderkonsole* sonder = Sonderkonsole()) {
            sonder->MakeGraphic3D(AGraphicData);
            return;
        }
        // The mount drops by the round-tube offset alone, the console by the sum of both offsets,
        // which gives the same stacking as the front view.
        AddTeil3D(AGraphicData, FSVAufnahmeLink->TypedObject(), -FSVRundrohrAufnahmeOffset->TypedValue());
        AddTeil3D(AGraphicData, BauKonsole(), -FSVZOffset->TypedValue());
    };
    if (!IstDoppelkonsole()) {
        eine();
        return;
    }
    const double d = FSVDplKonDistanz->TypedValue();
    // The two consoles lie evenly about the centre: a distance of 300 puts the front one at -150
    // and the rear one at 150.
    for (const auto& [name, y] : {std::pair{u"Vorne", -d / 2}, std::pair{u"Hinten", d / 2}}) {
        AGraphicData.BeginAssembly(QString::fromUtf16(name));
        eine();
        // Fetched after BeginAssembly and used before EndAssembly, so position and rotation apply
        // to this one console and not to the surrounding assembly.
        TOCC_Assembly* assembly = AGraphicData.CurAssembly();
        assembly->SetPosY(y);
        // Catalogue consoles are turned by 90 degrees when doubled, as in the view from above; a
        // special console keeps its own orientation in both drawings.
        if (KonsoleTyp() != TKonsoleTyp::kotSonderkonsole)
            assembly->SetRotC(90);
        AGraphicData.EndAssembly(false);
    }
}

NL_REGISTER_CLASS(Tk40VerKonsoleGrp, "K40.Konsole.VerGrp")
{
    using C = Tk40VerKonsoleGrp;
    c.Attr<CaptionAttribute>(u"Konsolen-Gruppe", u"");
    // Each value created in the constructor has an entry here, under the same name as its field.
    c.Field(u"FSVKonsoleDefEnum", &C::FSVKonsoleDefEnum).IO();
    c.Field(u"FSVKonsoleDef", &C::FSVKonsoleDef).IO();
    c.Field(u"FSVKonsoleTyp", &C::FSVKonsoleTyp).IO();
    c.Field(u"FSVDefaultAnzahl", &C::FSVDefaultAnzahl).IO();
    c.Field(u"FSVSonderkonsole", &C::FSVSonderkonsole).IO();
    c.Field(u"FSVAufnahmeLink", &C::FSVAufnahmeLink).IO();
    c.Field(u"FSVAufnahmeBreite", &C::FSVAufnahmeBreite).IO();
    c.Field(u"FSVAufnahmeLaenge", &C::FSVAufnahmeLaenge).IO();
    c.Field(u"FSVRundrohrAufnahmeLink", &C::FSVRundrohrAufnahmeLink).IO();
    c.Field(u"FSVRundrohrAufnahmeBreite", &C::FSVRundrohrAufnahmeBreite).IO();
    c.Field(u"FSVRundrohrAufnahmeLaenge", &C::FSVRundrohrAufnahmeLaenge).IO();
    c.Field(u"FSVRundrohrAufnahmeOffset", &C::FSVRundrohrAufnahmeOffset).IO();
    c.Field(u"FSVSicherheitsabstand", &C::FSVSicherheitsabstand).IO();
    c.Field(u"FSVZOffset", &C::FSVZOffset).IO();
    c.Field(u"FSVDoppelkonsole", &C::FSVDoppelkonsole).IO();
    c.Field(u"FSVDplKonAbstand", &C::FSVDplKonAbstand).IO();
    c.Field(u"FSVDplKonDistanz", &C::FSVDplKonDistanz).IO();
    // Gives the dimension properties a shared format in millimetres with two decimals, so that
    // only caption and sort number differ between them. The template keyword is needed because the
    // type of p is deduced.
    const auto mm = [](auto&& p, const char16_t* caption, int32_t sort) {
        p.template Attr<CaptionAttribute>(caption, u"").template Attr<FormatAttribute>(u"0.00 mm").template Attr<EditAttribute>(sort);
    };
    c.Property(u"SVKonsoleDefEnum", &C::SVKonsoleDefEnum).Attr<CaptionAttribute>(u"Konsolenauswahl", u"");
    c.Property(u"SVKonsoleDef", &C::SVKonsoleDef).Attr<CaptionAttribute>(u"Konsoledefinition", u"");
    c.Property(u"SVKonsoleTyp", &C::SVKonsoleTyp).Attr<CaptionAttribute>(u"Konsoletyp", u"");
    c.Property(u"SVDefaultAnzahl", &C::SVDefaultAnzahl).Attr<CaptionAttribute>(u"Anzahl", u"");
    c.Property(u"SVSonderkonsole", &C::SVSonderkonsole);
    c.Property(u"SVAufnahmeLink", &C::GetSVAufnahmeLink);
    mm(c.Property(u"SVAufnahmeBreite", &C::GetSVAufnahmeBreite), u"Aufnahme Breite", 220);
    mm(c.Property(u"SVAufnahmeLaenge", &C::GetSVAufnahmeLaenge), u"Aufnahme Länge", 220);
    c.Property(u"SVRundrohrAufnahmeLink", &C::GetSVRundrohrAufnahmeLink);
    mm(c.Property(u"SVRundrohrAufnahmeBreite", &C::GetSVRundrohrAufnahmeBreite), u"Rundrohr Aufnahme Breite", 220);
    mm(c.Property(u"SVRundrohrAufnahmeLaenge", &C::GetSVRundrohrAufnahmeLaenge), u"Rundrohr Aufnahme Länge", 220);
    c.Property(u"SVRundrohrAufnahmeOffset", &C::GetSVRundrohrAufnahmeOffset);
    mm(c.Property(u"SVSicherheitsabstand", &C::GetSVSicherheitsabstand), u"Sicherheitsabstand", 230);
    mm(c.Property(u"SVZOffset", &C::GetSVZOffset), u"Offset", 230);
    c.Property(u"SVDoppelkonsole", &C::GetSVDoppelkonsole).Attr<CaptionAttribute>(u"Doppelkonsole", u"").Attr<EditAttribute>(230);
    mm(c.Property(u"SVDplKonAbstand", &C::GetSVDplKonAbstand), u"Abstand Doppelkonsole", 230);
    mm(c.Property(u"SVDplKonDistanz", &C::GetSVDplKonDistanz), u"Distanz Doppelkonsole.", 230);
    c.Property(u"Sonderkonsole", &C::Sonderkonsole);
    c.Property(u"SonderkonsoleIntf", &C::Sonderkonsole);
}

void RegisterTypesOfTk40VerKonsoleGrp() { TypeOf<Tk40VerKonsoleGrp>(); }

} // namespace k40
