/*
 * Works out where points go along a distributor section, as a chain of values that each validate
 * from earlier ones. Nozzle positions give the candidates, length and width minus the forbidden
 * ranges give the allowed stretch, and both together decide which end kinds are on offer. The
 * chosen kinds fix the two ends, and ValidatePositionList fills the space between them so that
 * gaps stay within the largest distance where possible. Derived lists change single steps by
 * overriding the virtual validators. The nozzle walk passes its state through m_walk and
 * m_walkSender, which are set just for its duration.
 */
#include "k40/positionlist/Tk40PositionList.h"

#include "k40/intf/Ik40CustomAbstStutzen.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLEnumSuperValueTRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueTRtti.h"
#include "nlib/math/TNLPoint3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"

#include <cmath>

// Both the plain value and the enum value templates are instantiated here for the two kind types,
// along with the enumerators over their items.
NL_INSTANTIATE_SUPER_VALUE(k40::Tk40PositionAKind)
NL_INSTANTIATE_SUPER_VALUE(k40::Tk40PositionBKind)
NL_INSTANTIATE_ENUM_SUPER_VALUE(k40::Tk40PositionAKind)
NL_INSTANTIATE_ENUM_SUPER_VALUE(k40::Tk40PositionBKind)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<k40::Tk40PositionAKind>>;
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<k40::Tk40PositionBKind>>;

using namespace nlib;

namespace k40 {

namespace {

// The kinds without None. They are numbered 1 to 5, and the enum validators below turn that number
// straight into an index of the candidate list.
constexpr int kPositionKindCount = 5;

// Joins the identifiers of the items on offer, for example [A0, A1h]; an enum without items gives
// [].
template<class T> QString IdentifierList(const TNLEnumSuperValueT<T>& AEnum)
{
    QStringList names;
    for (int32_t i = 0; i < AEnum.GetCount(); ++i)
        names << TypeOf<T>().EnumName(int64_t(AEnum.GetTypedValue(i)));
    return u'[' + names.join(QStringLiteral(", ")) + u']';
}

} // namespace

// None has no caption and yields an empty string. The switch has no default, which lets a compiler
// warn about a newly added kind.
QString PositionAKindCaption(Tk40PositionAKind AKind)
{
    switch (AKind) {
    case Tk40PositionAKind::A0: return QStringLiteral("Rand");
    case Tk40PositionAKind::A0h: return QStringLiteral("Zwischen Rand und erstem Stutzen");
    case Tk40PositionAKind::A1: return QStringLiteral("Unter erstem Stutzen");
    case Tk40PositionAKind::A1h: return QStringLiteral("Zwischen erstem und zweitem Stutzen");
    case Tk40PositionAKind::A2: return QStringLiteral("Unter zweitem Stutzen");
    case Tk40PositionAKind::None: break;
    }
    return {};
}

// Captions for the far end, where the numbering runs from the section's end inwards.
QString PositionBKindCaption(Tk40PositionBKind AKind)
{
    switch (AKind) {
    case Tk40PositionBKind::B0: return QStringLiteral("Rand");
    case Tk40PositionBKind::B0h: return QStringLiteral("Zwischen letztem Stutzen und Rand");
    case Tk40PositionBKind::B1: return QStringLiteral("Unter letztem Stutzen");
    case Tk40PositionBKind::B1h: return QStringLiteral("Zwischen vorletztem und letztem Stutzen");
    case Tk40PositionBKind::B2: return QStringLiteral("Unter vorletztem Stutzen");
    case Tk40PositionBKind::None: break;
    }
    return {};
}

// Ignores the value passed in, as the text describes the enum's own items.
QString Tk40SVPositionAEnum::ValueToText(const TValue&) const { return IdentifierList(*this); }

QString Tk40SVPositionBEnum::ValueToText(const TValue&) const { return IdentifierList(*this); }

Tk40PositionList::Tk40PositionList(TNLCustomNode* parent) : TNLNode(parent)
{
    using V = Tk40PositionList;
    // Binds each value to a pointer to a member function. For the virtual validators the call
    // reaches the derived class's override, although the binding happens in the base constructor.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVTotalLength = new TNLSVDouble(this, ev(&V::ValidateTotalLength));
    FSVPosWidth = new TNLSVDouble(this, ev(&V::ValidatePosWidth));
    FSVEveryPositionList = new TNLSVPosList(this, ev(&V::ValidateEveryPositionList));
    FSVForbiddenRangeList = new TNLSVRangeList(this, ev(&V::ValidateForbiddenRangeList));
    FSVAllowedRangeList = new TNLSVRangeList(this, ev(&V::ValidateAllowedRangeList));
    FSVPossiblePosList = new TNLSVPosList(this, ev(&V::ValidatePossiblePosList));
    FSVPosAEnum = new Tk40SVPositionAEnum(this, ev(&V::ValidatePosAEnum));
    FSVPosAKind = new Tk40SVPositionAKind(this, ev(&V::ValidatePosAKind), true);
    FSVPosBEnum = new Tk40SVPositionBEnum(this, ev(&V::ValidatePosBEnum));
    FSVPosBKind = new Tk40SVPositionBKind(this, ev(&V::ValidatePosBKind), true);
    FSVPosA = new TNLSVDouble(this, ev(&V::ValidatePosA));
    FSVPosB = new TNLSVDouble(this, ev(&V::ValidatePosB));
    FSVMaxDistance = new TNLSVDouble(this, ev(&V::ValidateMaxDistance));
    FSVPositionList = new TNLSVPosList(this, ev(&V::ValidatePositionList), true);
    FSVActualCount = new TNLSVInteger(this, ev(&V::ValidateActualCount));
}

Ik40VerAbschnitt* Tk40PositionList::VerAbschnitt() const { return FindParentIntfOrNil<Ik40VerAbschnitt>(); }

void Tk40PositionList::SetDouble(TNLSuperValue* ASender, bool& AValid, double AValue)
{
    // The cast is unchecked, so this may be called only for senders that are double values.
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

bool Tk40PositionList::UseStutzen(Ik40Stutzen*, bool& AAbort)
{
    // By default each nozzle counts; a derived list can leave some out or stop the walk.
    AAbort = false;
    return true;
}

void Tk40PositionList::ValidateTotalLength(TNLSuperValue* ASender, bool& AValid)
{
    Ik40VerAbschnitt* abschnitt = VerAbschnitt();
    // Without a section above this node there is no length to take over.
    if (!abschnitt || ASender->CheckAbort(AValid, {abschnitt->GetSVLaenge()}))
        return;
    SetDouble(ASender, AValid, abschnitt->GetSVLaenge()->TypedValue());
}

// Points have no extent by default, so the allowed stretch reaches right to both ends.
void Tk40PositionList::ValidatePosWidth(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40PositionList::AddStutzenPositions(Ik40Stutzen* AStutzen, bool& AAbort)
{
    AAbort = false;
    // Covers two cases: a nozzle that does not count, and one that stops the walk. AAbort already
    // tells them apart.
    if (!UseStutzen(AStutzen, AAbort))
        return;
    // Nozzles lacking this interface have no distance and contribute their own position without a
    // point before it.
    auto* abst = dynamic_cast<Ik40CustomAbstStutzen*>(AStutzen);
    TNLSVPoint3D* loc = AStutzen->GetSVAbsLoc();
    TNLSVDouble* ist = abst ? abst->GetSVIstAbstand() : nullptr;
    // Reading through the check also tells the list that a nozzle it stands on has moved.
    if (m_walkSender->CheckAbort({loc, ist})) {
        // The nozzle's data is not ready, so the whole walk ends and no list is stored from half
        // the nozzles.
        AAbort = true;
        return;
    }
    const double x = loc->TypedValue().X;
    // The point halfway back along the nozzle's distance goes in before the nozzle itself. At x =
    // 600 with a distance of 400 this adds 400, then 600. The kinds count on this alternation.
    if (ist)
        m_walk->push_back(x - ist->TypedValue() / 2);
    m_walk->push_back(x);
}

// Produces near edge, then halfway point and nozzle in turn, then the point between last nozzle
// and far edge, then the far edge. Length 1000, width 20 and nozzles at 200 and 600 with distances
// 200 and 400 give 10, 100, 200, 400, 600, 800, 990.
void Tk40PositionList::ValidateEveryPositionList(TNLSuperValue* ASender, bool& AValid)
{
    Ik40VerAbschnitt* abschnitt = VerAbschnitt();
    if (!abschnitt ||
        ASender->CheckAbort({FSVPosWidth, FSVTotalLength, abschnitt->GetSVPrimaryList(), abschnitt->GetSVSecondaryList()}))
        return;
    const double breite = FSVPosWidth->TypedValue();
    const double laenge = FSVTotalLength->TypedValue();
    // The first point sits half a width in, so that it does not stick out over the end.
    std::vector<double> p{breite / 2};
    // The callback has no other way to reach the local vector and the sender; both pointers are
    // cleared right after the walk, before any return.
    m_walk = &p;
    m_walkSender = ASender;
    const bool durch = abschnitt->IterateAbstandStutzenIntf(Tk40StutzenIntfMethod(this, &Tk40PositionList::AddStutzenPositions));
    m_walk = nullptr;
    m_walkSender = nullptr;
    // A stopped walk leaves the value without a new list.
    if (!durch)
        return;
    // Takes the largest position rather than the last one added, so the order of the walk does not
    // matter here. Without nozzles it is the near edge, and the list becomes 10, 505, 990 in the
    // example.
    double letzte = p.front();
    for (double x : p)
        letzte = std::max(letzte, x);
    p.push_back((letzte + laenge) / 2);
    p.push_back(laenge - breite / 2);
    if (ASender->CheckAbort(AValid))
        return;
    static_cast<TNLSVPosList*>(ASender)->SetTypedValue(TNLPosList(p));
    AValid = true;
}

void Tk40PositionList::ValidateForbiddenRangeList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid))
        return;
    // The default is a range of zero width at 0. Derived lists put their sleeves here.
    static_cast<TNLSVRangeList*>(ASender)->SetTypedValue(TNLRangeList(0.0, 0.0));
    AValid = true;
}

void Tk40PositionList::ValidateAllowedRangeList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVPosWidth, FSVTotalLength, FSVForbiddenRangeList}))
        return;
    const double breite = FSVPosWidth->TypedValue();
    // Positions are point centres, so half a width is kept from either end: 10 to 990 for length
    // 1000 and width 20. The forbidden ranges are subtracted as they are and must already include
    // the point's width.
    const TNLRangeList strecke(TNLRange::Create(breite / 2, FSVTotalLength->TypedValue() - breite / 2));
    static_cast<TNLSVRangeList*>(ASender)->SetTypedValue(strecke - FSVForbiddenRangeList->TypedValue());
    AValid = true;
}

// Keeps the candidates that lie in an allowed range; ValidatePositionList picks its inner points
// from these.
void Tk40PositionList::ValidatePossiblePosList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVAllowedRangeList, FSVEveryPositionList}))
        return;
    const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    const TNLPosList alle = FSVEveryPositionList->TypedValue();
    std::vector<double> moeglich;
    for (double x : alle.Positions())
        if (erlaubt.IsIncluded(x))
            moeglich.push_back(x);
    static_cast<TNLSVPosList*>(ASender)->SetTypedValue(TNLPosList(moeglich));
    AValid = true;
}

void Tk40PositionList::ValidatePosAEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVEveryPositionList, FSVAllowedRangeList}))
        return;
    const TNLPosList alle = FSVEveryPositionList->TypedValue();
    const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    // The items are rebuilt from scratch, as the previous offer may no longer fit the allowed
    // ranges.
    FSVPosAEnum->Clear();
    // Kind k stands for candidate k - 1, counted in the full list and not in the filtered one. In
    // the example A1 is 200; if 175 to 225 is forbidden, A0, A0h, A1h and A2 remain on offer.
    // Short lists simply offer fewer kinds.
    for (int k = 1; k <= kPositionKindCount; ++k)
        if (k - 1 < alle.GetCount() && erlaubt.IsIncluded(alle[k - 1]))
            FSVPosAEnum->Add(Tk40PositionAKind(k), PositionAKindCaption(Tk40PositionAKind(k)));
    AValid = true;
}

void Tk40PositionList::ValidatePosAKind(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVPosAEnum}))
        return;
    // A user's kind survives while it is still on offer; otherwise the first item is taken, which
    // is the outermost one because the enum is filled from the edge inwards.
    if (ASender->AutoMode() || !FSVPosAEnum->Contain(FSVPosAKind->TypedValue()))
        FSVPosAKind->SetTypedValue(FSVPosAEnum->GetCount() > 0 ? FSVPosAEnum->GetTypedValue(0) : Tk40PositionAKind::None);
    AValid = true;
}

void Tk40PositionList::ValidatePosBEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVEveryPositionList, FSVAllowedRangeList}))
        return;
    const TNLPosList alle = FSVEveryPositionList->TypedValue();
    const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    FSVPosBEnum->Clear();
    // Counts from the end of the list: with 7 candidates, B2 is index 2 and B0 is index 6. Running
    // k downwards adds the items from left to right, so the outermost kind comes last.
    for (int k = kPositionKindCount; k >= 1; --k)
        if (const int i = alle.GetCount() - k; i >= 0 && erlaubt.IsIncluded(alle[i]))
            FSVPosBEnum->Add(Tk40PositionBKind(k), PositionBKindCaption(Tk40PositionBKind(k)));
    AValid = true;
}

void Tk40PositionList::ValidatePosBKind(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVPosBEnum}))
        return;
    const int32_t n = FSVPosBEnum->GetCount();
    // The last item is the one nearest the far edge, matching the first item on the A side.
    if (ASender->AutoMode() || !FSVPosBEnum->Contain(FSVPosBKind->TypedValue()))
        FSVPosBKind->SetTypedValue(n > 0 ? FSVPosBEnum->GetTypedValue(n - 1) : Tk40PositionBKind::None);
    AValid = true;
}

void Tk40PositionList::ValidatePosA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode()) {
        if (ASender->CheckAbort({FSVEveryPositionList, FSVPosAKind}))
            return;
        const TNLPosList alle = FSVEveryPositionList->TypedValue();
        // None is 0 and gives -1, which fails the range test and leads to the fallback below.
        const int i = int(FSVPosAKind->TypedValue()) - 1;
        if (i >= 0 && i < alle.GetCount()) {
            if (ASender->CheckAbort(AValid))
                return;
            SetDouble(ASender, AValid, alle[i]);
            return;
        }
        // The allowed ranges are requested only when the kind gives no position, so they are not
        // needed in the usual case.
        if (ASender->CheckAbort(AValid, {FSVAllowedRangeList}))
            return;
        const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
        // Fallback to the left edge of the first allowed range, or 0 if nothing is allowed.
        SetDouble(ASender, AValid, erlaubt.GetCount() > 0 ? erlaubt.GetLeft(0) : 0.0);
        return;
    }
    if (ASender->CheckAbort(AValid, {FSVAllowedRangeList}))
        return;
    const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    // A typed position is moved to the nearest allowed one; with no allowed range it stays as
    // entered.
    SetDouble(ASender, AValid, erlaubt.GetCount() > 0 ? erlaubt.Nearest(FSVPosA->TypedValue()) : FSVPosA->TypedValue());
}

void Tk40PositionList::ValidatePosB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode()) {
        if (ASender->CheckAbort({FSVEveryPositionList, FSVPosBKind}))
            return;
        const TNLPosList alle = FSVEveryPositionList->TypedValue();
        // Counts back from the end, so None gives an index equal to the count. That is one too
        // far, and the upper bound in the test below catches it.
        const int i = alle.GetCount() - int(FSVPosBKind->TypedValue());
        if (i >= 0 && i < alle.GetCount()) {
            if (ASender->CheckAbort(AValid))
                return;
            SetDouble(ASender, AValid, alle[i]);
            return;
        }
        if (ASender->CheckAbort(AValid, {FSVAllowedRangeList}))
            return;
        const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
        // Fallback to the right edge of the last allowed range, the counterpart of the A side.
        SetDouble(ASender, AValid, erlaubt.GetCount() > 0 ? erlaubt.GetRight(erlaubt.GetCount() - 1) : 0.0);
        return;
    }
    if (ASender->CheckAbort(AValid, {FSVAllowedRangeList}))
        return;
    const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    SetDouble(ASender, AValid, erlaubt.GetCount() > 0 ? erlaubt.Nearest(FSVPosB->TypedValue()) : FSVPosB->TypedValue());
}

// With 0 no points are placed; a derived list that wants points has to supply a distance.
void Tk40PositionList::ValidateMaxDistance(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40PositionList::ValidatePositionList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid) || ASender->CheckAbort({FSVMaxDistance}))
        return;
    auto* wert = static_cast<TNLSVPosList*>(ASender);
    const double maxAbstand = FSVMaxDistance->TypedValue();
    // No distance means an empty list, settled before the end positions and candidates are even
    // requested.
    if (maxAbstand <= 0) {
        wert->SetTypedValue(TNLPosList());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {FSVPosA, FSVPosB, FSVPossiblePosList}))
        return;
    const double posA = FSVPosA->TypedValue();
    const double posB = FSVPosB->TypedValue();
    const TNLPosList moeglich = FSVPossiblePosList->TypedValue();
    const double laenge = posB - posA;
    const double a = laenge / maxAbstand;
    // The fewest segments that could keep to the distance. Ends at 10 and 990 with a largest
    // distance of 400 give 2.45, so 3. A ratio of at most 1 gives 0, and the two ends suffice.
    const int b = a > 1 ? int(std::ceil(a)) : 0;
    TNLPosList r;
    if (b < 1) {
        r = TNLPosList{posA, posB};
    } else {
        bool passt = false;
        // Snapping to candidates can stretch a gap, so more segments are tried, up to below one
        // and a half times the minimum: 3 and 4 for b = 3, but just 2 for b = 2. If no try fits,
        // the last one is kept.
        for (int i = b; !passt && i < 1.5 * b; ++i) {
            r = TNLPosList();
            r.Add(posA);
            // An empty candidate list raises here: the change cannot place its points.
            for (int d = 1; d < i; ++d)
                if (const int j = moeglich.IndexOfNearest(posA + d * laenge / i); j >= 0)
                    r.Add(moeglich[j]);
            r.Add(posB);
            passt = true;
            // Checks the gaps after snapping: 390, 200 and 390 stay within 400, so the first try
            // is accepted.
            for (int k = 1; k < r.GetCount(); ++k)
                if (r[k] - r[k - 1] > maxAbstand)
                    passt = false;
        }
    }
    wert->SetTypedValue(r);
    AValid = true;
}

void Tk40PositionList::ValidateActualCount(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVPositionList}))
        return;
    // Counts the end points too, so the example gives 4.
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(FSVPositionList->TypedValue().GetCount());
    AValid = true;
}

NL_REGISTER_ENUM(Tk40PositionAKind, "K40.PositionList")
{
    // The names stand in the order of the enum's numbers with None at 0. IdentifierList looks them
    // up by number, so a new kind must go in at the same place in both.
    e.Names({u"None", u"A0", u"A0h", u"A1", u"A1h", u"A2"});
}

NL_REGISTER_ENUM(Tk40PositionBKind, "K40.PositionList")
{
    // Same order rule as for the A kinds, with B0 at the far edge.
    e.Names({u"None", u"B0", u"B0h", u"B1", u"B1h", u"B2"});
}

NL_REGISTER_CLASS(Tk40SVPositionAKind, "K40.PositionList") {}
NL_REGISTER_CLASS(Tk40SVPositionBKind, "K40.PositionList") {}
NL_REGISTER_CLASS(Tk40SVPositionAEnum, "K40.PositionList") {}
NL_REGISTER_CLASS(Tk40SVPositionBEnum, "K40.PositionList") {}

// Each value appears twice: as a field marked for IO and as a property that reads it through its
// getter. A new value needs both entries to be treated like the others.
NL_REGISTER_CLASS(Tk40PositionList, "K40.PositionList")
{
    using C = Tk40PositionList;
    c.Field(u"FSVTotalLength", &C::FSVTotalLength).IO();
    c.Field(u"FSVPosWidth", &C::FSVPosWidth).IO();
    c.Field(u"FSVEveryPositionList", &C::FSVEveryPositionList).IO();
    c.Field(u"FSVForbiddenRangeList", &C::FSVForbiddenRangeList).IO();
    c.Field(u"FSVAllowedRangeList", &C::FSVAllowedRangeList).IO();
    c.Field(u"FSVPossiblePosList", &C::FSVPossiblePosList).IO();
    c.Field(u"FSVPosAEnum", &C::FSVPosAEnum).IO();
    c.Field(u"FSVPosAKind", &C::FSVPosAKind).IO();
    c.Field(u"FSVPosBEnum", &C::FSVPosBEnum).IO();
    c.Field(u"FSVPosBKind", &C::FSVPosBKind).IO();
    c.Field(u"FSVPosA", &C::FSVPosA).IO();
    c.Field(u"FSVPosB", &C::FSVPosB).IO();
    c.Field(u"FSVMaxDistance", &C::FSVMaxDistance).IO();
    c.Field(u"FSVPositionList", &C::FSVPositionList).IO();
    c.Field(u"FSVActualCount", &C::FSVActualCount).IO();
    c.Property(u"SVTotalLength", &C::SVTotalLength);
    c.Property(u"SVPosWidth", &C::SVPosWidth);
    c.Property(u"SVEveryPositionList", &C::SVEveryPositionList);
    c.Property(u"SVForbiddenRangeList", &C::SVForbiddenRangeList);
    c.Property(u"SVAllowedRangeList", &C::SVAllowedRangeList);
    c.Property(u"SVPossiblePosList", &C::SVPossiblePosList);
    c.Property(u"SVPosAEnum", &C::SVPosAEnum);
    c.Property(u"SVPosAKind", &C::SVPosAKind);
    c.Property(u"SVPosBEnum", &C::SVPosBEnum);
    c.Property(u"SVPosBKind", &C::SVPosBKind);
    c.Property(u"SVPosA", &C::SVPosA);
    c.Property(u"SVPosB", &C::SVPosB);
    c.Property(u"SVMaxDistance", &C::SVMaxDistance);
    c.Property(u"SVPositionList", &C::SVPositionList);
    c.Property(u"SVActualCount", &C::SVActualCount);
}

// Names each enum and class registered above once, so that calling this function touches all their
// type entries.
void RegisterTypesOfTk40PositionList()
{
    TypeOf<Tk40PositionAKind>();
    TypeOf<Tk40PositionBKind>();
    TypeOf<Tk40SVPositionAKind>();
    TypeOf<Tk40SVPositionBKind>();
    TypeOf<Tk40SVPositionAEnum>();
    TypeOf<Tk40SVPositionBEnum>();
    TypeOf<Tk40PositionList>();
}

} // namespace k40
