/*
 * Holds the common values of the items in a section run and chains them into one geometry. An
 * item's start matrix is the end matrix of the item before it, and its end matrix adds the item's
 * own turn and shift, so a change early in the run carries through to the later items. Width and
 * height are taken from the list, not from the item. The angle link limits its angle and derives
 * the cut angle and mitre offset from it, and the drawing part selects a view and moves dimension
 * groups to the edge of the drawn parts.
 */
#include "k40/abschnitt/Tk40AbschnittItem.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40AbschnittItem::Tk40AbschnittItem(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40AbschnittItem;
    // Binds a validator to this object. A call through a pointer to a virtual member reaches the
    // derived class's override, so link kinds can replace a rule without creating the value again.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    // The distance comes first: the angle's validator of a link kind may read it.
    FSVAbstand = new TNLSVDouble(this, ev(&V::ValidateAbstand), true);
    FSVWinkel = new TNLSVDouble(this, ev(&V::ValidateWinkel), true);
    FSVIsAbgewinkelt = new TNLSVBoolean(this, ev(&V::ValidateIsAbgewinkelt));
    FSVDrehpunktDX = new TNLSVDouble(this, ev(&V::ValidateDrehpunktDX), true);
    FSVDrehpunktDY = new TNLSVDouble(this, ev(&V::ValidateDrehpunktDY), true);
    FSVRelMatrix = new TNLSVMatrix3D(this, ev(&V::ValidateRelMatrix));
    FSVAbsMatrixA = new TNLSVMatrix3D(this, ev(&V::ValidateAbsMatrixA));
    FSVAbsMatrixB = new TNLSVMatrix3D(this, ev(&V::ValidateAbsMatrixB));
    FSVAbsPositionA = new Tk40SVPosition3D(this, ev(&V::ValidateAbsPositionA));
    FSVAbsPositionB = new Tk40SVPosition3D(this, ev(&V::ValidateAbsPositionB));
    FSVMaxBreite = new TNLSVDouble(this, ev(&V::ValidateMaxBreite));
    FSVHoehe = new TNLSVDouble(this, ev(&V::ValidateHoehe));
    FSVLichtesVolumen = new TNLSVDouble(this, ev(&V::ValidateLichtesVolumen));
    FSVAussenFlaeche = new TNLSVDouble(this, ev(&V::ValidateAussenFlaeche));
    FSVLichtesVolumenCM = new TNLSVDouble(this, ev(&V::ValidateLichtesVolumenCM));
    FSVAussenFlaecheQM = new TNLSVDouble(this, ev(&V::ValidateAussenFlaecheQM));
    FSVWinkel->SetDisplayFormat(QStringLiteral("0°"));
    FSVAbstand->SetDisplayFormat(QStringLiteral("0. mm"));
}

// Writes the result and marks it valid in one step. The cast is unchecked, so ASender must be a
// TNLSVDouble.
void Tk40AbschnittItem::SetDouble(TNLSuperValue* ASender, bool& AValid, double AValue)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

// Gives null for the first item, for an item without a parent and for a neighbour that is not a
// Tk40AbschnittItem.
Tk40AbschnittItem* Tk40AbschnittItem::PrevItem() const
{
    TNLCustomNode* list = Parent();
    const int32_t i = list ? Index() : -1;
    return i > 0 ? dynamic_cast<Tk40AbschnittItem*>(list->GetItem(i - 1)) : nullptr;
}

Tk40AbschnittItem* Tk40AbschnittItem::NextItem() const
{
    // Without a parent the index becomes -1, and the first test then keeps list from being
    // followed; the second keeps the last item from asking past the end.
    TNLCustomNode* list = Parent();
    const int32_t i = list ? Index() : -1;
    return i >= 0 && i + 1 < list->GetCount() ? dynamic_cast<Tk40AbschnittItem*>(list->GetItem(i + 1)) : nullptr;
}

// Records that AReader depends on the product's section list, for validators whose result changes
// with the order or validity of the items. Without a product above, nothing is recorded.
void Tk40AbschnittItem::NoteItemsRead(const TNLSuperValue* AReader) const
{
    if (auto* product = FindParentIntfOrNil<Ik40Product>())
        TNLSuperValueHandler::NoteRead(AReader, product->GetSVAbschnittList());
}

// 180 stands for a straight run: the relative matrix turns by the angle less 180, so this default
// gives no rotation.
void Tk40AbschnittItem::ValidateWinkel(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 180); }

void Tk40AbschnittItem::ValidateAbstand(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnittItem::ValidateDrehpunktDX(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnittItem::ValidateDrehpunktDY(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnittItem::ValidateIsAbgewinkelt(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVWinkel}))
        return;
    // Compared with a tolerance, so rounding in a stored 180 does not count as a bend; 90 gives
    // true.
    FSVIsAbgewinkelt->SetTypedValue(!SameValue(FSVWinkel->TypedValue(), 180));
    AValid = true;
}

void Tk40AbschnittItem::ValidateRelMatrix(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVWinkel, FSVDrehpunktDX, FSVDrehpunktDY}))
        return;
    // The rotation stands left and so acts first, then the shift to the pivot. An angle of 90
    // turns by -90°, 180 leaves only the shift. Swapping the factors would rotate the shift as
    // well.
    FSVRelMatrix->SetTypedValue(TNLMatrix3D::CreateRotationZ((FSVWinkel->TypedValue() - 180) * cDegToRad) *
                                TNLMatrix3D::CreateTranslation(FSVDrehpunktDX->TypedValue(), FSVDrehpunktDY->TypedValue(), 0));
    AValid = true;
}

void Tk40AbschnittItem::ValidateAbsMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    // Noted before the neighbour is looked up, because which item comes before this one depends on
    // the list, even when there is none.
    NoteItemsRead(ASender);
    Tk40AbschnittItem* prev = PrevItem();
    // The first item is the origin of the run, so its start frame is the identity.
    if (!prev) {
        FSVAbsMatrixA->SetTypedValue(TNLMatrix3D::Identity());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {prev->FSVAbsMatrixB}))
        return;
    FSVAbsMatrixA->SetTypedValue(prev->FSVAbsMatrixB->TypedValue());
    AValid = true;
}

void Tk40AbschnittItem::ValidateAbsMatrixB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAbsMatrixA, FSVRelMatrix}))
        return;
    // The own step stands left of the start matrix, so it is taken in the item's local frame and
    // then placed in the run. With a start shifted by 1000 along X and a step of 500, the end lies
    // at 1500.
    FSVAbsMatrixB->SetTypedValue(FSVRelMatrix->TypedValue() * FSVAbsMatrixA->TypedValue());
    AValid = true;
}

void Tk40AbschnittItem::ValidateAbsPositionA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAbsMatrixA}))
        return;
    // The item's local origin, placed by the start matrix; the end position below does the same
    // with the end matrix.
    FSVAbsPositionA->SetTypedValue(Tk40Position3D(TNLPoint3D{}, FSVAbsMatrixA->TypedValue()));
    AValid = true;
}

void Tk40AbschnittItem::ValidateAbsPositionB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAbsMatrixB}))
        return;
    FSVAbsPositionB->SetTypedValue(Tk40Position3D(TNLPoint3D{}, FSVAbsMatrixB->TypedValue()));
    AValid = true;
}

void Tk40AbschnittItem::ValidateMaxBreite(TNLSuperValue* ASender, bool& AValid)
{
    NoteItemsRead(ASender); // whether the list is valid yet
    Ik40AbschnittList* list = nullptr;
    // If the list cannot be had yet, the method returns without setting AValid, and the value
    // keeps no invented width.
    if (!FindParentIntf<Ik40Product>()->ValidGetAbschnittListIntf(list) || !list)
        return;
    if (ASender->CheckAbort(AValid, {list->GetSVMaxBreite()}))
        return;
    // The width is the maximum over the list, so items of the same run report the same figure
    // whatever their own size.
    SetDouble(ASender, AValid, list->GetSVMaxBreite()->TypedValue());
}

void Tk40AbschnittItem::ValidateHoehe(TNLSuperValue* ASender, bool& AValid)
{
    NoteItemsRead(ASender); // whether the list is valid yet
    Ik40AbschnittList* list = nullptr;
    if (!FindParentIntf<Ik40Product>()->ValidGetAbschnittListIntf(list) || !list)
        return;
    if (ASender->CheckAbort(AValid, {list->GetSVHoehe()}))
        return;
    SetDouble(ASender, AValid, list->GetSVHoehe()->TypedValue());
}

void Tk40AbschnittItem::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnittItem::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnittItem::ValidateLichtesVolumenCM(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLichtesVolumen}))
        return;
    // Divides by 10^9, as from cubic millimetres to cubic metres: 2,500,000,000 becomes 2.5.
    SetDouble(ASender, AValid, FSVLichtesVolumen->TypedValue() / 1000000000.0);
}

void Tk40AbschnittItem::ValidateAussenFlaecheQM(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAussenFlaeche}))
        return;
    // Divides by 10^6, as from square millimetres to square metres: 3,000,000 becomes 3.
    SetDouble(ASender, AValid, FSVAussenFlaeche->TypedValue() / 1000000.0);
}

void Tk40AbschnittItem::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    // Only these three views are drawn; for another sight the data stays as it is.
    switch (AGraphicData.Sight) {
    case TNLSight::Above:
        MakeGraphic2DAbove(AGraphicData);
        break;
    case TNLSight::Under:
        MakeGraphic2DUnder(AGraphicData);
        break;
    case TNLSight::Front:
        MakeGraphic2DFront(AGraphicData);
        break;
    default:
        break;
    }
}

// Unites the outer rectangles of the drawn groups and shifts the dimension groups to its edges. It
// has to run after the parts are drawn, since a part added later would not be counted.
void Tk40AbschnittItem::PositionMeasure2D(Tk40GraphicData2D& AGraphicData)
{
    const TNLSight sight = AGraphicData.Sight;
    if (sight != TNLSight::Above && sight != TNLSight::Under && sight != TNLSight::Front)
        return;
    // The chamber and dimension groups are required, while the other groups may be null and are
    // skipped in the loop.
    if (!AGraphicData.Kammer || !AGraphicData.Measure)
        return;
    // The origin always lies inside, so an empty drawing keeps its dimensions where they are.
    TNLRect2d rahmen(0, 0, 0, 0);
    for (TNLGraphicGroup* gruppe :
         {AGraphicData.Armatur, AGraphicData.Isolierung, AGraphicData.Kammer, AGraphicData.Konsole, AGraphicData.Stutzen}) {
        if (!gruppe)
            continue;
        const TNLRect2d aussen = gruppe->OuterRect();
        // A group without a valid rectangle is left out so that it cannot distort the frame.
        if (aussen.IsValid())
            rahmen = rahmen | aussen;
    }
    rahmen.Round(-6);
    AGraphicData.Measure->IterateGroup([&rahmen](TNLGraphicGroup* gruppe) {
        // The tag names the edge: 1 top, 2 bottom, 3 left, 4 right; others stay put. The shift is
        // the edge's own coordinate, so the groups are expected to be drawn from zero: with Top at
        // 120, a group tagged 1 moves by 120.
        switch (gruppe->Tag()) {
        case 1:
            gruppe->Move(0, rahmen.Top);
            break;
        case 2:
            gruppe->Move(0, rahmen.Bottom);
            break;
        case 3:
            gruppe->Move(rahmen.Left, 0);
            break;
        case 4:
            gruppe->Move(rahmen.Right, 0);
            break;
        default:
            break;
        }
    });
}

// Visibility and write protection are asked from getters, so the display follows the item's own
// rules.
void Tk40AbschnittItem::RTTI_ValueState_SVWinkel(TNLValueStateRec& AValueState)
{
    AValueState.Visible = GetWinkelVisible();
    AValueState.ReadOnly = GetWinkelReadOnly();
}

void Tk40AbschnittItem::RTTI_ValueState_SVAbstand(TNLValueStateRec& AValueState)
{
    AValueState.Visible = GetAbstandVisible();
    AValueState.ReadOnly = GetAbstandReadOnly();
}

// The cast gives null at the start of the run and also when the item before is another link, so
// callers must expect null.
Ik40Abschnitt* Tk40AbschnittVerknuepfung::PrevAbschnittIntf() const { return dynamic_cast<Tk40Abschnitt*>(PrevItem()); }

Ik40Abschnitt* Tk40AbschnittVerknuepfung::NextAbschnittIntf() const { return dynamic_cast<Tk40Abschnitt*>(NextItem()); }

Tk40WinkelAbschnVerkn::Tk40WinkelAbschnVerkn(TNLCustomNode* parent) : Tk40AbschnittVerknuepfung(parent)
{
    using V = Tk40WinkelAbschnVerkn;
    FSVSchnittWinkel = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateSchnittWinkel));
    FSVWinkelOffset = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateWinkelOffset));
}

// Brings an angle into one turn and then into 30 to 330. fmod keeps the sign, hence the added 360:
// -90 becomes 270, 400 becomes 40, and 360 becomes 0 and is then raised to 30.
double Tk40WinkelAbschnVerkn::LimitWinkel(double AWinkel)
{
    double w = std::fmod(AWinkel, 360.0);
    if (w < 0)
        w += 360.0;
    return std::clamp(w, 30.0, 330.0);
}

void Tk40WinkelAbschnVerkn::ValidateWinkel(TNLSuperValue* ASender, bool& AValid)
{
    // A new link turns the run by a right angle; a loaded one keeps its stored angle.
    if (ASender->IsInit())
        GetSVWinkel()->SetTypedValue(90.0);
    // The value is read back from the angle itself and limited, so an entry of 20 is replaced by
    // 30.
    SetDouble(ASender, AValid, LimitWinkel(GetSVWinkel()->TypedValue()));
}

void Tk40WinkelAbschnVerkn::ValidateSchnittWinkel(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVWinkel()}))
        return;
    // Half the deviation from a straight run: 90 gives 45, 180 gives 0 and 270 gives -45. As the
    // angle is kept within 30 to 330, the result stays within 75 and -75, where the tangent used
    // for the offset is finite.
    SetDouble(ASender, AValid, 90.0 - GetSVWinkel()->TypedValue() / 2.0);
}

void Tk40WinkelAbschnVerkn::ValidateWinkelOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVSchnittWinkel, GetSVMaxBreite()}))
        return;
    const double schnitt = FSVSchnittWinkel->TypedValue();
    // Half the width times the tangent of the cut angle: a width of 200 at 45° gives 100. The
    // magnitude makes bends to either side give the same offset, and a nearly straight link gets
    // exactly 0.
    SetDouble(ASender, AValid,
              SameValue(schnitt, 0, 0.001) ? 0.0 : std::fabs(GetSVMaxBreite()->TypedValue() / 2.0 * std::tan(schnitt * cDegToRad)));
}

NL_REGISTER_CLASS(Tk40AbschnittItem, "K40.Abschnitt.Item")
{
    using C = Tk40AbschnittItem;
    // Stored in table order, whatever the order of creation.
    c.Field(u"FSVWinkel", &C::FSVWinkel).IO();
    c.Field(u"FSVIsAbgewinkelt", &C::FSVIsAbgewinkelt).IO();
    c.Field(u"FSVAbstand", &C::FSVAbstand).IO();
    c.Field(u"FSVDrehpunktDX", &C::FSVDrehpunktDX).IO();
    c.Field(u"FSVDrehpunktDY", &C::FSVDrehpunktDY).IO();
    c.Field(u"FSVRelMatrix", &C::FSVRelMatrix).IO();
    c.Field(u"FSVAbsMatrixA", &C::FSVAbsMatrixA).IO();
    c.Field(u"FSVAbsMatrixB", &C::FSVAbsMatrixB).IO();
    c.Field(u"FSVAbsPositionA", &C::FSVAbsPositionA).IO();
    c.Field(u"FSVAbsPositionB", &C::FSVAbsPositionB).IO();
    c.Field(u"FSVMaxBreite", &C::FSVMaxBreite).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Field(u"FSVLichtesVolumenCM", &C::FSVLichtesVolumenCM).IO();
    c.Field(u"FSVAussenFlaecheQM", &C::FSVAussenFlaecheQM).IO();
    // Of the properties here, only this one and SVAbstand carry an edit attribute and a caption.
    c.Property(u"SVWinkel", &C::GetSVWinkel).Attr<EditAttribute>(0).Attr<CaptionAttribute>(u"Winkel", u"");
    c.Property(u"SVIsAbgewinkelt", &C::GetSVIsAbgewinkelt);
    c.Property(u"SVAbstand", &C::GetSVAbstand).Attr<EditAttribute>(0).Attr<CaptionAttribute>(u"Abstand/Länge", u"");
    c.Property(u"SVDrehpunktDX", &C::GetSVDrehpunktDX);
    c.Property(u"SVDrehpunktDY", &C::GetSVDrehpunktDY);
    c.Property(u"SVRelMatrix", &C::GetSVRelMatrix);
    c.Property(u"SVAbsMatrixA", &C::GetSVAbsMatrixA);
    c.Property(u"SVAbsMatrixB", &C::GetSVAbsMatrixB);
    c.Property(u"SVAbsPositionA", &C::GetSVAbsPositionA);
    c.Property(u"SVAbsPositionB", &C::GetSVAbsPositionB);
    c.Property(u"SVMaxBreite", &C::GetSVMaxBreite);
    c.Property(u"SVHoehe", &C::GetSVHoehe);
    c.Property(u"SVLichtesVolumen", &C::GetSVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::GetSVAussenFlaeche);
    c.Property(u"SVLichtesVolumenCM", &C::GetSVLichtesVolumenCM);
    c.Property(u"SVAussenFlaecheQM", &C::GetSVAussenFlaecheQM);
    // These two methods are registered under names that end in the property they describe, so
    // renaming a property means renaming its method too.
    c.Method(u"RTTI_ValueState_SVWinkel", &C::RTTI_ValueState_SVWinkel);
    c.Method(u"RTTI_ValueState_SVAbstand", &C::RTTI_ValueState_SVAbstand);
}

NL_REGISTER_CLASS(Tk40AbschnittVerknuepfung, "K40.Abschnitt.Verknuepfung")
{
    using C = Tk40AbschnittVerknuepfung;
    c.Property(u"AbschnVerknTyp", &C::GetAbschnVerknTyp).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(Tk40WinkelAbschnVerkn, "K40.Abschnitt.WinkelVerkn")
{
    using C = Tk40WinkelAbschnVerkn;
    // Only the link's own two values are listed; the angle they derive from is registered with
    // Tk40AbschnittItem.
    c.Field(u"FSVSchnittWinkel", &C::FSVSchnittWinkel).IO();
    c.Field(u"FSVWinkelOffset", &C::FSVWinkelOffset).IO();
    c.Property(u"SVSchnittWinkel", &C::GetSVSchnittWinkel);
    c.Property(u"SVWinkelOffset", &C::GetSVWinkelOffset);
}

void RegisterTypesOfTk40AbschnittItem()
{
    TypeOf<Tk40AbschnittItem>();
    TypeOf<Tk40AbschnittVerknuepfung>();
    TypeOf<Tk40WinkelAbschnVerkn>();
}

} // namespace k40
