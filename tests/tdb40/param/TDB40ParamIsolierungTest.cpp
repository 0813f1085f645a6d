/*
 * Checks the insulation parameters: the lookup of a cut-out width by nozzle diameter, the names
 * that list entries derive from their values, and the layout of groups, categories and stored
 * fields. The lookup works on bare lists, while the other tests go through the parameter objects
 * that hold those lists.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "tdb40/param/TDB40ParamIsolierung.h"

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

// Add() returns an entry that is already in the list, so the setters fill it in place.
void AddAusschnitt(TTDB40MFIsoStutzenAusschnittList& list, double durchm, double breite)
{
    TTDB40MFIsoStutzenAusschnitt* a = list.Add();
    a->SetStutzenDurchm(durchm);
    a->SetAusschnittBreite(breite);
}

TEST(TDB40ParamIsolierung, CutOutWidthOfTheNearestDiameterNotTooSmall)
{
    TTDB40MFIsoStutzenAusschnittList list;
    EXPECT_EQ(list.GetAusschnittBreite(80), -1) << "empty list";
    AddAusschnitt(list, 60, 100);
    AddAusschnitt(list, 80, 120);
    AddAusschnitt(list, 100, 150);
    // For 70 the entries 60 and 80 are equally near, but 60 is too small, so 80 supplies 120. An
    // entry may fall short by a small tolerance: 80 still serves 80.05, while 100 no longer serves
    // 100.2 and the result is -1, as for an empty list.
    const std::pair<double, double> cases[] = {{70, 120}, {60, 100}, {59.95, 100}, {80.05, 120},
                                               {100.2, -1}, {10, 100},  {100, 150}};
    for (auto [durchm, expected] : cases) {
        SCOPED_TRACE(durchm);
        EXPECT_EQ(list.GetAusschnittBreite(durchm), expected);
    }

    TTDB40MFIsoStutzenAusschnittList same;
    AddAusschnitt(same, 80, 120);
    AddAusschnitt(same, 80, 130);
    EXPECT_EQ(same.GetAusschnittBreite(80), 120) << "the first of equally near entries";
}

TEST(TDB40ParamIsolierung, ListItemsAreNamedAfterTheirValues)
{
    TTDB40MFIsoParam mf;
    EXPECT_EQ(mf.Name(), u"MF-Isolierung"_s);
    ASSERT_EQ(mf.GetCount(), 2);
    EXPECT_EQ(mf.GetItem(0)->Name(), u"Zuschnitte"_s);
    EXPECT_EQ(mf.GetItem(1)->Name(), u"Stutzen-Ausschnitte"_s);
    EXPECT_EQ(mf.GetItem(2), nullptr);
    EXPECT_EQ(mf.ZuschnittList()->GetSegmentID(), 106);
    TTDB40MFIsoZuschnitt* z = mf.ZuschnittList()->Add();
    z->SetZuschnitt(1250.4);
    // Names show whole millimetres: 1250.4 becomes 1250, and 88.9 below is rounded up to 89.
    EXPECT_EQ(z->Name(), u"1250 mm"_s);
    AddAusschnitt(*mf.StutzenAusschnittList(), 88.9, 120);
    EXPECT_EQ(mf.StutzenAusschnittList()->GetListItem(0)->Name(), u"89 mm -> 120 mm"_s);
    EXPECT_EQ(mf.StutzenAusschnittList()->DefaultChildClass(), &nlib::TypeOf<TTDB40MFIsoStutzenAusschnitt>());
}

TEST(TDB40ParamIsolierung, GroupsAndTheInspectorOrderByCategory)
{
    TTDB40IsolierungParamGrp iso;
    EXPECT_EQ(iso.Name(), u"Isolierung"_s);
    ASSERT_EQ(iso.GetCount(), 2);
    EXPECT_EQ(iso.GetItem(0)->Name(), u"PU-Isolierung"_s);
    EXPECT_EQ(iso.GetItem(1), iso.MFIsoParam());
    EXPECT_EQ(iso.GetItem(2), nullptr);

    QStringList categories;
    QStringList stored;
    const nlib::TypeInfo& t = nlib::TypeOf<TTDB40MFIsoParam>();
    for (const nlib::PropertyInfo* p : t.Properties())
        if (const auto* c = p->Attribute<nlib::CategoryAttribute>())
            if (categories.isEmpty() || categories.last() != c->Category())
                categories << c->Category();
    EXPECT_EQ(categories, (QStringList{u"Allgemein"_s, u"Konsole"_s, u"Winkel"_s}));
    for (const nlib::FieldInfo* f : t.Fields())
        if (f->IsStored())
            stored << f->Name();
    // Must hold before the indexed checks, the last of which reads entry 19.
    ASSERT_EQ(stored.size(), 20);
    EXPECT_EQ(stored[0], u"FZuschnittList"_s);
    EXPECT_EQ(stored[2], u"FMaxBlechLaenge"_s);
    EXPECT_EQ(stored[6], u"FMinWinkelAbstand"_s);
    EXPECT_EQ(stored[19], u"FVierSegMinDurchm"_s);
    EXPECT_EQ(t.FindProperty(u"KonsAusschnittBreiteDK")->Attribute<nlib::CaptionAttribute>()->Caption(),
              u"Ausschnitt Breite (Doppelkonsole)"_s);
}

} // namespace
