/*
 * Derives a module's material lists on demand and keeps them until they are dropped. An accessor
 * goes through Built, which makes its list on first use and returns the stored one afterwards. The
 * product list is gathered from the cut list and the section nodes, which call back into
 * AddArtikel and the job methods here. It feeds the allowances together with the extra articles,
 * these three feed the sums, and the other lists are filtered from the sums or from Saegeliste.
 * Builders pull in what they read, so callers need no order, but AddArtikel only works once the
 * product list exists.
 */
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"

#include "k40/intf/Ik40Modul.h"
#include "k40/intf/Ik40TDBData.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/IK40FertProfilzuschnitt.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40ArtikelMenge.h"
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLSVAction.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"

#include <QHash>
#include <QList>
#include <cmath>
#include <numbers>

using namespace nlib;

namespace k40 {

namespace {

// The tolerance is absolute, so it catches nothing but rounding residue: 0.001 still counts as a
// real value. A NaN fails the comparison and is therefore not zero.
bool MaterialGrpIsZero(double v) { return std::fabs(v) <= 1e-12; }

/// The parts database the module plans with; none outside a module or before it is loaded.
tdb40::TTDBRoot* MaterialGrpTDBRoot(const TNLCustomNode* AGrp)
{
    auto* modul = AGrp->FindParentIntfOrNil<Ik40Modul>();
    if (!modul)
        return nullptr;
    // The database hangs on the module's application type, not on the module itself. Callers must
    // expect null at each stage and then do without database values.
    Ik40TDBData* data = GetTDBDataIntf(modul->GetApplTyp());
    return data ? data->TDBRoot() : nullptr;
}

/// Every quantity of every sum that has a part and passes the tests, merged into the list.
template<class SumTest, class MengeTest>
void MaterialGrpMerge(Tk40ArtikelList& AList, Tk40ArtikelSummeList& ASummen, bool AAcrossSections, SumTest&& ASumTest,
                      MengeTest&& AMengeTest)
{
    // Sums are visited in the order MakeArtikelSummeList sorted them. The sum test runs once per
    // sum and can reject all its quantities at once; the quantity test then decides one by one, so
    // a sum may contribute just some of its quantities.
    for (int32_t i = 0; i < ASummen.GetCount(); ++i) {
        Tk40ArtikelSumme* summe = ASummen.GetArtikelSumme(i);
        tdb40::TTDBBauteil* part = summe->GetTDBBauteil();
        if (!part || !ASumTest(*summe, *part))
            continue;
        for (int32_t j = 0; j < summe->GetCount(); ++j) {
            Tk40ArtikelMenge* menge = summe->GetArtikelMenge(j);
            // With section -1 the entries no longer differ by section. A part used in sections 0
            // and 2 is handed over as (-1, part) both times when merging across sections,
            // otherwise as (0, part) and (2, part).
            if (AMengeTest(*menge))
                AList.AddArtikelMenge(AAcrossSections ? -1 : summe->GetAbschnIndex(), part, menge);
        }
    }
}

// Filters one finished article list into another, visiting the source in its own order. The source
// must be a different list from the target, because the loop reads the source's count again on
// each pass.
template<class Test> void MaterialGrpCopy(Tk40ArtikelList& AList, const Tk40ArtikelList& ASource, Test&& ATest)
{
    for (int32_t i = 0; i < ASource.GetCount(); ++i)
        if (ATest(*ASource.Artikel(i)))
            AList.AddArtikel(ASource.Artikel(i));
}

const auto kMaterialGrpAllSums = [](const Tk40ArtikelSumme&, tdb40::TTDBBauteil&) { return true; };
const auto kMaterialGrpAllMengen = [](const Tk40ArtikelMenge&) { return true; };
// Tests the quantity, not the part: a part that is partly sawn and partly used whole still gets
// its whole pieces into the list.
const auto kMaterialGrpUnsawn = [](const Tk40ArtikelMenge& m) { return !m.GetSaegen(); };

} // namespace

Tk40MaterialAusgabeGrp::Tk40MaterialAusgabeGrp(TNLCustomNode* parent) : TNLCustomNode(parent) {}

// The derived lists go first, then the two lists they were built from. Lists that were never
// requested are null, and deleting null does nothing.
Tk40MaterialAusgabeGrp::~Tk40MaterialAusgabeGrp()
{
    DropDerived();
    delete FProductArtikelList;
    delete FZusatzArtikelList;
}

// Exposes the lists as child nodes by fixed position without building them: a slot whose list has
// not been requested yet yields null, so callers must check the result even for a valid index.
TNLCustomNode* Tk40MaterialAusgabeGrp::GetItem(int32_t AIndex) const
{
    TNLCustomNode* const items[] = {
        FZusatzArtikelList, FProductArtikelList, FBauZugabeArtikelList, FArtikelSummeList, FStueckliste, FSaegeliste,
        FKalkulationList, FKammerprofilList, FInterneFertigungList, FIsolierungList, FLagerteileList, FZubehoerList,
        FBestellungList, FZwischenrohreList, FHuelsenList, FZugankerList, FSaegeteileList, FFertigteileList,
    };
    // The bound is written out and must match the number of entries above. A further list also
    // needs its place in DropDerived and in the class registration, or it would outlive a change
    // of its sources.
    return AIndex >= 0 && AIndex < 18 ? items[AIndex] : nullptr;
}

// Builds a list at most once per lifetime of its field. ABuild is the Make method that fills the
// new list, and it may call other accessors, which nest further builds inside this one. AName is
// for lists that share the plain Tk40ArtikelList class and have no name of their own to tell them
// apart.
template<class L> L* Tk40MaterialAusgabeGrp::Built(L*& AField, void (Tk40MaterialAusgabeGrp::*ABuild)(L&), const QString& AName)
{
    if (AField)
        return AField;
    // Lives until the function returns, so notifications stay suspended for the whole build,
    // including the lists that are built inside it.
    TNLSuspendNotification quiet;
    auto* list = new L(this);
    if (!AName.isEmpty())
        list->SetName(AName);
    // The field is set before the build, so the lists it reads see it and never build it twice.
    AField = list;
    // An error from the builder reaches the caller unchanged. As the field is null again by then,
    // the next access starts a new build instead of finding a list with missing entries.
    try {
        (this->*ABuild)(*list);
    } catch (...) {
        // A half-built list must not be returned later as if it were complete.
        if (AField == list)
            AField = nullptr;
        delete list;
        throw;
    }
    return list;
}

// The first call walks the whole model; later calls just return the pointer. The list belongs to
// this node and is deleted by Clear, so the pointer must not be kept beyond that. The accessors
// below work the same way, apart from which call drops their list.
Tk40ProductArtikelList* Tk40MaterialAusgabeGrp::ProductArtikelList()
{
    return Built(FProductArtikelList, &Tk40MaterialAusgabeGrp::MakeProductArtikelList);
}
Tk40ZusatzArtikelList* Tk40MaterialAusgabeGrp::ZusatzArtikelList()
{
    return Built(FZusatzArtikelList, &Tk40MaterialAusgabeGrp::MakeZusatzArtikelList);
}
Tk40BauZugabeArtikelList* Tk40MaterialAusgabeGrp::BauZugabeArtikelList()
{
    return Built(FBauZugabeArtikelList, &Tk40MaterialAusgabeGrp::MakeBauZugabeArtikelList);
}
Tk40ArtikelSummeList* Tk40MaterialAusgabeGrp::ArtikelSummeList()
{
    return Built(FArtikelSummeList, &Tk40MaterialAusgabeGrp::MakeArtikelSummeList);
}
Tk40StuecklisteArtikelList* Tk40MaterialAusgabeGrp::Stueckliste()
{
    return Built(FStueckliste, &Tk40MaterialAusgabeGrp::MakeStueckliste);
}
Tk40SaegelisteArtikelList* Tk40MaterialAusgabeGrp::Saegeliste()
{
    return Built(FSaegeliste, &Tk40MaterialAusgabeGrp::MakeSaegeliste);
}
Tk40KalkulationlisteArtikelList* Tk40MaterialAusgabeGrp::Kalkulationliste()
{
    return Built(FKalkulationList, &Tk40MaterialAusgabeGrp::MakeKalkulationliste);
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::KammerprofilList()
{
    // From here on the lists are plain Tk40ArtikelList objects, so the name passed along is what
    // identifies them.
    return Built(FKammerprofilList, &Tk40MaterialAusgabeGrp::MakeKammerprofilList, QStringLiteral("Kammerprofile"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::InterneFertigungList()
{
    return Built(FInterneFertigungList, &Tk40MaterialAusgabeGrp::MakeInterneFertigungList, QStringLiteral("interne Fertigung"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::IsolierungList()
{
    return Built(FIsolierungList, &Tk40MaterialAusgabeGrp::MakeIsolierungList, QStringLiteral("Isolierung"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::LagerteileList()
{
    return Built(FLagerteileList, &Tk40MaterialAusgabeGrp::MakeLagerteileList, QStringLiteral("Lagerteile"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::ZubehoerList()
{
    return Built(FZubehoerList, &Tk40MaterialAusgabeGrp::MakeZubehoerList, QStringLiteral("Zubehör"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::BestellungList()
{
    return Built(FBestellungList, &Tk40MaterialAusgabeGrp::MakeBestellungList, QStringLiteral("Bestellung"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::ZwischenrohreList()
{
    return Built(FZwischenrohreList, &Tk40MaterialAusgabeGrp::MakeZwischenrohreList, QStringLiteral("Zwischenrohre"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::HuelsenList()
{
    return Built(FHuelsenList, &Tk40MaterialAusgabeGrp::MakeHuelsenList, QStringLiteral("Hülsen"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::ZugankerList()
{
    return Built(FZugankerList, &Tk40MaterialAusgabeGrp::MakeZugankerList, QStringLiteral("Zuganker"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::SaegeteileList()
{
    return Built(FSaegeteileList, &Tk40MaterialAusgabeGrp::MakeSaegeteileList, QStringLiteral("Sägeteile"));
}
Tk40ArtikelList* Tk40MaterialAusgabeGrp::FertigteileList()
{
    return Built(FFertigteileList, &Tk40MaterialAusgabeGrp::MakeFertigteileList, QStringLiteral("Fertigteile"));
}

// The interface getters return the same objects as the accessors and build them just the same.
// Asking for an interface is therefore not a cheap test of whether a list exists.
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetProductArtikelListIntf() { return ProductArtikelList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetZusatzArtikelListIntf() { return ZusatzArtikelList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetBauZugabeArtikelListIntf() { return BauZugabeArtikelList(); }
Ik40ArtikelSummeList* Tk40MaterialAusgabeGrp::GetArtikelSummeListIntf() { return ArtikelSummeList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetStuecklisteIntf() { return Stueckliste(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetSaegelisteIntf() { return Saegeliste(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetKalkulationlisteIntf() { return Kalkulationliste(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetKammerprofilListIntf() { return KammerprofilList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetInterneFertigungListIntf() { return InterneFertigungList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetIsolierungListIntf() { return IsolierungList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetLagerteileListIntf() { return LagerteileList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetZubehoerListIntf() { return ZubehoerList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetBestellungListIntf() { return BestellungList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetZwischenrohreListIntf() { return ZwischenrohreList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetHuelsenListIntf() { return HuelsenList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetZugankerListIntf() { return ZugankerList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetSaegeteileListIntf() { return SaegeteileList(); }
Ik40ArtikelList* Tk40MaterialAusgabeGrp::GetFertigteileListIntf() { return FertigteileList(); }

// The totals are a by-product of building the calculation list, so this call is made for its
// effect: it computes them on first use and costs nothing while the list exists. The three getters
// below rely on the same step.
TSIValue Tk40MaterialAusgabeGrp::GetSummeGewicht()
{
    Kalkulationliste();
    return FSummeGewicht;
}

TSIValue Tk40MaterialAusgabeGrp::GetSummePreis()
{
    Kalkulationliste();
    return FSummePreis;
}

// False when at least one article had no weight, a weight of zero or one that could not be added.
// The total is then a lower figure made from the remaining articles.
bool Tk40MaterialAusgabeGrp::GetSummeGewichtValid()
{
    Kalkulationliste();
    return FSummeGewichtValid;
}

bool Tk40MaterialAusgabeGrp::GetSummePreisValid()
{
    Kalkulationliste();
    return FSummePreisValid;
}

// Removes what depends on the extra articles, directly or through the sums. The product list
// stays, as it comes from the model alone, and the extra articles stay because they are a source.
// Pointers handed out earlier for the dropped lists are dangling afterwards.
void Tk40MaterialAusgabeGrp::DropDerived()
{
    // Takes the field by reference, since it must become null as well: Built treats a non-null
    // field as a finished list and would otherwise return the deleted one.
    auto drop = [](auto*& field) {
        delete field;
        field = nullptr;
    };
    drop(FBauZugabeArtikelList);
    drop(FArtikelSummeList);
    drop(FStueckliste);
    drop(FSaegeliste);
    drop(FKalkulationList);
    drop(FKammerprofilList);
    drop(FInterneFertigungList);
    drop(FIsolierungList);
    drop(FLagerteileList);
    drop(FZubehoerList);
    drop(FBestellungList);
    drop(FZwischenrohreList);
    drop(FHuelsenList);
    drop(FZugankerList);
    drop(FSaegeteileList);
    drop(FFertigteileList);
}

// Goes one step further than DropDerived and removes the product list too, so the next access
// walks the model again. The extra articles survive, because no builder could restore them. The
// totals are reset here as their list is gone.
void Tk40MaterialAusgabeGrp::Clear()
{
    DropDerived();
    delete FProductArtikelList;
    FProductArtikelList = nullptr;
    FSummeGewicht.Clear();
    FSummePreis.Clear();
    FSummeGewichtValid = false;
    FSummePreisValid = false;
}

// The allowances and sums contain the extra articles, so they and their dependants have to be
// rebuilt. Keeping the product list saves another walk through the model.
void Tk40MaterialAusgabeGrp::ZusatzChanged() { DropDerived(); }

// --- builders ---------------------------------------------------------------------------------

void Tk40MaterialAusgabeGrp::MakeProductArtikelList(Tk40ProductArtikelList& AList)
{
    AList.DeleteAll();
    // The cutting width must be known before the first article arrives, because the saw jobs take
    // their value from FDefaultSchnittBreite while the list is being filled. Without a database or
    // a saw list the previous value stays in force.
    if (tdb40::TTDBRoot* root = MaterialGrpTDBRoot(this))
        if (root->MaschineGrp() && root->MaschineGrp()->SaegeList())
            FDefaultSchnittBreite = root->MaschineGrp()->SaegeList()->StandardSchnittbreite();
    auto* modul = FindParentIntfOrNil<Ik40Modul>();
    Ik40Product* product = modul ? modul->GetProductIntf() : nullptr;
    Ik40AbschnittList* abschnitte = product ? product->GetAbschnittListIntf() : nullptr;
    // Set before the cut list contributes: articles it hands in through AddArtikel belong to no
    // section and carry -1.
    FTempAbschnIndex = -1;
    if (!product)
        return;
    // Asking for the cut list builds it, so the material list and the cut list stem from the
    // same state of the model.
    if (IK40FertProfilzuschnitt* zuschnitt = modul->GetProfilzuschnittIntf())
        zuschnitt->FillArtikelData(this, product);
    // Without sections the list holds just what the cut list contributed, which is a valid result
    // and no error.
    if (!abschnitte)
        return;
    // Every article carries the index of the section whose nodes handed it in; outside the
    // walk the index is -1 again, also when a node's contribution raises.
    ScopeExit resetIndex([this] { FTempAbschnIndex = -1; });
    // The walk over nodes needs the concrete list class. Another implementation of the interface
    // makes the cast null, and the loop condition then skips the walk.
    auto* list = dynamic_cast<Tk40AbschnittList*>(abschnitte);
    for (int32_t i = 0; list && i < list->GetAbschnittCount(); ++i) {
        Tk40Abschnitt* abschnitt = list->GetAbschnitt(i);
        if (!abschnitt)
            continue;
        // The position in the section list is stored, not a running number of the sections found.
        // With a null entry at 1, the sections beside it keep the indices 0 and 2.
        FTempAbschnIndex = i;
        abschnitt->IterateNodes(
            [this](TNLCustomNode* ANode) {
                // Nodes that do not implement the interface have no material and are passed over.
                // The others call AddArtikel on this object, which reads FTempAbschnIndex, so the
                // index has to be set before the walk starts.
                if (auto* node = dynamic_cast<Ik40NodeArtikel*>(ANode))
                    node->FillArtikelData(this);
            },
            true);
    }
}

// There is nothing to derive for the extra articles, so a newly made list stays empty here. Its
// content is source data, which is why DropDerived and Clear leave it alone.
void Tk40MaterialAusgabeGrp::MakeZusatzArtikelList(Tk40ZusatzArtikelList& AList) { Q_UNUSED(AList); }

// Adds the parts that other parts bring with them. For each article of the product and extra
// lists, the allowance table is searched for its part, and each allowance found becomes an article
// in the same section. Allowances of allowances are not followed, because the list being built is
// not one of its own sources.
void Tk40MaterialAusgabeGrp::MakeBauZugabeArtikelList(Tk40BauZugabeArtikelList& AList)
{
    AList.DeleteAll();
    tdb40::TTDBRoot* root = MaterialGrpTDBRoot(this);
    tdb40::TTDBBauteilZugabe* zugaben = root && root->BauteilGrp() ? root->BauteilGrp()->BauteilZugabe() : nullptr;
    if (!zugaben)
        return;
    // Each entry of the table is reached through its link into the database; the entries are
    // resolved once per build and found by their part's link ID, not walked once per article
    // (a product hands in hundreds). Same entries in table order as the table's own iteration.
    QHash<int64_t, QList<tdb40::TTDBBZBauteil*>> eintraege;
    // A part may occur in several table entries, so they are collected in a list per link ID and
    // all of them apply. A hash with single values would keep the last one alone.
    for (int32_t i = 0; i < zugaben->GetCount(); ++i)
        if (tdb40::TTDBBZBauteil* eintrag = zugaben->GetListItem(i))
            eintraege[eintrag->BauteilLink()->ID()].append(eintrag);
    auto iterateZugabe = [&](tdb40::TTDBBauteil* APart, const auto& AMethod) {
        const auto it = eintraege.constFind(APart->LinkID());
        if (it == eintraege.constEnd())
            return;
        for (tdb40::TTDBBZBauteil* eintrag : *it)
            for (int32_t j = 0; j < eintrag->GetCount(); ++j)
                AMethod(eintrag->GetListItem(j));
    };
    auto add = [&](Tk40Artikel& artikel) {
        tdb40::TTDBBauteil* part = artikel.GetTDBBauteil();
        if (!part)
            return;
        iterateZugabe(part, [&](tdb40::TTDBBZZugabe* zugabe) {
            tdb40::TTDBBauteil* z = zugabe->Bauteil();
            if (!z)
                return;
            const QString unit = z->SIUnitIntern().AsText();
            switch (z->QuantumMode()) {
            case tdb40::TTDBQuantumMode::Piece: {
                // Piece parts are counted: factor and summand give the pieces per article, rounded
                // before multiplying. Factor 2 and summand 1 make 3 per article, so 4 articles
                // need 12. The size plays no part and is passed as 0 in the part's unit.
                const int64_t per = Round(zugabe->Factor() + zugabe->Summand());
                AList.AddArtikel(artikel.GetAbschnIndex(), z, int32_t(per * artikel.GetAnzahl()), TSIValue(0.0, unit), QString(),
                                 Tk40ArtikelKind::None);
                break;
            }
            case tdb40::TTDBQuantumMode::Size:
            case tdb40::TTDBQuantumMode::Part: {
                // Sized parts keep the article's count and change its size instead. The summand is
                // added to the bare number, so the conversion has to come first: 2000 mm with
                // factor 1.1 becomes 2200 mm, then 2.2 m, and a summand of 0.1 gives 2.3 m.
                // Without a unit, the summand counts in the article's own unit.
                TSIValue groesse = artikel.GetGroesse() * zugabe->Factor();
                if (!unit.isEmpty())
                    groesse.ConvertTo(unit);
                groesse.Value += zugabe->Summand();
                AList.AddArtikel(artikel.GetAbschnIndex(), z, artikel.GetAnzahl(), groesse, QString(), Tk40ArtikelKind::None);
                break;
            }
            case tdb40::TTDBQuantumMode::None:
                break;
            }
        });
    };
    // Both accessors build their list if needed. The product articles come first, and extra
    // articles receive allowances exactly as product articles do.
    for (Tk40ArtikelList* source : {static_cast<Tk40ArtikelList*>(ProductArtikelList()), static_cast<Tk40ArtikelList*>(ZusatzArtikelList())})
        for (int32_t i = 0; i < source->GetCount(); ++i)
            add(*source->Artikel(i));
}

// Brings the three sources together; the lists below draw on the result. Product articles pass an
// empty source and so keep their own, while the other two groups are labelled with where they came
// from.
void Tk40MaterialAusgabeGrp::MakeArtikelSummeList(Tk40ArtikelSummeList& AList)
{
    AList.DeleteAll();
    Tk40ArtikelList* product = ProductArtikelList();
    for (int32_t i = 0; i < product->GetCount(); ++i)
        AList.AddArtikel(product->Artikel(i), QString());
    Tk40ArtikelList* zusatz = ZusatzArtikelList();
    for (int32_t i = 0; i < zusatz->GetCount(); ++i)
        AList.AddArtikel(zusatz->Artikel(i), QStringLiteral("Zusatz Artikel"));
    Tk40ArtikelList* zugabe = BauZugabeArtikelList();
    for (int32_t i = 0; i < zugabe->GetCount(); ++i)
        AList.AddArtikel(zugabe->Artikel(i), QStringLiteral("Bauteil Zugabe Artikel"));
    // Sorting waits until all sources are in, since each of them can open new sums. The keys start
    // with a four-digit kind position, so comparing text gives numeric order: "0003_" comes before
    // "0012_", and classes outside the order follow with "9999_". Within a kind the article number
    // decides.
    AList.SortList([](TNLCustomNode* a, TNLCustomNode* b) {
        return QString::compare(static_cast<Tk40ArtikelSumme*>(a)->SortValue(), static_cast<Tk40ArtikelSumme*>(b)->SortValue(),
                                Qt::CaseInsensitive);
    });
}

// The parts list ignores sections: what several sections use of a part is entered under the common
// section -1.
void Tk40MaterialAusgabeGrp::MakeStueckliste(Tk40StuecklisteArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(AList, *ArtikelSummeList(), true, kMaterialGrpAllSums, kMaterialGrpAllMengen);
}

// Takes the same quantities as the parts list but keeps the sections apart. Several lists below
// copy from this one, so a change to its selection reaches them as well.
void Tk40MaterialAusgabeGrp::MakeSaegeliste(Tk40SaegelisteArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(AList, *ArtikelSummeList(), false, kMaterialGrpAllSums, kMaterialGrpAllMengen);
}

// Fills the list and computes the totals in the same pass, which is why the total getters go
// through this list. For an empty list both totals are 0 and count as valid.
void Tk40MaterialAusgabeGrp::MakeKalkulationliste(Tk40KalkulationlisteArtikelList& AList)
{
    AList.DeleteAll();
    FSummeGewicht = TSIValue(0.0, u"kg");
    FSummePreis = TSIValue(0.0, u"€");
    FSummeGewichtValid = true;
    FSummePreisValid = true;
    MaterialGrpMerge(AList, *ArtikelSummeList(), false, kMaterialGrpAllSums, kMaterialGrpAllMengen);
    for (int32_t i = 0; i < AList.GetCount(); ++i) {
        Tk40Artikel* artikel = AList.Artikel(i);
        // A value that cannot be computed or added is left out, and its total no longer counts
        // as complete.
        try {
            const TSIValue gewicht = artikel->GetGesamtGewicht();
            // A weight of zero is taken as a missing figure. Articles weighing 4, 0 and 6 kg give
            // a total of 10 kg that is marked as incomplete.
            if (MaterialGrpIsZero(gewicht.Value))
                FSummeGewichtValid = false;
            FSummeGewicht = FSummeGewicht + gewicht;
        } catch (const std::exception&) {
            FSummeGewichtValid = false;
        }
        // The price has its own try block, so a weight that fails neither skips the price nor
        // affects its validity.
        try {
            const TSIValue preis = artikel->GetGesamtPreis();
            if (MaterialGrpIsZero(preis.Value))
                FSummePreisValid = false;
            FSummePreis = FSummePreis + preis;
        } catch (const std::exception&) {
            FSummePreisValid = false;
        }
    }
    // The totals are read in the units they started in.
    FSummeGewicht.ConvertTo(u"kg");
    FSummePreis.ConvertTo(u"€");
}

void Tk40MaterialAusgabeGrp::MakeKammerprofilList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpCopy(AList, *Saegeliste(), [](const Tk40Artikel& a) { return a.GetArtikelKind() == Tk40ArtikelKind::Kammer; });
}

// The exact complement of the Kammerprofile list: each article of Saegeliste lands in one of the
// two, because both test the same kind.
void Tk40MaterialAusgabeGrp::MakeInterneFertigungList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpCopy(AList, *Saegeliste(), [](const Tk40Artikel& a) { return a.GetArtikelKind() != Tk40ArtikelKind::Kammer; });
}

// Decides by the part's group, so a sum is taken or left as a whole. Reading the sums directly
// keeps the result independent of how Saegeliste is filled.
void Tk40MaterialAusgabeGrp::MakeIsolierungList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(
        AList, *ArtikelSummeList(), false,
        [](const Tk40ArtikelSumme&, tdb40::TTDBBauteil& part) { return part.BauteilGruppe() == tdb40::Tk40BauteilGruppe::Isolierung; },
        kMaterialGrpAllMengen);
}

// Two conditions on different levels: the part must be a stock part, and of its quantities those
// that are sawn are left out.
void Tk40MaterialAusgabeGrp::MakeLagerteileList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(
        AList, *ArtikelSummeList(), false, [](const Tk40ArtikelSumme&, tdb40::TTDBBauteil& part) { return part.Lagerkonto(); },
        kMaterialGrpUnsawn);
}

void Tk40MaterialAusgabeGrp::MakeZubehoerList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(
        AList, *ArtikelSummeList(), false,
        [](const Tk40ArtikelSumme&, tdb40::TTDBBauteil& part) { return part.BauteilTyp() == tdb40::Tk40BauteilTyp::Div_Schutzkappe; },
        kMaterialGrpAllMengen);
}

// Built in two passes. Chamber articles that are not stock parts are copied from Saegeliste first;
// the sums then supply the remaining non-stock parts.
void Tk40MaterialAusgabeGrp::MakeBestellungList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpCopy(AList, *Saegeliste(),
                    [](const Tk40Artikel& a) { return a.GetArtikelKind() == Tk40ArtikelKind::Kammer && !a.GetLagerkonto(); });
    Tk40ArtikelSummeList* summen = ArtikelSummeList();
    for (int32_t i = 0; i < summen->GetCount(); ++i) {
        Tk40ArtikelSumme* summe = summen->GetArtikelSumme(i);
        tdb40::TTDBBauteil* part = summe->GetTDBBauteil();
        // The test for an existing entry keeps the first pass from being counted twice. It goes by
        // section and article number, so a sum whose part is already listed in its section is
        // skipped as a whole, while the same part in another section still gets in.
        if (!part || summe->GetLagerkonto() || AList.Contained(summe->GetAbschnIndex(), summe->GetArtikelNr()))
            continue;
        for (int32_t j = 0; j < summe->GetCount(); ++j)
            AList.AddArtikelMenge(summe->GetAbschnIndex(), part, summe->GetArtikelMenge(j));
    }
}

void Tk40MaterialAusgabeGrp::MakeZwischenrohreList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(AList, *ArtikelSummeList(), false, kMaterialGrpAllSums,
                     [](const Tk40ArtikelMenge& m) { return m.ArtikelKind() == Tk40ArtikelKind::Zwischenrohr; });
}

void Tk40MaterialAusgabeGrp::MakeHuelsenList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(AList, *ArtikelSummeList(), false, kMaterialGrpAllSums,
                     [](const Tk40ArtikelMenge& m) { return m.ArtikelKind() == Tk40ArtikelKind::Huelse; });
}

// The kind of an article does not reveal a tie rod, so the test looks at the part's type and needs
// a part to be present.
void Tk40MaterialAusgabeGrp::MakeZugankerList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpCopy(AList, *Saegeliste(), [](const Tk40Artikel& a) {
        tdb40::TTDBBauteil* part = a.GetTDBBauteil();
        return part && part->BauteilTyp() == tdb40::Tk40BauteilTyp::Rhr_Zuganker;
    });
}

// What is left of Saegeliste once chambers, intermediate tubes, sleeves and tie rods are taken
// out. The three lists are fetched before the copy starts, so the filter works on finished lists.
void Tk40MaterialAusgabeGrp::MakeSaegeteileList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    Tk40ArtikelList* saege = Saegeliste();
    Tk40ArtikelList* zwischenrohre = ZwischenrohreList();
    Tk40ArtikelList* huelsen = HuelsenList();
    Tk40ArtikelList* zuganker = ZugankerList();
    MaterialGrpCopy(AList, *saege, [&](const Tk40Artikel& a) {
        if (!a.GetTDBBauteil() || a.GetArtikelKind() == Tk40ArtikelKind::Kammer)
            return false;
        const int32_t abschn = a.GetAbschnIndex();
        const QString nr = a.GetArtikelNr();
        // The comparison uses section and article number, not the kind. If a tube serves as a
        // sleeve in section 2, all articles with its number in section 2 are left out, while those
        // in section 3 remain.
        return !zwischenrohre->Contained(abschn, nr) && !huelsen->Contained(abschn, nr) && !zuganker->Contained(abschn, nr);
    });
}

// Works by exclusion: a part whose group and type are both absent from the test counts as
// finished. A newly introduced group or type therefore shows up here until it is added to the
// test.
void Tk40MaterialAusgabeGrp::MakeFertigteileList(Tk40ArtikelList& AList)
{
    AList.DeleteAll();
    MaterialGrpMerge(
        AList, *ArtikelSummeList(), false,
        [](const Tk40ArtikelSumme&, tdb40::TTDBBauteil& part) {
            using G = tdb40::Tk40BauteilGruppe;
            using T = tdb40::Tk40BauteilTyp;
            const G g = part.BauteilGruppe();
            const T t = part.BauteilTyp();
            // One match is enough to exclude a part, whether by group or by type.
            return g != G::Endboden && g != G::Isolierung && g != G::Konsole && g != G::Profil && g != G::Verteilerkoerper &&
                   t != T::Div_Blechzuschnitt && t != T::Div_Farbe && t != T::Div_Schutzkappe && t != T::Div_VerschlussStopfen;
        },
        kMaterialGrpUnsawn);
}

// --- the article handler ----------------------------------------------------------------------

Tk40Artikel* Tk40MaterialAusgabeGrp::AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const TSIValue& AGroesse,
                                                const QString& ASource, Tk40ArtikelKind AArtikelKind)
{
    // The list is tested but not requested, because asking for it here could start a walk from
    // within a contribution. During the build the field is already set, so contributions arrive.
    // Null is a normal result that the job methods accept, so callers can pass it on without
    // checking.
    if (!FProductArtikelList || AAnzahl == 0 || MaterialGrpIsZero(AGroesse.Value))
        return nullptr;
    return FProductArtikelList->AddArtikel(FTempAbschnIndex, ATDBBauteil, AAnzahl, AGroesse, ASource, AArtikelKind);
}

// For articles without a size. The size test of the other overload must not apply here, as the
// empty value would reject each of them.
Tk40Artikel* Tk40MaterialAusgabeGrp::AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const QString& ASource,
                                                Tk40ArtikelKind AArtikelKind)
{
    if (!FProductArtikelList || AAnzahl == 0)
        return nullptr;
    return FProductArtikelList->AddArtikel(FTempAbschnIndex, ATDBBauteil, AAnzahl, TSIValue(), ASource, AArtikelKind);
}

// Lets a calculation contribute articles under the given source. Actions that do not implement the
// interface, and values without an action, are skipped silently.
void Tk40MaterialAusgabeGrp::AddCalculateArtikel(TNLActionSuperValue* AAction, const QString& ASource)
{
    if (!AAction)
        return;
    if (auto* calculate = dynamic_cast<Ik40CalculateArtikel*>(AAction->Action()))
        calculate->FillArtikelData(this, ASource);
}

namespace {

// The job is created by its type object within the article's job list, which is what makes the
// static cast to J valid. Callers set its values afterwards.
template<class J> J* MaterialGrpAddJob(Tk40Artikel* AArtikel)
{
    return static_cast<J*>(AArtikel->JobList()->Add(&TypeOf<J>()));
}

/// The cosine's magnitude of a mitre angle in degrees, as the chamber ends give it.
double MaterialGrpAbsCos(double AWinkelGrad) { return std::fabs(std::cos(AWinkelGrad * std::numbers::pi / 180.0)); }

} // namespace

// A round section is entered as the square around it, with the diameter as both cut length and cut
// height.
void Tk40MaterialAusgabeGrp::AddSaegenJob(Tk40Artikel* AArtikel, double ADurchm)
{
    if (!AArtikel || MaterialGrpIsZero(ADurchm))
        return;
    auto* job = MaterialGrpAddJob<Tk40SaegenArtikelJob>(AArtikel);
    job->SetSaegeLaenge(ADurchm);
    job->SetSaegeHoehe(ADurchm);
    job->SetSchnittbreite(FDefaultSchnittBreite);
}

void Tk40MaterialAusgabeGrp::AddSaegenJob(Tk40Artikel* AArtikel, double ALaenge, double AHoehe)
{
    // Testing the product covers both dimensions at once: if either is zero, there is nothing to
    // cut and no job is added.
    if (!AArtikel || MaterialGrpIsZero(ALaenge * AHoehe))
        return;
    auto* job = MaterialGrpAddJob<Tk40SaegenArtikelJob>(AArtikel);
    job->SetSaegeLaenge(ALaenge);
    job->SetSaegeHoehe(AHoehe);
    job->SetSchnittbreite(FDefaultSchnittBreite);
}

// The mitre stretches side A and the cutting width, while side B stays as the height. With A = 80,
// B = 50, 60 degrees and a width of 3, the cut is 160 long and 50 high and takes away 6.
void Tk40MaterialAusgabeGrp::AddHorizGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel)
{
    if (!AArtikel || MaterialGrpIsZero(ALaengeA * ALaengeB))
        return;
    const double c = MaterialGrpAbsCos(AWinkel);
    auto* job = MaterialGrpAddJob<Tk40HorizGehrungSaegenArtikelJob>(AArtikel);
    job->SetSaegeLaenge(ALaengeA / c);
    job->SetSaegeHoehe(ALaengeB);
    job->SetSchnittbreite(FDefaultSchnittBreite / c);
    job->SetSaegeWinkel(AWinkel);
}

// Here side B is stretched and A becomes the height, the reverse of the horizontal mitre: A = 80,
// B = 50 and 60 degrees give a cut 100 long and 80 high.
void Tk40MaterialAusgabeGrp::AddVertiGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel,
                                                double AOffset)
{
    if (!AArtikel || MaterialGrpIsZero(ALaengeA * ALaengeB))
        return;
    const double c = MaterialGrpAbsCos(AWinkel);
    auto* job = MaterialGrpAddJob<Tk40VertiGehrungSaegenArtikelJob>(AArtikel);
    job->SetFertigungsOffset(AOffset);
    job->SetSaegeLaenge(ALaengeB / c);
    job->SetSaegeHoehe(ALaengeA);
    job->SetSchnittbreite(FDefaultSchnittBreite / c);
    job->SetSaegeWinkel(AWinkel);
    // The job also changes the article: the offset is added to its size, in millimetres. A size of
    // 1000 mm with an offset of 15 becomes 1015 mm, and a second mitre on the same article adds
    // its own offset on top.
    AArtikel->SetGroesse(AArtikel->GetGroesse() + TSIValue(AOffset, u"mm"));
}

// A seam needs both a length and a wall thickness; if either is zero, no job is added and the
// article stays as it is.
void Tk40MaterialAusgabeGrp::AddHandSchweissenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst)
{
    if (!AArtikel || MaterialGrpIsZero(ANahtLaenge) || MaterialGrpIsZero(AWandst))
        return;
    auto* job = MaterialGrpAddJob<Tk40HandSchweissenArtikelJob>(AArtikel);
    job->SetNahtLaenge(ANahtLaenge);
    job->SetWandst(AWandst);
}

void Tk40MaterialAusgabeGrp::AddRundschweissmaschineJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, bool ABogen)
{
    if (!AArtikel || MaterialGrpIsZero(ANahtLaenge) || MaterialGrpIsZero(AWandst))
        return;
    auto* job = MaterialGrpAddJob<Tk40RundschweissmaschineArtikelJob>(AArtikel);
    job->SetNahtLaenge(ANahtLaenge);
    job->SetWandst(AWandst);
    job->SetIsBogen(ABogen);
}

// Derives the seam from the pipe: its outer circumference is the seam length, and a bend is
// recognised by its class. A null article is dealt with by the overload that is called.
void Tk40MaterialAusgabeGrp::AddRundschweissmaschineJob(Tk40Artikel* AArtikel, tdb40::TBauCustomRohr* ARohr)
{
    if (!ARohr)
        return;
    AddRundschweissmaschineJob(AArtikel, ARohr->AussenUmfang(), ARohr->Wandst(), dynamic_cast<tdb40::TBauBogen*>(ARohr) != nullptr);
}

// Needs the branch height as a third value besides the seam; a zero in any of the three means no
// job.
void Tk40MaterialAusgabeGrp::AddStutzenaufsetzenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, double AStutzenHoehe)
{
    if (!AArtikel || MaterialGrpIsZero(ANahtLaenge) || MaterialGrpIsZero(AWandst) || MaterialGrpIsZero(AStutzenHoehe))
        return;
    auto* job = MaterialGrpAddJob<Tk40StutzenaufsetzenSchweissenArtikelJob>(AArtikel);
    job->SetNahtLaenge(ANahtLaenge);
    job->SetWandst(AWandst);
    job->SetStutzenHoehe(AStutzenHoehe);
}

// The fields give the stored state as it is, whereas the properties go through the accessors, so
// reading a list property may build the list.
NL_REGISTER_CLASS(Tk40MaterialAusgabeGrp, "K40.Ausgabe.Material.Grp")
{
    using C = Tk40MaterialAusgabeGrp;
    c.Field(u"FProductArtikelList", &C::FProductArtikelList).IO();
    c.Field(u"FZusatzArtikelList", &C::FZusatzArtikelList).IO();
    c.Field(u"FBauZugabeArtikelList", &C::FBauZugabeArtikelList).IO();
    c.Field(u"FArtikelSummeList", &C::FArtikelSummeList).IO();
    c.Field(u"FStueckliste", &C::FStueckliste).IO();
    c.Field(u"FSaegeliste", &C::FSaegeliste).IO();
    c.Field(u"FKalkulationList", &C::FKalkulationList).IO();
    c.Field(u"FKammerprofilList", &C::FKammerprofilList).IO();
    c.Field(u"FInterneFertigungList", &C::FInterneFertigungList).IO();
    c.Field(u"FIsolierungList", &C::FIsolierungList).IO();
    c.Field(u"FLagerteileList", &C::FLagerteileList).IO();
    c.Field(u"FZubehoerList", &C::FZubehoerList).IO();
    c.Field(u"FBestellungList", &C::FBestellungList).IO();
    c.Field(u"FZwischenrohreList", &C::FZwischenrohreList).IO();
    c.Field(u"FHuelsenList", &C::FHuelsenList).IO();
    c.Field(u"FZugankerList", &C::FZugankerList).IO();
    c.Field(u"FSaegeteileList", &C::FSaegeteileList).IO();
    c.Field(u"FFertigteileList", &C::FFertigteileList).IO();
    // The totals belong together with FKalkulationList: while that list exists the getters do not
    // compute them again, so whoever restores the list must restore these four values too.
    c.Field(u"FSummeGewicht", &C::FSummeGewicht).IO();
    c.Field(u"FSummePreis", &C::FSummePreis).IO();
    c.Field(u"FSummeGewichtValid", &C::FSummeGewichtValid).IO();
    c.Field(u"FSummePreisValid", &C::FSummePreisValid).IO();
    c.Field(u"FDefaultSchnittBreite", &C::FDefaultSchnittBreite).IO();
    // Registered without IO(), as the index has a meaning only during the walk in
    // MakeProductArtikelList and is -1 outside it.
    c.Field(u"FTempAbschnIndex", &C::FTempAbschnIndex);
    c.Property(u"ProductArtikelList", &C::ProductArtikelList);
    c.Property(u"ZusatzArtikelList", &C::ZusatzArtikelList);
    c.Property(u"BauZugabeArtikelList", &C::BauZugabeArtikelList);
    c.Property(u"ArtikelSummeList", &C::ArtikelSummeList);
    c.Property(u"Stueckliste", &C::Stueckliste);
    c.Property(u"Saegeliste", &C::Saegeliste);
    c.Property(u"Kalkulationliste", &C::Kalkulationliste);
    c.Property(u"KammerprofilList", &C::KammerprofilList);
    c.Property(u"InterneFertigungList", &C::InterneFertigungList);
    c.Property(u"IsolierungList", &C::IsolierungList);
    c.Property(u"LagerteileList", &C::LagerteileList);
    c.Property(u"ZubehoerList", &C::ZubehoerList);
    c.Property(u"BestellungList", &C::BestellungList);
    c.Property(u"ZwischenrohreList", &C::ZwischenrohreList);
    c.Property(u"HuelsenList", &C::HuelsenList);
    c.Property(u"ZugankerList", &C::ZugankerList);
    c.Property(u"SaegeteileList", &C::SaegeteileList);
    c.Property(u"FertigteileList", &C::FertigteileList);
    c.Property(u"SummeGewicht", &C::GetSummeGewicht);
    c.Property(u"SummePreis", &C::GetSummePreis);
    c.Property(u"SummeGewichtValid", &C::GetSummeGewichtValid);
    c.Property(u"SummePreisValid", &C::GetSummePreisValid);
    c.Property(u"DefaultSchnittBreite", &C::GetDefaultSchnittBreite, &C::SetDefaultSchnittBreite);
}

void RegisterTypesOfTk40MaterialAusgabeGrp() { TypeOf<Tk40MaterialAusgabeGrp>(); }

} // namespace k40
