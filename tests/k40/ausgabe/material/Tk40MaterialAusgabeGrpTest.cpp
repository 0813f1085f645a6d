// The material output group on parts of the real catalogue classes: its handler operations,
// the lists it derives on access and what Clear and ZusatzChanged drop.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"

#include <cmath>
#include <memory>
#include <utility>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;
using nlib::TSIValue;

namespace k40::test {
namespace k40materialgrptest {
namespace {

// Drives a material output group through hand-made articles, through the part additions of the
// demo database and through whole products. Articles go into the product list under a section
// index; the derived lists (sums, parts list, saw list, calculation list) are built from it when
// first read and then kept. A change to the input therefore shows only after ZusatzChanged or
// Clear has dropped them. GetItem looks at a stored list without building it, which is how the
// tests tell a dropped list from a rebuilt one. This fixture supplies a tube and a socket with
// known weights, so that totals can be worked out by hand.
class MaterialGrpFixture : public ::testing::Test {
protected:
    // The tube is stocked by the metre at weight 5, the socket by the piece at 0.2, and the
    // default cut is 3 mm wide. The expected sizes and weights of the tests rest on these numbers.
    MaterialGrpFixture()
    {
        rohr->SetArtikelNr(u"R-100"_s);
        rohr->SetMELager(tdb40::Tk40MengenEinheit::M);
        rohr->SetStammdatenGewicht(5);
        rohr->ResetStammdaten();
        muffe->SetArtikelNr(u"M-1"_s);
        muffe->SetMELager(tdb40::Tk40MengenEinheit::Stueck);
        muffe->SetStammdatenGewicht(0.2);
        muffe->ResetStammdaten();
        // Both parts are cast to their common base because a braced list in a range-for needs one
        // element type. The links stay in holders, separate from the module, so the parts do not
        // depend on the articles that use them.
        for (tdb40::TTDBBauteil* part : {static_cast<tdb40::TTDBBauteil*>(rohr), static_cast<tdb40::TTDBBauteil*>(muffe)}) {
            auto* link = new nlib::TNLLink<tdb40::TTDBBauteil>(tdb.get());
            link->SetTypedObject(part);
            holders.push_back(link);
        }
        modul->SetTDB(tdb.get());
        grp = modul->AddChild<Tk40MaterialAusgabeGrp>();
        grp->SetDefaultSchnittBreite(3);
    }
    // The order matters: the module goes first, since its articles still refer to the parts, then
    // the links. The tdb object handed to the links is still there at that point, because members
    // are destroyed after this body has run.
    ~MaterialGrpFixture() override
    {
        modul.reset();
        for (auto* link : holders)
            delete link;
    }

    /// Hands in what two sections' nodes would: a tube sawn twice 500 mm and a socket x 3 in
    /// the first, the tube 1200 mm unsawn and the socket x 4 in the second.
    void HandInTwoSections()
    {
        // This first access builds the product list, which comes out empty because the module has
        // no product. It has to come before the articles are added, so that they land in a list
        // that already exists and is not filled from the model afterwards.
        grp->ProductArtikelList();
        // The temporary index decides which section the following AddArtikel calls belong to; it
        // goes back to -1, meaning no section, once both sections are done.
        grp->SetTempAbschnIndex(0);
        Tk40Artikel* sawn = grp->AddArtikel(rohr, 2, TSIValue(500, u"mm"), u"Abschnitt 1"_s, Tk40ArtikelKind::None);
        // Only this tube gets a saw job. With the default cut of 3 mm each of its two pieces takes
        // 503 mm of tube, which shows up later in the parts list.
        grp->AddSaegenJob(sawn, 100);
        grp->AddArtikel(muffe, 3, u"Abschnitt 1"_s, Tk40ArtikelKind::None);
        grp->SetTempAbschnIndex(1);
        grp->AddArtikel(rohr, 1, TSIValue(1200, u"mm"), u"Abschnitt 2"_s, Tk40ArtikelKind::None);
        grp->AddArtikel(muffe, 4, u"Abschnitt 2"_s, Tk40ArtikelKind::None);
        grp->SetTempAbschnIndex(-1);
        // What was handed in is new: the derived lists are built from it on their next access.
        grp->ZusatzChanged();
    }

    std::unique_ptr<nlib::TNLOwner> tdb = std::make_unique<nlib::TNLOwner>();
    tdb40::TBauNahtlosStahlRohr* rohr = new tdb40::TBauNahtlosStahlRohr;
    tdb40::TBauMuffe* muffe = new tdb40::TBauMuffe;
    std::unique_ptr<TestModul> modul = std::make_unique<TestModul>();
    std::vector<nlib::TNLCustomLink*> holders;
    Tk40MaterialAusgabeGrp* grp = nullptr;
};

// Checks what the handler calls store in an article's job list. Jobs are read back by position, so
// the order of the Add calls below fixes the indexes 0 to 4.
TEST_F(MaterialGrpFixture, HandlerJobsTakeTheirValuesAndSkipZeros)
{
    grp->ProductArtikelList();
    // A count of zero, a length of zero and a missing part each give a null article instead of an
    // entry. AddSaegenJob accepts such a null article, so a caller can pass the result on
    // unchecked.
    EXPECT_EQ(grp->AddArtikel(rohr, 0, TSIValue(100, u"mm"), QString(), Tk40ArtikelKind::Kammer), nullptr);
    EXPECT_EQ(grp->AddArtikel(rohr, 1, TSIValue(0, u"mm"), QString(), Tk40ArtikelKind::Kammer), nullptr);
    EXPECT_EQ(grp->AddArtikel(nullptr, 1, QString(), Tk40ArtikelKind::None), nullptr);
    grp->AddSaegenJob(nullptr, 100);

    Tk40Artikel* a = grp->AddArtikel(rohr, 1, TSIValue(1000, u"mm"), u"Kammer"_s, Tk40ArtikelKind::Kammer);
    ASSERT_NE(a, nullptr);
    // The chamber ends give their mitre angles in degrees.
    const double w = 45;
    const double c = std::cos(std::numbers::pi / 4);
    grp->AddHorizGehrungJob(a, 100, 60, w);
    auto* h = dynamic_cast<Tk40HorizGehrungSaegenArtikelJob*>(a->JobList()->Job(0));
    ASSERT_NE(h, nullptr);
    // A horizontal mitre stretches the cut along the width: 100 / cos 45° = 141.42. The height
    // stays 60, and the cut width grows by the same factor, 3 / cos 45° = about 4.24.
    EXPECT_NEAR(h->GetSaegeLaenge(), 141.42, 0.005);
    EXPECT_DOUBLE_EQ(h->GetSaegeHoehe(), 60);
    EXPECT_NEAR(h->Schnittbreite(), 3 / c, 1e-12);
    EXPECT_NEAR(h->SaegeWinkel(), 45.0, 1e-12);

    // The same job is added twice, once for each end, and both are kept. The last argument is the
    // length that one mitre adds to the article.
    grp->AddVertiGehrungJob(a, 100, 60, w, 15);
    grp->AddVertiGehrungJob(a, 100, 60, w, 15);
    auto* v = dynamic_cast<Tk40VertiGehrungSaegenArtikelJob*>(a->JobList()->Job(1));
    ASSERT_NE(v, nullptr);
    // A vertical mitre swaps the roles: the height is stretched, 60 / cos 45° = about 84.85, and
    // the width of 100 becomes the saw height.
    EXPECT_NEAR(v->GetSaegeLaenge(), 60 / c, 1e-9);
    EXPECT_DOUBLE_EQ(v->GetSaegeHoehe(), 100);
    // 1000 + 15 + 15 = 1030. The horizontal mitre and the cut widths add nothing to this size.
    EXPECT_NEAR(a->GetGroesse().ValueAs(u"mm"), 1030, 1e-9) << "two vertical mitres add their offsets";

    grp->AddSaegenJob(a, 0.0);
    grp->AddSaegenJob(a, 100, 0);
    grp->AddHandSchweissenJob(a, 0, 3);
    grp->AddRundschweissmaschineJob(a, 300, 0, false);
    grp->AddStutzenaufsetzenJob(a, 100, 3, 0);
    // The three jobs are the horizontal mitre and the two vertical ones. Each of the five calls
    // above has one value of zero and leaves the list as it was.
    EXPECT_EQ(a->JobList()->GetCount(), 3) << "zero values add no job";
    grp->AddSaegenJob(a, 88.9);
    grp->AddStutzenaufsetzenJob(a, 100, 3, 40);
    EXPECT_DOUBLE_EQ(a->JobList()->Job(3)->SaegeHoehe(), 88.9);
    // The call gave no cut width, so the job took the group's default of 3.
    EXPECT_DOUBLE_EQ(a->JobList()->Job(3)->SchnittBreite(), 3);
    EXPECT_DOUBLE_EQ(static_cast<Tk40StutzenaufsetzenSchweissenArtikelJob*>(a->JobList()->Job(4))->StutzenHoehe(), 40);
}

// Follows the two sections through the derived lists. The product list keeps every contribution on
// its own, the sums join them per section and article, and the parts list joins them over all
// sections.
TEST_F(MaterialGrpFixture, ListsOfTwoSectionsAndTheirTotals)
{
    HandInTwoSections();
    ASSERT_EQ(grp->ProductArtikelList()->GetCount(), 4);
    // Entries stay in the order they were handed in, so index 2 is the unsawn tube, the first
    // article of the second section.
    EXPECT_EQ(grp->ProductArtikelList()->Artikel(2)->GetAbschnIndex(), 1);

    Tk40ArtikelList* stueck = grp->Stueckliste();
    ASSERT_EQ(stueck->GetCount(), 2);
    // The sums are ordered by part kind: the socket (23) before the seamless tube (30).
    EXPECT_EQ(stueck->Artikel(0)->GetArtikelNr(), u"M-1"_s);
    // 3 + 4 = 7 sockets from both sections. A merged entry belongs to no single section and so
    // carries the index -1.
    EXPECT_EQ(stueck->Artikel(0)->GetAnzahl(), 7);
    EXPECT_EQ(stueck->Artikel(0)->GetAbschnIndex(), -1);
    // 2 x (500 + 3) + 1200 = 2206: the cut width is added for each sawn piece, and the unsawn
    // length goes in as it is.
    EXPECT_EQ(stueck->Artikel(1)->GetGroesseText(), u"2206 mm"_s);

    Tk40ArtikelList* saege = grp->Saegeliste();
    // Only the article with a saw job gets here. It keeps its net length of 500 mm, as the cut
    // width counts for the material needed and not for the finished piece.
    ASSERT_EQ(saege->GetCount(), 1);
    EXPECT_EQ(saege->Artikel(0)->GetAnzahl(), 2);
    EXPECT_EQ(saege->Artikel(0)->GetGroesseText(), u"500 mm"_s);
    EXPECT_EQ(grp->InterneFertigungList()->GetCount(), 1);
    EXPECT_EQ(grp->KammerprofilList()->GetCount(), 0);
    EXPECT_EQ(grp->SaegeteileList()->GetCount(), 1);

    // 2.206 m x 5 = 11.03 for the tube and 7 x 0.2 = 1.4 for the sockets, together 12.43.
    EXPECT_NEAR(grp->GetSummeGewicht().ValueAs(u"kg"), 12.43, 1e-9);
    EXPECT_TRUE(grp->GetSummeGewichtValid());
    EXPECT_FALSE(grp->GetSummePreisValid()) << "the parts carry no price";
    // Two articles in each of two sections make four sums, where the parts list above has two
    // entries.
    EXPECT_EQ(grp->ArtikelSummeList()->GetCount(), 4);
    EXPECT_EQ(grp->KammerprofilList()->GetName(), u"Kammerprofile"_s);
    EXPECT_EQ(grp->GetName(), u"Material"_s);
}

// Reads the total on a group that was handed nothing: it is zero and still valid, since no weight
// is missing from it.
TEST_F(MaterialGrpFixture, AFreshTotalBuildsOnlyWhatItNeeds)
{
    EXPECT_EQ(grp->GetSummeGewicht().ValueAs(u"kg"), 0.0);
    EXPECT_TRUE(grp->GetSummeGewichtValid());
    std::vector<int> built;
    // The loop runs after the total was read and looks through GetItem, which gives null for a
    // list not built yet. Reading through the getters would build the lists and spoil the result.
    for (int i = 0; i < grp->GetCount(); ++i)
        if (grp->GetItem(i))
            built.push_back(i);
    // Extra, product, part additions, sums, calculation list.
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3, 6}));
}

// Separates the two ways of dropping lists. ZusatzChanged drops what is derived and keeps both
// inputs, the product list and the extra list; Clear drops the product list too, but not the extra
// articles entered by hand.
TEST_F(MaterialGrpFixture, ClearKeepsTheExtraListAndZusatzChangedTheProductList)
{
    HandInTwoSections();
    Tk40ArtikelList* zusatz = grp->ZusatzArtikelList();
    zusatz->AddArtikel(0, muffe, 2, TSIValue(), u"Hand"_s, Tk40ArtikelKind::None);
    grp->ZusatzChanged();
    Tk40ArtikelList* product = grp->ProductArtikelList();
    // 3 + 4 from the product and 2 from the extra list make 9.
    EXPECT_EQ(grp->Stueckliste()->Artikel(0)->GetAnzahl(), 9);
    Tk40ArtikelSumme* summe = grp->ArtikelSummeList()->Find(0, u"M-1"_s);
    ASSERT_NE(summe, nullptr);
    // Product contributions come first in a sum, so index 0 holds the 3 sockets of the first
    // section and index 1 the extra 2.
    EXPECT_EQ(summe->GetArtikelMenge(1)->GetSource(), u"Zusatz Artikel"_s);

    grp->ZusatzChanged();
    // The parts list was built a few lines above, so a null here shows that ZusatzChanged dropped
    // it.
    EXPECT_EQ(grp->GetItem(4), nullptr);
    EXPECT_EQ(grp->ProductArtikelList(), product);
    grp->Clear();
    // This has to be checked before ProductArtikelList is called again, because that call builds a
    // new list.
    EXPECT_EQ(grp->GetItem(1), nullptr);
    EXPECT_EQ(grp->ZusatzArtikelList(), zusatz);
    EXPECT_EQ(zusatz->GetCount(), 1);
    EXPECT_EQ(grp->ProductArtikelList()->GetCount(), 0) << "rebuilt from the model";
    // The product is empty now, so the one entry left is the socket from the extra list.
    EXPECT_EQ(grp->Stueckliste()->GetCount(), 1);
}

// A list is put in its field only when its build has succeeded. Otherwise a later read would find
// a half-filled list and take it for complete.
TEST_F(MaterialGrpFixture, ABuildThatFailsKeepsNothing)
{
    HandInTwoSections();
    // One contribution of the tube in a foreign unit: merging it cannot add.
    grp->ProductArtikelList()->AddArtikel(1, rohr, 1, TSIValue(5, u"kg"), QString(), Tk40ArtikelKind::None);
    EXPECT_ANY_THROW(grp->Stueckliste());
    EXPECT_EQ(grp->GetItem(4), nullptr) << "no partial parts list is left in the field";
    EXPECT_ANY_THROW(grp->Stueckliste()) << "the next read builds again";
    // The sums can still be built: the failing addition shows as a text in the tube's sum for
    // section 1, where 1200 mm meets 5 kg. The parts list and the total throw instead.
    EXPECT_EQ(grp->ArtikelSummeList()->Find(1, u"R-100"_s)->GetSummeText(), u"err"_s);
    EXPECT_ANY_THROW(grp->GetSummeGewicht());
    EXPECT_EQ(grp->GetItem(6), nullptr);
}

// Unlike a size that cannot be merged, a weight in another unit does not throw: it is left out of
// the total, and the valid flag tells the reader that something is missing.
TEST_F(MaterialGrpFixture, AWeightThatCannotBeAddedMakesTheTotalIncomplete)
{
    HandInTwoSections();
    // A piece part weighed per area: its weight is no mass. The module alone holds it.
    auto* blech = new tdb40::TBauMuffe;
    blech->SetArtikelNr(u"B-1"_s);
    blech->SetMELager(tdb40::Tk40MengenEinheit::Stueck);
    blech->SetSpezifischesGewicht(TSIValue(7.85, u"kg/m²"));
    grp->ProductArtikelList()->AddArtikel(0, blech, 2, TSIValue(), QString(), Tk40ArtikelKind::None);
    grp->ZusatzChanged();
    EXPECT_NEAR(grp->GetSummeGewicht().ValueAs(u"kg"), 12.43, 1e-9) << "the other weights are still added";
    EXPECT_FALSE(grp->GetSummeGewichtValid());
    // The four entries of the two sections and the new part: being left out of the total does not
    // remove it from the calculation list.
    EXPECT_EQ(grp->Kalkulationliste()->GetCount(), 5);
}

// Saves a group with some of its lists built and loads it into a second one. The loaded lists have
// to be used as they are, not derived again.
TEST_F(MaterialGrpFixture, StoredListsReadBackStayAsStoredUntilClear)
{
    HandInTwoSections();
    // These reads are there to build the lists, so that they are part of the saved bytes.
    grp->Stueckliste();
    grp->SaegeteileList();
    grp->GetSummeGewicht();
    const QByteArray bytes = nlib::test::SaveBytes(grp);

    // The second group hangs in the same module, so the stored part links can find their parts
    // again.
    auto* back = modul->AddChild<Tk40MaterialAusgabeGrp>();
    nlib::test::LoadBytes(bytes, back);
    // Checked before any getter is called on the loaded group, so the list can only come from the
    // bytes.
    ASSERT_NE(back->GetItem(4), nullptr);
    Tk40ArtikelList* stueck = back->Stueckliste();
    ASSERT_EQ(stueck->GetCount(), 2);
    EXPECT_EQ(stueck->Artikel(0)->GetArtikelNr(), u"M-1"_s) << "the part link resolves";
    EXPECT_EQ(stueck->Artikel(0)->GetAnzahl(), 7);
    EXPECT_EQ(stueck->Artikel(1)->GetGroesseText(), u"2206 mm"_s);
    ASSERT_EQ(back->Saegeliste()->GetCount(), 1);
    ASSERT_EQ(back->Saegeliste()->Artikel(0)->JobList()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(back->Saegeliste()->Artikel(0)->JobList()->Job(0)->SchnittBreite(), 3);
    EXPECT_EQ(back->ArtikelSummeList()->GetCount(), 4);
    EXPECT_EQ(back->ArtikelSummeList()->GetArtikelSumme(0)->GetCount(), 1);
    EXPECT_NEAR(back->GetSummeGewicht().ValueAs(u"kg"), 12.43, 1e-9);
    EXPECT_TRUE(back->GetSummeGewichtValid());
    EXPECT_EQ(back->GetItem(9), nullptr) << "lists never built stay unbuilt";
    // The cut width was never set on this group; it was stored along with the lists.
    EXPECT_DOUBLE_EQ(back->GetDefaultSchnittBreite(), 3);

    back->Clear();
    EXPECT_EQ(back->Stueckliste()->GetCount(), 0) << "rebuilt from a module without product";
}

} // namespace
} // namespace k40materialgrptest
} // namespace k40::test

namespace k40::test {
namespace k40materialgrptest {
namespace {

/// Part additions as the demo database lists them: bolts and nuts that come with a flange.
class MaterialGrpDemoTDB : public DemoTDBFixture {};

// Hands in one article and expects the additions of its part to follow by themselves, with the
// article's section and a count that depends on its own.
TEST_F(MaterialGrpDemoTDB, PartAdditionsComeWithEveryArticleOfTheirPart)
{
    tdb40::TTDBBauteilZugabe* table = TDB()->Root()->BauteilGrp()->BauteilZugabe();
    ASSERT_GT(table->GetCount(), 0);
    // An entry of the table stands for one part; its items are the additions that come with that
    // part.
    auto* entry = static_cast<tdb40::TTDBBZBauteil*>(table->GetItem(0));
    ASSERT_GE(entry->GetCount(), 1);
    tdb40::TTDBBauteil* flansch = entry->Bauteil();
    ASSERT_NE(flansch, nullptr);

    TestModul modul;
    modul.SetTDB(TDB());
    auto* grp = modul.AddChild<Tk40MaterialAusgabeGrp>();
    grp->ProductArtikelList();
    grp->SetTempAbschnIndex(1);
    ASSERT_NE(grp->AddArtikel(flansch, 2, u"Stutzen"_s, Tk40ArtikelKind::None), nullptr);
    grp->SetTempAbschnIndex(-1);
    grp->ZusatzChanged();

    // No width was set here, so the value comes from the saws in the database.
    EXPECT_DOUBLE_EQ(grp->GetDefaultSchnittBreite(), TDB()->Root()->MaschineGrp()->SaegeList()->StandardSchnittbreite());
    Tk40ArtikelList* zugaben = grp->BauZugabeArtikelList();
    ASSERT_EQ(zugaben->GetCount(), entry->GetCount());
    int pieces = 0;
    for (int32_t i = 0; i < entry->GetCount(); ++i) {
        SCOPED_TRACE(i);
        auto* zugabe = static_cast<tdb40::TTDBBZZugabe*>(entry->GetItem(i));
        Tk40Artikel* a = zugaben->Artikel(i);
        EXPECT_EQ(a->GetArtikelNr(), zugabe->Bauteil()->ArtikelNr());
        EXPECT_EQ(a->GetAbschnIndex(), 1);
        if (zugabe->Bauteil()->QuantumMode() == tdb40::TTDBQuantumMode::Piece) {
            ++pieces;
            // Factor and summand are added and rounded for one piece of the article, and the
            // result is then multiplied by its count of 2. A sum of 4 would give 8 pieces.
            EXPECT_EQ(a->GetAnzahl(), 2 * int32_t(nlib::Round(zugabe->Factor() + zugabe->Summand())));
        }
    }
    EXPECT_GT(pieces, 0) << "bolts and nuts are counted in pieces";
    Tk40ArtikelSumme* summe = grp->ArtikelSummeList()->Find(1, zugaben->Artikel(0)->GetArtikelNr());
    ASSERT_NE(summe, nullptr);
    EXPECT_EQ(summe->GetArtikelMenge(0)->GetSource(), u"Bauteil Zugabe Artikel"_s);
}

// Pins the moment of rounding: 1.5 becomes 2 for each flange, so 3 flanges need 6 and 4 need 8.
// Rounding after the multiplication would start from 4.5 and 6 instead.
TEST_F(MaterialGrpDemoTDB, AnAdditionOfFactorOneAndAHalfGivesTwoPiecesPerArticlePiece)
{
    tdb40::TTDBBauteilZugabe* table = TDB()->Root()->BauteilGrp()->BauteilZugabe();
    ASSERT_GT(table->GetCount(), 0);
    auto* entry = static_cast<tdb40::TTDBBZBauteil*>(table->GetItem(0));
    tdb40::TTDBBZZugabe* zugabe = nullptr;
    // Takes the first addition counted in pieces, as rounding to whole numbers is checked for
    // those.
    for (int32_t i = 0; i < entry->GetCount() && !zugabe; ++i) {
        auto* z = static_cast<tdb40::TTDBBZZugabe*>(entry->GetItem(i));
        if (z->Bauteil() && z->Bauteil()->QuantumMode() == tdb40::TTDBQuantumMode::Piece)
            zugabe = z;
    }
    ASSERT_NE(zugabe, nullptr);
    // The suite shares the database: the addition gets its values back at the end.
    const double factor = zugabe->Factor();
    const double summand = zugabe->Summand();
    // Runs on every way out of the test, including the return that a failed ASSERT makes, so later
    // tests see the database unchanged.
    nlib::ScopeExit restore([&] {
        zugabe->SetFactor(factor);
        zugabe->SetSummand(summand);
    });
    zugabe->SetFactor(1.5);
    zugabe->SetSummand(0);

    TestModul modul;
    modul.SetTDB(TDB());
    auto* grp = modul.AddChild<Tk40MaterialAusgabeGrp>();
    grp->ProductArtikelList();
    grp->SetTempAbschnIndex(0);
    grp->AddArtikel(entry->Bauteil(), 3, u"Stutzen"_s, Tk40ArtikelKind::None);
    grp->SetTempAbschnIndex(1);
    grp->AddArtikel(entry->Bauteil(), 4, u"Stutzen"_s, Tk40ArtikelKind::None);
    grp->SetTempAbschnIndex(-1);
    grp->ZusatzChanged();

    const QString nr = zugabe->Bauteil()->ArtikelNr();
    for (auto [abschn, anzahl] : {std::pair{0, 6}, std::pair{1, 8}}) {
        SCOPED_TRACE(abschn);
        Tk40ArtikelSumme* summe = grp->ArtikelSummeList()->Find(abschn, nr);
        ASSERT_NE(summe, nullptr);
        EXPECT_EQ(summe->GetArtikelMenge(0)->GetSource(), u"Bauteil Zugabe Artikel"_s);
        EXPECT_EQ(summe->GetArtikelMenge(0)->GetAnzahl(), anzahl);
    }
}

// Lets a real product hand in its own articles: the first access to the product list walks the
// sections and sets the section index for each of them.
TEST_F(MaterialGrpDemoTDB, TheRealDistributorsWalkEndsOutsideAnySectionWithAValidTotal)
{
    TestModul modul;
    modul.SetTDB(TDB());
    auto* product = modul.AddChild<Tk40Verteiler>();
    // The product's values have to be calculated first, because its articles take their sizes from
    // them.
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul));
    Tk40MaterialAusgabeGrp* grp = modul.AusgabeGrp()->MaterialAusgabeGrp();
    Tk40ProductArtikelList* list = grp->ProductArtikelList();
    ASSERT_GT(list->GetCount(), 0) << "the new distributor's chambers, ends and nozzles";
    EXPECT_EQ(grp->TempAbschnIndex(), -1) << "after the walk the section index is -1 again";
    EXPECT_DOUBLE_EQ(grp->GetDefaultSchnittBreite(), TDB()->Root()->MaschineGrp()->SaegeList()->StandardSchnittbreite());
    double kg = 0;
    for (int32_t i = 0; i < list->GetCount(); ++i)
        kg += list->Artikel(i)->GetGesamtGewicht().ValueAs(u"kg");
    EXPECT_GT(kg, 0);
    EXPECT_TRUE(grp->GetSummeGewichtValid());
    // The total may be larger than the product's own weight, as part additions count as well. The
    // small tolerance allows for sums added in a different order.
    EXPECT_GE(grp->GetSummeGewicht().ValueAs(u"kg"), kg - 1e-9) << "the product's parts are in the total";
    EXPECT_EQ(product->GetAbschnittList()->GetAbschnittCount(), 1);
}

// Sections that hand in nothing: no section of a real product does (each has its chamber and
// its ends), so the empty total is pinned on the test distributor with plain sections.
TEST_F(MaterialGrpDemoTDB, AProductWhoseSectionsHandInNothingHasAnEmptyValidTotal)
{
    TestModul modul;
    modul.SetTDB(TDB());
    auto* product = modul.AddChild<TestVerteiler>();
    Tk40AbschnittList* abschnitte = product->GetAbschnittList();
    ASSERT_NE(abschnitte, nullptr);
    // Links and sections alternate: link, section, link, section, link.
    for (int32_t i = 0; i < 5; ++i)
        abschnitte->Add(i % 2 ? &nlib::TypeOf<Tk40Abschnitt>() : &nlib::TypeOf<Tk40AbschnittItem>());
    // Of the five items, those at index 1 and 3 are sections; the links are not counted.
    ASSERT_EQ(abschnitte->GetAbschnittCount(), 2);
    // The cast is needed for the comparison, since the interface part of an object can have
    // another address than the object itself.
    EXPECT_EQ(modul.GetProductIntf(), static_cast<Ik40Product*>(product));

    Tk40MaterialAusgabeGrp* grp = modul.AusgabeGrp()->MaterialAusgabeGrp();
    EXPECT_EQ(grp->ProductArtikelList()->GetCount(), 0);
    EXPECT_EQ(grp->TempAbschnIndex(), -1) << "outside the walk the section index is -1";
    // The walk takes the cut width from the database even when no article comes out of it.
    EXPECT_DOUBLE_EQ(grp->GetDefaultSchnittBreite(), TDB()->Root()->MaschineGrp()->SaegeList()->StandardSchnittbreite());
    EXPECT_EQ(grp->GetSummeGewicht().ValueAs(u"kg"), 0.0);
    EXPECT_TRUE(grp->GetSummeGewichtValid());
}

} // namespace
} // namespace k40materialgrptest
} // namespace k40::test
