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
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A distributor whose sections' lengths the test sets.
class AusgabeVerteiler : public Tk40Verteiler {
    NL_OBJECT(AusgabeVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo& VerAbschnittClass() const override { return nlib::TypeOf<TestAbschnitt>(); }
};

NL_REGISTER_CLASS(AusgabeVerteiler, "K40AusgabeVerteilerTest") {}

void RegisterAusgabeVerteilerTestTypes() { kp7test::RegisterSamplePhase<AusgabeVerteiler>(u"K40AusgabeVerteilerTest"); }

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

class K40AusgabeVerteiler : public DemoTDBFixture {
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
    bool Change(const std::function<void()>& change)
    {
        dialog.Seen.clear();
        TNLSuperValue::BeginUpdate(&modul);
        change();
        return TNLSuperValue::EndUpdate();
    }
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
    auto* p = modul.AddChild<AusgabeVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    ASSERT_TRUE(Change([&] { p->FirstVerAbschnitt()->GetSVLaenge()->SetTypedValue(1500); })) << Seen();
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
    // of the default kerf, its weight the tube's weight per metre times that length; then the two
    // caps, 200 x 200 x 16 mm of steel.
    Tk40ArtikelList* stueck = material->Stueckliste();
    ASSERT_EQ(stueck->GetCount(), 2) << Dump(stueck).toStdString();
    Tk40Artikel* rohr = stueck->Artikel(0);
    TTDBBauteil* teil = rohr->GetTDBBauteil();
    ASSERT_NE(teil, nullptr);
    const double kerf = material->GetDefaultSchnittBreite();
    const double laenge = rohrLaenge + kerf;
    EXPECT_EQ(rohr->GetAnzahlText(), u"1"_s);
    EXPECT_EQ(rohr->GetGroesseText(), QString::number(laenge, 'f', 0) + u" mm"_s);
    const double kgProMeter = teil->SpezifischesGewicht().ValueAs(u"kg/m");
    ASSERT_GT(kgProMeter, 0);
    EXPECT_NEAR(rohr->GetGesamtGewicht().ValueAs(u"kg"), kgProMeter * laenge / 1000, 1e-9);
    Tk40Artikel* kappen = stueck->Artikel(1);
    ASSERT_NE(kappen->GetTDBBauteil(), nullptr);
    EXPECT_EQ(kappen->GetTDBBauteil()->ArtikelNr(), u"DEMO-EBO-Q-S-200x200x16"_s);
    EXPECT_EQ(kappen->GetAnzahlText(), u"2"_s);
    const double kappenKg = 2 * 0.2 * 0.2 * (kappe / 1000) * 7850;
    EXPECT_NEAR(kappen->GetGesamtGewicht().ValueAs(u"kg"), kappenKg, 1e-9);
    EXPECT_TRUE(material->GetSummeGewichtValid());
    EXPECT_NEAR(material->GetSummeGewicht().ValueAs(u"kg"), kgProMeter * laenge / 1000 + kappenKg, 1e-9);

    // The saw list: the tube sawn between the caps.
    Tk40ArtikelList* saege = material->Saegeliste();
    ASSERT_EQ(saege->GetCount(), 1) << Dump(saege).toStdString();
    EXPECT_EQ(saege->Artikel(0)->GetTDBBauteil(), teil);
    EXPECT_EQ(saege->Artikel(0)->GetGroesseText(), u"1468 mm"_s);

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

} // namespace
} // namespace k40::test
