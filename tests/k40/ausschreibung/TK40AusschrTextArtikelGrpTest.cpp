// The tender-text article group of a distributor module on the demo parts database: accessory
// records, the recalculation protocol, the distributor article and its accessories, and the
// module's tender text.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpVer.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/ProcessSlot.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A distributor with test sections and a first primary list as the test sets it.
class AuTxtVerteiler : public Tk40Verteiler {
    NL_OBJECT(AuTxtVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo& VerAbschnittClass() const override { return nlib::TypeOf<TestAbschnitt>(); }
};

/// The distributor's group with air pots below primary nozzles as the test gives them (size
/// value, count), since the nozzles carry no build-up columns yet.
class AuTxtGrpVer : public TK40AusschrTextArtikelGrpVer {
    NL_OBJECT(AuTxtGrpVer, TK40AusschrTextArtikelGrpVer)
public:
    using TK40AusschrTextArtikelGrpVer::TK40AusschrTextArtikelGrpVer;
    std::vector<std::pair<int32_t, int32_t>> Toepfe;
    int32_t Berechnungen = 0;
    void CalculateAutoArtikelList() override
    {
        ++Berechnungen;
        TK40AusschrTextArtikelGrpVer::CalculateAutoArtikelList();
    }

protected:
    std::vector<std::pair<int32_t, int32_t>> LufttopfStutzen() const override { return Toepfe; }
};

NL_REGISTER_CLASS(AuTxtVerteiler, "K40AusschrTextArtikelGrpTest") {}
NL_REGISTER_CLASS(AuTxtGrpVer, "K40AusschrTextArtikelGrpTest") {}

void RegisterAusschrTextArtikelGrpTestTypes()
{
    kp7test::RegisterSamplePhase<AuTxtVerteiler, AuTxtGrpVer>(u"K40AusschrTextArtikelGrpTest");
}

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

TEST(K40AUTextZubehoerRec, UserAmountAutoModeAndReadOnly)
{
    TK40AUTextZubehoerRec rec;
    rec.Init(104);
    EXPECT_EQ(rec.FTag, 104);
    EXPECT_FALSE(rec.FActive);
    EXPECT_TRUE(rec.FAmountAutoMode);
    EXPECT_TRUE(rec.FAmountReadOnly);
    rec.FDefaultAmount = 3;
    rec.SetUserAmount(7);
    EXPECT_EQ(rec.Amount(), 3) << "read-only: the computed amount";
    rec.FAmountReadOnly = false;
    EXPECT_EQ(rec.Amount(), 7);
    EXPECT_FALSE(rec.FAmountAutoMode);
    rec.SetAmountAutoMode(true);
    EXPECT_EQ(rec.Amount(), 3);
    EXPECT_EQ(rec.FUserAmount, 3) << "auto mode copies the computed amount";
    // Clear forgets what the product gave, never the user's choice.
    rec.FActive = true;
    rec.SetUserAmount(9);
    rec.SetName(u"Bez.Schilder"_s);
    rec.FVisible = true;
    rec.Clear();
    EXPECT_TRUE(rec.GetName().isEmpty());
    EXPECT_FALSE(rec.FVisible);
    EXPECT_TRUE(rec.FEnabled);
    EXPECT_EQ(rec.FDefaultAmount, 0);
    EXPECT_TRUE(rec.FActive);
    EXPECT_EQ(rec.FUserAmount, 9);
    EXPECT_FALSE(rec.FAmountAutoMode);
}

class K40AusschrTextArtikelGrp : public DemoTDBFixture {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        modul.SetProductTyp(Tk40ProductTyp::Verteiler);
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        // Our own templates: the distributor names its article number and size, every accessory
        // names its number.
        TAuTxtLanguage* de = katalog.LanguageList()->De();
        TAuTxtItem* dk = de->WSHeizungsverteiler()->Stahl()->Doppelkammer();
        dk->SetDefineKurz(u"Verteiler parProdGroesse  beginEdelstahl  V4A  endEdelstahl  parArtikelnr"_s);
        dk->SetDefineLang(u"Heizungsverteiler als Doppelkammer aus Stahl, parOberflaeche, Abgänge parAnzahlAbgaenge"_s);
        de->Zubehoer()->Bezeichnungsschild()->SetDefineKurz(u"Schild parArtikelnr"_s);
        de->Zubehoer()->Bezeichnungsschild()->SetDefineLang(u"Bezeichnungsschild graviert"_s);
        de->Zubehoer()->Lufttopf()->SetDefineKurz(u"Lufttopf parLufttopfDim parLufttopfVolumen"_s);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    AuTxtVerteiler* Neu()
    {
        auto* p = modul.AddChild<AuTxtVerteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        return p;
    }
    bool Change(const std::function<void()>& change)
    {
        dialog.Seen.clear();
        TNLSuperValue::BeginUpdate(&modul);
        change();
        return TNLSuperValue::EndUpdate();
    }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    TK40AusschreibungstextGrp* Texte() { return modul.AusgabeGrp()->AusschreibungstextGrp(); }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    TAusschreibungsText katalog;
    nlib::ScopedSlot<TAusschreibungsText*> installiert{AusschreibungsTextSlot(), &katalog};
};

TEST_F(K40AusschrTextArtikelGrp, ADistributorModuleMakesTheDistributorsGroupOnce)
{
    Neu();
    TK40AusschreibungstextGrp* texte = Texte();
    EXPECT_EQ(texte->GetName(), u"Ausschreibungstext"_s);
    EXPECT_EQ(texte->GetItem(0), nullptr) << "no group before it is asked for";
    TK40AusschrTextArtikelGrp* grp = texte->ArtikelGrp();
    ASSERT_NE(dynamic_cast<TK40AusschrTextArtikelGrpVer*>(grp), nullptr);
    EXPECT_EQ(texte->ArtikelGrp(), grp);
    EXPECT_EQ(grp->GetName(), u"Artikel"_s);
    EXPECT_EQ(grp->AutoArtikelList()->GetName(), u"Artikelliste"_s);
    EXPECT_EQ(grp->ExtraArtikelList()->GetName(), u"Zusatz Artikelliste"_s);
    EXPECT_TRUE(grp->ZubehoerValid());
    EXPECT_TRUE(grp->AutoArtikelValid());

    TestModul anderes;
    anderes.SetProductTyp(Tk40ProductTyp::Entleerrinne);
    EXPECT_EQ(anderes.AusgabeGrp()->AusschreibungstextGrp()->ArtikelGrp(), nullptr);
    EXPECT_TRUE(anderes.AusgabeGrp()->AusschreibungstextGrp()->GetAUText({Tk40AUTextVersion::Kurz}).isEmpty());
    TK40AusschreibungstextGrp allein;
    EXPECT_THROW(allein.ArtikelGrp(), nlib::EAssertionFailed);
}

TEST_F(K40AusschrTextArtikelGrp, TheDistributorArticleCarriesItsNumberDesignationAndTexts)
{
    AuTxtVerteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->FirstVerAbschnitt()->GetSVLaenge()->SetTypedValue(2400); })) << Seen();
    TK40AusschrTextArtikelGrp* grp = Texte()->ArtikelGrp();
    ASSERT_GE(grp->AutoArtikelList()->GetCount(), 1);
    TK40AusschrTextArtikel* a = grp->AutoArtikelList()->Artikel(0);
    EXPECT_EQ(a->ArtikelTyp(), TArtikelTyp::atVerteiler);
    EXPECT_EQ(a->Anzahl(), 1);
    EXPECT_EQ(a->ArtikelNr(), p->GetArtikelNr());
    EXPECT_EQ(a->Bezeichnung(), p->GetArtikelBez());
    EXPECT_DOUBLE_EQ(a->Groesse(), 2400);
    EXPECT_EQ(a->Tag(), 0);
    EXPECT_EQ(a->AuTxtKurz(), u"Verteiler DK-2  "_s + p->GetArtikelNr()) << "the stainless section cut";
    const QString lang = a->AuTxtLang();
    EXPECT_TRUE(lang.startsWith(u"Heizungsverteiler als Doppelkammer aus"_s)) << lang.toStdString();
    // The chamber length line follows the template when the section list offers nozzle totals.
    if (p->GetAbschnittList()->GetStutzenSummenIntf())
        EXPECT_TRUE(lang.contains(u"\r\n\r\n   2,40 m  Länge der Verteilerkammer\r\n"_s)) << lang.toStdString();
}

TEST_F(K40AusschrTextArtikelGrp, NamePlatesAreOfferedInLotsAndTheUsersAmountStays)
{
    AuTxtVerteiler* p = Neu();
    auto* grp = static_cast<TK40AusschrTextArtikelGrpVer*>(Texte()->ArtikelGrp());
    TK40AUTextZubehoerRec* schild = grp->Zubehoer(TK40AusschrTextArtikelGrpVer::kBezSchilder);
    // The demo plates come in lots of 10.
    EXPECT_TRUE(schild->FVisible);
    EXPECT_EQ(schild->GetName(), u"Bez.Schilder (á 10 St.)"_s);
    EXPECT_FALSE(schild->FAmountReadOnly);
    EXPECT_EQ(grp->GetZubehoerAmount(104), 0) << "no nozzles: no plates";
    std::vector<int32_t> tags;
    grp->IterateAUTextZubehoerRec([&](TK40AUTextZubehoerRec* r) { tags.push_back(r->FTag); });
    EXPECT_EQ(tags, std::vector<int32_t>({103, 104})) << "only what the distributor offers: DK-2 has a drain trough";

    grp->SetZubehoerActive(104, true);
    grp->SetZubehoerAmount(104, 5);
    EXPECT_FALSE(grp->GetZubehoerAmountAutoMode(104));
    EXPECT_FALSE(grp->AutoArtikelValid());
    grp->Execute();
    ASSERT_EQ(grp->AutoArtikelList()->GetCount(), 2);
    TK40AusschrTextArtikel* a = grp->AutoArtikelList()->Artikel(1);
    EXPECT_EQ(a->Anzahl(), 5);
    EXPECT_EQ(a->Bezeichnung(), u"Bez.Schilder (á 10 St.)"_s);
    const QString schildNr = p->GetTDBQuerry()->FindBezeichnungsschild()->ArtikelNr();
    EXPECT_TRUE(schildNr.endsWith(u"SCHILD-100x60"_s)) << schildNr.toStdString();
    EXPECT_EQ(a->ArtikelNr(), schildNr);
    EXPECT_EQ(a->AuTxtKurz(), u"Schild "_s + schildNr);
    EXPECT_EQ(a->Tag(), 104);
    EXPECT_FALSE(a->ReadOnly());

    // A change of the model clears the outputs: the accessories are recalculated, the user's
    // choice and amount stay.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(8); })) << Seen();
    EXPECT_FALSE(grp->ZubehoerValid());
    EXPECT_EQ(Texte()->ArtikelGrp(), grp);
    EXPECT_TRUE(grp->GetZubehoerActive(104));
    EXPECT_EQ(grp->AutoArtikelList()->Artikel(1)->Anzahl(), 5);
    grp->SetZubehoerAmountAutoMode(104, true);
    grp->Execute();
    EXPECT_EQ(grp->AutoArtikelList()->Artikel(1)->Anzahl(), 0);
    // Tags the distributor does not know keep the base answers.
    EXPECT_FALSE(grp->GetZubehoerActive(201));
    EXPECT_EQ(grp->GetZubehoerAmount(101), 0);
    EXPECT_TRUE(grp->GetZubehoerAmountAutoMode(101));
}

TEST_F(K40AusschrTextArtikelGrp, ExecuteCalculatesOnceAndTheWalkStopsBeforeTheExtraArticles)
{
    Neu();
    // A group of the test's class below the module's tender-text output.
    AuTxtGrpVer grp(Texte());
    grp.Execute();
    grp.Execute();
    EXPECT_EQ(grp.Berechnungen, 1);
    grp.SetZubehoerActive(104, false);
    grp.Execute();
    EXPECT_EQ(grp.Berechnungen, 2) << "an accessory change rebuilds the articles";
    EXPECT_TRUE(grp.ZubehoerValid());
    grp.Clear();
    grp.Execute();
    EXPECT_EQ(grp.Berechnungen, 3);

    grp.ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 2, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                       QString(), QString(), 0);
    QStringList gesehen;
    EXPECT_FALSE(grp.IterateAusschrTextArtikel([&](TK40AusschrTextArtikel* a, bool& stop) {
        gesehen << a->ArtikelNr();
        stop = true;
    }));
    EXPECT_EQ(gesehen.size(), 1);
    gesehen.clear();
    EXPECT_TRUE(grp.IterateAusschrTextArtikel([&](TK40AusschrTextArtikel* a, bool&) { gesehen << a->ArtikelNr(); }));
    ASSERT_EQ(gesehen.size(), 2);
    EXPECT_EQ(gesehen.last(), u"X-1"_s) << "extra articles after the automatic ones";
    // A recalculation never touches the extra articles.
    grp.Clear();
    grp.Execute();
    EXPECT_EQ(grp.ExtraArtikelList()->GetCount(), 1);
}

TEST_F(K40AusschrTextArtikelGrp, AirPotsComeInTheOrderTheirPartsWereFirstFound)
{
    Neu();
    // The demo air pots all fit connection value 15; here each fits its own size.
    TBauLufttopfLinkList* toepfe = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ZubehoerGrp()->LufttopfList();
    std::vector<std::pair<TBauLufttopf*, int32_t>> vorher;
    for (int32_t i = 0; i < toepfe->GetCount(); ++i) {
        auto* t = dynamic_cast<TBauLufttopf*>(toepfe->GetItem(i));
        vorher.emplace_back(t, t->AnschlussWert());
        t->SetAnschlussWert(t->ArtikelNr().endsWith(u"DN50"_s) ? 50 : t->ArtikelNr().endsWith(u"DN80"_s) ? 80 : 100);
    }
    struct Zurueck {
        std::vector<std::pair<TBauLufttopf*, int32_t>>& Werte;
        ~Zurueck()
        {
            for (auto& [t, w] : Werte)
                t->SetAnschlussWert(w);
        }
    } zurueck{vorher};
    AuTxtGrpVer grp(Texte());
    // Nozzles of size 80, 50, 80 with one, two and one air pots.
    grp.Toepfe = {{80, 1}, {50, 2}, {80, 1}, {65, 0}};
    grp.Execute();
    TK40AUTextZubehoerRec* rec = grp.Zubehoer(TK40AusschrTextArtikelGrpVer::kLufttoepfe);
    EXPECT_TRUE(rec->FVisible);
    EXPECT_EQ(rec->GetName(), u"Lufttopf"_s);
    grp.SetZubehoerActive(105, true);
    grp.Execute();
    ASSERT_EQ(grp.AutoArtikelList()->GetCount(), 3) << "the distributor and two air pots";
    TK40AusschrTextArtikel* dn80 = grp.AutoArtikelList()->Artikel(1);
    TK40AusschrTextArtikel* dn50 = grp.AutoArtikelList()->Artikel(2);
    EXPECT_TRUE(dn80->ArtikelNr().endsWith(u"LUFTTOPF-DN80"_s)) << dn80->ArtikelNr().toStdString();
    EXPECT_EQ(dn80->Anzahl(), 2);
    EXPECT_EQ(dn80->ArtikelTyp(), TArtikelTyp::atLufttopf);
    EXPECT_TRUE(dn80->ReadOnly());
    EXPECT_TRUE(dn50->ArtikelNr().endsWith(u"LUFTTOPF-DN50"_s)) << dn50->ArtikelNr().toStdString();
    EXPECT_EQ(dn50->Anzahl(), 2);
    EXPECT_TRUE(dn50->AuTxtKurz().startsWith(u"Lufttopf DN"_s)) << dn50->AuTxtKurz().toStdString();
    EXPECT_TRUE(dn50->AuTxtKurz().endsWith(u" 0,50 l"_s)) << dn50->AuTxtKurz().toStdString();
}

TEST_F(K40AusschrTextArtikelGrp, TheModulesTenderTextArticleByArticle)
{
    AuTxtVerteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->FirstVerAbschnitt()->GetSVLaenge()->SetTypedValue(2400); })) << Seen();
    TK40AusschreibungstextGrp* texte = Texte();
    TK40AusschrTextArtikelGrp* grp = texte->ArtikelGrp();
    grp->ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 1, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                        u"Lang"_s, QString(), 0);
    const QString strich = QString(40, u'-') + u"\r\n"_s;
    const QString nr = p->GetArtikelNr();
    const QString kurz = u"Verteiler DK-2  "_s + nr;
    // The template wrapped at 40, then the chamber line; the second wrap drops the empty lines.
    const QString lang =
        u"Heizungsverteiler als Doppelkammer aus\r\nStahl, grundiert, Abgänge 0\r\n   2,40 m  Länge der Verteilerkammer"_s;
    // Written by hand: both versions, then none, then the short one alone (an empty short text
    // gives an empty line).
    EXPECT_EQ(texte->GetAUText({Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang}).toStdString(),
              (u"Artikelnummer :"_s + nr + u"\r\n"_s + strich + kurz + u"\r\n"_s + strich + lang + u"\r\n"_s + strich +
               u"Artikelnummer :X-1\r\n"_s + strich + u"\r\n"_s + strich + u"Lang\r\n"_s + strich)
                  .toStdString());
    EXPECT_EQ(texte->GetAUText({}), u"Artikelnummer :"_s + nr + u"\r\n"_s + strich + u"Artikelnummer :X-1\r\n"_s + strich);
    EXPECT_EQ(texte->GetAUText({Tk40AUTextVersion::Kurz}),
              u"Artikelnummer :"_s + nr + u"\r\n"_s + strich + kurz + u"\r\n"_s + strich + u"Artikelnummer :X-1\r\n"_s +
                  strich + u"\r\n"_s + strich);
}

TEST_F(K40AusschrTextArtikelGrp, TheOutputWithItsGroupReadsBackAsStored)
{
    Neu();
    TK40AusschreibungstextGrp* texte = Texte();
    auto* grp = static_cast<TK40AusschrTextArtikelGrpVer*>(texte->ArtikelGrp());
    grp->SetZubehoerActive(104, true);
    grp->SetZubehoerAmount(104, 4);
    grp->ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 3, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                        QString(), QString(), 0);
    grp->Execute();
    const QByteArray bytes = nlib::test::SaveBytes(texte);
    TK40AusschreibungstextGrp back;
    nlib::test::LoadBytes(bytes, &back);
    auto* gelesen = dynamic_cast<TK40AusschrTextArtikelGrpVer*>(back.FArtikelGrpOrNil());
    ASSERT_NE(gelesen, nullptr);
    EXPECT_TRUE(gelesen->GetZubehoerActive(104));
    EXPECT_EQ(gelesen->GetZubehoerAmount(104), 4);
    EXPECT_EQ(gelesen->Zubehoer(104)->GetName(), u"Bez.Schilder (á 10 St.)"_s);
    EXPECT_EQ(gelesen->AutoArtikelList()->GetCount(), 2);
    ASSERT_EQ(gelesen->ExtraArtikelList()->GetCount(), 1);
    EXPECT_EQ(gelesen->ExtraArtikelList()->Artikel(0)->Anzahl(), 3);
    EXPECT_EQ(nlib::test::SaveBytes(&back), bytes);
}

TEST(K40AusschrTextKonsole, ConsoleTextsByKindArticleNumberAndVariantTitle)
{
    TAusschreibungsText katalog;
    TAuTxtLanguage* de = katalog.LanguageList()->De();
    de->Konsole()->Standkonsole85()->SetDefineKurz(u"Stand parKonsoleMinHoehe bis parKonsoleMaxHoehe parArtikelnr"_s);
    de->Konsole()->Wandkonsole200()->SetDefineKurz(u"Wand parKonsoleAusladung"_s);
    de->Wandbefestigung()->Typ8070()->SetDefineKurz(u"Befestigung 8070 parKonsoleAusladung"_s);
    TAuTxtParameter* par = katalog.Parameter();
    TK40AusschrTextArtikelGrp grp;
    QString lang;
    QString kurz;

    TBauStandKonsole stand;
    stand.SetArtikelNr(u"SK-85"_s);
    stand.SetVarTitle(u" 85 "_s);
    stand.SetMinHoehe(400);
    stand.SetMaxHoehe(660);
    grp.GetKonsoleAuTxt(de, par, &stand, lang, kurz);
    EXPECT_EQ(kurz, u"Stand 400 mm bis 660 mm SK-85"_s);

    TBauWandKonsole wand;
    wand.SetVarTitle(u"200"_s);
    wand.SetAusladung(250);
    grp.GetKonsoleAuTxt(de, par, &wand, lang, kurz);
    EXPECT_EQ(kurz, u"Wand 250 mm"_s);
    wand.SetVarTitle(u"100"_s);
    grp.GetKonsoleAuTxt(de, par, &wand, lang, kurz);
    EXPECT_TRUE(kurz.isEmpty() && lang.isEmpty()) << "another title: no text";

    // Wall fixings by their article number in the table, the fourth choosing Typ8070.
    TBauWandbefestigung befestigung;
    befestigung.SetArtikelNr(TK40AuTxtWandbefestigungNummern::Current().Nummern.at(3));
    befestigung.SetAusladung(70);
    grp.GetKonsoleAuTxt(de, par, &befestigung, lang, kurz);
    EXPECT_EQ(kurz, u"Befestigung 8070 70 mm"_s);
    befestigung.SetArtikelNr(u"UNBEKANNT"_s);
    grp.GetKonsoleAuTxt(de, par, &befestigung, lang, kurz);
    EXPECT_TRUE(kurz.isEmpty());
    EXPECT_EQ(par->GetParamValue(1), u"UNBEKANNT"_s);
    grp.GetKonsoleAuTxt(de, par, nullptr, lang, kurz);
    EXPECT_TRUE(kurz.isEmpty() && lang.isEmpty());
}

} // namespace
} // namespace k40::test
