/*
 * Exercises the catalogue of manufacturer valves, a tree that nests manufacturer, kind, type and
 * valve below the connection kinds Flansch, Gewinde and Pressfitting. The fixture holds one
 * document, and its helpers link valves to dimensions of that document, so a dimension is created
 * before its valve. The tests read the catalogue back as tree nodes, filtered lists, walks with a
 * callback, CSV rows and copies of the whole document. Setup runs before a type's caption or
 * series is read, and again after a level above has changed.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/core/TNLIO.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40armaturgrpextendedtest {

using namespace tdb40::test;

namespace {

QStringList Texts(const nlib::TStringList& list)
{
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i)
        texts << list.Strings(i);
    return texts;
}

// GoogleTest builds a new fixture for each test, so the catalogue and the dimension lists start
// without entries from another test.
class ExtCatalogueTest : public ::testing::Test {
protected:
    TTDB40ExtendedArmaturGrp& Ext() { return *doc.Root()->ArmaturGrp()->ExtendedArmaturGrp(); }
    TDimensionGrp& Dims() { return *doc.Root()->BasicGrp()->DimensionGrp(); }
    template<class List>
    auto* Dim(List* list, int32_t wert)
    {
        auto* d = list->Add();
        d->SetWert(wert);
        return d;
    }
    /// A flanged type Hersteller\kind\name with valves of DN `wert` for each pressure set.
    TTDB40ExtFlanschArmaturType* FlanschType(const QString& hersteller, const QString& art, TEN_558_1 reihe,
                                             const QString& name)
    {
        // An existing manufacturer of that name is reused, so two calls for KSB put both kinds
        // below one node. The kind, in contrast, is added anew on each call.
        TTDB40ExtFlanschArmaturHersteller* h = nullptr;
        for (int32_t i = 0; i < Ext().FlanschArmatur()->GetCount(); ++i)
            if (Ext().FlanschArmatur()->GetListItem(i)->Name() == hersteller)
                h = Ext().FlanschArmatur()->GetListItem(i);
        if (!h)
            h = Ext().FlanschArmatur()->Add(hersteller);
        TTDB40ExtFlanschArmaturArt* a = h->Add(art);
        a->SetEN5581(reihe);
        return a->Add(name);
    }
    // Each call adds a further valve, also for a dimension the type already has. The pressures
    // form a set: {pn16, pn25} makes one valve that answers to either, not two valves.
    TTDB40ExtFlanschArmatur* FlanschValve(TTDB40ExtFlanschArmaturType& type, TRohrDimension* dim, TNenndruecke pn)
    {
        TTDB40ExtFlanschArmatur* v = type.Add();
        EquipGlobeValve(*v);
        v->SetDimensionLink(dim);
        v->SetNenndruecke(pn);
        return v;
    }

    TTDB40 doc;
};

TEST_F(ExtCatalogueTest, RootAndCatalogueChildren)
{
    TTDB40ArmaturGrp& grp = *doc.Root()->ArmaturGrp();
    EXPECT_EQ(grp.Name(), u"Armatur"_s);
    ASSERT_EQ(grp.GetCount(), 2);
    EXPECT_EQ(grp.GetItem(0), grp.StandardArmaturGrp());
    EXPECT_EQ(grp.GetItem(1), &Ext());
    EXPECT_EQ(grp.GetItem(2), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    EXPECT_TRUE(grp.Path().endsWith(uR"(TDB40\Armatur)"_s));
    EXPECT_EQ(Ext().Name(), u"Individuell"_s);
    ASSERT_EQ(Ext().GetCount(), 3);
    EXPECT_EQ(Ext().GetItem(0)->Name(), u"Flansch"_s);
    EXPECT_EQ(Ext().GetItem(1)->Name(), u"Gewinde"_s);
    EXPECT_EQ(Ext().GetItem(2)->Name(), u"Pressfitting"_s);
    EXPECT_EQ(Ext().GetItem(3), nullptr);
}

// The flanged kind shows its series whatever its stored name; renaming takes the series away.
TEST_F(ExtCatalogueTest, FlangedKindNamedBySeriesAndTypesDeriveCaptionAndSeries)
{
    TTDB40ExtFlanschArmaturType* type = FlanschType(u"KSB"_s, u"Kugelhahn F4"_s, TEN_558_1::FTF_14, u"Typ 1"_s);
    auto* art = dynamic_cast<TTDB40ExtFlanschArmaturArt*>(type->Parent());
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Name(), u"FTF-14"_s);
    art->SetEN5581(TEN_558_1::FTF_20);
    EXPECT_EQ(art->Name(), u"FTF-20"_s);
    // The type takes its caption and series from the levels above during Setup, so a changed
    // series has to be followed by it: FTF_20 on the kind then gives KSB\FTF-20\Typ 1.
    Ext().Setup();
    EXPECT_EQ(type->Caption(), uR"(KSB\FTF-20\Typ 1)"_s);
    EXPECT_EQ(type->EN_558_1(), TEN_558_1::FTF_20);
    EXPECT_EQ(type->ShortCaption(), u"Typ 1"_s);
    art->SetName(u"Klappen"_s);
    EXPECT_EQ(art->EN5581(), TEN_558_1::None);
    EXPECT_EQ(art->Name(), u"Klappen"_s);
    Ext().Setup();
    EXPECT_EQ(type->EN_558_1(), TEN_558_1::None);
    EXPECT_EQ(type->Caption(), uR"(KSB\Klappen\Typ 1)"_s);

    TTDB40ExtGewindeArmaturType* gewinde = Ext().GewindeArmatur()->Add(u"Oventrop"_s)->Add(u"Kugelhahn"_s)->Add(u"Optibal"_s);
    Ext().Setup();
    EXPECT_EQ(gewinde->Caption(), uR"(Oventrop\Kugelhahn\Optibal)"_s);
}

TEST_F(ExtCatalogueTest, ListsAndWalksOfFittingTypes)
{
    TRohrDimension* dn50 = Dim(Dims().RohrDimensionList(), 50);
    TRohrDimension* dn65 = Dim(Dims().RohrDimensionList(), 65);
    TTDB40ExtFlanschArmaturType* a = FlanschType(u"KSB"_s, u"Ventile"_s, TEN_558_1::FTF_1, u"A"_s);
    FlanschValve(*a, dn50, {TNenndruckTyp::pn10});
    TTDB40ExtFlanschArmatur* second = FlanschValve(*a, dn50, {TNenndruckTyp::pn16});
    TTDB40ExtFlanschArmaturType* b = FlanschType(u"KSB"_s, u"Klappen"_s, TEN_558_1::None, u"B"_s);
    // One valve for two pressures makes B the only hit for DN 50 at pn25, while A and B both match
    // at pn16.
    FlanschValve(*b, dn50, {TNenndruckTyp::pn16, TNenndruckTyp::pn25});
    FlanschValve(*b, dn65, {TNenndruckTyp::pn16});
    TGewindeDimension* g50 = Dim(Dims().GewindeDimensionList(), 50);
    TTDB40ExtGewindeArmaturType* g = Ext().GewindeArmatur()->Add(u"Oventrop"_s)->Add(u"Kugelhahn"_s)->Add(u"C"_s);
    g->Add()->SetDimensionLink(g50);

    // The first DN 50 valve holds pn10 alone, so the search must pass over it and return the
    // second.
    EXPECT_EQ(a->FindExtFlanschArmatur(dn50, TNenndruckTyp::pn16), second);
    EXPECT_EQ(a->FindExtArmatur(dn50), nullptr) << "the flanged type answers only with pressure";

    struct Case {
        TStutzenTyp typ;
        TCustomDimension* dim;
        TNenndruckTyp pn;
        QStringList texts;
    };
    // A loose flange is answered like a flange, and threads ignore the pressure, so pn40 and
    // pnNone both find C. DN 65 at pn10 finds nothing because B's valve of that size holds pn16
    // only. Pressfitting is a known kind without entries, whereas stRohr is not served by this
    // catalogue.
    const Case cases[] = {
        {TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn16, {uR"(KSB\FTF-1\A)"_s, uR"(KSB\Klappen\B)"_s}},
        {TStutzenTyp::stLosflansch, dn50, TNenndruckTyp::pn16, {uR"(KSB\FTF-1\A)"_s, uR"(KSB\Klappen\B)"_s}},
        {TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn25, {uR"(KSB\Klappen\B)"_s}},
        {TStutzenTyp::stFlansch, dn65, TNenndruckTyp::pn10, {}},
        {TStutzenTyp::stGewinde, g50, TNenndruckTyp::pn40, {uR"(Oventrop\Kugelhahn\C)"_s}},
        {TStutzenTyp::stGewinde, g50, TNenndruckTyp::pnNone, {uR"(Oventrop\Kugelhahn\C)"_s}},
        {TStutzenTyp::stPressfitting, g50, TNenndruckTyp::pnNone, {}},
        {TStutzenTyp::stRohr, dn50, TNenndruckTyp::pn16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.typ) << " DN " << c.dim->Wert() << " pn " << int(c.pn));
        nlib::TStringList list;
        // The old entry has to vanish: this FillList replaces the list's content, while the one
        // for CSV rows appends.
        list.Add(u"alt"_s);
        list.BeginUpdate();
        Ext().FillList(c.typ, c.dim, c.pn, list);
        EXPECT_EQ(Texts(list), c.texts);
        EXPECT_EQ(list.UpdateCount(), 1) << "the list's own bracket is closed, the caller's stays";
        QStringList walked;
        const bool result = Ext().IterateExtArmaturType(c.typ, c.dim, c.pn, [&](nlib::TNLCustomNode* type, bool&) {
            walked << type->Name();
        });
        // False here means that the connection kind is not served at all; an empty result such as
        // the one for stPressfitting still returns true.
        EXPECT_EQ(result, c.typ != TStutzenTyp::stRohr);
        EXPECT_EQ(walked.size(), c.texts.size());
    }
    nlib::TStringList list;
    Ext().FillList(TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn16, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Objects(0), static_cast<nlib::TNLCustomNode*>(a));

    int calls = 0;
    // Two types match, so a walk that ignored the flag would call twice. The first call raises
    // calls to 1 and sets abort, and the walk then returns false, the same value as for a kind it
    // does not serve.
    EXPECT_FALSE(Ext().IterateExtArmaturType(TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn16,
                                             [&](nlib::TNLCustomNode*, bool& abort) { abort = ++calls == 1; }));
    EXPECT_EQ(calls, 1) << "the abort on the first type ends the walk";
}

TEST_F(ExtCatalogueTest, CsvRowsCarryTheQuotedLevelNames)
{
    TRohrDimension* dn50 = Dim(Dims().RohrDimensionList(), 50);
    TTDB40ExtFlanschArmaturType* a = FlanschType(u"\"Armaturen\" AG"_s, u"Ventile"_s, TEN_558_1::FTF_14, u"A"_s);
    FlanschValve(*a, dn50, {TNenndruckTyp::pn16});
    // A type without valves yields no row, because rows stand for valves.
    FlanschType(u"Leer"_s, u"Ventile"_s, TEN_558_1::None, u"ohne"_s);
    // The numbers follow the current format, so it is fixed before the rows are built; under
    // German numbers 200.00 would read 200,00.
    TScopedFormat en(nlib::TFormatSettings::EnUS());
    nlib::TStringList rows;
    rows.Add(u"bleibt"_s);
    Ext().FillList(rows);
    // Quotation marks inside a name are doubled and the whole name is quoted, so "Armaturen" AG
    // becomes """Armaturen"" AG". The level names and the dimension come first, then the columns
    // of the valve itself.
    EXPECT_EQ(Texts(rows),
              (QStringList{u"bleibt"_s,
                           uR"("Flansch","""Armaturen"" AG","FTF-14","A","DN 50",Ventil,"200.00","100.00","10.00",Handrad,0,0,0,"160.00","180.00","150.00",)"_s}));
}

// The copy for the planning program keeps the standard norms and the three empty connection
// kinds of the manufacturer catalogue.
TEST_F(ExtCatalogueTest, PlanningCopyEmptiesTheManufacturerCatalogue)
{
    TRohrDimension* dn50 = Dim(Dims().RohrDimensionList(), 50);
    FlanschValve(*FlanschType(u"KSB"_s, u"Ventile"_s, TEN_558_1::FTF_1, u"A"_s), dn50, {TNenndruckTyp::pn16});
    Ext().GewindeArmatur()->Add(u"Oventrop"_s);
    doc.Root()->ArmaturGrp()->StandardArmaturGrp()->FlanschArmaturNormList()->Add()->SetEN5581(TEN_558_1::FTF_1);

    std::unique_ptr<TTDB40> copy = doc.ProvideTDB(TApplicationTyp::atKP7);
    TTDB40ArmaturGrp& grp = *copy->Root()->ArmaturGrp();
    // The loop below dereferences the three children, so their number is asserted first.
    ASSERT_EQ(grp.ExtendedArmaturGrp()->GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(grp.ExtendedArmaturGrp()->GetItem(i)->GetCount(), 0) << i;
    ASSERT_EQ(grp.StandardArmaturGrp()->FlanschArmaturNormList()->GetCount(), 1);
    EXPECT_EQ(grp.StandardArmaturGrp()->FlanschArmaturNormList()->GetListItem(0)->EN5581(), TEN_558_1::FTF_1);
    EXPECT_EQ(Ext().FlanschArmatur()->GetCount(), 1) << "the document itself keeps its catalogue";
}

} // namespace

namespace {

// Through the object stream the catalogue comes back whole; Setup derives the captions again.
TEST_F(ExtCatalogueTest, CatalogueSurvivesTheObjectStream)
{
    TRohrDimension* dn50 = Dim(Dims().RohrDimensionList(), 50);
    TTDB40ExtFlanschArmaturType* a = FlanschType(u"KSB"_s, u"Ventile"_s, TEN_558_1::FTF_15, u"A"_s);
    TTDB40ExtFlanschArmatur* v = FlanschValve(*a, dn50, {TNenndruckTyp::pn16, TNenndruckTyp::pn40});
    v->SetDurchflussrichtung(TDurchflussrichtung::Positiv);
    TTDB40ExtPressfiArmatur* p = Ext().PressfiArmatur()->Add(u"Viega"_s)->Add(u"Kugelhahn"_s)->Add(u"P"_s)->Add();
    // This 22 goes into the press-fitting list, so DN 50 stays the first pipe dimension, which the
    // Filter check at the end fetches by index.
    p->SetDimensionLink(Dim(Dims().PressfDimensionList(), 22));
    p->SetEinpresstiefe(21.5);
    Ext().Setup();
    nlib::TStringList rows;
    Ext().FillList(rows);

    // copy owns the clone; the pointer from dynamic_cast is only a typed view of it and must not
    // outlive it.
    std::unique_ptr<nlib::TObject> copy(nlib::TNLIO::Clone(&doc));
    auto* clone = dynamic_cast<TTDB40*>(copy.get());
    ASSERT_NE(clone, nullptr);
    clone->Root()->Setup();
    TTDB40ExtendedArmaturGrp& ext = *clone->Root()->ArmaturGrp()->ExtendedArmaturGrp();
    nlib::TStringList back;
    ext.FillList(back);
    EXPECT_EQ(Texts(back), Texts(rows));
    EXPECT_EQ(back.Count(), 2);
    auto* type = ext.FlanschArmatur()->GetListItem(0)->GetListItem(0)->GetListItem(0);
    EXPECT_EQ(type->EN_558_1(), TEN_558_1::FTF_15);
    EXPECT_EQ(type->Caption(), uR"(KSB\FTF-15\A)"_s);
    TTDB40ExtFlanschArmatur* valve = type->GetArmatur(0);
    ASSERT_NE(valve, nullptr);
    // The CSV rows show no pressures, so the comparison above would not notice a lost one;
    // pressure and flow direction are therefore read from the valve.
    EXPECT_EQ(valve->Durchflussrichtung(), TDurchflussrichtung::Positiv);
    // pn40 is the second of the two stored pressures, so a set cut down to its first member would
    // fail here.
    EXPECT_TRUE(valve->Filter(clone->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->GetListItem(0),
                              TNenndruckTyp::pn40));
}

} // namespace

} // namespace tdb40armaturgrpextendedtest
