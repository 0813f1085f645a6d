// The chamber-profile cut list: the names of its chains and pieces, a chain's total length,
// and the production output that makes the list once and drops it on Clear.

#include "k40/K40Fixtures.h"
#include "k40/K40RealProductFixtures.h"

#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/TK40FertProfilzuschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "TestSupport.h"
#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "ModelChange.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using nlib::TNLDirection;
using nlib::TNLPlane;
using nlib::TNLSide;
using nlib::TNLSides;

namespace k40::test {

/// A chamber end whose cut the test sets: extra cut, piece length, neutral and cut offsets, cut
/// angle and plane, and a mitre (which turns the profile cut of a single chamber in XY).
class FZTestEnde : public Tk40AbschnKammerEnde {
    NL_OBJECT(FZTestEnde, Tk40AbschnKammerEnde)
public:
    using Tk40AbschnKammerEnde::Tk40AbschnKammerEnde;

    bool Extra = false;
    double Laenge = 0;
    double Neutral = 0;
    double Schnitt = 0;
    double Winkel = 0;
    bool Gehrung = false;
    nlib::TNLPlane Ebene = nlib::TNLPlane::XY;

    nlib::TNLPlane GetSchnittEbene() const override { return Ebene; }
    void ValidateExtraSchnitt(nlib::TNLSuperValue* ASender, bool& AValid) override { SetBoolean(ASender, AValid, Extra); }
    void ValidateNeutralFertLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override { SetDouble(ASender, AValid, Laenge); }
    void ValidateNeutralFertOffset(nlib::TNLSuperValue* ASender, bool& AValid) override { SetDouble(ASender, AValid, Neutral); }
    void ValidateSchnittOffset(nlib::TNLSuperValue* ASender, bool& AValid) override { SetDouble(ASender, AValid, Schnitt); }
    void ValidateSchnittWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override { SetDouble(ASender, AValid, Winkel); }
    void ValidateIsGehrung(nlib::TNLSuperValue* ASender, bool& AValid) override { SetBoolean(ASender, AValid, Gehrung); }
};

/// A section chamber closed by the test's ends on both sides, whatever the link.
class FZTestAbschnKammer : public Tk40AbschnKammer {
    NL_OBJECT(FZTestAbschnKammer, Tk40AbschnKammer)
public:
    using Tk40AbschnKammer::Tk40AbschnKammer;
    void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid) override { Ende(ASender, AValid); }
    void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid) override { Ende(ASender, AValid); }

private:
    static void Ende(nlib::TNLSuperValue* ASender, bool& AValid)
    {
        static_cast<TSVAbschnKammerEnde*>(ASender)->SetObjectClass(&nlib::TypeOf<FZTestEnde>());
        AValid = true;
    }
};

// The test's settings are stored, so that they go with the end into every update's copy.
NL_REGISTER_CLASS(FZTestEnde, "K40FertProfilzuschnittTest")
{
    using C = FZTestEnde;
    c.Field(u"Extra", &C::Extra).IO();
    c.Field(u"Laenge", &C::Laenge).IO();
    c.Field(u"Neutral", &C::Neutral).IO();
    c.Field(u"Schnitt", &C::Schnitt).IO();
    c.Field(u"Winkel", &C::Winkel).IO();
    c.Field(u"Gehrung", &C::Gehrung).IO();
    c.Field(u"Ebene", &C::Ebene).IO();
}
NL_REGISTER_CLASS(FZTestAbschnKammer, "K40FertProfilzuschnittTest") {}

void RegisterFertProfilzuschnittTestTypes()
{
    kp7test::RegisterSamplePhase<FZTestEnde, FZTestAbschnKammer>(u"K40FertProfilzuschnittTest");
    // The real-product projects of the output and project tests go in with them.
    RegisterRealProductTestTypes();
}

namespace {

TEST(K40FertProfilzuschnitt, ChainsAreNamedByChamberAndSectionLetters)
{
    TK40FertProfilzuschnitt zuschnitt;
    TK40FertKammerVerbund* ab = zuschnitt.AddVerbund(0, 0);
    ab->SetAbschnIndexHigh(1);
    zuschnitt.AddVerbund(0, 2);
    zuschnitt.AddVerbund(1, 0);
    ASSERT_EQ(zuschnitt.GetCount(), 3);
    EXPECT_EQ(zuschnitt.GetName(), u"Profilzuschnitt"_s);
    EXPECT_EQ(zuschnitt.GetListItem(0)->GetName(), u"Kammer 1 Abschn A-B."_s);
    EXPECT_EQ(zuschnitt.GetListItem(1)->GetName(), u"Kammer 1 Abschn C"_s);
    EXPECT_EQ(zuschnitt.GetListItem(2)->GetName(), u"Kammer 2 Abschn A"_s);
    EXPECT_EQ(zuschnitt.GetKammerVerbundIntf(1)->GetAbschnIndexLow(), 2);
    EXPECT_EQ(zuschnitt.GetKammerVerbundIntf(3), nullptr);
    EXPECT_EQ(ab->GetGesamtLaenge(), 0.0) << "a chain without pieces";
}

TEST(K40FertProfilzuschnitt, PiecesKeepTheirValuesAndAddUpToTheChainsLength)
{
    TK40FertProfilzuschnitt zuschnitt;
    TK40FertKammerVerbund* chain = zuschnitt.AddVerbund(0, 0);
    chain->AddSchnitt(u"Endboden links"_s, 0, 12, 0, TNLSides{TNLSide::Left}, false, TNLDirection::Down, 45, TNLPlane::XZ);
    chain->AddSchnitt(u"Kammer"_s, 0, 500.4, 12, TNLSides{TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind},
                      true, TNLDirection::None, 0, TNLPlane::YZ);
    chain->AddSchnitt(u"Endboden rechts"_s, 0, 10, 512.4, TNLSides{TNLSide::Right}, true, TNLDirection::Up, 0, TNLPlane::XY);
    EXPECT_DOUBLE_EQ(chain->GetGesamtLaenge(), 522.4);

    ASSERT_EQ(chain->GetCount(), 3);
    EXPECT_EQ(chain->GetListItem(0)->GetName(), u"Endboden links 12mm 45° XZ"_s);
    EXPECT_EQ(chain->GetListItem(1)->GetName(), u"Kammer 500mm 0° YZ"_s);
    IK40FertKammerSchnitt* rechts = chain->GetKammerSchnittIntf(2);
    ASSERT_NE(rechts, nullptr);
    EXPECT_EQ(rechts->GetDescription(), u"Endboden rechts"_s);
    EXPECT_DOUBLE_EQ(rechts->GetOffset(), 512.4);
    EXPECT_EQ(rechts->GetSides(), TNLSides{TNLSide::Right});
    EXPECT_TRUE(rechts->GetGedreht());
    EXPECT_EQ(rechts->GetDrehrichtung(), TNLDirection::Up);
    EXPECT_EQ(rechts->GetSchnittEbene(), TNLPlane::XY);
    EXPECT_EQ(chain->GetKammerSchnittIntf(3), nullptr);
}

TEST(K40FertProfilzuschnitt, TheProductionOutputMakesTheListOnceUntilClear)
{
    TestModul modul;
    TK40AusgabeFertigung* fertigung = modul.AusgabeGrp()->AusgabeFertigung();
    ASSERT_EQ(fertigung->GetCount(), 1);
    EXPECT_EQ(fertigung->GetItem(0), nullptr);

    TK40FertProfilzuschnitt* zuschnitt = fertigung->Profilzuschnitt();
    ASSERT_NE(zuschnitt, nullptr);
    EXPECT_EQ(fertigung->Profilzuschnitt(), zuschnitt) << "asked twice, made once";
    EXPECT_EQ(fertigung->GetItem(0), zuschnitt);
    EXPECT_EQ(zuschnitt->Parent(), fertigung);
    EXPECT_EQ(modul.GetProfilzuschnittIntf(), static_cast<IK40FertProfilzuschnitt*>(zuschnitt));

    modul.AusgabeGrp()->Clear();
    EXPECT_EQ(fertigung->GetItem(0), nullptr) << "the output group's Clear reaches the cut list";
    EXPECT_NE(fertigung->Profilzuschnitt(), nullptr);
}

TEST(K40FertProfilzuschnitt, AStoredCutListReadsBackAsStored)
{
    // Made in a module without product: the list starts empty.
    TestModul modul;
    TK40AusgabeFertigung& fertigung = *modul.AusgabeGrp()->AusgabeFertigung();
    TK40FertKammerVerbund* chain = fertigung.Profilzuschnitt()->AddVerbund(1, 0);
    chain->SetAbschnIndexHigh(2);
    chain->AddSchnitt(u"Kammer"_s, 1, 300, 5, TNLSides{TNLSide::Above}, true, TNLDirection::None, 30, TNLPlane::XZ);

    const QByteArray bytes = nlib::test::SaveBytes(&fertigung);
    // Read back outside a module: the stored list is taken as it is, nothing is looked up.
    auto back = std::make_unique<TK40AusgabeFertigung>();
    TK40AusgabeFertigung* read = back.get();
    nlib::test::LoadBytes(bytes, read);
    ASSERT_NE(read->GetItem(0), nullptr);
    TK40FertProfilzuschnitt* zuschnitt = read->Profilzuschnitt();
    ASSERT_EQ(zuschnitt->GetCount(), 1);
    EXPECT_EQ(zuschnitt->GetListItem(0)->GetName(), u"Kammer 2 Abschn A-C."_s);
    ASSERT_EQ(zuschnitt->GetListItem(0)->GetCount(), 1);
    IK40FertKammerSchnitt* schnitt = zuschnitt->GetListItem(0)->GetKammerSchnittIntf(0);
    EXPECT_EQ(schnitt->GetAbschnIndex(), 1);
    EXPECT_DOUBLE_EQ(schnitt->GetAbstand(), 300);
    EXPECT_DOUBLE_EQ(schnitt->GetOffset(), 5);
    EXPECT_TRUE(schnitt->GetGedreht());
    EXPECT_DOUBLE_EQ(schnitt->GetGehrungWinkel(), 30);
    EXPECT_EQ(schnitt->GetSchnittEbene(), TNLPlane::XZ);
}

TEST(K40FertProfilzuschnitt, AProductionOutputOutsideAModuleCannotMakeItsList)
{
    TK40AusgabeFertigung fertigung;
    EXPECT_THROW(fertigung.Profilzuschnitt(), nlib::EAssertionFailed);
    EXPECT_EQ(fertigung.GetItem(0), nullptr);
}

/// A single-chamber distributor (EK-100) on the demo database with sections of the given
/// lengths between two closing links; every section chamber ends in the test's ends.
///
/// These cases pin the cut list's chain rule on cut values no real end gives: extra pieces of
/// set lengths on both sides, a mitre that turns the cut, angles in other planes. The test ends
/// need test sections and chambers to hang in, so the product under them is the test
/// distributor; the real distributor's cut list is K40FertProfilzuschnittReal's.
class K40FertProfilzuschnittProduct : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    tdb40::TCustomVerteilerDef* DemoDef(const QString& name)
    {
        std::function<tdb40::TCustomVerteilerDef*(nlib::TNLCustomNode*)> suche =
            [&](nlib::TNLCustomNode* n) -> tdb40::TCustomVerteilerDef* {
            if (auto* d = dynamic_cast<tdb40::TCustomVerteilerDef*>(n); d && d->GetName() == name)
                return d;
            if (dynamic_cast<tdb40::TTDBBauteilGrp*>(n))
                return nullptr;
            for (int32_t i = 0; i < n->GetCount(); ++i)
                if (nlib::TNLCustomNode* c = n->GetItem(i))
                    if (tdb40::TCustomVerteilerDef* d = suche(c))
                        return d;
            return nullptr;
        };
        return suche(TDB()->Root());
    }

    TestVerteiler* Plan(const std::vector<double>& laengen)
    {
        auto* p = modul.AddChild<TestVerteiler>();
        EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(DemoDef(u"EK-100"_s));
            p->GetSVPruefdruck()->SetTypedValue(10);
        })) << Seen();
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&nlib::TypeOf<Tk40AbschlussAbschnVerkn>());
            for (size_t i = 0; i < laengen.size(); ++i) {
                auto* a = static_cast<TestAbschnitt*>(liste->Add(&nlib::TypeOf<TestAbschnitt>()));
                a->GetSVLaenge()->SetTypedValue(laengen[i]);
                a->GetSVAbschnKammerList()->Add(&nlib::TypeOf<FZTestAbschnKammer>());
                liste->Add(i + 1 < laengen.size() ? &nlib::TypeOf<Tk40AbschnittVerknuepfung>()
                                                  : &nlib::TypeOf<Tk40AbschlussAbschnVerkn>());
            }
        })) << Seen();
        return p;
    }
    static Tk40AbschnKammer* AK(Tk40Product* p, int32_t i)
    {
        return p->GetAbschnittList()->GetAbschnitt(i)->GetAbschnKammerList()->GetListItem(0);
    }
    static FZTestEnde* Ende(Tk40Product* p, int32_t i, bool rechts)
    {
        Tk40AbschnKammer* ak = AK(p, i);
        return dynamic_cast<FZTestEnde*>(rechts ? ak->EndeRechts() : ak->EndeLinks());
    }
    /// Sets the ends' and the section chambers' values, validates, and gives the cut list
    /// made afresh.
    TK40FertProfilzuschnitt* Zuschnitt(const std::function<void()>& setzen)
    {
        setzen();
        EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        modul.AusgabeGrp()->Clear();
        return modul.AusgabeGrp()->AusgabeFertigung()->Profilzuschnitt();
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

struct Piece {
    const char16_t* Description;
    int32_t Abschn;
    double Abstand;
    double Offset;
    bool Gedreht;
    TNLDirection Richtung;
    double Winkel;
    TNLPlane Ebene;
};

void ExpectPieces(TK40FertKammerVerbund* AChain, const std::vector<Piece>& APieces)
{
    ASSERT_EQ(AChain->GetCount(), int32_t(APieces.size())) << AChain->GetName().toStdString();
    int32_t i = 0;
    for (const Piece& e : APieces) {
        SCOPED_TRACE(i);
        IK40FertKammerSchnitt* s = AChain->GetKammerSchnittIntf(i++);
        EXPECT_EQ(s->GetDescription(), QString::fromUtf16(e.Description));
        EXPECT_EQ(s->GetAbschnIndex(), e.Abschn);
        EXPECT_DOUBLE_EQ(s->GetAbstand(), e.Abstand);
        EXPECT_DOUBLE_EQ(s->GetOffset(), e.Offset);
        EXPECT_EQ(s->GetGedreht(), e.Gedreht);
        EXPECT_EQ(s->GetDrehrichtung(), e.Richtung);
        EXPECT_DOUBLE_EQ(s->GetGehrungWinkel(), e.Winkel);
        EXPECT_EQ(s->GetSchnittEbene(), e.Ebene);
    }
}

const TNLSides kKammerSeiten{TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind};

TEST_F(K40FertProfilzuschnittProduct, ThreeSectionsMadeApartGiveThreeChainsOfOneChamberPiece)
{
    TestVerteiler* p = Plan({1000, 500, 700});
    TK40FertProfilzuschnitt* z = Zuschnitt([&] {
        for (int32_t i = 0; i < 3; ++i) {
            Ende(p, i, false)->Neutral = 5;
            Ende(p, i, true)->Neutral = 3;
        }
        for (int32_t i = 0; i < 3; ++i)
            AK(p, i)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(false);
    });
    ASSERT_EQ(z->GetCount(), 3);
    EXPECT_EQ(z->GetListItem(0)->GetName(), u"Kammer 1 Abschn A"_s);
    EXPECT_EQ(z->GetListItem(1)->GetName(), u"Kammer 1 Abschn B"_s);
    EXPECT_EQ(z->GetListItem(2)->GetName(), u"Kammer 1 Abschn C"_s);
    ExpectPieces(z->GetListItem(0), {{u"Kammer", 0, 1008, 5, false, TNLDirection::None, 0, TNLPlane::XY}});
    ExpectPieces(z->GetListItem(1), {{u"Kammer", 1, 508, 5, false, TNLDirection::None, 0, TNLPlane::XY}});
    ExpectPieces(z->GetListItem(2), {{u"Kammer", 2, 708, 5, false, TNLDirection::None, 0, TNLPlane::XY}});
    EXPECT_EQ(z->GetListItem(1)->GetKammerSchnittIntf(0)->GetSides(), kKammerSeiten);
    EXPECT_DOUBLE_EQ(z->GetListItem(2)->GetGesamtLaenge(), 708);
    EXPECT_EQ(modul.AusgabeGrp()->AusgabeFertigung()->Profilzuschnitt(), z) << "asked again, built once";
    EXPECT_EQ(z->GetCount(), 3);
}

TEST_F(K40FertProfilzuschnittProduct, SectionsMadeTogetherShareAChainWithEndPiecesAndTurnedCuts)
{
    TestVerteiler* p = Plan({1000, 500, 700});
    TK40FertProfilzuschnitt* z = Zuschnitt([&] {
        // A: a mitred left end with an extra piece of 40 in XZ at 45°; B: turned by its own
        // mitre in XY; C: a right end piece of 20 cut straight.
        FZTestEnde* aLinks = Ende(p, 0, false);
        aLinks->Extra = true;
        aLinks->Laenge = 40;
        aLinks->Schnitt = 2;
        aLinks->Winkel = 45;
        aLinks->Ebene = TNLPlane::XZ;
        aLinks->Neutral = 6;
        Ende(p, 0, true)->Winkel = 30;
        Ende(p, 0, true)->Ebene = TNLPlane::YZ;
        Ende(p, 1, false)->Gehrung = true;
        FZTestEnde* cRechts = Ende(p, 2, true);
        cRechts->Extra = true;
        cRechts->Laenge = 20;
        cRechts->Schnitt = 1;
        cRechts->Neutral = 4;
        AK(p, 0)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(true);
        AK(p, 1)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(false);
        AK(p, 2)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(false);
    });
    ASSERT_TRUE(AK(p, 1)->GetSVProfilschnittDrehen()->TypedValue()) << "the mitre of B turns its cut";
    ASSERT_EQ(z->GetCount(), 2);
    TK40FertKammerVerbund* ab = z->GetListItem(0);
    EXPECT_EQ(ab->GetName(), u"Kammer 1 Abschn A-B."_s);
    EXPECT_EQ(ab->GetAbschnIndexLow(), 0);
    EXPECT_EQ(ab->GetAbschnIndexHigh(), 1);
    // Positions: A's end piece 40 from 0 (offset 2), A's chamber 1006 from 40 (offset 46), B's
    // chamber 500 from 1046, turned.
    ExpectPieces(ab, {{u"Endboden links", 0, 40, 2, false, TNLDirection::Down, 45, TNLPlane::XZ},
                      {u"Kammer", 0, 1006, 46, false, TNLDirection::None, 30, TNLPlane::YZ},
                      {u"Kammer", 1, 500, 1046, true, TNLDirection::None, 0, TNLPlane::XY}});
    EXPECT_EQ(ab->GetKammerSchnittIntf(0)->GetSides(), TNLSides{TNLSide::Left});
    EXPECT_DOUBLE_EQ(ab->GetGesamtLaenge(), 1546);
    // A new chain starts unturned at 0; the right piece has no mitre and turns Down while the
    // left end cuts at 0°.
    TK40FertKammerVerbund* c = z->GetListItem(1);
    EXPECT_EQ(c->GetName(), u"Kammer 1 Abschn C"_s);
    ExpectPieces(c, {{u"Kammer", 2, 704, 0, false, TNLDirection::None, 0, TNLPlane::XY},
                     {u"Endboden rechts", 2, 20, 705, false, TNLDirection::Down, 0, TNLPlane::XY}});
    EXPECT_EQ(c->GetKammerSchnittIntf(1)->GetSides(), TNLSides{TNLSide::Right});
    EXPECT_DOUBLE_EQ(c->GetGesamtLaenge(), 724);
}

TEST_F(K40FertProfilzuschnittProduct, ATurnCarriesOnThroughTheChainUntilTurnedBack)
{
    TestVerteiler* p = Plan({100, 200, 300, 400});
    TK40FertProfilzuschnitt* z = Zuschnitt([&] {
        Ende(p, 1, false)->Gehrung = true;
        Ende(p, 3, false)->Gehrung = true;
        // The left end's cut angle sets the right piece's turn.
        Ende(p, 3, false)->Winkel = 10;
        Ende(p, 3, true)->Extra = true;
        Ende(p, 3, true)->Laenge = 15;
        for (int32_t i = 0; i < 4; ++i)
            AK(p, i)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(i < 3);
    });
    ASSERT_EQ(z->GetCount(), 1);
    EXPECT_EQ(z->GetListItem(0)->GetName(), u"Kammer 1 Abschn A-D."_s);
    ExpectPieces(z->GetListItem(0), {{u"Kammer", 0, 100, 0, false, TNLDirection::None, 0, TNLPlane::XY},
                                     {u"Kammer", 1, 200, 100, true, TNLDirection::None, 0, TNLPlane::XY},
                                     {u"Kammer", 2, 300, 300, true, TNLDirection::None, 0, TNLPlane::XY},
                                     {u"Kammer", 3, 400, 600, false, TNLDirection::None, 0, TNLPlane::XY},
                                     {u"Endboden rechts", 3, 15, 1000, false, TNLDirection::Up, 0, TNLPlane::XY}});
}

/// The real single-chamber distributor of the demo database with a second section behind a
/// connection link, the first section chamber made with the next one or apart.
class K40FertProfilzuschnittReal : public K40FertProfilzuschnittProduct {
protected:
    Tk40Verteiler* Real()
    {
        auto* p = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        EXPECT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); })) << Seen();
        EXPECT_TRUE(Change([&] { p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
        EXPECT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
        // One top nozzle per section: 400 from the start, then 600 and 300 to the ends.
        const double ende[2] = {600, 300};
        for (int32_t i = 0; i < 2; ++i) {
            auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
            const nlib::TypeInfo* klasse = nullptr;
            EXPECT_TRUE(a && a->GetStutzenClass(tdb40::Tk40StutzenListMode::Primary, klasse) && klasse);
            EXPECT_TRUE(Change([&] {
                a->GetSVPrimaryList()->Insert(0, klasse);
                Tk40AbstandStutzenList* row = a->GetPrimaryList();
                row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
                row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(ende[i]);
            })) << Seen();
        }
        return p;
    }
};

/// Along the developed length the connection link's gap lies between the two sections: the
/// second starts after it, and the last section ends where the product's length does.
TEST_F(K40FertProfilzuschnittReal, TheSectionsPositionsCountTheConnectionLinksGap)
{
    Tk40Verteiler* p = Real();
    Tk40AbschnittList* liste = p->GetAbschnittList();
    ASSERT_EQ(liste->GetCount(), 5);
    Tk40Abschnitt* a = liste->GetAbschnitt(0);
    Tk40Abschnitt* b = liste->GetAbschnitt(1);
    const auto laengen = [&] {
        const double luecke = liste->GetListItem(2)->GetSVAbstand()->TypedValue();
        EXPECT_DOUBLE_EQ(a->GetSVPosA()->TypedValue(), 0);
        EXPECT_DOUBLE_EQ(a->GetSVPosB()->TypedValue(), a->GetSVLaenge()->TypedValue());
        EXPECT_DOUBLE_EQ(b->GetSVPosA()->TypedValue(), a->GetSVPosB()->TypedValue() + luecke);
        EXPECT_DOUBLE_EQ(b->GetSVPosB()->TypedValue(), b->GetSVPosA()->TypedValue() + b->GetSVLaenge()->TypedValue());
        EXPECT_DOUBLE_EQ(b->GetSVPosB()->TypedValue(), liste->SVGestreckteLaenge()->TypedValue());
        EXPECT_DOUBLE_EQ(p->GetSVKammerLaenge()->TypedValue(), liste->SVGestreckteLaenge()->TypedValue());
        return luecke;
    };
    const double luecke = laengen();
    EXPECT_GT(luecke, 0);
    // A gap the planner widens moves the second section with it.
    ASSERT_TRUE(Change([&] { liste->GetListItem(2)->GetSVAbstand()->SetTypedValue(luecke + 50); })) << Seen();
    EXPECT_DOUBLE_EQ(laengen(), luecke + 50);
}

/// The cut list of the real distributor read as the workshop reads it: one chain per chamber
/// run made together, its pieces named with their lengths, each section's pieces from its own
/// ends, and the chain as long as the section chambers' production lengths.
TEST_F(K40FertProfilzuschnittReal, TheRealDistributorsChainsFollowItsSectionsEndsAndProductionLengths)
{
    Tk40Verteiler* p = Real();
    const double laenge[2] = {p->GetAbschnittList()->GetAbschnitt(0)->GetSVLaenge()->TypedValue(),
                              p->GetAbschnittList()->GetAbschnitt(1)->GetSVLaenge()->TypedValue()};
    EXPECT_DOUBLE_EQ(laenge[0], 1000);
    EXPECT_DOUBLE_EQ(laenge[1], 700);
    // The closing links end in the 16 mm caps, the connection link in its own end: the chamber
    // tube stops 100 short of the link and an 84 mm end piece is cut, cut 45° onto the link.
    Tk40AbschnKammerEnde* aL = AK(p, 0)->EndeLinks();
    Tk40AbschnKammerEnde* aR = AK(p, 0)->EndeRechts();
    Tk40AbschnKammerEnde* bL = AK(p, 1)->EndeLinks();
    Tk40AbschnKammerEnde* bR = AK(p, 1)->EndeRechts();
    ASSERT_TRUE(aL && aR && bL && bR);
    EXPECT_FALSE(aL->GetSVExtraSchnitt()->TypedValue());
    EXPECT_DOUBLE_EQ(aL->GetSVNeutralFertOffset()->TypedValue(), -16);
    EXPECT_TRUE(aR->GetSVExtraSchnitt()->TypedValue());
    EXPECT_DOUBLE_EQ(aR->GetSVNeutralFertOffset()->TypedValue(), -100);
    EXPECT_DOUBLE_EQ(aR->GetSVNeutralFertLaenge()->TypedValue(), 84);
    EXPECT_TRUE(bL->GetSVExtraSchnitt()->TypedValue());
    EXPECT_FALSE(bR->GetSVExtraSchnitt()->TypedValue());
    const double fertigung[2] = {AK(p, 0)->GetSVProfilFertigungLaenge()->TypedValue(),
                                 AK(p, 1)->GetSVProfilFertigungLaenge()->TypedValue()};
    EXPECT_DOUBLE_EQ(fertigung[0], 1000 - 16 - 100 + 84);
    EXPECT_DOUBLE_EQ(fertigung[1], 700 - 16 - 100 + 84);

    // Section B's pieces: its left end piece first, then its chamber; made apart they start at
    // 0, made together with A they follow A's production length.
    const auto piecesB = [&](double start) -> std::vector<Piece> {
        return {{u"Endboden links", 1, 84, start + bL->GetSVSchnittOffset()->TypedValue(), false, TNLDirection::Up, -45,
                 TNLPlane::XZ},
                {u"Kammer", 1, 700 - 100 - 16, start + 84 - 100, false, TNLDirection::None, 0, TNLPlane::XZ}};
    };
    const std::vector<Piece> piecesA = {{u"Kammer", 0, 1000 - 16 - 100, -16, false, TNLDirection::None, 45, TNLPlane::XZ},
                                        {u"Endboden rechts", 0, 84, 884, false, TNLDirection::Down, 0, TNLPlane::XZ}};

    // Made together (the default): one chain A-B as long as both production lengths.
    modul.AusgabeGrp()->Clear();
    TK40FertProfilzuschnitt* z = modul.AusgabeGrp()->AusgabeFertigung()->Profilzuschnitt();
    ASSERT_EQ(z->GetCount(), 1);
    TK40FertKammerVerbund* ab = z->GetListItem(0);
    EXPECT_EQ(ab->GetName(), u"Kammer 1 Abschn A-B."_s);
    std::vector<Piece> together = piecesA;
    for (const Piece& e : piecesB(fertigung[0]))
        together.push_back(e);
    ExpectPieces(ab, together);
    EXPECT_EQ(ab->GetListItem(0)->GetName(), u"Kammer 884mm 45° XZ"_s);
    EXPECT_EQ(ab->GetListItem(1)->GetName(), u"Endboden rechts 84mm 0° XZ"_s);
    EXPECT_EQ(ab->GetListItem(2)->GetName(), u"Endboden links 84mm -45° XZ"_s);
    EXPECT_EQ(ab->GetKammerSchnittIntf(0)->GetSides(), kKammerSeiten);
    EXPECT_EQ(ab->GetKammerSchnittIntf(1)->GetSides(), TNLSides{TNLSide::Right});
    EXPECT_DOUBLE_EQ(ab->GetGesamtLaenge(), fertigung[0] + fertigung[1]);

    // Made apart: two chains, B's starting again at 0.
    ASSERT_TRUE(Change([&] { AK(p, 0)->GetSVMitNaechsterKammerFertigen()->SetTypedValue(false); })) << Seen();
    modul.AusgabeGrp()->Clear();
    z = modul.AusgabeGrp()->AusgabeFertigung()->Profilzuschnitt();
    ASSERT_EQ(z->GetCount(), 2);
    EXPECT_EQ(z->GetListItem(0)->GetName(), u"Kammer 1 Abschn A"_s);
    EXPECT_EQ(z->GetListItem(1)->GetName(), u"Kammer 1 Abschn B"_s);
    ExpectPieces(z->GetListItem(0), piecesA);
    ExpectPieces(z->GetListItem(1), piecesB(0));
    EXPECT_DOUBLE_EQ(z->GetListItem(0)->GetGesamtLaenge(), fertigung[0]);
    EXPECT_DOUBLE_EQ(z->GetListItem(1)->GetGesamtLaenge(), fertigung[1]);
}

} // namespace
} // namespace k40::test
