/*
 * Turns a product's chambers into a cut list: for each chamber it walks the sections in order and
 * gathers the pieces that are made together into one group. Execute does the work, reading both
 * ends through FertZuschnittEnde and adding groups with AddVerbund and pieces with AddSchnitt. The
 * open group, the position along the bar and the turned flag belong together and are reset
 * together when a group closes. Execute does not clear the list first, so a second run on the same
 * object adds the groups again.
 */
#include "k40/ausgabe/TK40FertProfilzuschnitt.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittList.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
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
    // Reached for a value outside the three planes; the name of the piece then ends in a blank.
    return {};
}

/// "A" for the first section, "B" for the second, and so on.
QString FertZuschnittAbschnLetter(int32_t AIndex) { return QString(QChar(char16_t(65 + AIndex))); }

} // namespace

TK40FertKammerSchnitt::TK40FertKammerSchnitt(TNLCustomNode* parent) : TNLNode(parent) {}

QString TK40FertKammerSchnitt::GetName()
{
    // A piece "Kammer" of 812.6 with angle 45 in plane XZ reads "Kammer 813mm 45° XZ"; only the
    // text is rounded. The four strings go in with one arg call, so a "%1" inside the description
    // is not taken for a marker.
    return QStringLiteral("%1 %2mm %3° %4")
        .arg(FDescription, QString::number(FAbstand, 'f', 0), QString::number(FGehrungWinkel, 'f', 0),
             FertZuschnittPlaneName(FSchnittEbene));
}

QString TK40FertKammerVerbund::GetName()
{
    // Indexes count from 0 but are shown from 1 or A: chamber 0 with section 0 alone reads "Kammer
    // 1 Abschn A", with sections 0 to 2 "Kammer 1 Abschn A-C.".
    if (FAbschnIndexLow == FAbschnIndexHigh)
        return QStringLiteral("Kammer %1 Abschn %2").arg(FKammerIndex + 1).arg(FertZuschnittAbschnLetter(FAbschnIndexLow));
    return QStringLiteral("Kammer %1 Abschn %2-%3.")
        .arg(FKammerIndex + 1)
        .arg(FertZuschnittAbschnLetter(FAbschnIndexLow), FertZuschnittAbschnLetter(FAbschnIndexHigh));
}

double TK40FertKammerVerbund::GetGesamtLaenge() const
{
    // FAbstand holds the length of a piece, as Execute fills it. Offsets are not counted, and a
    // group without pieces gives 0.
    double sum = 0.0;
    for (int32_t i = 0; i < GetCount(); ++i)
        sum += GetListItem(i)->GetAbstand();
    return sum;
}

IK40FertKammerSchnitt* TK40FertKammerVerbund::GetKammerSchnittIntf(int32_t AIndex) const
{
    // An index outside the list gives null, so callers have to test the result.
    return AIndex >= 0 && AIndex < GetCount() ? GetListItem(AIndex) : nullptr;
}

TK40FertKammerSchnitt* TK40FertKammerVerbund::AddSchnitt(const QString& ADescription, int32_t AAbschnIndex, double AAbstand,
                                                         double AOffset, TNLSides ASides, bool AGedreht,
                                                         TNLDirection ADrehrichtung, double AGehrungWinkel,
                                                         TNLPlane ASchnittEbene)
{
    // Add makes the piece from the type it is given, so the type here and the class in the cast
    // must stay the same.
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
    // A new group covers one section; Execute raises the upper index as further sections join.
    verbund->SetAbschnIndexLow(AAbschnIndex);
    verbund->SetAbschnIndexHigh(AAbschnIndex);
    return verbund;
}

namespace {

/// What the cut list reads of one end; an end value holding no end (a plain link) cuts
/// straight, without an end piece and without offset.
struct FertZuschnittEnde {
    bool ExtraSchnitt = false;
    double NeutralFertLaenge = 0.0;
    double NeutralFertOffset = 0.0;
    double SchnittOffset = 0.0;
    double SchnittWinkel = 0.0;
    TNLPlane SchnittEbene = TNLPlane::XY;

    explicit FertZuschnittEnde(const Ik40AbschnKammerEnde* AEnde)
    {
        if (!AEnde)
            return;
        // The values are copied once, so Execute can use them without asking again whether there
        // is an end.
        ExtraSchnitt = AEnde->GetSVExtraSchnitt()->TypedValue();
        NeutralFertLaenge = AEnde->GetSVNeutralFertLaenge()->TypedValue();
        NeutralFertOffset = AEnde->GetSVNeutralFertOffset()->TypedValue();
        SchnittOffset = AEnde->GetSVSchnittOffset()->TypedValue();
        SchnittWinkel = AEnde->GetSVSchnittWinkel()->TypedValue();
        SchnittEbene = AEnde->GetSchnittEbene();
    }
};

} // namespace

void TK40FertProfilzuschnitt::Execute(Ik40Product* AProduct)
{
    // Without a product or a section list nothing is added, and the list keeps what it held.
    if (!AProduct)
        return;
    Ik40AbschnittList* abschnitte = AProduct->GetAbschnittListIntf();
    if (!abschnitte)
        return;
    const int32_t kammerCount = AProduct->GetSVKammerCount()->TypedValue();
    const int32_t abschnittCount = abschnitte->GetAbschnittCount();
    // A chamber piece carries these four sides, an end piece only Left or Right.
    const TNLSides kammerSeiten{TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind};
    for (int32_t k = 0; k < kammerCount; ++k) {
        // Started anew for each chamber, so a group never runs on into the next chamber, even when
        // the last section asks to be made together with a following one.
        TK40FertKammerVerbund* verbund = nullptr;
        bool gedreht = false;
        double pos = 0.0;
        for (int32_t i = 0; i < abschnittCount; ++i) {
            Ik40Abschnitt* abschnitt = abschnitte->GetAbschnittIntf(i);
            Ik40AbschnKammer* kammer = nullptr;
            // Outputs are read from a validated product, where every section holds a section
            // chamber per chamber; one that does not holds no piece of the list.
            if (!abschnitt || !abschnitt->ValidGetAbschnKammerIntf(k, kammer) || !kammer)
                continue;
            // The results of the two calls below are not tested: an end that stays null gives the
            // straight cut of the default values.
            Ik40AbschnKammerEnde* linksEnde = nullptr;
            Ik40AbschnKammerEnde* rechtsEnde = nullptr;
            kammer->ValidGetEndeLinksIntf(linksEnde);
            kammer->ValidGetEndeRechtsIntf(rechtsEnde);
            const FertZuschnittEnde links(linksEnde);
            const FertZuschnittEnde rechts(rechtsEnde);
            // The setting turns the bar relative to the section before it: yes, no, yes within one
            // group gives turned, turned, not turned. It changes before the pieces are added, so
            // the end pieces of this section take the new state too.
            if (kammer->GetSVProfilschnittDrehen()->TypedValue())
                gedreht = !gedreht;
            // Opened only when a chamber has been found, so a chamber index without any section
            // chamber leaves no empty group.
            if (!verbund)
                verbund = AddVerbund(k, i);
            if (links.ExtraSchnitt) {
                // The cut offset shifts only the recorded offset; the running position moves on by
                // the length alone. An angle of exactly 0 counts as Up.
                verbund->AddSchnitt(QStringLiteral("Endboden links"), i, links.NeutralFertLaenge, pos + links.SchnittOffset,
                                    TNLSides{TNLSide::Left}, gedreht,
                                    links.SchnittWinkel > 0.0 ? TNLDirection::Down : TNLDirection::Up, links.SchnittWinkel,
                                    links.SchnittEbene);
                pos += links.NeutralFertLaenge;
            }
            // With a chamber length of 1000, a left end piece of 20, a left neutral offset of -3
            // and a right one of 0, the chamber piece is 997 long. It is recorded at 20 - 3 = 17,
            // and the position moves on to 1017.
            const double laenge =
                kammer->GetSVAbschnittLaenge()->TypedValue() + links.NeutralFertOffset + rechts.NeutralFertOffset;
            // The piece records the cut at its right end. The left end's angle goes into the left
            // end piece and decides the direction of the right one.
            verbund->AddSchnitt(QStringLiteral("Kammer"), i, laenge, pos + links.NeutralFertOffset, kammerSeiten, gedreht,
                                TNLDirection::None, rechts.SchnittWinkel, rechts.SchnittEbene);
            pos += laenge;
            // The direction is the reverse of the left piece's: a left angle of 45 gives Down on
            // the left and Up here, an angle of 0 gives Up and Down. The piece itself is recorded
            // with angle 0.
            if (rechts.ExtraSchnitt) {
                // The right piece turns by the left end's cut angle: the piece is cut from the
                // same bar after the chamber piece.
                verbund->AddSchnitt(QStringLiteral("Endboden rechts"), i, rechts.NeutralFertLaenge,
                                    pos + rechts.SchnittOffset, TNLSides{TNLSide::Right}, gedreht,
                                    links.SchnittWinkel > 0.0 ? TNLDirection::Up : TNLDirection::Down, 0.0,
                                    rechts.SchnittEbene);
                pos += rechts.NeutralFertLaenge;
            }
            // A section skipped above does not close the group: pieces from sections 0 and 2 alone
            // give the range 0 to 2, shown as A-C.
            verbund->SetAbschnIndexHigh(i);
            // The flag of the current section decides about the next one. With yes, no, no for
            // three sections the first two share a group and the third starts its own at position
            // 0, not turned.
            if (!kammer->GetSVMitNaechsterKammerFertigen()->TypedValue()) {
                verbund = nullptr;
                gedreht = false;
                pos = 0.0;
            }
        }
    }
}

void TK40FertProfilzuschnitt::FillArtikelData(Ik40ArtikelHandler*, Ik40Product*) {}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::TK40FertKammerSchnitt)
NL_INSTANTIATE_LIST_NODE(k40::TK40FertKammerVerbund)

namespace k40 {

NL_REGISTER_CLASS(TK40FertKammerSchnitt, "K40.Ausgabe.Fertigung.Profilzuschnitt")
{
    using C = TK40FertKammerSchnitt;
    // The pieces are stored with their computed values, so a loaded list can be shown without the
    // product.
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
    // Read-only from here on, because the values are results of Execute.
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
    // Not stored: the total is summed from the pieces at each read.
    c.Property(u"GesamtLaenge", &C::GetGesamtLaenge).Attr<CaptionAttribute>(u"Gesamtlänge", u"").Attr<ReadOnlyAttribute>();
}

// Registers no fields of its own; the content is the groups it holds as a list.
NL_REGISTER_CLASS(TK40FertProfilzuschnitt, "K40.Ausgabe.Fertigung.Profilzuschnitt") {}

void RegisterTypesOfTK40FertProfilzuschnitt()
{
    TypeOf<TK40FertKammerSchnitt>();
    TypeOf<TK40FertKammerVerbund>();
    TypeOf<TK40FertProfilzuschnitt>();
}

} // namespace k40
