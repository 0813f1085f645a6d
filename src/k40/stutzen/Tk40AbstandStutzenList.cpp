#include "k40/stutzen/Tk40AbstandStutzenList.h"

#include "k40/abschnitt/Ik40VerAbschnitt.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/product/Ik40Product.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/types/K40SuperValues.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>
#include <cmath>

using namespace nlib;

namespace k40 {

namespace {

/// Whole millimetres, halves away from zero.
double AbstandListRound(double t) { return t >= 0 ? std::trunc(t + 0.5) : std::trunc(t - 0.5); }

} // namespace

Tk40AbstandStutzenList::Tk40AbstandStutzenList(TNLCustomNode* parent)
    : Tk40StutzenList(parent),
      FSVGroundZPos(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateGroundZPos))),
      FSVLaengeOhneLiEnde(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateLaengeOhneLiEnde))),
      FSVLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateLaenge))),
      FSVStandardLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateStandardLaenge))),
      FSVMinSpindelHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateMinSpindelHoehe)))
{
    FSVLaengeOhneLiEnde->SetCaption(QStringLiteral("Länge ohne linkes Ende"));
    FSVLaenge->SetCaption(QStringLiteral("Länge"));
    FSVStandardLaenge->SetCaption(QStringLiteral("Standardlänge"));
}

Tk40CustomAbstStutzen* Tk40AbstandStutzenList::GetAbstStutzen(int32_t AIndex) const
{
    return dynamic_cast<Tk40CustomAbstStutzen*>(GetListItem(AIndex));
}

int32_t Tk40AbstandStutzenList::GetStutzenCount() const
{
    const int32_t count = GetCount();
    if (count > 0 && dynamic_cast<Tk40EndabstandStutzen*>(GetListItem(count - 1)))
        return count - 1;
    return count;
}

Tk40CustomAbstStutzen* Tk40AbstandStutzenList::GetFirstAbstStutzen() const
{
    return GetStutzenCount() < 1 ? nullptr : GetAbstStutzen(0);
}

Tk40CustomAbstStutzen* Tk40AbstandStutzenList::GetLastAbstStutzen() const
{
    return GetStutzenCount() < 1 ? nullptr : GetAbstStutzen(GetStutzenCount() - 1);
}

bool Tk40AbstandStutzenList::GetColumnVisible(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case Tk40StutzenColumnTyp::Armatur:
    case Tk40StutzenColumnTyp::Spindelhoehe:
    case Tk40StutzenColumnTyp::Hoehe:
    case Tk40StutzenColumnTyp::Abstand:
        return true;
    case Tk40StutzenColumnTyp::ArmaturBeschr: {
        auto* product = FindParentIntfOrNil<Ik40Product>();
        return product && product->GetApplTyp() == tdb40::TApplicationTyp::atKP7;
    }
    default:
        return Tk40StutzenList::GetColumnVisible(AColumn);
    }
}

TNLSuperValue* Tk40AbstandStutzenList::ReihenWert() const
{
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    if (!abschnitt)
        return nullptr;
    return Mode() == tdb40::Tk40StutzenListMode::Secondary ? abschnitt->GetSVSecondaryList() : abschnitt->GetSVPrimaryList();
}

bool Tk40AbstandStutzenList::IsValidChild(const TypeInfo* childClass) const
{
    return childClass && childClass->InheritsFrom(TypeOf<Tk40CustomAbstStutzen>());
}

template<class F> void Tk40AbstandStutzenList::InTrimUpdate(F&& trim)
{
    TNLSuperValue::BeginUpdate(GetUpdateRoot());
    ScopeExit end([] { TNLSuperValue::EndUpdate(); });
    trim();
    end.Run();
}

void Tk40AbstandStutzenList::TrimAuto()
{
    InTrimUpdate([&] {
        for (int32_t i = 1; i < GetCount(); ++i)
            if (Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i))
                stutzen->SVSollAbstand()->SetAutoMode(true);
    });
}

void Tk40AbstandStutzenList::TrimLinear(double AOffset)
{
    InTrimUpdate([&] {
        const int32_t n = GetCount() - 2;
        double rest = 0;
        for (int32_t i = 1; i <= n; ++i) {
            Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i);
            const double t = stutzen->SVIstAbstand()->TypedValue() + AOffset + rest;
            const double soll = AbstandListRound(t);
            rest = t - soll;
            stutzen->SVSollAbstand()->SetTypedValue(soll);
        }
    });
}

void Tk40AbstandStutzenList::TrimProportional(double AFactor, double AEndabstandLinks)
{
    InTrimUpdate([&] {
        if (GetCount() < 2)
            return;
        double rest = 0;
        double prev = 0;
        for (int32_t i = 0; i <= GetCount() - 2; ++i) {
            Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i);
            const double x = stutzen->SVAbsLoc()->TypedValue().X;
            double pos = x;
            if (x - AEndabstandLinks > 0.1) {
                const double c = (x - AEndabstandLinks) * AFactor + AEndabstandLinks + rest;
                pos = AbstandListRound(c);
                rest = c - pos;
                stutzen->SVSollAbstand()->SetTypedValue(pos - prev);
            }
            prev = pos;
        }
    });
}

void Tk40AbstandStutzenList::ValidateLaengeOhneLiEnde(TNLSuperValue* ASender, bool& AValid)
{
    double laenge = 0;
    if (GetCount() >= 2) {
        TNLSVDouble* x = GetListItem(GetCount() - 2)->SVAbsX();
        if (ASender->CheckAbort(x))
            return;
        laenge = x->TypedValue();
    }
    FSVLaengeOhneLiEnde->SetTypedValue(laenge);
    AValid = true;
}

void Tk40AbstandStutzenList::ValidateLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(ReihenWert()))
        return;
    double laenge = 0;
    if (GetCount() > 0) {
        TNLSVDouble* x = GetListItem(GetCount() - 1)->SVAbsX();
        if (ASender->CheckAbort(x))
            return;
        laenge = x->TypedValue();
    }
    FSVLaenge->SetTypedValue(laenge);
    AValid = true;
}

void Tk40AbstandStutzenList::ValidateStandardLaenge(TNLSuperValue* ASender, bool& AValid)
{
    double summe = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40CustomAbstStutzen* stutzen = GetAbstStutzen(i);
        if (!stutzen)
            continue;
        if (ASender->CheckAbort(stutzen->SVMinAbstand()))
            return;
        summe += stutzen->SVMinAbstand()->TypedValue();
    }
    FSVStandardLaenge->SetTypedValue(summe);
    AValid = true;
}

void Tk40AbstandStutzenList::ValidateGroundZPos(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AbstandStutzenList::ValidateMinSpindelHoehe(TNLSuperValue* ASender, bool& AValid)
{
    double hoehe = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Stutzen* stutzen = GetListItem(i);
        if (ASender->CheckAbort({stutzen->SVArmaturExists(), stutzen->SVBogenMode()}))
            return;
        // Only valves that follow the automatic heights set the row's common spindle height.
        if (!stutzen->SVArmaturExists()->TypedValue() || stutzen->SVBogenMode()->TypedValue() != tdb40::Tk40BogenMode::None
            || !stutzen->SVSollSpindelHoehe()->AutoMode() || !stutzen->SVSollHoehe()->AutoMode())
            continue;
        if (ASender->CheckAbort(stutzen->SVMinSpindelHoehe()))
            return;
        hoehe = std::max(hoehe, stutzen->SVMinSpindelHoehe()->TypedValue());
    }
    FSVMinSpindelHoehe->SetTypedValue(hoehe);
    AValid = true;
}

Tk40PrimaryStutzenList::Tk40PrimaryStutzenList(TNLCustomNode* parent) : Tk40AbstandStutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Primary);
}

Ik40CustomAbstStutzen* Tk40PrimaryStutzenList::GetAbstStutzenIntf(int32_t AIndex) const { return GetAbstStutzen(AIndex); }

bool Tk40PrimaryStutzenList::GetIsItemValid(int32_t AIndex) const
{
    if (AIndex >= GetCount() - 1)
        return true;
    TNLSuperValue* reihe = ReihenWert();
    return !reihe || reihe->IsValid();
}

void Tk40PrimaryStutzenList::ValidateGroundZPos(TNLSuperValue* ASender, bool& AValid)
{
    // A row outside a product keeps what it holds; a product without chambers stands at 0.
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!product) {
        AValid = true;
        return;
    }
    Ik40KammerList* kammern = nullptr;
    if (!product->ValidGetKammerListIntf(kammern))
        return;
    if (kammern && ASender->CheckAbort(kammern->GetSVHoehe()))
        return;
    SVGroundZPos()->SetTypedValue(kammern ? kammern->GetSVHoehe()->TypedValue() : 0.0);
    AValid = true;
}

Tk40SecondaryStutzenList::Tk40SecondaryStutzenList(TNLCustomNode* parent) : Tk40AbstandStutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Secondary);
}

void Tk40SecondaryStutzenList::ValidateGroundZPos(TNLSuperValue*, bool& AValid)
{
    SVGroundZPos()->SetTypedValue(0);
    AValid = true;
}

NL_REGISTER_CLASS(Tk40AbstandStutzenList, "K40.StutzenList.Abstand")
{
    using C = Tk40AbstandStutzenList;
    c.Field(u"FSVGroundZPos", &C::FSVGroundZPos).IO();
    c.Field(u"FSVLaengeOhneLiEnde", &C::FSVLaengeOhneLiEnde).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVStandardLaenge", &C::FSVStandardLaenge).IO();
    c.Field(u"FSVMinSpindelHoehe", &C::FSVMinSpindelHoehe).IO();
    c.Property(u"SVGroundZPos", &C::SVGroundZPos);
    c.Property(u"SVLaengeOhneLiEnde", &C::SVLaengeOhneLiEnde);
    c.Property(u"SVLaenge", &C::SVLaenge);
    c.Property(u"SVStandardLaenge", &C::SVStandardLaenge);
    c.Property(u"SVMinSpindelHoehe", &C::SVMinSpindelHoehe);
    c.Property(u"FirstAbstStutzen", &C::FirstAbstStutzen);
    c.Property(u"LastAbstStutzen", &C::LastAbstStutzen);
}
NL_REGISTER_CLASS(Tk40PrimaryStutzenList, "K40.StutzenList.Abstand.Primary") {}
NL_REGISTER_CLASS(Tk40SecondaryStutzenList, "K40.StutzenList.Abstand.Secondary") {}

void RegisterTypesOfTk40AbstandStutzenList()
{
    TypeOf<Tk40AbstandStutzenList>();
    TypeOf<Tk40PrimaryStutzenList>();
    TypeOf<Tk40SecondaryStutzenList>();
}

} // namespace k40
