/*
 * Exercises the insulation groups of a product definition inside sample documents. A typical test
 * builds a document around one group class, may link definitions of its own into the group's
 * places, and then runs Setup from the document root, which fills the places still empty and
 * settles parent and type. Before that call an unlinked place reads as null, so a test that wants
 * a definition made for it has to set up first. Saving and loading go through bytes in memory, and
 * the reloaded document is compared with what was stored.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

using Typ = TIsolierungTyp;

/// A catalogue part made through the registry and handed to the document by linking it.
template<class T> T* IsoTestPart()
{
    return dynamic_cast<T*>(nlib::TypeOf<T>().Create());
}

/// One sample document per group class; the group is the document root's node.
template<class Grp> struct IsoTestDoc {
    // grp is bound through doc, and members are initialised in the order they are declared, so doc
    // has to stay first.
    tdb40::test::TSampleProductDefDoc doc{nlib::TypeOf<Grp>()};
    Grp& grp = *doc.NodeAs<Grp>();
};

TEST(ProductDefIso, EveryGroupAnswersTheTypesOfItsPlacesAfterSetup)
{
    // children and classes run parallel to the places and are read by index. answered is searched
    // as a set, except that its first entry also serves for the lookup before setup.
    struct Case {
        const nlib::TypeInfo& grp;
        std::vector<Typ> children; // the types of the places, in child order
        std::vector<Typ> answered; // GetIsoDef answers these; none for every other type
        std::vector<const nlib::TypeInfo*> classes;
    };
    const auto& mf = nlib::TypeOf<TMFIsoDef>();
    const auto& puV = nlib::TypeOf<TPUIsoVierkantDef>();
    const auto& puR = nlib::TypeOf<TPUIsoRundDef>();
    // The rows differ in which types have a place: THYSKleinIsoGrp holds two PU places, so a
    // lookup for itMF60 has to give null there, while TRundIsoGrp answers all four.
    const std::vector<Case> cases = {
        {nlib::TypeOf<TIsolierungGrp>(), {Typ::itMF60, Typ::itMF100}, {Typ::itMF60, Typ::itMF100}, {&mf, &mf}},
        {nlib::TypeOf<TVierkantIsoGrp>(), {Typ::itMF60, Typ::itMF100, Typ::itPU1, Typ::itPU2},
         {Typ::itPU1, Typ::itPU2, Typ::itMF60, Typ::itMF100}, {&mf, &mf, &puV, &puV}},
        {nlib::TypeOf<TRundIsoGrp>(), {Typ::itMF60, Typ::itMF100, Typ::itPU1, Typ::itPU2},
         {Typ::itPU1, Typ::itPU2, Typ::itMF60, Typ::itMF100}, {&mf, &mf, &puR, &puR}},
        {nlib::TypeOf<THYSKleinIsoGrp>(), {Typ::itPU1, Typ::itPU2}, {Typ::itPU1, Typ::itPU2}, {&puV, &puV}},
        {nlib::TypeOf<THYSVierkantIsoGrp>(), {Typ::itPU1, Typ::itMF100}, {Typ::itPU1, Typ::itMF100}, {&puV, &mf}},
        {nlib::TypeOf<THYSRundIsoGrp>(), {Typ::itMF60, Typ::itMF100}, {Typ::itMF60, Typ::itMF100}, {&mf, &mf}},
    };
    // itNone, itOhne and itStandard stand in no row, so GetIsoDef must give null for them in all
    // six groups.
    const std::vector<Typ> allTypes = {Typ::itNone, Typ::itOhne, Typ::itStandard, Typ::itPU1,
                                       Typ::itPU2,  Typ::itMF60, Typ::itMF100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grp.Name().toStdString());
        tdb40::test::TSampleProductDefDoc doc(c.grp);
        auto* grp = doc.NodeAs<TCustomIsoGrp>();
        ASSERT_NE(grp, nullptr);
        EXPECT_EQ(grp->Name(), u"Isolierung"_s);
        // GetCount counts places, filled or not. The check is fatal because the loops below index
        // children and classes with it.
        ASSERT_EQ(grp->GetCount(), int32_t(c.children.size()));
        for (int32_t i = 0; i < grp->GetCount(); ++i)
            EXPECT_EQ(grp->GetItem(i), nullptr) << "empty place before setup";
        // Having a place for the type is not enough: with nothing linked there the lookup gives
        // null.
        EXPECT_EQ(grp->GetIsoDef(c.answered.front()), nullptr);

        doc.Root().Setup();
        for (int32_t i = 0; i < grp->GetCount(); ++i) {
            auto* def = dynamic_cast<TIsoDef*>(grp->GetItem(i));
            ASSERT_NE(def, nullptr) << i;
            // Type infos are compared by address, which demands the exact class; the cast above
            // would also let a derived one through.
            EXPECT_EQ(&def->ClassType(), c.classes[i]) << i;
            EXPECT_EQ(def->IsolierungTyp(), c.children[i]) << i;
            EXPECT_EQ(def->Parent(), grp);
            EXPECT_EQ(def->GetSegmentID(), 111);
            EXPECT_FALSE(def->Enabled()) << "a completed place is inactive";
            EXPECT_TRUE(def->Artikel()->ArtikelNr().isEmpty());
        }
        // The index one past the last place is answered with null.
        EXPECT_EQ(grp->GetItem(grp->GetCount()), nullptr);
        for (Typ t : allTypes) {
            // For THYSRundIsoGrp and itPU1 held is false, so the lookup must give null; for itMF60
            // it is true, and the definition found must also report that type.
            const bool held = std::find(c.answered.begin(), c.answered.end(), t) != c.answered.end();
            TIsoDef* def = grp->GetIsoDef(t);
            EXPECT_EQ(def != nullptr, held) << int(t);
            if (def)
                EXPECT_EQ(def->IsolierungTyp(), t) << int(t);
        }

        // A second setup keeps the definitions it made.
        std::vector<nlib::TNLCustomNode*> before;
        for (int32_t i = 0; i < grp->GetCount(); ++i)
            before.push_back(grp->GetItem(i));
        // The comparison below is by pointer, so equal values in a new object would not count as
        // kept.
        doc.Root().Setup();
        for (int32_t i = 0; i < grp->GetCount(); ++i)
            EXPECT_EQ(grp->GetItem(i), before[size_t(i)]);
    }
}

TEST(ProductDefIso, DistributorGroupsKeepStoredTypesSeparatorGroupsForceThem)
{
    {
        IsoTestDoc<TVierkantIsoGrp> t;
        // The definition says itPU1 but goes into the second PU place, so type and place disagree
        // on purpose.
        auto* pu2 = new TPUIsoVierkantDef(nullptr, Typ::itPU1);
        pu2->AfterConstruction();
        t.grp.PUIso2Link()->SetTypedObject(pu2);
        t.doc.Root().Setup();
        EXPECT_EQ(t.grp.GetPUIso2(), pu2);
        EXPECT_EQ(pu2->Parent(), &t.grp) << "the group becomes the parent of a linked definition";
        EXPECT_EQ(pu2->IsolierungTyp(), Typ::itPU1) << "a distributor group keeps the stored type";
        // The lookup goes by place here: itPU2 finds this object although its own type still reads
        // itPU1.
        EXPECT_EQ(t.grp.GetIsoDef(Typ::itPU2), pu2);
    }
    {
        IsoTestDoc<THYSVierkantIsoGrp> t;
        auto* mf = new TMFIsoDef(nullptr, Typ::itMF60);
        mf->AfterConstruction();
        t.grp.MFIsoLink()->SetTypedObject(mf);
        // The thickness of mineral fibre follows from the type, so it is 60 now and moves to 100
        // once setup forces itMF100, without a setter of its own.
        EXPECT_EQ(mf->Dicke(), 60.0);
        t.doc.Root().Setup();
        EXPECT_EQ(t.grp.GetIsoDef(Typ::itMF100), mf);
        EXPECT_EQ(mf->IsolierungTyp(), Typ::itMF100) << "a separator group forces its place's type";
        EXPECT_EQ(mf->Dicke(), 100.0);
        // This group has places for itPU1 and itMF100, so both lookups give null, even the one for
        // itMF60, the type the definition came in with.
        EXPECT_EQ(t.grp.GetIsoDef(Typ::itPU2), nullptr);
        EXPECT_EQ(t.grp.GetIsoDef(Typ::itMF60), nullptr);
    }
    {
        IsoTestDoc<THYSRundIsoGrp> t;
        // The mismatch the other way round: an itMF100 definition in the 60 mm place. The 100 mm
        // place stays empty, so setup has to complete it with its own type.
        auto* mf60 = new TMFIsoDef(nullptr, Typ::itMF100);
        mf60->AfterConstruction();
        t.grp.MF60IsoLink()->SetTypedObject(mf60);
        t.doc.Root().Setup();
        EXPECT_EQ(mf60->IsolierungTyp(), Typ::itMF60);
        EXPECT_EQ(t.grp.GetMF100Iso()->IsolierungTyp(), Typ::itMF100);
    }
}

TEST(ProductDefIso, NamesThicknessAndForm)
{
    IsoTestDoc<TRundIsoGrp> r;
    r.doc.Root().Setup();
    TMFIsoDef* mf60 = r.grp.GetMF60Iso();
    TMFIsoDef* mf100 = r.grp.GetMF100Iso();
    EXPECT_EQ(mf60->Name(), u"Mineralfaser 60mm"_s);
    EXPECT_EQ(mf100->Name(), u"Mineralfaser 100mm"_s);
    EXPECT_EQ(mf100->Dicke(), 100.0);
    EXPECT_EQ(mf100->FormTyp(), TFormTyp::ftVierkant) << "mineral fibre is cut square also on round bodies";
    // A PU type carries no fibre thickness, so the value drops from 100 to 0.
    mf100->SetIsolierungTyp(Typ::itPU1);
    EXPECT_EQ(mf100->Dicke(), 0.0);

    TPUIsoRundDef* pu = r.grp.GetPUIso1();
    EXPECT_EQ(pu->FormTyp(), TFormTyp::ftRund);
    EXPECT_EQ(pu->Name(), u"ALU/PU 0mm"_s) << "without a middle shell the thickness is 0";
    auto* rundShell = IsoTestPart<TBauPUIsoRundMittelst>();
    // PU takes its thickness from the wall of the linked middle shell and not from its type.
    rundShell->SetWandst(30);
    pu->Mitte()->SetTypedObject(rundShell);
    EXPECT_EQ(pu->Dicke(), 30.0);

    IsoTestDoc<TVierkantIsoGrp> v;
    v.doc.Root().Setup();
    TPUIsoVierkantDef* puV = v.grp.GetPUIso2();
    EXPECT_EQ(puV->FormTyp(), TFormTyp::ftVierkant);
    auto* shell = IsoTestPart<TBauPUIsoVierkantMittelst>();
    shell->SetWandst(40);
    puV->Mitte()->SetTypedObject(shell);
    struct Case {
        TPUIsoAusf ausf;
        QString userBez;
        QString name;
    };
    // Without a user text the name is built from the execution and the shell's wall, 40 here; a
    // user text replaces the whole name, thickness included. The rows act on the same definition,
    // so each one sets both fields.
    const std::vector<Case> cases = {
        {TPUIsoAusf::puALUPU, u""_s, u"ALU/PU 40mm"_s},
        {TPUIsoAusf::puPUshade, u""_s, u"PUshade 40mm"_s},
        {TPUIsoAusf::puPUshade, u"Dämmschale spezial"_s, u"Dämmschale spezial"_s},
    };
    for (const Case& c : cases) {
        puV->SetPUAusf(c.ausf);
        puV->SetUserBez(c.userBez);
        EXPECT_EQ(puV->Name(), c.name);
    }
}

TEST(ProductDefIso, TheDefinitionBaseCompletesAndSetsUpItsGroupInOneSetup)
{
    tdb40::test::TSampleProductDefDoc doc;
    // One call has to do both levels: the definition gets its group, and that group fills its own
    // places within the same pass.
    doc.Root().Setup();
    auto* grp = dynamic_cast<TIsolierungGrp*>(doc.Def().CustomIsoGrp());
    ASSERT_NE(grp, nullptr);
    ASSERT_NE(grp->GetMF60Iso(), nullptr);
    ASSERT_NE(grp->GetMF100Iso(), nullptr);
    EXPECT_EQ(grp->GetMF60Iso()->Parent(), grp);
    // The single reference is the link of the place. A second one left over from completing would
    // keep the object alive after the place is cleared.
    EXPECT_EQ(doc.GetRefCount(grp->GetMF60Iso()->LinkID()), 1);
}

TEST(ProductDefIso, StoredGroupsReloadToTheSameBytes)
{
    IsoTestDoc<THYSVierkantIsoGrp> t;
    t.doc.Root().Setup();
    t.grp.SetMFKantenRadius(12.5);
    TPUIsoVierkantDef* pu = t.grp.GetPUIso();
    // Completed places start inactive, so true after the reload can come only from the stored
    // bytes.
    pu->SetEnabled(true);
    pu->SetArtikelKennung(7);
    pu->SetPUAusf(TPUIsoAusf::puPUshade);
    pu->SetUserBez(u"PU oben"_s);
    pu->Artikel()->SetArtikelNr(u"ISO-1"_s);
    pu->EndbodenArtikel()->SetArtikelNr(u"ISO-2"_s);
    pu->LfmArtikel()->SetArtikelNr(u"ISO-3"_s);
    auto* shell = IsoTestPart<TBauPUIsoVierkantMittelst>();
    shell->SetWandst(50);
    pu->Mitte()->SetTypedObject(shell);
    auto* band = IsoTestPart<TBauIsoBand>();
    pu->Band()->SetTypedObject(band);
    t.grp.GetMFIso()->SetHalbZuschnitt(3);
    t.grp.GetMFIso()->SetViertelZuschnitt(4);
    const QByteArray bytes = tdb40::test::SaveProductDefDoc(t.doc);

    // The group class is chosen before the bytes are read and is the same as the stored one.
    tdb40::test::TSampleProductDefDoc loaded(nlib::TypeOf<THYSVierkantIsoGrp>());
    tdb40::test::LoadProductDefDoc(bytes, loaded);
    auto* grp = loaded.NodeAs<THYSVierkantIsoGrp>();
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(grp->MFKantenRadius(), 12.5);
    TPUIsoVierkantDef* rPU = grp->GetPUIso();
    ASSERT_NE(rPU, nullptr);
    EXPECT_EQ(rPU->Parent(), grp);
    EXPECT_TRUE(rPU->Enabled());
    EXPECT_EQ(rPU->ArtikelKennung(), 7);
    EXPECT_EQ(rPU->Name(), u"PU oben"_s);
    // The thickness is derived from the linked shell, so 50 shows that both the link and the
    // shell's own wall came back.
    EXPECT_EQ(rPU->Dicke(), 50.0);
    EXPECT_NE(rPU->Band()->TypedObject(), nullptr);
    EXPECT_EQ(rPU->EndbodenArtikel()->ArtikelNr(), u"ISO-2"_s);
    EXPECT_EQ(grp->GetMFIso()->ViertelZuschnitt(), 4.0);
    EXPECT_EQ(loaded.LoadLog().Count(), 0);
    // The byte comparison also covers stored values that are not read back singly, such as
    // HalbZuschnitt 3, the execution and the article numbers ISO-1 and ISO-3.
    EXPECT_EQ(tdb40::test::SaveProductDefDoc(loaded), bytes);
}

TEST(ProductDefIso, TheOlderFieldOfTheRoundSeparatorsIsReadIntoTheHundredMillimetrePlace)
{
    IsoTestDoc<THYSRundIsoGrp> t;
    t.doc.Root().Setup();
    // The 42 marks this definition: a place completed on load would be non-null too, but would not
    // carry the number.
    t.grp.GetMF100Iso()->SetArtikelKennung(42);
    t.grp.SetAbflBreiteObUn(20);
    t.grp.SetAbflBreiteVoHi(25);
    // Retable lets the callback change type and field names in the saved bytes; here FMF100IsoLink
    // becomes FMFIsoLink in this one class. The dot in the suffix keeps out types whose names
    // merely end alike.
    const QByteArray old = nlib::test::Retable(tdb40::test::SaveProductDefDoc(t.doc), [](QString& type, QStringList& fields) {
        if (type.endsWith(u".THYSRundIsoGrp"_s))
            fields.replaceInStrings(u"FMF100IsoLink"_s, u"FMFIsoLink"_s);
    });
    // If the rename matched nothing, the bytes would be unchanged and the load below would
    // exercise just the current field name.
    ASSERT_NE(old, tdb40::test::SaveProductDefDoc(t.doc));

    tdb40::test::TSampleProductDefDoc loaded(nlib::TypeOf<THYSRundIsoGrp>());
    tdb40::test::LoadProductDefDoc(old, loaded);
    auto* grp = loaded.NodeAs<THYSRundIsoGrp>();
    ASSERT_NE(grp, nullptr);
    ASSERT_NE(grp->GetMF100Iso(), nullptr);
    EXPECT_EQ(grp->GetMF100Iso()->ArtikelKennung(), 42);
    EXPECT_EQ(grp->AbflBreiteObUn(), 20.0);
    EXPECT_EQ(grp->AbflBreiteVoHi(), 25.0);
    EXPECT_EQ(loaded.LoadLog().Count(), 0);
}

TEST(ProductDefIso, APlaceWhoseLinkResolvesToNothingIsCompleted)
{
    IsoTestDoc<TIsolierungGrp> t;
    // The upper 32 bits of an ID hold the segment, the lower ones the item, so this names item 999
    // of segment 111, which does not exist. The cast comes before the shift because a plain int
    // cannot be shifted by 32.
    t.grp.MF60IsoLink()->SetID((int64_t(111) << 32) | 999);
    EXPECT_EQ(t.grp.GetItem(0), nullptr);
    EXPECT_EQ(t.grp.GetIsoDef(Typ::itMF60), nullptr);
    t.doc.Root().Setup();
    ASSERT_NE(t.grp.GetMF60Iso(), nullptr);
    EXPECT_EQ(t.grp.GetMF60Iso()->IsolierungTyp(), Typ::itMF60);
}

TEST(ProductDefIso, FormParametersOnlyWhereTheGroupHoldsThem)
{
    // Setting a parameter the group does not hold is silently dropped, and reading it gives 0. The
    // plain group holds none of the three, the square one keeps the radius, the round one both
    // widths.
    IsoTestDoc<TIsolierungGrp> base;
    base.grp.SetMFKantenRadius(5);
    base.grp.SetAbflBreiteObUn(5);
    base.grp.SetAbflBreiteVoHi(5);
    EXPECT_EQ(base.grp.MFKantenRadius(), 0.0);
    EXPECT_EQ(base.grp.AbflBreiteObUn(), 0.0);
    EXPECT_EQ(base.grp.AbflBreiteVoHi(), 0.0);
    IsoTestDoc<TVierkantIsoGrp> v;
    v.grp.SetMFKantenRadius(5);
    v.grp.SetAbflBreiteObUn(6);
    EXPECT_EQ(v.grp.MFKantenRadius(), 5.0);
    EXPECT_EQ(v.grp.AbflBreiteObUn(), 0.0);
    IsoTestDoc<TRundIsoGrp> r;
    r.grp.SetAbflBreiteObUn(6);
    r.grp.SetAbflBreiteVoHi(7);
    r.grp.SetMFKantenRadius(5);
    EXPECT_EQ(r.grp.AbflBreiteObUn(), 6.0);
    EXPECT_EQ(r.grp.AbflBreiteVoHi(), 7.0);
    EXPECT_EQ(r.grp.MFKantenRadius(), 0.0);
}

} // namespace
