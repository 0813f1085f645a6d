/*
 * Places the connection points between two neighbouring chambers by overriding single steps of the
 * base list's calculation. The list's own index selects the chamber pair, and from it come the
 * point width, the height and the sleeves to avoid. The base then turns the forbidden ranges, the
 * end kinds and the largest distance set here into the final positions. While the ranges are being
 * collected, m_verboten points at a local list which the nozzle callback AddHuelse fills.
 */
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "nlib/core/TNLListNodeSuperValueTRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>

NL_INSTANTIATE_LIST_NODE(k40::Tk40KammerVerbindungPositionList)
NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(k40::Tk40KammerVerbindungPositionList)

using namespace nlib;
using namespace tdb40;

namespace k40 {

// The base constructor creates and binds the remaining values; the height is the one value added
// here.
Tk40KammerVerbindungPositionList::Tk40KammerVerbindungPositionList(TNLCustomNode* parent) : Tk40PositionList(parent)
{
    FSVPosZ = new TNLSVDouble(this, TNLValidateEvent(this, &Tk40KammerVerbindungPositionList::ValidatePosZ));
}

QString Tk40KammerVerbindungPositionList::GetName() { return Format(u"Kammerverbindung %d-%d", {Index() + 1, Index() + 2}); }

bool Tk40KammerVerbindungPositionList::ValidGetKammer(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    Ik40Product* product = FindParentIntfOrNil<Ik40Product>();
    // Success requires a non-null chamber as well, so callers may use AKammer without a further
    // test.
    return product && product->ValidGetKammerIntf(Index(), AKammer) && AKammer;
}

bool Tk40KammerVerbindungPositionList::UseStutzen(Ik40Stutzen* AStutzen, bool& AAbort)
{
    // Set first so that an unknown side or kind stops the walk rather than being taken for a
    // nozzle that does not count.
    AAbort = true;
    if (AStutzen->GetSVVerteilerSeite()->IsInvalid() || AStutzen->GetSVStutzenTyp()->IsInvalid())
        return false;
    AAbort = false;
    // From here on false means skip this nozzle and carry on, as AAbort has been cleared.
    if (AStutzen->GetSVVerteilerSeite()->TypedValue() != TNLSide::Above)
        return false;
    switch (AStutzen->GetSVStutzenTyp()->TypedValue()) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stGewinde:
    case TStutzenTyp::stRohr:
    case TStutzenTyp::stNutrohr:
    case TStutzenTyp::stPressfitting:
    case TStutzenTyp::stMuffe:
    case TStutzenTyp::stOvalflansch: return true;
    default: return false;
    }
}

void Tk40KammerVerbindungPositionList::ValidatePosWidth(TNLSuperValue* ASender, bool& AValid)
{
    if (!ASender->AutoMode()) {
        // A width entered by the user is kept, except that a negative one becomes 0.
        if (SVPosWidth()->TypedValue() < 0)
            SetDouble(ASender, AValid, 0);
        else
            AValid = true;
        return;
    }
    Ik40Kammer* kammer = nullptr;
    // When the chamber is not to be had yet, the method leaves without setting a width.
    if (!ValidGetKammer(kammer) || ASender->CheckAbort(AValid, {kammer->GetSVKammerVerbBreite()}))
        return;
    SetDouble(ASender, AValid, kammer->GetSVKammerVerbBreite()->TypedValue());
}

void Tk40KammerVerbindungPositionList::ValidatePosZ(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammer(kammer) || ASender->CheckAbort(AValid, {kammer->GetSVLowZ()}))
        return;
    // The height follows the chamber of this index, the first of the pair, not its neighbour.
    SetDouble(ASender, AValid, kammer->GetSVLowZ()->TypedValue());
}

void Tk40KammerVerbindungPositionList::ValidateMaxDistance(TNLSuperValue* ASender, bool& AValid)
{
    if (!ASender->AutoMode()) {
        if (SVMaxDistance()->TypedValue() < 0)
            SetDouble(ASender, AValid, 0);
        else
            AValid = true;
        return;
    }
    Ik40Product* product = FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    TTDB40ParamGrp* grp = root ? root->ParamGrp() : nullptr;
    // Falls back to 0 when product, root or parameters are absent, and the base's
    // ValidatePositionList answers 0 with an empty list.
    SetDouble(ASender, AValid, grp && grp->KammerVerbindungParam() ? grp->KammerVerbindungParam()->MaxAbstand() : 0.0);
}

void Tk40KammerVerbindungPositionList::ValidatePosAKind(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({SVPosAEnum()}))
        return;
    // Automatic mode starts under the first nozzle, a manual choice starts at the chosen kind.
    int k = ASender->AutoMode() ? int(Tk40PositionAKind::A1) : int(SVPosAKind()->TypedValue());
    // Higher kinds lie further inwards. If A0h and A1h are on offer, automatic mode starts at A1,
    // misses, and takes A1h; A0h is not considered.
    while (k <= int(Tk40PositionAKind::A2) && !SVPosAEnum()->Contain(Tk40PositionAKind(k)))
        ++k;
    // Running past A2 means nothing suitable is left. None makes ValidatePosA fall back to the
    // left edge of the allowed ranges.
    SVPosAKind()->SetTypedValue(k > int(Tk40PositionAKind::A2) ? Tk40PositionAKind::None : Tk40PositionAKind(k));
    AValid = true;
}

void Tk40KammerVerbindungPositionList::ValidatePosBKind(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({SVPosBEnum()}))
        return;
    // The mirror image of the A side: B1 is under the last nozzle and higher kinds lead away from
    // the section's end.
    int k = ASender->AutoMode() ? int(Tk40PositionBKind::B1) : int(SVPosBKind()->TypedValue());
    while (k <= int(Tk40PositionBKind::B2) && !SVPosBEnum()->Contain(Tk40PositionBKind(k)))
        ++k;
    SVPosBKind()->SetTypedValue(k > int(Tk40PositionBKind::B2) ? Tk40PositionBKind::None : Tk40PositionBKind(k));
    AValid = true;
}

void Tk40KammerVerbindungPositionList::AddHuelse(Ik40Stutzen* AStutzen, bool& AAbort)
{
    // Assumes failure, so that each early return below stops the walk; the last line clears it.
    AAbort = true;
    double d1 = 0;
    double d2 = 0;
    if (!AStutzen->ValidGetHuelseDurchm(Index(), d1) || !AStutzen->ValidGetHuelseDurchm(Index() + 1, d2))
        return;
    if (AStutzen->GetSVAbsLoc()->IsInvalid())
        return;
    // One point serves both chambers, so the wider of the two sleeves decides. A nozzle without a
    // sleeve in either has width 0 and adds nothing.
    const double breite = std::max(d1, d2);
    if (!IsZero(breite))
        m_verboten->Add(TNLRange{AStutzen->GetSVAbsLoc()->TypedValue().X, breite});
    AAbort = false;
}

void Tk40KammerVerbindungPositionList::ValidateForbiddenRangeList(TNLSuperValue* ASender, bool& AValid)
{
    Ik40VerAbschnitt* abschnitt = VerAbschnitt();
    if (!abschnitt || ASender->CheckAbort({SVPosWidth()}))
        return;
    TNLRangeList verboten;
    verboten.SetEpsilon(0.01);
    // Held together so that the sleeves of both chambers merge once, after the widening.
    verboten.BeginUpdate();
    // Points at a local variable, so it must be set back to null before this method returns.
    m_verboten = &verboten;
    const bool durch = abschnitt->IterateStutzenIntf(Tk40StutzenIntfMethod(this, &Tk40KammerVerbindungPositionList::AddHuelse));
    m_verboten = nullptr;
    // A stopped walk means some sleeve is not known yet; a partial list must not be stored, or
    // points could land on that sleeve.
    if (!durch) {
        verboten.EndUpdate();
        return;
    }
    const double b = SVPosWidth()->TypedValue();
    // Widening has to come before the end ranges are added, since those already include b. A
    // sleeve of 30 at x = 200 with points 20 wide becomes 50 wide and keeps point centres out of
    // 175 to 225.
    verboten.IncWidth(b);
    // The section's ends: a whole point stays inside both chamber pieces of the pair.
    Ik40AbschnKammerList* kammern = nullptr;
    if (!abschnitt->ValidGetAbschnKammerListIntf(kammern)) {
        verboten.EndUpdate();
        return;
    }
    auto* knoten = dynamic_cast<TNLCustomNode*>(kammern);
    // The interface gives no count itself, so it is taken from the node behind it; without a node
    // the count is 0 and no end ranges arise.
    const int32_t anzahl = knoten ? knoten->GetCount() : 0;
    for (int32_t c : {Index(), Index() + 1}) {
        // The index check matters for the second chamber, which may lie past the end of the list.
        Ik40AbschnKammer* kammer = c < anzahl ? kammern->GetAbschnKammerIntf(c) : nullptr;
        if (!kammer)
            continue;
        if (ASender->CheckAbort({kammer->GetSVLowX(), kammer->GetSVHighX(), kammer->GetSVAbschnittLaenge()})) {
            verboten.EndUpdate();
            return;
        }
        const double laenge = kammer->GetSVAbschnittLaenge()->TypedValue();
        // Ranges are given as centre and width, hence the doubling around the end at 0. A chamber
        // starting at 15 with points 20 wide gives 50, which forbids centres up to 25.
        const double links = 2 * kammer->GetSVLowX()->TypedValue() + b;
        // Same at the far end: length 1000 and a chamber ending at 980 give 60, which forbids
        // centres from 970 on.
        const double rechts = 2 * (laenge - kammer->GetSVHighX()->TypedValue()) + b;
        // A chamber reaching beyond the end by more than half a point forbids nothing there.
        if (links > 0)
            verboten.Add(TNLRange{0, links});
        if (rechts > 0)
            verboten.Add(TNLRange{laenge, rechts});
    }
    // Closes the update before the list is copied into the value, so that the merged ranges are
    // stored.
    verboten.EndUpdate();
    static_cast<TNLSVRangeList*>(ASender)->SetTypedValue(verboten);
    AValid = true;
}

NL_REGISTER_CLASS(Tk40KammerVerbindungPositionList, "K40.PositionList.KammerVerbindung")
{
    using C = Tk40KammerVerbindungPositionList;
    c.Field(u"FSVPosZ", &C::FSVPosZ).IO();
    c.Property(u"SVPosZ", &C::SVPosZ);
}

NL_REGISTER_CLASS(Tk40SVKammerVerbList, "K40.PositionList.KammerVerbindung") {}

void RegisterTypesOfTk40KammerVerbindungPositionList()
{
    TypeOf<Tk40KammerVerbindungPositionList>();
    TypeOf<Tk40SVKammerVerbList>();
}

} // namespace k40
