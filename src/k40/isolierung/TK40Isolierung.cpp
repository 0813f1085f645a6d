/*
 * Works out a product's insulation: its kind, definition, thickness and MF sheet cuts, and how it
 * is drawn and dimensioned. Each figure is a value with its own validate method, which checks the
 * values it reads through CheckAbort first. Results run from the list of kinds to the kind and on
 * to IsMF, IsPU and the thickness, and from the definition to the cuts, their turning and the
 * length and pipe limits. Without an Ik40Product above the node, the list, kind, definition, width
 * and height stay as they are and count as valid.
 */
#include "k40/isolierung/TK40Isolierung.h"

#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// The PU and MF groups do not overlap, and itNone and itStandard belong to neither. A kind missing
// from both gets thickness 0 in ValidateDicke unless it is itStandard.
bool IsPUTyp(TIsolierungTyp t) { return t == TIsolierungTyp::itPU1 || t == TIsolierungTyp::itPU2; }
bool IsMFTyp(TIsolierungTyp t) { return t == TIsolierungTyp::itMF60 || t == TIsolierungTyp::itMF100; }

} // namespace

TK40Isolierung::TK40Isolierung(TNLCustomNode* parent) : TNLNode(parent)
{
    using V = TK40Isolierung;
    // Binds a validate method to this object, so each value below is created with the method that
    // calculates it.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVIsolierungTypEnum = new TSVIsolierungTypEnum(this, ev(&V::ValidateIsolierungTypEnum));
    FSVIsolierungTyp = new TSVIsolierungTyp(this, ev(&V::ValidateIsolierungTyp), true);
    FSVIsoDef = new TNLLinkSuperValueT<TIsoDef>(this, ev(&V::ValidateIsoDef));
    FSVIsMF = new TNLSVBoolean(this, ev(&V::ValidateIsMF));
    FSVIsPU = new TNLSVBoolean(this, ev(&V::ValidateIsPU));
    FSVIsPUshade = new TNLSVBoolean(this, ev(&V::ValidateIsPUshade));
    FSVDicke = new TNLSVDouble(this, ev(&V::ValidateDicke), true);
    FSVBreite = new TNLSVDouble(this, ev(&V::ValidateBreite));
    FSVHoehe = new TNLSVDouble(this, ev(&V::ValidateHoehe));
    FSVMFIsoHalbSchalenZuschn = new TNLSVDouble(this, ev(&V::ValidateMFIsoHalbSchalenZuschn), true);
    FSVMFIsoViertelSchalenZuschn = new TNLSVDouble(this, ev(&V::ValidateMFIsoViertelSchalenZuschn), true);
    FSVMFIsoZuschnDrehen = new TNLSVBoolean(this, ev(&V::ValidateMFIsoZuschnDrehen), true);
    FSVMFIsoMaxLaenge = new TNLSVDouble(this, ev(&V::ValidateMFIsoMaxLaenge), true);
    FSVMFIsoMinRohrAbst = new TNLSVDouble(this, ev(&V::ValidateMFIsoMinRohrAbst), true);
}

// Goes by the definition, not by the kind: without a definition the name is the fixed text,
// whatever the kind is.
QString TK40Isolierung::GetName()
{
    TIsoDef* def = FSVIsoDef->TypedObject();
    return def ? def->GetName() : QStringLiteral("ohne Isolierung");
}

bool TK40Isolierung::HasProduct() const { return FindParentIntfOrNil<Ik40Product>() != nullptr; }

// Null when the product, its database root or one of the parameter groups is absent. Callers must
// test the result; they fall back to false or 0.
TTDB40MFIsoParam* TK40Isolierung::MFIsoParam() const
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    if (!root || !root->ParamGrp() || !root->ParamGrp()->IsolierungParamGrp())
        return nullptr;
    return root->ParamGrp()->IsolierungParamGrp()->MFIsoParam();
}

// Empties the list when there is a product. As long as it stays empty, ValidateIsolierungTyp finds
// no match and ends at itNone. Without a product, entries put in from outside survive.
void TK40Isolierung::ValidateIsolierungTypEnum(TNLSuperValue*, bool& AValid)
{
    if (HasProduct())
        FSVIsolierungTypEnum->Clear();
    AValid = true;
}

void TK40Isolierung::ValidateIsolierungTyp(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!product) {
        AValid = true;
        return;
    }
    // The list must be settled before the kind is tested against it. On an abort the method leaves
    // AValid untouched.
    if (ASender->CheckAbort({FSVIsolierungTypEnum}))
        return;
    // The starting kind is only a proposal: it still has to pass the list test below.
    if (ASender->IsInit())
        FSVIsolierungTyp->SetTypedValue(product->GetApplTyp() == TApplicationTyp::atKP7 ? TIsolierungTyp::itNone
                                                                                      : TIsolierungTyp::itStandard);
    // A kind that the list does not offer is replaced. With two or more entries the second one
    // (index 1) is taken, with a single entry that one (index 0), and with an empty list itNone.
    if (!FSVIsolierungTypEnum->Contain(FSVIsolierungTyp->TypedValue())) {
        const int32_t n = FSVIsolierungTypEnum->GetCount();
        const int32_t index = n >= 2 ? 1 : n == 1 ? 0 : -1;
        // Read before SetTypedValue overwrites it, because the messages below compare the old kind
        // with the new one.
        const TIsolierungTyp alt = FSVIsolierungTyp->TypedCurrentValue();
        const TIsolierungTyp neu = index < 0 ? TIsolierungTyp::itNone : FSVIsolierungTypEnum->GetTypedValue(index);
        FSVIsolierungTyp->SetTypedValue(neu);
        // The kind has already been changed here, and the answer to the question is not used.
        // Losing PU or MF to itNone gives the first message. Otherwise the user is told only when
        // exactly one of the two kinds is PU: itPU1 to itMF60 asks, while itPU1 to itPU2 or itMF60
        // to itStandard changes silently.
        if ((IsPUTyp(alt) || IsMFTyp(alt)) && neu == TIsolierungTyp::itNone)
            ASender->Question(QStringLiteral("Für diesen Verteiler existiert keine Isolierung."));
        else if (IsPUTyp(alt) != IsPUTyp(neu))
            ASender->Question(u"Die aktuelle Isolierung ist für diesen Verteiler nicht mehr möglich. Stattdessen wird "
                              u"\"%s\" verwendet.",
                              {index < 0 ? QString() : FSVIsolierungTypEnum->GetTypedItem(index)->GetName()});
    }
    AValid = true;
}

// Chooses no definition: with a product the link is cleared, so the values read from it become 0
// or false. Without a product, a definition set from outside is kept.
void TK40Isolierung::ValidateIsoDef(TNLSuperValue*, bool& AValid)
{
    if (HasProduct())
        FSVIsoDef->SetTypedObject(nullptr);
    AValid = true;
}

void TK40Isolierung::ValidateIsMF(TNLSuperValue* ASender, bool& AValid)
{
    // Set from outside (a product without insulation kinds of its own, as in the tests), it stays,
    // as the thickness does.
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort({FSVIsolierungTyp}))
        return;
    FSVIsMF->SetTypedValue(IsMFTyp(FSVIsolierungTyp->TypedValue()));
    AValid = true;
}

// Unlike ValidateIsMF this has no auto mode check, so the value is derived from the kind on each
// validation.
void TK40Isolierung::ValidateIsPU(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsolierungTyp}))
        return;
    FSVIsPU->SetTypedValue(IsPUTyp(FSVIsolierungTyp->TypedValue()));
    AValid = true;
}

void TK40Isolierung::ValidateIsPUshade(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsoDef}))
        return;
    // Asks the definition rather than the kind. The cast gives null both for no definition and for
    // one that is not PU, and either way the result is false.
    auto* pu = dynamic_cast<TPUIsoDef*>(FSVIsoDef->TypedObject());
    FSVIsPUshade->SetTypedValue(pu && pu->PUAusf() == TPUIsoAusf::puPUshade);
    AValid = true;
}

void TK40Isolierung::ValidateDicke(TNLSuperValue* ASender, bool& AValid)
{
    // A thickness given by hand (the product's stand-ins in the tests) stays.
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort({FSVIsolierungTyp}))
        return;
    const TIsolierungTyp typ = FSVIsolierungTyp->TypedValue();
    // Stays 0 for itNone and for a PU or MF kind that has no definition.
    double dicke = 0;
    if (typ == TIsolierungTyp::itStandard) {
        dicke = 100;
    } else if (IsPUTyp(typ) || IsMFTyp(typ)) {
        // The definition is checked only in this branch, so a standard or absent insulation does
        // not wait for it.
        if (ASender->CheckAbort({FSVIsoDef}))
            return;
        dicke = FSVIsoDef->TypedObject() ? FSVIsoDef->TypedObject()->Dicke() : 0;
    }
    FSVDicke->SetTypedValue(dicke);
    AValid = true;
}

// Takes over the product's overall width unchanged; the insulation thickness is not added.
void TK40Isolierung::ValidateBreite(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!product) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({product->GetSVGesamtBreite()}))
        return;
    FSVBreite->SetTypedValue(product->GetSVGesamtBreite()->TypedValue());
    AValid = true;
}

void TK40Isolierung::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!product) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({product->GetSVGesamtHoehe()}))
        return;
    FSVHoehe->SetTypedValue(product->GetSVGesamtHoehe()->TypedValue());
    AValid = true;
}

// Start of the MF chain: this cut decides the turning, which in turn selects the longest length
// and the smallest pipe distance. A definition that is not MF gives 0.
void TK40Isolierung::ValidateMFIsoHalbSchalenZuschn(TNLSuperValue* ASender, bool& AValid)
{
    // The auto mode check comes first and short-circuits, so a value it keeps is not held up by
    // the definition.
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVIsoDef}))
        return;
    auto* mf = dynamic_cast<TMFIsoDef*>(FSVIsoDef->TypedObject());
    FSVMFIsoHalbSchalenZuschn->SetTypedValue(mf ? mf->HalbZuschnitt() : 0.0);
    AValid = true;
}

void TK40Isolierung::ValidateMFIsoViertelSchalenZuschn(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVIsoDef}))
        return;
    auto* mf = dynamic_cast<TMFIsoDef*>(FSVIsoDef->TypedObject());
    FSVMFIsoViertelSchalenZuschn->SetTypedValue(mf ? mf->ViertelZuschnitt() : 0.0);
    AValid = true;
}

void TK40Isolierung::ValidateMFIsoZuschnDrehen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVMFIsoHalbSchalenZuschn}))
        return;
    TTDB40MFIsoParam* param = MFIsoParam();
    // The cut is turned only when it is strictly wider than the sheet. With a sheet width of 1000,
    // a cut of 1000 stays as it is and one of 1200 is turned. Without parameters it is not turned.
    FSVMFIsoZuschnDrehen->SetTypedValue(param && FSVMFIsoHalbSchalenZuschn->TypedValue() > param->MaxBlechBreite());
    AValid = true;
}

void TK40Isolierung::ValidateMFIsoMaxLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVMFIsoZuschnDrehen}))
        return;
    TTDB40MFIsoParam* param = MFIsoParam();
    double laenge = 0;
    if (param)
        laenge = FSVMFIsoZuschnDrehen->TypedValue() ? param->MaxBlechBreite() : param->MaxBlechLaenge();
    FSVMFIsoMaxLaenge->SetTypedValue(laenge);
    AValid = true;
}

// Follows the same turning flag as the longest length, so the two limits belong to the same
// position of the cut.
void TK40Isolierung::ValidateMFIsoMinRohrAbst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVMFIsoZuschnDrehen}))
        return;
    TTDB40MFIsoParam* param = MFIsoParam();
    double abstand = 0;
    if (param)
        abstand = FSVMFIsoZuschnDrehen->TypedValue() ? param->MinRohrAbstGedreht() : param->MinRohrAbstStandard();
    FSVMFIsoMinRohrAbst->SetTypedValue(abstand);
    AValid = true;
}

// Supplies no article for any index. The outputs are still reset, so a caller does not go on with
// values from an earlier call.
bool TK40Isolierung::GetAuTextArtikelData(int32_t, int32_t& AAnzahl, double& AGroesse, Tk40AuTxtMengenEinheit& AMengenEinheit,
                                          QString& ABezeichnung, QString& AArtikelNr)
{
    AAnzahl = 0;
    AGroesse = 0;
    AMengenEinheit = Tk40AuTxtMengenEinheit::Stueck;
    ABezeichnung.clear();
    AArtikelNr.clear();
    return false;
}

TNLGraphicGroup* TK40Isolierung::GetGraphic()
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!product || FSVIsolierungTyp->TypedValue() == TIsolierungTyp::itNone)
        return nullptr;
    const double d = FSVDicke->TypedValue();
    const double laenge = product->GetSVKammerLaenge()->TypedValue();
    const double hoehe = product->GetSVGesamtHoehe()->TypedValue();
    auto* group = new TNLGraphicGroup;
    group->SetAsBlock(true);
    group->SetData(this);
    group->SetBrushID(FSVIsMF->TypedValue() ? 32 : 31);
    // A rectangle around the product, larger by the thickness on all four sides. With d = 100,
    // length 2000 and height 300 it runs from (-100, -100) to (2100, 400).
    group->AddPolygon({-d, -d, laenge + d, -d, laenge + d, hoehe + d, -d, hoehe + d});
    return group;
}

TNLGraphicGroup* TK40Isolierung::GetMeasure(const TNLRect2d& AGraphicRect, int32_t& ALevel)
{
    if (FSVIsolierungTyp->TypedValue() == TIsolierungTyp::itNone)
        return nullptr;
    // The level is raised only when a measure is drawn, and the caller gets the new level back
    // through the reference.
    ++ALevel;
    const double d = FSVDicke->TypedValue();
    // Taking the larger value makes the result independent of which way round the rectangle's
    // edges are given.
    const double rechts = std::max(AGraphicRect.Left, AGraphicRect.Right);
    const double oben = std::max(AGraphicRect.Top, AGraphicRect.Bottom);
    auto* group = new TNLGraphicGroup;
    group->SetBrushID(3);
    group->SetPenID(4);
    group->SetFontID(3);
    group->SetDeep(1000000);
    // Measures the strip at the right edge, so the rectangle passed in must end at the
    // insulation's outer side. With a right edge of 2100 and d = 100 the measure runs from 2000 to
    // 2100.
    group->AddMeasure(rechts - d, oben, rechts, oben, ALevel)->SetExtraDist(1, TNLScaleUnit::suMillimeter);
    return group;
}

// Empty when the current kind is not in the list, as is the case with an empty list.
QString TK40Isolierung::IsolierungTypName() const
{
    auto* item = FSVIsolierungTypEnum->GetItemByValue(FSVIsolierungTyp->TypedValue());
    return item ? item->GetName() : QString();
}

// Needs the exact name, including case. The first match wins, and an unknown name leaves the kind
// unchanged without notice.
void TK40Isolierung::SetIsolierungTypName(const QString& AName)
{
    for (int32_t i = 0; i < FSVIsolierungTypEnum->GetCount(); ++i)
        if (FSVIsolierungTypEnum->GetTypedItem(i)->GetName() == AName) {
            FSVIsolierungTyp->SetTypedValue(FSVIsolierungTypEnum->GetTypedValue(i));
            return;
        }
}

// Reads the same names that SetIsolierungTypName compares with, so each name offered here is
// accepted there.
void TK40Isolierung::RTTI_Lookup_IsolierungTypName(QStringList& AItems) const
{
    AItems.clear();
    for (int32_t i = 0; i < FSVIsolierungTypEnum->GetCount(); ++i)
        AItems << FSVIsolierungTypEnum->GetTypedItem(i)->GetName();
}

// The cut values are shown only for MF insulation; for other kinds they carry no information.
bool TK40Isolierung::RTTI_Visible_SVMFIsoHalbSchalenZuschn() const { return FSVIsMF->TypedValue(); }

bool TK40Isolierung::RTTI_Visible_SVMFIsoViertelSchalenZuschn() const { return FSVIsMF->TypedValue(); }

bool TK40Isolierung::RTTI_Visible_SVMFIsoZuschnDrehen() const { return FSVIsMF->TypedValue(); }

namespace {
// Passes on a reference so that further attributes can be chained. For a temporary it holds only
// until the end of the statement.
template<class B> B& IsoCaption(B&& p, QStringView caption)
{
    return p.template Attr<CaptionAttribute>(caption, u"");
}
} // namespace

// Publishes the values under their names: the fields marked with IO, then the properties.
// Calculated sizes and cuts are read-only here, whereas the kind can also be set by name through
// IsolierungTypName. A new value needs its field and its property entered.
NL_REGISTER_CLASS(TK40Isolierung, "K40.Isolierung")
{
    c.Method(u"RTTI_Lookup_IsolierungTypName", &TK40Isolierung::RTTI_Lookup_IsolierungTypName);
    using C = TK40Isolierung;
    c.Field(u"FSVIsolierungTyp", &C::FSVIsolierungTyp).IO();
    c.Field(u"FSVIsMF", &C::FSVIsMF).IO();
    c.Field(u"FSVDicke", &C::FSVDicke).IO();
    c.Field(u"FSVIsolierungTypEnum", &C::FSVIsolierungTypEnum).IO();
    c.Field(u"FSVIsoDef", &C::FSVIsoDef).IO();
    c.Field(u"FSVIsPU", &C::FSVIsPU).IO();
    c.Field(u"FSVIsPUshade", &C::FSVIsPUshade).IO();
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVMFIsoHalbSchalenZuschn", &C::FSVMFIsoHalbSchalenZuschn).IO();
    c.Field(u"FSVMFIsoViertelSchalenZuschn", &C::FSVMFIsoViertelSchalenZuschn).IO();
    c.Field(u"FSVMFIsoZuschnDrehen", &C::FSVMFIsoZuschnDrehen).IO();
    c.Field(u"FSVMFIsoMaxLaenge", &C::FSVMFIsoMaxLaenge).IO();
    c.Field(u"FSVMFIsoMinRohrAbst", &C::FSVMFIsoMinRohrAbst).IO();
    IsoCaption(c.Property(u"SVIsolierungTypEnum", &C::SVIsolierungTypEnum), u"Isolierung");
    IsoCaption(c.Property(u"SVIsolierungTyp", &C::SVIsolierungTyp), u"Isolierungtyp");
    c.Property(u"SVIsoDef", &C::SVIsoDef);
    c.Property(u"SVIsMF", &C::SVIsMF);
    c.Property(u"SVIsPU", &C::SVIsPU);
    c.Property(u"SVIsPUshade", &C::SVIsPUshade);
    IsoCaption(c.Property(u"SVDicke", &C::SVDicke), u"Dicke").Attr<ReadOnlyAttribute>();
    IsoCaption(c.Property(u"SVBreite", &C::SVBreite), u"Breite").Attr<ReadOnlyAttribute>();
    IsoCaption(c.Property(u"SVHoehe", &C::SVHoehe), u"Höhe").Attr<ReadOnlyAttribute>();
    IsoCaption(c.Property(u"SVMFIsoHalbSchalenZuschn", &C::SVMFIsoHalbSchalenZuschn), u"Zuschnitt Halbschale")
        .Attr<ReadOnlyAttribute>();
    IsoCaption(c.Property(u"SVMFIsoViertelSchalenZuschn", &C::SVMFIsoViertelSchalenZuschn), u"Zuschnitt Viertelschale")
        .Attr<ReadOnlyAttribute>();
    IsoCaption(c.Property(u"SVMFIsoZuschnDrehen", &C::SVMFIsoZuschnDrehen), u"Zuschnitt drehen").Attr<ReadOnlyAttribute>();
    c.Property(u"SVMFIsoMaxLaenge", &C::SVMFIsoMaxLaenge);
    c.Property(u"SVMFIsoMinRohrAbst", &C::SVMFIsoMinRohrAbst);
    IsoCaption(c.Property(u"IsolierungTypName", &C::IsolierungTypName, &C::SetIsolierungTypName), u"Typ");
}

// Requests the type information of the class; the result itself is not needed.
void RegisterTypesOfTK40Isolierung() { TypeOf<TK40Isolierung>(); }

} // namespace k40
