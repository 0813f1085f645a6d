// The catalogue root: the fixed layout of the material groups, the walk over all components,
// the reduction for the planning program, the nozzle lengths, the stored form with additions
// and the legacy import through the document's ImportTDB30.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "nlib/core/TNLIO.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Each test gets a new database holding the basic data that BuildBasicData creates; components are
// added by the test that needs them. The accessors go through the root on each call and return
// references into m_tdb, so they are valid as long as that database lives.
class BauteilGrpTest : public ::testing::Test {
protected:
    BauteilGrpTest() : m_tdb(std::make_unique<TTDB40>()) { BuildBasicData(*m_tdb, TTDB40BuildSize{}); }

    TTDBBauteilGrp& Grp() const { return *m_tdb->Root()->BauteilGrp(); }
    TStahlBauteilGrp& Stahl() const { return *Grp().StahlBauteilGrp(); }
    TEdelStahlBauteilGrp& Edelstahl() const { return *Grp().EdelStahlBauteilGrp(); }
    TSonstBauteilGrp& Sonst() const { return *Grp().SonstBauteilGrp(); }

    // Sets the article number and hands the part back. The number serves as the part's identity in
    // the walks below, so the tests keep it unique.
    template<class B> B* Named(B* b, const QString& artikelNr)
    {
        b->SetArtikelNr(artikelNr);
        return b;
    }
    /// Two steel end caps, a steel bolt, a stainless small part and an insulation band.
    void FillParts()
    {
        // The parts are spread so that the walk order E1, E2, S1, D1, B1 crosses two lists within
        // steel and then one list each of stainless and other.
        Named(Stahl().EndbodenGrp()->TypQList()->Add(), u"E1"_s);
        Named(Stahl().EndbodenGrp()->TypQList()->Add(), u"E2"_s);
        Named(Stahl().Verschraubung()->SechskantschraubeList()->Add(), u"S1"_s);
        Named(Edelstahl().DiversGrp()->DiversList()->Add(), u"D1"_s);
        Named(Sonst().IsolierungGrp()->BandLst()->Add(), u"B1"_s);
    }
    /// The article numbers in walk order; `abortAt` sets the flag at that part.
    std::vector<QString> Walk(const QString& abortAt = QString())
    {
        std::vector<QString> seen;
        // The part is recorded before the flag is set, so the aborting part itself is in the
        // result. The flag is assigned for each part; with the default argument the comparison is
        // against a null string, which QString treats as equal to an empty one, so it stays false
        // while the parts all have article numbers.
        Grp().IterateBauteil([&](TTDBBauteil* b, bool& abort) {
            seen.push_back(b->ArtikelNr());
            abort = b->ArtikelNr() == abortAt;
        });
        return seen;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TTDB40> m_tdb;
};

TEST_F(BauteilGrpTest, TheMaterialGroupsHoldTheirFamiliesInChildOrder)
{
    EXPECT_EQ(Grp().GetName(), u"Bauteile"_s);
    // Each row gives a group's name, the material its families must carry and its children in
    // index order. Steel has eleven children and stainless nine, because the stainless row has no
    // VerteilerkoerperGrp and no ZubehoerGrp.
    struct Case {
        TNLCustomNode* grp;
        QString name;
        TWerkstoffTyp typ;
        std::vector<TNLCustomNode*> children;
    };
    const Case cases[] = {
        {&Grp(), u"Bauteile"_s, TWerkstoffTyp::wsNone,
         {&Stahl(), &Edelstahl(), &Sonst(), Grp().BauteilZugabe()}},
        {&Stahl(), u"Stahl"_s, TWerkstoffTyp::wsStahl,
         {Stahl().EndbodenGrp(), Stahl().KonsoleGrp(), Stahl().ProfilGrp(), Stahl().RohrGrp(),
          Stahl().RohrFormteileGrp(), Stahl().DiversGrp(), Stahl().StutzenGrp(), Stahl().FlanschGrp(),
          Stahl().VerteilerkoerperGrp(), Stahl().ZubehoerGrp(), Stahl().Verschraubung()}},
        {&Edelstahl(), u"Edelstahl"_s, TWerkstoffTyp::wsEdelstahl,
         {Edelstahl().EndbodenGrp(), Edelstahl().KonsoleGrp(), Edelstahl().ProfilGrp(), Edelstahl().RohrGrp(),
          Edelstahl().RohrFormteileGrp(), Edelstahl().DiversGrp(), Edelstahl().StutzenGrp(), Edelstahl().FlanschGrp(),
          Edelstahl().Verschraubung()}},
        {&Sonst(), u"Sonstige"_s, TWerkstoffTyp::wsNone, {Sonst().IsolierungGrp(), Sonst().DiversGrp(), Sonst().ZubehoerGrp()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.grp->GetName(), c.name);
        // This has to stop the test: with a larger count the loop below would index past the end
        // of c.children.
        ASSERT_EQ(c.grp->GetCount(), int32_t(c.children.size()));
        for (int32_t i = 0; i < c.grp->GetCount(); ++i) {
            SCOPED_TRACE(i);
            // Compares addresses, so a group of the right type but from the other material fails.
            EXPECT_EQ(c.grp->GetItem(i), c.children[size_t(i)]);
            // A null child is skipped rather than dereferenced, so the remaining children are
            // still checked.
            if (TNLCustomNode* child = c.grp->GetItem(i)) {
                EXPECT_EQ(child->Parent(), c.grp);
                // Every family group takes the material of its material group.
                if (auto* family = dynamic_cast<TCustomWSGrp*>(child); family && c.grp != &Grp()) {
                    // The root group's row is left out because its children include both the steel
                    // and the stainless group, while the row itself says wsNone. The cast passes
                    // over children that are not a TCustomWSGrp.
                    EXPECT_EQ(family->WerkstoffTyp(), c.typ);
                }
            }
        }
        // Indices just below and just past the valid range must give nullptr.
        EXPECT_EQ(c.grp->GetItem(-1), nullptr);
        EXPECT_EQ(c.grp->GetItem(c.grp->GetCount()), nullptr);
    }
    // The stainless group ends with its fasteners: nothing at 9 and 10, where steel has more.
    EXPECT_NE(Edelstahl().GetItem(8), nullptr);
    EXPECT_EQ(Edelstahl().GetItem(8)->GetName(), u"Schrauben und Zubehör"_s);
    EXPECT_EQ(Edelstahl().GetItem(9), nullptr);
    EXPECT_EQ(Edelstahl().GetItem(10), nullptr);
    // The material must also reach the lists inside a family, not just the family groups checked
    // by the table.
    EXPECT_EQ(Stahl().Verschraubung()->SechskantschraubeList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(Sonst().IsolierungGrp()->BandLst()->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_EQ(Grp().BauteilZugabe()->GetName(), u"Bauteil Zugaben"_s);
}

TEST_F(BauteilGrpTest, TheWalkGoesSteelStainlessOtherAndAnAbortEndsOnlyItsList)
{
    // BuildBasicData alone must leave the catalogue without components.
    EXPECT_TRUE(Walk().empty());
    FillParts();
    // An addition names a component but is no component: it is not walked.
    TTDBBZBauteil* entry = Grp().BauteilZugabe()->Add();
    // The addition links S1 and its nested entry links E1, both already in the lists. If additions
    // were walked, these would show up again in the sequences below.
    entry->BauteilLink()->SetTypedObject(Stahl().Verschraubung()->SechskantschraubeList()->GetListItem(0));
    entry->Add()->BauteilLink()->SetTypedObject(Stahl().EndbodenGrp()->TypQList()->GetListItem(0));

    struct Case {
        QString abortAt;
        std::vector<QString> seen;
    };
    const Case cases[] = {
        {QString(), {u"E1"_s, u"E2"_s, u"S1"_s, u"D1"_s, u"B1"_s}},
        // The rest of the end-cap list is left, the fasteners of the same group still walked.
        {u"E1"_s, {u"E1"_s, u"S1"_s, u"D1"_s, u"B1"_s}},
        // An abort in the last list of steel leaves stainless and other walked.
        {u"S1"_s, {u"E1"_s, u"E2"_s, u"S1"_s, u"D1"_s, u"B1"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abortAt.toStdString());
        // Aborting at E1 loses E2 alone; aborting at S1 gives the same sequence as no abort,
        // because S1 is the sole entry of its list.
        EXPECT_EQ(Walk(c.abortAt), c.seen);
    }
}

TEST_F(BauteilGrpTest, TheReductionClearsDrawingAndPriceDataAndKeepsTheArticle)
{
    FillParts();
    // Every field set here gets a value different from its cleared state, so the checks after the
    // reduction can tell a cleared field from one that was left alone.
    Grp().IterateBauteil([](TTDBBauteil* b, bool&) {
        b->SetArtikelText(u"Text "_s + b->ArtikelNr());
        b->SetStammdatenGewicht(2.5);
        b->SetSpezifischesGewicht(TSIValue(7.5, u"kg/m"));
        b->SetZeichnungsNr(u"Z-1"_s);
        b->SetZeichnungsIndex(u"b"_s);
        b->SetZeichnungsDatum(45000);
        b->SetEPreis(12.5);
        b->SetFPreis(14);
        b->SetPreisDatum(45001);
        b->SetSpezifischerPreis(TSIValue(4, u"€/m"));
    });
    // The call goes to the root, not to the catalogue, so this also covers that the root passes
    // the reduction down to the components.
    m_tdb->Root()->PrepareForAppl(TApplicationTyp::atKP7);
    // Counts the parts of the second walk: the checks inside the lambda would pass unseen if the
    // walk visited nothing. The five are two end caps, the bolt, the small part and the band.
    int32_t count = 0;
    Grp().IterateBauteil([&](TTDBBauteil* b, bool&) {
        SCOPED_TRACE(b->ArtikelNr().toStdString());
        ++count;
        EXPECT_EQ(b->ZeichnungsNr(), QString());
        EXPECT_EQ(b->ZeichnungsIndex(), QString());
        EXPECT_EQ(b->ZeichnungsDatum(), 0);
        EXPECT_EQ(b->EPreis(), 0);
        EXPECT_EQ(b->FPreis(), 0);
        EXPECT_EQ(b->PreisDatum(), 0);
        // The unit has to go with the number; a value of 0 with a leftover €/m would not count as
        // cleared.
        EXPECT_EQ(b->SpezifischerPreis().Value, 0);
        EXPECT_TRUE(b->SpezifischerPreis().UnitExpr.IsEmpty());
        EXPECT_EQ(b->ArtikelText(), u"Text "_s + b->ArtikelNr());
        EXPECT_EQ(b->StammdatenGewicht(), 2.5);
        EXPECT_EQ(b->SpezifischesGewicht().Value, 7.5);
    });
    EXPECT_EQ(count, 5);
}

TEST_F(BauteilGrpTest, NozzleLengthsComeFromTheNozzleGroupOfTheMaterial)
{
    // One thread dimension serves both materials: it is the link target of both nozzles and the
    // key of the query. The nozzles are 50 long in steel and 60 in stainless, so the returned
    // number tells which group was searched.
    TGewindeDimension* r1 = m_tdb->Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList()->Add();
    r1->SetName(u"R 1"_s);
    r1->SetDurchm(33.25);
    const auto addThreaded = [&](TBauGewindeStutzenLinkList* list, double laenge) {
        TBauGewindeStutzen* s = list->Add();
        s->DimLink()->SetTypedObject(r1);
        s->SetLaenge(laenge);
    };
    addThreaded(Stahl().StutzenGrp()->GewindeStutzenList(), 50);
    addThreaded(Edelstahl().StutzenGrp()->GewindeStutzenList(), 60);
    const struct {
        TWerkstoffTyp typ;
        std::vector<double> expected;
    } cases[] = {
        {TWerkstoffTyp::wsStahl, {50}},
        {TWerkstoffTyp::wsEdelstahl, {60}},
        // Nothing without material, even where the array held lengths before.
        {TWerkstoffTyp::wsNone, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        // The vector is made anew for each row with 100 and 150 in it. For steel the result must
        // be {50} and not {100, 150, 50}, so the call has to replace the content rather than
        // append.
        std::vector<double> laengen{100, 150};
        Grp().FillStutzenLaengen(c.typ, TStutzenTyp::stGewinde, r1, TNenndruckTyp::pnNone, 0, laengen);
        EXPECT_EQ(laengen, c.expected);
    }
}

TEST_F(BauteilGrpTest, ComponentsAndAdditionsAreStoredAndLoadedBack)
{
    FillParts();
    TTDBBauteil* bolt = Stahl().Verschraubung()->SechskantschraubeList()->GetListItem(0);
    TTDBBZBauteil* entry = Grp().BauteilZugabe()->Add();
    // Index 1 is E2, the second end cap, and the same index finds it again after loading.
    entry->BauteilLink()->SetTypedObject(Stahl().EndbodenGrp()->TypQList()->GetListItem(1));
    TTDBBZZugabe* z = entry->Add();
    z->BauteilLink()->SetTypedObject(bolt);
    // Factor 8 and summand 1 differ from the values of an untouched addition, 1 and 0, so a load
    // that fell back to those would show.
    z->SetFactor(8);
    z->SetSummand(1);
    // A second addition without any settings checks that an unset link and the initial values
    // survive: it must come back with a null component, factor 1 and summand 0.
    entry->Add();

    const QString file = m_dir.filePath(u"bauteile.tdb"_s);
    TNLIO::Save(file, m_tdb.get(), TNLStreamTyp::Bin);
    std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), file);
    // This refers into the loaded document, so loaded has to stay alive to the end of the test.
    TTDBBauteilGrp& grp = *loaded->Root()->BauteilGrp();
    std::vector<QString> seen;
    grp.IterateBauteil([&](TTDBBauteil* b, bool&) { seen.push_back(b->ArtikelNr()); });
    EXPECT_EQ(seen, (std::vector<QString>{u"E1"_s, u"E2"_s, u"S1"_s, u"D1"_s, u"B1"_s}));
    EXPECT_EQ(grp.EdelStahlBauteilGrp()->DiversGrp()->DiversList()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);

    // The cap is taken from the loaded catalogue, because additions are looked up by component and
    // the objects of m_tdb do not belong to this document.
    TTDBBauteil* cap = grp.StahlBauteilGrp()->EndbodenGrp()->TypQList()->GetListItem(1);
    std::vector<TTDBBZZugabe*> calls;
    grp.BauteilZugabe()->IterateZugabe(cap, [&](TTDBBZZugabe* a) { calls.push_back(a); });
    // Stops before calls[0] and calls[1] are read. The count of 2 includes the addition without a
    // component.
    ASSERT_EQ(calls.size(), 2u);
    // The link must lead to the bolt that sits in the loaded catalogue's own list.
    EXPECT_EQ(calls[0]->Bauteil(), grp.StahlBauteilGrp()->Verschraubung()->SechskantschraubeList()->GetListItem(0));
    EXPECT_EQ(calls[0]->Factor(), 8);
    EXPECT_EQ(calls[0]->Summand(), 1);
    EXPECT_EQ(calls[1]->Bauteil(), nullptr);
    EXPECT_EQ(calls[1]->Factor(), 1);
    EXPECT_EQ(calls[1]->Summand(), 0);
}

TEST_F(BauteilGrpTest, TheLegacyImportFillsTheCatalogueAfterTheBasicData)
{
    // One entry for every catalogue path of each material group that imports.
    const auto master = [](const QString& path, int id, const QString& extra) {
        // The chained arg calls fill %1, %2 and %3 in turn, and %2 stands twice, so ID 10 also
        // gives the FEPAID A10, which comes back as the article number. Each arg call scans the
        // text already filled in, so a path containing a percent sign followed by a digit would be
        // damaged.
        return u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
               u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
               u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
               u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
               u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht>%3</E>\n"_s.arg(path).arg(id).arg(extra);
    };
    QString entries;
    // The entries stand in the file as other, steel, stainless, steel with IDs 10 to 13. The
    // expected walk A11, A13, A12, A10 therefore shows that the catalogue's order counts and not
    // the file's.
    entries += master(u"\\Bauteile\\Sonstige\\Isolierung\\Band"_s, 10, u"<L>1000</L>"_s);
    entries += master(u"\\Bauteile\\Stahl\\Sonstige\\Zubehör"_s, 11, QString());
    entries += master(u"\\Bauteile\\Edelstahl\\Sonstige\\Zubehör"_s, 12, QString());
    entries += master(u"\\Bauteile\\Stahl\\Verteilerkörper\\Einkammer Stutzen Stange"_s, 13, QString());
    const QString file = m_dir.filePath(u"export.xml"_s);
    {
        // The block closes the file, which writes out buffered text, before ImportTDB30 opens it
        // by name.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    std::unique_ptr<TTDB40> imported = ImportTDB30(file);
    TTDBBauteilGrp& grp = *imported->Root()->BauteilGrp();
    std::vector<QString> seen;
    grp.IterateBauteil([&](TTDBBauteil* b, bool&) { seen.push_back(b->ArtikelNr()); });
    EXPECT_EQ(seen, (std::vector<QString>{u"A11"_s, u"A13"_s, u"A12"_s, u"A10"_s}));
    EXPECT_EQ(grp.StahlBauteilGrp()->VerteilerkoerperGrp()->EinkammerStutzenStangeList()->GetCount(), 1);
}

// Every list path the catalogue's legacy import asks for, below "\Bauteile\".
constexpr const char16_t* kLegacyCataloguePaths[] = {
    u"Sonstige\\Isolierung\\PU-Iso Recht. Mittelst.",
    u"Sonstige\\Isolierung\\PU-Iso Recht. Zwei Endb.",
    u"Sonstige\\Isolierung\\PU-Iso Recht. Ein Endb.",
    u"Sonstige\\Isolierung\\PU-Iso Recht. Nur Endb.",
    u"Sonstige\\Isolierung\\PU-Iso Rund Mittelst.",
    u"Sonstige\\Isolierung\\PU-Iso Rund Zwei Endb.",
    u"Sonstige\\Isolierung\\PU-Iso Rund Ein Endb.",
    u"Sonstige\\Isolierung\\PU-Iso Rund Nur Endb.",
    u"Sonstige\\Isolierung\\Band",
    u"Sonstige\\Sonstige\\Farbe",
    u"Sonstige\\Sonstige\\Schutzkappe",
    u"Sonstige\\Sonstige\\Zubehör",
    u"Stahl\\Endboden\\Einkammer",
    u"Stahl\\Endboden\\Ganz",
    u"Stahl\\Endboden\\Doppelk VL",
    u"Stahl\\Endboden\\Doppelk RL",
    u"Stahl\\Endboden\\Verschl VL",
    u"Stahl\\Endboden\\Verschl RL",
    u"Stahl\\Endboden\\TypQ",
    u"Stahl\\Endboden\\Klöpperboden",
    u"Stahl\\Endboden\\HYS-Endboden",
    u"Stahl\\Endboden\\HYS-Prallblech",
    u"Stahl\\Profil\\C-Profil",
    u"Stahl\\Profil\\U-Profil",
    u"Stahl\\Profil\\Vierkantrohr",
    u"Stahl\\Profil\\Winkelstahl",
    u"Stahl\\Profil\\Zwischenblech",
    u"Stahl\\Rohr\\Nahtlose Stahlrohre DIN 2448",
    u"Stahl\\Rohr\\Kesselrohre DIN 2448 / DIN 17175",
    u"Stahl\\Rohr\\Starkwandige Kesselrohre DIN 2448 / DIN 17175",
    u"Stahl\\Rohr\\Gewinderohre DIN 2440",
    u"Stahl\\Rohr\\Geschweißte Stahlrohre DIN 2458",
    u"Stahl\\Rohr\\Sonderrohre",
    u"Stahl\\Rohr\\Zuganker",
    u"Stahl\\Rohrformteile\\Bögen\\Bauart 2S",
    u"Stahl\\Rohrformteile\\Bögen\\Bauart 3S",
    u"Stahl\\Rohrformteile\\Bögen\\Bauart 5S",
    u"Stahl\\Rohrformteile\\Reduzierung konzentrisch",
    u"Stahl\\Rohrformteile\\Reduzierung exzentrisch",
    u"Stahl\\Rohrformteile\\Hülse",
    u"Stahl\\Rohrformteile\\Zwischenrohr",
    u"Stahl\\Rohrformteile\\Zwischenrohr konisch",
    u"Stahl\\Rohrformteile\\Rohr mit Fixlänge",
    u"Stahl\\Rohrformteile\\T-Stück",
    u"Stahl\\Sonstige\\Verschlußstopfen",
    u"Stahl\\Sonstige\\Zubehör",
    u"Stahl\\Blech\\Blechzuschnitt",
    u"Stahl\\Vorschweißflansch\\PN 06",
    u"Stahl\\Vorschweißflansch\\PN 10",
    u"Stahl\\Vorschweißflansch\\PN 16",
    u"Stahl\\Vorschweißflansch\\PN 25",
    u"Stahl\\Vorschweißflansch\\PN 40",
    u"Stahl\\Losflansch\\PN 06",
    u"Stahl\\Losflansch\\PN 10",
    u"Stahl\\Losflansch\\PN 16",
    u"Stahl\\Losflansch\\PN 25",
    u"Stahl\\Losflansch\\PN 40",
    u"Stahl\\Blindflansch\\PN 06",
    u"Stahl\\Blindflansch\\PN 10",
    u"Stahl\\Blindflansch\\PN 16",
    u"Stahl\\Blindflansch\\PN 25",
    u"Stahl\\Blindflansch\\PN 40",
    u"Stahl\\Verteilerkörper\\Einkammer Stutzen Stange",
    u"Stahl\\Verteilerkörper\\Doppelkammer Stange",
    u"Stahl\\Verteilerkörper\\Doppelkammer Stutzen Stange",
    u"Stahl\\Stutzen\\Konischer Stutzen",
    u"Stahl\\Muffe\\Muffe",
    u"Stahl\\Muffe\\Entleerrohr",
    u"Stahl\\Stutzen\\Flanschstutzen\\PN 06",
    u"Stahl\\Stutzen\\Flanschstutzen\\PN 10",
    u"Stahl\\Stutzen\\Flanschstutzen\\PN 16",
    u"Stahl\\Stutzen\\Flanschstutzen\\PN 25",
    u"Stahl\\Stutzen\\Flanschstutzen\\PN 40",
    u"Stahl\\Stutzen\\Gewindestutzen",
    u"Stahl\\Stutzen\\Gewindestutzen konisch",
    u"Stahl\\Stutzen\\Ovalflansch",
    u"Edelstahl\\Endboden\\Einkammer",
    u"Edelstahl\\Endboden\\Ganz",
    u"Edelstahl\\Endboden\\Doppelk VL",
    u"Edelstahl\\Endboden\\Doppelk RL",
    u"Edelstahl\\Endboden\\Verschl VL",
    u"Edelstahl\\Endboden\\Verschl RL",
    u"Edelstahl\\Endboden\\TypQ",
    u"Edelstahl\\Endboden\\Klöpperboden",
    u"Edelstahl\\Endboden\\HYS-Endboden",
    u"Edelstahl\\Endboden\\HYS-Prallblech",
    u"Edelstahl\\Profil\\C-Profil",
    u"Edelstahl\\Profil\\U-Profil",
    u"Edelstahl\\Profil\\Vierkantrohr",
    u"Edelstahl\\Profil\\Winkelstahl",
    u"Edelstahl\\Profil\\Zwischenblech",
    u"Edelstahl\\Rohr\\Rohr",
    u"Edelstahl\\Rohr\\Rohr zum gewindeschneiden",
    u"Edelstahl\\Rohr\\Pressfitting",
    u"Edelstahl\\Rohr\\Zuganker",
    u"Edelstahl\\Rohrformteile\\Bögen\\Bauart 2S",
    u"Edelstahl\\Rohrformteile\\Bögen\\Bauart 3S",
    u"Edelstahl\\Rohrformteile\\Bögen\\Bauart 5S",
    u"Edelstahl\\Rohrformteile\\Reduzierung konzentrisch",
    u"Edelstahl\\Rohrformteile\\Sonderbogen",
    u"Edelstahl\\Sonstige\\Verschlußstopfen",
    u"Edelstahl\\Sonstige\\Zubehör",
    u"Edelstahl\\Blech\\Blechzuschnitt",
    u"Edelstahl\\Muffe\\Muffe",
    u"Edelstahl\\Muffe\\Entleerrohr",
    u"Edelstahl\\Stutzen\\Flanschstutzen\\PN 06",
    u"Edelstahl\\Stutzen\\Flanschstutzen\\PN 10",
    u"Edelstahl\\Stutzen\\Flanschstutzen\\PN 16",
    u"Edelstahl\\Stutzen\\Flanschstutzen\\PN 25",
    u"Edelstahl\\Stutzen\\Flanschstutzen\\PN 40",
    u"Edelstahl\\Stutzen\\Gewindestutzen",
    u"Edelstahl\\Vorschweißflansch\\PN 06",
    u"Edelstahl\\Vorschweißflansch\\PN 10",
    u"Edelstahl\\Vorschweißflansch\\PN 16",
    u"Edelstahl\\Vorschweißflansch\\PN 25",
    u"Edelstahl\\Vorschweißflansch\\PN 40",
    u"Edelstahl\\Losflansch\\PN 06",
    u"Edelstahl\\Losflansch\\PN 10",
    u"Edelstahl\\Losflansch\\PN 16",
    u"Edelstahl\\Losflansch\\PN 25",
    u"Edelstahl\\Losflansch\\PN 40",
    u"Edelstahl\\Blindflansch\\PN 06",
    u"Edelstahl\\Blindflansch\\PN 10",
    u"Edelstahl\\Blindflansch\\PN 16",
    u"Edelstahl\\Blindflansch\\PN 25",
    u"Edelstahl\\Blindflansch\\PN 40",
};

TEST_F(BauteilGrpTest, OneLegacyExportFillsEveryCatalogueListOfEveryMaterialGroup)
{
    // One entry per path carrying the keys of every class, so that each family finds what it
    // reads; the torispherical-head path once for each of its two head kinds. Materials and
    // dimensions come first, as the components link them.
    QString entries = u"<E Path=\"\\Grunddaten\\Werkstoffe\\Stahl\" ID=\"1\"><Name>S235JR</Name>"
                      u"<WerkstoffNr>1.0038</WerkstoffNr><Dichte>7,85</Dichte></E>\n"
                      u"<E Path=\"\\Grunddaten\\Werkstoffe\\Edelstahl\" ID=\"2\"><Name>1.4571</Name>"
                      u"<WerkstoffNr>1.4571</WerkstoffNr><Dichte>7,98</Dichte><Vorgabe>Ja</Vorgabe></E>\n"
                      u"<E Path=\"\\Grunddaten\\Dimensionen\\Rohr\" ID=\"3\"><Dim>50</Dim><RohrD>60,3</RohrD>"
                      u"<MinAbst>80</MinAbst><Dichtungsitz>1</Dichtungsitz><Nutbreite>8</Nutbreite>"
                      u"<Nuttiefe>1,6</Nuttiefe><MinWandstaerke>2,9</MinWandstaerke></E>\n"
                      u"<E Path=\"\\Grunddaten\\Dimensionen\\Gewinde\" ID=\"4\"><Dim>25</Dim><RohrD>33,7</RohrD>"
                      u"<MinAbst>60</MinAbst><Name>R 1</Name><D>33,249</D><D1>30,291</D1><D2>31,77</D2>"
                      u"<P>2,309</P><H1>1,479</H1></E>\n"_s;
    // One shared block of keys goes into each catalogue entry. DimensionID 3 and GewindeID 4 point
    // at the pipe and thread entries above, so changing those IDs means changing them here.
    const QString keys =
        u"<D>60,3</D><s>2,9</s><DimensionID>3</DimensionID><GewindeID>4</GewindeID><SonderKonsole>Nein</SonderKonsole>"
        u"<R>76</R><SchenkelA>50</SchenkelA><SchenkelB>70</SchenkelB><H>100</H><D2>48,3</D2><DimensionID2>3</DimensionID2>"
        u"<L1>200</L1><L2>100</L2><S2>2,6</S2><Hk>30</Hk><H1>50</H1><MaxDruck>6</MaxDruck><B>200</B><R1>10</R1>"
        u"<R2>20</R2><D1>33,7</D1><X1>50</X1><Y1>50</Y1><X2>150</X2><Y2>50</Y2><FaseBreite>3</FaseBreite>"
        u"<FaseWinkel>45</FaseWinkel><Individuell>Nein</Individuell><Dicke>130</Dicke><Bs>25</Bs><f>1</f>"
        u"<L>1000</L><Dk>48,3</Dk><Da>56</Da><Ha>3</Ha><Stutzen>Ja</Stutzen><DIN>Ja</DIN><Hg>20</Hg>"
        u"<FlanschID>0</FlanschID><RohrID>0</RohrID><Hr>100</Hr><Einheit>2</Einheit><Ergiebigkeit>8,5</Ergiebigkeit>"
        u"<Dg>33,7</Dg><Lg>15</Lg><Sa>41</Sa>"_s;
    std::vector<std::pair<QString, QString>> expected; // article number, path below "\Bauteile\"
    // Appends one entry to the export and records what must come back for it. The ID is 100 plus
    // the number of entries so far, so the first gets 100 and the article number A100.
    const auto add = [&](const QString& rel, const QString& extra) {
        const int id = 100 + int(expected.size());
        // Materials 1 and 2 are the IDs of the steel and stainless entries above; other paths get
        // 0. Testing the start of the path keeps "Edelstahl" from being taken for "Stahl".
        const int werkstoff = rel.startsWith(u"Stahl\\"_s) ? 1 : rel.startsWith(u"Edelstahl\\"_s) ? 2 : 0;
        // The last arg call takes two strings and fills %4 and %5 in one pass, so the text of keys
        // is not scanned for further place markers.
        entries += u"<E Path=\"\\Bauteile\\%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>%3</WerkstoffID>"
                   u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                   u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                   u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                   u"<EPreis>1</EPreis><FPreis>0</FPreis><Gewicht>2</Gewicht>%4%5</E>\n"_s.arg(rel)
                       .arg(id)
                       .arg(werkstoff)
                       .arg(keys, extra);
        // Must come after id is computed, since the size of expected drives the next ID.
        expected.emplace_back(u"A%1"_s.arg(id), rel);
    };
    for (const char16_t* p : kLegacyCataloguePaths) {
        const QString rel = QString::fromUtf16(p);
        // The path occurs under steel and under stainless, so the export gets two entries more
        // than the table has paths.
        if (rel.endsWith(u"Klöpperboden"_s)) {
            add(rel, u"<RundEndbTyp>0</RundEndbTyp>"_s);
            add(rel, u"<RundEndbTyp>1</RundEndbTyp>"_s);
        } else {
            add(rel, QString());
        }
    }
    const QString file = m_dir.filePath(u"export.xml"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    std::unique_ptr<TTDB40> imported = ImportTDB30(file);
    TTDBBauteilGrp& grp = *imported->Root()->BauteilGrp();
    const TWerkstoffGrp& ws = *imported->Root()->BasicGrp()->WerkstoffGrp();

    std::map<QString, TTDBBauteil*> byNr;
    // The second member of emplace's result is false when the article number is already in the
    // map, so a component visited twice or two components sharing a number fail here.
    grp.IterateBauteil([&](TTDBBauteil* b, bool&) { EXPECT_TRUE(byNr.emplace(b->ArtikelNr(), b).second); });
    // Equal sizes mean that no entry was lost and none was added; with the lookup by number below,
    // each entry is matched to exactly one component.
    ASSERT_EQ(byNr.size(), expected.size());
    // Collects the parent list of each component; insert reports false for a list seen before. The
    // two head entries of a material share a path but must also end in separate lists.
    std::set<const TNLCustomNode*> lists;
    for (const auto& [nr, rel] : expected) {
        SCOPED_TRACE(rel.toStdString());
        const auto it = byNr.find(nr);
        ASSERT_NE(it, byNr.end());
        TTDBBauteil* b = it->second;
        // Every path fills a list of its own, inside the group of the path's material.
        EXPECT_TRUE(lists.insert(b->Parent()).second);
        if (rel.startsWith(u"Stahl\\"_s)) {
            EXPECT_TRUE(b->IsParent(grp.StahlBauteilGrp()));
            // The export has a single steel material, so item 0 is the one that WerkstoffID 1
            // named.
            EXPECT_EQ(b->WerkstoffLink()->Obj(), ws.StahlList()->GetListItem(0));
        } else if (rel.startsWith(u"Edelstahl\\"_s)) {
            EXPECT_TRUE(b->IsParent(grp.EdelStahlBauteilGrp()));
            EXPECT_EQ(b->WerkstoffLink()->Obj(), ws.EdelStahlList()->GetListItem(0));
        } else {
            // These entries were written with WerkstoffID 0, so no material link is checked.
            EXPECT_TRUE(b->IsParent(grp.SonstBauteilGrp()));
        }
    }
    // The head kind decides between the torispherical and the flat-domed list.
    for (TBauEndbodenGrp* endb : {grp.StahlBauteilGrp()->EndbodenGrp(), grp.EdelStahlBauteilGrp()->EndbodenGrp()}) {
        // Both counts are settled first, as item 0 of each list is read below.
        ASSERT_EQ(endb->KloepperbList()->GetCount(), 1);
        ASSERT_EQ(endb->FlachgewList()->GetCount(), 1);
        // Type 0 is added right before type 1 and so has the lower number: in steel they are A119
        // and A120, and the smaller one must be in KloepperbList. Comparing them as text works
        // because the IDs all have three digits.
        EXPECT_LT(endb->KloepperbList()->GetListItem(0)->ArtikelNr(), endb->FlachgewList()->GetListItem(0)->ArtikelNr());
    }
}

} // namespace
} // namespace tdb40::test
