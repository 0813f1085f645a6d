/*
 * Exercises console definitions inside a sample document: what a definition answers from its
 * linked part, what the special console answers on its own, and how a whole list survives saving
 * and loading. The fixture makes the list the root node of the document, so each definition added
 * to it belongs to a document that can be written as it stands. Tests add a definition first, link
 * a part to it and change the part afterwards, so the answers have to come from the part's state
 * at the time of the call. The last test needs a different list class as root and therefore builds
 * its own document.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

using Typ = TIsolierungTyp;

/// A console list as the root node of a sample document; its definitions live in the owner.
class ProductDefKonsole : public ::testing::Test {
protected:
    // Must stay declared ahead of list: members are initialised in declaration order, and list is
    // bound to the root node that doc creates.
    tdb40::test::TSampleProductDefDoc doc{nlib::TypeOf<TKonsoleDefLinkList>()};
    TKonsoleDefLinkList& list = *doc.NodeAs<TKonsoleDefLinkList>();

    // The class passed in selects the concrete definition, with the plain console as the default.
    // The result is typed as the common base, so a test that needs a particular class casts again
    // and asserts on it.
    TKonsoleDef* AddDef(const nlib::TypeInfo& cls = nlib::TypeOf<TVerKonsoleDef>())
    {
        return dynamic_cast<TKonsoleDef*>(list.Add(&cls));
    }
    /// A definition linking a new console part of class T.
    template<class T> T* AddWithPart(TKonsoleDef*& def)
    {
        // The definition leaves through the reference parameter and the part through the return
        // value, which lets a caller set a part value in the same expression and query the
        // definition later.
        def = AddDef();
        auto* part = dynamic_cast<T*>(nlib::TypeOf<T>().Create());
        // Linking happens before the caller fills the part in, so a key computed and kept at this
        // point would miss the later SetMinHoehe or SetAusladung.
        def->BauKonsoleLink()->SetObj(part);
        return part;
    }
};

// The expected key is a kind prefix times 10000 plus the rounded measure of the part: a standing
// console of 150.6 gives 10000 + 151 = 10151, a wall console of 200 gives 20200.
TEST_F(ProductDefKonsole, KindAndKeyFollowTheLinkedPart)
{
    // With no part linked there is nothing to derive from: the key is -1 instead of a bare prefix
    // and the name is empty, while the application set already holds three entries.
    TKonsoleDef* empty = AddDef();
    EXPECT_EQ(empty->GetSegmentID(), 111);
    EXPECT_EQ(empty->KonsoleTyp(), TKonsoleTyp::kotNone);
    EXPECT_EQ(empty->Key(), -1);
    EXPECT_TRUE(empty->Name().isEmpty());
    EXPECT_EQ(empty->ApplicationTyp(),
              (TApplicationTyps{TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp}));
    EXPECT_TRUE(empty->OhneIsolierung().IsEmpty());

    // The measure goes to the minimum height for kind 0 and to the projection for kinds 1 and 2;
    // the kind also decides which part class is created.
    struct Case {
        double minHoeheOrAusladung;
        int kind; // 0 standing, 1 wall console, 2 wall fastening
        TKonsoleTyp typ;
        int32_t key;
    };
    // The last row repeats the rounding check for a fastening: 80.5 lies between 80 and 81, the
    // even one is 80, hence 30080.
    const std::vector<Case> cases = {
        {150.5, 0, TKonsoleTyp::kotStandkonsole, 10150}, // halves go to the even neighbour
        {151.5, 0, TKonsoleTyp::kotStandkonsole, 10152},
        {150.6, 0, TKonsoleTyp::kotStandkonsole, 10151},
        {200, 1, TKonsoleTyp::kotWandkonsole, 20200},
        {200, 2, TKonsoleTyp::kotWandbefestigung, 30200},
        {80.5, 2, TKonsoleTyp::kotWandbefestigung, 30080},
    };
    for (const Case& c : cases) {
        TKonsoleDef* def = nullptr;
        TTDBBauteil* part = nullptr;
        if (c.kind == 0)
            AddWithPart<TBauStandKonsole>(def)->SetMinHoehe(c.minHoeheOrAusladung);
        else if (c.kind == 1)
            AddWithPart<TBauWandKonsole>(def)->SetAusladung(c.minHoeheOrAusladung);
        else
            AddWithPart<TBauWandbefestigung>(def)->SetAusladung(c.minHoeheOrAusladung);
        // Read back through the link because the three branches yield different part types; this
        // also proves that the link holds the part before its short name is used.
        part = def->BauKonsoleLink()->TypedObject();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(def->KonsoleTyp(), c.typ) << c.minHoeheOrAusladung;
        EXPECT_EQ(def->Key(), c.key) << c.minHoeheOrAusladung;
        EXPECT_EQ(def->Name(), part->ShortName());
    }
}

// Two rules combine here. A wall fastening with insulation accepts the real insulation types and
// refuses itNone, one without does the reverse; on top of that a definition can exclude types of
// its own.
TEST_F(ProductDefKonsole, InsulationCheck)
{
    TKonsoleDef* insulated = nullptr;
    AddWithPart<TBauWandbefestigung>(insulated)->SetIsolierung(true);
    TKonsoleDef* bare = nullptr;
    AddWithPart<TBauWandbefestigung>(bare)->SetIsolierung(false);
    TKonsoleDef* stand = nullptr;
    AddWithPart<TBauStandKonsole>(stand);
    stand->SetOhneIsolierung(TIsolierungTyps{Typ::itMF60, Typ::itMF100});
    TKonsoleDef* none = AddDef();
    // Gets an exclusion for itPU1 on purpose: the loop expects it to accept that type all the
    // same, so the special console does not apply its set.
    auto* sonder = dynamic_cast<TVerSonderKonsoleDef*>(AddDef(nlib::TypeOf<TVerSonderKonsoleDef>()));
    ASSERT_NE(sonder, nullptr);
    sonder->SetOhneIsolierung(TIsolierungTyps{Typ::itPU1});

    struct Case {
        Typ typ;
        bool insulated, bare, stand, none;
    };
    // Row itMF60 as an example: the insulated fastening accepts it, the bare one refuses it, the
    // standing console refuses it through its own exclusion set, and the definition without a part
    // accepts it.
    const std::vector<Case> cases = {
        {Typ::itNone, false, true, true, true},     {Typ::itPU1, true, false, true, true},
        {Typ::itPU2, true, false, true, true},      {Typ::itStandard, true, false, true, true},
        {Typ::itMF60, true, false, false, true},    {Typ::itMF100, true, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(insulated->CheckIsolierung(c.typ), c.insulated) << int(c.typ);
        EXPECT_EQ(bare->CheckIsolierung(c.typ), c.bare) << int(c.typ);
        EXPECT_EQ(stand->CheckIsolierung(c.typ), c.stand) << int(c.typ);
        EXPECT_EQ(none->CheckIsolierung(c.typ), c.none) << int(c.typ);
        EXPECT_TRUE(sonder->CheckIsolierung(c.typ)) << int(c.typ);
    }
    // The excluded types of the definition apply after the fastening's own rule.
    insulated->SetOhneIsolierung(TIsolierungTyps{Typ::itPU1});
    // itPU1 passes the insulated fastening's rule, as the table showed, and fails now just because
    // of the exclusion; itPU2 shows that the other types are unaffected.
    EXPECT_FALSE(insulated->CheckIsolierung(Typ::itPU1));
    EXPECT_TRUE(insulated->CheckIsolierung(Typ::itPU2));
}

TEST_F(ProductDefKonsole, TheSpecialConsole)
{
    auto* sonder = dynamic_cast<TVerSonderKonsoleDef*>(AddDef(nlib::TypeOf<TVerSonderKonsoleDef>()));
    ASSERT_NE(sonder, nullptr);
    EXPECT_EQ(sonder->Name(), u"Sonderkonsole"_s);
    EXPECT_EQ(sonder->Key(), 90000);
    EXPECT_EQ(sonder->KonsoleTyp(), TKonsoleTyp::kotSonderkonsole);
    EXPECT_EQ(sonder->GetSegmentID(), 130);
    // A standing console is linked because it would move an ordinary definition's key into the
    // 10000 range, so an unchanged 90000 shows that the part is ignored.
    auto* part = dynamic_cast<TBauStandKonsole*>(nlib::TypeOf<TBauStandKonsole>().Create());
    sonder->BauKonsoleLink()->SetObj(part);
    EXPECT_EQ(sonder->Key(), 90000) << "a linked part changes nothing";
    EXPECT_EQ(sonder->Name(), u"Sonderkonsole"_s);
}

// Covers three definition classes in one list, links to parts, and a stored document whose list
// class carries another name. Both variants must load alike and save to the same bytes.
TEST_F(ProductDefKonsole, ListsReloadToTheSameBytesAndReadTheOlderClassName)
{
    EXPECT_EQ(list.Name(), u"Konsolen"_s);
    // The definitions first, then the parts: the owner keeps its segments in the order they
    // were first met, which loading repeats only for a document made in that order.
    TKonsoleDef* def = AddDef();
    auto* rund = dynamic_cast<TRundrohrVerKonsoleDef*>(AddDef(nlib::TypeOf<TRundrohrVerKonsoleDef>()));
    ASSERT_NE(rund, nullptr);
    ASSERT_NE(rund->Aufnahme(), nullptr);
    AddDef(nlib::TypeOf<TVerSonderKonsoleDef>());
    auto* stand = dynamic_cast<TBauStandKonsole*>(nlib::TypeOf<TBauStandKonsole>().Create());
    // Makes the expected key after loading 10000 + 300 = 10300, which can only come out if the
    // link to this part is restored as well.
    stand->SetMinHoehe(300);
    def->BauKonsoleLink()->SetObj(stand);
    def->SetApplicationTyp(TApplicationTyps{TApplicationTyp::atKOV40});
    def->SetOhneIsolierung(TIsolierungTyps{Typ::itPU2});
    rund->Aufnahme()->SetTypedObject(dynamic_cast<TBauAufnahmeRundrohr*>(nlib::TypeOf<TBauAufnahmeRundrohr>().Create()));
    const QByteArray bytes = tdb40::test::SaveProductDefDoc(doc);
    // Renames just the list's class in the saved bytes and leaves the second callback argument
    // untouched, so the two inputs differ in nothing else.
    const QByteArray old = nlib::test::Retable(bytes, [](QString& type, QStringList&) {
        if (type == u"TDB40.Product.Def.Konsole.TKonsoleDefLinkList"_s)
            type = u"TDB40.Product.Def.Konsole.Ver.TVerKonsoleDefLinkList"_s;
    });
    // Guards the rename: if the compared name matched nothing, the second pass of the loop would
    // merely repeat the first.
    ASSERT_NE(old, bytes);

    for (const QByteArray& stored : {bytes, old}) {
        tdb40::test::TSampleProductDefDoc loaded(nlib::TypeOf<TKonsoleDefLinkList>());
        tdb40::test::LoadProductDefDoc(stored, loaded);
        auto* rList = loaded.NodeAs<TKonsoleDefLinkList>();
        ASSERT_NE(rList, nullptr);
        ASSERT_EQ(rList->GetCount(), 3);
        auto* rDef = dynamic_cast<TVerKonsoleDef*>(rList->GetItem(0));
        ASSERT_NE(rDef, nullptr);
        EXPECT_EQ(rDef->Key(), 10300);
        EXPECT_EQ(rDef->ApplicationTyp(), TApplicationTyps{TApplicationTyp::atKOV40});
        EXPECT_FALSE(rDef->CheckIsolierung(Typ::itPU2));
        auto* rRund = dynamic_cast<TRundrohrVerKonsoleDef*>(rList->GetItem(1));
        ASSERT_NE(rRund, nullptr);
        EXPECT_NE(rRund->Aufnahme()->TypedObject(), nullptr);
        EXPECT_EQ(rList->GetItem(2)->GetSegmentID(), 130);
        // An empty log shows that the other class name is accepted without a message, not just
        // tolerated.
        EXPECT_EQ(loaded.LoadLog().Count(), 0);
        // Compared with bytes and not with stored: a document read under the other name is written
        // back under the current one.
        EXPECT_EQ(tdb40::test::SaveProductDefDoc(loaded), bytes);
    }
}

TEST(ProductDefKonsoleList, TheRoundTubeListHoldsOnlyItsKind)
{
    tdb40::test::TSampleProductDefDoc doc{nlib::TypeOf<TRundrohrVerKonsoleDefLinkList>()};
    auto* list = doc.NodeAs<TRundrohrVerKonsoleDefLinkList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Name(), u"Konsolen"_s);
    // No class is passed, so the list itself has to supply its item class; comparing the addresses
    // of the type information checks for exactly that class, not for a base of it.
    auto* def = list->Add();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(&def->ClassType(), &nlib::TypeOf<TRundrohrVerKonsoleDef>());
}

} // namespace
