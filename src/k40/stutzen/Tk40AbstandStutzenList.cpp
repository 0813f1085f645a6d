#include "k40/stutzen/Tk40AbstandStutzenList.h"

#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/util/ScopeExit.h"

#include <cmath>

using namespace nlib;

namespace k40 {

namespace {

/// Whole millimetres, halves away from zero.
double AbstandListRound(double t) { return t >= 0 ? std::trunc(t + 0.5) : std::trunc(t - 0.5); }

} // namespace

Tk40AbstandStutzenList::Tk40AbstandStutzenList(TNLCustomNode* parent)
    : Tk40StutzenList(parent),
      FSVLaengeOhneLiEnde(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateLaengeOhneLiEnde))),
      FSVLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateLaenge))),
      FSVStandardLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40AbstandStutzenList::ValidateStandardLaenge)))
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
        TNLSVPoint3D* loc = GetListItem(GetCount() - 2)->SVAbsLoc();
        if (ASender->CheckAbort(loc))
            return;
        laenge = loc->TypedValue().X;
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(laenge);
    AValid = true;
}

void Tk40AbstandStutzenList::ValidateLaenge(TNLSuperValue* ASender, bool& AValid)
{
    double laenge = 0;
    if (GetCount() > 0) {
        TNLSVPoint3D* loc = GetListItem(GetCount() - 1)->SVAbsLoc();
        if (ASender->CheckAbort(loc))
            return;
        laenge = loc->TypedValue().X;
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(laenge);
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
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(summe);
    AValid = true;
}

Tk40PrimaryStutzenList::Tk40PrimaryStutzenList(TNLCustomNode* parent) : Tk40AbstandStutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Primary);
}

Ik40CustomAbstStutzen* Tk40PrimaryStutzenList::GetAbstStutzenIntf(int32_t AIndex) const { return GetAbstStutzen(AIndex); }

Tk40SecondaryStutzenList::Tk40SecondaryStutzenList(TNLCustomNode* parent) : Tk40AbstandStutzenList(parent)
{
    SetMode(tdb40::Tk40StutzenListMode::Secondary);
}

NL_REGISTER_CLASS(Tk40AbstandStutzenList, "K40.StutzenList.Abstand")
{
    using C = Tk40AbstandStutzenList;
    c.Field(u"FSVLaengeOhneLiEnde", &C::FSVLaengeOhneLiEnde).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVStandardLaenge", &C::FSVStandardLaenge).IO();
    c.Property(u"SVLaengeOhneLiEnde", &C::SVLaengeOhneLiEnde);
    c.Property(u"SVLaenge", &C::SVLaenge);
    c.Property(u"SVStandardLaenge", &C::SVStandardLaenge);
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
