/*
 * Checks the Stahl and Edelstahl groups, the tables they hold and the eight price rows of each
 * table. The first test spoils names at several levels, calls Setup on the groups and then runs
 * one loop over all three tables. The second looks at a table on its own: its initial rates, and
 * the order of its stored fields as the type information gives it.
 */
#include <gtest/gtest.h>

#include "nlib/core/Rtti.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

TEST(TDB40VorkalkFremdfertigung, GroupsHoldTheirTablesNamedBySetup)
{
    TTDB40VorkalkFremdfertigungGrpStahl stahl;
    TTDB40VorkalkFremdfertigungGrpEdelstahl edelstahl;
    // The names are present right after construction, before the test calls Setup itself.
    EXPECT_EQ(stahl.Name(), u"Fremdfertigung"_s);
    EXPECT_EQ(edelstahl.Name(), u"Fremdfertigung"_s);
    EXPECT_EQ(stahl.WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(edelstahl.WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(stahl.GetSegmentID(), 105);
    ASSERT_EQ(stahl.GetCount(), 2);
    ASSERT_EQ(edelstahl.GetCount(), 1);
    EXPECT_EQ(stahl.GetItem(0), stahl.Beschichten());
    EXPECT_EQ(stahl.GetItem(1), stahl.Verzinken());
    EXPECT_EQ(stahl.GetItem(2), nullptr);
    EXPECT_EQ(edelstahl.GetItem(0), edelstahl.Beizen());
    EXPECT_EQ(edelstahl.GetItem(1), nullptr);

    // What a file stored is replaced by Setup, as after every load.
    stahl.Beschichten()->SetName(u"alt"_s);
    // Row 3 is Typ Q. Setup is called on the group, so it has to reach through the table down to
    // the row for the loop below to pass.
    stahl.Verzinken()->GetItem(3)->SetName(u"alt"_s);
    edelstahl.Beizen()->SetName(u"alt"_s);
    stahl.Setup();
    edelstahl.Setup();
    EXPECT_EQ(stahl.Beschichten()->Name(), u"Beschichten"_s);
    EXPECT_EQ(stahl.Verzinken()->Name(), u"Verzinken"_s);
    EXPECT_EQ(edelstahl.Beizen()->Name(), u"Beizen"_s);
    // The order is that of GetItem: index 0 is Einkammer and index 7 HYS-Rund, which the accessors
    // confirm at the end of the loop.
    const QString rows[] = {u"Einkammer"_s, u"Rundrohr"_s,  u"Doppelkammer"_s, u"Typ Q"_s,
                            u"RundrohrQ"_s, u"HYS-Klein"_s, u"HYS-Vierkant"_s, u"HYS-Rund"_s};
    for (TTDB40VorkalkFremdfertigung* table : {stahl.Beschichten(), stahl.Verzinken(), edelstahl.Beizen()}) {
        ASSERT_EQ(table->GetCount(), 8);
        EXPECT_EQ(table->GetItem(8), nullptr);
        EXPECT_EQ(table->GetItem(-1), nullptr);
        EXPECT_EQ(table->GetSegmentID(), 105);
        for (int32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(table->GetItem(i)->Name(), rows[i]);
            EXPECT_NE(dynamic_cast<TTDB40VKPreisPro*>(table->GetItem(i)), nullptr);
        }
        EXPECT_EQ(table->GetItem(0), table->Einkammer());
        EXPECT_EQ(table->GetItem(7), table->HYSRund());
    }
}

TEST(TDB40VorkalkFremdfertigung, NewTableHoldsZeroRatesInStoredOrder)
{
    TTDB40VorkalkFremdfertigung table;
    int zeros = 0;
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        // The cast is unchecked; it relies on the row class that the first test proves with
        // dynamic_cast.
        auto* row = static_cast<TTDB40VKPreisPro*>(table.GetItem(i));
        for (const nlib::TSIValue& v : {row->Abschnitt(), row->Laenge(), row->Gewicht(), row->Oberflaeche()})
            zeros += v.Value == 0 && v.UnitExpr.IsEmpty() ? 1 : 0;
    }
    // Eight rows with four rates each make 32. A missing row, a rate other than zero or a unit
    // already set would lower the count.
    EXPECT_EQ(zeros, 32);
    QStringList names;
    for (const nlib::FieldInfo* f : nlib::TypeOf<TTDB40VorkalkFremdfertigung>().Fields())
        if (f->IsStored())
            names.append(f->Name());
    // The comparison covers order as well as names, so moving a stored field fails here just as
    // renaming it does.
    EXPECT_EQ(names, (QStringList{u"FEinkammer"_s, u"FRundrohr"_s, u"FDoppelkammer"_s, u"FTypQ"_s, u"FRundrohrQ"_s,
                                  u"FHYSKlein"_s, u"FHYSVierkant"_s, u"FHYSRund"_s}));
}

} // namespace
