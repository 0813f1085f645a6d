/*
 * Checks the distributor group of a real parts database: the tree of two materials with nine lists
 * each, the largest throughput across a list, the special consoles made by Setup and the copy
 * reduced to one application. Definitions are put into the lists with Add and then queried through
 * the group. The save and reload helpers turn a whole document into bytes and back, so that
 * documents can be compared by content. Where bytes are compared, Setup has to run before the
 * reference is taken.
 */
#include <gtest/gtest.h>

#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <QBuffer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace tdb40verteilerdefgrptest {

namespace {

/// A real parts-database document; the distributor definitions go into its distributor group.
class VerteilerDefGrpTest : public ::testing::Test {
protected:
    std::unique_ptr<TTDB40> tdb = std::make_unique<TTDB40>();

    TVerteilerDefGrp& Grp() const { return *tdb->Root()->VerteilerGrp(); }
    TVerteilerDefWSGrp& Stahl() const { return *Grp().StahlVerteilerDefGrp(); }

    // Lets the list choose the class by calling Add() without a type, so the result fits the kind.
    // The kind must be one that has a list: GetVerteilerList gives nullptr for vtNone and the
    // obsolete kinds, and its result is dereferenced here. Returns nullptr, with the failure
    // recorded, if the new item is no TVerteilerDef.
    static TVerteilerDef* Add(TVerteilerDefWSGrp& ws, TVerteilerTyp typ, double heizung, TApplicationTyps appl)
    {
        auto* def = dynamic_cast<TVerteilerDef*>(ws.GetVerteilerList(typ)->Add());
        EXPECT_NE(def, nullptr);
        if (def) {
            def->SetMaxDurchsatzHeizung(heizung);
            def->SetApplicationTyps(appl);
        }
        return def;
    }
};

// All three applications used in these tests; a definition with this set passes the filter for any
// of them.
const TApplicationTyps kVerteilerGrpAlle{TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp};

QByteArray VerteilerGrpSave(TTDB40& tdb)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    nlib::TNLIO::Save(&buffer, &tdb, nlib::TNLStreamTyp::Bin);
    return buffer.data();
}

// Cuts off the leading headers, so two saves are compared by the content that follows them. The
// offset has to match what Save writes before the content; a change of either header's layout
// shifts it.
QByteArray VerteilerGrpBody(TTDB40& tdb)
{
    constexpr qsizetype kAfterHeader =
        6 + nlib::TNLBinIOSystemHeader::Size + 6 + qsizetype(sizeof(nlib::TNLApplHeader));
    return VerteilerGrpSave(tdb).mid(kAfterHeader);
}

std::unique_ptr<TTDB40> VerteilerGrpReload(const QByteArray& bytes)
{
    auto tdb = std::make_unique<TTDB40>();
    // QBuffer takes a pointer to a non-const array, hence the copy. It is declared before the
    // buffer and so outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    tdb->LoadFromStream(&buffer);
    // Brings the loaded document to the same state as the sources in the tests, which also run
    // Setup on their root.
    tdb->Root()->Setup();
    return tdb;
}

TEST_F(VerteilerDefGrpTest, ListsPerKindInTreeOrderAndByType)
{
    EXPECT_EQ(Grp().Name(), u"Verteiler"_s);
    ASSERT_EQ(Grp().GetCount(), 2);
    EXPECT_EQ(Grp().GetItem(0), Grp().GetVerteilerDefWSGrp(TWerkstoffTyp::wsStahl));
    EXPECT_EQ(Grp().GetItem(1), Grp().GetVerteilerDefWSGrp(TWerkstoffTyp::wsEdelstahl));
    EXPECT_EQ(Grp().GetItem(2), nullptr);
    // A material without a group gives nullptr rather than one of the two groups.
    EXPECT_EQ(Grp().GetVerteilerDefWSGrp(TWerkstoffTyp::wsNone), nullptr);
    struct Case {
        TVerteilerTyp typ;
        QString name;
        const nlib::TypeInfo& def;
    };
    // In tree order.
    const std::vector<Case> cases = {
        {TVerteilerTyp::vtEinkammer, u"Einkammer"_s, nlib::TypeOf<TEinkammerDef>()},
        {TVerteilerTyp::vtEinkammerFix, u"Einkammer fix"_s, nlib::TypeOf<TEinkammerFixDef>()},
        {TVerteilerTyp::vtRundrohr, u"Rundrohr"_s, nlib::TypeOf<TRundrohrDef>()},
        {TVerteilerTyp::vtRundrohrQ, u"Rundrohr Q"_s, nlib::TypeOf<TRundrohrQDef>()},
        {TVerteilerTyp::vtDoppelkammer, u"Doppelkammer"_s, nlib::TypeOf<TDoppelkammerDef>()},
        {TVerteilerTyp::vtDoppelkLunox, u"LUNOX"_s, nlib::TypeOf<TDoppelkLunoxDef>()},
        {TVerteilerTyp::vtDoppelkKessel, u"Doppelk. Kessel."_s, nlib::TypeOf<TDoppelkKesselDef>()},
        {TVerteilerTyp::vtTypQ, u"Typ Q"_s, nlib::TypeOf<TTypQDef>()},
        {TVerteilerTyp::vtTypQKessel, u"TypQ Kessel."_s, nlib::TypeOf<TTypQKesselDef>()},
    };
    TVerteilerDefWSGrp& edel = *Grp().EdelstahlVerteilerDefGrp();
    ASSERT_EQ(edel.GetCount(), 9);
    // The index is both the row and the position in the tree, so each list is reached in two ways,
    // by index and by kind, and both must give the same object. The definition added to it then
    // shows which class the list makes.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name.toStdString());
        nlib::TNLCustomListNode* list = edel.GetVerteilerList(c.typ);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(edel.GetItem(int32_t(i)), list);
        EXPECT_EQ(list->Name(), c.name);
        TVerteilerDef* def = Add(edel, c.typ, 1, kVerteilerGrpAlle);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(&def->ClassType(), &c.def);
        EXPECT_EQ(def->VerteilerTyp(), c.typ);
        EXPECT_EQ(def->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl) << "the list gives its material";
    }
    EXPECT_EQ(edel.GetItem(9), nullptr);
    // These kinds exist in the enumeration but have no list.
    for (TVerteilerTyp typ : {TVerteilerTyp::vtNone, TVerteilerTyp::vtObsoletDreikammer, TVerteilerTyp::vtObsoletMultikammer})
        EXPECT_EQ(edel.GetVerteilerList(typ), nullptr) << int(typ);
}

TEST_F(VerteilerDefGrpTest, LargestThroughputOfAKindForTheApplication)
{
    const TApplicationTyps kov{TApplicationTyp::atKOV40};
    // For vtTypQ in steel, atKP7 is offered only the first definition, so its maximum is 5.
    // atKOV40 is offered all three and gets 12, or 30 with stVorekA, which only the third one
    // sets. The 50 belongs to another kind and must not show up in any of these results.
    Add(Stahl(), TVerteilerTyp::vtTypQ, 5, kVerteilerGrpAlle);
    Add(Stahl(), TVerteilerTyp::vtTypQ, 12, kov);
    Add(Stahl(), TVerteilerTyp::vtTypQ, 12, kov)->SetMaxDurchsatzHeizungVorekA(30);
    Add(Stahl(), TVerteilerTyp::vtEinkammer, 50, kVerteilerGrpAlle);
    const TVerwendung heiz = TVerwendung::veHeizung;
    const TVorekTyp none = TVorekTyp::stNoneVorek;
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, none, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ, TApplicationTyp::atKP7), 5.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, none, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ, TApplicationTyp::atKOV40),
              12.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stVorekA, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ,
                                    TApplicationTyp::atKOV40),
              30.0);
    // Without a material group, without a list for the kind or with an empty list the answer is 0,
    // not an error.
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, none, TWerkstoffTyp::wsNone, TVerteilerTyp::vtTypQ, TApplicationTyp::atKP7), 0.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, none, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtObsoletMultikammer,
                                    TApplicationTyp::atKP7),
              0.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, none, TWerkstoffTyp::wsEdelstahl, TVerteilerTyp::vtTypQ, TApplicationTyp::atKP7),
              0.0);
}

TEST_F(VerteilerDefGrpTest, TheSpecialConsoleIsMadeOncePerMaterial)
{
    // The second call must find the console of the first and not make another.
    tdb->Root()->Setup();
    tdb->Root()->Setup();
    auto count = [](TTDB40& doc) {
        int n = 0;
        // The comparison adds 1 for each matching object, so the whole document is counted, not
        // only what the two links point to. The expected 2 is one console each for steel and
        // stainless steel.
        doc.IterateObjects([&](nlib::TNLCustomObject* obj) { n += dynamic_cast<TVerSonderKonsoleDef*>(obj) != nullptr; });
        return n;
    };
    EXPECT_EQ(count(*tdb), 2);
    auto* stahlKonsole = dynamic_cast<TVerSonderKonsoleDef*>(Stahl().VerSonderKonsoleDefLink()->Obj());
    ASSERT_NE(stahlKonsole, nullptr);
    EXPECT_EQ(stahlKonsole->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    // The reload runs Setup once more, this time on a document that already has its consoles from
    // the stream.
    std::unique_ptr<TTDB40> reloaded = VerteilerGrpReload(VerteilerGrpSave(*tdb));
    EXPECT_EQ(count(*reloaded), 2) << "a loaded group keeps its console";
}

TEST_F(VerteilerDefGrpTest, TheReductionRemovesDefinitionsNotOfferedToThePlanningProgramForGood)
{
    const TApplicationTyps kp7{TApplicationTyp::atKP7};
    TVerteilerDef* a = Add(Stahl(), TVerteilerTyp::vtTypQ, 10, kp7);
    TVerteilerDef* b = Add(Stahl(), TVerteilerTyp::vtTypQ, 20, TApplicationTyps{TApplicationTyp::atKOV40});
    TVerteilerDef* c = Add(Stahl(), TVerteilerTyp::vtTypQ, 30, TApplicationTyps{TApplicationTyp::atKOV40erp});
    TVerteilerDef* d = Add(Stahl(), TVerteilerTyp::vtTypQ, 40, kVerteilerGrpAlle);
    TVerteilerDef* e = Add(*Grp().EdelstahlVerteilerDefGrp(), TVerteilerTyp::vtRundrohr, 8,
                           TApplicationTyps{TApplicationTyp::atKOV40});
    // One execution per definition, so the count further down shows whether executions go together
    // with their definitions.
    for (TVerteilerDef* def : {a, b, c, d, e})
        def->CustomAusfList()->Add();
    tdb->Root()->Setup();
    // Taken after Setup and before the reduction, as the reference for the unchanged source.
    const QByteArray source = VerteilerGrpBody(*tdb);

    std::unique_ptr<TTDB40> copy = tdb->ProvideTDB(TApplicationTyp::atKP7);
    EXPECT_EQ(VerteilerGrpBody(*tdb), source) << "the source stays as it was";
    TVerteilerDefWSGrp& stahl = *copy->Root()->VerteilerGrp()->StahlVerteilerDefGrp();
    // Of the four steel definitions only a and d are offered to atKP7, so 10 and 40 remain, in
    // their old order. In stainless steel e is for atKOV40 only, which leaves its list empty.
    ASSERT_EQ(stahl.TypQList()->GetCount(), 2);
    EXPECT_EQ(dynamic_cast<TVerteilerDef*>(stahl.TypQList()->GetItem(0))->MaxDurchsatzHeizung(), 10.0);
    EXPECT_EQ(dynamic_cast<TVerteilerDef*>(stahl.TypQList()->GetItem(1))->MaxDurchsatzHeizung(), 40.0);
    EXPECT_EQ(copy->Root()->VerteilerGrp()->EdelstahlVerteilerDefGrp()->RundList()->GetCount(), 0);
    int defs = 0;
    int ausfs = 0;
    // Walks all objects of the copy, not just the lists: a definition taken off its list but still
    // held by the document would be counted here. Two definitions with one execution each must be
    // left of five.
    copy->IterateObjects([&](nlib::TNLCustomObject* obj) {
        defs += dynamic_cast<TVerteilerDef*>(obj) != nullptr;
        ausfs += dynamic_cast<TVerteilerAusf*>(obj) != nullptr;
    });
    EXPECT_EQ(defs, 2);
    EXPECT_EQ(ausfs, 2);

    std::unique_ptr<TTDB40> reloaded = VerteilerGrpReload(VerteilerGrpSave(*copy));
    EXPECT_EQ(reloaded->LoadLog().Count(), 0) << "no object is left that nothing refers to";
    // Loading and saving the reduced copy again must give the same content, so nothing is dropped
    // or added on the way.
    EXPECT_EQ(VerteilerGrpBody(*reloaded), VerteilerGrpBody(*copy));
}

} // namespace

} // namespace tdb40verteilerdefgrptest
