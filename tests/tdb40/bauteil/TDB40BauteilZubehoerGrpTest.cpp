// The accessory groups: the steel group's five children in field order, typed steel, the group
// of the parts without material with its name plates, and both stored and loaded back with
// their parts.

#include "tdb40/bauteil/BauteilTest.h"

#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"

#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Checks the two accessory groups, one for steel and one for parts without material, each built
// under the test group and then added to it. The steel group mixes four part lists with a nested
// flange group, which in turn sorts its parts into lists by nominal pressure. Lists and parts take
// their material from above, so a test that needs another material sets it on the test group
// before it builds the accessory group. The last test fills both groups and compares them after
// saving and loading.
TEST_F(BauteilTest, TheSteelAccessoriesHoldFiveChildrenInFieldOrder)
{
    auto* grp = new TBauStahlZubehoerGrp(&m_db.Grp());
    m_db.Grp().Add(grp);
    EXPECT_EQ(grp->GetName(), u"Zubehör"_s);
    ASSERT_EQ(grp->GetCount(), 5);
    // The children are held as plain nodes because four are lists and the fifth is a group.
    // Comparing the pointers ties every index to its accessor, so a changed order fails here even
    // if the names still fit.
    const TNLCustomNode* fields[] = {grp->LufttopfList(), grp->EntleerrinneList(), grp->HalterungEntlRinneList(),
                                     grp->FERNORedStueckList(), grp->FernoFlanschStutzenGrp()};
    const char16_t* names[] = {u"Lufttopf", u"Entleerrinne", u"Halterung für Entleerrinne", u"FERNO-Red.-Stück",
                               u"FERNO Flanschstutzen"};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(grp->GetItem(i), nullptr);
        EXPECT_EQ(grp->GetItem(i), fields[i]);
        EXPECT_EQ(grp->GetItem(i)->Parent(), grp);
        EXPECT_EQ(grp->GetItem(i)->GetName(), QString::fromUtf16(names[i]));
    }
    EXPECT_EQ(grp->GetItem(5), nullptr);
    EXPECT_EQ(grp->GetItem(-1), nullptr);
    EXPECT_EQ(grp->LufttopfList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(grp->FERNORedStueckList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    TFernoFlanschStutzenGrp* ferno = grp->FernoFlanschStutzenGrp();
    EXPECT_EQ(ferno->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    // Choosing by pressure must give the very same list as the named accessor, not an equal one. A
    // part added to that list then reports pn25 without having been told its pressure.
    EXPECT_EQ(ferno->GetPNList(TNenndruckTyp::pn25), ferno->PN25List());
    EXPECT_EQ(ferno->PN25List()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(ferno->PN25List()->Add()->NenndruckTyp(), TNenndruckTyp::pn25);
    EXPECT_EQ(grp->FERNORedStueckList()->Add()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
}

TEST_F(BauteilTest, TheAccessoriesWithoutMaterialHoldTheNamePlates)
{
    // The material has to be set before the group is built, as the name plate list is expected to
    // report wsNone further down.
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    auto* grp = new TBauWSNoneZubehoerGrp(&m_db.Grp());
    m_db.Grp().Add(grp);
    EXPECT_EQ(grp->GetName(), u"Zubehör"_s);
    ASSERT_EQ(grp->GetCount(), 1);
    EXPECT_EQ(grp->GetItem(0), grp->BezeichnungsschildList());
    EXPECT_EQ(grp->GetItem(1), nullptr);
    EXPECT_EQ(grp->BezeichnungsschildList()->GetName(), u"Bezeichnungsschild"_s);
    EXPECT_EQ(grp->BezeichnungsschildList()->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_EQ(grp->BezeichnungsschildList()->Parent(), grp);
}

TEST_F(BauteilTest, TheAccessoryGroupsAreStoredWithTheirParts)
{
    auto* stahl = new TBauStahlZubehoerGrp(&m_db.Grp());
    m_db.Grp().Add(stahl);
    stahl->LufttopfList()->Add()->SetArtikelNr(u"LT"_s);
    stahl->EntleerrinneList()->Add()->SetArtikelNr(u"ER"_s);
    stahl->HalterungEntlRinneList()->Add()->SetArtikelNr(u"HE"_s);
    TBauFERNORedStueck* red = stahl->FERNORedStueckList()->Add();
    red->SetArtikelNr(u"RS"_s);
    red->SetLaengeGes(100);
    // With a total of 100 and a first section of 70, the loaded part must answer 30 for Laenge6, a
    // value that is not set anywhere in this test.
    red->SetLaenge1(70);
    TBauFernoFlanschStutzen* ferno = stahl->FernoFlanschStutzenGrp()->PN40List()->Add();
    ferno->SetArtikelNr(u"FF"_s);
    auto* sonst = new TBauWSNoneZubehoerGrp(&m_db.Grp());
    m_db.Grp().Add(sonst);
    sonst->BezeichnungsschildList()->Add()->SetArtikelNr(u"BS"_s);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"zubehoer.tdb"_s));
    TBauteilTestGrp* grp = TBauteilDB::RootOf(*loaded).TestGrp();
    auto* stahl2 = grp->List<TBauStahlZubehoerGrp>();
    auto* sonst2 = grp->List<TBauWSNoneZubehoerGrp>();
    ASSERT_TRUE(stahl2 && sonst2);
    // The loop stops before index 4, because that child is the flange group: its children are
    // pressure lists and not parts, so its count would say nothing about the stored part.
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(stahl2->GetItem(i)->GetCount(), 1);
    }
    // GetItem hands out a general node, so the cast is needed to reach the article number. The
    // count was asserted above, so item 0 exists.
    EXPECT_EQ(dynamic_cast<TTDBBauteil*>(stahl2->LufttopfList()->GetItem(0))->ArtikelNr(), u"LT"_s);
    EXPECT_EQ(stahl2->FERNORedStueckList()->GetListItem(0)->Laenge6(), 30);
    ASSERT_EQ(stahl2->FernoFlanschStutzenGrp()->PN40List()->GetCount(), 1);
    TBauFernoFlanschStutzen* ferno2 = stahl2->FernoFlanschStutzenGrp()->PN40List()->GetListItem(0);
    EXPECT_EQ(ferno2->ArtikelNr(), u"FF"_s);
    // The pressure was not set on the part; it has to follow from the PN40 list the part was
    // loaded into.
    EXPECT_EQ(ferno2->NenndruckTyp(), TNenndruckTyp::pn40);
    ASSERT_EQ(sonst2->BezeichnungsschildList()->GetCount(), 1);
    EXPECT_EQ(sonst2->BezeichnungsschildList()->GetListItem(0)->ArtikelNr(), u"BS"_s);
}

} // namespace
} // namespace tdb40::test
