// Material articles and their jobs on parts of the real catalogue classes, linked from under a
// module as the output group links them.

#include "k40/K40Fixtures.h"

#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40ArtikelMenge.h"
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using nlib::TSIValue;

namespace k40::test {
namespace k40artikeltest {
namespace {

/// The tube "R-100" bought by the metre at 5 kg/m and the socket "M-1" counted in pieces at
/// 0.2 kg each; the module that links them and one list the articles live in.
class ArtikelFixture : public ::testing::Test {
protected:
    // Both parts get their master-data weight before ResetStammdaten runs. The weights expected
    // throughout, 5,000 kg/m for the tube and 0.2 kg for each socket, rest on these values, so
    // changing a number here shifts nearly every weight and total below.
    ArtikelFixture()
    {
        rohr->SetArtikelNr(u"R-100"_s);
        rohr->SetMELager(tdb40::Tk40MengenEinheit::M);
        rohr->SetMEPreis(tdb40::Tk40MengenEinheit::M);
        rohr->SetStammdatenGewicht(5);
        rohr->ResetStammdaten();
        muffe->SetArtikelNr(u"M-1"_s);
        muffe->SetMELager(tdb40::Tk40MengenEinheit::Stueck);
        muffe->SetMEPreis(tdb40::Tk40MengenEinheit::Stueck);
        muffe->SetStammdatenGewicht(0.2);
        muffe->ResetStammdaten();
        // The parts' own document: links under it hold them, as the database's lists do.
        for (tdb40::TTDBBauteil* part : {static_cast<tdb40::TTDBBauteil*>(rohr), static_cast<tdb40::TTDBBauteil*>(muffe)}) {
            // Each link has the document as its owner, but the fixture also keeps its pointer,
            // because the destructor has to delete the links itself at a fixed moment.
            auto* link = new nlib::TNLLink<tdb40::TTDBBauteil>(tdb.get());
            link->SetTypedObject(part);
            holders.push_back(link);
        }
        modul->SetTDB(tdb.get());
        list = modul->AddChild<Tk40ArtikelList>();
    }
    // The body runs before any member is destroyed, so both steps happen while tdb is still alive.
    // After the reset, list points to nothing and must not be used. Deleting the links afterwards
    // lets go of the parts, and tdb, declared first, is destroyed last.
    ~ArtikelFixture() override
    {
        modul.reset();
        for (auto* link : holders)
            delete link;
    }

    // Every article gets the source text "Test" and no special kind; the sums and similarity tests
    // rely on that source. The list keeps the article, so callers use the returned pointer without
    // deleting it.
    Tk40Artikel* Add(tdb40::TTDBBauteil* part, int32_t anzahl, const TSIValue& groesse, int32_t abschn = 0)
    {
        return list->AddArtikel(abschn, part, anzahl, groesse, u"Test"_s, Tk40ArtikelKind::None);
    }
    // Appends one saw job to the given list. The downcast holds because the object is created from
    // the same type it is cast to. The default length and height serve tests where only the kerf
    // matters.
    static void Saw(Tk40ArtikelJobList* jobs, double kerf, double laenge = 100, double hoehe = 60)
    {
        auto* job = static_cast<Tk40SaegenArtikelJob*>(jobs->Add(&nlib::TypeOf<Tk40SaegenArtikelJob>()));
        job->SetSchnittbreite(kerf);
        job->SetSaegeLaenge(laenge);
        job->SetSaegeHoehe(hoehe);
    }

    // The document frees the parts when its links let them go; the module goes first.
    std::unique_ptr<nlib::TNLOwner> tdb = std::make_unique<nlib::TNLOwner>();
    // The two parts are plain pointers that the fixture never deletes, since their lifetime hangs
    // on the links in holders.
    tdb40::TBauNahtlosStahlRohr* rohr = new tdb40::TBauNahtlosStahlRohr;
    tdb40::TBauMuffe* muffe = new tdb40::TBauMuffe;
    std::unique_ptr<TestModul> modul = std::make_unique<TestModul>();
    std::vector<nlib::TNLCustomLink*> holders;
    Tk40ArtikelList* list = nullptr;
};

// Returns the message of a raised nlib::Exception, or an empty string when f returns normally.
// Comparing with QString() therefore tells whether something was raised. An exception of another
// type is not caught here and fails the test.
QString MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const nlib::Exception& e) {
        return e.Message();
    }
    return {};
}

// The unit alone picks the number of decimals: none for mm and for no unit, one for kg/m², two for
// money and litres, three for m and kg, four for m². A value without a unit keeps the separating
// blank, hence "7 " with a trailing space.
TEST(ArtikelValueText, DecimalsFollowTheUnit)
{
    struct Case {
        const char16_t* unit;
        double value;
        const char16_t* text;
    } cases[] = {
        {u"", 7.4, u"7 "},           {u"m", 1.23456, u"1,235 m"},    {u"m²", 0.123456, u"0,1235 m²"},
        {u"mm", 3617.6, u"3618 mm"}, {u"kg", 12.4305, u"12,431 kg"}, {u"kg/m", 5, u"5,000 kg/m"},
        {u"kg/mm", 0.005, u"0,005 kg/mm"}, {u"kg/m²", 7.85, u"7,9 kg/m²"}, {u"€", 3.456, u"3,46 €"},
        {u"€/m", 2, u"2,00 €/m"},    {u"€/mm", 0.5, u"0,50 €/mm"},   {u"€/kg", 1.5, u"1,50 €/kg"},
        {u"l", 1.5, u"1,50 l"},
    };
    for (const Case& c : cases) {
        // Names the unit in a failure message, since all cases share the one expectation below.
        SCOPED_TRACE(QString::fromUtf16(c.unit).toStdString());
        EXPECT_EQ(ArtikelValueText(TSIValue(c.value, c.unit)), QString::fromUtf16(c.text));
    }
}

// The two kerfs add up to 6 mm, and each piece carries them: 3 x (1200 + 6) = 3618 mm. At 5 kg/m
// that gives 3.618 x 5 = 18.09 kg. The size text itself stays at 1200 mm without kerf.
TEST_F(ArtikelFixture, TotalOfAPartBySizeCarriesTheKerfOfEveryPiece)
{
    Tk40Artikel* a = Add(rohr, 3, TSIValue(1200, u"mm"));
    Saw(a->JobList(), 3);
    Saw(a->JobList(), 3);
    EXPECT_EQ(a->GetQuantumMode(), tdb40::TTDBQuantumMode::Size);
    EXPECT_EQ(a->GetGesamtText(), u"3618 mm"_s);
    EXPECT_EQ(a->GetGroesseText(), u"1200 mm"_s);
    EXPECT_EQ(a->GetSchnittBreiteText(), u"6 mm"_s);
    EXPECT_EQ(a->GetGesamtGewichtText(), u"18,090 kg"_s);
    EXPECT_EQ(a->GetEinzelGewichtText(), u"5,000 kg/m"_s);
    // The same total as above, expressed in metres, the tube's stock unit, instead of millimetres.
    EXPECT_EQ(a->GetLagerGroesseText(), u"3,618 m"_s);

    // A zero size is no quantity, whatever the count.
    a->SetGroesse(TSIValue());
    EXPECT_EQ(a->GetGesamtText(), u"0 "_s);
}

// For a part counted in pieces the total is the bare count, and the weight is 4 x 0.2 = 0.8 kg.
// The 50 mm are stored from the start but stay out of the texts until a saw job exists.
TEST_F(ArtikelFixture, APiecePartCountsPiecesAndShowsItsSizeOnlyWhenSawn)
{
    Tk40Artikel* a = Add(muffe, 4, TSIValue(50, u"mm"));
    EXPECT_EQ(a->GetGesamtText(), u"4 "_s);
    EXPECT_EQ(a->GetGroesseText(), QString());
    EXPECT_EQ(a->GetSchnittBreiteText(), QString());
    EXPECT_EQ(a->GetGesamtGewichtText(), u"0,800 kg"_s);
    Saw(a->JobList(), 2.5);
    EXPECT_EQ(a->GetGroesseText(), u"50 mm"_s);
    // The kerf of 2.5 mm is rounded up for display because millimetres show no decimals. It does
    // not enter the total, which stays at 4 pieces.
    EXPECT_EQ(a->GetSchnittBreiteText(), u"3 mm"_s);
    EXPECT_EQ(a->GetGesamtText(), u"4 "_s);
}

// An article added straight to the list has no part. Its getters must still answer with empty or
// zero texts rather than fail, and its count starts at 1.
TEST_F(ArtikelFixture, AnArticleWithoutPartAnswersNeutralValues)
{
    auto* a = static_cast<Tk40Artikel*>(list->Add());
    EXPECT_EQ(a->GetName(), u"<Artikel>"_s);
    EXPECT_EQ(a->GetArtikelNr(), QString());
    EXPECT_EQ(a->GetEinzelGewichtText(), u"0,000 kg"_s);
    EXPECT_EQ(a->GetGesamtPreisText(), u"0,00 €"_s);
    EXPECT_EQ(a->GetAnzahlText(), QString());
    EXPECT_EQ(a->GetGroesseText(), QString());
    EXPECT_FALSE(a->GetKaufteil());
    // The job list is the article's single child item, present even before any job is added.
    EXPECT_EQ(a->GetCount(), 1);
    EXPECT_EQ(a->GetItem(0), a->JobList());
    // A count written to an article without quantity mode is ignored.
    a->SetAnzahlText(u"5"_s);
    EXPECT_EQ(a->GetAnzahl(), 1);
}

// Written texts are converted into the unit the size already has: 1,2 m becomes 1200 and the unit
// stays mm. Comma and point both work as the decimal sign, and a number without a unit ends up in
// mm too.
TEST_F(ArtikelFixture, WrittenSizeTextsConvertOrRaiseLeavingTheSize)
{
    Tk40Artikel* a = Add(rohr, 1, TSIValue(100, u"mm"));
    for (const QString& text : {u"1,2 m"_s, u"1.2 m"_s, u"1200"_s}) {
        SCOPED_TRACE(text.toStdString());
        a->SetGroesseText(text);
        EXPECT_DOUBLE_EQ(a->GetGroesse().Value, 1200);
        EXPECT_EQ(a->GetGroesse().UnitExpr.AsText(), u"mm"_s);
    }
    // Both a unit of another dimension and a text that is no number raise before anything is
    // stored, so the 1200 mm set by the loop must survive. Only the unit error has its wording
    // checked.
    EXPECT_TRUE(MessageOf([&] { a->SetGroesseText(u"5 kg"_s); }).startsWith(u"Konvertierung der Einheit nicht möglich"_s));
    EXPECT_NE(MessageOf([&] { a->SetGroesseText(u"abc"_s); }), QString());
    EXPECT_DOUBLE_EQ(a->GetGroesse().Value, 1200);
    EXPECT_EQ(a->GetGesamtText(), u"1200 mm"_s);

    // A fractional count raises and leaves the old count of 1 in place; it is neither rounded nor
    // cut off.
    EXPECT_NE(MessageOf([&] { a->SetAnzahlText(u"2,5"_s); }), QString());
    EXPECT_EQ(a->GetAnzahl(), 1);
    a->SetAnzahlText(u"4"_s);
    EXPECT_EQ(a->GetAnzahlText(), u"4"_s);

    // A foreign unit set directly shows "err" in the derived texts instead of raising.
    a->SetGroesse(TSIValue(5, u"kg"));
    EXPECT_EQ(a->GetGesamtText(), u"err"_s);
    EXPECT_EQ(a->GetGesamtGewichtText(), u"err"_s);
}

// The saw names convert the article's 1.5 m to millimetres with two decimals. Angles and seam
// lengths are shown as whole numbers, so 22.5 appears as 23° and 314.16 as 314 mm.
TEST_F(ArtikelFixture, JobNamesShowThePieceAndTheirValues)
{
    Tk40Artikel* a = Add(rohr, 1, TSIValue(1.5, u"m"));
    Tk40ArtikelJobList* jobs = a->JobList();
    auto* saw = static_cast<Tk40SaegenArtikelJob*>(jobs->Add(&nlib::TypeOf<Tk40SaegenArtikelJob>()));
    auto* horiz = static_cast<Tk40HorizGehrungSaegenArtikelJob*>(jobs->Add(&nlib::TypeOf<Tk40HorizGehrungSaegenArtikelJob>()));
    horiz->SetSaegeWinkel(45);
    auto* verti = static_cast<Tk40VertiGehrungSaegenArtikelJob*>(jobs->Add(&nlib::TypeOf<Tk40VertiGehrungSaegenArtikelJob>()));
    verti->SetSaegeWinkel(30);
    // The offset changes the length shown in this job's name: it reads 15,00 mm, while the other
    // saw jobs show the 1500,00 mm of the article.
    verti->SetFertigungsOffset(15);
    auto* gehrung = static_cast<Tk40GehrungSaegenArtikelJob*>(jobs->Add(&nlib::TypeOf<Tk40GehrungSaegenArtikelJob>()));
    gehrung->SetSaegeWinkel(22.5);
    auto* weld = static_cast<Tk40RundschweissmaschineArtikelJob*>(jobs->Add(&nlib::TypeOf<Tk40RundschweissmaschineArtikelJob>()));
    weld->SetNahtLaenge(314.16);
    EXPECT_EQ(saw->GetName(), u"Sägen 1500,00 mm"_s);
    EXPECT_EQ(horiz->GetName(), u"Sägen 1500,00 mm Gehrung horizontal 45°"_s);
    EXPECT_EQ(verti->GetName(), u"Sägen 15,00 mm Gehrung vertikal 30°"_s);
    EXPECT_EQ(gehrung->GetName(), u"Sägen 1500,00 mm Gehrung 23°"_s);
    EXPECT_EQ(weld->GetName(), u"Schweißen 314 mm"_s);
    EXPECT_EQ(jobs->GetName(), u"ArtikelJobList"_s);
    EXPECT_FALSE(weld->IsSaegen());
    EXPECT_TRUE(weld->IsSchweissen());
    EXPECT_FALSE(saw->IsBrennen());

    // A saw job under a quantity takes the quantity's size; one in no article none.
    Tk40ArtikelMenge menge;
    menge.SetGroesse(TSIValue(500, u"mm"));
    Saw(menge.JobList(), 3);
    // The job holds no piece length of its own; the 500 mm come from the quantity that owns its
    // job list.
    EXPECT_EQ(menge.JobList()->Job(0)->GetName(), u"Sägen 500,00 mm"_s);
    Tk40SaegenArtikelJob alone;
    EXPECT_EQ(alone.BauteilLaenge(), 0.0);
}

// The kerfs are summed over the saw jobs, 3 + 4.24 = 7.24, while height and length are separate
// maxima: 80 comes from the second saw job and 141.42 from the first. The weld job in between
// contributes nothing, and an empty list answers 0.
TEST_F(ArtikelFixture, JobListTotalsAndIterations)
{
    Tk40ArtikelJobList jobs;
    EXPECT_EQ(jobs.GetMaxSaegeHoehe(), 0.0);
    EXPECT_FALSE(jobs.GetIsSaegen());
    Saw(&jobs, 3, 141.42, 60);
    jobs.Add(&nlib::TypeOf<Tk40HandSchweissenArtikelJob>());
    Saw(&jobs, 4.24, 100, 80);
    EXPECT_TRUE(jobs.GetIsSaegen());
    EXPECT_DOUBLE_EQ(jobs.GetSchnittBreite(), 7.24);
    EXPECT_DOUBLE_EQ(jobs.GetMaxSaegeHoehe(), 80);
    EXPECT_DOUBLE_EQ(jobs.GetMaxSaegeLaenge(), 141.42);
    int saws = 0;
    int welds = 0;
    // Each iteration hands out only the jobs that offer its interface, so the callbacks need no
    // type check of their own.
    jobs.IterateSaegenIntf([&](Ik40SaegenArtikelJob* job) { saws += job->GetSchnittbreite() > 0 ? 1 : 0; });
    jobs.IterateSchweissenIntf([&](Ik40SchweissenArtikelJob*) { ++welds; });
    EXPECT_EQ(saws, 2);
    EXPECT_EQ(welds, 1);
}

TEST_F(ArtikelFixture, SimilarityOfJobsListsAndArticles)
{
    // Each call builds a fresh job. The temporaries in the expectations live until the end of
    // their full expression, which is long enough for IsSimilar to use the raw pointer.
    auto saw = [](bool brenn) {
        auto job = std::make_unique<Tk40SaegenArtikelJob>();
        job->SetSaegeLaenge(100);
        job->SetSchnittbreite(3);
        job->SetNachBrennschneiden(brenn);
        return job;
    };
    EXPECT_TRUE(saw(false)->IsSimilar(saw(false).get()));
    EXPECT_FALSE(saw(false)->IsSimilar(saw(true).get())) << "flame-cutting flag differs";
    Tk40HorizGehrungSaegenArtikelJob horiz;
    EXPECT_FALSE(saw(false)->IsSimilar(&horiz)) << "another class";
    Tk40HandSchweissenArtikelJob w1, w2;
    w1.SetNahtLaenge(100);
    w2.SetNahtLaenge(200);
    EXPECT_TRUE(w1.IsSimilar(&w2)) << "weld values are not compared";
    Tk40RundschweissmaschineArtikelJob rund;
    EXPECT_FALSE(w1.IsSimilar(&rund));

    Tk40ArtikelJobList l1, l2;
    EXPECT_TRUE(l1.IsSimilar(&l2));
    Saw(&l1, 3);
    // Both lists end up with the same two jobs, a saw cut and a hand weld, but in opposite order,
    // which is enough to make them differ.
    l1.Add(&nlib::TypeOf<Tk40HandSchweissenArtikelJob>());
    l2.Add(&nlib::TypeOf<Tk40HandSchweissenArtikelJob>());
    Saw(&l2, 3);
    EXPECT_FALSE(l1.IsSimilar(&l2)) << "order counts";

    Tk40Artikel* a = Add(rohr, 2, TSIValue(500, u"mm"));
    Saw(a->JobList(), 3);
    // Copying an article also copies its jobs as new objects, so later changes to one job list do
    // not reach the other.
    Tk40Artikel* b = list->AddArtikel(a);
    EXPECT_EQ(b->GetSource(), QString()) << "the copy takes everything but the source";
    EXPECT_EQ(b->JobList()->GetCount(), 1);
    EXPECT_NE(b->JobList()->Job(0), a->JobList()->Job(0));
    EXPECT_FALSE(b->IsSimilar(a));
    // The source is part of the comparison. Once it matches, the two articles are similar although
    // they are distinct objects with distinct jobs.
    b->SetSource(a->GetSource());
    EXPECT_TRUE(b->IsSimilar(a));
    b->SetGroesse(TSIValue(0.5, u"m"));
    EXPECT_TRUE(b->IsSimilar(a)) << "sizes compare by value";
    // Sizes whose units cannot be converted into each other count as different; the comparison
    // answers false instead of raising.
    b->SetGroesse(TSIValue(5, u"kg"));
    EXPECT_FALSE(b->IsSimilar(a));
}

// --- lists and quantities ------------------------------------------------------------------------

TEST_F(ArtikelFixture, QuantitiesMergeBySectionPartAndKind)
{
    Tk40ArtikelMenge sawn;
    sawn.SetAnzahl(2);
    sawn.SetGroesse(TSIValue(500, u"mm"));
    Saw(sawn.JobList(), 3);
    Tk40ArtikelMenge whole;
    whole.SetAnzahl(1);
    whole.SetGroesse(TSIValue(1.2, u"m"));
    EXPECT_EQ(whole.GetGesamt().UnitExpr.AsText(), u"mm"_s) << "metres come out as millimetres";
    Tk40ArtikelMenge drei, vier;
    drei.SetAnzahl(3);
    vier.SetAnzahl(4);

    list->AddArtikelMenge(0, rohr, &sawn);
    list->AddArtikelMenge(0, rohr, &whole);
    list->AddArtikelMenge(0, muffe, &drei);
    list->AddArtikelMenge(0, muffe, &vier);
    // The same quantity object is passed in again for another section. The list takes over its
    // numbers and leaves the object to the test, so reuse does not disturb the earlier entry.
    list->AddArtikelMenge(1, muffe, &vier);
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->Artikel(0)->GetGroesseText(), u"2206 mm"_s);
    EXPECT_EQ(list->Artikel(0)->GetAnzahl(), 1);
    EXPECT_EQ(list->Artikel(0)->JobList()->GetCount(), 0);
    EXPECT_EQ(list->Artikel(1)->GetAnzahl(), 7);
    EXPECT_EQ(list->Artikel(2)->GetAnzahl(), 4);
    EXPECT_TRUE(list->Contained(1, u"M-1"_s));
    EXPECT_FALSE(list->Contained(2, u"M-1"_s));
    EXPECT_EQ(list->Find(0, u"m-1"_s, Tk40ArtikelKind::None), nullptr) << "article numbers match exactly";
    EXPECT_EQ(list->Find(0, u"M-1"_s, Tk40ArtikelKind::Huelse), nullptr);

    // Section -1 merges across sections; another kind stays apart.
    auto& parts = *modul->AddChild<Tk40ArtikelList>();
    parts.AddArtikelMenge(-1, muffe, &drei);
    parts.AddArtikelMenge(-1, muffe, &vier);
    // Changing the kind of the quantity afterwards does not touch the article it was merged into,
    // which keeps its 7 pieces.
    vier.SetArtikelKind(Tk40ArtikelKind::Huelse);
    parts.AddArtikelMenge(-1, muffe, &vier);
    ASSERT_EQ(parts.GetCount(), 2);
    EXPECT_EQ(parts.Artikel(0)->GetAnzahl(), 7);
    EXPECT_EQ(parts.Artikel(1)->GetArtikelKind(), Tk40ArtikelKind::Huelse);

    // 2206 mm at 5 kg/m and 11 sockets at 0.2 kg.
    bool valid = false;
    EXPECT_NEAR(list->GetSummeGewicht(&valid).ValueAs(u"kg"), 11.03 + 2.2, 1e-9);
    EXPECT_TRUE(valid);
}

// Lines merge only when length and jobs agree: the 500 mm pieces give 2 + 1 = 3, and the 600 mm
// piece gets its own line. The quantity of 5 pieces has no saw job and is left out altogether.
// Unlike in the plain list, the size stays at 500 mm and the job is kept.
TEST_F(ArtikelFixture, TheSawListKeepsOneLinePerPieceLengthAndJobs)
{
    auto* saege = modul->AddChild<Tk40SaegelisteArtikelList>();
    // The quantities built here are destroyed at the end of each calling statement, so the list
    // must not hold on to them.
    auto menge = [&](int32_t anzahl, double laenge, bool sawn) {
        auto m = std::make_unique<Tk40ArtikelMenge>();
        m->SetAnzahl(anzahl);
        m->SetGroesse(TSIValue(laenge, u"mm"));
        if (sawn)
            Saw(m->JobList(), 3);
        return m;
    };
    saege->AddArtikelMenge(0, rohr, menge(2, 500, true).get());
    saege->AddArtikelMenge(0, rohr, menge(1, 600, true).get());
    saege->AddArtikelMenge(0, rohr, menge(1, 500, true).get());
    saege->AddArtikelMenge(0, rohr, menge(5, 500, false).get());
    ASSERT_EQ(saege->GetCount(), 2);
    EXPECT_EQ(saege->Artikel(0)->GetAnzahl(), 3);
    EXPECT_EQ(saege->Artikel(0)->GetGroesseText(), u"500 mm"_s);
    EXPECT_EQ(saege->Artikel(0)->JobList()->GetCount(), 1);
    EXPECT_EQ(saege->Artikel(1)->GetAnzahl(), 1);
    EXPECT_EQ(saege->GetName(), u"Sägeliste"_s);
}

// The tube weighs 1 m x 5 = 5 kg and the sockets 2 x 0.2 = 0.4 kg, together 5.4 kg. Lengths and
// pieces can be mixed in one total as long as each weight comes out in kg.
TEST_F(ArtikelFixture, TotalsOfIncompatibleWeightsAreZeroAndNotValid)
{
    Add(rohr, 1, TSIValue(1000, u"mm"));
    Add(muffe, 2, TSIValue());
    bool valid = false;
    EXPECT_NEAR(list->GetSummeGewicht(&valid).ValueAs(u"kg"), 5.4, 1e-9);
    EXPECT_TRUE(valid);
    // A part weighed per area but counted in pieces: its weight cannot be added. The module
    // holds it alone, since it is in no document.
    auto* blech = new tdb40::TBauMuffe;
    blech->SetArtikelNr(u"B-1"_s);
    blech->SetMELager(tdb40::Tk40MengenEinheit::Stueck);
    blech->SetSpezifischesGewicht(TSIValue(7.85, u"kg/m²"));
    Add(blech, 2, TSIValue());
    // One weight that cannot be added voids the whole total: the result is 0 kg, not the 5.4 kg of
    // the other articles. Callers must look at the flag to tell this from a list that really
    // weighs nothing.
    const TSIValue sum = list->GetSummeGewicht(&valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ArtikelValueText(sum), u"0,000 kg"_s);
    // The flag is optional; without it the same zero comes back.
    EXPECT_EQ(list->GetSummeGewicht().Value, 0.0);
}

// The names belong to the classes, so lists standing alone with no module above them already
// answer them.
TEST(ArtikelListNames, TheNamedKindsCarryTheirNames)
{
    EXPECT_EQ(Tk40ProductArtikelList().GetName(), u"Produkt Artikel"_s);
    EXPECT_EQ(Tk40ZusatzArtikelList().GetName(), u"Zusatz Artikel"_s);
    EXPECT_EQ(Tk40BauZugabeArtikelList().GetName(), u"Bauteilzugabe Artikel"_s);
    EXPECT_EQ(Tk40StuecklisteArtikelList().GetName(), u"Stückliste"_s);
    EXPECT_EQ(Tk40KalkulationlisteArtikelList().GetName(), u"Kalkulationliste"_s);
    EXPECT_EQ(Tk40ArtikelSummeList().GetName(), u"Artikel Summen"_s);
}

// --- sums ---------------------------------------------------------------------------------------

TEST_F(ArtikelFixture, SumsGatherArticlesByPartAndSection)
{
    auto* summen = modul->AddChild<Tk40ArtikelSummeList>();
    Tk40Artikel* r = Add(rohr, 2, TSIValue(500, u"mm"));
    Saw(r->JobList(), 3);
    summen->AddArtikel(r, QString());
    summen->AddArtikel(Add(rohr, 1, TSIValue(1.2, u"m")), u"Zugabe"_s);
    summen->AddArtikel(Add(muffe, 3, TSIValue(), 0), QString());
    summen->AddArtikel(Add(muffe, 4, TSIValue(), 2), QString());
    summen->AddArtikel(Add(muffe, 5, TSIValue(), 0), QString());
    summen->AddArtikel(static_cast<Tk40Artikel*>(list->Add()), QString());
    ASSERT_EQ(summen->GetCount(), 3);
    Tk40ArtikelSumme* rs = summen->Find(0, u"R-100"_s);
    ASSERT_NE(rs, nullptr);
    ASSERT_EQ(rs->GetCount(), 2);
    // An empty source argument falls back to the article's own source, "Test"; a given one, as in
    // the next entry, takes its place.
    EXPECT_EQ(rs->GetArtikelMenge(0)->GetSource(), u"Test"_s);
    EXPECT_EQ(rs->GetArtikelMenge(1)->GetSource(), u"Zugabe"_s);
    EXPECT_EQ(rs->GetArtikelMenge(1)->GetGroesseText(), u"1200 mm"_s);
    EXPECT_EQ(rs->GetArtikelMenge(0)->GetArtikelNr(), u"R-100"_s);
    EXPECT_EQ(rs->GetArtikelMenge(0)->GetName(), u"2 x 500 mm"_s);
    EXPECT_TRUE(rs->GetSaegen());
    // The sum adds kerf the same way as the article does: 2 x 503 + 1200 = 2206 mm.
    EXPECT_EQ(rs->GetSummeText(), u"2206 mm"_s);
    EXPECT_EQ(summen->Find(0, u"M-1"_s)->GetSummeText(), u"8 "_s);
    // The numbers follow the order in which the sums were created, starting at 1, so the socket of
    // section 2 is third.
    EXPECT_EQ(summen->Find(2, u"M-1"_s)->GetNr(), 3);
    EXPECT_EQ(rs->SortValue(), u"0030_R-100"_s);
    // The section is not part of the sort value, so sums of the same part in different sections
    // compare as equal.
    EXPECT_EQ(summen->Find(2, u"M-1"_s)->SortValue(), summen->Find(0, u"M-1"_s)->SortValue());

    // Quantities in incompatible units: the total raises, its text shows "err".
    rs->AddArtikelMenge(1, TSIValue(5, u"kg"), nullptr, Tk40ArtikelKind::None, QString());
    EXPECT_NE(MessageOf([&] { rs->GetSumme(); }), QString());
    EXPECT_EQ(rs->GetSummeText(), u"err"_s);
}

// The sort value is a four-digit position of the part's kind, an underscore and the article
// number. The leading zeros make text order match number order, as 0005 comes before 0030. Kind
// outranks article number, which is why Z-9 sorts before A-1 and A-1 before A-0.
TEST(ArtikelSummeSortValue, PartsSortByKindThenArticleNumber)
{
    tdb40::TBauSonderBogen bogen;
    bogen.SetArtikelNr(u"Z-9"_s);
    tdb40::TBauReduzierungKonz reduzierung;
    reduzierung.SetArtikelNr(u"A-1"_s);
    tdb40::TBauPUIsoRundMittelst iso;
    iso.SetArtikelNr(u"A-0"_s);
    tdb40::TBauVierkantrohr profil;
    profil.SetArtikelNr(u"VK-40"_s);
    tdb40::TBauRohr unlisted;
    unlisted.SetArtikelNr(u"X-1"_s);
    // A missing part still yields a usable key, with the same 9999 prefix as a part whose class
    // has no listed position.
    EXPECT_EQ(ArtikelSummeSortValue(nullptr), u"9999_999999999999"_s);
    EXPECT_EQ(ArtikelSummeSortValue(&profil), u"0005_VK-40"_s);
    EXPECT_EQ(ArtikelSummeSortValue(&unlisted), u"9999_X-1"_s) << "ancestors' classes do not count";
    EXPECT_LT(ArtikelSummeSortValue(&bogen), ArtikelSummeSortValue(&reduzierung));
    EXPECT_LT(ArtikelSummeSortValue(&reduzierung), ArtikelSummeSortValue(&iso));
    EXPECT_EQ(ArtikelSummeKindPos(u"TBauDivers"_s), 68);
    EXPECT_EQ(ArtikelSummeKindPos(u"TBauDoppelkammerStange"_s), 0);
}

} // namespace
} // namespace k40artikeltest
} // namespace k40::test
