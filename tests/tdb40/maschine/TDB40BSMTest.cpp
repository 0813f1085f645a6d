/*
 * Checks the cutting machine tree and the welding machine records straight after construction,
 * without a document around them. The cutting tests follow the tree from the group through
 * machines, working areas and torches down to the material lists, then look at the names that
 * Setup and the wall thickness produce. The welding tests cover the layer count derived from six
 * thickness limits, and the fixed names, stored field order and inspector categories of the
 * welding group.
 */
#include <gtest/gtest.h>

#include "tdb40/maschine/MaschineSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Schweissen.h"
#include "tdb40/types/TDB40Constants.h"

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

TEST(TDB40BSM, ANewTreeHasTwoMachinesAndFiveEmptyMaterialLists)
{
    TTDB40BSMGrp grp;
    EXPECT_EQ(grp.Name(), u"Brennschneid"_s);
    ASSERT_EQ(grp.GetCount(), 2);
    EXPECT_EQ(grp.GetItem(0), grp.BSM1());
    EXPECT_EQ(grp.GetItem(1), grp.BSM2());
    EXPECT_EQ(grp.GetItem(2), nullptr);
    EXPECT_EQ(grp.BSM1()->Name(), u"BSM1"_s);
    EXPECT_EQ(grp.BSM2()->Name(), u"BSM2"_s);

    // Each machine made its own kinds of groups through CreateNode.
    ASSERT_NE(grp.BSM1()->ArbeitsbereichGrpBSM1(), nullptr);
    // The accessor returns the general group type, so the cast is what proves that the machine
    // created its own kind.
    EXPECT_NE(dynamic_cast<TTDB40BSMArbeitsbereichGrpBSM1*>(grp.BSM1()->ArbeitsbereichGrp()), nullptr);
    EXPECT_NE(dynamic_cast<TTDB40BSMBrennerGrpBSM1*>(grp.BSM1()->BrennerGrp()), nullptr);
    EXPECT_NE(dynamic_cast<TTDB40BSMArbeitsbereichGrpBSM2*>(grp.BSM2()->ArbeitsbereichGrp()), nullptr);
    EXPECT_NE(dynamic_cast<TTDB40BSMBrennerGrpBSM2*>(grp.BSM2()->BrennerGrp()), nullptr);
    EXPECT_EQ(grp.BSM1()->GetItem(0), grp.BSM1()->ArbeitsbereichGrp());
    EXPECT_EQ(grp.BSM1()->GetItem(1), grp.BSM1()->BrennerGrp());
    EXPECT_EQ(grp.BSM1()->ArbeitsbereichGrp()->Name(), u"Arbeitsbereiche"_s);
    EXPECT_EQ(grp.BSM1()->BrennerGrp()->Name(), u"Brenner"_s);
    EXPECT_EQ(grp.BSM1()->ArbeitsbereichGrpBSM1()->GetCount(), 1);
    EXPECT_EQ(grp.BSM2()->ArbeitsbereichGrpBSM2()->GetCount(), 3);

    TTDB40BSMBrennerGrpBSM1* brennerBSM1 = grp.BSM1()->BrennerGrpBSM1();
    ASSERT_EQ(brennerBSM1->GetCount(), 1);
    EXPECT_EQ(brennerBSM1->GetItem(0)->Name(), u"Plasma"_s);
    TTDB40BSMBrennerGrpBSM2* brennerBSM2 = grp.BSM2()->BrennerGrpBSM2();
    ASSERT_EQ(brennerBSM2->GetCount(), 2);
    EXPECT_EQ(brennerBSM2->GetItem(0), brennerBSM2->Autogen());
    EXPECT_EQ(brennerBSM2->GetItem(1), brennerBSM2->Plasma());
    EXPECT_EQ(brennerBSM2->GetItem(2), nullptr);
    EXPECT_EQ(brennerBSM2->Autogen()->Name(), u"Autogen"_s);

    struct List {
        TTDB40BSMWerkstoff* list;
        TWerkstoffTyp typ;
        // Type information is compared by address here, which works because TypeOf gives one
        // object per class.
        const nlib::TypeInfo* rowClass;
    };
    const List lists[] = {
        {brennerBSM1->Plasma()->Stahl(), TWerkstoffTyp::wsStahl, &nlib::TypeOf<TTDB40BSMWandstPlasma>()},
        {brennerBSM1->Plasma()->Edelstahl(), TWerkstoffTyp::wsEdelstahl, &nlib::TypeOf<TTDB40BSMWandstPlasma>()},
        {brennerBSM2->Autogen()->Stahl(), TWerkstoffTyp::wsStahl, &nlib::TypeOf<TTDB40BSMWandstAutogen>()},
        {brennerBSM2->Plasma()->Stahl(), TWerkstoffTyp::wsStahl, &nlib::TypeOf<TTDB40BSMWandstPlasma>()},
        {brennerBSM2->Plasma()->Edelstahl(), TWerkstoffTyp::wsEdelstahl, &nlib::TypeOf<TTDB40BSMWandstPlasma>()},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.list->GetPath().toStdString());
        // The count must be checked before the Add further down, which puts a row into the same
        // list.
        EXPECT_EQ(l.list->GetCount(), 0);
        EXPECT_EQ(l.list->WerkstoffTyp(), l.typ);
        EXPECT_EQ(l.list->Name(), WerkstoffTypText(l.typ));
        EXPECT_EQ(l.list->DefaultChildClass(), l.rowClass);
        // Add without arguments creates a row of the list's default child class. Plasma lists must
        // therefore yield plasma rows and the autogen list autogen rows, and callers rely on this
        // when they cast the result.
        EXPECT_EQ(&l.list->Add()->ClassType(), l.rowClass);
    }
    // A list built without parent or type falls back to wsNone and to the general row class.
    EXPECT_EQ(TTDB40BSMWerkstoff().WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_EQ(TTDB40BSMWerkstoff().DefaultChildClass(), &nlib::TypeOf<TTDB40BSMWandst>());
}

TEST(TDB40BSM, SetupNamesTheWorkingAreasOverStoredNames)
{
    TTDB40BSMGrp grp;
    TTDB40BSMArbeitsbereichGrpBSM2* areas = grp.BSM2()->ArbeitsbereichGrpBSM2();
    // Two of the three areas of this machine get a foreign name and Drehtisch 2 is left alone, so
    // the test covers both replaced and untouched names. The names must be set before Setup,
    // because Setup is the step that overwrites them.
    areas->Tisch()->SetName(u"Alt"_s);
    areas->Drehtisch1()->SetName(u"Rund A"_s);
    grp.BSM1()->ArbeitsbereichGrpBSM1()->Tisch()->SetName(u"Platte"_s);
    grp.Setup();
    EXPECT_EQ(areas->GetItem(0)->Name(), u"Tisch"_s);
    EXPECT_EQ(areas->GetItem(1)->Name(), u"Drehtisch 1"_s);
    EXPECT_EQ(areas->GetItem(2)->Name(), u"Drehtisch 2"_s);
    EXPECT_EQ(areas->GetItem(3), nullptr);
    EXPECT_EQ(grp.BSM1()->ArbeitsbereichGrpBSM1()->Tisch()->Name(), u"Tisch"_s);
}

TEST(TDB40BSM, RowIsNamedAfterItsWallThickness)
{
    TTDB40BSMWandstAutogen row;
    row.SetWandst(12.5);
    // The name follows the current value with two decimals and a decimal comma: 12.5 gives "12,50
    // mm", and after the value is set to 0 the same row reads "0,00 mm".
    EXPECT_EQ(row.Name(), u"12,50 mm"_s);
    row.SetWandst(0);
    EXPECT_EQ(row.Name(), u"0,00 mm"_s);
    // The property is looked up case-sensitively under exactly this spelling, and the similar
    // Vorwaermzeit must find nothing. Renaming the property breaks the test.
    const nlib::PropertyInfo* p = nlib::TypeOf<TTDB40BSMWandstAutogen>().FindProperty(u"Vorwaermzteit", Qt::CaseSensitive);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Attribute<nlib::CaptionAttribute>()->Caption(), u"Vorwärmzteit"_s);
    EXPECT_EQ(nlib::TypeOf<TTDB40BSMWandstAutogen>().FindProperty(u"Vorwaermzeit", Qt::CaseSensitive), nullptr);
}

TEST(TDB40Schweissen, LayerCountAddsEachLimitExceeded)
{
    TTDB40SchweissenHandStahl lagen;
    const double limits[] = {4, 8, 12, 16, 20, 25};
    struct Case {
        double wandst;
        int32_t lagen;
    };
    // In a new entry the six limits are 0. A wall of 0 exceeds none of them and needs one layer,
    // while 0.1 exceeds all six and gives 1 + 6 = 7.
    const Case fresh[] = {{0, 1}, {0.1, 7}, {30, 7}};
    for (const Case& c : fresh) {
        SCOPED_TRACE(testing::Message() << "new entry, wall " << c.wandst);
        EXPECT_EQ(lagen.GetAnzahlLagen(c.wandst), c.lagen);
    }
    for (int i = 0; i < 6; ++i)
        lagen.SetMaxWandstLage(i + 1, limits[i]);
    // A limit counts only when the wall is strictly thicker. A wall of 4 stays at one layer and
    // 4.01 needs two; 12.5 exceeds 4, 8 and 12, giving 1 + 3 = 4; 25 exceeds five limits but not
    // the last, giving 6.
    const Case cases[] = {{4, 1}, {4.01, 2}, {25, 6}, {30, 7}, {0, 1}, {12.5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wall " << c.wandst);
        EXPECT_EQ(lagen.GetAnzahlLagen(c.wandst), c.lagen);
    }
    lagen.SetMaxWandstLage(1, 30); // no order among the limits: each counts on its own
    // The limits are now 30, 8, 12, 16, 20 and 25. A wall of 26 exceeds the last five but not the
    // first, so the result is 1 + 5 = 6. A loop that stopped at the first limit not exceeded would
    // return 1.
    EXPECT_EQ(lagen.GetAnzahlLagen(26), 6);
}

TEST(TDB40Schweissen, GroupHoldsFiveEntriesWithFixedNames)
{
    TTDB40SchweissenGrp grp;
    EXPECT_EQ(grp.Name(), u"Schweißmaschinen"_s);
    const char16_t* const names[] = {u"Hand Stahl", u"Hand Edelstahl", u"Stutzen Aufsetz Automat",
                                     u"Rundschweißmaschine", u"Längsnaht"};
    ASSERT_EQ(grp.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        // The assigned name must have no effect: Name still answers the fixed text for this
        // position.
        grp.GetItem(i)->SetName(u"gespeichert"_s);
        EXPECT_EQ(grp.GetItem(i)->Name(), QString::fromUtf16(names[i]));
        EXPECT_EQ(grp.GetItem(i)->GetSegmentID(), 0);
    }
    EXPECT_EQ(grp.GetItem(0), grp.HandStahl());
    EXPECT_EQ(grp.GetItem(4), grp.Laengsnaht());
    EXPECT_EQ(grp.GetItem(5), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    // The seam welder stores its speed before the dwell time, though the inspector lists the
    // dwell time first.
    QStringList stored;
    // Fields are visited in registration order, and those not stored are left out. The list
    // compared below is thus the order in the stream, so reordering the registration changes the
    // stored format.
    for (const nlib::FieldInfo* f : nlib::TypeOf<TTDB40SchweissenLaengsnaht>().Fields())
        if (f->IsStored())
            stored.append(f->Name());
    EXPECT_EQ(stored, (QStringList{u"FGeschwPositionierfahrt"_s, u"FVerweilzeit"_s, u"FMaxLaenge"_s, u"FMaxBreite"_s,
                                   u"FMaxHoehe"_s}));
    const nlib::PropertyInfo* speed = nlib::TypeOf<TTDB40SchweissenLagen>().FindProperty(u"GeschwDecknaht");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->Attribute<nlib::CategoryAttribute>()->Category(), u"Schweißgeschwindigkeit"_s);
    // The sort values place the welding speeds, at 110, ahead of the seam limits, whose edit
    // attribute carries 130.
    EXPECT_EQ(speed->Attribute<nlib::CategoryAttribute>()->Sort(), 110);
    const nlib::PropertyInfo* limit = nlib::TypeOf<TTDB40SchweissenLagen>().FindProperty(u"MaxWandstLage6");
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->Attribute<nlib::CategoryAttribute>()->Category(), u"Nahtaufbau"_s);
    EXPECT_EQ(limit->Attribute<nlib::EditAttribute>()->SortValue(), 130);
}

} // namespace
