// The pipe-fitting groups of the material branches: their children in table order and the
// legacy import of every fitting list from its path.

#include "tdb40/bauteil/RohrformteilTest.h"

#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Builds fitting groups below the test group, each for a given material, so one test can hold
// several branches side by side.
class RohrformteilGrpTest : public RohrformteilTest {
protected:
    // The material is set on the parent before the group is constructed, so it is already in force
    // when the constructor receives the parent. Add then hangs the group into the tree. A later
    // call changes the parent's material again, but the groups made earlier must keep theirs.
    template<class G> G* NewGrp(TWerkstoffTyp typ)
    {
        m_db.Grp().SetWerkstoffTyp(typ);
        auto* g = new G(&m_db.Grp());
        m_db.Grp().Add(g);
        return g;
    }
};

TEST_F(RohrformteilGrpTest, TheChildrenFollowTheTableOfEachBranch)
{
    // All three groups are built before anything is checked. By then the parent stands on
    // stainless steel, so the steel children prove that they do not simply follow its current
    // material.
    auto* base = NewGrp<TBauRohrformteilGrp>(TWerkstoffTyp::wsNone);
    auto* stahl = NewGrp<TBauStahlRohrformteilGrp>(TWerkstoffTyp::wsStahl);
    auto* edel = NewGrp<TBauEdelstahlRohrformteilGrp>(TWerkstoffTyp::wsEdelstahl);
    struct Case {
        TBauRohrformteilGrp* grp;
        std::vector<TNLCustomNode*> items;
        TWerkstoffTyp typ;
    };
    // The accessors are listed in the order in which GetItem must return them: 3 children in the
    // base group, 9 for steel and 5 for stainless steel. The first three are the same kinds
    // everywhere.
    const Case cases[] = {
        {base, {base->AnschweissnippelList(), base->BogenGrp(), base->ReduzierungKonzList()}, TWerkstoffTyp::wsNone},
        {stahl,
         {stahl->AnschweissnippelList(), stahl->BogenGrp(), stahl->ReduzierungKonzList(), stahl->ReduzierungExzList(),
          stahl->HuelseList(), stahl->FixRohrList(), stahl->TStueckList(), stahl->ZwischenrohrList(),
          stahl->ZwischenrohrKonischList()},
         TWerkstoffTyp::wsStahl},
        {edel,
         {edel->AnschweissnippelList(), edel->BogenGrp(), edel->ReduzierungKonzList(), edel->ReduzierungExzList(),
          edel->SonderBogenList()},
         TWerkstoffTyp::wsEdelstahl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grp->ClassName().toStdString());
        EXPECT_EQ(c.grp->GetName(), u"Rohrformteile"_s);
        // An ASSERT, because the loop below indexes the expected items with the group's own count.
        ASSERT_EQ(c.grp->GetCount(), int32_t(c.items.size()));
        for (int32_t i = 0; i < c.grp->GetCount(); ++i) {
            ASSERT_NE(c.items[size_t(i)], nullptr) << i;
            EXPECT_EQ(c.grp->GetItem(i), c.items[size_t(i)]) << i;
            // The base group has no material, so there is no subclass to compare for its children.
            if (c.typ != TWerkstoffTyp::wsNone)
                EXPECT_EQ(c.items[size_t(i)]->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(c.typ)) << i;
        }
        // The index one past the end and a negative index both give null rather than an error.
        EXPECT_EQ(c.grp->GetItem(c.grp->GetCount()), nullptr);
        EXPECT_EQ(c.grp->GetItem(-1), nullptr);
    }
    // The counts 9 and 5 are written out here, so this check holds even without the table above.
    EXPECT_EQ(stahl->GetItem(9), nullptr);
    EXPECT_EQ(edel->GetItem(5), nullptr);
    // The same index means different lists: 4 is the sleeve in steel but the special bend in
    // stainless steel.
    EXPECT_EQ(stahl->GetItem(4)->GetName(), u"Hülse"_s);
    EXPECT_EQ(edel->GetItem(4)->GetName(), u"Sonderbogen"_s);
    // The bends of a branch are made in the series of their list and typed by its material.
    TBauBogen* b = edel->BogenGrp()->S3List()->Add();
    // The test never sets the series. The bend has it from the list that made it.
    EXPECT_EQ(b->BogenRadiusTyp(), TBogenRadiusTyp::bt3S);
    EXPECT_EQ(b->GetMaterialBrushID(), 22);
}

TEST_F(RohrformteilGrpTest, AReloadedDocumentKeepsEveryFittingList)
{
    auto* stahl = NewGrp<TBauStahlRohrformteilGrp>(TWerkstoffTyp::wsStahl);
    // One entry each in a direct list, in a list nested in the bend group and in the last list of
    // the table, so depth and position are both covered.
    stahl->TStueckList()->Add()->SetLaenge2(100);
    stahl->BogenGrp()->S5List()->Add()->SetRadius(76.1);
    stahl->ZwischenrohrKonischList()->Add()->SetKonusLaenge(50);
    QTemporaryDir dir;
    // Everything below is read from this second document, which owns it and has to outlive the
    // pointers.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"formteile.tdb"_s));
    auto* back = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauStahlRohrformteilGrp>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->TStueckList()->GetCount(), 1);
    EXPECT_EQ(back->TStueckList()->GetListItem(0)->Laenge2(), 100);
    ASSERT_EQ(back->BogenGrp()->S5List()->GetCount(), 1);
    // The bend must still know its series after loading, not only when its list creates it.
    EXPECT_EQ(back->BogenGrp()->S5List()->GetListItem(0)->BogenRadiusTyp(), TBogenRadiusTyp::bt5S);
    ASSERT_EQ(back->ZwischenrohrKonischList()->GetCount(), 1);
    EXPECT_EQ(back->ZwischenrohrKonischList()->GetListItem(0)->KonusLaenge(), 50);
}

TEST_F(RohrformteilGrpTest, TheLegacyImportFillsEachListFromItsPath)
{
    auto* stahl = NewGrp<TBauStahlRohrformteilGrp>(TWerkstoffTyp::wsStahl);
    auto* edel = NewGrp<TBauEdelstahlRohrformteilGrp>(TWerkstoffTyp::wsEdelstahl);
    struct Case {
        const char16_t* path;
        TNLCustomListNode* list; // none: must stay out
    };
    const QString st = u"\\Bauteile\\Stahl\\Rohrformteile\\"_s;
    const QString es = u"\\Bauteile\\Edelstahl\\Rohrformteile\\"_s;
    // A null list marks an entry that must not be imported: the steel weld-on nipple and the
    // eccentric stainless reducer. Several paths differ only in the branch, and one name continues
    // another ("Zwischenrohr" and "Zwischenrohr konisch"), so matching has to be exact.
    const std::vector<std::pair<QString, TNLCustomListNode*>> cases = {
        {st + u"Bögen\\Bauart 2S"_s, stahl->BogenGrp()->S2List()},
        {st + u"Bögen\\Bauart 3S"_s, stahl->BogenGrp()->S3List()},
        {st + u"Bögen\\Bauart 5S"_s, stahl->BogenGrp()->S5List()},
        {st + u"Reduzierung konzentrisch"_s, stahl->ReduzierungKonzList()},
        {st + u"Reduzierung exzentrisch"_s, stahl->ReduzierungExzList()},
        {st + u"Hülse"_s, stahl->HuelseList()},
        {st + u"Zwischenrohr"_s, stahl->ZwischenrohrList()},
        {st + u"Zwischenrohr konisch"_s, stahl->ZwischenrohrKonischList()},
        {st + u"Rohr mit Fixlänge"_s, stahl->FixRohrList()},
        {st + u"T-Stück"_s, stahl->TStueckList()},
        {st + u"Anschweißnippel"_s, nullptr},
        {es + u"Bögen\\Bauart 2S"_s, edel->BogenGrp()->S2List()},
        {es + u"Bögen\\Bauart 3S"_s, edel->BogenGrp()->S3List()},
        {es + u"Bögen\\Bauart 5S"_s, edel->BogenGrp()->S5List()},
        {es + u"Reduzierung konzentrisch"_s, edel->ReduzierungKonzList()},
        {es + u"Reduzierung exzentrisch"_s, nullptr},
        {es + u"Sonderbogen"_s, edel->SonderBogenList()},
    };
    QString entries;
    int id = 100;
    // The ID is raised before use, so the 17 entries get 101 to 117 in table order.
    for (const auto& [path, list] : cases)
        entries += FormteilEntry(path, ++id, FormteilAllKeys());
    QTemporaryDir dir;
    const QString name = FormteilExport(dir, entries);
    {
        // Both branches read the same file, each with a fresh handler, so each group has to pick
        // out its own paths and leave the other branch's entries alone.
        TTDB30ImportHandler h(&m_db.Doc(), name);
        stahl->TDB30Import(h);
    }
    {
        TTDB30ImportHandler h(&m_db.Doc(), name);
        edel->TDB30Import(h);
    }
    id = 100;
    for (const auto& [path, list] : cases) {
        // Raised before the skip below, because entries without a list used up an ID in the export
        // too. Otherwise each article number after the first skipped one would be off.
        ++id;
        SCOPED_TRACE(path.toStdString());
        if (!list)
            continue;
        // Exactly one entry also shows that no neighbouring path ended up in this list.
        ASSERT_EQ(list->GetCount(), 1);
        // The lists hold different fitting kinds, so the common checks go through their shared
        // base class.
        auto* f = dynamic_cast<TBauCustomDimRohr*>(list->GetItem(0));
        ASSERT_NE(f, nullptr);
        // Ties the item to its path: the first case must have become "F101".
        EXPECT_EQ(f->ArtikelNr(), u"F%1"_s.arg(id));
        EXPECT_DOUBLE_EQ(f->Durchm(), 114.3);
    }
    // The loop passes over entries without a list, so the lists that must stay empty are checked
    // here by name.
    EXPECT_EQ(stahl->AnschweissnippelList()->GetCount(), 0);
    EXPECT_EQ(edel->AnschweissnippelList()->GetCount(), 0);
    EXPECT_EQ(edel->ReduzierungExzList()->GetCount(), 0) << "stainless eccentric reducers are not taken over";
    EXPECT_EQ(edel->BogenGrp()->S5List()->GetListItem(0)->BogenRadiusTyp(), TBogenRadiusTyp::bt5S);
    // Fields that only some kinds have, checked on one item each, because the shared base class in
    // the loop cannot reach them all.
    EXPECT_EQ(stahl->TStueckList()->GetListItem(0)->Laenge(), 200);
    EXPECT_EQ(stahl->ZwischenrohrKonischList()->GetListItem(0)->KonusLaenge(), 50);
    EXPECT_EQ(edel->SonderBogenList()->GetListItem(0)->SchenkelB(), 70);
}

} // namespace
} // namespace tdb40::test
