// The column executions of the special console under a product standing in for the
// distributor, on the demo database: lists by material and largest dimension, profile
// measures, the saddle on a round-tube distributor and the articles a column hands in.

#include "k40/konsole/sonderkonsole/SKTestProduct.h"

#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKVierkantrohrAusf.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"

namespace k40::test {
namespace {

/// The demo's profile list has no 80 x 60 tube; the suite adds one.
class SKAusfuehrungTest : public SKFixture {
public:
    // Runs once before the first test of the suite. The private copy is entered before the base
    // set-up, so the tube added below goes into that copy and not into the shared demo database.
    static void SetUpTestSuite()
    {
        // The suite changes the database: it plans on a copy of its own.
        SharedDemoTDB::EnterOwn();
        SKFixture::SetUpTestSuite();
        // Added before any execution exists, so the first update of each test already finds this
        // tube in the steel list.
        tdb40::TBauVierkantrohr* rohr =
            TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ProfilGrp()->VierkantrohrList()->Add();
        // Unequal sides are what let the turning test tell length from width: 80 and 60 become 60
        // and 80, while a 60 x 60 tube would look the same either way.
        rohr->SetBreite(80);
        rohr->SetHoehe(60);
        rohr->SetWandst(4);
    }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }

protected:
    // Creates an execution under the product without running an update. Lists and links are filled
    // by the next Change, which is why most tests begin with an empty one.
    template<class T> T* NewAusf()
    {
        auto* ausf = new T(Product);
        Product->Add(ausf);
        return ausf;
    }
    /// The square tube of that size in the execution's list, linked in one update.
    bool LinkVierkantrohr(Tk40SKVierkantrohrAusf* AAusf, double ABreite, double AHoehe)
    {
        // The sizes are compared exactly and the first tube that fits is taken, whatever its wall.
        // False means that no tube has the size, that the change was refused, or that another tube
        // ended up linked.
        for (int32_t i = 0; i < AAusf->SVVierkantrohrEnum()->GetCount(); ++i) {
            tdb40::TBauVierkantrohr* rohr = AAusf->SVVierkantrohrEnum()->TypedItems(i)->GetTypedObject();
            if (rohr->Breite() == ABreite && rohr->Hoehe() == AHoehe)
                return Change([&] { AAusf->SetVierkantrohrName(rohr->GetName()); }) && AAusf->Vierkantrohr() == rohr;
        }
        return false;
    }
};

TEST_F(SKAusfuehrungTest, TheSquareTubeGivesItsProfileTurnedOrNot)
{
    auto* ausf = NewAusf<Tk40SKVierkantrohrAusf>();
    // An empty change still runs the update that fills the list and links its first tube.
    ASSERT_TRUE(Change([] {}));
    // Every steel square tube is offered, in catalogue order, and the first is linked.
    tdb40::TBauVierkantrohrLinkList* list =
        TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ProfilGrp()->VierkantrohrList();
    ASSERT_EQ(ausf->SVVierkantrohrEnum()->GetCount(), list->GetCount());
    EXPECT_EQ(ausf->Vierkantrohr(), ausf->SVVierkantrohrEnum()->TypedItems(0)->GetTypedObject());
    ASSERT_TRUE(LinkVierkantrohr(ausf, 80, 60));

    struct Fall {
        bool Drehen;
        double Laenge, Breite;
    };
    // The catalogue tube is 80 wide and 60 high. Not turned, the profile length is 80 and the
    // width 60; turned, they swap, while the wall and the dimension value must stay the same.
    for (const Fall& f : {Fall{false, 80, 60}, Fall{true, 60, 80}}) {
        SCOPED_TRACE(f.Drehen);
        ASSERT_TRUE(Change([&] { ausf->SVProfilDrehen()->SetTypedValue(f.Drehen); }));
        EXPECT_EQ(ausf->SVProfilLaenge()->TypedValue(), f.Laenge);
        EXPECT_EQ(ausf->SVProfilBreite()->TypedValue(), f.Breite);
        EXPECT_EQ(ausf->SVProfilWandst()->TypedValue(), 4);
        EXPECT_EQ(ausf->ProfilDimWert(), 69);
        EXPECT_GT(ausf->SchweissLaenge(), 0);
    }

    RecordingArtikelHandler handler;
    // The tube is still turned from the last pass, yet the saw job gets 80 and 60: it takes the
    // catalogue's sides, not the turned profile.
    ausf->FillArtikelData(&handler, 2, 260);
    EXPECT_EQ(handler.Calls, QStringList({QStringLiteral("AddArtikel(part, 2, 260, Sonderkonsole Vierkantrohr, 6)"),
                                          QStringLiteral("AddSaegenJob(nil, 80, 60)")}));
}

TEST_F(SKAusfuehrungTest, TheSaddleIsHowFarTheColumnReachesIntoTheTube)
{
    auto* ausf = NewAusf<Tk40SKVierkantrohrAusf>();
    ASSERT_TRUE(Change([] {}));
    ASSERT_TRUE(LinkVierkantrohr(ausf, 80, 80));
    struct Fall {
        bool Rundrohr;
        double Durchm, Sattel;
    };
    // Profile width 80, wall 4: a = 36. A tube narrower than the profile gives its radius.
    for (const Fall& f : {Fall{true, 200, 100 - std::sqrt(100.0 * 100 - 36 * 36)}, Fall{true, 60, 30}, Fall{false, 0, 0}}) {
        SCOPED_TRACE(f.Durchm);
        // The flat case also hands in 200 as diameter, so the expected 0 shows that the diameter
        // counts only for a round tube.
        ASSERT_TRUE(SetProduct(tdb40::TWerkstoffTyp::wsStahl, f.Rundrohr, f.Rundrohr ? f.Durchm : 200));
        EXPECT_EQ(ausf->SVRundrohrDurchm()->TypedValue(), f.Durchm);
        EXPECT_NEAR(ausf->SVRundrohrSattelHoehe()->TypedValue(), f.Sattel, 1e-9);
    }
    // The loop ended on a product that is not round, so the round tube is set again for the checks
    // that follow.
    ASSERT_TRUE(SetProduct(tdb40::TWerkstoffTyp::wsStahl, true, 200));
    // The same case as a plain number, apart from the formula: 100 - sqrt(10000 - 1296) = 100 -
    // 93.295 = 6.705.
    EXPECT_NEAR(ausf->SVRundrohrSattelHoehe()->TypedValue(), 6.705, 5e-4);
    // Another profile on the same tube: a = 20 - 3.
    ASSERT_TRUE(LinkVierkantrohr(ausf, 40, 40));
    // Only the column's tube changed here, not the product, so the saddle has to follow the
    // profile as well: 100 - sqrt(10000 - 289) is about 1.456.
    EXPECT_NEAR(ausf->SVRundrohrSattelHoehe()->TypedValue(), 100 - std::sqrt(100.0 * 100 - 17 * 17), 1e-9);
}

TEST_F(SKAusfuehrungTest, TheRoundTubeOffersOnlyDimensionsUpToTheLargestAllowed)
{
    // Set before the execution exists, so its first list is already built with this limit.
    Product->MaxDimWert = 100;
    auto* ausf = NewAusf<Tk40SKRohrAusf>();
    ASSERT_TRUE(Change([] {}));
    tdb40::TSVDimensionEnum* dims = ausf->SVDimensionEnum();
    ASSERT_GT(dims->GetCount(), 2);
    // The largest value found proves that the limit is inclusive; the bound inside the loop alone
    // would also pass if the list stopped short of 100.
    int32_t groesste = 0;
    for (int32_t i = 0; i < dims->GetCount(); ++i) {
        EXPECT_LE(dims->TypedItems(i)->GetTypedObject()->Wert(), 100);
        groesste = std::max(groesste, dims->TypedItems(i)->GetTypedObject()->Wert());
    }
    EXPECT_EQ(groesste, 100);
    // The user takes the largest; its tubes are listed and the first one linked.
    ASSERT_TRUE(Change([&] { ausf->SetDimName(dims->TypedItems(dims->GetCount() - 1)->GetName()); }));
    // The last entry was chosen, so this also relies on the list ending with its largest
    // dimension.
    ASSERT_EQ(ausf->SVDimensionLink()->TypedObject()->Wert(), 100);
    ASSERT_NE(ausf->Rohr(), nullptr);
    EXPECT_EQ(ausf->Rohr()->DimWert(), 100);
    EXPECT_EQ(ausf->SVProfilLaenge()->TypedValue(), ausf->Rohr()->Durchm());
    EXPECT_EQ(ausf->ProfilDimWert(), 100);

    // A smaller definition drops it: the nearest smaller one is linked, and asked for.
    Messages.clear();
    // The limit is assigned on the product and SVMaxDimWert is then marked as changed, so that the
    // update takes the new limit into account.
    ASSERT_TRUE(Change([&] {
        Product->MaxDimWert = 65;
        ausf->SVMaxDimWert()->SetIsChanged(true);
    }));
    tdb40::TCustomDimension* neu = ausf->SVDimensionLink()->TypedObject();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Wert(), 65);
    // The whole list is compared: the user gets exactly one message, and it names the dimension
    // now linked.
    EXPECT_EQ(Messages, QStringList(QString::fromUtf8("Dimension muss auf %1 geändert werden.").arg(neu->GetShortTitle())));
    EXPECT_EQ(ausf->Rohr()->DimWert(), 65);

    RecordingArtikelHandler handler;
    ausf->FillArtikelData(&handler, 2, 100);
    // A round tube is sawn by one measure, its diameter. It is written with 12 significant digits
    // to match the recorded text.
    EXPECT_EQ(handler.Calls,
              QStringList({QStringLiteral("AddArtikel(part, 2, 100, Sonderkonsole Rundrohr, 6)"),
                           QStringLiteral("AddSaegenJob(nil, %1)").arg(ausf->Rohr()->Durchm(), 0, 'g', 12)}));
}

TEST_F(SKAusfuehrungTest, ASocketColumnHandsItsSocketsWhateverTheLength)
{
    auto* ausf = NewAusf<Tk40SKMuffeAusf>();
    ASSERT_TRUE(Change([] {}));
    ASSERT_GT(ausf->SVDimensionEnum()->GetCount(), 0);
    ASSERT_NE(ausf->Muffe(), nullptr);
    EXPECT_EQ(ausf->Muffe()->DimName(), ausf->SVDimensionLink()->TypedObject()->GetName());
    EXPECT_EQ(ausf->SVHoehe()->TypedValue(), ausf->Muffe()->Laenge());
    // The recorded call carries the count of 3 but no length, so 0, 260 and 5000 must give the
    // same text. Each pass has a fresh handler.
    for (double laenge : {0.0, 260.0, 5000.0}) {
        RecordingArtikelHandler handler;
        ausf->FillArtikelData(&handler, 3, laenge);
        EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 3, Sonderkonsole Muffe, 0)")));
    }
}

TEST_F(SKAusfuehrungTest, AMaterialOtherThanSteelOrStainlessIsRefused)
{
    auto* ausf = NewAusf<Tk40SKVierkantrohrAusf>();
    ASSERT_TRUE(Change([] {}));
    tdb40::TBauVierkantrohr* vorher = ausf->Vierkantrohr();
    Messages.clear();
    // The refused material makes the whole change fail, so the tube linked before must still be
    // there afterwards.
    EXPECT_FALSE(SetProduct(tdb40::TWerkstoffTyp::wsNone, false, 200));
    EXPECT_TRUE(Messages.contains(QString::fromUtf8("Ungültiger Werkstofftyp")));
    EXPECT_EQ(ausf->Vierkantrohr(), vorher);
}

TEST_F(SKAusfuehrungTest, WithoutAPartNothingIsHandedIn)
{
    RecordingArtikelHandler handler;
    // No update has run, so none of the three has a part yet. The list type is spelled out because
    // the three pointers differ in type and could not be deduced from the braces. Count and length
    // are not zero, so the missing part is the reason that nothing arrives.
    for (Tk40SKAusfuehrung* ausf : std::initializer_list<Tk40SKAusfuehrung*>{
             NewAusf<Tk40SKRohrAusf>(), NewAusf<Tk40SKVierkantrohrAusf>(), NewAusf<Tk40SKMuffeAusf>()}) {
        ausf->FillArtikelData(&handler, 2, 100);
        EXPECT_EQ(ausf->SchweissLaenge(), 0);
        EXPECT_EQ(ausf->ProfilDimWert(), 0);
    }
    EXPECT_TRUE(handler.Calls.isEmpty());
}

} // namespace
} // namespace k40::test
