/*
 * Checks the sawing step: its two lists, the rows found by dimension, the choice of saw and hoist,
 * and saving and loading. The fixture puts saws into the machine group and links entries of the
 * step to them, so a lookup goes from the list to an entry, through its link to the size of the
 * saw, and then into one of the entry's tables. The last two tests write the document to bytes and
 * read them into a second document, once unchanged and once with a field renamed in the stream.
 */
#include <gtest/gtest.h>

#include "tdb40/vorkalk/VorkalkSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

/// A sample document whose sawing step has one saw entry.
class VorkalkSaegen : public ::testing::Test {
protected:
    tdb40::test::TSampleVorkalkDoc doc;
    // Both references point into doc, which therefore has to be declared before them. Each test
    // gets a new fixture, so the lists start empty.
    TTDB40VorkalkArbeitsgangSaegen& step = *doc.Root().Saegen();
    TTDB40MaschineGrp& grp = *doc.Root().MaschineGrp();

    TTDB40Saege* AddSaege(double hoehe, double breite)
    {
        // The saw goes into the machine group; the step knows nothing of it until an entry links
        // to it.
        TTDB40Saege* saege = grp.SaegeList()->Add();
        saege->SetMaxWerkstueckHoehe(hoehe);
        saege->SetMaxWerkstueckBreite(breite);
        return saege;
    }
    TTDB40VKSaegenMaschine* AddEntry(TTDB40Saege* saege)
    {
        TTDB40VKSaegenMaschine* entry = step.MaschineList()->Add();
        // With null the entry exists but its link names no saw. That is enough for tests that read
        // the entry's own tables.
        entry->SaegeLink()->SetTypedObject(saege);
        return entry;
    }
    static void Fill(TTDB40VKSaegeKeyValueList* table, const std::vector<int32_t>& keys)
    {
        // Rows keep the order of the keys given, and the lookups depend on that order.
        for (int32_t key : keys)
            table->Add()->SetKey(key);
    }
    // -1 stands for no row, which works because the tests here use no negative key.
    static int32_t Key(const TTDB40VKSaegeKeyValue* row) { return row ? row->Key() : -1; }
};

TEST_F(VorkalkSaegen, StepHoldsTheTwoListsInStoredOrder)
{
    EXPECT_EQ(step.ArbeitsgangTyp(), TTDB40VorkalkArbeitsgangTyp::Saegen);
    EXPECT_EQ(step.GetSegmentID(), 105);
    ASSERT_EQ(step.GetCount(), 2);
    EXPECT_EQ(step.GetItem(0), step.MaschineList());
    EXPECT_EQ(step.GetItem(1), step.HebezeugList());
    EXPECT_EQ(step.GetItem(2), nullptr);
    EXPECT_EQ(step.MaschineList()->Name(), u"Maschinen"_s);
    EXPECT_EQ(step.HebezeugList()->Name(), u"Hebezeug"_s);
    // Collects the names of the stored fields in the order of the type information, leaving out
    // the others.
    const auto stored = [](const nlib::TypeInfo& type) {
        QStringList names;
        for (const nlib::FieldInfo* f : type.Fields())
            if (f->IsStored())
                names.append(f->Name());
        return names;
    };
    EXPECT_EQ(stored(nlib::TypeOf<TTDB40VorkalkArbeitsgangSaegen>()),
              (QStringList{u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FMaschineList"_s,
                           u"FHebezeugList"_s}));
    EXPECT_EQ(stored(nlib::TypeOf<TTDB40VKSaegenMaschine>()),
              (QStringList{u"FReview"_s, u"FSaegeLink"_s, u"FVerschiebezeit"_s, u"FRohr"_s, u"FEinkammer"_s,
                           u"FDoppelkammer"_s, u"FTypQ"_s}));
    // No key is listed among the stored fields, yet the round trip below finds the row named DN
    // 100 again.
    EXPECT_EQ(stored(nlib::TypeOf<TTDB40VKSaegeKeyValue>()),
              (QStringList{u"FReview"_s, u"FRuestzeitProDim"_s, u"FRuestzeitSchnitt"_s}));
    EXPECT_EQ(stored(nlib::TypeOf<TTDB40VKSaegenHebezeug>()),
              (QStringList{u"FReview"_s, u"FHebezeugLink"_s, u"FZeit"_s}));

    TTDB40VKSaegenMaschine* entry = AddEntry(nullptr);
    EXPECT_EQ(entry->GetSegmentID(), 105);
    ASSERT_EQ(entry->GetCount(), 4);
    const QString names[] = {u"Rohr"_s, u"Einkammer"_s, u"Doppelkammer"_s, u"TypQ"_s};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(entry->GetItem(i)->Name(), names[i]);
    EXPECT_EQ(entry->GetItem(4), nullptr);
    const nlib::PropertyInfo* link = nlib::TypeOf<TTDB40VKSaegenMaschine>().FindProperty(u"SaegeLink");
    ASSERT_NE(link, nullptr);
    // The link is restricted to objects of class TTDB40Saege, and the condition demands that it is
    // not empty.
    EXPECT_EQ(link->Attribute<nlib::LinkFilterAttribute>()->FilterClass(), &nlib::TypeOf<TTDB40Saege>());
    EXPECT_EQ(link->Attribute<nlib::LinkFilterAttribute>()->SegmentID(), 140);
    EXPECT_EQ(link->Attribute<nlib::ConditionAttribute>()->Condition(), nlib::TNLCondition::NotEmpty);
    EXPECT_NE(nlib::TypeOf<TTDB40VKSaegenMaschine>().FindField(u"FSaegeLink")->Attribute<nlib::DeepCopyAttribute>(),
              nullptr);
}

TEST_F(VorkalkSaegen, RowsAreNamedDNAndKey)
{
    TTDB40VKSaegenMaschine* entry = AddEntry(nullptr);
    TTDB40VKSaegeKeyValue* row = entry->Rohr()->Add();
    row->SetKey(65);
    EXPECT_EQ(row->Name(), u"DN 65"_s);
    EXPECT_EQ(row->GetSegmentID(), 105);
    // The prefix may be absent or repeated: both 80 and DN 80 give 80, and DN DN 25 gives 25. A
    // text without a number sets the key to 0 and does not keep the 25 of the case before.
    const std::pair<QString, int32_t> cases[] = {{u"DN 80"_s, 80}, {u"80"_s, 80}, {u"DN DN 25"_s, 25}, {u"DN"_s, 0}};
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(text.toStdString());
        row->SetName(text);
        EXPECT_EQ(row->Key(), key);
    }
}

TEST_F(VorkalkSaegen, EntryFindsTheRowOfADimension)
{
    TTDB40VKSaegenMaschine* entry = AddEntry(nullptr);
    EXPECT_EQ(entry->FindRohr(0), nullptr) << "empty table";
    EXPECT_EQ(entry->FindRohr(1), nullptr) << "empty table";
    EXPECT_EQ(entry->Rohr()->GetVKSaegeValue(0), nullptr);
    Fill(entry->Rohr(), {50, 100, 150});
    // FindRohr takes the first row whose key is at least the dimension: 80 passes over 50 and gets
    // 100, 150 matches exactly, and 151 lies above the last key, so there is no row.
    const std::pair<int32_t, int32_t> higher[] = {{80, 100}, {150, 150}, {151, -1}, {20, 50}};
    for (const auto& [dim, key] : higher)
        EXPECT_EQ(Key(entry->FindRohr(dim)), key) << dim;
    // GetVKSaegeValue goes by distance instead. 80 is 30 from 50 and 20 from 100, so it gets 100;
    // 75 is 25 from both and the earlier row wins. 160 gets none although 150 is only 10 away,
    // because it exceeds the greatest key.
    const std::pair<int32_t, int32_t> nearest[] = {{80, 100}, {75, 50}, {160, -1}};
    for (const auto& [dim, key] : nearest)
        EXPECT_EQ(Key(entry->Rohr()->GetVKSaegeValue(dim)), key) << dim;
    Fill(entry->TypQ(), {40});
    EXPECT_EQ(Key(entry->FindTypQ(40)), 40);
    EXPECT_EQ(entry->FindEinkammer(40), nullptr) << "each kind reads its own table";
    EXPECT_EQ(entry->FindDoppelkammer(40), nullptr);
}

TEST_F(VorkalkSaegen, ListFindsTheFirstEntryThatFitsAndHasARow)
{
    // The helper takes height before width: A accepts 100 by 100, B a height of 300 and a width of
    // 500.
    TTDB40VKSaegenMaschine* a = AddEntry(AddSaege(100, 100));
    TTDB40VKSaegenMaschine* b = AddEntry(AddSaege(300, 500));
    AddEntry(nullptr); // without saw: skipped
    Fill(a->Einkammer(), {100});
    // Both results start out set, so the failed search below proves that they are reset to null
    // and not left at A.
    TTDB40VKSaegenMaschine* maschine = a;
    TTDB40VKSaegeKeyValue* row = a->Einkammer()->GetListItem(0);
    EXPECT_FALSE(step.MaschineList()->FindEinkammer(200, 300, 100, maschine, row)) << "A too small, B without row";
    EXPECT_EQ(maschine, nullptr);
    EXPECT_EQ(row, nullptr);
    // B was large enough before; the row it gets here is what turns the same search into a hit.
    Fill(b->Einkammer(), {100});
    EXPECT_TRUE(step.MaschineList()->FindEinkammer(200, 300, 100, maschine, row));
    EXPECT_EQ(maschine, b);
    EXPECT_EQ(row, b->Einkammer()->GetListItem(0));
    // B would fit as well, but A stands earlier, and its row 100 covers dimension 80.
    EXPECT_TRUE(step.MaschineList()->FindEinkammer(50, 50, 80, maschine, row)) << "A fits: first in list order";
    EXPECT_EQ(maschine, a);

    Fill(b->Rohr(), {250, 300});
    EXPECT_TRUE(step.MaschineList()->FindRohr(300, 300, maschine, row)) << "the diameter as width and height";
    EXPECT_EQ(maschine, b);
    EXPECT_EQ(Key(row), 300);
    // 301 is within B's width of 500 but above its height of 300, so the saw is ruled out before
    // its rows matter.
    EXPECT_FALSE(step.MaschineList()->FindRohr(301, 300, maschine, row));
    Fill(b->Doppelkammer(), {10});
    Fill(b->TypQ(), {20});
    // The size is given as width 500 and height 300, which is exactly B's limit; the limit itself
    // still fits.
    EXPECT_TRUE(step.MaschineList()->FindDoppelkammer(500, 300, 10, maschine, row));
    EXPECT_EQ(row, b->Doppelkammer()->GetListItem(0));
    // Here the pair is the other way round, 300 before 500, and B is found all the same.
    EXPECT_TRUE(step.MaschineList()->FindTypQ(300, 500, 20, maschine, row));
    EXPECT_EQ(row, b->TypQ()->GetListItem(0));
}

TEST_F(VorkalkSaegen, HoistFindGoesByListOrder)
{
    TTDB40VKSaegenHebezeugList& list = *step.HebezeugList();
    EXPECT_EQ(list.Find(1, 0), nullptr);
    // This entry takes index 0, so the hoists of 500 and 2000 are at indexes 1 and 2.
    list.Add(); // without hoist: skipped
    const double lasten[] = {500, 2000};
    for (double last : lasten) {
        TTDB40Hebezeug* hebezeug = grp.HebezeugList()->Add();
        hebezeug->SetMaxHublast(last);
        list.Add()->HebezeugLink()->SetTypedObject(hebezeug);
    }
    // 800 is too much for the hoist of 500, so the next entry is taken; 300 stops at the first
    // hoist, and 2001 exceeds both. The second argument is the same in all three calls, so the
    // load decides.
    EXPECT_EQ(list.Find(800, 1000), list.GetListItem(2));
    EXPECT_EQ(list.Find(300, 1000), list.GetListItem(1));
    EXPECT_EQ(list.Find(2001, 1000), nullptr);
}

TEST_F(VorkalkSaegen, FilledStepSavedAndLoadedUnchanged)
{
    step.SetArbeitsgangNr(1);
    step.SetRuestzeitProAbschnitt(nlib::TSIValue(2.5));
    TTDB40Saege* saege = AddSaege(300, 500);
    saege->SetName(u"S1"_s);
    TTDB40VKSaegenMaschine* entry = AddEntry(saege);
    entry->SetName(u"Bandsäge"_s);
    entry->SetVerschiebezeit(nlib::TSIValue(0.5));
    Fill(entry->Rohr(), {50, 100});
    // Only the second row, key 100, gets a cutting time, so the check after loading also proves
    // that the rows kept their order.
    entry->Rohr()->GetListItem(1)->SetRuestzeitSchnitt(nlib::TSIValue(3));
    TTDB40Hebezeug* hebezeug = grp.HebezeugList()->Add();
    hebezeug->SetMaxHublast(800);
    TTDB40VKSaegenHebezeug* h = step.HebezeugList()->Add();
    h->HebezeugLink()->SetTypedObject(hebezeug);
    h->SetZeit(nlib::TSIValue(4));

    const QByteArray bytes = tdb40::test::SaveVorkalkDoc(doc);
    tdb40::test::TSampleVorkalkDoc copy;
    tdb40::test::LoadVorkalkDoc(bytes, copy);
    TTDB40VorkalkArbeitsgangSaegen& s = *copy.Root().Saegen();
    EXPECT_EQ(s.Name(), u" 1 Sägen"_s);
    EXPECT_EQ(s.RuestzeitProAbschnitt().Value, 2.5);
    ASSERT_EQ(s.MaschineList()->GetCount(), 1);
    TTDB40VKSaegenMaschine* e = s.MaschineList()->GetListItem(0);
    EXPECT_EQ(e->Name(), u"Bandsäge"_s);
    EXPECT_EQ(e->Verschiebezeit().Value, 0.5);
    ASSERT_NE(e->SaegeLink()->TypedObject(), nullptr);
    // The loaded link has to point at the saw of the copy. A link still leading to the saved
    // document would fail this pointer comparison.
    EXPECT_EQ(e->SaegeLink()->TypedObject(), copy.Root().MaschineGrp()->SaegeList()->GetListItem(0));
    ASSERT_EQ(e->Rohr()->GetCount(), 2);
    EXPECT_EQ(e->Rohr()->GetListItem(1)->Name(), u"DN 100"_s);
    EXPECT_EQ(e->Rohr()->GetListItem(1)->RuestzeitSchnitt().Value, 3.0);
    // This table was left empty, and it still has its name after loading.
    EXPECT_EQ(e->TypQ()->Name(), u"TypQ"_s);
    ASSERT_EQ(s.HebezeugList()->GetCount(), 1);
    EXPECT_EQ(s.HebezeugList()->GetListItem(0)->HebezeugLink()->TypedObject(),
              copy.Root().MaschineGrp()->HebezeugList()->GetListItem(0));
    EXPECT_EQ(s.HebezeugList()->GetListItem(0)->Zeit().Value, 4.0);
}

TEST_F(VorkalkSaegen, OlderFieldNameLoadsIntoRuestzeitProAbschnitt)
{
    step.SetRuestzeitProAbschnitt(nlib::TSIValue(7));
    const QString stepName = nlib::TypeOf<TTDB40VorkalkArbeitsgangSaegen>().QualifiedName();
    int renamed = 0;
    // The callback may change the type and field names in the stream's table. Putting the older
    // field name there makes the bytes look like those of a stream that was written with it.
    const QByteArray bytes = nlib::test::Retable(tdb40::test::SaveVorkalkDoc(doc), [&](QString& type, QStringList& fields) {
        if (type != stepName)
            return;
        for (QString& f : fields)
            if (f == u"FRuestzeitProAbschnitt"_s) {
                f = u"FRuestzeitProVerteiler"_s;
                ++renamed;
            }
    });
    // Without this check the test would also pass if nothing had been renamed, since the current
    // name loads anyway.
    ASSERT_EQ(renamed, 1);
    tdb40::test::TSampleVorkalkDoc copy;
    tdb40::test::LoadVorkalkDoc(bytes, copy);
    EXPECT_EQ(copy.Root().Saegen()->RuestzeitProAbschnitt().Value, 7.0);
}

} // namespace
