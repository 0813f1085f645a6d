/*
 * Checks the nozzle definitions and their group on a sample document with three fixed places. The
 * fixture runs Setup first, because the places are empty before it, and each test then changes
 * definitions through their links and mostly runs Setup again. The tests cover which settings
 * survive a setup, when a definition is replaced, how the group searches by ID or by side and
 * chamber, and what happens to entries of a foreign class. Several save the document, load it into
 * a second one and compare the bytes of a second save with the first.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/AutoStutzenSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;
using nlib::TNLSide;

namespace {

/// A sample document whose definition's group holds three fixed places; the definitions go to
/// the owner's segment 120, catalogue parts and dimensions made here to theirs.
class ProductDefAutoStutzen : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so changes to this document do not reach the
    // next one.
    tdb40::test::TSampleAutoStutzenDoc doc;

    void SetUp() override { doc.Root().Setup(); }
    tdb40::test::TSampleAutoStutzenDefGrp& Grp() { return doc.Grp(); }
    // The index must be 0 to 2, since Link gives null for others. The result is null when the
    // place is empty or names an object that is no nozzle definition, so it also serves to check
    // the type.
    TAutoStutzenDef* Place(int32_t i) { return Grp().Link(i)->TypedObject(); }
    int32_t Segment120Count() const
    {
        // The segment may not exist yet; that counts as holding nothing.
        nlib::TNLOwnerSegment* s = doc.GetSegment(120);
        return s ? s->LinkItemCount() : 0;
    }
    // Collects the names of the stored fields in their declared order, so a comparison also
    // notices a changed order, which would change the stream.
    static QStringList Stored(const nlib::TypeInfo& type)
    {
        QStringList names;
        for (const nlib::FieldInfo* f : type.Fields())
            if (f->IsStored())
                names.append(f->Name());
        return names;
    }
};

// A definition made without arguments has neutral values and no parts, one made with arguments
// takes its identity from them, and a bare group has no places.
TEST_F(ProductDefAutoStutzen, NewDefinitionsHaveTheirDefaultsAndTheirPartLinks)
{
    TTypQDurchfAutoStuDef plain;
    EXPECT_EQ(plain.GetSegmentID(), 120);
    EXPECT_EQ(plain.AutoStuID(), 0);
    EXPECT_EQ(plain.KammerIndex(), 0);
    EXPECT_FALSE(plain.PrimaryStu());
    EXPECT_FALSE(plain.Active());
    EXPECT_EQ(plain.Seite(), TNLSide::Above);
    EXPECT_EQ(plain.Ausrichtung(), TAusrichtung::arNone);
    EXPECT_EQ(plain.StutzenTyps(), TStutzenTyps{});
    EXPECT_EQ(plain.DefaultStutzenTyp(), TStutzenTyp::stNone);
    EXPECT_EQ(plain.Nenndruecke(), TNenndruecke{});
    EXPECT_EQ(plain.DefaultNenndruck(), TNenndruckTyp::pnNone);
    EXPECT_EQ(plain.MinDim(), 0);
    EXPECT_EQ(plain.MaxDim(), 0);
    EXPECT_EQ(plain.Abstand(), 0.0);
    EXPECT_EQ(plain.Defaultlaenge(), 0.0);
    EXPECT_EQ(plain.Offset(), 0.0);
    EXPECT_EQ(plain.DefaultDimension(), nullptr);
    EXPECT_EQ(plain.DefaultDimensionName(), QString());
    ASSERT_NE(plain.DefaultDimensionLink(), nullptr);
    // The links are cast to their common base because a braced list in a loop needs a single
    // element type. ID 0 means that the link names nothing.
    for (nlib::TNLCustomLink* link : {static_cast<nlib::TNLCustomLink*>(plain.StutzenLink()),
                                      static_cast<nlib::TNLCustomLink*>(plain.DurchfuehrungLink()),
                                      static_cast<nlib::TNLCustomLink*>(plain.HuelseLink())}) {
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->ID(), 0);
    }

    TLunoxKesselanschlAutoStuDef placed(nullptr, u"Kessel"_s, 7, 2, true);
    EXPECT_EQ(placed.Name(), u"Kessel"_s);
    EXPECT_EQ(placed.AutoStuID(), 7);
    EXPECT_EQ(placed.KammerIndex(), 2);
    EXPECT_TRUE(placed.PrimaryStu());

    // The order counts here as much as the names. Inherited fields such as the name are not listed
    // by the class.
    EXPECT_EQ(Stored(nlib::TypeOf<TAutoStutzenDef>()),
              (QStringList{u"FAutoStuID"_s, u"FKammerIndex"_s, u"FPrimaryStu"_s, u"FActive"_s, u"FSeite"_s,
                           u"FAusrichtung"_s, u"FAbstand"_s, u"FStutzenTyps"_s, u"FDefaultStutzenTyp"_s, u"FMinDim"_s,
                           u"FMaxDim"_s, u"FDefaultDimensionLink"_s, u"FNenndruecke"_s, u"FDefaultNenndruck"_s,
                           u"FDefaultlaenge"_s, u"FOffset"_s}));

    // The base group has no places of its own, so its searches have to cope with a count of 0:
    // lookups give null and the dimension query gives 0.
    TAutoStutzenDefGrp base;
    EXPECT_EQ(base.Name(), u"Auto Stutzen"_s);
    EXPECT_EQ(base.GetCount(), 0);
    EXPECT_EQ(base.GetAutoStutzenDef(0), nullptr);
    EXPECT_EQ(base.FindAutoStutzenDef(1), nullptr);
    EXPECT_EQ(base.GetMaxDimWert(TNLSide::Above, 1), 0);
}

// The fixture's Setup has already run, so this test looks at what it made from three empty links.
TEST_F(ProductDefAutoStutzen, SetupCreatesEveryEmptyPlaceWithItsIdentity)
{
    struct Case {
        const nlib::TypeInfo& cls;
        QString name;
        int32_t id, kammer;
        bool primary;
    };
    // The order follows the place index, as the loop uses the position in this list for both Place
    // and GetAutoStutzenDef.
    const std::vector<Case> cases = {
        {nlib::TypeOf<TAufgesetzAutoStuDef>(), u"Entlüftung"_s, 11, 1, true},
        {nlib::TypeOf<TDurchfAutoStuDef>(), u"Vorlauf"_s, 12, 1, false},
        {nlib::TypeOf<TLunoxKesselanschlAutoStuDef>(), u"Kessel"_s, 13, 2, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        TAutoStutzenDef* def = Place(int32_t(i));
        ASSERT_NE(def, nullptr) << i;
        // Comparing the addresses of the type information demands the exact class; a dynamic_cast
        // would accept a derived one too.
        EXPECT_EQ(&def->ClassType(), &c.cls);
        EXPECT_EQ(def->Name(), c.name);
        EXPECT_EQ(def->AutoStuID(), c.id);
        EXPECT_EQ(def->KammerIndex(), c.kammer);
        EXPECT_EQ(def->PrimaryStu(), c.primary);
        EXPECT_FALSE(def->Active()) << "a new definition waits for the database's settings";
        EXPECT_EQ(def->StutzenTyps(), TStutzenTyps{});
        EXPECT_EQ(def->DefaultDimension(), nullptr);
        EXPECT_EQ(Grp().GetAutoStutzenDef(int32_t(i)), def);
    }
    EXPECT_EQ(Segment120Count(), 3);
    // With the required classes in place, a second run must keep the three definitions. If it made
    // them anew without releasing the old ones, the count would rise from 3 to 6.
    doc.Root().Setup();
    EXPECT_EQ(Segment120Count(), 3) << "a second setup makes nothing new";
}

// Setup treats the two kinds of data differently: name, ID, chamber and main-nozzle flag belong to
// the group and are written again, while the other settings and the part link belong to the
// definition and stay.
TEST_F(ProductDefAutoStutzen, APlaceOfTheRequiredClassKeepsItsSettingsAndTakesTheGroupsIdentity)
{
    TAutoStutzenDef* def = Place(0);
    auto* muffe = dynamic_cast<TBauMuffe*>(nlib::TypeOf<TBauMuffe>().CreateWithParent(&doc));
    dynamic_cast<TAufgesetzAutoStuDef*>(def)->StutzenLink()->SetObj(muffe);
    def->SetActive(true);
    def->SetSeite(TNLSide::Under);
    def->SetMinDim(15);
    def->SetMaxDim(50);
    def->SetStutzenTyps(TStutzenTyps{TStutzenTyp::stMuffe, TStutzenTyp::stGewinde});
    // All four identity values are made wrong on purpose, so each later check shows that Setup
    // restored it: 99 goes back to 11, chamber 4 to 1, and false to true.
    def->SetPlace(u"alt"_s, 99, 4, false);
    doc.Root().Setup();

    // The pointer is compared, so a new definition with copied settings would not pass.
    ASSERT_EQ(Place(0), def) << "the same definition";
    EXPECT_EQ(def->Name(), u"Entlüftung"_s);
    EXPECT_EQ(def->AutoStuID(), 11);
    EXPECT_EQ(def->KammerIndex(), 1);
    EXPECT_TRUE(def->PrimaryStu());
    EXPECT_TRUE(def->Active());
    EXPECT_EQ(def->Seite(), TNLSide::Under);
    EXPECT_EQ(def->MinDim(), 15);
    EXPECT_EQ(def->MaxDim(), 50);
    EXPECT_EQ(def->StutzenTyps(), (TStutzenTyps{TStutzenTyp::stMuffe, TStutzenTyp::stGewinde}));
    EXPECT_EQ(dynamic_cast<TAufgesetzAutoStuDef*>(def)->StutzenLink()->Obj(), muffe);
}

// Place 1 changes from TDurchfAutoStuDef to TTypQDurchfAutoStuDef when the variant goes from 0 to
// 1.
TEST_F(ProductDefAutoStutzen, APlaceOfAnotherClassIsReplacedAndTheOldDefinitionGoes)
{
    TAutoStutzenDef* old = Place(1);
    old->SetActive(true);
    old->SetMinDim(20);
    // The ID has to be taken before Setup, because the old definition is destroyed there and the
    // pointer must not be used afterwards.
    const int64_t oldID = old->LinkID();
    Grp().SetVariante(1);
    doc.Root().Setup();

    TAutoStutzenDef* made = Place(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->ClassType(), &nlib::TypeOf<TTypQDurchfAutoStuDef>());
    EXPECT_EQ(made->Name(), u"Vorlauf"_s);
    EXPECT_EQ(made->AutoStuID(), 12);
    EXPECT_EQ(made->KammerIndex(), 1);
    EXPECT_FALSE(made->Active()) << "the old settings are not carried over";
    EXPECT_EQ(made->MinDim(), 0);
    EXPECT_EQ(dynamic_cast<TTypQDurchfAutoStuDef*>(made)->HuelseLink()->ID(), 0);
    // GetRefCount gives -1 for an ID the owner does not know, which tells a removed object from
    // one that is merely unreferenced.
    EXPECT_EQ(doc.GetRefCount(oldID), -1) << "the replaced definition went with its last reference";
    EXPECT_EQ(Segment120Count(), 3);

    const QByteArray bytes = tdb40::test::SaveAutoStutzenDoc(doc);
    tdb40::test::TSampleAutoStutzenDoc loaded;
    tdb40::test::LoadAutoStutzenDoc(bytes, loaded);
    EXPECT_EQ(loaded.LoadLog().Count(), 0) << "no definition that nothing names";
    ASSERT_NE(loaded.Grp().Link(1)->TypedObject(), nullptr);
    EXPECT_EQ(&loaded.Grp().Link(1)->TypedObject()->ClassType(), &nlib::TypeOf<TTypQDurchfAutoStuDef>());
    // The load has run Setup as well, so equal bytes also show that Setup leaves a complete
    // document unchanged. The stored variant makes this possible: with 0 the place would be
    // replaced by a TDurchfAutoStuDef.
    EXPECT_EQ(tdb40::test::SaveAutoStutzenDoc(loaded), bytes);
}

// The search by side and chamber ignores the active flag, and the dimension queries read from the
// definition it finds. Without a match they give 0.
TEST_F(ProductDefAutoStutzen, FindsBySideAndChamberTakeTheFirstChildWhateverItsActivity)
{
    // Places 0 and 1 are both above chamber 1; the second is the active one.
    Place(0)->SetMinDim(15);
    Place(0)->SetMaxDim(25);
    Place(1)->SetActive(true);
    Place(1)->SetMinDim(32);
    // Place 2 leaves its default side Above, so Above with chamber 2 finds nothing although the
    // chamber exists.
    Place(2)->SetSeite(TNLSide::Left);
    Place(2)->SetMinDim(40);
    Place(2)->SetMaxDim(80);
    TAutoStutzenDefGrp& grp = Grp();

    struct Case {
        TNLSide seite;
        int32_t kammer;
        TAutoStutzenDef* found;
        int32_t minDim, maxDim;
    };
    // For Above and chamber 1 the limits are 15 and 25 from place 0; the 32 of the active place 1
    // never shows. Left with chamber 1 matches place 2 by side and place 0 by chamber, but no
    // definition by both.
    const std::vector<Case> cases = {
        {TNLSide::Above, 1, Place(0), 15, 25}, {TNLSide::Left, 2, Place(2), 40, 80},
        {TNLSide::Under, 1, nullptr, 0, 0},    {TNLSide::Above, 2, nullptr, 0, 0},
        {TNLSide::Left, 1, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        // Puts side and chamber into one number for the failure message: the last digit is the
        // chamber, the digits before it are the side.
        SCOPED_TRACE(int(c.seite) * 10 + c.kammer);
        EXPECT_EQ(grp.FindAutoStutzenDef(c.seite, c.kammer), c.found);
        EXPECT_EQ(grp.GetMinDimWert(c.seite, c.kammer), c.minDim);
        EXPECT_EQ(grp.GetMaxDimWert(c.seite, c.kammer), c.maxDim);
    }
    EXPECT_EQ(grp.FindAutoStutzenDef(11), Place(0));
    EXPECT_EQ(grp.FindAutoStutzenDef(13), Place(2));
    EXPECT_EQ(grp.FindAutoStutzenDef(0), nullptr);
    EXPECT_EQ(grp.FindAutoStutzenDef(99), nullptr);
    // Both ends are tried: -1 lies before the first place and 3 just behind the last.
    EXPECT_EQ(grp.GetAutoStutzenDef(-1), nullptr);
    EXPECT_EQ(grp.GetAutoStutzenDef(3), nullptr);
}

// Each setting gets a value other than its default, so a field lost in the stream shows up after
// reloading.
TEST_F(ProductDefAutoStutzen, SettingsPartsAndPresetDimensionSaveAndReloadToTheSameBytes)
{
    auto* dim = dynamic_cast<TGewindeDimension*>(nlib::TypeOf<TGewindeDimension>().CreateWithParent(&doc));
    ASSERT_NE(dim, nullptr);
    dim->SetName(u"R 1"_s);
    auto* muffe = dynamic_cast<TBauMuffe*>(nlib::TypeOf<TBauMuffe>().CreateWithParent(&doc));
    muffe->SetLaenge(28);
    auto* def = dynamic_cast<TAufgesetzAutoStuDef*>(Place(0));
    // The owner orders its segments as links first reach them, and a loaded definition reads
    // its own part link before the inherited dimension link: set them in that order too.
    def->StutzenLink()->SetObj(muffe);
    def->SetActive(true);
    def->SetSeite(TNLSide::Right);
    def->SetAusrichtung(TAusrichtung::arCenter);
    // 85.5, and -3.5 below, are exact in binary, so the reloaded values can be compared with plain
    // equality.
    def->SetAbstand(85.5);
    def->SetStutzenTyps(TStutzenTyps{TStutzenTyp::stMuffe, TStutzenTyp::stOvalflansch});
    def->SetDefaultStutzenTyp(TStutzenTyp::stMuffe);
    def->SetMinDim(15);
    def->SetMaxDim(50);
    def->DefaultDimensionLink()->SetObj(dim);
    def->SetNenndruecke(TNenndruecke{TNenndruckTyp::pn10, TNenndruckTyp::pn16});
    def->SetDefaultNenndruck(TNenndruckTyp::pn16);
    def->SetDefaultlaenge(120);
    def->SetOffset(-3.5);
    EXPECT_EQ(def->DefaultDimension(), dim);
    EXPECT_EQ(def->DefaultDimensionName(), u"R 1"_s);
    const QByteArray bytes = tdb40::test::SaveAutoStutzenDoc(doc);

    tdb40::test::TSampleAutoStutzenDoc loaded;
    tdb40::test::LoadAutoStutzenDoc(bytes, loaded);
    // An empty log means that loading had nothing to report, such as an object that no link names.
    EXPECT_EQ(loaded.LoadLog().Count(), 0);
    auto* r = dynamic_cast<TAufgesetzAutoStuDef*>(loaded.Grp().Link(0)->TypedObject());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name(), u"Entlüftung"_s);
    EXPECT_EQ(r->AutoStuID(), 11);
    EXPECT_TRUE(r->PrimaryStu());
    EXPECT_TRUE(r->Active());
    EXPECT_EQ(r->Seite(), TNLSide::Right);
    EXPECT_EQ(r->Ausrichtung(), TAusrichtung::arCenter);
    EXPECT_EQ(r->Abstand(), 85.5);
    EXPECT_EQ(r->StutzenTyps(), (TStutzenTyps{TStutzenTyp::stMuffe, TStutzenTyp::stOvalflansch}));
    EXPECT_EQ(r->DefaultStutzenTyp(), TStutzenTyp::stMuffe);
    EXPECT_EQ(r->MinDim(), 15);
    EXPECT_EQ(r->MaxDim(), 50);
    EXPECT_EQ(r->DefaultDimensionName(), u"R 1"_s);
    EXPECT_EQ(r->Nenndruecke(), (TNenndruecke{TNenndruckTyp::pn10, TNenndruckTyp::pn16}));
    EXPECT_EQ(r->DefaultNenndruck(), TNenndruckTyp::pn16);
    EXPECT_EQ(r->Defaultlaenge(), 120.0);
    EXPECT_EQ(r->Offset(), -3.5);
    ASSERT_NE(dynamic_cast<TBauMuffe*>(r->StutzenLink()->Obj()), nullptr);
    EXPECT_EQ(dynamic_cast<TBauMuffe*>(r->StutzenLink()->Obj())->Laenge(), 28.0);
    EXPECT_EQ(tdb40::test::SaveAutoStutzenDoc(loaded), bytes);
}

// Covers two kinds of damage: a link to an object of the wrong class, and a link whose ID belongs
// to no object.
TEST_F(ProductDefAutoStutzen, AnEntryThatIsNoDefinitionIsPassedOverAndReplacedBySetup)
{
    // A place made to name a chamber definition, as a damaged file could.
    auto* fremd = dynamic_cast<TVUKammerDef*>(nlib::TypeOf<TVUKammerDef>().CreateWithParent(&doc));
    // Taken before the relinking, since the place held the last reference and its definition is
    // gone after SetObj.
    const int64_t idVorher = Place(2)->LinkID();
    Grp().Link(2)->SetObj(fremd);
    EXPECT_EQ(doc.GetRefCount(idVorher), -1);
    const int64_t fremdID = fremd->LinkID();
    // GetItem returns any linked node, while GetAutoStutzenDef on the same index gives null for a
    // class that is no nozzle definition. The searches rest on the second view.
    EXPECT_EQ(Grp().GetItem(2), fremd);
    EXPECT_EQ(Grp().GetAutoStutzenDef(2), nullptr);
    EXPECT_EQ(Grp().FindAutoStutzenDef(13), nullptr);
    EXPECT_EQ(Grp().FindAutoStutzenDef(TNLSide::Above, 2), nullptr);
    EXPECT_EQ(Grp().FindAutoStutzenDef(11), Place(0)) << "the walk goes on past it";

    doc.Root().Setup();
    // Setup handles the foreign class like a wrong nozzle class: the place gets a new definition
    // and the foreign object loses its reference.
    ASSERT_NE(Place(2), nullptr);
    EXPECT_EQ(&Place(2)->ClassType(), &nlib::TypeOf<TLunoxKesselanschlAutoStuDef>());
    EXPECT_EQ(Grp().FindAutoStutzenDef(13), Place(2));
    EXPECT_EQ(doc.GetRefCount(fremdID), -1) << "the foreign object went with its last reference";

    // A stored link that names nothing is completed when the copy is set up.
    const int64_t missing = (int64_t(120) << 32) | 999;
    // The ID is composed of the segment, 120, in the upper 32 bits and the number 999 in the lower
    // ones; this document gives out no such number in its few objects. The real ID is put back
    // after saving, so the unknown one exists only in the bytes.
    const int64_t keep = Grp().Link(1)->ID();
    Grp().Link(1)->SetID(missing);
    const QByteArray bytes = tdb40::test::SaveAutoStutzenDoc(doc);
    Grp().Link(1)->SetID(keep);
    tdb40::test::TSampleAutoStutzenDoc loaded;
    tdb40::test::LoadAutoStutzenDoc(bytes, loaded);
    TAutoStutzenDef* made = loaded.Grp().Link(1)->TypedObject();
    ASSERT_NE(made, nullptr);
    // The copy has variant 0, so the place is completed with the fed-through class and its ID 12.
    EXPECT_EQ(&made->ClassType(), &nlib::TypeOf<TDurchfAutoStuDef>());
    EXPECT_EQ(made->AutoStuID(), 12);
    EXPECT_EQ(loaded.GetRefCount(missing), -1);
}

} // namespace
