// Lookups on the demo parts database: loaded as the program loads it, with the facade made in
// the load hook on the loaded root; each lookup is keyed by a part the catalogue itself lists.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <memory>

namespace tdb40 {
namespace {

TEST(TDBQueryDemoTest, TheFacadeMadeInTheLoadHookFindsTheDemoCatalogueParts)
{
    std::unique_ptr<Tk40TDBQuery> query;
    std::unique_ptr<TTDB40> tdb =
        LoadTDB40(QString(), test::DemoTDBPath(), [&](TTDBRoot& root) { query = std::make_unique<Tk40TDBQuery>(&root); });
    ASSERT_TRUE(tdb);
    ASSERT_TRUE(query);
    EXPECT_EQ(TDBQuery(), query.get());
    EXPECT_EQ(query->TDBRoot(), tdb->Root());

    TTDBBauteilGrp* bg = tdb->Root()->BauteilGrp();
    int checked = 0;
    // A flange of the demo's first filled pressure list is found through its dimension's alias.
    for (int p = int(TNenndruckTyp::pn06); p <= int(TNenndruckTyp::pn40); ++p) {
        auto* list = bg->StahlBauteilGrp()->FlanschGrp()->VorschweissFlanschGrp()->GetPNList(TNenndruckTyp(p));
        if (!list || list->GetCount() == 0)
            continue;
        auto* f = dynamic_cast<TBauVorschweissFlansch*>(list->GetItem(0));
        ASSERT_NE(f, nullptr);
        TRohrDimension* dim = f->DimensionLink()->TypedObject();
        ASSERT_NE(dim, nullptr);
        if (dim->GetFlanschNenndruckAlias(TNenndruckTyp(p)) != TNenndruckTyp(p))
            continue;
        SCOPED_TRACE(p);
        TBauVorschweissFlansch* found = query->FindVorschweissflansch(TWerkstoffTyp::wsStahl, dim, TNenndruckTyp(p));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->DimensionLink()->ID(), dim->LinkID());
        EXPECT_EQ(query->VorschweissflanschHoehe(TWerkstoffTyp::wsStahl, dim, TNenndruckTyp(p)),
                  found->GetGesamtHoehe());
        EXPECT_EQ(query->FindVorschweissflansch(TWerkstoffTyp::wsNone, dim, TNenndruckTyp(p)), nullptr);
        ++checked;
        break;
    }
    EXPECT_EQ(checked, 1);

    // The DN 50 seamless tube by its nominal size, as a chamber or nozzle asks for it.
    TBauRohr* rohr = query->FindRohrByDim(TWerkstoffTyp::wsStahl, TRohrTyp::rtNahtlNormalwSiederohr, 50);
    ASSERT_NE(rohr, nullptr);
    EXPECT_DOUBLE_EQ(rohr->GetDurchm(), 60.3);
    EXPECT_DOUBLE_EQ(rohr->Wandst(), 2.9);
    query.reset();
    EXPECT_EQ(TDBQuery(), nullptr);
}

} // namespace
} // namespace tdb40
