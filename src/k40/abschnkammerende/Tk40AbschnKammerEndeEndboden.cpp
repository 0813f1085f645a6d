/*
 * Closes a chamber end with a cap whose figures come from the action held in FSVCalcEndboden.
 * Thickness, wall, free volume and outer surface each wait for that value and then read one result
 * of the action through FromCalc; the width follows one step later from the thickness. No action
 * is created here: derived kinds set one in ValidateCalcEndboden, and without one the numbers are
 * 0 and the 3D drawing adds nothing. The drawing code reads the action directly, so it has to cope
 * with none being there.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"

#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/util/Format.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40AbschnKammerEndeEndboden::Tk40AbschnKammerEndeEndboden(TNLCustomNode* parent) : Tk40AbschnKammerEnde(parent)
{
    using V = Tk40AbschnKammerEndeEndboden;
    FSVCalcEndboden = new TNLActionSuperValue(this, TNLValidateEvent(this, &V::ValidateCalcEndboden));
    FSVEndbodenDicke = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateEndbodenDicke));
    FSVEndbodenWandst = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateEndbodenWandst));
}

Tk40CalcEndboden* Tk40AbschnKammerEndeEndboden::CalcEndboden() const
{
    return dynamic_cast<Tk40CalcEndboden*>(FSVCalcEndboden->Action());
}

void Tk40AbschnKammerEndeEndboden::FromCalc(TNLSuperValue* ASender, bool& AValid,
                                            double (Tk40CalcEndboden::*AResult)() const)
{
    // A true result ends the pass before the action is read, so no number is taken while the
    // action value is still open.
    if (ASender->CheckAbort(AValid, {FSVCalcEndboden}))
        return;
    Tk40CalcEndboden* calc = CalcEndboden();
    // The member pointer picks the result, which lets the validators share one rule for waiting
    // and for the missing action.
    SetDouble(ASender, AValid, calc ? (calc->*AResult)() : 0.0);
}

void Tk40AbschnKammerEndeEndboden::ValidateCalcEndboden(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AbschnKammerEndeEndboden::ValidateEndbodenDicke(TNLSuperValue* ASender, bool& AValid)
{
    // The thickness is the action's Offset, the length by which the cap lengthens the chamber end.
    FromCalc(ASender, AValid, &Tk40CalcEndboden::Offset);
}

void Tk40AbschnKammerEndeEndboden::ValidateEndbodenWandst(TNLSuperValue* ASender, bool& AValid)
{
    FromCalc(ASender, AValid, &Tk40CalcEndboden::Wandst);
}

void Tk40AbschnKammerEndeEndboden::ValidateBreite(TNLSuperValue* ASender, bool& AValid)
{
    // Reads the thickness value and not the action, so a derived kind that overrides
    // ValidateEndbodenDicke changes the width as well.
    CopyDouble(ASender, AValid, FSVEndbodenDicke);
}

void Tk40AbschnKammerEndeEndboden::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    FromCalc(ASender, AValid, &Tk40CalcEndboden::LichtesVolumen);
}

void Tk40AbschnKammerEndeEndboden::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    // Without a cap there is no surface, as there is no volume: a removed cap's stays no longer.
    FromCalc(ASender, AValid, &Tk40CalcEndboden::AussenFlaeche);
}

void Tk40AbschnKammerEndeEndboden::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Ik40Kammer* kammer = nullptr;
    Tk40CalcEndboden* calc = CalcEndboden();
    // Tested before the assembly is opened, so an end without chamber or action leaves no empty
    // "Endboden" assembly behind.
    if (!ValidGetKammerIntf(kammer) || !kammer || !calc)
        return;
    AData.BeginAssembly(QStringLiteral("Endboden"));
    try {
        TOCC_Node* node = nullptr;
        TOCC_Assembly* assembly = AData.CurAssembly();
        // The node is filled by the call and is used only after it returned true; before that it
        // is null.
        if (calc->CreateGraphic3D(assembly, node, 0)) {
            assembly->Transform()->SetPosX(0);
            // Half the height difference centres the cap: a chamber 100 high with a cap 90 high
            // puts it at Z = 5, and a cap higher than the chamber gets a negative Z.
            assembly->Transform()->SetPosZ((kammer->GetSVHoehe()->TypedValue() - calc->Hoehe()) / 2);
            node->SetColor(kammer->GetSVKammerColor()->TypedValue());
        }
    } catch (...) {
        // BeginAssembly needs its EndAssembly on the failing path too, otherwise later solids
        // would land inside this assembly. The exception then goes on to the caller.
        AData.EndAssembly(true);
        throw;
    }
    AData.EndAssembly(true);
}

void Tk40AbschnKammerEndeEndboden::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    AArtikelHandler->AddCalculateArtikel(FSVCalcEndboden, GetName());
}

void Tk40AbschnKammerEndeEndboden::AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel)
{
    Ik40Kammer* kammer = nullptr;
    // Only one side may add the job: with such a cap at both ends of a chamber, the cut would
    // otherwise be entered twice.
    if (!AArtikel || !IsRechts() || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    AArtikelHandler->AddSaegenJob(AArtikel, kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue());
}

Tk40GraphicData2D Tk40AbschnKammerEndeEndboden::CreateKammerGraphicData(TNLCustomNode* ANode,
                                                                        const Tk40GraphicData2D& AData,
                                                                        double ADeep) const
{
    Tk40GraphicData2D child = AData.NewLayer(ANode);
    // The new layer may come without a chamber group; it is then returned as it is. For a material
    // other than the two below the group keeps the brush it has.
    if (child.Kammer) {
        const TWerkstoffTyp ws = FindParentIntf<Ik40Product>()->GetSVWerkstoffTyp()->TypedValue();
        if (ws == TWerkstoffTyp::wsStahl)
            child.Kammer->SetBrushID(41);
        else if (ws == TWerkstoffTyp::wsEdelstahl)
            child.Kammer->SetBrushID(42);
        child.Kammer->SetPenID(1);
        child.Kammer->SetDeep(int32_t(Round(ADeep)));
    }
    return child;
}

TNLPolygon* Tk40AbschnKammerEndeEndboden::CreateArcPolygon(double AX1, double AY1, double AX2, double AY2, double AX,
                                                           double AY)
{
    // The bulge is measured from the chord, so the arc keeps its shape at any size: from (0, 0) to
    // (0, 120) the chord is 120 and the sagitta 10.
    const double sehne = std::hypot(AX2 - AX1, AY2 - AY1);
    auto* polygon = new TNLPolygon(ArcPointsBySagitta(AX1, AY1, AX2, AY2, sehne / 12));
    polygon->Add(AX, AY);
    // The polygon is newly allocated and nothing here keeps it; the caller has to pass it on or
    // delete it.
    return polygon;
}

TNLPolygon* Tk40AbschnKammerEndeEndboden::CreateRectPolygon(double AX1, double AY1, double AX2, double AY2)
{
    return new TNLPolygon(RectanglePoints(AX1, AY1, AX2, AY2));
}

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndboden, "K40.AbschnKammerEnde.Endboden")
{
    using C = Tk40AbschnKammerEndeEndboden;
    // The strings name the fields apart from the C++ identifiers, so renaming a member does not
    // change its registered name.
    c.Field(u"FSVCalcEndboden", &C::FSVCalcEndboden).IO();
    c.Field(u"FSVEndbodenDicke", &C::FSVEndbodenDicke).IO();
    c.Field(u"FSVEndbodenWandst", &C::FSVEndbodenWandst).IO();
    c.Property(u"SVCalcEndboden", &C::GetSVCalcEndboden);
    c.Property(u"SVEndbodenDicke", &C::GetSVEndbodenDicke);
    c.Property(u"SVEndbodenWandst", &C::GetSVEndbodenWandst);
    c.Property(u"CalcEndboden", &C::CalcEndboden);
}

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVer, "K40.AbschnKammerEnde.Endboden.Ver") {}

void RegisterTypesOfTk40AbschnKammerEndeEndboden()
{
    TypeOf<Tk40AbschnKammerEndeEndboden>();
    TypeOf<Tk40AbschnKammerEndeEndbodenVer>();
}

} // namespace k40
