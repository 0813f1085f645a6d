/*
 * Checks the connections between two chambers: welded and bolted ones built from angle steel, and
 * round tube ones built from two U profiles and a tube. A connection is added to the test group of
 * a catalogue document and linked to parts of that document. Its width and tube length are then
 * computed from the linked parts whenever they are read, so changing a part or a link changes the
 * result without another call. Other tests read the property attributes that steer an inspector,
 * and send the whole document through a file.
 */
#include <gtest/gtest.h>

#include "tdb40/bauteil/BauteilSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/TDB40File.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

/// The catalogue test document with angle steels, U profiles, tubes and fasteners; the
/// connections under test are held by its test group, as a definition would hold them.
class KammerVerbindungTest : public ::testing::Test {
protected:
    tdb40::test::TBauteilDB m_db;

    // Finds the group's part list of type L, creates it on first use and lets it make the new
    // part. A second call for the same kind therefore goes into the same list; the return type is
    // whatever that list's Add gives.
    template<class L> auto* AddPart()
    {
        L* list = m_db.Grp().List<L>();
        if (!list)
            list = m_db.Grp().AddList<L>();
        return list->Add();
    }
    TBauWinkelstahl* Winkelstahl(double breite, double wandst = 5)
    {
        TBauWinkelstahl* w = AddPart<TBauWinkelstahlLinkList>();
        w->SetBreite(breite);
        // Both legs get the same length, so one number describes the angle steel in the width
        // checks.
        w->SetHoehe(breite);
        w->SetWandst(wandst);
        return w;
    }
    TBauUProfil* UProfil(double breite, double wandst)
    {
        TBauUProfil* u = AddPart<TBauUProfilLinkList>();
        u->SetBreite(breite);
        u->SetWandst(wandst);
        return u;
    }
    template<class C> C* AddVerbindung()
    {
        // The connection gets the group as its parent on construction and is then added to it; the
        // group holds it from there on, so tests do not delete it.
        auto* verb = new C(&m_db.Grp());
        m_db.Grp().Add(verb);
        return verb;
    }
};

TEST_F(KammerVerbindungTest, KindsAreNamedAndStartEmpty)
{
    struct Case {
        TKammerVerbindungDef* verb;
        QString name;
    };
    // The base kind and the round tube kind share the plain name; the two square kinds append how
    // they are joined.
    const std::vector<Case> cases = {
        {AddVerbindung<TKammerVerbindungDef>(), u"Kammerverbindung"_s},
        {AddVerbindung<TVerschweisstVierkantKammerVerbDef>(), u"Kammerverbindung Verschweißt"_s},
        {AddVerbindung<TVerschraubtVierkantKammerVerbDef>(), u"Kammerverbindung Verschraubt"_s},
        {AddVerbindung<TRundrohrKammerVerbDef>(), u"Kammerverbindung"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb->ClassType().Name().toStdString());
        EXPECT_EQ(c.verb->GetName(), c.name);
        EXPECT_EQ(c.verb->GetSegmentID(), 111);
        EXPECT_EQ(c.verb->KammerAbstand(), 0.0);
        EXPECT_EQ(c.verb->Breite(), 0.0);
    }
    // The static casts here and below rely on the row order of the table, where 1 is welded, 2
    // bolted and 3 round tube.
    auto* geschweisst = static_cast<TVerschweisstVierkantKammerVerbDef*>(cases[1].verb);
    EXPECT_EQ(geschweisst->MontageTyp(), Tk40WinkelStMontageTyp::Flach);
    ASSERT_NE(geschweisst->WinkelstueckLink(), nullptr);
    EXPECT_EQ(geschweisst->WinkelstueckLink()->Parent(), geschweisst);
    auto* geschraubt = static_cast<TVerschraubtVierkantKammerVerbDef*>(cases[2].verb);
    EXPECT_EQ(geschraubt->AnzahlVerschraubung(), 0);
    // The links point to different part classes, so they are gathered under their common base.
    // They must exist with the connection as parent even while they link nothing.
    for (nlib::TNLCustomLink* link : std::vector<nlib::TNLCustomLink*>{
             geschraubt->WinkelstueckLink(), geschraubt->Schraube(), geschraubt->Mutter(), geschraubt->Unterlegscheibe(),
             geschraubt->Sicherung()}) {
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->Parent(), geschraubt);
        EXPECT_EQ(link->Obj(), nullptr);
    }
    auto* rund = static_cast<TRundrohrKammerVerbDef*>(cases[3].verb);
    for (nlib::TNLCustomLink* link :
         std::vector<nlib::TNLCustomLink*>{rund->UProfilKammer1(), rund->UProfilKammer2(), rund->VerbindungsRohr()}) {
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->Parent(), rund);
    }
    // With no distance and no profiles there is nothing to add or subtract.
    EXPECT_EQ(rund->RohrLaenge(), 0.0);
}

TEST_F(KammerVerbindungTest, SquareConnectionWidthFollowsAngleSteelAndMounting)
{
    auto* geschweisst = AddVerbindung<TVerschweisstVierkantKammerVerbDef>();
    auto* geschraubt = AddVerbindung<TVerschraubtVierkantKammerVerbDef>();
    EXPECT_EQ(geschweisst->Breite(), 0.0) << "no angle steel";
    geschweisst->SetMontageTyp(Tk40WinkelStMontageTyp::Spitz);
    EXPECT_EQ(geschweisst->Breite(), 0.0) << "no angle steel";
    EXPECT_EQ(geschraubt->Breite(), 0.0) << "no angle steel";

    // Both connections link the same part, so one change to it can be observed in either.
    TBauWinkelstahl* winkel = Winkelstahl(50);
    geschweisst->WinkelstueckLink()->SetTypedObject(winkel);
    geschraubt->WinkelstueckLink()->SetTypedObject(winkel);
    struct Case {
        Tk40WinkelStMontageTyp montage;
        double breite;
    };
    // Laid flat, the steel covers its leg, 50. Set on its point it covers the diagonal of a square
    // of that side, 50 times the root of 2, about 70.7107, which is why the comparison has a
    // tolerance.
    const std::vector<Case> cases = {
        {Tk40WinkelStMontageTyp::Flach, 50},
        {Tk40WinkelStMontageTyp::Spitz, 70.7107},
        // A mounting value no member names, as a damaged file could hold it.
        {static_cast<Tk40WinkelStMontageTyp>(7), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.montage));
        geschweisst->SetMontageTyp(c.montage);
        EXPECT_NEAR(geschweisst->Breite(), c.breite, 5e-5);
    }
    // The bolted kind has two legs side by side, 2 x 50 = 100, and no mounting type enters into
    // it.
    EXPECT_EQ(geschraubt->Breite(), 100.0);
    winkel->SetBreite(60);
    EXPECT_EQ(geschraubt->Breite(), 120.0) << "read from the linked part, not copied";
}

TEST_F(KammerVerbindungTest, RoundTubeWidthAndTubeLengthFromTheLinkedProfiles)
{
    auto* rund = AddVerbindung<TRundrohrKammerVerbDef>();
    TBauUProfil* u60 = UProfil(60, 6);
    TBauUProfil* u80 = UProfil(80, 8);
    rund->SetKammerAbstand(200);
    struct Case {
        TBauUProfil* kammer1;
        TBauUProfil* kammer2;
        double breite, rohrLaenge;
    };
    // Width is the larger of the two profile widths. Tube length is the distance less both wall
    // thicknesses, so 200 - 6 - 8 = 186; a missing profile counts as 0 in both, and swapping the
    // two changes nothing.
    const std::vector<Case> cases = {
        {nullptr, nullptr, 0, 200},
        {u60, nullptr, 60, 194},
        {nullptr, u80, 80, 192},
        {u60, u80, 80, 186},
        {u80, u60, 80, 186},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breite << " / " << c.rohrLaenge);
        // Both links are set on each pass, null included, so no profile is left over from the row
        // before.
        rund->UProfilKammer1()->SetTypedObject(c.kammer1);
        rund->UProfilKammer2()->SetTypedObject(c.kammer2);
        EXPECT_EQ(rund->Breite(), c.breite);
        EXPECT_EQ(rund->RohrLaenge(), c.rohrLaenge);
        EXPECT_EQ(rund->KammerAbstand(), 200.0);
    }
    // The tube length is never stored: setting it moves the chamber distance.
    rund->SetRohrLaenge(150);
    EXPECT_EQ(rund->KammerAbstand(), 164.0);
    EXPECT_EQ(rund->RohrLaenge(), 150.0);
    // Chamber 1 still links u80 with its wall of 8, so the same tube length now needs 150 + 8 =
    // 158. The length has to be set again, because unlinking a profile leaves the distance as it
    // is.
    rund->UProfilKammer2()->SetTypedObject(nullptr);
    rund->SetRohrLaenge(150);
    EXPECT_EQ(rund->KammerAbstand(), 158.0);
}

TEST_F(KammerVerbindungTest, InspectorOffersOnlyTheirCatalogueClassesAndMarksMissingParts)
{
    // ownMaterial stands for a filter that names a sub class type, and condition None for a
    // property without a condition attribute. filter is compared in order, so it has to list the
    // classes as the attributes do.
    struct Case {
        const nlib::TypeInfo& cls;
        const char16_t* property;
        std::vector<const nlib::TypeInfo*> filter;
        bool ownMaterial;
        nlib::TNLCondition condition;
    };
    const auto& schraubt = nlib::TypeOf<TVerschraubtVierkantKammerVerbDef>();
    const auto& rund = nlib::TypeOf<TRundrohrKammerVerbDef>();
    const std::vector<Case> cases = {
        {nlib::TypeOf<TVierkantKammerVerbDef>(), u"WinkelstueckLink", {&nlib::TypeOf<TBauWinkelstahl>()}, true,
         nlib::TNLCondition::NotEmpty},
        {schraubt, u"Schraube", {&nlib::TypeOf<TBauSechskantschraube>()}, true, nlib::TNLCondition::NotEmpty},
        {schraubt, u"Mutter", {&nlib::TypeOf<TBauSechskantmutter>()}, true, nlib::TNLCondition::NotEmpty},
        {schraubt, u"Unterlegscheibe", {&nlib::TypeOf<TBauUnterlegscheibe>()}, true, nlib::TNLCondition::None},
        {schraubt, u"Sicherung", {&nlib::TypeOf<TBauFederscheibe>(), &nlib::TypeOf<TBauFederring>()}, true,
         nlib::TNLCondition::NotEmpty},
        {schraubt, u"AnzahlVerschraubung", {}, false, nlib::TNLCondition::GreaterZero},
        {rund, u"UProfilKammer1", {&nlib::TypeOf<TBauUProfil>()}, false, nlib::TNLCondition::NotEmpty},
        {rund, u"UProfilKammer2", {&nlib::TypeOf<TBauUProfil>()}, false, nlib::TNLCondition::NotEmpty},
        {rund,
         u"VerbindungsRohr",
         {&nlib::TypeOf<TBauGeschwStahlRohr>(), &nlib::TypeOf<TBauNahtlosStahlRohr>(), &nlib::TypeOf<TBauKesselRohr>(),
          &nlib::TypeOf<TBauStWKesselRohr>(), &nlib::TypeOf<TBauEdelstahlRohr>()},
         false,
         nlib::TNLCondition::NotEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        // The lookup goes through the type info alone; no connection object is needed to read the
        // attributes.
        const nlib::PropertyInfo* prop = c.cls.FindProperty(QString::fromUtf16(c.property));
        ASSERT_NE(prop, nullptr);
        std::vector<const nlib::TypeInfo*> filter;
        // A property can carry several filters, one per permitted class, as Sicherung does with
        // two. Attributes of other kinds are passed over.
        for (const nlib::TCustomAttribute* a : prop->Attributes()) {
            const auto* f = dynamic_cast<const nlib::LinkFilterAttribute*>(a);
            if (!f)
                continue;
            filter.push_back(f->FilterClass());
            // Segment 102 is where the catalogue parts live, so a filter must point there. For
            // AnzahlVerschraubung there is no filter, and these two checks never run.
            EXPECT_EQ(f->SegmentID(), 102);
            EXPECT_EQ(f->SubClassType() != nullptr, c.ownMaterial);
        }
        EXPECT_EQ(filter, c.filter);
        // A missing attribute is read as None, which lets Unterlegscheibe, the one optional part,
        // share the comparison with the rest.
        const auto* cond = prop->Attribute<nlib::ConditionAttribute>();
        EXPECT_EQ(cond ? cond->Condition() : nlib::TNLCondition::None, c.condition);
        if (cond)
            EXPECT_EQ(cond->State(), nlib::TNLConditionState::Error);
    }
}

TEST_F(KammerVerbindungTest, ConnectionsReloadWithTheirValuesAndLinks)
{
    // Shared by the welded and the bolted connection, so both have to find it again after loading.
    TBauWinkelstahl* winkel = Winkelstahl(50);
    auto* geschweisst = AddVerbindung<TVerschweisstVierkantKammerVerbDef>();
    geschweisst->SetKammerAbstand(120);
    geschweisst->SetMontageTyp(Tk40WinkelStMontageTyp::Spitz);
    geschweisst->SetWinkelstueckLaenge(80);
    geschweisst->WinkelstueckLink()->SetTypedObject(winkel);
    auto* geschraubt = AddVerbindung<TVerschraubtVierkantKammerVerbDef>();
    geschraubt->WinkelstueckLink()->SetTypedObject(winkel);
    geschraubt->SetAnzahlVerschraubung(4);
    TBauSechskantschraube* schraube = AddPart<TBauSechskantschraubeLinkList>();
    schraube->SetArtikelNr(u"M12x40"_s);
    geschraubt->Schraube()->SetTypedObject(schraube);
    TBauFederring* ring = AddPart<TBauFederringLinkList>();
    ring->SetArtikelNr(u"FR12"_s);
    geschraubt->Sicherung()->SetTypedObject(ring);
    auto* rund = AddVerbindung<TRundrohrKammerVerbDef>();
    rund->UProfilKammer1()->SetTypedObject(UProfil(60, 6));
    rund->UProfilKammer2()->SetTypedObject(UProfil(80, 8));
    rund->SetKammerAbstand(200);
    rund->SetProfilLaenge(90);

    // The directory and the file in it are removed when this object goes out of scope, so it has
    // to be there for both the save and the load.
    QTemporaryDir dir;
    // loaded owns the reloaded document; the group and connection pointers taken from it below are
    // valid as long as it lives.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"verb.tdb"_s));
    tdb40::test::TBauteilTestGrp* grp = tdb40::test::TBauteilDB::RootOf(*loaded).TestGrp();
    std::vector<TKammerVerbindungDef*> back;
    // The group also holds the part lists that AddPart created, so the cast sorts out the
    // connections. They keep the order in which they were added: welded, bolted, round tube.
    for (int32_t i = 0; i < grp->GetCount(); ++i)
        if (auto* verb = dynamic_cast<TKammerVerbindungDef*>(grp->GetItem(i)))
            back.push_back(verb);
    ASSERT_EQ(back.size(), 3u);
    auto* g = dynamic_cast<TVerschweisstVierkantKammerVerbDef*>(back[0]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->KammerAbstand(), 120.0);
    EXPECT_EQ(g->WinkelstueckLaenge(), 80.0);
    EXPECT_EQ(g->MontageTyp(), Tk40WinkelStMontageTyp::Spitz);
    // The width is not a plain stored value: it needs both the mounting type and the link to the
    // 50 mm steel to have come back.
    EXPECT_NEAR(g->Breite(), 70.7107, 5e-5);
    auto* s = dynamic_cast<TVerschraubtVierkantKammerVerbDef*>(back[1]);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Breite(), 100.0);
    EXPECT_EQ(s->AnzahlVerschraubung(), 4);
    ASSERT_NE(s->Schraube()->TypedObject(), nullptr);
    EXPECT_EQ(s->Schraube()->TypedObject()->ArtikelNr(), u"M12x40"_s);
    ASSERT_NE(s->Sicherung()->TypedObject(), nullptr);
    EXPECT_EQ(s->Sicherung()->TypedObject()->ArtikelNr(), u"FR12"_s);
    // The nut was never linked, and an empty link has to stay empty across the file.
    EXPECT_EQ(s->Mutter()->TypedObject(), nullptr);
    auto* r = dynamic_cast<TRundrohrKammerVerbDef*>(back[2]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Breite(), 80.0);
    // 200 - 6 - 8 again, this time from the reloaded distance and the walls of the reloaded
    // profiles.
    EXPECT_EQ(r->RohrLaenge(), 186.0);
    EXPECT_EQ(r->ProfilLaenge(), 90.0);
}

} // namespace
