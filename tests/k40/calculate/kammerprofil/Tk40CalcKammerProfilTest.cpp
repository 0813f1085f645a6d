// The chamber profiles on the demo database's catalogue: chamber definitions made through the
// real classes under a module that reads the database, linking its tubes and profiles.

#include "k40/K40Fixtures.h"

#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLink.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"

#include <QBuffer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLCustomNode;
using nlib::TNLGraphicGroup;
using nlib::TNLSight;
using namespace tdb40;

/// The first node of the class below `node` (depth first) that the test accepts.
template<class T> T* KammerProfilFind(TNLCustomNode* node, const std::function<bool(T*)>& accept)
{
    // The node itself is tested before its children, so a match higher up wins over one deeper
    // down. The cast also takes classes derived from T, and accept is called with a non-null
    // pointer because the cast result is checked first.
    if (auto* t = dynamic_cast<T*>(node); t && accept(t))
        return t;
    // Empty child slots are skipped, and the first hit ends the whole search. The starting node
    // must not be null, since its count is read here.
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i))
            if (T* found = KammerProfilFind<T>(child, accept))
                return found;
    return nullptr;
}

/// The module keeps its own copy of every database part it links: the same part is the same
/// kind with the same name.
bool KammerProfilSamePart(TTDBBauteil* a, TTDBBauteil* b)
{
    // Comparing pointers would fail between the module's copy and the database part. Two null
    // parts count as different, so a check built on this also fails when a part is missing.
    return a && b && &a->ClassType() == &b->ClassType() && a->GetName() == b->GetName();
}

/// An end that records the saw cuts it is asked for.
class KammerProfilEnde : public Tk40AbschnKammerEnde {
public:
    // The log is held by reference: it must outlive the end, and two ends given the same list
    // record their cuts in one common order.
    explicit KammerProfilEnde(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel*) override
    {
        // A missing handler changes the recorded text, so an expected "Schnitt links" also proves
        // that the article handler was passed through.
        m_log << u"Schnitt "_s + m_name + (AArtikelHandler ? u""_s : u" ohne Handler"_s);
    }

private:
    QString m_name;
    QStringList& m_log;
};

class K40CalcKammerProfil : public DemoTDBFixture {
protected:
    // The database has to be set before a test links any part in the module.
    void SetUp() override { modul.SetTDB(TDB()); }
    void TearDown() override { modul.DeleteAll(); }

    static TNLCustomNode* Root() { return TDB()->Root(); }
    static TBauRohr* Rohr(double d, double s)
    {
        // The doubles are compared exactly, so the arguments must be written just as the catalogue
        // holds them. A size that is not found gives null, which callers have to check before they
        // read from the part.
        return KammerProfilFind<TBauRohr>(Root(), [&](TBauRohr* r) { return r->Durchm() == d && r->Wandst() == s; });
    }
    template<class P> static P* Profil(double h, double b)
    {
        // Height comes first, then width: (100, 50) is a profile 100 high and 50 wide. P belongs
        // to the search, as different kinds of profile may share a size.
        return KammerProfilFind<P>(Root(), [&](P* p) { return p->Hoehe() == h && p->Breite() == b; });
    }
    static TBauZwischenblech* Blech()
    {
        // The plate's wall is not fixed here, so the tests derive their expected values from the
        // plate found instead of from constants.
        return KammerProfilFind<TBauZwischenblech>(Root(), [](TBauZwischenblech* z) { return z->Wandst() > 0; });
    }

    template<class D> D* Def() { return modul.AddChild<D>(); }
    /// An action of the kind on the definition, owned by the module.
    template<class A> A* Calc(TKammerDef* def)
    {
        // The definition may be null; the test of the strict error relies on being able to create
        // such an action and have it fail only in Execute.
        auto* calc = new A(&modul, def);
        modul.Add(calc);
        return calc;
    }

    TestModul modul;
};

// For the tube 168.3 x 4.5, height and width are both the diameter. The clear size is 168.3 - 2 *
// 4.5 = 159.3, and the radii are half of each: 84.15 outside and 79.65 inside.
TEST_F(K40CalcKammerProfil, ATubeGivesItsDiameterWallAndClearValues)
{
    TBauRohr* rohr = Rohr(168.3, 4.5);
    ASSERT_NE(rohr, nullptr);
    auto* def = Def<TRohrKammerDef>();
    def->RohrLink()->SetTypedObject(rohr);
    auto* calc = Calc<Tk40CalcRundrohrProfil>(def);
    calc->Execute();
    EXPECT_TRUE(KammerProfilSamePart(calc->Rohr(), rohr));
    EXPECT_TRUE(KammerProfilSamePart(calc->Bauteil(), rohr));
    EXPECT_DOUBLE_EQ(calc->Breite(), 168.3);
    EXPECT_DOUBLE_EQ(calc->Hoehe(), 168.3);
    EXPECT_DOUBLE_EQ(calc->ProfilHoehe(), 168.3);
    EXPECT_DOUBLE_EQ(calc->Wandst(), 4.5);
    EXPECT_DOUBLE_EQ(calc->LichteBreite(), 159.3);
    EXPECT_DOUBLE_EQ(calc->LichteHoeheCProfil(), 159.3);
    EXPECT_DOUBLE_EQ(calc->MaxRadiusAussen(), 84.15);
    EXPECT_DOUBLE_EQ(calc->MaxRadiusInnen(), 79.65);
    // Cross-section, circumference and greatest length are expected to be the part's own figures,
    // passed on unchanged.
    EXPECT_DOUBLE_EQ(calc->LichterQuerschnitt(), rohr->GetLichterQuerschnitt());
    EXPECT_DOUBLE_EQ(calc->AussenUmfang(), rohr->GetAussenUmfang());
    EXPECT_DOUBLE_EQ(calc->MaxFertigungLaenge(), rohr->MaxProfilLaenge());
    EXPECT_TRUE(calc->Geschlossen());
}

// One action class handles three kinds of profile. A U profile is doubled: the part 100 high gives
// a chamber 200 high, with twice the cross-section and circumference, while its width stays 50.
// Square and C profiles count once.
TEST_F(K40CalcKammerProfil, SquareProfilesTakeTheirRadiiAndUProfilesMakeABoxOfTwo)
{
    TBauVierkantrohr* vierkant = Profil<TBauVierkantrohr>(100, 100);
    TBauUProfil* u = Profil<TBauUProfil>(100, 50);
    TBauCProfil* c = Profil<TBauCProfil>(160, 160);
    ASSERT_TRUE(vierkant && u && c);
    // The factor applies to cross-section and circumference. Of the three, the square profile
    // alone counts as closed; the doubled U does not, even though it forms a box.
    const struct {
        TBauCustomProfil* profil;
        double hoehe, radius1, radius2, faktor;
        bool geschlossen, uMode;
    } cases[] = {
        {vierkant, 100, vierkant->Radius(), vierkant->Radius(), 1, true, false},
        {u, 200, u->Radius(), u->Radius(), 2, false, true},
        {c, 160, c->Radius1(), c->Radius2(), 1, false, false},
    };
    for (const auto& k : cases) {
        // The chamber heights 100, 200 and 160 differ, so the height is enough to tell which row
        // failed.
        SCOPED_TRACE(k.hoehe);
        auto* def = Def<TVUKammerDef>();
        def->ProfilLink()->SetTypedObject(k.profil);
        auto* calc = Calc<Tk40CalcVierkantProfil>(def);
        calc->Execute();
        const double s = k.profil->Wandst();
        EXPECT_TRUE(KammerProfilSamePart(calc->Profil(), k.profil));
        EXPECT_EQ(calc->UProfilMode(), k.uMode);
        EXPECT_DOUBLE_EQ(calc->Breite(), k.profil->Breite());
        EXPECT_DOUBLE_EQ(calc->ProfilHoehe(), k.hoehe);
        EXPECT_DOUBLE_EQ(calc->Hoehe(), k.hoehe);
        EXPECT_DOUBLE_EQ(calc->Radius1(), k.radius1);
        EXPECT_DOUBLE_EQ(calc->Radius2(), k.radius2);
        // The profile's radii are inner ones: the larger is the greatest inner radius, and adding
        // the wall gives the outer one. This matters for the C profile, which brings two separate
        // radii.
        EXPECT_DOUBLE_EQ(calc->MaxRadiusAussen(), std::max(k.radius1, k.radius2) + s);
        EXPECT_DOUBLE_EQ(calc->MaxRadiusInnen(), std::max(k.radius1, k.radius2));
        EXPECT_DOUBLE_EQ(calc->LichteBreite(), k.profil->Breite() - 2 * s);
        // Both walls come off the chamber height, not the part's height. For the C profile with
        // its wall of 6 that is 160 - 2 * 6 = 148; for the U profile the sum starts from 200.
        EXPECT_DOUBLE_EQ(calc->LichteHoehe(), k.hoehe - 2 * s);
        EXPECT_DOUBLE_EQ(calc->LichterQuerschnitt(), k.faktor * k.profil->GetLichterQuerschnitt());
        EXPECT_DOUBLE_EQ(calc->AussenUmfang(), k.faktor * k.profil->GetAussenUmfang());
        EXPECT_EQ(calc->Geschlossen(), k.geschlossen);
    }
}

// A double chamber loses one wall in height but two in width: the C profile 160 x 160 with wall 6
// is 160 - 6 = 154 high and 160 - 12 = 148 wide inside. Its legs of 40 leave an opening of 160 - 2
// * 40 = 80.
TEST_F(K40CalcKammerProfil, DoubleChambersCountOneWallAndThePlateAddsItsWall)
{
    TBauCProfil* c = Profil<TBauCProfil>(160, 160);
    TBauUProfil* u = Profil<TBauUProfil>(100, 50);
    TBauZwischenblech* blech = Blech();
    ASSERT_TRUE(c && u && blech);

    auto* cDef = Def<TCUKammerDef>();
    cDef->ProfilLink()->SetTypedObject(c);
    auto* doppel = Calc<Tk40CalcDoppelkammerProfil>(cDef);
    doppel->Execute();
    EXPECT_DOUBLE_EQ(doppel->LichteBreite(), 160 - 2 * 6.0);
    EXPECT_DOUBLE_EQ(doppel->LichteHoehe(), 160 - 6.0);
    EXPECT_DOUBLE_EQ(doppel->Schenkel(), 40);
    EXPECT_DOUBLE_EQ(doppel->LichteBreiteCProfil(), 160 - 2 * 40.0);
    // Unlike the clear height above, this value takes off both walls: 160 - 12 = 148.
    EXPECT_DOUBLE_EQ(doppel->LichteHoeheCProfil(), 160 - 2 * 6.0);
    EXPECT_DOUBLE_EQ(doppel->Hoehe(), 160);
    EXPECT_FALSE(doppel->Geschlossen());

    auto* uDef = Def<TCUKammerDef>();
    uDef->ProfilLink()->SetTypedObject(u);
    auto* uDoppel = Calc<Tk40CalcDoppelkammerProfil>(uDef);
    uDoppel->Execute();
    EXPECT_FALSE(uDoppel->UProfilMode()) << "a double chamber is one U profile, not a box";
    EXPECT_DOUBLE_EQ(uDoppel->Hoehe(), 100);
    // The U profile has no legs narrowing the opening, so the opening is as wide as the clear
    // width.
    EXPECT_DOUBLE_EQ(uDoppel->LichteBreiteCProfil(), uDoppel->LichteBreite());
    // The cross-section counts once here, whereas Tk40CalcVierkantProfil doubles it for the same
    // part.
    EXPECT_DOUBLE_EQ(uDoppel->LichterQuerschnitt(), u->GetLichterQuerschnitt());

    auto* zDef = Def<TCUZKammerDef>();
    zDef->ProfilLink()->SetTypedObject(c);
    zDef->ZwischenblechLink()->SetTypedObject(blech);
    auto* mitBlech = Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(zDef);
    mitBlech->Execute();
    EXPECT_TRUE(KammerProfilSamePart(mitBlech->Zwischenblech(), blech));
    EXPECT_DOUBLE_EQ(mitBlech->ZwischenblWandst(), blech->Wandst());
    EXPECT_DOUBLE_EQ(mitBlech->ZwischenblBreite(), blech->Breite());
    EXPECT_DOUBLE_EQ(mitBlech->Hoehe(), 160 + blech->Wandst());
    // Profile and plate have to be made in the same length, so the shorter of their two limits
    // holds.
    EXPECT_DOUBLE_EQ(mitBlech->MaxFertigungLaenge(), std::min(c->MaxProfilLaenge(), blech->MaxProfilLaenge()));
    EXPECT_TRUE(mitBlech->Geschlossen());

    // A plain C/U definition under the plate's kind has no plate: closed, profile height only.
    auto* ohne = Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(cDef);
    // The kind of definition decides: a TCUKammerDef has no plate to ask for and runs through,
    // while a TCUZKammerDef whose plate link is empty raises code 104.
    ohne->Execute();
    EXPECT_DOUBLE_EQ(ohne->Hoehe(), 160);
    EXPECT_TRUE(ohne->Geschlossen());
}

TEST_F(K40CalcKammerProfil, MissingPartsRaiseTheirCodesAndNoDefinitionIsAStrictError)
{
    auto* rohrDef = Def<TRohrKammerDef>();
    auto* vuDef = Def<TVUKammerDef>();
    auto* zDef = Def<TCUZKammerDef>();
    // The profile is linked so that the plate is the one part missing, and the action ends with
    // 104 instead of 102.
    zDef->ProfilLink()->SetTypedObject(Profil<TBauCProfil>(160, 160));
    // A definition of the wrong kind is treated like a missing part: the tube action on a
    // TVUKammerDef raises 101, the same as on a tube definition without a tube.
    const struct {
        std::function<Tk40CalcKammerProfil*()> make;
        int32_t code;
        QString text;
    } cases[] = {
        {[&] { return Calc<Tk40CalcRundrohrProfil>(rohrDef); }, 101,
         u"Das Bauteil \"Rohr\" konnte nicht ermittelt werden."_s},
        {[&] { return Calc<Tk40CalcRundrohrProfil>(vuDef); }, 101,
         u"Das Bauteil \"Rohr\" konnte nicht ermittelt werden."_s},
        {[&] { return Calc<Tk40CalcVierkantProfil>(vuDef); }, 102, u"Bauteil \"Profil\" konnte nicht ermittelt werden."_s},
        {[&] { return Calc<Tk40CalcDoppelkammerProfil>(rohrDef); }, 102,
         u"Bauteil \"Profil\" konnte nicht ermittelt werden."_s},
        {[&] { return Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(zDef); }, 104,
         u"Bauteil \"Zwischenblech\" konnte nicht ermittelt werden."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Tk40CalcKammerProfil* calc = c.make();
        try {
            calc->Execute();
            // Reached only if Execute did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const nlib::ESVError& e) {
            EXPECT_EQ(e.ErrorID(), c.code);
            EXPECT_EQ(e.Message(), c.text);
        }
    }
    // The casts give the list one common element type, which the braces need in order to be
    // deduced.
    for (Tk40CalcKammerProfil* calc :
         {static_cast<Tk40CalcKammerProfil*>(Calc<Tk40CalcRundrohrProfil>(nullptr)),
          static_cast<Tk40CalcKammerProfil*>(Calc<Tk40CalcVierkantProfil>(nullptr)),
          static_cast<Tk40CalcKammerProfil*>(Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(nullptr))}) {
        try {
            calc->Execute();
            ADD_FAILURE() << "no error";
        } catch (const nlib::ESVStrictError& e) {
            EXPECT_EQ(e.Message(), u"Systemfehler: Ungültige Kammerdefinition"_s);
        }
    }
}

// The U chamber books one article with quantity 2, since it takes two profiles of the same length.
// The chamber with a plate books two articles of quantity 1, one for the profile and one for the
// plate, and both ends cut each of them.
TEST_F(K40CalcKammerProfil, ArticlesCarryTheLengthInMillimetresAndTheEndsCutEachOne)
{
    auto* rohrDef = Def<TRohrKammerDef>();
    rohrDef->RohrLink()->SetTypedObject(Rohr(168.3, 4.5));
    auto* uDef = Def<TVUKammerDef>();
    uDef->ProfilLink()->SetTypedObject(Profil<TBauUProfil>(100, 50));
    auto* zDef = Def<TCUZKammerDef>();
    zDef->ProfilLink()->SetTypedObject(Profil<TBauCProfil>(160, 160));
    zDef->ZwischenblechLink()->SetTypedObject(Blech());
    Tk40CalcKammerProfil* rohr = Calc<Tk40CalcRundrohrProfil>(rohrDef);
    Tk40CalcKammerProfil* u = Calc<Tk40CalcVierkantProfil>(uDef);
    Tk40CalcKammerProfil* z = Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(zDef);
    // The kind's number is taken from the enum, so the expected texts follow if its values move.
    const QString kammer = QString::number(int(Tk40ArtikelKind::Kammer));
    const struct {
        Tk40CalcKammerProfil* calc;
        QStringList expected;
    } cases[] = {
        {rohr, {u"AddArtikel(part, 1, 1250, Kammer 1, "_s + kammer + u')', u"Schnitt links"_s, u"Schnitt rechts"_s}},
        {u, {u"AddArtikel(part, 2, 1250, Kammer 1, "_s + kammer + u')', u"Schnitt links"_s, u"Schnitt rechts"_s}},
        {z,
         {u"AddArtikel(part, 1, 1250, Kammer 1, "_s + kammer + u')', u"Schnitt links"_s, u"Schnitt rechts"_s,
          u"AddArtikel(part, 1, 1250, Kammer 1, "_s + kammer + u')', u"Schnitt links"_s, u"Schnitt rechts"_s}},
    };
    for (const auto& c : cases) {
        c.calc->Execute();
        RecordingArtikelHandler handler;
        QStringList log;
        // Both ends write to the same list, which is declared before them and so outlives them.
        KammerProfilEnde links(u"links"_s, log), rechts(u"rechts"_s, log);
        c.calc->FillProfilArtikelData(&handler, u"Kammer 1"_s, 1250, &links, &rechts);
        // Articles and cuts are recorded in separate lists. They are joined by putting the next
        // two cuts behind each call, with n running on across the calls: two calls and four cuts
        // give article, left, right, article, left, right. The check on the log's size keeps a
        // missing cut from reading past the end.
        QStringList merged;
        int32_t n = 0;
        for (const QString& call : handler.Calls) {
            merged << call;
            for (int32_t i = 0; i < 2 && n < log.size(); ++i)
                merged << log[n++];
        }
        EXPECT_EQ(merged, c.expected);

        RecordingArtikelHandler keine;
        // The ends still point to this list, so the cuts of the first run must go before a length
        // of 0 is checked to add none.
        log.clear();
        c.calc->FillProfilArtikelData(&keine, u"Kammer 1"_s, 0, &links, &rechts);
        EXPECT_TRUE(keine.Calls.isEmpty());
        EXPECT_TRUE(log.isEmpty());
        // Ends are optional: without them the articles are still booked.
        c.calc->FillProfilArtikelData(&keine, u"Kammer 1"_s, 100, nullptr, nullptr);
        // Each article takes three entries in the expected list, itself and two cuts, so 3 / 3 = 1
        // call or 6 / 3 = 2 calls.
        EXPECT_EQ(keine.Calls.size(), c.expected.size() / 3);
    }
}

// A length of zero or below, or no sight at all, gives an empty group and not null. The double
// chamber refuses the back view with an assertion.
TEST_F(K40CalcKammerProfil, DrawingsAreEmptyWithoutLengthAndDoubleChambersRefuseTheBackView)
{
    auto* uDef = Def<TVUKammerDef>();
    uDef->ProfilLink()->SetTypedObject(Profil<TBauUProfil>(100, 50));
    auto* cDef = Def<TCUZKammerDef>();
    cDef->ProfilLink()->SetTypedObject(Profil<TBauCProfil>(160, 160));
    cDef->ZwischenblechLink()->SetTypedObject(Blech());
    auto* rohrDef = Def<TRohrKammerDef>();
    rohrDef->RohrLink()->SetTypedObject(Rohr(168.3, 4.5));
    Tk40CalcKammerProfil* u = Calc<Tk40CalcVierkantProfil>(uDef);
    // Both double chamber actions share a definition with a plate. The plain one ignores the
    // plate, which shows in the front view: one element against two.
    Tk40CalcKammerProfil* doppel = Calc<Tk40CalcDoppelkammerProfil>(cDef);
    Tk40CalcKammerProfil* mitBlech = Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(cDef);
    Tk40CalcKammerProfil* rohr = Calc<Tk40CalcRundrohrProfil>(rohrDef);
    // The drawings are built from the results, so the actions run first.
    for (Tk40CalcKammerProfil* calc : {u, doppel, mitBlech, rohr})
        calc->Execute();

    // From the front the U chamber shows its two profiles, and the plate's chamber shows profile
    // and plate; from above each is a single element.
    const struct {
        Tk40CalcKammerProfil* calc;
        TNLSight sight;
        double laenge;
        int32_t count;
    } cases[] = {
        {u, TNLSight::Front, 1000, 2},      {u, TNLSight::Above, 1000, 1},      {u, TNLSight::Front, 0, 0},
        {doppel, TNLSight::Front, 1000, 1}, {doppel, TNLSight::Under, 1000, 1}, {doppel, TNLSight::None, 1000, 0},
        {mitBlech, TNLSight::Front, 1000, 2}, {mitBlech, TNLSight::Above, 1000, 1}, {mitBlech, TNLSight::Left, -5, 0},
        {rohr, TNLSight::Under, 1000, 1},   {rohr, TNLSight::Front, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sight));
        // The caller owns the returned group.
        std::unique_ptr<TNLGraphicGroup> g(c.calc->GetGraphic(c.sight, c.laenge, 1000));
        ASSERT_NE(g, nullptr);
        // The group points back to the action that drew it, even when it is empty.
        EXPECT_EQ(g->Data(), c.calc);
        EXPECT_EQ(g->Count(), c.count);
    }
    // The pointer takes over the group in case no exception comes, so a failing check does not
    // leak it.
    EXPECT_THROW(std::unique_ptr<TNLGraphicGroup>(doppel->GetGraphic(TNLSight::Behind, 1000, 1000)),
                 nlib::EAssertionFailed);
}

/// The action as the object stream writes it.
QByteArray KammerProfilSave(nlib::TObject* action)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    // The bytes are taken while the writer still exists, so this relies on Save having passed
    // everything on to the buffer.
    writer.Save(action);
    return buffer.data();
}

// The copy is filled from the stream alone and Execute is not called on it, so each value checked
// must have been stored.
TEST_F(K40CalcKammerProfil, AnActionReadBackKeepsItsResultsAndPartsWithoutExecuting)
{
    TBauZwischenblech* blech = Blech();
    auto* zDef = Def<TCUZKammerDef>();
    zDef->ProfilLink()->SetTypedObject(Profil<TBauCProfil>(160, 160));
    zDef->ZwischenblechLink()->SetTypedObject(blech);
    auto* calc = Calc<Tk40CalcDoppelkammerMitZwischenblProfil>(zDef);
    calc->Execute();
    const QByteArray bytes = KammerProfilSave(calc);

    // This constructor takes no definition. The action joins the module before loading, and the
    // module is also handed to the reader.
    auto* loaded = new Tk40CalcDoppelkammerMitZwischenblProfil(&modul);
    modul.Add(loaded);
    QBuffer buffer;
    // QBuffer ignores setData while it is open, so the bytes go in before open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&buffer);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    // The reader has to fill the action it was given, not put another one in its place.
    ASSERT_EQ(object, loaded);
    EXPECT_EQ(loaded->KammerDef(), nullptr) << "the definition is not stored";
    EXPECT_DOUBLE_EQ(loaded->Hoehe(), 160 + blech->Wandst());
    // 160 - 2 * 40, the opening between the legs.
    EXPECT_DOUBLE_EQ(loaded->LichteBreiteCProfil(), 80);
    EXPECT_DOUBLE_EQ(loaded->Schenkel(), 40);
    EXPECT_DOUBLE_EQ(loaded->ZwischenblWandst(), blech->Wandst());
    EXPECT_TRUE(loaded->Geschlossen());
    EXPECT_TRUE(KammerProfilSamePart(loaded->Profil(), calc->Profil()));
    EXPECT_TRUE(KammerProfilSamePart(loaded->Zwischenblech(), blech));
    // Saving the copy again must give the same bytes. That also covers stored fields not checked
    // above, and shows that the stream does not depend on the definition, which the first action
    // has and the copy lacks.
    EXPECT_EQ(KammerProfilSave(loaded), bytes);
}

} // namespace
} // namespace k40::test
