/*
 * Computes the measures of a connection between two sections and draws its dimension lines. The
 * values depend on each other through validators, which pass the values they need to CheckAbort
 * before reading them. The least distance comes from the preceding section's connection nozzles
 * plus the decoupling. On a straight connection the distance follows from it and the pivot's DX
 * from the distance; on an angled one DX follows from it and the distance from DX and DY. This
 * change of direction keeps the two from waiting on each other.
 */
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// Any missing link, be it product, root or parameter group, gives null, and the callers then use
// 0.
TTDB40AbschnittParamGrp* VerbindungParam(const TNLCustomNode* ANode)
{
    Ik40Product* product = ANode->FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    return root && root->ParamGrp() ? root->ParamGrp()->AbschnittParamGrp() : nullptr;
}

} // namespace

Tk40VerbindungAbschnVerkn::Tk40VerbindungAbschnVerkn(TNLCustomNode* parent) : Tk40AbschnittVerknuepfung(parent)
{
    using V = Tk40VerbindungAbschnVerkn;
    FSVMinAbstand = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateMinAbstand));
    FSVEntkopplung = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateEntkopplung), true);
    FSVMinAbstand->SetDisplayFormat(QStringLiteral("0. mm"));
    FSVEntkopplung->SetDisplayFormat(QStringLiteral("0. mm"));
}

double Tk40VerbindungAbschnVerkn::VerbMinAbstand() const
{
    TTDB40AbschnittParamGrp* param = VerbindungParam(this);
    return param ? param->VerbMinAbstand() : 0.0;
}

void Tk40VerbindungAbschnVerkn::ValidateMinAbstand(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = FindParentIntfOrNil<Ik40Product>();
    // When there is no product or CheckAbort answers true, the method returns without setting a
    // value. The other validators handle CheckAbort the same way.
    if (!product || ASender->CheckAbort(AValid, {product->GetSVIsRundrohr()}))
        return;
    // Tube chambers are joined without connection nozzles.
    if (product->GetSVIsRundrohr()->TypedValue()) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    NoteItemsRead(ASender);
    auto* abschnitt = dynamic_cast<Tk40Abschnitt*>(PrevItem());
    // The heights come from the item before this connection; if that is not a section, no value is
    // set.
    if (!abschnitt || ASender->CheckAbort(AValid, {abschnitt->GetSVAutoList(), FSVEntkopplung}))
        return;
    double hoehe = 0;
    Tk40AutoStutzenList* liste = abschnitt->GetAutoList();
    // Only leading connection nozzles count. Without a list or such a nozzle the height stays 0
    // and the result is the decoupling alone.
    for (int32_t i = 0; liste && i < liste->GetCount(); ++i) {
        auto* stutzen = dynamic_cast<Tk40LeadingVerbindungAutoStutzen*>(liste->GetAutoStutzen(i));
        if (!stutzen)
            continue;
        if (ASender->CheckAbort(AValid, {stutzen->GetSVMinHoehe()}))
            return;
        hoehe = std::max(hoehe, stutzen->GetSVMinHoehe()->TypedValue());
    }
    // The greatest height counts twice: heights of 60 and 80 with a decoupling of 10 give 2 * 80 +
    // 10 = 170.
    SetDouble(ASender, AValid, 2 * hoehe + FSVEntkopplung->TypedValue());
}

void Tk40VerbindungAbschnVerkn::ValidateEntkopplung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode()) {
        TTDB40AbschnittParamGrp* param = VerbindungParam(this);
        SetDouble(ASender, AValid, param ? param->VerbEntkopplung() : 0.0);
        return;
    }
    // An entered value is limited to 0 to 100, so 130 becomes 100 and -5 becomes 0. The parameter
    // value used in auto mode is not limited.
    SetDouble(ASender, AValid, std::clamp(FSVEntkopplung->TypedValue(), 0.0, 100.0));
}

void Tk40VerbindungAbschnVerkn::ValidateWinkel(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode()) {
        SetDouble(ASender, AValid, 180);
        return;
    }
    SetDouble(ASender, AValid, Tk40WinkelAbschnVerkn::LimitWinkel(GetSVWinkel()->TypedValue()));
}

void Tk40VerbindungAbschnVerkn::ValidateAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVIsAbgewinkelt()}))
        return;
    // When angled, the distance is derived even if it was entered by hand. DX 150 and DY -40 give
    // 190; the absolute values keep a bend to the other side from shortening it.
    if (GetSVIsAbgewinkelt()->TypedValue()) {
        if (ASender->CheckAbort(AValid, {GetSVDrehpunktDX(), GetSVDrehpunktDY()}))
            return;
        SetDouble(ASender, AValid, std::fabs(GetSVDrehpunktDX()->TypedValue()) + std::fabs(GetSVDrehpunktDY()->TypedValue()));
        return;
    }
    // An entered distance on a straight connection is kept as it is, without comparison with the
    // minimum.
    if (!ASender->AutoMode()) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {FSVMinAbstand}))
        return;
    // The parameter is a lower bound: a computed 170 with a parameter of 200 gives 200.
    SetDouble(ASender, AValid, std::max(FSVMinAbstand->TypedValue(), VerbMinAbstand()));
}

void Tk40VerbindungAbschnVerkn::ValidateDrehpunktDX(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVIsAbgewinkelt()}))
        return;
    // This branch must not read the distance, because ValidateAbstand reads DX when the connection
    // is angled and the two would depend on each other in a circle.
    if (GetSVIsAbgewinkelt()->TypedValue()) {
        if (ASender->CheckAbort(AValid, {FSVMinAbstand}))
            return;
        SetDouble(ASender, AValid, std::max(FSVMinAbstand->TypedValue(), VerbMinAbstand()));
        return;
    }
    if (!ASender->AutoMode()) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {GetSVAbstand()}))
        return;
    SetDouble(ASender, AValid, GetSVAbstand()->TypedValue());
}

void Tk40VerbindungAbschnVerkn::ValidateDrehpunktDY(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode()) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    // An entered offset is accepted with either sign.
    AValid = true;
}

void Tk40VerbindungAbschnVerkn::MakeGraphic2DAbove(Tk40GraphicData2D& AGraphicData)
{
    if (!AGraphicData.Measure || !AGraphicData.Parts.Contains(Tk40GraphicPart::StuKette))
        return;
    TNLGraphicGroup* gruppe = AGraphicData.Measure->AddGroup();
    gruppe->SetTag(1);
    const TNLPoint3D a = GetSVAbsPositionA()->TypedValue().Basis;
    const TNLPoint3D b = GetSVAbsPositionB()->TypedValue().Basis;
    const auto abstand = [](TNLMeasure* masz) {
        masz->SetExtraDist(0, TNLScaleUnit::suMillimeter);
        masz->SetSpace(0.5, TNLScaleUnit::suMillimeter);
    };
    // Ends that differ by 0.1 or less count as level and get no line. For ends (0, 0) and (170,
    // 40) the horizontal line runs from 0 to 170 at height 40 and the vertical one from 40 to 0 at
    // x = 170, whichever end is A.
    if (std::fabs(a.X - b.X) > 0.1) {
        const double y = std::max(a.Y, b.Y);
        abstand(gruppe->AddMeasure(std::min(a.X, b.X), y, std::max(a.X, b.X), y, AGraphicData.MeasureLevel));
    }
    if (std::fabs(a.Y - b.Y) > 0.1) {
        const double x = std::max(a.X, b.X);
        abstand(gruppe->AddMeasure(x, std::max(a.Y, b.Y), x, std::min(a.Y, b.Y), AGraphicData.MeasureLevel));
    }
}

NL_REGISTER_CLASS(Tk40VerbindungAbschnVerkn, "K40.Abschnitt.VerbindungVerkn")
{
    using C = Tk40VerbindungAbschnVerkn;
    // The names are given as text, so renaming a member in C++ leaves its registered name
    // unchanged. Only the two fields carry IO; the properties publish the getters.
    c.Field(u"FSVMinAbstand", &C::FSVMinAbstand).IO();
    c.Field(u"FSVEntkopplung", &C::FSVEntkopplung).IO();
    c.Property(u"SVMinAbstand", &C::GetSVMinAbstand);
    c.Property(u"SVEntkopplung", &C::GetSVEntkopplung);
}

void RegisterTypesOfTk40VerbindungAbschnVerkn() { TypeOf<Tk40VerbindungAbschnVerkn>(); }

} // namespace k40
