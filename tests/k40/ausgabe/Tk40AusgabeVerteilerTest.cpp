// End to end: a distributor planned on the demo parts database yields its cut list, parts list,
// saw list and total weight, and its output group saved and read back gives the same lists.

#include "k40/K40Fixtures.h"
#include "tdb40/TDB40File.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/TK40FertProfilzuschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

class K40AusgabeVerteiler : public DemoTDBFixture, public kp7test::ModelChanges {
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
    static QString Dump(Tk40ArtikelList* AList)
    {
        QStringList lines;
        for (int32_t i = 0; i < AList->GetCount(); ++i) {
            Tk40Artikel* a = AList->Artikel(i);
            lines << (a->GetTDBBauteil() ? a->GetTDBBauteil()->ArtikelNr() : u"-"_s) + u" "_s + a->GetAnzahlText() + u" x "_s +
                         a->GetGroesseText() + u" = "_s + a->GetGesamtText() + u" "_s + a->GetGesamtGewichtText();
        }
        return lines.join(u'\n');
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

TEST_F(K40AusgabeVerteiler, ASingleChamberDistributorsCutListPartsSawListAndWeight)
{
    // The program's single chamber (EK-200), its section made 1500 long by one top-row nozzle
    // 400 from its start and the end distance.
    Tk40Verteiler* p = RealVerteiler(modul, TVerteilerTyp::vtEinkammer, u"EK-200"_s);
    ASSERT_NE(p, nullptr) << Seen();
    auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->FirstVerAbschnitt());
    ASSERT_NE(a, nullptr);
    const nlib::TypeInfo* klasse = nullptr;
    ASSERT_TRUE(a->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) && klasse);
    ASSERT_TRUE(Change([&] {
        a->GetSVPrimaryList()->Insert(0, klasse);
        Tk40AbstandStutzenList* row = a->GetPrimaryList();
        row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
        row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(1100);
    })) << Seen();
    ASSERT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), 1500);
    Tk40AusgabeGrp* grp = modul.AusgabeGrp();
    Tk40MaterialAusgabeGrp* material = grp->MaterialAusgabeGrp();

    // The chamber is closed at both ends by a square end cap of 16 mm plate on the tube's face,
    // so the tube is the section's length less both caps.
    const double kappe = 16;
    const double rohrLaenge = 1500 - 2 * kappe;

    // The cut list: one chain of the one chamber, the chamber piece between the caps, cut square.
    TK40FertProfilzuschnitt* zuschnitt = grp->AusgabeFertigung()->Profilzuschnitt();
    ASSERT_EQ(zuschnitt->GetCount(), 1);
    EXPECT_EQ(zuschnitt->GetListItem(0)->GetName(), u"Kammer 1 Abschn A"_s);
    ASSERT_EQ(zuschnitt->GetListItem(0)->GetCount(), 1);
    EXPECT_EQ(zuschnitt->GetListItem(0)->GetListItem(0)->GetName(), u"Kammer 1468mm 0° XZ"_s);
    EXPECT_DOUBLE_EQ(zuschnitt->GetListItem(0)->GetGesamtLaenge(), rohrLaenge);

    // The parts list: the chamber tube of the chosen single chamber, its length and one saw cut
    // of the default kerf, its weight the tube's weight per metre times that length; the two
    // caps, 200 x 200 x 16 mm of steel; then the nozzle's and the drain's parts. The total is
    // every line's weight.
    Tk40ArtikelList* stueck = material->Stueckliste();
    Tk40Kammer* kammer = p->GetKammerList()->GetListItem(0);
    TTDBBauteil* teil = kammer->Profil();
    ASSERT_NE(teil, nullptr);
    auto zeile = [&](const QString& AArtikelNr) -> Tk40Artikel* {
        for (int32_t i = 0; i < stueck->GetCount(); ++i)
            if (stueck->Artikel(i)->GetArtikelNr() == AArtikelNr)
                return stueck->Artikel(i);
        return nullptr;
    };
    ASSERT_GT(stueck->GetCount(), 2) << Dump(stueck).toStdString();
    Tk40Artikel* rohr = stueck->Artikel(0);
    EXPECT_EQ(rohr->GetTDBBauteil(), teil) << Dump(stueck).toStdString();
    const double kerf = material->GetDefaultSchnittBreite();
    const double laenge = rohrLaenge + kerf;
    EXPECT_EQ(rohr->GetAnzahlText(), u"1"_s);
    EXPECT_EQ(rohr->GetGroesseText(), QString::number(laenge, 'f', 0) + u" mm"_s);
    const double kgProMeter = teil->SpezifischesGewicht().ValueAs(u"kg/m");
    ASSERT_GT(kgProMeter, 0);
    EXPECT_NEAR(rohr->GetGesamtGewicht().ValueAs(u"kg"), kgProMeter * laenge / 1000, 1e-9);
    Tk40Artikel* kappen = zeile(u"DEMO-EBO-Q-S-200x200x16"_s);
    ASSERT_NE(kappen, nullptr) << Dump(stueck).toStdString();
    EXPECT_EQ(kappen->GetAnzahlText(), u"2"_s);
    const double kappenKg = 2 * 0.2 * 0.2 * (kappe / 1000) * 7850;
    EXPECT_NEAR(kappen->GetGesamtGewicht().ValueAs(u"kg"), kappenKg, 1e-9);
    double summe = 0;
    for (int32_t i = 0; i < stueck->GetCount(); ++i)
        summe += stueck->Artikel(i)->GetGesamtGewicht().ValueAs(u"kg");
    EXPECT_TRUE(material->GetSummeGewichtValid());
    EXPECT_NEAR(material->GetSummeGewicht().ValueAs(u"kg"), summe, 1e-9);

    // The saw list: the tube sawn between the caps.
    Tk40ArtikelList* saege = material->Saegeliste();
    bool gesaegt = false;
    for (int32_t i = 0; i < saege->GetCount(); ++i)
        gesaegt = gesaegt || (saege->Artikel(i)->GetTDBBauteil() == teil && saege->Artikel(i)->GetGroesseText() == u"1468 mm"_s);
    EXPECT_TRUE(gesaegt) << Dump(saege).toStdString();

    // Saved and read back, the output group gives the same lists.
    const QString vorher = Dump(stueck) + u"|"_s + Dump(saege) + u"|"_s + Dump(material->ProductArtikelList());
    const QByteArray bytes = nlib::test::SaveBytes(grp);
    auto zurueckGrp = std::make_unique<Tk40AusgabeGrp>(&modul);
    Tk40AusgabeGrp* zurueck = zurueckGrp.get();
    nlib::test::LoadBytes(bytes, zurueck);
    Tk40MaterialAusgabeGrp* gelesen = zurueck->MaterialAusgabeGrp();
    EXPECT_EQ((Dump(gelesen->Stueckliste()) + u"|"_s + Dump(gelesen->Saegeliste()) + u"|"_s +
               Dump(gelesen->ProductArtikelList()))
                  .toStdString(),
              vorher.toStdString());
    ASSERT_EQ(zurueck->AusgabeFertigung()->Profilzuschnitt()->GetCount(), 1);
    EXPECT_EQ(zurueck->AusgabeFertigung()->Profilzuschnitt()->GetListItem(0)->GetName(), u"Kammer 1 Abschn A"_s);
}


TEST_F(K40AusgabeVerteiler, TwoSectionsHandInTheirChambersEndsAndNozzlesOnceUnderTheirIndex)
{
    // A double-chamber distributor of two sections (an angle link between them), two flanged
    // nozzles on top of the first, three on the second; each section has a drain per chamber.
    auto* p = modul.AddChild<Tk40Verteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
    ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
    const int32_t stutzen[2] = {2, 3};
    ASSERT_TRUE(Change([&] {
        for (int32_t s = 0; s < 2; ++s) {
            auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(s));
            ASSERT_NE(a, nullptr);
            for (int32_t i = 0; i < stutzen[s]; ++i) {
                auto* n = static_cast<Tk40Stutzen*>(a->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>()));
                n->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
            }
        }
    })) << Seen();
    Tk40MaterialAusgabeGrp* material = modul.AusgabeGrp()->MaterialAusgabeGrp();
    Tk40ArtikelList* product = material->ProductArtikelList();
    const double kerf = material->GetDefaultSchnittBreite();
    ASSERT_GT(kerf, 0);

    // Per section: how often each part was handed in, and no article without a part or with a
    // count or length of zero or less.
    std::map<std::pair<int32_t, QString>, int32_t> anzahl;
    std::map<int32_t, double> gewicht;
    for (int32_t i = 0; i < product->GetCount(); ++i) {
        Tk40Artikel* a = product->Artikel(i);
        ASSERT_NE(a->GetTDBBauteil(), nullptr) << a->GetSource().toStdString();
        EXPECT_GT(a->GetAnzahl(), 0) << a->GetSource().toStdString();
        if (a->GetGroesse().UnitExpr.AsText() == u"mm")
            EXPECT_GT(a->GetGroesse().Value, 0) << a->GetSource().toStdString();
        anzahl[{a->GetAbschnIndex(), a->GetArtikelNr()}] += a->GetAnzahl();
        gewicht[a->GetAbschnIndex()] += a->GetGesamtGewicht().ValueAs(u"kg");
    }
    const QString flansch = u"DEMO-EN1092-11-S-PN6-DN10"_s, muffe = u"DEMO-MUFFE-S-DN15-20"_s,
                  profil = u"DEMO-EN10162-S-C120x120x5,0"_s, wand = u"DEMO-EN10058-S-120x6"_s,
                  endeVL = u"DEMO-EBO-DKVL-S-120x120x10"_s, endeRL = u"DEMO-EBO-DKRL-S-120x120x10"_s;
    for (int32_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ((anzahl[{s, flansch}]), stutzen[s]) << "one flange per nozzle, under its section";
        EXPECT_EQ((anzahl[{s, muffe}]), 2) << "one socket per drain";
        EXPECT_EQ((anzahl[{s, profil}]), 2) << "one profile per chamber";
        EXPECT_EQ((anzahl[{s, wand}]), 1) << "one dividing wall per section";
        EXPECT_EQ((anzahl[{s, endeVL}]), 1) << "each chamber closed once at the product's outer end";
        EXPECT_EQ((anzahl[{s, endeRL}]), 1);
    }
    EXPECT_EQ(anzahl.count({-1, flansch}), 0u) << "nothing of a section is handed in outside the walk's index";

    // The chamber profiles: the first section's is mitred at the angle link (-45°), the second's
    // at its start (45°) and cut straight at the product's end; a mitre's kerf is the default
    // kerf over cos 45°.
    const double c45 = std::cos(std::numbers::pi / 4);
    double profilLaenge[2] = {0, 0};
    for (int32_t i = 0; i < product->GetCount(); ++i) {
        Tk40Artikel* a = product->Artikel(i);
        if (a->GetArtikelNr() != profil)
            continue;
        const int32_t s = a->GetAbschnIndex();
        profilLaenge[s] = a->GetGroesse().ValueAs(u"mm");
        ASSERT_GE(a->JobList()->GetCount(), 1);
        EXPECT_EQ(a->JobList()->Job(0)->GetName(),
                  nlib::Format(u"Sägen %.2f mm Gehrung horizontal %s°", {profilLaenge[s], QString::fromUtf16(s == 0 ? u"-45" : u"45")}));
        EXPECT_NEAR(a->GetGesamt().ValueAs(u"mm"), profilLaenge[s] + kerf / c45 + (s == 1 ? kerf : 0), 1e-9);
    }
    ASSERT_GT(profilLaenge[0], 0);
    ASSERT_GT(profilLaenge[1], profilLaenge[0]) << "the second section carries one nozzle more";

    // The parts list across sections: counts added, the profiles' lengths with their kerfs.
    Tk40ArtikelList* stueck = material->Stueckliste();
    auto zeile = [&](const QString& AArtikelNr) -> Tk40Artikel* {
        for (int32_t i = 0; i < stueck->GetCount(); ++i)
            if (stueck->Artikel(i)->GetArtikelNr() == AArtikelNr)
                return stueck->Artikel(i);
        return nullptr;
    };
    for (auto [nr, n] : {std::pair{flansch, 5}, std::pair{muffe, 4}, std::pair{endeVL, 2}, std::pair{endeRL, 2}}) {
        Tk40Artikel* z = zeile(nr);
        ASSERT_NE(z, nullptr) << nr.toStdString();
        EXPECT_EQ(z->GetAnzahl(), n) << nr.toStdString();
        EXPECT_EQ(z->GetAbschnIndex(), -1);
    }
    Tk40Artikel* profile = zeile(profil);
    ASSERT_NE(profile, nullptr);
    const double profileGesamt = 2 * (profilLaenge[0] + kerf / c45) + 2 * (profilLaenge[1] + kerf / c45 + kerf);
    EXPECT_NEAR(profile->GetGesamt().ValueAs(u"mm"), profileGesamt, 1e-6);

    // The calculation list keeps the sections apart; the total weight is the handed-in weight
    // plus the part additions, all of them weighed.
    Tk40ArtikelList* kalk = material->Kalkulationliste();
    std::map<int32_t, double> kalkGewicht;
    for (int32_t i = 0; i < kalk->GetCount(); ++i)
        kalkGewicht[kalk->Artikel(i)->GetAbschnIndex()] += kalk->Artikel(i)->GetGesamtGewicht().ValueAs(u"kg");
    Tk40ArtikelList* zugabe = material->BauZugabeArtikelList();
    std::map<int32_t, double> zugabeGewicht;
    for (int32_t i = 0; i < zugabe->GetCount(); ++i)
        zugabeGewicht[zugabe->Artikel(i)->GetAbschnIndex()] += zugabe->Artikel(i)->GetGesamtGewicht().ValueAs(u"kg");
    for (int32_t s = 0; s < 2; ++s)
        EXPECT_NEAR(kalkGewicht[s], gewicht[s] + zugabeGewicht[s], 1e-9) << s;
    EXPECT_TRUE(material->GetSummeGewichtValid());
    EXPECT_NEAR(material->GetSummeGewicht().ValueAs(u"kg"),
                gewicht[0] + gewicht[1] + zugabeGewicht[0] + zugabeGewicht[1] + gewicht[-1] + zugabeGewicht[-1], 1e-9);
}

} // namespace
} // namespace k40::test
