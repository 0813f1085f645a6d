/*
 * Fits the general chamber to a separator, whose definition decides the execution and whose own
 * execution supplies the chamber definition. Both validators find the separator among the parents,
 * check the value they need and write only a result that differs. The drawing extends the base
 * class's profile by two areas that split the interior, using the wall thickness and the width or
 * height of the chamber.
 */
#include "k40/kammer/Tk40KammerHYS.h"

#include "k40/intf/Ik40HYS.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

void Tk40KammerHYS::ValidateKammerAusf(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntf<Ik40HYS>();
    if (ASender->CheckAbort(hys->GetSVHYSDef()))
        return;
    // Stays kaNone without a definition or when its form is neither square nor round; that still
    // counts as a valid result.
    TKammerAusf ausf = TKammerAusf::kaNone;
    if (TCustomVerteilerDef* def = hys->GetSVHYSDef()->TypedObject()) {
        if (def->FormTyp() == TFormTyp::ftVierkant)
            ausf = TKammerAusf::kaVierkant;
        else if (def->FormTyp() == TFormTyp::ftRund)
            ausf = TKammerAusf::kaRund;
    }
    // Set again as it was, the execution would count as changed and every value that follows
    // from it would be made anew in each change.
    if (SVKammerAusf()->TypedValue() != ausf)
        SVKammerAusf()->SetTypedValue(ausf);
    AValid = true;
}

void Tk40KammerHYS::ValidateKammerDef(TNLSuperValue* ASender, bool& AValid)
{
    auto* hys = FindParentIntf<Ik40HYS>();
    TNLLinkSuperValueT<THYSAusf>* svAusf = hys->GetSVHYSAusf();
    if (!svAusf) {
        // A product that offers no execution value has no chamber definition to give.
        SVKammerDef()->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(svAusf))
        return;
    TKammerDef* kammerDef = nullptr;
    // Only entry 0 is used, as there is a single vessel. Without an execution or with a missing or
    // empty list the definition becomes null.
    if (THYSAusf* ausf = svAusf->TypedObject(); ausf && ausf->KammerDefList() && ausf->KammerDefList()->GetCount() > 0)
        kammerDef = ausf->KammerDefList()->GetKammerDef(0);
    if (SVKammerDef()->TypedObject() != kammerDef)
        SVKammerDef()->SetTypedObject(kammerDef);
    AValid = true;
}

TNLGraphicGroup* Tk40KammerHYS::CreateProfilGraphic2D(TNLSight ASight, double ALaenge)
{
    TNLGraphicGroup* group = Tk40Kammer::CreateProfilGraphic2D(ASight, ALaenge);
    if (!group)
        return nullptr;
    const double t = SVWandst()->TypedValue();
    // The interior lies between lo and hi. With a width of 200 and a wall of 10 it runs from 10 to
    // 190 seen from above, and from -10 to -190 from below, where the drawing is mirrored. The
    // front uses the height instead; other sights keep the plain profile.
    double lo = 0;
    double hi = 0;
    switch (ASight) {
    case TNLSight::Above:
        lo = t;
        hi = SVBreite()->TypedValue() - t;
        break;
    case TNLSight::Under:
        lo = -t;
        hi = t - SVBreite()->TypedValue();
        break;
    case TNLSight::Front:
        lo = t;
        hi = SVHoehe()->TypedValue() - t;
        break;
    default:
        return group;
    }
    // The cut runs from a + b at lo to a - b at hi. For a length of 1000 and an interior from 10
    // to 190, a is 500 and b is 90, so it goes from (590, 10) to (410, 190). It stays within the
    // length as long as the interior is no deeper than the length.
    const double a = ALaenge / 2;
    const double b = (hi - lo) / 2;
    const int32_t tiefer = group->Deep() + 1;
    group->AddGroup(tiefer, -1, -1, 61, -1)->AddPolygon({TNLPoint2d(a + b, lo), TNLPoint2d(ALaenge, lo),
                                                         TNLPoint2d(ALaenge, hi), TNLPoint2d(a - b, hi)});
    group->AddGroup(tiefer, -1, -1, 62, -1)->AddPolygon({TNLPoint2d(0, lo), TNLPoint2d(a + b, lo), TNLPoint2d(a - b, hi),
                                                         TNLPoint2d(0, hi)});
    return group;
}

NL_REGISTER_CLASS(Tk40KammerHYS, "K40.Kammer.HYS") {}

void RegisterTypesOfTk40KammerHYS() { TypeOf<Tk40KammerHYS>(); }

} // namespace k40
