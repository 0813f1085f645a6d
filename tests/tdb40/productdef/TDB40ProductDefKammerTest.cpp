/*
 * Checks the chamber definitions that executions of a distributor hold in their chamber lists. An
 * execution is added to the definition's list, setup fills its list's places with chambers of the
 * class belonging to the place, and the chambers then link catalogue parts. Links are counted
 * references: a chamber lives as long as some place links it, while its parent is merely the list
 * that was set up last. The tests therefore watch reference counts and the population of segment
 * 111 as well as values, and several repeat the checks on a saved and reloaded document.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomLink.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

/// A sample document with one definition; executions and chamber definitions go to the
/// owner's segment 111, catalogue parts made here to its segment 102.
class ProductDefKammer : public ::testing::Test {
protected:
    // def refers into doc, so doc has to be declared, and thereby constructed, first.
    tdb40::test::TSampleProductDefDoc doc;
    TCustomVerteilerDef& def = doc.Def();

    TVerteilerAusf* AddAusf(const nlib::TypeInfo& cls)
    {
        // Add receives the type info and makes the execution itself. The check below is the
        // non-fatal kind because a fatal one cannot be used in a function that returns a value.
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def.CustomAusfList()->Add(&cls));
        EXPECT_NE(ausf, nullptr);
        return ausf;
    }
    /// A catalogue part of the document, kept by the link that is set to it.
    template<class T> T* MakePart(double hoehe)
    {
        auto* part = dynamic_cast<T*>(nlib::TypeOf<T>().CreateWithParent(&doc));
        part->SetHoehe(hoehe);
        // Width follows from height, so a part of height 160 is 80 wide; tests tell parts apart by
        // height alone.
        part->SetBreite(hoehe / 2);
        part->SetWandst(4);
        return part;
    }
    /// The executions and chambers in segment 111; the insulation definitions that the
    /// definition's insulation group completes on setup live there too and are not counted.
    int32_t Segment111Count() const
    {
        // A document without segment 111 gives null here; the loop condition then ends at once and
        // the count is 0.
        nlib::TNLOwnerSegment* s = doc.GetSegment(111);
        int32_t count = 0;
        // The comparison yields 1 for an entry that is not an insulation definition and 0 for one
        // that is, so the sum leaves the insulation out.
        for (int32_t i = 0; s && i < s->LinkItemCount(); ++i)
            count += dynamic_cast<TIsoDef*>(s->GetLinkItem(i).Reference) == nullptr;
        return count;
    }
};

TEST_F(ProductDefKammer, SetupFillsAndNumbersThePlacesOfEveryKind)
{
    struct Case {
        const nlib::TypeInfo& ausf;
        std::vector<const nlib::TypeInfo*> places;
    };
    // The row number is also the index into ausfs further down, where row 2 is picked as the
    // double chamber execution.
    const std::vector<Case> cases = {
        {nlib::TypeOf<TEinkammerAusf>(), {&nlib::TypeOf<TVUKammerDef>()}},
        {nlib::TypeOf<TTypQAusf>(), {&nlib::TypeOf<TVUKammerDef>(), &nlib::TypeOf<TVUKammerDef>()}},
        {nlib::TypeOf<TDoppelkammerAusf>(), {&nlib::TypeOf<TCUZKammerDef>(), &nlib::TypeOf<TCUKammerDef>()}},
        {nlib::TypeOf<TRundrohrAusf>(), {&nlib::TypeOf<TRohrKammerDef>()}},
        {nlib::TypeOf<TRundrohrQAusf>(), {&nlib::TypeOf<TRohrKammerDef>(), &nlib::TypeOf<TRohrKammerDef>()}},
    };
    // Set on the definition before any execution exists; the chambers must later report it, so it
    // has to travel through execution and list.
    def.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    std::vector<TVerteilerAusf*> ausfs;
    for (const Case& c : cases)
        ausfs.push_back(AddAusf(c.ausf));
    // Adding an execution sets it up; a list outside any document has empty places.
    TKammerListDefLinkGrpDK loose;
    EXPECT_EQ(loose.GetKammerDef(0), nullptr);
    EXPECT_EQ(loose.KammerDef1(), nullptr);
    EXPECT_EQ(loose.GetItem(1), nullptr);
    doc.Root().Setup();

    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.ausf.Name().toStdString());
        TKammerListDefLinkGrp* list = ausfs[n]->KammerDefList();
        // Fatal, because places is indexed by the list's count below.
        ASSERT_EQ(list->GetCount(), int32_t(c.places.size()));
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            TKammerDef* kammer = list->GetKammerDef(i);
            ASSERT_NE(kammer, nullptr);
            // Compared by address, so a derived chamber class would not pass for the expected one.
            EXPECT_EQ(&kammer->ClassType(), c.places[size_t(i)]);
            EXPECT_EQ(list->GetItem(i), kammer);
            EXPECT_EQ(list->GetKammerDefLink(i)->Obj(), kammer);
            EXPECT_EQ(kammer->Parent(), list);
            // Places count from 0, chamber numbers from 1: place 1 of a two-chamber list holds
            // chamber 2.
            EXPECT_EQ(kammer->KammerIndex(), i + 1);
            EXPECT_EQ(kammer->KammerTyp(), TKammerTyp::ktNone);
            EXPECT_EQ(kammer->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl) << "the material of the execution";
            EXPECT_EQ(kammer->GetSegmentID(), 111);
            EXPECT_EQ(kammer->Name(), u"Kammer %1 "_s.arg(i + 1)) << "an unset medium leaves a trailing blank";
        }
        // The longest list has two places, so 5 lies beyond all of them, and GetCount() is the
        // first index past the end. The accessors answer such indexes with null.
        for (int32_t i : {-1, list->GetCount(), 5}) {
            EXPECT_EQ(list->GetKammerDef(i), nullptr) << i;
            EXPECT_EQ(list->GetKammerDefLink(i), nullptr) << i;
            EXPECT_EQ(list->GetItem(i), nullptr) << i;
        }
    }
    // The rows give 1 + 2 + 2 + 1 + 2 = 8 chambers, so with the five executions the segment holds
    // 13 entries.
    EXPECT_EQ(Segment111Count(), int32_t(cases.size()) + 8) << "five executions, eight chambers";

    // A second setup keeps the definitions it made.
    TKammerDef* first = ausfs[2]->KammerDefList()->GetKammerDef(0);
    doc.Root().Setup();
    EXPECT_EQ(ausfs[2]->KammerDefList()->GetKammerDef(0), first);
    // The same total shows that the second pass left no surplus definitions behind in the segment.
    EXPECT_EQ(Segment111Count(), int32_t(cases.size()) + 8);

    // The base list has no places.
    TKammerListDefLinkGrp base;
    EXPECT_EQ(base.GetCount(), 0);
    EXPECT_EQ(base.GetKammerDefLink(0), nullptr);
    EXPECT_EQ(base.GetKammerDef(0), nullptr);
    EXPECT_EQ(base.Name(), u"Kammerliste"_s);
}

TEST_F(ProductDefKammer, NameCarriesTheIndexAndTheMediumText)
{
    struct Case {
        TKammerTyp typ;
        int32_t index;
        QString name;
    };
    // ktNone and ktNeutral both have no medium text, so their names end after the blank; the
    // others append their short form to it.
    const std::vector<Case> cases = {
        {TKammerTyp::ktNone, 1, u"Kammer 1 "_s},         {TKammerTyp::ktNeutral, 1, u"Kammer 1 "_s},
        {TKammerTyp::ktHeizungVL, 1, u"Kammer 1 Heiz. VL"_s}, {TKammerTyp::ktHeizungRL, 2, u"Kammer 2 Heiz. RL"_s},
        {TKammerTyp::ktKuehlungRL, 1, u"Kammer 1 Kühl. RL"_s}, {TKammerTyp::ktKuehlungVL, 2, u"Kammer 2 Kühl. VL"_s},
        {TKammerTyp::ktKaltwasser, 1, u"Kammer 1 KW"_s},       {TKammerTyp::ktWarmwasser, 1, u"Kammer 1 WW"_s},
        {TKammerTyp::ktZirkulation, 2, u"Kammer 2 Z"_s},       {TKammerTyp::ktHYS, 1, u"Kammer 1 HYS"_s},
    };
    for (const Case& c : cases) {
        // This chamber stands outside any document and list: its name needs nothing but its own
        // index and medium.
        TVUKammerDef kammer;
        kammer.SetKammerTyp(c.typ);
        kammer.SetKammerIndex(c.index);
        EXPECT_EQ(kammer.Name(), c.name);
    }

    // The index comes from the place: the second chamber of a Typ Q execution.
    TVerteilerAusf* ausf = AddAusf(nlib::TypeOf<TTypQAusf>());
    doc.Root().Setup();
    TKammerDef* second = ausf->KammerDefList()->GetKammerDef(1);
    // No index is set by hand here; setup numbered place 1 as chamber 2, and that is the number
    // the name shows.
    second->SetKammerTyp(TKammerTyp::ktHeizungRL);
    EXPECT_EQ(second->Name(), u"Kammer 2 Heiz. RL"_s);
}

TEST_F(ProductDefKammer, ChambersWithTheirPartsSaveAndReloadToTheSameBytes)
{
    auto* dk = dynamic_cast<TDoppelkammerAusf*>(AddAusf(nlib::TypeOf<TDoppelkammerAusf>()));
    auto* rr = dynamic_cast<TRundrohrAusf*>(AddAusf(nlib::TypeOf<TRundrohrAusf>()));
    doc.Root().Setup();
    auto* dkList = dynamic_cast<TKammerListDefLinkGrpDK*>(dk->KammerDefList());
    ASSERT_NE(dkList, nullptr);
    dkList->KammerDef1()->SetKammerTyp(TKammerTyp::ktHeizungVL);
    // The heights 160, 150 and 140 differ, so a link that came back pointing at the wrong part
    // would show in the checks after loading.
    dkList->KammerDef1()->ProfilLink()->SetObj(MakePart<TBauCProfil>(160));
    dkList->KammerDef1()->ZwischenblechLink()->SetObj(MakePart<TBauZwischenblech>(150));
    dkList->KammerDef2()->SetKammerTyp(TKammerTyp::ktHeizungRL);
    dkList->KammerDef2()->ProfilLink()->SetObj(MakePart<TBauUProfil>(140));
    auto* rrList = dynamic_cast<TKammerListDefLinkGrpR1*>(rr->KammerDefList());
    ASSERT_NE(rrList, nullptr);
    // The tube link of this chamber is left unset, to see that loading does not fill it as setup
    // fills an empty place.
    rrList->KammerDef1()->SetKammerTyp(TKammerTyp::ktWarmwasser);
    const QByteArray bytes = tdb40::test::SaveProductDefDoc(doc);

    tdb40::test::TSampleProductDefDoc loaded;
    tdb40::test::LoadProductDefDoc(bytes, loaded);
    EXPECT_EQ(loaded.LoadLog().Count(), 0) << "every definition and part is referred to";
    ASSERT_EQ(loaded.Def().CustomAusfList()->GetCount(), 2);
    // Executions come back in the order they were added: the double chamber at 0, the round tube
    // at 1.
    auto* rDk = dynamic_cast<TDoppelkammerAusf*>(loaded.Def().CustomAusfList()->GetItem(0));
    ASSERT_NE(rDk, nullptr);
    auto* rDkList = dynamic_cast<TKammerListDefLinkGrpDK*>(rDk->KammerDefList());
    ASSERT_NE(rDkList, nullptr);
    TCUZKammerDef* k1 = rDkList->KammerDef1();
    TCUKammerDef* k2 = rDkList->KammerDef2();
    ASSERT_NE(k1, nullptr);
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k1->Name(), u"Kammer 1 Heiz. VL"_s);
    EXPECT_EQ(k2->Name(), u"Kammer 2 Heiz. RL"_s);
    EXPECT_EQ(k1->Parent(), rDkList);
    auto* profil = dynamic_cast<TBauCProfil*>(k1->ProfilLink()->TypedObject());
    ASSERT_NE(profil, nullptr);
    EXPECT_EQ(profil->Hoehe(), 160.0);
    ASSERT_NE(k1->ZwischenblechLink()->TypedObject(), nullptr);
    EXPECT_EQ(k1->ZwischenblechLink()->TypedObject()->Hoehe(), 150.0);
    ASSERT_NE(dynamic_cast<TBauUProfil*>(k2->ProfilLink()->TypedObject()), nullptr);
    EXPECT_EQ(k2->ProfilLink()->TypedObject()->Hoehe(), 140.0);
    auto* rRrList = dynamic_cast<TKammerListDefLinkGrpR1*>(
        dynamic_cast<TCustomAusf*>(loaded.Def().CustomAusfList()->GetItem(1))->KammerDefList());
    ASSERT_NE(rRrList, nullptr);
    ASSERT_NE(rRrList->KammerDef1(), nullptr);
    EXPECT_EQ(rRrList->KammerDef1()->Name(), u"Kammer 1 WW"_s);
    EXPECT_EQ(rRrList->KammerDef1()->RohrLink()->TypedObject(), nullptr) << "an empty part link stays empty";
    // Loading also sets the document up, so equal bytes show that this pass neither added nor
    // changed anything that is stored.
    EXPECT_EQ(tdb40::test::SaveProductDefDoc(loaded), bytes);
}

TEST_F(ProductDefKammer, AnEmptyPlaceOfALoadedListGetsANewDefinition)
{
    auto* ausf = AddAusf(nlib::TypeOf<TDoppelkammerAusf>());
    doc.Root().Setup();
    auto* list = dynamic_cast<TKammerListDefLinkGrpDK*>(ausf->KammerDefList());
    list->KammerDef1()->SetKammerTyp(TKammerTyp::ktKaltwasser);
    // Medium and profile are set so that the replacement, which must have neither, can be told
    // from this definition.
    list->KammerDef2()->SetKammerTyp(TKammerTyp::ktHeizungVL);
    list->KammerDef2()->ProfilLink()->SetObj(MakePart<TBauCProfil>(120));
    // Clearing the place frees the definition with its last reference.
    list->SetKammerDef2(nullptr);
    // What remains is the execution and its first chamber.
    EXPECT_EQ(Segment111Count(), 2);
    const QByteArray bytes = tdb40::test::SaveProductDefDoc(doc);

    tdb40::test::TSampleProductDefDoc loaded;
    tdb40::test::LoadProductDefDoc(bytes, loaded);
    auto* rList = dynamic_cast<TKammerListDefLinkGrpDK*>(
        dynamic_cast<TCustomAusf*>(loaded.Def().CustomAusfList()->GetItem(0))->KammerDefList());
    ASSERT_NE(rList, nullptr);
    EXPECT_EQ(rList->KammerDef1()->KammerTyp(), TKammerTyp::ktKaltwasser);
    // No Setup is called on the copy: loading runs it, and that is where the place left empty in
    // the bytes gets its definition.
    TCUKammerDef* made = rList->KammerDef2();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->ClassType(), &nlib::TypeOf<TCUKammerDef>());
    EXPECT_EQ(made->KammerIndex(), 2);
    EXPECT_EQ(made->KammerTyp(), TKammerTyp::ktNone);
    // An ID of 0 is the empty link, so the profile of the dropped definition was not carried over.
    EXPECT_EQ(made->ProfilLink()->ID(), 0);
    EXPECT_EQ(made->Name(), u"Kammer 2 "_s);
    EXPECT_EQ(made->Parent(), rList);
}

TEST_F(ProductDefKammer, ASharedDefinitionBelongsToTheListSetUpLast)
{
    TVerteilerAusf* a = AddAusf(nlib::TypeOf<TEinkammerAusf>());
    TVerteilerAusf* b = AddAusf(nlib::TypeOf<TEinkammerAusf>());
    doc.Root().Setup();
    auto* listA = dynamic_cast<TKammerListDefLinkGrpVU1*>(a->KammerDefList());
    auto* listB = dynamic_cast<TKammerListDefLinkGrpVU1*>(b->KammerDefList());
    TVUKammerDef* shared = listA->KammerDef1();
    listB->SetKammerDef1(shared); // B's own definition goes with its last reference
    // Two executions and the one shared chamber; before the exchange there were two chambers and
    // the count was 4.
    EXPECT_EQ(Segment111Count(), 3);
    // The order of the two setups is the point: each one claims the parent, so the later call
    // wins. The index stays 1, since the chamber sits in place 0 of both lists.
    listA->Setup();
    EXPECT_EQ(shared->Parent(), listA);
    listB->Setup();
    EXPECT_EQ(shared->Parent(), listB);
    EXPECT_EQ(shared->KammerIndex(), 1);
    // One reference per list, whichever of them is the parent.
    EXPECT_EQ(doc.GetRefCount(shared->LinkID()), 2);

    // The list set up last goes with its execution; the definition lives on in A's list and
    // must not point at the freed list (ASan sees a read of it).
    def.CustomAusfList()->Delete(def.CustomAusfList()->IndexOf(b));
    // b and listB are gone from here on. Their place gave up its reference, so the count falls
    // from 2 to 1 and the chamber survives.
    EXPECT_EQ(doc.GetRefCount(shared->LinkID()), 1);
    EXPECT_EQ(shared->Parent(), nullptr);
    // The parent stays null until the remaining list is set up again and claims the definition.
    listA->Setup();
    EXPECT_EQ(shared->Parent(), listA);
}

TEST_F(ProductDefKammer, APlaceThatLinksNoDefinitionOfItsClassIsSkipped)
{
    TVerteilerAusf* vu = AddAusf(nlib::TypeOf<TTypQAusf>());
    TVerteilerAusf* rr = AddAusf(nlib::TypeOf<TRundrohrAusf>());
    doc.Root().Setup();
    TKammerListDefLinkGrp* list = vu->KammerDefList();
    TKammerDef* rohr = rr->KammerDefList()->GetKammerDef(0);
    ASSERT_NE(rohr, nullptr);
    // The square place is made to name a tube chamber, as a damaged file could.
    list->GetKammerDefLink(1)->SetObj(rohr);
    // The list's getters check the class, so a tube chamber reads as null in a square place,
    // although the link itself still yields it.
    EXPECT_EQ(list->GetKammerDef(1), nullptr);
    EXPECT_EQ(list->GetItem(1), nullptr);
    EXPECT_EQ(dynamic_cast<TKammerListDefLinkGrpVU2*>(list)->KammerDef2(), nullptr);
    const int32_t before = Segment111Count();
    // A null from GetKammerDef must not be taken for an empty place: the link does resolve, so
    // setup neither makes a definition nor takes over the foreign one's parent.
    list->Setup();
    EXPECT_EQ(list->GetKammerDefLink(1)->Obj(), rohr) << "the foreign object is not replaced";
    EXPECT_EQ(rohr->Parent(), rr->KammerDefList());
    EXPECT_EQ(Segment111Count(), before);
    EXPECT_NE(list->GetKammerDef(0), nullptr);

    // A place whose stored link names nothing is completed when the copy is set up.
    list->GetKammerDefLink(1)->SetObj(nullptr);
    // Segment 111 in the upper 32 bits, item 999 in the lower, an entry that does not exist;
    // widening to 64 bits first makes the shift possible.
    const int64_t missing = (int64_t(111) << 32) | 999;
    list->GetKammerDefLink(1)->SetID(missing);
    const QByteArray bytes = tdb40::test::SaveProductDefDoc(doc);
    // The bytes already hold the dangling ID, so the source document can let go of it.
    list->GetKammerDefLink(1)->SetID(0);
    tdb40::test::TSampleProductDefDoc loaded;
    tdb40::test::LoadProductDefDoc(bytes, loaded);
    TKammerListDefLinkGrp* rList = dynamic_cast<TCustomAusf*>(loaded.Def().CustomAusfList()->GetItem(0))->KammerDefList();
    TKammerDef* made = rList->GetKammerDef(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->ClassType(), &nlib::TypeOf<TVUKammerDef>());
    EXPECT_EQ(made->KammerIndex(), 2);
    // GetRefCount answers -1 for an ID it has no entry for, so the new definition was given an ID
    // of its own instead of the stored one.
    EXPECT_EQ(loaded.GetRefCount(missing), -1) << "the ID that named nothing is released";
}

} // namespace
