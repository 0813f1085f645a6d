/*
 * Works out the distributor-specific values of a chamber: execution, definition, joint to the next
 * chamber, gap and height position. The distributor's kind sets the execution and the connection
 * kind, and these lead to a joint class, whose object then supplies the joint width and the gap.
 * Index 0 is the top chamber, and every lower one takes its position from the chamber before it.
 * Most validators check the product's chamber list first, because their result depends on the
 * chamber's index or on the number of chambers.
 */
#include "k40/kammer/Tk40KammerVer.h"

#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/util/Exception.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <algorithm>
#include <array>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {
// Holds one entry per TVerbindungArt, indexed by the enum value without a range check, so a new
// joint kind needs a larger array. The entries are null before any dynamic initialisation runs, so
// a class entered during start-up is not wiped again.
std::array<const TypeInfo*, 3> g_verbindungClasses{};
}

// -- Tk40KammerListVer

const TypeInfo* Tk40KammerListVer::DefaultChildClass() const { return &TypeOf<Tk40KammerVer>(); }

// Null when the item is not a distributor chamber.
Tk40KammerVer* Tk40KammerListVer::GetKammerVer(int32_t AIndex) const { return dynamic_cast<Tk40KammerVer*>(GetListItem(AIndex)); }

// -- Tk40KammerVer

Tk40KammerVer::Tk40KammerVer(TNLCustomNode* parent)
    : Tk40Kammer(parent),
      FSVKammerVerbindung(new Tk40SVKammerVerbindung(this, TNLValidateEvent(this, &Tk40KammerVer::ValidateKammerVerbindung)))
{
}

const TypeInfo* Tk40KammerVer::VerbindungClass(TVerbindungArt AArt) { return g_verbindungClasses[size_t(AArt)]; }

void Tk40KammerVer::SetVerbindungClass(TVerbindungArt AArt, const TypeInfo* AClass) { g_verbindungClasses[size_t(AArt)] = AClass; }

// The joint is the only child. GetCount reports 1 even when there is no joint, so whoever walks
// the children must accept null at index 0.
TNLCustomNode* Tk40KammerVer::GetItem(int32_t index) const
{
    return index == 0 ? FSVKammerVerbindung->TypedObject() : nullptr;
}

// Throws instead of returning null, so callers use the result without a test.
Ik40Verteiler* Tk40KammerVer::Verteiler() const
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (!verteiler)
        throw EAssertionFailed(QStringLiteral("FindParentIntf=nil KV"));
    return verteiler;
}

// In a list of three, index 2 is the last. Both callers check the list value beforehand, since the
// answer changes when chambers are added or removed.
bool Tk40KammerVer::IsLast() const
{
    return Index() + 1 == FindParentIntf<Ik40Product>()->GetSVKammerList()->Count();
}

void Tk40KammerVer::ValidateKammerAusf(TNLSuperValue* ASender, bool& AValid)
{
    auto* def = Verteiler()->GetSVVerteilerDef();
    if (ASender->CheckAbort({def}))
        return;
    // A missing definition is treated as a broken state and raises an exception, unlike a kind not
    // handled below, which validly yields kaNone.
    if (!def->TypedObject())
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    TKammerAusf ausf = TKammerAusf::kaNone;
    switch (def->TypedObject()->VerteilerTyp()) {
    case TVerteilerTyp::vtEinkammer:
    case TVerteilerTyp::vtEinkammerFix:
        ausf = TKammerAusf::kaVierkant;
        break;
    case TVerteilerTyp::vtRundrohr:
        ausf = TKammerAusf::kaRund;
        break;
    case TVerteilerTyp::vtDoppelkammer:
    case TVerteilerTyp::vtDoppelkKessel:
    case TVerteilerTyp::vtDoppelkLunox:
        // Only the top chamber of a double chamber gets kaDoppelkZwBl; the chambers after it get
        // kaDoppelkammer.
        ausf = Index() == 0 ? TKammerAusf::kaDoppelkZwBl : TKammerAusf::kaDoppelkammer;
        break;
    case TVerteilerTyp::vtTypQ:
    case TVerteilerTyp::vtTypQKessel:
        ausf = TKammerAusf::kaMultikammer;
        break;
    case TVerteilerTyp::vtRundrohrQ:
        ausf = TKammerAusf::kaMultiRund;
        break;
    default:
        break;
    }
    // Set again as it was, the execution would count as changed and every value that follows
    // from it would be made anew in each change.
    if (SVKammerAusf()->TypedValue() != ausf)
        SVKammerAusf()->SetTypedValue(ausf);
    AValid = true;
}

void Tk40KammerVer::ValidateKammerDefIndex(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVKammerList(), product->GetSVIsDoppelkammer()}))
        return;
    // The top chamber of a double chamber is tied to definition 0. Switching to automatic mode
    // first drops an index the user may have chosen. All other chambers follow the base class.
    if (product->GetSVIsDoppelkammer()->TypedValue() && Index() == 0) {
        SVKammerDefIndex()->SetAutoMode(true);
        SVKammerDefIndex()->SetTypedValue(0);
        AValid = true;
        return;
    }
    Tk40Kammer::ValidateKammerDefIndex(ASender, AValid);
}

void Tk40KammerVer::ValidateKammerDef(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    auto* ausfValue = Verteiler()->GetSVVerteilerAusf();
    // This test has to come before CheckAbort, which would otherwise be given a null pointer.
    // Having no definition is a valid result here.
    if (!ausfValue) {
        SVKammerDef()->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({product->GetSVKammerList(), ausfValue, SVKammerDefIndex()}))
        return;
    TVerteilerAusf* ausf = ausfValue->TypedObject();
    TKammerDef* def = ausf && ausf->KammerDefList() ? ausf->KammerDefList()->GetKammerDef(SVKammerDefIndex()->TypedValue()) : nullptr;
    if (SVKammerDef()->TypedObject() != def)
        SVKammerDef()->SetTypedObject(def);
    AValid = true;
}

void Tk40KammerVer::ValidateZwischenblWandst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({GetSVCalcProfil()}))
        return;
    // The cast gives null for every other kind of profile calculation, and the wall thickness is
    // then 0.
    auto* calc = dynamic_cast<Tk40CalcDoppelkammerMitZwischenblProfil*>(GetSVCalcProfil()->Action());
    GetSVZwischenblWandst()->SetTypedValue(calc ? calc->ZwischenblWandst() : 0.0);
    AValid = true;
}

void Tk40KammerVer::ValidateKammerVerbTyp(TNLSuperValue* ASender, bool& AValid)
{
    TSVVerteilerTyp* typ = Verteiler()->GetSVVerteilerTyp();
    if (ASender->CheckAbort({typ}))
        return;
    TSVKammerVerbTyp* verb = GetSVKammerVerbTyp();
    switch (typ->TypedValue()) {
    case TVerteilerTyp::vtTypQ:
        // In this kind the user may choose the connection, so the default is written only in
        // automatic mode. The two other branches set their value whatever the mode.
        if (verb->AutoMode())
            verb->SetTypedValue(Tk40KammerVerbTyp::Verschweisst);
        break;
    case TVerteilerTyp::vtTypQKessel:
        verb->SetTypedValue(Tk40KammerVerbTyp::Verschweisst);
        break;
    default:
        verb->SetTypedValue(Tk40KammerVerbTyp::None);
        break;
    }
    AValid = true;
}

void Tk40KammerVer::ValidateKammerVerbindung(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVKammerList()}))
        return;
    // The last chamber has no neighbour below it, so its joint is removed, and the distributor
    // kind need not be checked for that.
    if (IsLast()) {
        FSVKammerVerbindung->SetObjectClass(nullptr);
        AValid = true;
        return;
    }
    TSVVerteilerTyp* typ = Verteiler()->GetSVVerteilerTyp();
    if (ASender->CheckAbort({typ}))
        return;
    const TypeInfo* cls = nullptr;
    switch (typ->TypedValue()) {
    case TVerteilerTyp::vtTypQ:
        // The connection kind is checked only here because no other distributor kind reads it. If
        // it is neither welded nor bolted, cls stays null and there is no joint.
        if (ASender->CheckAbort({GetSVKammerVerbTyp()}))
            return;
        if (GetSVKammerVerbTyp()->TypedValue() == Tk40KammerVerbTyp::Verschweisst)
            cls = VerbindungClass(TVerbindungArt::VierkantVerschweisst);
        else if (GetSVKammerVerbTyp()->TypedValue() == Tk40KammerVerbTyp::Verschraubt)
            cls = VerbindungClass(TVerbindungArt::VierkantVerschraubt);
        break;
    case TVerteilerTyp::vtTypQKessel:
    case TVerteilerTyp::vtRundrohrQ:
        // Unchanged inputs keep the joint as it is.
        if (ASender->CheckAbort(AValid, {product->GetSVKammerList(), typ}))
            return;
        cls = VerbindungClass(typ->TypedValue() == TVerteilerTyp::vtTypQKessel ? TVerbindungArt::VierkantVerschweisst
                                                                              : TVerbindungArt::Rundrohr);
        break;
    default:
        break;
    }
    // The value makes a new joint only when the class changes, so a joint keeps its state.
    FSVKammerVerbindung->SetObjectClass(cls);
    AValid = true;
}

void Tk40KammerVer::ValidateKammerVerbBreite(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVKammerVerbindung}))
        return;
    double breite = 0;
    if (Tk40KammerVerbindung* verbindung = FSVKammerVerbindung->TypedObject()) {
        // The joint works out its own width, so that value must be valid before it is read.
        // Without a joint the width is 0.
        if (ASender->CheckAbort({verbindung->SVBreite()}))
            return;
        breite = verbindung->SVBreite()->TypedValue();
    }
    GetSVKammerVerbBreite()->SetTypedValue(breite);
    AValid = true;
}

void Tk40KammerVer::ValidateAbstand(TNLSuperValue* ASender, bool& AValid)
{
    // Leaves a gap set by the user alone; what follows makes the automatic value.
    if (ASender->CheckAutoMode(AValid))
        return;
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVKammerList()}))
        return;
    double abstand = 0;
    // The last chamber gets 0, so the automatic stack ends at its lower edge. Others take the gap
    // from the joint's definition, and 0 if there is no joint or no definition.
    if (!IsLast()) {
        if (ASender->CheckAbort({FSVKammerVerbindung}))
            return;
        if (Tk40KammerVerbindung* verbindung = FSVKammerVerbindung->TypedObject()) {
            TKammerVerbindungDef* def = nullptr;
            // While the definition cannot be had, the method leaves without setting AValid, so no
            // gap of 0 is published in its place.
            if (!verbindung->ValidGetKammerVerbindungDef(def))
                return;
            abstand = def ? def->KammerAbstand() : 0;
        }
    }
    GetSVAbstand()->SetTypedValue(abstand);
    AValid = true;
}

void Tk40KammerVer::ValidateLowZ(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVKammerList()}))
        return;
    // The top chamber hangs from the full height of the list. With heights of 100 and 80, a gap of
    // 20 and no gap after the last chamber, the list is 200 high and the top chamber starts at 200
    // - 100 = 100.
    if (Index() == 0) {
        Ik40KammerList* list = nullptr;
        if (!product->ValidGetKammerListIntf(list) || !list)
            return;
        if (ASender->CheckAbort({GetSVHoehe(), list->GetSVHoehe()}))
            return;
        GetSVLowZ()->SetTypedValue(list->GetSVHoehe()->TypedValue() - GetSVHoehe()->TypedValue());
    } else {
        // Each further chamber hangs below the gap of the one before it. In the same example the
        // second starts at 100 - 20 - 80 = 0. A gap of 5 set on the last chamber raises the list
        // to 205, and the two chambers then start at 105 and 5.
        Ik40Kammer* vorher = nullptr;
        if (!product->ValidGetKammerIntf(Index() - 1, vorher) || !vorher)
            return;
        if (ASender->CheckAbort({GetSVHoehe(), vorher->GetSVLowZ(), vorher->GetSVAbstand()}))
            return;
        GetSVLowZ()->SetTypedValue(vorher->GetSVLowZ()->TypedValue() - vorher->GetSVAbstand()->TypedValue()
                                   - GetSVHoehe()->TypedValue());
    }
    AValid = true;
}

NL_REGISTER_CLASS(Tk40KammerListVer, "K40.Kammer.Ver") {}

NL_REGISTER_CLASS(Tk40KammerVer, "K40.Kammer.Ver")
{
    using C = Tk40KammerVer;
    c.Field(u"FSVKammerVerbindung", &C::FSVKammerVerbindung).IO();
    c.Property(u"SVKammerVerbindung", &C::SVKammerVerbindung);
}

void RegisterTypesOfTk40KammerVer()
{
    TypeOf<Tk40KammerListVer>();
    TypeOf<Tk40KammerVer>();
}

} // namespace k40
