#include "k40/ausgabe/TK40FertProfilzuschnitt.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"

using namespace nlib;

namespace k40 {

namespace {

QString FertZuschnittPlaneName(TNLPlane APlane)
{
    switch (APlane) {
    case TNLPlane::XY:
        return QStringLiteral("XY");
    case TNLPlane::XZ:
        return QStringLiteral("XZ");
    case TNLPlane::YZ:
        return QStringLiteral("YZ");
    }
    return {};
}

/// "A" for the first section, "B" for the second, and so on.
QString FertZuschnittAbschnLetter(int32_t AIndex) { return QString(QChar(char16_t(65 + AIndex))); }

} // namespace

TK40FertKammerSchnitt::TK40FertKammerSchnitt(TNLCustomNode* parent) : TNLNode(parent) {}

QString TK40FertKammerSchnitt::GetName()
{
    return QStringLiteral("%1 %2mm %3° %4")
        .arg(FDescription, QString::number(FAbstand, 'f', 0), QString::number(FGehrungWinkel, 'f', 0),
             FertZuschnittPlaneName(FSchnittEbene));
}

QString TK40FertKammerVerbund::GetName()
{
    if (FAbschnIndexLow == FAbschnIndexHigh)
        return QStringLiteral("Kammer %1 Abschn %2").arg(FKammerIndex + 1).arg(FertZuschnittAbschnLetter(FAbschnIndexLow));
    return QStringLiteral("Kammer %1 Abschn %2-%3.")
        .arg(FKammerIndex + 1)
        .arg(FertZuschnittAbschnLetter(FAbschnIndexLow), FertZuschnittAbschnLetter(FAbschnIndexHigh));
}

double TK40FertKammerVerbund::GetGesamtLaenge() const
{
    double sum = 0.0;
    for (int32_t i = 0; i < GetCount(); ++i)
        sum += GetListItem(i)->GetAbstand();
    return sum;
}

IK40FertKammerSchnitt* TK40FertKammerVerbund::GetKammerSchnittIntf(int32_t AIndex) const
{
    return AIndex >= 0 && AIndex < GetCount() ? GetListItem(AIndex) : nullptr;
}

TK40FertKammerSchnitt* TK40FertKammerVerbund::AddSchnitt(const QString& ADescription, int32_t AAbschnIndex, double AAbstand,
                                                         double AOffset, TNLSides ASides, bool AGedreht,
                                                         TNLDirection ADrehrichtung, double AGehrungWinkel,
                                                         TNLPlane ASchnittEbene)
{
    auto* schnitt = static_cast<TK40FertKammerSchnitt*>(Add(&TypeOf<TK40FertKammerSchnitt>()));
    schnitt->FDescription = ADescription;
    schnitt->FAbschnIndex = AAbschnIndex;
    schnitt->FAbstand = AAbstand;
    schnitt->FOffset = AOffset;
    schnitt->FSides = ASides;
    schnitt->FGedreht = AGedreht;
    schnitt->FDrehrichtung = ADrehrichtung;
    schnitt->FGehrungWinkel = AGehrungWinkel;
    schnitt->FSchnittEbene = ASchnittEbene;
    return schnitt;
}

IK40FertKammerVerbund* TK40FertProfilzuschnitt::GetKammerVerbundIntf(int32_t AIndex) const
{
    return AIndex >= 0 && AIndex < GetCount() ? GetListItem(AIndex) : nullptr;
}

TK40FertKammerVerbund* TK40FertProfilzuschnitt::AddVerbund(int32_t AKammerIndex, int32_t AAbschnIndex)
{
    auto* verbund = static_cast<TK40FertKammerVerbund*>(Add(&TypeOf<TK40FertKammerVerbund>()));
    verbund->SetKammerIndex(AKammerIndex);
    verbund->SetAbschnIndexLow(AAbschnIndex);
    verbund->SetAbschnIndexHigh(AAbschnIndex);
    return verbund;
}

void TK40FertProfilzuschnitt::FillArtikelData(Ik40ArtikelHandler*, Ik40Product*) {}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::TK40FertKammerSchnitt)
NL_INSTANTIATE_LIST_NODE(k40::TK40FertKammerVerbund)

namespace k40 {

NL_REGISTER_CLASS(TK40FertKammerSchnitt, "K40.Ausgabe.Fertigung.Profilzuschnitt")
{
    using C = TK40FertKammerSchnitt;
    c.Field(u"FDescription", &C::FDescription).IO();
    c.Field(u"FAbschnIndex", &C::FAbschnIndex).IO();
    c.Field(u"FAbstand", &C::FAbstand).IO();
    c.Field(u"FOffset", &C::FOffset).IO();
    c.Field(u"FSides", &C::FSides).IO();
    c.Field(u"FGedreht", &C::FGedreht).IO();
    c.Field(u"FDrehrichtung", &C::FDrehrichtung).IO();
    c.Field(u"FGehrungWinkel", &C::FGehrungWinkel).IO();
    c.Field(u"FSchnittEbene", &C::FSchnittEbene).IO();
    c.Property(u"Description", &C::GetDescription);
    c.Property(u"AbschnIndex", &C::GetAbschnIndex).Attr<CaptionAttribute>(u"Abschnittindex", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"Abstand", &C::GetAbstand).Attr<CaptionAttribute>(u"Abstand", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"Offset", &C::GetOffset).Attr<CaptionAttribute>(u"Offset", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"Sides", &C::GetSides).Attr<CaptionAttribute>(u"Positionen", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"Gedreht", &C::GetGedreht).Attr<CaptionAttribute>(u"Gedreht", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"Drehrichtung", &C::GetDrehrichtung).Attr<CaptionAttribute>(u"Drehrichtung", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"GehrungWinkel", &C::GetGehrungWinkel).Attr<CaptionAttribute>(u"Gehrungswinkel", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"SchnittEbene", &C::GetSchnittEbene).Attr<CaptionAttribute>(u"Schnittebene", u"").Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TK40FertKammerVerbund, "K40.Ausgabe.Fertigung.Profilzuschnitt")
{
    using C = TK40FertKammerVerbund;
    c.Field(u"FKammerIndex", &C::FKammerIndex).IO();
    c.Field(u"FAbschnIndexLow", &C::FAbschnIndexLow).IO();
    c.Field(u"FAbschnIndexHigh", &C::FAbschnIndexHigh).IO();
    c.Property(u"KammerIndex", &C::GetKammerIndex).Attr<CaptionAttribute>(u"Kammerindex", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"AbschnIndexLow", &C::GetAbschnIndexLow).Attr<CaptionAttribute>(u"Abschnittindex von", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"AbschnIndexHigh", &C::GetAbschnIndexHigh).Attr<CaptionAttribute>(u"Abschnittindex bis", u"").Attr<ReadOnlyAttribute>();
    c.Property(u"GesamtLaenge", &C::GetGesamtLaenge).Attr<CaptionAttribute>(u"Gesamtlänge", u"").Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TK40FertProfilzuschnitt, "K40.Ausgabe.Fertigung.Profilzuschnitt") {}

void RegisterTypesOfTK40FertProfilzuschnitt()
{
    TypeOf<TK40FertKammerSchnitt>();
    TypeOf<TK40FertKammerVerbund>();
    TypeOf<TK40FertProfilzuschnitt>();
}

} // namespace k40
