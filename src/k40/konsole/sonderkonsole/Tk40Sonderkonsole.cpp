/*
 * Models a floor stand built up from stacked parts and turns it into heights, drawings, a 3-D
 * model and article entries. Everything hangs on three exchangeable parts: the execution, which
 * supplies the profile for both columns, and an optional decoupling and base plate. When an input
 * changes, the Validate rules first drop parts the execution does not allow, then derive the part
 * heights, with column A taking whatever length is left. Drawing and building read those derived
 * heights and walk the stack from the top down, carrying a running position that each part lowers
 * by its own height. The 2-D drawings are cached in the console and thrown away by a validation
 * rule.
 */
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"

#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKVierkantrohrAusf.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBlechzuschnittBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKEndbodenBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKFlanschBodenplatte.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKBlechzuschnittEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEndbodenEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKFlanschEntkopplung.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>

// Stands outside namespace k40, so the class is named in full; the header's alias
// Tk40SVSonderkonsole names the value type for this class.
NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40Sonderkonsole)

using namespace nlib;

namespace k40 {

namespace {

/// A part length that counts: longer than the rounding noise. A column of zero or negative
/// length is neither drawn, built nor handed in.
bool SonderkonsoleIstLaenge(double AHoehe) { return AHoehe > 1e-12; }

/// Places a part drawn with its top at y = 0 at the height v of the stack.
void SonderkonsolePlatzieren(const tdb40::Tk40GraphicData2D& AChild, double AV)
{
    // Seen from above, the height cannot shift the picture, so it becomes the depth of the group
    // instead: v = -110.4 gives -110, and a higher part gets the larger number. Heights that round
    // to the same whole number share a depth. Sights other than Above and Front leave the child
    // where it was drawn.
    if (AChild.Sight == TNLSight::Above) {
        if (AChild.Konsole)
            AChild.Konsole->SetDeep(int32_t(std::lround(AV)));
    } else if (AChild.Sight == TNLSight::Front) {
        TNLMatrix33 m;
        m.SetIdentity();
        m.Move(0, AV);
        AChild.Transform(m);
    }
}

} // namespace

// ---- the property handler -------------------------------------------------------------------

Tk40SonderkonsolePropertyHnd::Tk40SonderkonsolePropertyHnd(Tk40Sonderkonsole* AOwner) : TNLPropertyHnd(AOwner) {}

// The overridden form only forwards, so that a choice with a class and the empty choice run
// through the same test.
bool Tk40SonderkonsolePropertyHnd::EnumClassFilter(const PropertyInfo& AProperty, const TypeInfo& AEnumClass)
{
    return EnumClassFilter(AProperty, &AEnumClass);
}

bool Tk40SonderkonsolePropertyHnd::EnumClassFilter(const PropertyInfo& AProperty, const TypeInfo* AEnumClass)
{
    // The qualified call matters: an unqualified one with a reference would come back to the
    // override above and recurse without end. The empty entry has no class to hand to the
    // inherited filter, so it skips that check and is judged by the property's name alone.
    if (AEnumClass && !TNLPropertyHnd::EnumClassFilter(AProperty, *AEnumClass))
        return false;
    return EnumClassFilter(AProperty.Name(), AEnumClass);
}

// The rules for the validation use this form directly, without a PropertyInfo, so the inherited
// filter is not asked there.
bool Tk40SonderkonsolePropertyHnd::EnumClassFilter(const QString& APropertyName, const TypeInfo* AEnumClass)
{
    auto* konsole = dynamic_cast<Tk40Sonderkonsole*>(Owner());
    Tk40SKAusfuehrung* ausf = konsole ? konsole->SKAusfuehrung() : nullptr;
    // Both flags stay false when there is no console, no execution or one of another kind such as
    // the sleeve. For the two part properties every choice is then refused, the empty entry
    // included.
    const bool rohr = dynamic_cast<Tk40SKRohrAusf*>(ausf) != nullptr;
    const bool vierkant = dynamic_cast<Tk40SKVierkantrohrAusf*>(ausf) != nullptr;
    const TypeInfo* flansch = nullptr;
    // Picks the flange class that belongs to the property asked about. Properties other than these
    // two are not restricted here.
    if (APropertyName == u"SKEntkopplung")
        flansch = &TypeOf<Tk40SKFlanschEntkopplung>();
    else if (APropertyName == u"SKBodenplatte")
        flansch = &TypeOf<Tk40SKFlanschBodenplatte>();
    else
        return true;
    // InheritsFrom also catches classes derived from the flange kind, so a new flange variant
    // falls under the same restriction without a change here.
    if (AEnumClass && AEnumClass->InheritsFrom(*flansch))
        return rohr;
    return rohr || vierkant;
}

// ---- the console ----------------------------------------------------------------------------

Tk40Sonderkonsole::Tk40Sonderkonsole(TNLCustomNode* parent)
    : TNLCustomNode(parent), FPropertyHnd(std::make_unique<Tk40SonderkonsolePropertyHnd>(this)),
      FSVDeleteGraphic(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateDeleteGraphic))),
      FSVSKAusfuehrung(new Tk40SVSKAusfuehrung(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateSKAusfuehrung))),
      FSVSKEntkopplung(new Tk40SVSKEntkopplung(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateSKEntkopplung))),
      FSVSKBodenplatte(new Tk40SVSKBodenplatte(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateSKBodenplatte))),
      FSVHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateHoehe), true)),
      FSVAufnahmeBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateAufnahmeBreite))),
      FSVHoeheSaeuleA(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateHoeheSaeuleA))),
      FSVHoeheEntkopplung(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateHoeheEntkopplung))),
      FSVHoeheSaeuleB(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateHoeheSaeuleB))),
      FSVHoeheBodenplatte(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Sonderkonsole::ValidateHoeheBodenplatte)))
{
}

// The cached drawings are held by raw pointers and belong to the console, so they must go with it.
Tk40Sonderkonsole::~Tk40Sonderkonsole() { DeleteGraphics(); }

// Resetting the pointers makes a repeated call harmless and lets the next request build afresh. A
// group handed out earlier by GetGraphic or GetDetailGraphic is gone after this, so callers must
// not keep it across a validation.
void Tk40Sonderkonsole::DeleteGraphics()
{
    delete FTempGraphic2D;
    FTempGraphic2D = nullptr;
    delete FTempDetailGraphic2D;
    FTempDetailGraphic2D = nullptr;
    FTempSight = TNLSight::None;
}

// GetCount reports three even when parts are absent, so whoever walks the children must accept a
// null for an empty place as well as for an index out of range.
TNLCustomNode* Tk40Sonderkonsole::GetItem(int32_t AIndex) const
{
    switch (AIndex) {
    case 0:
        return SKAusfuehrung();
    case 1:
        return SKEntkopplung();
    case 2:
        return SKBodenplatte();
    default:
        return nullptr;
    }
}

// Like the two getters below, answers with zero while no execution is chosen, so callers need no
// test of their own.
double Tk40Sonderkonsole::GetSchweissLaengeEinzel() { return SKAusfuehrung() ? SKAusfuehrung()->SchweissLaenge() : 0.0; }

double Tk40Sonderkonsole::GetProfilWandst()
{
    return SKAusfuehrung() ? SKAusfuehrung()->SVProfilWandst()->TypedValue() : 0.0;
}

int32_t Tk40Sonderkonsole::GetProfilDimWert() { return SKAusfuehrung() ? SKAusfuehrung()->ProfilDimWert() : 0; }

// Takes ownership: the instance is freed on return, and only its class reaches the value, so
// settings made on the instance do not carry over. Never pass the pointer that SKAusfuehrung()
// returns, since that would delete the part in use. The two setters below work the same way.
void Tk40Sonderkonsole::SetSKAusfuehrung(Tk40SKAusfuehrung* AInstance)
{
    std::unique_ptr<Tk40SKAusfuehrung> instance(AInstance);
    FSVSKAusfuehrung->SetObjectClass(instance ? &instance->ClassType() : nullptr);
}

void Tk40Sonderkonsole::SetSKEntkopplung(Tk40SKEntkopplung* AInstance)
{
    std::unique_ptr<Tk40SKEntkopplung> instance(AInstance);
    FSVSKEntkopplung->SetObjectClass(instance ? &instance->ClassType() : nullptr);
}

void Tk40Sonderkonsole::SetSKBodenplatte(Tk40SKBodenplatte* AInstance)
{
    std::unique_ptr<Tk40SKBodenplatte> instance(AInstance);
    FSVSKBodenplatte->SetObjectClass(instance ? &instance->ClassType() : nullptr);
}

// A dynamic_cast of a null pointer yields null, so without an execution the property is hidden
// too. The condition must stay in step with the filter in EnumClassFilter, which allows choices
// under the same two executions.
bool Tk40Sonderkonsole::RTTI_Visible_SKEntkopplung() const
{
    return dynamic_cast<Tk40SKVierkantrohrAusf*>(SKAusfuehrung()) || dynamic_cast<Tk40SKRohrAusf*>(SKAusfuehrung());
}

bool Tk40Sonderkonsole::RTTI_Visible_SKBodenplatte() const { return RTTI_Visible_SKEntkopplung(); }

QString Tk40Sonderkonsole::SaeuleAWarnung()
{
    return QString::fromUtf8("Entkopplung und Bodenplatte sind höher als die Sonderkonsole.");
}

// ---- rules ----------------------------------------------------------------------------------

void Tk40Sonderkonsole::ValidateDeleteGraphic(TNLSuperValue*, bool& AValid)
{
    // This rule computes no value; it is run for its side effect of discarding both cached
    // drawings.
    DeleteGraphics();
    AValid = true;
}

// The execution depends on no other part and is accepted as set; the other parts adapt to it.
void Tk40Sonderkonsole::ValidateSKAusfuehrung(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Sonderkonsole::ValidateSKEntkopplung(TNLSuperValue* ASender, bool& AValid)
{
    // The filter below asks for the class of the execution, so that value has to be settled first.
    // When the check reports an abort, the rule leaves without touching the part.
    if (SKCheckAbort(ASender, AValid, {FSVSKAusfuehrung}))
        return;
    Tk40SKEntkopplung* teil = SKEntkopplung();
    // Removes a part that no longer suits the execution. For example, a flange decoupling chosen
    // under a round tube is dropped when the execution changes to a square tube, while an end cap
    // stays. Under a sleeve any decoupling goes. The heights derived from the part then become
    // zero.
    if (teil && !FPropertyHnd->EnumClassFilter(QStringLiteral("SKEntkopplung"), &teil->ClassType()))
        FSVSKEntkopplung->SetObjectClass(nullptr);
    AValid = true;
}

void Tk40Sonderkonsole::ValidateSKBodenplatte(TNLSuperValue* ASender, bool& AValid)
{
    if (SKCheckAbort(ASender, AValid, {FSVSKAusfuehrung}))
        return;
    Tk40SKBodenplatte* teil = SKBodenplatte();
    // Same rule as for the decoupling, with the flange class of the base plate as the one tied to
    // round tubes.
    if (teil && !FPropertyHnd->EnumClassFilter(QStringLiteral("SKBodenplatte"), &teil->ClassType()))
        FSVSKBodenplatte->SetObjectClass(nullptr);
    AValid = true;
}

void Tk40Sonderkonsole::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // The default is written only on initialisation; later the entered height stands as it is,
    // with no lower or upper limit applied here.
    if (ASender->IsInit())
        FSVHoehe->SetTypedValue(400.0);
    AValid = true;
}

void Tk40Sonderkonsole::ValidateAufnahmeBreite(TNLSuperValue* ASender, bool& AValid)
{
    Tk40SKAusfuehrung* ausf = SKAusfuehrung();
    // The input belongs to the execution itself, so it can be named only when one exists;
    // otherwise the list carries a null in its place.
    if (SKCheckAbort(ASender, AValid, {FSVSKAusfuehrung, ausf ? ausf->SVProfilBreite() : nullptr}))
        return;
    FSVAufnahmeBreite->SetTypedValue(ausf ? ausf->SVProfilBreite()->TypedValue() : 0.0);
    AValid = true;
}

void Tk40Sonderkonsole::ValidateHoeheSaeuleA(TNLSuperValue* ASender, bool& AValid)
{
    Tk40SKEntkopplung* ent = SKEntkopplung();
    Tk40SKBodenplatte* bp = SKBodenplatte();
    // The list names every value the sum below reads. A new term in the sum needs its entry here
    // as well, or column A could be computed from an outdated input.
    if (SKCheckAbort(ASender, AValid,
                     {FSVHoehe, FSVSKEntkopplung, FSVSKBodenplatte, ent ? ent->SVAbstand() : nullptr,
                      ent ? ent->SVHoehe() : nullptr, bp ? bp->SVHoehe() : nullptr}))
        return;
    // Column A is the remainder, so the heights of all parts add up to the total. With a total of
    // 400, a decoupling 10 high at an Abstand of 100 and a base plate of 10, it gets 400 - (100 +
    // 10) - 10 = 280.
    double hoehe = FSVHoehe->TypedValue();
    if (ent)
        hoehe -= ent->SVAbstand()->TypedValue() + ent->SVHoehe()->TypedValue();
    if (bp)
        hoehe -= bp->SVHoehe()->TypedValue();
    // The remainder is stored even when it is zero or negative: a total of 100 with parts of 120
    // gives -20. Whoever reads the value has to test it with SonderkonsoleIstLaenge before using
    // it as a length.
    FSVHoeheSaeuleA->SetTypedValue(hoehe);
    // Nothing stops the parts from growing past the total height; column A then has no length
    // and is left out of drawings, model and articles, so say so.
    if ((ent || bp) && !SonderkonsoleIstLaenge(hoehe))
        ASender->Warning(SaeuleAWarnung());
    // The warning does not make the value invalid, so the rules and drawings that depend on it
    // still go on.
    AValid = true;
}

void Tk40Sonderkonsole::ValidateHoeheEntkopplung(TNLSuperValue* ASender, bool& AValid)
{
    Tk40SKEntkopplung* ent = SKEntkopplung();
    if (SKCheckAbort(ASender, AValid, {FSVSKEntkopplung, ent ? ent->SVHoehe() : nullptr}))
        return;
    FSVHoeheEntkopplung->SetTypedValue(ent ? ent->SVHoehe()->TypedValue() : 0.0);
    AValid = true;
}

// Column B is exactly as long as the Abstand of the decoupling, whatever the total height; a
// change of the total is absorbed by column A alone. Without a decoupling it is zero, which makes
// drawings and model skip it.
void Tk40Sonderkonsole::ValidateHoeheSaeuleB(TNLSuperValue* ASender, bool& AValid)
{
    Tk40SKEntkopplung* ent = SKEntkopplung();
    if (SKCheckAbort(ASender, AValid, {FSVSKEntkopplung, ent ? ent->SVAbstand() : nullptr}))
        return;
    FSVHoeheSaeuleB->SetTypedValue(ent ? ent->SVAbstand()->TypedValue() : 0.0);
    AValid = true;
}

void Tk40Sonderkonsole::ValidateHoeheBodenplatte(TNLSuperValue* ASender, bool& AValid)
{
    Tk40SKBodenplatte* bp = SKBodenplatte();
    if (SKCheckAbort(ASender, AValid, {FSVSKBodenplatte, bp ? bp->SVHoehe() : nullptr}))
        return;
    FSVHoeheBodenplatte->SetTypedValue(bp ? bp->SVHoehe()->TypedValue() : 0.0);
    AValid = true;
}

// ---- drawings -------------------------------------------------------------------------------

double Tk40Sonderkonsole::SattelB() const
{
    // Only the topmost column meets the round tube above and carries the saddle. With a decoupling
    // that is column B, without one it is column A, so at most one of SattelB and SattelA is other
    // than zero.
    return SKAusfuehrung() && SKEntkopplung() ? SKAusfuehrung()->SVRundrohrSattelHoehe()->TypedValue() : 0.0;
}

double Tk40Sonderkonsole::SattelA() const
{
    return SKAusfuehrung() && !SKEntkopplung() ? SKAusfuehrung()->SVRundrohrSattelHoehe()->TypedValue() : 0.0;
}

// The console's top is y = 0 and y runs downwards into the negative. With column B 100, decoupling
// 10 and column A 280, the decoupling is placed at -100, column A at -110 and the base plate at
// -390. The order of the blocks is the order of the stack and must not change.
void Tk40Sonderkonsole::MakeGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    Tk40SKAusfuehrung* ausf = SKAusfuehrung();
    double y = 0.0;
    const double saeuleB = FSVHoeheSaeuleB->TypedValue();
    if (ausf && SonderkonsoleIstLaenge(saeuleB)) {
        const double sattel = SattelB();
        tdb40::Tk40GraphicData2D child = AData.NewLayer(ausf);
        // The column is drawn longer by the saddle and raised by the same amount, so its lower end
        // stays put. With a length of 100 and a saddle of 15 it runs from 15 down to -100, and y
        // drops by 100 only.
        ausf->MakeGraphic2D(child, saeuleB + sattel);
        SonderkonsolePlatzieren(child, y + sattel);
        y -= saeuleB;
    }
    if (Tk40SKEntkopplung* ent = SKEntkopplung()) {
        tdb40::Tk40GraphicData2D child = AData.NewLayer(ent);
        ent->MakeGraphic2D(child);
        SonderkonsolePlatzieren(child, y);
        // Lowered only after the part has been placed, because y is the top of the part at hand.
        y -= FSVHoeheEntkopplung->TypedValue();
    }
    const double saeuleA = FSVHoeheSaeuleA->TypedValue();
    if (ausf && SonderkonsoleIstLaenge(saeuleA)) {
        const double sattel = SattelA();
        tdb40::Tk40GraphicData2D child = AData.NewLayer(ausf);
        ausf->MakeGraphic2D(child, saeuleA + sattel);
        SonderkonsolePlatzieren(child, y + sattel);
        y -= saeuleA;
    }
    if (Tk40SKBodenplatte* bp = SKBodenplatte()) {
        tdb40::Tk40GraphicData2D child = AData.NewLayer(bp);
        bp->MakeMainGraphic2D(child);
        SonderkonsolePlatzieren(child, y);
    }
}

TNLGraphicGroup* Tk40Sonderkonsole::GetGraphic(TNLSight ASight)
{
    // One drawing is kept, for one direction. Switching between two directions rebuilds it each
    // time and deletes the group returned before.
    if (FTempGraphic2D && FTempSight == ASight)
        return FTempGraphic2D;
    delete FTempGraphic2D;
    FTempGraphic2D = new TNLDeepSortingGraphicGroup();
    FTempGraphic2D->SetData(this);
    FTempSight = ASight;
    TNLGraphicGroup* konsole = FTempGraphic2D->AddGroup(0, 1, -1, 2, 1);
    konsole->SetMeasureID(1);
    // No measure group is set up here, unlike in GetDetailGraphic.
    tdb40::Tk40GraphicData2D data;
    data.Clear();
    data.Konsole = konsole;
    tdb40::Tk40GraphicData2D child = data.NewLayer(this);
    child.Sight = ASight;
    MakeGraphic2D(child);
    return FTempGraphic2D;
}

TNLGraphicGroup* Tk40Sonderkonsole::GetDetailGraphic()
{
    // The front view and the kinds of detail are fixed, so no direction has to be compared; the
    // cache stays good until DeleteGraphics.
    if (FTempDetailGraphic2D)
        return FTempDetailGraphic2D;
    FTempDetailGraphic2D = new TNLDeepSortingGraphicGroup();
    FTempDetailGraphic2D->SetData(this);
    tdb40::Tk40GraphicData2D data;
    data.Clear();
    data.Konsole = FTempDetailGraphic2D->AddGroup(0, 1, -1, 2, 1);
    data.Konsole->SetMeasureID(1);
    data.Measure = FTempDetailGraphic2D->AddGroup(999999, 1, -1, 2, 3);
    data.Measure->SetMeasureID(1);
    tdb40::Tk40GraphicData2D front = data.NewLayer(this);
    front.Sight = TNLSight::Front;
    MakeGraphic2D(front);
    // The details stand 300 mm apart to the right of the console axis, level with half its height.
    TNLMatrix33 m;
    // Both matrices are pure shifts, so each multiplication by the step just adds 300 to x. At a
    // total height of 400 the first detail lands at (300, -200) and the second at (600, -200).
    m.SetIdentity();
    m.Move(0, -FSVHoehe->TypedValue() / 2);
    TNLMatrix33 schritt;
    schritt.SetIdentity();
    schritt.Move(300, 0);
    if (SKEntkopplung()) {
        tdb40::Tk40GraphicData2D child = data.NewLayer(this);
        child.Sight = TNLSight::Above;
        MakeEntkopplungDetailGraphic2D(child);
        // The step is taken inside the branch, so an absent decoupling leaves no gap: a base plate
        // on its own stands at the first place.
        m = m * schritt;
        child.Transform(m);
    }
    if (SKBodenplatte()) {
        tdb40::Tk40GraphicData2D child = data.NewLayer(this);
        child.Sight = TNLSight::Above;
        MakeBodenplatteDetailGraphic2D(child);
        m = m * schritt;
        child.Transform(m);
    }
    return FTempDetailGraphic2D;
}

// Shows the decoupling's own detail together with the column that stands on it, which is column B,
// both around the same origin; GetDetailGraphic moves the finished picture to its place.
void Tk40Sonderkonsole::MakeEntkopplungDetailGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    if (Tk40SKEntkopplung* ent = SKEntkopplung()) {
        tdb40::Tk40GraphicData2D child = AData.NewLayer(ent);
        ent->MakeDetailGraphic2D(child);
    }
    if (Tk40SKAusfuehrung* ausf = SKAusfuehrung()) {
        tdb40::Tk40GraphicData2D child = AData.NewLayer(ausf);
        ausf->MakeGraphic2D(child, FSVHoeheSaeuleB->TypedValue());
    }
}

void Tk40Sonderkonsole::MakeBodenplatteDetailGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    if (Tk40SKBodenplatte* bp = SKBodenplatte()) {
        tdb40::Tk40GraphicData2D child = AData.NewLayer(bp);
        bp->MakeDetailGraphic2D(child);
    }
    // The footprint over the base plate is column A's: column B has no length without a
    // decoupling, and the plate would show no column at all.
    if (Tk40SKAusfuehrung* ausf = SKAusfuehrung()) {
        tdb40::Tk40GraphicData2D child = AData.NewLayer(ausf);
        ausf->MakeGraphic2D(child, FSVHoeheSaeuleA->TypedValue());
    }
}

// ---- 3-D ------------------------------------------------------------------------------------

void Tk40Sonderkonsole::MakeSaeule3D(Tk40GraphicData3D& AData, const QString& AName, double AHoehe, double ASattel,
                                     double& AZ)
{
    // Not tested for null here: callers must make sure that an execution exists. AZ is the height
    // of the column's top on entry and of its underside on return.
    Tk40SKAusfuehrung* ausf = SKAusfuehrung();
    // Without a saddle there is nothing to cut, so a plain assembly does.
    if (std::fabs(ASattel) <= 1e-12) {
        AData.BeginAssembly(AName);
        ausf->MakeGraphic3D(AData, AHoehe);
        TOCC_Assembly* assembly = AData.CurAssembly();
        // Shifts relative to the position the execution has already set instead of overwriting it,
        // and does so while the assembly is still the current one.
        assembly->SetPosZ(assembly->PosZ() + AZ);
        AZ -= AHoehe;
        AData.EndAssembly(true);
        return;
    }
    AData.BeginDifference(AName);
    ausf->MakeGraphic3D(AData, AHoehe + ASattel);
    TOCC_Assembly* minuend = AData.CurAssembly();
    // The extra length for the saddle goes upwards, so the underside stays at AZ - AHoehe, and AZ
    // is lowered by the bare height. The part above AZ is what the tube then cuts into.
    minuend->SetPosZ(minuend->PosZ() + AZ + ASattel);
    AZ -= AHoehe;
    // The distributor's tube lying along its axis, its underside at the column's top.
    if (TOCC_Difference* diff = AData.CurDifference()) {
        // The tube's position does not include AZ. That holds because a column with a saddle is
        // the first of the stack, where AZ is still zero; a saddle further down would need the
        // offset added.
        auto* rohr = diff->Subtrahend()->AddNew<TCylinderPart>(QStringLiteral("Rundrohr"));
        const double durchm = ausf->SVRundrohrDurchm()->TypedValue();
        // The extra 2 lets the cutter stand out by 1 at both ends, so that no thin skin is left at
        // the faces. With a profile length of 60 it is 62 long and is moved to -31, which centres
        // it on the column once it is turned to lie along x.
        const double hoehe = ausf->SVProfilLaenge()->TypedValue() + 2.0;
        rohr->SetDiameter(durchm);
        rohr->SetHeight(hoehe);
        rohr->SetPosX(-hoehe / 2);
        // Raising the axis by the radius puts the underside at zero: a diameter of 80 gives an
        // axis height of 40.
        rohr->SetPosZ(durchm / 2);
        rohr->SetRotB(90.0);
    }
    AData.EndDifference();
}

// Follows the same order and the same heights as MakeGraphic2D, with z in the place of y. A change
// to the stacking has to be made in both, or drawing and model drift apart.
void Tk40Sonderkonsole::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Tk40SKAusfuehrung* ausf = SKAusfuehrung();
    double z = 0.0;
    const double saeuleB = FSVHoeheSaeuleB->TypedValue();
    if (ausf && SonderkonsoleIstLaenge(saeuleB))
        MakeSaeule3D(AData, QString::fromUtf8("Säule B"), saeuleB, SattelB(), z);
    if (Tk40SKEntkopplung* ent = SKEntkopplung()) {
        AData.BeginAssembly(QStringLiteral("Entkopplung"));
        ent->MakeGraphic3D(AData);
        TOCC_Assembly* assembly = AData.CurAssembly();
        assembly->SetPosZ(assembly->PosZ() + z);
        // The decoupling's top is at the old z, so z moves on only after the placement; it is then
        // the top of column A.
        z -= FSVHoeheEntkopplung->TypedValue();
        AData.EndAssembly(true);
    }
    const double saeuleA = FSVHoeheSaeuleA->TypedValue();
    if (ausf && SonderkonsoleIstLaenge(saeuleA))
        MakeSaeule3D(AData, QString::fromUtf8("Säule A"), saeuleA, SattelA(), z);
    // As the last part of the stack, the base plate leaves z as it is.
    if (Tk40SKBodenplatte* bp = SKBodenplatte()) {
        AData.BeginAssembly(QStringLiteral("Bodenplatte"));
        bp->MakeGraphic3D(AData);
        TOCC_Assembly* assembly = AData.CurAssembly();
        assembly->SetPosZ(assembly->PosZ() + z);
        AData.EndAssembly(true);
    }
}

// ---- articles -------------------------------------------------------------------------------

void Tk40Sonderkonsole::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl)
{
    // Without a handler there is nobody to take the articles, so the call does nothing.
    if (!AArtikelHandler)
        return;
    // Base plate and decoupling come before the test for an execution and are handed in even when
    // there is none. AAnzahl is passed on unchanged, since a console has at most one of each.
    if (Tk40SKBodenplatte* bp = SKBodenplatte())
        bp->FillArtikelData(AArtikelHandler, AAnzahl);
    if (Tk40SKEntkopplung* ent = SKEntkopplung())
        ent->FillArtikelData(AArtikelHandler, AAnzahl);
    Tk40SKAusfuehrung* ausf = SKAusfuehrung();
    if (!ausf)
        return;
    // The saddle is not part of a column's sawn length.
    if (SKEntkopplung() && SonderkonsoleIstLaenge(FSVHoeheSaeuleB->TypedValue()))
        ausf->FillArtikelData(AArtikelHandler, AAnzahl, FSVHoeheSaeuleB->TypedValue());
    // The two columns are handed in separately, each with its own length: 100 and 280 in the
    // example of the height rule, not one piece of 380. A column A without length is left out.
    if (SonderkonsoleIstLaenge(FSVHoeheSaeuleA->TypedValue()))
        ausf->FillArtikelData(AArtikelHandler, AAnzahl, FSVHoeheSaeuleA->TypedValue());
}

// The strings are the names under which fields and properties are known outside the C++ code, so
// renaming a member does not require changing them. FSVDeleteGraphic is not registered, as it only
// serves to drop the cached drawings.
NL_REGISTER_CLASS(Tk40Sonderkonsole, "K40.Sonderkonsole")
{
    using C = Tk40Sonderkonsole;
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVAufnahmeBreite", &C::FSVAufnahmeBreite).IO();
    c.Field(u"FSVSKAusfuehrung", &C::FSVSKAusfuehrung).IO();
    c.Field(u"FSVSKEntkopplung", &C::FSVSKEntkopplung).IO();
    c.Field(u"FSVSKBodenplatte", &C::FSVSKBodenplatte).IO();
    c.Field(u"FSVHoeheSaeuleB", &C::FSVHoeheSaeuleB).IO();
    c.Field(u"FSVHoeheEntkopplung", &C::FSVHoeheEntkopplung).IO();
    c.Field(u"FSVHoeheSaeuleA", &C::FSVHoeheSaeuleA).IO();
    c.Field(u"FSVHoeheBodenplatte", &C::FSVHoeheBodenplatte).IO();
    c.Property(u"SVHoehe", &C::SVHoehe)
        .Attr<EditAttribute>(110)
        .Attr<CaptionAttribute>(u"Höhe", u"")
        .Attr<FormatAttribute>(u"0. mm");
    // There is no empty entry in this list, unlike in those for decoupling and base plate, so the
    // inspector offers no way to choose a console without an execution.
    c.Property(u"SKAusfuehrung", &C::SKAusfuehrung, &C::SetSKAusfuehrung)
        .Attr<EditAttribute>(120)
        .Attr<CaptionAttribute>(u"Ausführung", u"")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKVierkantrohrAusf>(), u"Vierkantrohr")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKRohrAusf>(), u"Rundrohr")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKMuffeAusf>(), u"Muffe");
    // The entry with a null class is the choice of no part; it reaches the filter as a null
    // pointer and the setter as a null instance.
    c.Property(u"SKEntkopplung", &C::SKEntkopplung, &C::SetSKEntkopplung)
        .Attr<EditAttribute>(130)
        .Attr<CaptionAttribute>(u"Entkopplung", u"")
        .Attr<ClassEnumAttribute>(nullptr, u"")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKFlanschEntkopplung>(), u"Flansch")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKEndbodenEntkopplung>(), u"Endboden")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKBlechzuschnittEntkopplung>(), u"Blechzuschnitt");
    c.Property(u"SKBodenplatte", &C::SKBodenplatte, &C::SetSKBodenplatte)
        .Attr<EditAttribute>(140)
        .Attr<CaptionAttribute>(u"Bodenplatte", u"")
        .Attr<ClassEnumAttribute>(nullptr, u"")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKFlanschBodenplatte>(), u"Flansch")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKEndbodenBodenplatte>(), u"Endboden")
        .Attr<ClassEnumAttribute>(&TypeOf<Tk40SKBlechzuschnittBodenplatte>(), u"Blechzuschnitt");
    // From here on the properties have neither a setter nor an edit attribute; the height values
    // among them are results of the rules above.
    c.Property(u"SVAufnahmeBreite", &C::SVAufnahmeBreite);
    c.Property(u"SVSKAusfuehrung", &C::SVSKAusfuehrung);
    c.Property(u"SVSKEntkopplung", &C::SVSKEntkopplung);
    c.Property(u"SVSKBodenplatte", &C::SVSKBodenplatte);
    c.Property(u"SVHoeheSaeuleB", &C::SVHoeheSaeuleB);
    c.Property(u"SVHoeheEntkopplung", &C::SVHoeheEntkopplung);
    c.Property(u"SVHoeheSaeuleA", &C::SVHoeheSaeuleA);
    c.Property(u"SVHoeheBodenplatte", &C::SVHoeheBodenplatte);
    c.Property(u"IsExistEntkopplung", &C::IsExistEntkopplung);
    c.Property(u"IsExistBodenplatte", &C::IsExistBodenplatte);
    c.Property(u"SchweissLaengeEinzel", &C::SchweissLaengeEinzel);
    c.Property(u"ProfilWandst", &C::ProfilWandst);
    c.Property(u"ProfilDimWert", &C::ProfilDimWert);
    // The two methods match the properties SKEntkopplung and SKBodenplatte by the ending of their
    // names.
    c.Method(u"RTTI_Visible_SKEntkopplung", &C::RTTI_Visible_SKEntkopplung);
    c.Method(u"RTTI_Visible_SKBodenplatte", &C::RTTI_Visible_SKBodenplatte);
}

void RegisterTypesOfTk40Sonderkonsole()
{
    TypeOf<Tk40Sonderkonsole>();
    TypeOf<Tk40SVSonderkonsole>();
}

} // namespace k40
