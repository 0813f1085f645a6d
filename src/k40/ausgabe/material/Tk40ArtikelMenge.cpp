/*
 * Computes what a number of equal pieces consumes in material and renders it as text. The job list
 * decides whether the pieces are sawn and how wide the kerf is; count and size supply the rest.
 * Nothing derived is stored, so changing the count, the size or a job shows up in the next total
 * or text. The text methods turn a failed calculation into "err", while GetGesamt lets the
 * exception through to its caller.
 */
#include "k40/ausgabe/material/Tk40ArtikelMenge.h"

#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

using namespace nlib;

namespace k40 {

namespace {

// Takes a callable rather than a value so that the calculation itself runs inside the try block.
template<class F> QString ArtikelMengeSafeText(F&& compute)
{
    try {
        return ArtikelValueText(compute());
    } catch (const std::exception&) {
        return QStringLiteral("err");
    }
}

} // namespace

// The job list exists from construction on and is deleted by the destructor, so the other methods
// use it without a null check.
Tk40ArtikelMenge::Tk40ArtikelMenge(TNLCustomNode* parent) : TNLCustomNode(parent), FJobList(new Tk40ArtikelJobList(this)) {}

Tk40ArtikelMenge::~Tk40ArtikelMenge() { delete FJobList; }

TNLCustomNode* Tk40ArtikelMenge::GetItem(int32_t AIndex) const { return AIndex == 0 ? FJobList : nullptr; }

QString Tk40ArtikelMenge::GetName() { return Format(u"%d x %s", {FAnzahl, GetGroesseText()}); }

// A quantity that has a parent must lie below an article sum, since the number is taken from
// there.
QString Tk40ArtikelMenge::GetArtikelNr() const
{
    if (!Parent())
        return {};
    return FindParentIntf<Ik40ArtikelSumme>()->GetArtikelNr();
}

Ik40ArtikelJobList* Tk40ArtikelMenge::GetJobListIntf() const { return FJobList; }

bool Tk40ArtikelMenge::GetSaegen() const { return FJobList->GetIsSaegen(); }

TSIValue Tk40ArtikelMenge::GetSchnittBreite() const { return TSIValue(FJobList->GetSchnittBreite(), u"mm"); }

// Three sawn pieces of 1000 mm with a 4 mm kerf need (1000 + 4) * 3 = 3012 mm; unsawn they need
// 3000 mm. With a zero size the result is the bare count, without unit.
TSIValue Tk40ArtikelMenge::GetGesamt() const
{
    if (FGroesse.IsZero())
        return TSIValue(double(FAnzahl));
    TSIValue result = GetSaegen() ? (FGroesse + GetSchnittBreite()) * double(FAnzahl) : FGroesse * double(FAnzahl);
    // Matches the plain metre alone, so other units pass through unchanged.
    if (result.UnitExpr.AsText() == u"m")
        result.ConvertTo(u"mm");
    return result;
}

QString Tk40ArtikelMenge::GetGroesseText() const
{
    if (FGroesse.IsZero())
        return {};
    return ArtikelMengeSafeText([this] { return FGroesse; });
}

// Empty for a zero size, although GetGesamt would then answer the count.
QString Tk40ArtikelMenge::GetGesamtText() const
{
    if (FGroesse.IsZero())
        return {};
    return ArtikelMengeSafeText([this] { return GetGesamt(); });
}

QString Tk40ArtikelMenge::GetSaegeschnittText() const
{
    if (!GetSaegen())
        return {};
    return ArtikelMengeSafeText([this] { return GetSchnittBreite(); });
}

// Compares source, count, size and jobs; the kind takes no part.
bool Tk40ArtikelMenge::IsSimilar(const TNLCustomObject* AOther) const
{
    const auto* other = dynamic_cast<const Tk40ArtikelMenge*>(AOther);
    if (!other)
        return false;
    // Comparing sizes in incompatible units raises, which counts as not similar.
    try {
        return FSource == other->FSource && FAnzahl == other->FAnzahl && FGroesse == other->FGroesse &&
               FJobList->IsSimilar(other->FJobList);
    } catch (const std::exception&) {
        return false;
    }
}

NL_REGISTER_CLASS(Tk40ArtikelMenge, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40ArtikelMenge;
    c.Field(u"FSource", &C::FSource).IO();
    c.Field(u"FArtikelKind", &C::FArtikelKind).IO();
    c.Field(u"FAnzahl", &C::FAnzahl).IO();
    c.Field(u"FGroesse", &C::FGroesse).IO();
    c.Field(u"FJobList", &C::FJobList).IO();
    // The first four properties can be set; those from JobList on have a getter alone.
    c.Property(u"Source", &C::GetSource, &C::SetSource);
    c.Property(u"ArtikelKind", &C::ArtikelKind, &C::SetArtikelKind);
    c.Property(u"Anzahl", &C::GetAnzahl, &C::SetAnzahl);
    c.Property(u"Groesse", &C::GetGroesse, &C::SetGroesse);
    c.Property(u"JobList", &C::JobList);
    c.Property(u"ArtikelNr", &C::GetArtikelNr);
    c.Property(u"Saegen", &C::GetSaegen);
    c.Property(u"SchnittBreite", &C::GetSchnittBreite);
    c.Property(u"Gesamt", &C::GetGesamt);
    c.Property(u"AnzahlText", &C::GetAnzahlText);
    c.Property(u"GroesseText", &C::GetGroesseText);
    c.Property(u"SaegeschnittText", &C::GetSaegeschnittText);
    c.Property(u"GesamtText", &C::GetGesamtText);
}

void RegisterTypesOfTk40ArtikelMenge() { TypeOf<Tk40ArtikelMenge>(); }

} // namespace k40
