/*
 * Describes the work steps that make one piece of an article, sawing and welding, and gathers them
 * in a list that the article questions for its kerf and for whether it is sawn. A sawing job does
 * not know the piece length itself; it looks it up among its parent nodes whenever its name is
 * asked for. Comparison runs down the class hierarchy, each level checking its base first and then
 * its own values. The list adds up or takes the maximum over its jobs, hands out jobs by kind and
 * appends copies of another list.
 */
#include "k40/ausgabe/material/Tk40ArtikelJob.h"

#include "k40/intf/Ik40Artikel.h"
#include "k40/intf/Ik40ArtikelMenge.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Format.h"

#include <algorithm>
#include <typeinfo>

using namespace nlib;

namespace k40 {

namespace {

/// A size in millimetres; the bare number when it has no length unit.
double ArtikelJobMillimetres(const TSIValue& AGroesse)
{
    try {
        return AGroesse.ValueAs(u"mm");
    } catch (const std::exception&) {
        // Keeps GetName from throwing when the article's size has no length unit.
        return AGroesse.Value;
    }
}

} // namespace

bool Tk40ArtikelJob::IsSimilar(const TNLCustomObject* AOther) const
{
    // Compares the dynamic types exactly, so a plain sawing job and a mitre job are never alike.
    // The overrides rely on this: once it has passed, their static_cast to their own class is
    // valid.
    return AOther && typeid(*AOther) == typeid(*this);
}

bool Tk40SaegenArtikelJob::IsSimilar(const TNLCustomObject* AOther) const
{
    if (!Tk40ArtikelJob::IsSimilar(AOther))
        return false;
    const auto* other = static_cast<const Tk40SaegenArtikelJob*>(AOther);
    // The values are compared without tolerance, so even a tiny difference in length keeps two
    // jobs apart.
    return FSaegeLaenge == other->FSaegeLaenge && FSaegeHoehe == other->FSaegeHoehe &&
           FSchnittbreite == other->FSchnittbreite && FNachBrennschneiden == other->FNachBrennschneiden;
}

double Tk40SaegenArtikelJob::BauteilLaenge() const
{
    // The whole parent chain is searched for an article first, and only then for an
    // Ik40ArtikelMenge. An article therefore wins even if the other kind of node is the nearer
    // ancestor.
    for (TNLCustomNode* p = Parent(); p; p = p->Parent())
        if (auto* artikel = dynamic_cast<Ik40Artikel*>(p))
            return ArtikelJobMillimetres(artikel->GetGroesse());
    for (TNLCustomNode* p = Parent(); p; p = p->Parent())
        if (auto* menge = dynamic_cast<Ik40ArtikelMenge*>(p))
            return ArtikelJobMillimetres(menge->GetGroesse());
    // Without such an ancestor, as for a job outside any tree, the name shows a length of 0.
    return 0.0;
}

QString Tk40SaegenArtikelJob::GetName() { return Format(u"Sägen %.2f mm", {BauteilLaenge()}); }

bool Tk40GehrungSaegenArtikelJob::IsSimilar(const TNLCustomObject* AOther) const
{
    return Tk40SaegenArtikelJob::IsSimilar(AOther) &&
           FSaegeWinkel == static_cast<const Tk40GehrungSaegenArtikelJob*>(AOther)->FSaegeWinkel;
}

// The horizontal and vertical variants replace only this text. Each format must take the length
// first and the angle second, as GetName passes them: 500 and 45 give "Sägen 500.00 mm Gehrung
// 45°".
QString Tk40GehrungSaegenArtikelJob::NameFormat() const { return QStringLiteral("Sägen %.2f mm Gehrung %.0f°"); }

QString Tk40GehrungSaegenArtikelJob::GetName() { return Format(NameFormat(), {BauteilLaenge(), FSaegeWinkel}); }

QString Tk40HorizGehrungSaegenArtikelJob::NameFormat() const
{
    return QStringLiteral("Sägen %.2f mm Gehrung horizontal %.0f°");
}

bool Tk40VertiGehrungSaegenArtikelJob::IsSimilar(const TNLCustomObject* AOther) const
{
    // The offset does not appear in the name, so two jobs with the same name can still differ
    // here.
    return Tk40GehrungSaegenArtikelJob::IsSimilar(AOther) &&
           FFertigungsOffset == static_cast<const Tk40VertiGehrungSaegenArtikelJob*>(AOther)->FFertigungsOffset;
}

QString Tk40VertiGehrungSaegenArtikelJob::NameFormat() const
{
    return QStringLiteral("Sägen %.2f mm Gehrung vertikal %.0f°");
}

QString Tk40SchweissenArtikelJob::GetName() { return Format(u"Schweißen %.0f mm", {FNahtLaenge}); }

bool Tk40ArtikelJobList::GetIsSaegen() const
{
    // One sawing job is enough; an empty list counts as not sawn.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Job(i)->IsSaegen())
            return true;
    return false;
}

double Tk40ArtikelJobList::GetSchnittBreite() const
{
    double sum = 0.0;
    // Adds the kerf of each job, since each cut takes its own material: two cuts of 3 mm cost 6 mm
    // per piece. An empty list gives 0.
    for (int32_t i = 0; i < GetCount(); ++i)
        sum += Job(i)->SchnittBreite();
    return sum;
}

double Tk40ArtikelJobList::GetMaxSaegeHoehe() const
{
    // Starting at 0 makes 0 the answer for an empty list; GetMaxSaegeLaenge works the same way.
    double result = 0.0;
    for (int32_t i = 0; i < GetCount(); ++i)
        result = std::max(result, Job(i)->SaegeHoehe());
    return result;
}

double Tk40ArtikelJobList::GetMaxSaegeLaenge() const
{
    double result = 0.0;
    for (int32_t i = 0; i < GetCount(); ++i)
        result = std::max(result, Job(i)->SaegeLaenge());
    return result;
}

bool Tk40ArtikelJobList::IsSimilar(const TNLCustomObject* AOther) const
{
    const auto* other = dynamic_cast<const Tk40ArtikelJobList*>(AOther);
    // Equal counts must be established first, because the loop uses one index for both lists.
    if (!other || other->GetCount() != GetCount())
        return false;
    // Jobs are compared position by position, so the same jobs in another order are not similar.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (!Job(i)->IsSimilar(other->Job(i)))
            return false;
    return true;
}

void Tk40ArtikelJobList::IterateSaegenIntf(const Tk40SaegenArtikelJobIntfMethode& AMethod)
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Job(i)->IsSaegen())
            if (auto* job = dynamic_cast<Ik40SaegenArtikelJob*>(Job(i)))
                AMethod(job);
}

void Tk40ArtikelJobList::IterateSchweissenIntf(const Tk40SchweissenArtikelJobIntfMethode& AMethod)
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Job(i)->IsSchweissen())
            if (auto* job = dynamic_cast<Ik40SchweissenArtikelJob*>(Job(i)))
                AMethod(job);
}

void Tk40ArtikelJobList::Assign(const Tk40ArtikelJobList& ASource)
{
    // The count is fixed before the loop. If a list is assigned to itself, GetCount grows with
    // each Add, yet the loop still ends after the original jobs: 2 become 4.
    const int32_t count = ASource.GetCount();
    for (int32_t i = 0; i < count; ++i)
        Add(ASource.Job(i)->Clone(this));
}

} // namespace k40

// Stands at global scope with the qualified class name, which is why the namespace is closed
// before it and reopened after it.
NL_INSTANTIATE_LIST_NODE(k40::Tk40ArtikelJob)

namespace k40 {

NL_REGISTER_CLASS(Tk40ArtikelJob, "K40.Ausgabe.Material.Artikel") {}

NL_REGISTER_CLASS(Tk40SaegenArtikelJob, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40SaegenArtikelJob;
    c.Field(u"FSaegeLaenge", &C::FSaegeLaenge).IO();
    c.Field(u"FSaegeHoehe", &C::FSaegeHoehe).IO();
    c.Field(u"FSchnittbreite", &C::FSchnittbreite).IO();
    c.Field(u"FNachBrennschneiden", &C::FNachBrennschneiden).IO();
    c.Property(u"SaegeLaenge", &C::GetSaegeLaenge, &C::SetSaegeLaenge);
    c.Property(u"SaegeHoehe", &C::GetSaegeHoehe, &C::SetSaegeHoehe);
    c.Property(u"Schnittbreite", &C::Schnittbreite, &C::SetSchnittbreite);
    c.Property(u"NachBrennschneiden", &C::NachBrennschneiden, &C::SetNachBrennschneiden);
}

// Lists only the field this class adds; the sawing values are registered with
// Tk40SaegenArtikelJob.
NL_REGISTER_CLASS(Tk40GehrungSaegenArtikelJob, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40GehrungSaegenArtikelJob;
    c.Field(u"FSaegeWinkel", &C::FSaegeWinkel).IO();
    c.Property(u"SaegeWinkel", &C::SaegeWinkel, &C::SetSaegeWinkel);
}

NL_REGISTER_CLASS(Tk40HorizGehrungSaegenArtikelJob, "K40.Ausgabe.Material.Artikel") {}

NL_REGISTER_CLASS(Tk40VertiGehrungSaegenArtikelJob, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40VertiGehrungSaegenArtikelJob;
    c.Field(u"FFertigungsOffset", &C::FFertigungsOffset).IO();
    c.Property(u"FertigungsOffset", &C::FertigungsOffset, &C::SetFertigungsOffset);
}

NL_REGISTER_CLASS(Tk40SchweissenArtikelJob, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40SchweissenArtikelJob;
    c.Field(u"FNahtLaenge", &C::FNahtLaenge).IO();
    c.Field(u"FWandst", &C::FWandst).IO();
    c.Property(u"NahtLaenge", &C::NahtLaenge, &C::SetNahtLaenge);
    c.Property(u"Wandst", &C::Wandst, &C::SetWandst);
}

NL_REGISTER_CLASS(Tk40HandSchweissenArtikelJob, "K40.Ausgabe.Material.Artikel") {}

NL_REGISTER_CLASS(Tk40RundschweissmaschineArtikelJob, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40RundschweissmaschineArtikelJob;
    c.Field(u"FIsBogen", &C::FIsBogen).IO();
    c.Property(u"IsBogen", &C::IsBogen, &C::SetIsBogen);
}

NL_REGISTER_CLASS(Tk40StutzenaufsetzenSchweissenArtikelJob, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40StutzenaufsetzenSchweissenArtikelJob;
    c.Field(u"FStutzenHoehe", &C::FStutzenHoehe).IO();
    c.Property(u"StutzenHoehe", &C::StutzenHoehe, &C::SetStutzenHoehe);
}

NL_REGISTER_CLASS(Tk40ArtikelJobList, "K40.Ausgabe.Material.Artikel") {}

// Touches each class registered above; a new job class needs a line here besides its own
// registration block.
void RegisterTypesOfTk40ArtikelJob()
{
    TypeOf<Tk40ArtikelJob>();
    TypeOf<Tk40SaegenArtikelJob>();
    TypeOf<Tk40GehrungSaegenArtikelJob>();
    TypeOf<Tk40HorizGehrungSaegenArtikelJob>();
    TypeOf<Tk40VertiGehrungSaegenArtikelJob>();
    TypeOf<Tk40SchweissenArtikelJob>();
    TypeOf<Tk40HandSchweissenArtikelJob>();
    TypeOf<Tk40RundschweissmaschineArtikelJob>();
    TypeOf<Tk40StutzenaufsetzenSchweissenArtikelJob>();
    TypeOf<Tk40ArtikelJobList>();
}

} // namespace k40
