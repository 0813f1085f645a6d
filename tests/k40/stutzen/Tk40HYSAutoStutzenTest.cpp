// The separator's nozzles on the demo database: the automatic nozzles each kind gets, their
// defaults from the definition, names, media and brushes, the extra nozzle's sides and medium,
// the lists' columns and a separator read back from its stream.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSDuesenrohr.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <QBuffer>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeInfo;
using nlib::TypeOf;
using namespace tdb40;

// Builds separators of each kind from the demo database and checks what validation gives their
// nozzles: class, defaults, medium, name and position. Separator() adds one to the module and sets
// its kind; Auto() and S() then reach the automatic nozzles by list index, which is fixed per
// kind. Edits run through Change(), which works on ChangeRoot() and calls BeforeChange(), so the
// dialog holds the messages of that edit alone. A change may replace nozzle objects, so pointers
// from S() have to be fetched again afterwards. Tests that walk through several kinds call
// TearDown() themselves to empty the module between them.
class K40HYSStutzen : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The database has to be set before a separator is added, since the nozzles take their
        // dimensions and distances from its definitions.
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        // The message handler is global and its event points at this fixture's dialog, so it is
        // detached before the fixture goes away.
        nlib::SuperValueHandler().OnShowMessages = {};
        // Children go from the last to the first, so the index stays valid while the count
        // shrinks. On an empty module the loop does nothing, which lets a test call this before
        // the framework does.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    /// The error lines of the last change.
    std::string Fehler() const
    {
        // Recorded lines start with the name of the message state and a bar, so the prefix picks
        // out both error states and drops hints and warnings. An empty result means no error, and
        // as a std::string it is printed readably when a comparison fails.
        QStringList fehler;
        for (const QString& line : dialog.Seen)
            if (line.startsWith(u"msError|"_s) || line.startsWith(u"msStrictError|"_s))
                fehler << line;
        return fehler.join(u'\n').toStdString();
    }
    /// A new separator of the kind on the demo database.
    Tk40HYS* Separator(THYSTyp typ)
    {
        auto* p = modul.AddChild<Tk40HYS>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        // A new separator already is of the small kind, so setting it would be no change. The
        // check below confirms the kind on both paths.
        if (typ != THYSTyp::hysKlein) {
            EXPECT_TRUE(Change([&] { p->GetSVHYSTyp()->SetTypedValue(typ); })) << dialog.All().toStdString();
        }
        EXPECT_EQ(p->GetSVHYSTyp()->TypedValue(), typ);
        return p;
    }
    static Tk40Abschnitt* Abschnitt(Tk40HYS* p) { return p->GetAbschnittList()->GetAbschnitt(0); }
    static Tk40AutoStutzenList* Auto(Tk40HYS* p) { return Abschnitt(p)->GetAutoList(); }
    // Null when the entry is of another class. The index counts through the whole automatic list:
    // the connections are 0 to 3 and the drain is 4 in each kind, while the meaning of 5 and up
    // depends on the kind.
    static Tk40HYSAutoStutzen* S(Tk40HYS* p, int32_t i) { return dynamic_cast<Tk40HYSAutoStutzen*>(Auto(p)->GetListItem(i)); }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

// An expected nozzle: its exact class and its number within that class. The numbers restart for
// each class, so a square separator has connections 0 to 3, drain 0 and then sensors 0 and 1.
struct Soll {
    const TypeInfo* Klasse;
    int32_t ID;
};

// The order matters beyond this test, because the others address nozzles by index: 7 is the
// cleaning opening of the square kind with opening, but the foot of the round one, whose opening
// is 6.
TEST_F(K40HYSStutzen, EachKindGetsItsAutomaticNozzlesInOrder)
{
    const Soll muffen[] = {{&TypeOf<Tk40HYSMuffeAnschlussStutzen>(), 0}, {&TypeOf<Tk40HYSMuffeAnschlussStutzen>(), 1},
                           {&TypeOf<Tk40HYSMuffeAnschlussStutzen>(), 2}, {&TypeOf<Tk40HYSMuffeAnschlussStutzen>(), 3}};
    const Soll flansche[] = {{&TypeOf<Tk40HYSFlanschAnschlussStutzen>(), 0}, {&TypeOf<Tk40HYSFlanschAnschlussStutzen>(), 1},
                             {&TypeOf<Tk40HYSFlanschAnschlussStutzen>(), 2}, {&TypeOf<Tk40HYSFlanschAnschlussStutzen>(), 3}};
    const Soll entleerung{&TypeOf<Tk40HYSEntleerungAutoStutzen>(), 0};
    const Soll entlueftung{&TypeOf<Tk40HYSEntlueftungAutoStutzen>(), 0};
    const Soll fuehler0{&TypeOf<Tk40HYSTempFuehlerAutoStutzen>(), 0};
    const Soll fuehler1{&TypeOf<Tk40HYSTempFuehlerAutoStutzen>(), 1};
    const Soll reinigung{&TypeOf<Tk40HYSReinigungsoeffnungAutoStutzen>(), 0};
    const Soll fuss{&TypeOf<Tk40HYSStandfussAutoStutzen>(), 0};
    // Appends the nozzles of one kind to the four connections. The array is taken by reference to
    // keep its size, which std::end needs; the small kind comes to 4 + 3 = 7 entries.
    const auto mit = [](const Soll (&a)[4], std::initializer_list<Soll> rest) {
        std::vector<Soll> v(std::begin(a), std::end(a));
        v.insert(v.end(), rest);
        return v;
    };
    struct Fall {
        THYSTyp Typ;
        std::vector<Soll> Stutzen;
        QStringList Namen;
    };
    // The names follow the order of the connection numbers: 0 and 1 are on the right, 2 and 3 on
    // the left, and within each pair the upper one comes first. The prefix carries the blank
    // before the end's word.
    const QString a = QString::fromUtf8("Anschluß ");
    const QStringList anschluesse{a + u"Ob. Re."_s, a + u"Un. Re."_s, a + u"Ob. Li."_s, a + u"Un. Li."_s};
    const Fall faelle[] = {
        {THYSTyp::hysKlein, mit(muffen, {entleerung, entlueftung, fuehler0}),
         anschluesse + QStringList{u"Entleerung"_s, u"Entlüftung"_s, u"Temperaturfühler"_s}},
        {THYSTyp::hysVierkant, mit(flansche, {entleerung, fuehler0, fuehler1}),
         anschluesse + QStringList{u"Entleerung"_s, u"Temperaturfühler"_s, u"Temperaturfühler"_s}},
        {THYSTyp::hysVierkantROe, mit(flansche, {entleerung, fuehler0, fuehler1, reinigung}),
         anschluesse + QStringList{u"Entleerung"_s, u"Temperaturfühler"_s, u"Temperaturfühler"_s, u"Reinigungsöffnung"_s}},
        {THYSTyp::hysRund, mit(flansche, {entleerung, entlueftung, fuss}),
         anschluesse + QStringList{u"Entleerung"_s, u"Entlüftung"_s, u"Standfuß"_s}},
        {THYSTyp::hysRundROe, mit(flansche, {entleerung, entlueftung, reinigung, fuss}),
         anschluesse + QStringList{u"Entleerung"_s, u"Entlüftung"_s, u"Reinigungsöffnung"_s, u"Standfuß"_s}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.Typ));
        Tk40HYS* p = Separator(f.Typ);
        EXPECT_EQ(Fehler(), "");
        ASSERT_EQ(Auto(p)->GetCount(), int32_t(f.Stutzen.size()));
        for (int32_t i = 0; i < Auto(p)->GetCount(); ++i) {
            SCOPED_TRACE(i);
            Tk40HYSAutoStutzen* s = S(p, i);
            ASSERT_NE(s, nullptr);
            // Compares the type object itself, so a nozzle of a derived class would fail here
            // although the cast in S() lets it through.
            EXPECT_EQ(&s->ClassType(), f.Stutzen[size_t(i)].Klasse);
            EXPECT_EQ(s->AutoStuID(), f.Stutzen[size_t(i)].ID);
            EXPECT_EQ(s->GetName(), f.Namen[i]);
            EXPECT_EQ(s->SVHYSTyp()->TypedValue(), f.Typ);
            EXPECT_EQ(s->HYSDef(), p->HYSDef());
            // No reducers and no bend on a separator.
            EXPECT_EQ(s->PreReduzierSegment(), nullptr);
            EXPECT_EQ(s->BogenSegment(), nullptr);
            EXPECT_EQ(s->PostReduzierSegment(), nullptr);
        }
        TearDown();
    }
}

// The expected values are read from the definition the separator picked, not written out as
// numbers, so the test checks which field feeds which default and does not depend on the demo
// data.
TEST_F(K40HYSStutzen, TheSmallSeparatorsNozzlesFollowItsDefinition)
{
    Tk40HYS* p = Separator(THYSTyp::hysKlein);
    auto* def = dynamic_cast<THYSKleinDef*>(p->HYSDef());
    ASSERT_NE(def, nullptr);
    Ik40KammerList* kammern = nullptr;
    ASSERT_TRUE(p->ValidGetKammerListIntf(kammern));
    // The sockets have to bridge the gap between the vessel wall and the chambers, which is half
    // the difference of the two widths. With a width of 120 and chambers up to 80 wide, for
    // instance, that is (120 - 80) / 2 = 20.
    const double hoehe = (def->Breite() - kammern->GetSVMaxBreite()->TypedValue()) / 2;
    struct Fall {
        TStutzenTyp Typ;
        TCustomDimension* Dim;
        TNLSide Seite;
        TAusrichtung Ausrichtung;
        double Abstand, Hoehe;
        TKammerTyp Medium;
        int32_t Pinsel;
    };
    // One row per nozzle in list order. Connections aligned right, at the upper end, carry the
    // flow with brush 1000; those aligned left carry the return with brush 1001.
    const Fall faelle[] = {
        {TStutzenTyp::stMuffe, def->AnschlussDim(), TNLSide::Above, TAusrichtung::arRight, def->GetAnschlussAbstand(0),
         hoehe, TKammerTyp::ktHeizungVL, 1000},
        {TStutzenTyp::stMuffe, def->AnschlussDim(), TNLSide::Above, TAusrichtung::arLeft, def->GetAnschlussAbstand(1),
         hoehe, TKammerTyp::ktHeizungRL, 1001},
        {TStutzenTyp::stMuffe, def->AnschlussDim(), TNLSide::Under, TAusrichtung::arRight, def->GetAnschlussAbstand(2),
         hoehe, TKammerTyp::ktHeizungVL, 1000},
        {TStutzenTyp::stMuffe, def->AnschlussDim(), TNLSide::Under, TAusrichtung::arLeft, def->GetAnschlussAbstand(3),
         hoehe, TKammerTyp::ktHeizungRL, 1001},
        // The drain at the bottom end face is the return, the vent at the top the flow.
        {TStutzenTyp::stEntleerung, def->EntleerungDimLink()->TypedObject(), TNLSide::Left, TAusrichtung::arCenter, 0,
         def->EntleerungLaenge(), TKammerTyp::ktHeizungRL, 1001},
        {TStutzenTyp::stEntlueftung, def->EntlueftungDimLink()->TypedObject(), TNLSide::Right, TAusrichtung::arCenter, 0,
         def->EntlueftungLaenge(), TKammerTyp::ktHeizungVL, 1000},
        {TStutzenTyp::stMuffe, def->TempFuehlerDimLink()->TypedObject(), TNLSide::Above, TAusrichtung::arRight,
         def->EndabstandOben(), def->TempFuehlerLaenge(), TKammerTyp::ktHeizungVL, 1000},
    };
    ASSERT_EQ(Auto(p)->GetCount(), 7);
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        Tk40HYSAutoStutzen* s = S(p, i);
        EXPECT_EQ(s->SVDefaultStutzenTyp()->TypedValue(), f.Typ);
        EXPECT_EQ(s->SVDefaultDimension()->TypedObject(), f.Dim);
        // Without this, a definition lacking the dimension would pass the comparison above, as
        // null equals null.
        EXPECT_NE(f.Dim, nullptr);
        EXPECT_EQ(s->SVVerteilerSeite()->TypedValue(), f.Seite);
        EXPECT_EQ(s->SVDefaultAusrichtung()->TypedValue(), f.Ausrichtung);
        EXPECT_DOUBLE_EQ(s->SVDefaultAbstand()->TypedValue(), f.Abstand);
        EXPECT_DOUBLE_EQ(s->SVDefaultHoehe()->TypedValue(), f.Hoehe);
        EXPECT_EQ(s->SVKammerTyp()->TypedValue(), f.Medium);
        EXPECT_EQ(s->GetKammerBrushID(), f.Pinsel);
    }
    // A side the user sets stays.
    ASSERT_TRUE(Change([&] { S(p, 4)->SVVerteilerSeite()->SetTypedValue(TNLSide::Front); }));
    EXPECT_EQ(S(p, 4)->SVVerteilerSeite()->TypedValue(), TNLSide::Front);
    // An unrelated later change: the side set by hand has to survive another update, not just the
    // one that set it.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebstemp()->SetTypedValue(90); }));
    EXPECT_EQ(S(p, 4)->SVVerteilerSeite()->TypedValue(), TNLSide::Front);
}

TEST_F(K40HYSStutzen, TheSquareSeparatorWithOpeningHasFlangesTwoSensorsAndABlindFlange)
{
    // Sensors 200 apart stand at -100 and +100; set on the demo's definitions for this test.
    THYSDefWSGrp* grp = TDB()->Root()->HYSDefGrp()->StahlHYSGrp();
    nlib::TNLCustomListNode* list = grp->GetHYSDefLinkList(THYSTyp::hysVierkantROe);
    // The old sensor distances, put back at the end of the test. Each definition in the list is
    // changed, so it does not matter which one the separator picks, and this has to happen before
    // the separator is created because its defaults are derived from it.
    std::vector<std::pair<THYSVierkantDef*, double>> alt;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* d = dynamic_cast<THYSVierkantDef*>(list->GetItem(i));
        alt.emplace_back(d, d->TempFuehlerAbstand());
        d->SetTempFuehlerAbstand(200);
    }
    Tk40HYS* p = Separator(THYSTyp::hysVierkantROe);
    auto* def = dynamic_cast<THYSVierkantMitReinigungDef*>(p->HYSDef());
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(Auto(p)->GetCount(), 8);
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S(p, i)->SVDefaultStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
        EXPECT_EQ(S(p, i)->SVDefaultDimension()->TypedObject(), def->AnschlussDim());
        // The flanges take over the separator's pressure rating.
        EXPECT_EQ(S(p, i)->SVNenndruck()->TypedValue(), p->GetSVNenndruck()->TypedValue());
    }
    Tk40HYSAutoStutzen* entleerung = S(p, 4);
    EXPECT_EQ(entleerung->SVVerteilerSeite()->TypedValue(), TNLSide::Under);
    EXPECT_EQ(entleerung->SVDefaultAusrichtung()->TypedValue(), TAusrichtung::arLeft);
    // A fixed distance, unlike the others here, which come from the definition.
    EXPECT_DOUBLE_EQ(entleerung->SVDefaultAbstand()->TypedValue(), 50);
    EXPECT_EQ(entleerung->SVKammerTyp()->TypedValue(), TKammerTyp::ktHeizungRL);
    // Both sensors sit on the upper end face, where the alignment is centred and the distance is a
    // signed offset from the middle: half of 200 to either side.
    for (int32_t i : {5, 6}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S(p, i)->SVVerteilerSeite()->TypedValue(), TNLSide::Right);
        EXPECT_EQ(S(p, i)->SVDefaultAusrichtung()->TypedValue(), TAusrichtung::arCenter);
        EXPECT_DOUBLE_EQ(S(p, i)->SVDefaultHoehe()->TypedValue(), def->TempFuehlerLaenge());
        EXPECT_EQ(S(p, i)->SVKammerTyp()->TypedValue(), TKammerTyp::ktHeizungVL);
    }
    EXPECT_DOUBLE_EQ(S(p, 5)->SVDefaultAbstand()->TypedValue(), -100);
    EXPECT_DOUBLE_EQ(S(p, 6)->SVDefaultAbstand()->TypedValue(), 100);
    Tk40HYSAutoStutzen* oeffnung = S(p, 7);
    EXPECT_EQ(oeffnung->SVDefaultStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
    EXPECT_EQ(oeffnung->SVDefaultDimension()->TypedObject(), def->ReinigungsOeffnungDimLink()->TypedObject());
    EXPECT_EQ(oeffnung->SVVerteilerSeite()->TypedValue(), TNLSide::Front);
    EXPECT_EQ(oeffnung->SVDefaultAusrichtung()->TypedValue(), TAusrichtung::arLeft);
    EXPECT_DOUBLE_EQ(oeffnung->SVDefaultAbstand()->TypedValue(), def->ReinigungsOeffnungAbstand());
    // On the square kind the opening has no height of its own; the round kind uses the opening
    // length of its definition instead.
    EXPECT_DOUBLE_EQ(oeffnung->SVDefaultHoehe()->TypedValue(), 0);
    // Always closed by a blind flange, even when the planner switches it off.
    EXPECT_TRUE(oeffnung->SVBlindflansch()->TypedValue());
    // (A change hands the section's nozzles over as new objects: look them up again.)
    ASSERT_TRUE(Change([&] { oeffnung->SVBlindflansch()->SetTypedValue(false); }));
    EXPECT_TRUE(S(p, 7)->SVBlindflansch()->TypedValue());
    // The value set by hand leaves no trace: the change is accepted, but validation returns both
    // the value and its automatic mode.
    EXPECT_TRUE(S(p, 7)->SVBlindflansch()->AutoMode());
    for (auto& [d, abstand] : alt)
        d->SetTempFuehlerAbstand(abstand);
}

TEST_F(K40HYSStutzen, TheRoundSeparatorsFootIsNeutralAndStandsOnTheLowerEnd)
{
    Tk40HYS* p = Separator(THYSTyp::hysRundROe);
    auto* def = dynamic_cast<THYSRundMitReinigungDef*>(p->HYSDef());
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(Auto(p)->GetCount(), 8);
    Tk40HYSAutoStutzen* fuss = S(p, 7);
    EXPECT_EQ(fuss->SVDefaultStutzenTyp()->TypedValue(), TStutzenTyp::stHYSStandfuss);
    EXPECT_EQ(fuss->SVDefaultDimension()->TypedObject(), def->StandfussDimLink()->TypedObject());
    EXPECT_EQ(fuss->SVVerteilerSeite()->TypedValue(), TNLSide::Left);
    // The foot reaches from the lower end distance down to the ground, so its height is what
    // remains of the definition's Hoehe2. With 500 and an end distance of 150, for instance, it is
    // 350 high.
    EXPECT_DOUBLE_EQ(fuss->SVDefaultHoehe()->TypedValue(), def->Hoehe2() - def->EndabstandUnten());
    // The foot carries no medium, so it belongs to neither flow nor return and gets brush 0.
    EXPECT_EQ(fuss->SVKammerTyp()->TypedValue(), TKammerTyp::ktNeutral);
    EXPECT_EQ(fuss->GetKammerBrushID(), 0);
    EXPECT_DOUBLE_EQ(fuss->SVRelZ()->TypedValue(), 0);
    Tk40HYSAutoStutzen* oeffnung = S(p, 6);
    EXPECT_DOUBLE_EQ(oeffnung->SVDefaultHoehe()->TypedValue(), def->ReinigungsOeffnungLaenge());
    EXPECT_DOUBLE_EQ(oeffnung->SVDefaultAbstand()->TypedValue(), def->ReinigungsOeffnungAbstand());
    // The vent of the round kind takes the definition's vent.
    EXPECT_EQ(S(p, 5)->SVDefaultDimension()->TypedObject(), def->EntlueftungDimLink()->TypedObject());
    EXPECT_DOUBLE_EQ(S(p, 5)->SVDefaultHoehe()->TypedValue(), def->EntlueftungLaenge());
}

TEST_F(K40HYSStutzen, AConnectionIsNamedByItsEndAndSideAndLeadsIntoItsTube)
{
    Tk40HYS* p = Separator(THYSTyp::hysVierkant);
    // Gives the separator a lower tube and leaves the upper one unset, so that the two connections
    // below show both outcomes.
    ASSERT_TRUE(Change([&] { p->SVDuesenrohrUnten()->SetObjectClass(&TypeOf<Tk40HYSDuesenrohrUnten>()); }))
        << dialog.All().toStdString();
    auto* oben = dynamic_cast<Tk40HYSAnschlussStutzen*>(S(p, 0));
    auto* unten = dynamic_cast<Tk40HYSAnschlussStutzen*>(S(p, 1));
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(unten, nullptr);
    Ik40HYSDuesenrohr* rohr = nullptr;
    EXPECT_TRUE(unten->ValidGetDuesenrohrIntf(rohr));
    EXPECT_EQ(rohr, p->GetDuesenrohrUnten());
    EXPECT_NE(rohr, nullptr);
    // The result says whether the question could be answered, not whether there is a tube: it is
    // true with a null tube as well. The variable still holds the lower tube from the call before,
    // so the null has to be written by this call.
    EXPECT_TRUE(oben->ValidGetDuesenrohrIntf(rohr));
    EXPECT_EQ(rohr, nullptr) << "the separator has no upper tube";
    // In the middle: two blanks before the side, no tube, and the medium stays.
    const TKammerTyp medium = oben->SVKammerTyp()->TypedValue();
    ASSERT_TRUE(Change([&] { oben->SVDefaultAusrichtung()->SetTypedValue(TAusrichtung::arCenter); }));
    oben = dynamic_cast<Tk40HYSAnschlussStutzen*>(S(p, 0));
    // Fetched again together with the upper one, because the next change writes through this
    // pointer.
    unten = dynamic_cast<Tk40HYSAnschlussStutzen*>(S(p, 1));
    EXPECT_EQ(oben->GetName(), QString::fromUtf8("Anschluß  Re."));
    // Preset to an existing tube, so that the null expected below cannot be a leftover.
    rohr = p->GetDuesenrohrUnten();
    EXPECT_TRUE(oben->ValidGetDuesenrohrIntf(rohr));
    EXPECT_EQ(rohr, nullptr);
    EXPECT_EQ(oben->SVKammerTyp()->TypedValue(), medium);
    EXPECT_EQ(unten->GetName(), QString::fromUtf8("Anschluß Un. Re."));
    ASSERT_TRUE(Change([&] { unten->SVVerteilerSeite()->SetTypedValue(TNLSide::Front); }));
    // The front has no word of its own in the name, so the text ends with the blank that follows
    // the end's word.
    EXPECT_EQ(S(p, 1)->GetName(), QString::fromUtf8("Anschluß Un. "));
}

TEST_F(K40HYSStutzen, AnExtraNozzleTakesTheSeparatorsSidesAndItsMediumByTheMiddleOfItsArea)
{
    Tk40HYS* p = Separator(THYSTyp::hysVierkant);
    Tk40Abschnitt* a = Abschnitt(p);
    const double laenge = a->GetSVLaenge()->TypedValue();
    const double mitte = laenge / 2;
    // The cases below shift the ends by up to 400 and need room for it. At a length of 500 the
    // position 201 below the middle is still 49, and the shortened area still ends at 100, above
    // that position.
    ASSERT_GT(laenge, 500);
    Tk40HYSExtraStutzen* s = nullptr;
    ASSERT_TRUE(Change([&] { s = dynamic_cast<Tk40HYSExtraStutzen*>(a->GetSVExtraList()->Add(&TypeOf<Tk40HYSExtraStutzen>())); }))
        << dialog.All().toStdString();
    ASSERT_NE(s, nullptr);
    // Looks the nozzle up on each use, because the changes below may replace the object that Add
    // returned.
    const auto e = [&] { return dynamic_cast<Tk40HYSExtraStutzen*>(a->GetExtraList()->GetListItem(0)); };
    // The area runs along the whole section until it is given other ends.
    EXPECT_DOUBLE_EQ(e()->SVLowX()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(e()->SVHighX()->TypedValue(), laenge);
    // An area, a position in it and the medium expected there. For a section 1000 long, an area
    // from 200 to 1000 has its middle at 600, so 599 is return and 600 is flow; from 0 to 600 the
    // middle is 300, so 299 is return and 300 is flow.
    struct Fall {
        double Low, High;
        double X;
        TKammerTyp Medium;
        int32_t Pinsel;
    };
    // Return below the middle of the area, flow from it up. With the ends moved the middle is
    // theirs, not half the section: 100 above it with the low end at 200, 200 below it with the
    // high end 400 short.
    const Fall faelle[] = {
        {0, laenge, mitte - 1, TKammerTyp::ktHeizungRL, 1001},
        {0, laenge, mitte, TKammerTyp::ktHeizungVL, 1000},
        {0, laenge, 10, TKammerTyp::ktHeizungRL, 1001},
        {200, laenge, mitte, TKammerTyp::ktHeizungRL, 1001},
        {200, laenge, mitte + 99, TKammerTyp::ktHeizungRL, 1001},
        {200, laenge, mitte + 100, TKammerTyp::ktHeizungVL, 1000},
        {0, laenge - 400, mitte - 201, TKammerTyp::ktHeizungRL, 1001},
        {0, laenge - 400, mitte - 200, TKammerTyp::ktHeizungVL, 1000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Low << ".." << f.High << " at " << f.X);
        // The ends and the position are set in one update, so validation sees them together and
        // never a new area with the old position.
        ASSERT_TRUE(Change([&] {
            e()->SVLowX()->SetTypedValue(f.Low);
            e()->SVHighX()->SetTypedValue(f.High);
            e()->SVAbsX()->SetTypedValue(f.X);
        })) << dialog.All().toStdString();
        // Makes sure validation kept the three inputs; had it moved one, the medium would be
        // checked for a different case than the table states.
        ASSERT_DOUBLE_EQ(e()->SVAbsX()->TypedValue(), f.X);
        ASSERT_DOUBLE_EQ(e()->SVLowX()->TypedValue(), f.Low);
        ASSERT_DOUBLE_EQ(e()->SVHighX()->TypedValue(), f.High);
        EXPECT_EQ(e()->SVKammerTyp()->TypedValue(), f.Medium);
        EXPECT_EQ(e()->GetKammerBrushID(), f.Pinsel);
    }
    // Six sides with the standing vessel's words.
    const QStringList texte{u"links"_s, u"rechts"_s, u"vorne"_s, u"hinten"_s, u"unten"_s, u"oben"_s};
    // Paired with the words above by index. Left is the lower end of the vessel and Right the
    // upper one, hence their words for bottom and top.
    const TNLSide seiten[] = {TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind, TNLSide::Left, TNLSide::Right};
    // The nozzle owns the list it is handed.
    auto* liste = new nlib::TNLSVSideEnum(e());
    // Starts as false, so that true has to come from the validation call.
    bool valid = false;
    e()->ValidateVerteilerSeiteEnum(liste, valid);
    EXPECT_TRUE(valid);
    ASSERT_EQ(liste->GetCount(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(liste->GetTypedValue(i), seiten[i]);
        EXPECT_EQ(liste->GetItem(i)->GetName(), texte[i]);
        ASSERT_TRUE(Change([&] { e()->SVVerteilerSeite()->SetTypedValue(seiten[i]); }));
        EXPECT_EQ(e()->GetVerteilerSeiteText(), texte[i]);
    }
}

TEST_F(K40HYSStutzen, TheListsHideTheColumnsASeparatorHasNot)
{
    Tk40HYS* p = Separator(THYSTyp::hysKlein);
    Tk40Abschnitt* a = Abschnitt(p);
    using C = Tk40StutzenColumnTyp;
    struct Fall {
        C Spalte;
        bool Extra, Auto;
    };
    // The calls qualified with the base class bypass the override and give the general list's
    // answer. Where a row uses one, the separator's list must pass that answer through unchanged;
    // where it says false, the list hides the column itself.
    const Fall faelle[] = {{C::Armatur, false, a->GetAutoList()->Tk40AutoStutzenList::GetColumnVisible(C::Armatur)},
                           {C::Spindelhoehe, false, a->GetAutoList()->Tk40AutoStutzenList::GetColumnVisible(C::Spindelhoehe)},
                           {C::ArmaturBeschr, false, a->GetAutoList()->Tk40AutoStutzenList::GetColumnVisible(C::ArmaturBeschr)},
                           {C::VerteilerSeite, a->GetExtraList()->Tk40ExtraStutzenList::GetColumnVisible(C::VerteilerSeite), false},
                           {C::Ausrichtung, a->GetExtraList()->Tk40ExtraStutzenList::GetColumnVisible(C::Ausrichtung), false},
                           {C::StutzenTyp, true, true},
                           {C::Dimension, true, true}};
    ASSERT_NE(dynamic_cast<Tk40HYSExtraStutzenList*>(a->GetExtraList()), nullptr);
    ASSERT_NE(dynamic_cast<Tk40HYSAutoStutzenList*>(a->GetAutoList()), nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.Spalte));
        EXPECT_EQ(a->GetExtraList()->GetColumnVisible(f.Spalte), f.Extra);
        EXPECT_EQ(a->GetAutoList()->GetColumnVisible(f.Spalte), f.Auto);
    }
}

TEST_F(K40HYSStutzen, TheNozzlesStandAtTheirPlacesAlongTheVessel)
{
    for (THYSTyp typ : {THYSTyp::hysKlein, THYSTyp::hysVierkantROe, THYSTyp::hysRundROe}) {
        SCOPED_TRACE(int(typ));
        Tk40HYS* p = Separator(typ);
        const double laenge = Abschnitt(p)->GetSVLaenge()->TypedValue();
        ASSERT_GT(laenge, 0);
        // The positions in list order, so that the index is also the connection number for the
        // first four.
        QList<double> orte;
        for (int32_t i = 0; i < Auto(p)->GetCount(); ++i) {
            Tk40HYSAutoStutzen* s = S(p, i);
            SCOPED_TRACE(s->GetName().toStdString());
            // The alignment along the vessel is the default alignment's.
            const TAusrichtung ausrichtung = s->SVDefaultAusrichtung()->TypedValue();
            const TPosAlign align = ausrichtung == TAusrichtung::arCenter  ? TPosAlign::paCenter
                                    : ausrichtung == TAusrichtung::arRight ? TPosAlign::paHigh
                                                                           : TPosAlign::paLow;
            EXPECT_EQ(s->SVRelAlignLaengs()->TypedValue(), align);
            const double x = s->SVAbsX()->TypedValue();
            orte << x;
            switch (s->SVVerteilerSeite()->TypedValue()) {
            case TNLSide::Left:
                // At the lower end face (a round one's drain sits in its dished head).
                EXPECT_LT(x, laenge / 2);
                break;
            case TNLSide::Right:
                EXPECT_DOUBLE_EQ(x, laenge);
                break;
            // On the long sides the position follows from the alignment: with a length of 1000 and
            // a distance of 150, low gives 150, high gives 1000 - 150 = 850 and centred gives 500
            // + 150 = 650.
            default: {
                const double abstand = s->SVDefaultAbstand()->TypedValue();
                if (dynamic_cast<Tk40HYSAnschlussStutzen*>(s))
                    EXPECT_DOUBLE_EQ(abstand, p->HYSDef()->GetAnschlussAbstand(s->AutoStuID()));
                EXPECT_DOUBLE_EQ(s->SVRelPosOffLaengs()->TypedValue(), abstand);
                EXPECT_DOUBLE_EQ(x, align == TPosAlign::paLow    ? abstand
                                    : align == TPosAlign::paHigh ? laenge - abstand
                                                                 : laenge / 2 + abstand);
            }
            }
        }
        // The connections at the low end lie below those at the high end.
        EXPECT_LT(orte[1], orte[0]);
        EXPECT_LT(orte[3], orte[2]);
        TearDown();
    }
}

TEST_F(K40HYSStutzen, TheSquareDrainStandsFiftyFromTheLowerEndAndTheRoundOneInItsHead)
{
    Tk40HYS* vierkant = Separator(THYSTyp::hysVierkant);
    Tk40HYSAutoStutzen* leer = S(vierkant, 4);
    ASSERT_NE(dynamic_cast<Tk40HYSEntleerungAutoStutzen*>(leer), nullptr);
    EXPECT_EQ(leer->SVVerteilerSeite()->TypedValue(), TNLSide::Under);
    EXPECT_DOUBLE_EQ(leer->SVRelPosOffLaengs()->TypedValue(), 50);
    EXPECT_DOUBLE_EQ(leer->SVAbsX()->TypedValue(), 50);
    // A planner's offset stays.
    ASSERT_TRUE(Change([&] { leer->SVRelPosOffLaengs()->SetTypedValue(120); })) << Fehler();
    // The drain is aligned to the low end, so its absolute position equals the offset: both move
    // from 50 to 120.
    EXPECT_DOUBLE_EQ(S(vierkant, 4)->SVRelPosOffLaengs()->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(S(vierkant, 4)->SVAbsX()->TypedValue(), 120);
    // This deletes the square separator and its nozzles, so the pointer to the drain is dead until
    // it is assigned again below.
    TearDown();

    // The round kind's drain sits off the axis in the dished head, not on it.
    Tk40HYS* rund = Separator(THYSTyp::hysRund);
    leer = S(rund, 4);
    ASSERT_NE(dynamic_cast<Tk40HYSEntleerungAutoStutzen*>(leer), nullptr);
    EXPECT_EQ(leer->SVVerteilerSeite()->TypedValue(), TNLSide::Left);
    EXPECT_DOUBLE_EQ(leer->SVDefaultAbstand()->TypedValue(), 0);
    // A negative offset lies beyond the lower end of the section, where the head is. The default
    // distance stays 0 all the same, so the shift is not part of the default.
    EXPECT_LT(leer->SVRelPosOffLaengs()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(leer->SVRelX()->TypedValue(), leer->SVRelPosOffLaengs()->TypedValue());
}

QByteArray Save(nlib::TObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(object);
    // Returned by value, so the bytes outlive the local buffer.
    return buffer.data();
}

TEST_F(K40HYSStutzen, ASeparatorReadBackKeepsItsNozzlesAndValidatesWithoutMessage)
{
    for (THYSTyp typ : {THYSTyp::hysKlein, THYSTyp::hysVierkantROe, THYSTyp::hysRundROe}) {
        SCOPED_TRACE(int(typ));
        Tk40HYS* p = Separator(typ);
        // A value set by hand, to show that the stored form keeps the value and its mode. The
        // names are collected afterwards because the side is part of a connection's name.
        ASSERT_TRUE(Change([&] { S(p, 0)->SVVerteilerSeite()->SetTypedValue(TNLSide::Front); }));
        QStringList namen;
        for (int32_t i = 0; i < Auto(p)->GetCount(); ++i)
            namen << S(p, i)->GetName();
        const QByteArray bytes = Save(p);

        // Read into a second separator in the same module, so that the original stays alive for
        // the comparison.
        auto* loaded = modul.AddChild<Tk40HYS>();
        QBuffer buffer;
        // The data has to be set before opening, since QBuffer ignores setData on an open buffer.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        nlib::TNLBinReader reader(&buffer);
        nlib::TObject* object = loaded;
        reader.Load(object, &modul);
        // The reader has to fill the separator it was handed and not put another object in its
        // place.
        ASSERT_EQ(object, loaded);
        // This update does not run through Change(), so the messages of the earlier change have to
        // be cleared by hand.
        dialog.Seen.clear();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_EQ(Fehler(), "");
        EXPECT_TRUE(dialog.Seen.isEmpty()) << dialog.All().toStdString();
        ASSERT_EQ(Auto(loaded)->GetCount(), namen.size());
        for (int32_t i = 0; i < namen.size(); ++i) {
            EXPECT_EQ(S(loaded, i)->GetName(), namen[i]);
            EXPECT_EQ(S(loaded, i)->AutoStuID(), S(p, i)->AutoStuID());
            // The same definition object, not an equal copy: the link is resolved in the database
            // again after reading.
            EXPECT_EQ(S(loaded, i)->HYSDef(), p->HYSDef());
            EXPECT_DOUBLE_EQ(S(loaded, i)->SVAbsX()->TypedValue(), S(p, i)->SVAbsX()->TypedValue()) << i;
            EXPECT_EQ(S(loaded, i)->SVKammerTyp()->TypedValue(), S(p, i)->SVKammerTyp()->TypedValue()) << i;
        }
        EXPECT_EQ(S(loaded, 0)->SVVerteilerSeite()->TypedValue(), TNLSide::Front);
        // The side is still marked as set by hand; in automatic mode a later validation could
        // replace it with the default.
        EXPECT_FALSE(S(loaded, 0)->SVVerteilerSeite()->AutoMode());
        TearDown();
    }
}

} // namespace
} // namespace k40::test
