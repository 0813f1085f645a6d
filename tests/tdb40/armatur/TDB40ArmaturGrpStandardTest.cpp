/*
 * Exercises the standard valve catalogue, which keeps one list of norms per connection kind and,
 * below each norm, valves linked to the document's dimensions. The fixture's helpers add
 * dimensions, norms and valves to one document, and the order of those calls matters, because
 * searches return the first match and some checks fetch entries by index. The tests then look up
 * valves by dimension value, walk the norms by connection type, read spindle heights and compare a
 * clone made through the object stream with its source.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/core/TNLIO.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40armaturgrpstandardtest {

using namespace tdb40::test;

namespace {

class StdArmaturTest : public ::testing::Test {
protected:
    TTDBRoot& Root() { return *doc.Root(); }
    TDimensionGrp& Dims() { return *Root().BasicGrp()->DimensionGrp(); }
    TTDB40StandardArmaturGrp& Std() { return *Root().ArmaturGrp()->StandardArmaturGrp(); }
    // Every call appends a new entry, even for a value already in the list, so a test that needs
    // the same dimension twice has to keep the pointer or fetch it by index.
    TRohrDimension* Rohr(int32_t wert)
    {
        TRohrDimension* d = Dims().RohrDimensionList()->Add();
        d->SetWert(wert);
        return d;
    }
    // Calling this twice with one series gives two norms of that series, which the spindle height
    // test depends on. Heights left out are set to 0, which is also the answer when no height is
    // found.
    TTDB40StdFlanschArmaturNorm* FlanschNorm(TEN_558_1 reihe, double pn06 = 0, double pn16 = 0)
    {
        TTDB40StdFlanschArmaturNorm* norm = Std().FlanschArmaturNormList()->Add();
        norm->SetEN5581(reihe);
        norm->SetStdSpindelHoehePN06(pn06);
        norm->SetStdSpindelHoehePN16(pn16);
        return norm;
    }
    TTDB40StdFlanschArmatur* Valve(TTDB40StdFlanschArmaturNorm& norm, TRohrDimension* dim, double offY = 10)
    {
        TTDB40StdFlanschArmatur* valve = norm.AddArmatur();
        EquipGlobeValve(*valve, offY);
        valve->SetDimensionLink(dim);
        return valve;
    }
    /// The names of the norms a walk hands over.
    QStringList Walk(TStutzenTyp typ, const TCustomDimension* dim, bool& result, int abortAt = -1)
    {
        QStringList names;
        // abortAt counts from 1 and is tested after the name is recorded, so with 2 the second
        // norm is still in the result. The default -1 never equals a size and lets the walk run to
        // its end.
        result = Std().IterateStdArmaturNorm(typ, dim, [&](TTDB40StdArmaturNorm* norm, bool& abort) {
            names << norm->Name();
            abort = names.size() == abortAt;
        });
        return names;
    }

    TTDB40 doc;
};

TEST_F(StdArmaturTest, CatalogueTreeAndNames)
{
    TTDB40ArmaturGrp& grp = *Root().ArmaturGrp();
    EXPECT_EQ(Root().GetItem(3), &grp);
    EXPECT_EQ(grp.GetItem(0), &Std());
    EXPECT_TRUE(Std().Path().endsWith(uR"(TDB40\Armatur\Standard)"_s)) << Std().Path().toStdString();
    ASSERT_EQ(Std().GetCount(), 3);
    EXPECT_EQ(Std().GetItem(0), Std().FlanschArmaturNormList());
    EXPECT_EQ(Std().GetItem(1), Std().GewindeArmaturNormList());
    EXPECT_EQ(Std().GetItem(2), Std().PressfiArmaturNormList());
    EXPECT_EQ(Std().GetItem(3), nullptr);
    EXPECT_EQ(Std().GetItem(-1), nullptr);
    EXPECT_EQ(Std().FlanschArmaturNormList()->Name(), u"Flansch"_s);
    EXPECT_EQ(Std().GewindeArmaturNormList()->Name(), u"Gewinde"_s);
    EXPECT_EQ(Std().PressfiArmaturNormList()->Name(), u"Pressfitting"_s);

    // The three norm classes get their names in different ways: from the series, from the thread
    // kind, or from a stored text. FTF_14 adds a short description, FTF_3 is the bare series, and
    // without a series or thread kind the name is empty.
    EXPECT_EQ(FlanschNorm(TEN_558_1::FTF_14)->Name(), u"FTF-14 (F4 kurz)"_s);
    EXPECT_EQ(FlanschNorm(TEN_558_1::FTF_3)->Name(), u"FTF-3"_s);
    EXPECT_EQ(FlanschNorm(TEN_558_1::None)->Name(), QString());
    TTDB40StdGewindeArmaturNorm* gewinde = Std().GewindeArmaturNormList()->Add();
    EXPECT_EQ(gewinde->Name(), QString());
    gewinde->SetGewindeArmaturArt(TGewindeArmaturArt::Kugelhahn);
    EXPECT_EQ(gewinde->Name(), u"Kugelhahn"_s);
    TTDB40StdPressfiArmaturNorm* press = Std().PressfiArmaturNormList()->Add();
    press->SetName(u"Viega"_s);
    EXPECT_EQ(press->Name(), u"Viega"_s);

    TTDB40StdFlanschArmatur* valve = Valve(*FlanschNorm(TEN_558_1::FTF_1), Rohr(50));
    EXPECT_EQ(valve->GetSegmentID(), 104);
    EXPECT_EQ(valve->Name(), u"DN 50"_s);
    EXPECT_EQ(valve->DimWert(), 50);
    EXPECT_EQ(valve->Dimension(), Dims().RohrDimensionList()->GetListItem(0));
}

// A norm answers its first valve of the dimension value, whatever class the dimension is.
TEST_F(StdArmaturTest, NormFindsTheFirstValveOfTheDimensionValue)
{
    TTDB40StdFlanschArmaturNorm& norm = *FlanschNorm(TEN_558_1::FTF_1);
    EXPECT_EQ(norm.FindStdArmatur(Rohr(50)), nullptr) << "empty norm";
    TRohrDimension* dn40 = Rohr(40);
    // The empty-norm check above already appended a DN 50, which sits at index 0 ahead of DN 40
    // and is fetched here instead of adding another.
    TRohrDimension* dn50 = Dims().RohrDimensionList()->GetListItem(0);
    TTDB40StdFlanschArmatur* first = Valve(norm, dn50);
    Valve(norm, dn50, 5);
    TTDB40StdFlanschArmatur* forty = Valve(norm, dn40);
    EXPECT_EQ(norm.FindStdArmatur(dn50), first);
    EXPECT_EQ(norm.FindStdArmatur(dn40), forty);
    EXPECT_EQ(norm.FindStdArmatur(Rohr(65)), nullptr);

    // Matching by value works across dimension classes in both directions: a thread of 50 finds
    // the flanged valve, and a pipe of DN 50 finds the threaded one.
    TGewindeDimension* thread50 = Dims().GewindeDimensionList()->Add();
    thread50->SetWert(50);
    EXPECT_EQ(norm.FindStdArmatur(thread50), first) << "only the Wert counts";
    TTDB40StdGewindeArmaturNorm* gewinde = Std().GewindeArmaturNormList()->Add();
    TTDB40StdGewindeArmatur* threaded = gewinde->AddArmatur();
    threaded->SetDimensionLink(thread50);
    EXPECT_TRUE(threaded->Filter(dn50));
    EXPECT_TRUE(first->Filter(thread50));
    EXPECT_EQ(gewinde->FindStdArmatur(dn50), threaded);

    const TTDB40StdArmaturNorm& common = norm;
    EXPECT_EQ(common.FindStdArmatur(dn40), forty) << "answered through the common norm type";
}

TEST_F(StdArmaturTest, WalksByNozzleTypeStopOnAbort)
{
    TRohrDimension* dn50 = Rohr(50);
    TRohrDimension* dn65 = Rohr(65);
    Valve(*FlanschNorm(TEN_558_1::FTF_1), dn50);
    // The DN 65 norm stands between the two matches, so a walk that stopped at the first miss
    // would lose FTF-20.
    Valve(*FlanschNorm(TEN_558_1::FTF_14), dn65);
    Valve(*FlanschNorm(TEN_558_1::FTF_20), dn50);
    TTDB40StdGewindeArmaturNorm* gewinde = Std().GewindeArmaturNormList()->Add();
    gewinde->SetGewindeArmaturArt(TGewindeArmaturArt::Kugelhahn);
    TGewindeDimension* g50 = Dims().GewindeDimensionList()->Add();
    g50->SetWert(50);
    gewinde->AddArmatur()->SetDimensionLink(g50);

    struct Case {
        TStutzenTyp typ;
        int abortAt;
        QStringList names;
        bool result;
    };
    // A loose flange walks the flange norms. Aborting at 2 yields the same names as the full walk,
    // but false, since an abort on the last match still counts as one. Pressfitting has an empty
    // list and returns true, while Muffe and Rohr are not served and return false. The pipe DN 50
    // also finds Kugelhahn, because only the value 50 is compared.
    const Case cases[] = {
        {TStutzenTyp::stFlansch, -1, {u"FTF-1 (F1 lang)"_s, u"FTF-20 (K1 Klappen)"_s}, true},
        {TStutzenTyp::stLosflansch, -1, {u"FTF-1 (F1 lang)"_s, u"FTF-20 (K1 Klappen)"_s}, true},
        {TStutzenTyp::stFlansch, 2, {u"FTF-1 (F1 lang)"_s, u"FTF-20 (K1 Klappen)"_s}, false},
        {TStutzenTyp::stFlansch, 1, {u"FTF-1 (F1 lang)"_s}, false},
        {TStutzenTyp::stGewinde, -1, {u"Kugelhahn"_s}, true},
        {TStutzenTyp::stPressfitting, -1, {}, true},
        {TStutzenTyp::stMuffe, -1, {}, false},
        {TStutzenTyp::stRohr, -1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.typ) << " abort at " << c.abortAt);
        // Starting from the opposite value means the check passes only if Walk really writes the
        // result.
        bool result = !c.result;
        EXPECT_EQ(Walk(c.typ, dn50, result, c.abortAt), c.names);
        EXPECT_EQ(result, c.result);
    }
    bool result = false;
    EXPECT_EQ(Walk(TStutzenTyp::stFlansch, dn65, result), QStringList{u"FTF-14 (F4 kurz)"_s});
}

TEST_F(StdArmaturTest, StandardSpindleHeightByFirstNormOfTheSeriesForPN6AndPN16)
{
    TTDB40StdFlanschArmaturNormList& list = *Std().FlanschArmaturNormList();
    EXPECT_EQ(list.GetSpindelHoehe(TEN_558_1::FTF_1, TNenndruckTyp::pn06), 0) << "no norm";
    // The heights all differ, so each answer names its source: FTF_1 at pn06 must give 201 from
    // the first norm of that series, not 301 from the second and not 111 from the norm ahead of
    // it.
    FlanschNorm(TEN_558_1::FTF_14, 111, 116);
    FlanschNorm(TEN_558_1::FTF_1, 201, 216);
    FlanschNorm(TEN_558_1::FTF_1, 301, 316);
    struct Case {
        TEN_558_1 reihe;
        TNenndruckTyp pn;
        double expected;
    };
    // Pressures other than pn06 and pn16 give 0 here even though an FTF_1 norm exists, and so does
    // FTF_20, which has no norm.
    const Case cases[] = {
        {TEN_558_1::FTF_1, TNenndruckTyp::pn06, 201}, {TEN_558_1::FTF_1, TNenndruckTyp::pn16, 216},
        {TEN_558_1::FTF_14, TNenndruckTyp::pn16, 116}, {TEN_558_1::FTF_1, TNenndruckTyp::pn10, 0},
        {TEN_558_1::FTF_1, TNenndruckTyp::pnNone, 0},  {TEN_558_1::FTF_1, TNenndruckTyp::pn40, 0},
        {TEN_558_1::FTF_20, TNenndruckTyp::pn06, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.reihe) << " pn " << int(c.pn));
        EXPECT_EQ(list.GetSpindelHoehe(c.reihe, c.pn), c.expected);
    }
}

// The whole document cloned through the object stream: norms, valves with their kinds and
// elements, and the links to the clone's own dimensions.
TEST_F(StdArmaturTest, CatalogueSurvivesTheObjectStreamWithItsLinks)
{
    TRohrDimension* dn50 = Rohr(50);
    TTDB40StdFlanschArmaturNorm* norm = FlanschNorm(TEN_558_1::FTF_14, 120, 130);
    Valve(*norm, dn50, -5);
    TTDB40StdFlanschArmatur* lever = norm->AddArmatur();
    auto* klappe = new TTDB40ArmaturArtKlappe;
    klappe->SetBreite(45);
    lever->SetArmaturArt(klappe);
    auto* hebel = new TTDB40BedienelementHebel;
    hebel->SetLaenge(250);
    lever->SetBedienelement(hebel);
    lever->SetDimensionLink(Rohr(80));
    TPressfDimension* p22 = Dims().PressfDimensionList()->Add();
    p22->SetWert(22);
    TTDB40StdPressfiArmatur* press = Std().PressfiArmaturNormList()->Add()->AddArmatur();
    press->SetDimensionLink(p22);
    press->SetEinpresstiefe(21.5);

    // copy owns the clone and clone is a typed view of it, so copy has to stay alive for the rest
    // of the test.
    std::unique_ptr<nlib::TObject> copy(nlib::TNLIO::Clone(&doc));
    auto* clone = dynamic_cast<TTDB40*>(copy.get());
    ASSERT_NE(clone, nullptr);
    TTDB40StandardArmaturGrp& cat = *clone->Root()->ArmaturGrp()->StandardArmaturGrp();
    ASSERT_EQ(cat.FlanschArmaturNormList()->GetCount(), 1);
    TTDB40StdFlanschArmaturNorm* n = cat.FlanschArmaturNormList()->GetListItem(0);
    ASSERT_NE(n, norm);
    EXPECT_EQ(n->EN5581(), TEN_558_1::FTF_14);
    EXPECT_EQ(n->StdSpindelHoehePN16(), 130);
    // Both valves are fetched by index below, v1 without a null check, so the count has to hold
    // first.
    ASSERT_EQ(n->GetCount(), 2);
    TDimensionGrp& dims = *clone->Root()->BasicGrp()->DimensionGrp();
    TTDB40StdFlanschArmatur* v0 = n->GetArmatur(0);
    ASSERT_NE(v0, nullptr);
    EXPECT_EQ(v0->GetDimensionLink(), dims.RohrDimensionList()->GetListItem(0)) << "the clone's own DN 50";
    EXPECT_EQ(v0->Name(), u"DN 50"_s);
    auto* ventil = dynamic_cast<TTDB40ArmaturArtVentil*>(v0->ArmaturArt());
    ASSERT_NE(ventil, nullptr);
    EXPECT_EQ(ventil->OffY(), -5);
    EXPECT_NE(dynamic_cast<TTDB40BedienelementHandrad*>(v0->Bedienelement()), nullptr);
    TTDB40StdFlanschArmatur* v1 = n->GetArmatur(1);
    EXPECT_EQ(v1->DimWert(), 80);
    // The valve passes on the width of its Klappe, so 45 shows that the kind was restored with its
    // values.
    EXPECT_EQ(v1->Breite(), 45);
    auto* h = dynamic_cast<TTDB40BedienelementHebel*>(v1->Bedienelement());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Laenge(), 250);
    // The operating element points back to the valve that holds it, and that link must lead into
    // the clone, not to the lever valve of the source.
    EXPECT_EQ(h->Parent(), v1);
    TTDB40StdPressfiArmatur* p = cat.PressfiArmaturNormList()->GetListItem(0)->GetArmatur(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Einpresstiefe(), 21.5);
    EXPECT_EQ(p->GetDimensionLink(), dims.PressfDimensionList()->GetListItem(0));
}

} // namespace

} // namespace tdb40armaturgrpstandardtest
