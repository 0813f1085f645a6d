#include "k40/abschnitt/Tk40Abschnitt.h"

#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/util/Format.h"
#include "tdb40/types/K40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40Abschnitt::Tk40Abschnitt(TNLCustomNode* parent) : Tk40AbschnittItem(parent)
{
    using V = Tk40Abschnitt;
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVPosA = new TNLSVDouble(this, ev(&V::ValidatePosA));
    FSVPosB = new TNLSVDouble(this, ev(&V::ValidatePosB));
    FSVLaenge = new TNLSVDouble(this, ev(&V::ValidateLaenge));
    FSVAbschnVerknTypA = new Tk40SVAbschnVerknTyp(this, ev(&V::ValidateAbschnVerknTypA));
    FSVAbschnVerknTypB = new Tk40SVAbschnVerknTyp(this, ev(&V::ValidateAbschnVerknTypB));
    FSVLaenge->SetDisplayFormat(QStringLiteral("0.0 mm"));
}

QString Tk40Abschnitt::GetName() { return QStringLiteral("Abschnitt ") + GetNr(); }

QString Tk40Abschnitt::GetCaption()
{
    QString caption = Format(u"%s: L=%.0fmm", {GetName(), FSVLaenge->TypedValue()});
    if (FSVAbschnVerknTypA->TypedValue() == Tk40AbschnVerknTyp::Winkel)
        if (TNLSVDouble* winkel = GetSVWinkelA())
            caption += Format(u"  W=%.0f°", {winkel->TypedValue()});
    return caption;
}

QString Tk40Abschnitt::GetNr() const
{
    const int32_t index = AbschnittIndex();
    return QString(QChar(char16_t(index < 27 ? 65 + index : 66 + index)));
}

int32_t Tk40Abschnitt::AbschnittIndex() const { return (Index() - 1) / 2; }

bool Tk40Abschnitt::IsFirstAbschnitt() const { return Index() == 1; }

bool Tk40Abschnitt::IsLastAbschnitt() const { return Parent() && Parent()->GetCount() == Index() + 2; }

Tk40Abschnitt* Tk40Abschnitt::PrevAbschnitt() const
{
    const int32_t i = Index();
    return Parent() && i >= 2 ? dynamic_cast<Tk40Abschnitt*>(Parent()->GetItem(i - 2)) : nullptr;
}

Tk40Abschnitt* Tk40Abschnitt::NextAbschnitt() const
{
    const int32_t i = Index();
    return Parent() && i < Parent()->GetCount() - 2 ? dynamic_cast<Tk40Abschnitt*>(Parent()->GetItem(i + 2)) : nullptr;
}

Tk40Abschnitt* Tk40Abschnitt::FirstAbschnitt() const
{
    return Parent() && Parent()->GetCount() >= 3 ? dynamic_cast<Tk40Abschnitt*>(Parent()->GetItem(1)) : nullptr;
}

Tk40Abschnitt* Tk40Abschnitt::LastAbschnitt() const
{
    TNLCustomNode* list = Parent();
    return list && list->GetCount() >= 3 ? dynamic_cast<Tk40Abschnitt*>(list->GetItem(list->GetCount() - 2)) : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelA() const
{
    Tk40AbschnittItem* item = PrevItem();
    return item ? item->GetSVWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelB() const
{
    Tk40AbschnittItem* item = NextItem();
    return item ? item->GetSVWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVAbstandA() const
{
    Tk40AbschnittItem* item = PrevItem();
    return item ? item->GetSVAbstand() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVAbstandB() const
{
    Tk40AbschnittItem* item = NextItem();
    return item ? item->GetSVAbstand() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelOffsetA() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(PrevItem());
    return link ? link->GetSVWinkelOffset() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelOffsetB() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(NextItem());
    return link ? link->GetSVWinkelOffset() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVSchnittWinkelA() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(PrevItem());
    return link ? link->GetSVSchnittWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVSchnittWinkelB() const
{
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(NextItem());
    return link ? link->GetSVSchnittWinkel() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVSchnittWinkel(TNLSide ASide) const
{
    return ASide == TNLSide::Left ? GetSVSchnittWinkelA() : ASide == TNLSide::Right ? GetSVSchnittWinkelB() : nullptr;
}

TNLSVDouble* Tk40Abschnitt::GetSVWinkelOffset(TNLSide ASide) const
{
    return ASide == TNLSide::Left ? GetSVWinkelOffsetA() : ASide == TNLSide::Right ? GetSVWinkelOffsetB() : nullptr;
}

bool Tk40Abschnitt::IterateStutzen(const Tk40StutzenMethod&) { return true; }

int32_t Tk40Abschnitt::GetStutzenCount(tdb40::Tk40StutzenListModes) { return 0; }

void Tk40Abschnitt::ValidateLaenge(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40Abschnitt::ValidateAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLaenge}))
        return;
    SetDouble(ASender, AValid, FSVLaenge->TypedValue());
}

void Tk40Abschnitt::ValidateDrehpunktDX(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVAbstand()}))
        return;
    SetDouble(ASender, AValid, GetSVAbstand()->TypedValue());
}

void Tk40Abschnitt::ValidatePosA(TNLSuperValue* ASender, bool& AValid)
{
    Tk40Abschnitt* prev = IsFirstAbschnitt() ? nullptr : PrevAbschnitt();
    if (!prev) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    if (ASender->CheckAbort(AValid, {prev->FSVPosB}))
        return;
    SetDouble(ASender, AValid, prev->FSVPosB->TypedValue());
}

void Tk40Abschnitt::ValidatePosB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVPosA, FSVLaenge}))
        return;
    SetDouble(ASender, AValid, FSVPosA->TypedValue() + FSVLaenge->TypedValue());
}

void Tk40Abschnitt::ValidateVerknTypOf(TNLSuperValue* ASender, bool& AValid, Tk40AbschnittItem* AItem)
{
    auto* link = dynamic_cast<Ik40AbschnittVerknuepfung*>(AItem);
    if (!link)
        return;
    static_cast<Tk40SVAbschnVerknTyp*>(ASender)->SetTypedValue(link->GetAbschnVerknTyp());
    AValid = true;
}

void Tk40Abschnitt::ValidateAbschnVerknTypA(TNLSuperValue* ASender, bool& AValid)
{
    ValidateVerknTypOf(ASender, AValid, PrevItem());
}

void Tk40Abschnitt::ValidateAbschnVerknTypB(TNLSuperValue* ASender, bool& AValid)
{
    ValidateVerknTypOf(ASender, AValid, NextItem());
}

NL_REGISTER_CLASS(Tk40Abschnitt, "K40.Abschnitt")
{
    using C = Tk40Abschnitt;
    c.Field(u"FSVPosA", &C::FSVPosA).IO();
    c.Field(u"FSVPosB", &C::FSVPosB).IO();
    c.Field(u"FSVLaenge", &C::FSVLaenge).IO();
    c.Field(u"FSVAbschnVerknTypA", &C::FSVAbschnVerknTypA).IO();
    c.Field(u"FSVAbschnVerknTypB", &C::FSVAbschnVerknTypB).IO();
    c.Property(u"SVPosA", &C::GetSVPosA);
    c.Property(u"SVPosB", &C::GetSVPosB);
    c.Property(u"SVLaenge", &C::GetSVLaenge)
        .Attr<CaptionAttribute>(u"Länge", u"")
        .Attr<CategoryAttribute>(u"Abschnitt", 0)
        .Attr<ReadOnlyAttribute>()
        .Attr<EditAttribute>(105);
    c.Property(u"SVAbschnVerknTypA", &C::GetSVAbschnVerknTypA);
    c.Property(u"SVAbschnVerknTypB", &C::GetSVAbschnVerknTypB);
    c.Property(u"Nr", &C::GetNr).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40Abschnitt() { TypeOf<Tk40Abschnitt>(); }

} // namespace k40
