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
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/konsole/KonsoleTestSupport.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/ProcessSlot.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

/// The distributor's group counting its article builds.
class AuTxtGrpVer : public TK40AusschrTextArtikelGrpVer {
    NL_OBJECT(AuTxtGrpVer, TK40AusschrTextArtikelGrpVer)
public:
    using TK40AusschrTextArtikelGrpVer::TK40AusschrTextArtikelGrpVer;
    // Number of article builds so far; it shows whether Execute worked or found the list still
    // valid.
    int32_t Berechnungen = 0;
    void CalculateAutoArtikelList() override
    {
        // Counts first and then runs the real calculation, so the group behaves as the
        // distributor's own group does.
        ++Berechnungen;
        TK40AusschrTextArtikelGrpVer::CalculateAutoArtikelList();
    }
};

/// The FERNO end pieces with the catalogue part the test gives them.
class AuTxtRedStueck : public Tk40RedStueckAutoStuAbschluss {
    NL_OBJECT(AuTxtRedStueck, Tk40RedStueckAutoStuAbschluss)
public:
    using Tk40RedStueckAutoStuAbschluss::Tk40RedStueckAutoStuAbschluss;
    tdb40::TBauFERNORedStueck* GetBauFERNORedStueck() const override { return Teil; }
    // Not owned: the part belongs to the parts database. It is null until the test assigns one.
    tdb40::TBauFERNORedStueck* Teil = nullptr;
};

class AuTxtFernoFlansch : public Tk40FernoFlanschStutzenAutoStuAbschluss {
    NL_OBJECT(AuTxtFernoFlansch, Tk40FernoFlanschStutzenAutoStuAbschluss)
public:
    using Tk40FernoFlanschStutzenAutoStuAbschluss::Tk40FernoFlanschStutzenAutoStuAbschluss;
    // Replaces the lookup of the catalogue part, so the accessory calculation sees whatever part
    // the test has put on the nozzle.
    tdb40::TBauFernoFlanschStutzen* GetBauFernoFlanschStutzen() const override { return Teil; }
    tdb40::TBauFernoFlanschStutzen* Teil = nullptr;
};

/// A distance nozzle that ends in the FERNO end piece the test gives it. The demo database
/// holds no FERNO distributor whose rows would choose these end pieces themselves.
class AuTxtFernoStutzen : public Tk40AbstStutzen {
    NL_OBJECT(AuTxtFernoStutzen, Tk40AbstStutzen)
public:
    using Tk40AbstStutzen::Tk40AbstStutzen;
    bool ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const override
    {
        // Without a test piece the nozzle answers as its base class does, so rows can be built and
        // calculated normally before the pieces are set.
        if (!Ende)
            return Tk40AbstStutzen::ValidGetAbschlussSegmentIntf(AAbschluss);
        // Hands out a pointer to the piece while the nozzle keeps owning it. The pointer is valid
        // until Ende is replaced or the nozzle is deleted.
        AAbschluss = Ende.get();
        return true;
    }
    // Held by the base class that reducer and flange pieces share, so one member can take either.
    std::unique_ptr<Tk40MuffeAutoStuAbschluss> Ende;
};

/// A distributor section whose top row holds such nozzles, and the distributor made of them.
class AuTxtFernoAbschnitt : public Tk40VerAbschnitt {
    NL_OBJECT(AuTxtFernoAbschnitt, Tk40VerAbschnitt)
public:
    using Tk40VerAbschnitt::Tk40VerAbschnitt;
    bool GetStutzenClass(tdb40::Tk40StutzenListMode AMode, const nlib::TypeInfo*& AClass) const override
    {
        // Only the primary row gets the test nozzle; the other rows keep the classes of a normal
        // section.
        if (AMode != tdb40::Tk40StutzenListMode::Primary)
            return Tk40VerAbschnitt::GetStutzenClass(AMode, AClass);
        AClass = &nlib::TypeOf<AuTxtFernoStutzen>();
        return true;
    }
};

class AuTxtFernoVerteiler : public KonsoleVerteiler {
    NL_OBJECT(AuTxtFernoVerteiler, KonsoleVerteiler)
public:
    using KonsoleVerteiler::KonsoleVerteiler;
    // Starts the chain the FERNO test relies on: this distributor makes AuTxtFernoAbschnitt
    // sections, and these fill their top row with AuTxtFernoStutzen. The test can therefore cast
    // the row's nozzles and give them end pieces.
    const nlib::TypeInfo& VerAbschnittClass() const override { return nlib::TypeOf<AuTxtFernoAbschnitt>(); }
};

// The registration bodies are empty, as the test classes add no entries of their own.
NL_REGISTER_CLASS(AuTxtFernoAbschnitt, "K40AusschrTextArtikelGrpTest") {}
NL_REGISTER_CLASS(AuTxtFernoVerteiler, "K40AusschrTextArtikelGrpTest") {}
NL_REGISTER_CLASS(AuTxtGrpVer, "K40AusschrTextArtikelGrpTest") {}
NL_REGISTER_CLASS(AuTxtRedStueck, "K40AusschrTextArtikelGrpTest") {}
NL_REGISTER_CLASS(AuTxtFernoFlansch, "K40AusschrTextArtikelGrpTest") {}
NL_REGISTER_CLASS(AuTxtFernoStutzen, "K40AusschrTextArtikelGrpTest") {}

// Defined outside the unnamed namespace, so it has external linkage and can be called from another
// source file. The classes it names stand outside for the same reason.
void RegisterAusschrTextArtikelGrpTestTypes()
{
    kp7test::RegisterSamplePhase<AuTxtGrpVer, AuTxtRedStueck, AuTxtFernoFlansch, AuTxtFernoStutzen,
                                 AuTxtFernoAbschnitt, AuTxtFernoVerteiler>(
        u"K40AusschrTextArtikelGrpTest");
}

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

TEST(K40AUTextZubehoerRec, UserAmountAutoModeAndReadOnly)
{
    TK40AUTextZubehoerRec rec;
    // A fresh record is not chosen, follows the computed amount and does not let the user change
    // it.
    rec.Init(104);
    EXPECT_EQ(rec.FTag, 104);
    EXPECT_FALSE(rec.FActive);
    EXPECT_TRUE(rec.FAmountAutoMode);
    EXPECT_TRUE(rec.FAmountReadOnly);
    rec.FDefaultAmount = 3;
    // The user's 7 is stored and automatic mode is left, although the read-only flag still hides
    // both. Once the flag is off, the 7 appears without being set again.
    rec.SetUserAmount(7);
    EXPECT_EQ(rec.Amount(), 3) << "read-only: the computed amount";
    rec.FAmountReadOnly = false;
    EXPECT_EQ(rec.Amount(), 7);
    EXPECT_FALSE(rec.FAmountAutoMode);
    // Switching automatic mode on overwrites the user's 7 with the computed 3, so leaving it later
    // starts from 3.
    rec.SetAmountAutoMode(true);
    EXPECT_EQ(rec.Amount(), 3);
    EXPECT_EQ(rec.FUserAmount, 3) << "auto mode copies the computed amount";
    // Clear forgets what the product gave, never the user's choice.
    rec.FActive = true;
    rec.SetUserAmount(9);
    rec.SetName(u"Bez.Schilder"_s);
    rec.FVisible = true;
    // The name, visibility and computed amount go back to empty, false and 0, and the record
    // counts as enabled. The choice, the 9 and the manual mode remain.
    rec.Clear();
    EXPECT_TRUE(rec.GetName().isEmpty());
    EXPECT_FALSE(rec.FVisible);
    EXPECT_TRUE(rec.FEnabled);
    EXPECT_EQ(rec.FDefaultAmount, 0);
    EXPECT_TRUE(rec.FActive);
    EXPECT_EQ(rec.FUserAmount, 9);
    EXPECT_FALSE(rec.FAmountAutoMode);
}

class K40AusschrTextArtikelGrp : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // Database and product type come first: without the type the module would not make the
        // distributor's article group.
        modul.SetTDB(TDB());
        modul.SetProductTyp(Tk40ProductTyp::Verteiler);
        // The dialog has to be detached again in TearDown, as the handler is global and the dialog
        // dies with the fixture.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        // Our own templates: the distributor names its article number and size, every accessory
        // names its number.
        TAuTxtLanguage* de = katalog.LanguageList()->De();
        TAuTxtItem* dk = de->WSHeizungsverteiler()->Stahl()->Doppelkammer();
        // Words starting with "par" are replaced by values, and the part between beginEdelstahl
        // and endEdelstahl stays only for stainless steel. For the steel distributor DK-2 this
        // leaves "Verteiler DK-2" and the article number.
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
    /// The program's distributor as a planner starts it.
    Tk40Verteiler* Neu()
    {
        auto* p = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        return p;
    }
    /// The first section of the distributor made the length long as a planner makes it: one
    /// top-row nozzle 400 from its start and the end distance.
    bool Laenge(Tk40Verteiler* p, double ALaenge)
    {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->FirstVerAbschnitt());
        const nlib::TypeInfo* klasse = nullptr;
        // No section of the expected class, or no nozzle class for its top row, ends the attempt
        // before anything is changed.
        if (!a || !a->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) || !klasse)
            return false;
        const bool ok = Change([&] {
            // The nozzle goes to the front, so index 0 is the new nozzle and the row's last entry
            // is still the end distance.
            a->GetSVPrimaryList()->Insert(0, klasse);
            Tk40AbstandStutzenList* row = a->GetPrimaryList();
            row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
            // The two distances add up to the length: for 2400 the nozzle stands at 400 and the
            // end distance is 2000. The length therefore has to exceed 400.
            row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(ALaenge - 400);
        });
        EXPECT_TRUE(ok) << Seen();
        // An accepted change alone is not success; the section must really have the requested
        // length. Callers assert the result.
        return ok && a->GetSVLaenge()->TypedValue() == ALaenge;
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    TK40AusschreibungstextGrp* Texte() { return modul.AusgabeGrp()->AusschreibungstextGrp(); }
    /// A distributor of the class with its console group and real sections, its top row of
    /// flanged nozzles with the tube dimensions of the size values, 600 mm apart; none when a
    /// change was refused.
    template<class T = KonsoleVerteiler> T* Reihe(const std::vector<int32_t>& AWerte)
    {
        auto* p = modul.AddChild<T>();
        // Needed before the section is fetched, since the new distributor's sections and lists are
        // read from the calculated model.
        if (!TNLSuperValue::UpdateAll(&modul))
            return nullptr;
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
        // Inserting and setting up are two separate changes: the second one reaches the nozzles
        // through their index, so all of them must already exist.
        if (!a || !Change([&] {
                for (size_t i = 0; i < AWerte.size(); ++i)
                    a->GetSVPrimaryList()->Insert(0);
            }))
            return nullptr;
        if (!Change([&] {
                for (size_t i = 0; i < AWerte.size(); ++i) {
                    Oben(p, int32_t(i))->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
                    // A size missing from the pipe dimension list gives null here, so the numbers
                    // passed in must be values of the demo database.
                    Oben(p, int32_t(i))->SVDimension()->SetTypedObject(RohrDim(AWerte[i]));
                    Oben(p, int32_t(i))->SVSollAbstand()->SetTypedValue(600);
                }
            }))
            return nullptr;
        return p;
    }
    static Tk40AbstStutzen* Oben(Tk40Product* p, int32_t i)
    {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
        // Null when the section or the nozzle is missing or of another class. Most uses
        // dereference the result directly and rely on Reihe() having succeeded.
        return a ? dynamic_cast<Tk40AbstStutzen*>(a->GetPrimaryList()->GetItem(i)) : nullptr;
    }
    static TCustomDimension* RohrDim(int32_t AWert)
    {
        const nlib::TNLCustomNode* list = TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
        // Takes the first dimension with the value; entries of another class are skipped.
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* d = dynamic_cast<TCustomDimension*>(list->GetItem(i)); d && d->Wert() == AWert)
                return d;
        return nullptr;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    TAusschreibungsText katalog;
    // Comes after the catalogue, so it is destroyed first and the slot does not keep a pointer to
    // a dead object.
    nlib::ScopedSlot<TAusschreibungsText*> installiert{AusschreibungsTextSlot(), &katalog};
};

TEST_F(K40AusschrTextArtikelGrp, ADistributorModuleMakesTheDistributorsGroupOnce)
{
    Neu();
    TK40AusschreibungstextGrp* texte = Texte();
    EXPECT_EQ(texte->GetName(), u"Ausschreibungstext"_s);
    EXPECT_EQ(texte->GetItem(0), nullptr) << "no group before it is asked for";
    // The first request creates the group and calculates it, which is why both parts are valid
    // below without an Execute.
    TK40AusschrTextArtikelGrp* grp = texte->ArtikelGrp();
    ASSERT_NE(dynamic_cast<TK40AusschrTextArtikelGrpVer*>(grp), nullptr);
    EXPECT_EQ(texte->ArtikelGrp(), grp);
    EXPECT_EQ(grp->GetName(), u"Artikel"_s);
    EXPECT_EQ(grp->AutoArtikelList()->GetName(), u"Artikelliste"_s);
    EXPECT_EQ(grp->ExtraArtikelList()->GetName(), u"Zusatz Artikelliste"_s);
    EXPECT_TRUE(grp->ZubehoerValid());
    EXPECT_TRUE(grp->AutoArtikelValid());

    // A module of a kind without tender texts gives no group, and its text is empty rather than an
    // error.
    TestModul anderes;
    anderes.SetProductTyp(Tk40ProductTyp::Entleerrinne);
    EXPECT_EQ(anderes.AusgabeGrp()->AusschreibungstextGrp()->ArtikelGrp(), nullptr);
    EXPECT_TRUE(anderes.AusgabeGrp()->AusschreibungstextGrp()->GetAUText({Tk40AUTextVersion::Kurz}).isEmpty());
    TK40AusschreibungstextGrp allein;
    // An output outside a module has no product type to choose a group by, so the request throws.
    // Stored groups are therefore read through FArtikelGrpOrNil() in the reading tests.
    EXPECT_THROW(allein.ArtikelGrp(), nlib::EAssertionFailed);
}

TEST_F(K40AusschrTextArtikelGrp, TheDistributorArticleCarriesItsNumberDesignationAndTexts)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Laenge(p, 2400));
    TK40AusschrTextArtikelGrp* grp = Texte()->ArtikelGrp();
    // Fatal, because the next line reads the first article.
    ASSERT_GE(grp->AutoArtikelList()->GetCount(), 1);
    TK40AusschrTextArtikel* a = grp->AutoArtikelList()->Artikel(0);
    EXPECT_EQ(a->ArtikelTyp(), TArtikelTyp::atVerteiler);
    EXPECT_EQ(a->Anzahl(), 1);
    EXPECT_EQ(a->ArtikelNr(), p->GetArtikelNr());
    EXPECT_EQ(a->Bezeichnung(), p->GetArtikelBez());
    // The size is the distributor's length in millimetres as set up by Laenge().
    EXPECT_DOUBLE_EQ(a->Groesse(), 2400);
    EXPECT_EQ(a->Tag(), 0);
    // The template has two spaces on either side of the cut section, but only two remain in the
    // result.
    EXPECT_EQ(a->AuTxtKurz(), u"Verteiler DK-2  "_s + p->GetArtikelNr()) << "the stainless section cut";
    const QString lang = a->AuTxtLang();
    // Only the first line is compared: it has 38 characters, and " Stahl," would bring it to 45,
    // beyond the limit of 40.
    EXPECT_TRUE(lang.startsWith(u"Heizungsverteiler als Doppelkammer aus"_s)) << lang.toStdString();
    // The chamber length line follows the template when the section list offers nozzle totals.
    if (p->GetAbschnittList()->GetStutzenSummenIntf())
        EXPECT_TRUE(lang.contains(u"\r\n\r\n   2,40 m  Länge der Verteilerkammer\r\n"_s)) << lang.toStdString();
}

TEST_F(K40AusschrTextArtikelGrp, NamePlatesAreOfferedInLotsAndTheUsersAmountStays)
{
    Tk40Verteiler* p = Neu();
    auto* grp = static_cast<TK40AusschrTextArtikelGrpVer*>(Texte()->ArtikelGrp());
    TK40AUTextZubehoerRec* schild = grp->Zubehoer(TK40AusschrTextArtikelGrpVer::kBezSchilder);
    // The demo plates come in lots of 10.
    EXPECT_TRUE(schild->FVisible);
    // The lot size becomes part of the name, so the amount can be read as a number of lots.
    EXPECT_EQ(schild->GetName(), u"Bez.Schilder (á 10 St.)"_s);
    EXPECT_FALSE(schild->FAmountReadOnly);
    // The amount follows from the nozzles. The record is still visible and its amount can be
    // edited.
    EXPECT_EQ(grp->GetZubehoerAmount(104), 0) << "no nozzles: no plates";
    std::vector<int32_t> tags;
    grp->IterateAUTextZubehoerRec([&](TK40AUTextZubehoerRec* r) { tags.push_back(r->FTag); });
    EXPECT_EQ(tags, std::vector<int32_t>({103, 104})) << "only what the distributor offers: DK-2 has a drain trough";

    grp->SetZubehoerActive(104, true);
    // Setting an amount does two things checked below: it ends automatic mode and makes the
    // article list invalid, so Execute has to rebuild it.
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
    // The plate article carries its record's tag and is not read-only, unlike the distributor's
    // tag 0 and the read-only air pots and consoles in later tests.
    EXPECT_EQ(a->Tag(), 104);
    EXPECT_FALSE(a->ReadOnly());

    // A change of the model clears the outputs: the accessories are recalculated, the user's
    // choice and amount stay.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(8); })) << Seen();
    // Checked before ArtikelGrp() is called again, because that call recalculates. The group
    // object itself stays the same, so the pointer can still be used.
    EXPECT_FALSE(grp->ZubehoerValid());
    EXPECT_EQ(Texte()->ArtikelGrp(), grp);
    EXPECT_TRUE(grp->GetZubehoerActive(104));
    EXPECT_EQ(grp->AutoArtikelList()->Artikel(1)->Anzahl(), 5);
    // Back in automatic mode the amount is 0 again, as there are no nozzles. The article stays in
    // the list with amount 0 while the record is switched on.
    grp->SetZubehoerAmountAutoMode(104, true);
    grp->Execute();
    EXPECT_EQ(grp->AutoArtikelList()->Artikel(1)->Anzahl(), 0);
    // Tags the distributor does not know keep the base answers.
    EXPECT_FALSE(grp->GetZubehoerActive(201));
    // Record 101 is not among the offered ones here; it still answers, with amount 0 and in
    // automatic mode.
    EXPECT_EQ(grp->GetZubehoerAmount(101), 0);
    EXPECT_TRUE(grp->GetZubehoerAmountAutoMode(101));
}

TEST_F(K40AusschrTextArtikelGrp, ExecuteCalculatesOnceAndTheWalkStopsBeforeTheExtraArticles)
{
    Neu();
    // A group of the test's class below the module's tender-text output.
    AuTxtGrpVer grp(Texte());
    grp.Execute();
    // The second call finds everything valid and must not build again.
    grp.Execute();
    EXPECT_EQ(grp.Berechnungen, 1);
    // Record 104 was off already, so setting it to false changes no value; the articles are marked
    // invalid all the same.
    grp.SetZubehoerActive(104, false);
    grp.Execute();
    EXPECT_EQ(grp.Berechnungen, 2) << "an accessory change rebuilds the articles";
    EXPECT_TRUE(grp.ZubehoerValid());
    // Clear makes accessories and articles invalid, so the next Execute builds once more and the
    // count becomes 3.
    grp.Clear();
    grp.Execute();
    EXPECT_EQ(grp.Berechnungen, 3);

    grp.ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 2, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                       QString(), QString(), 0);
    QStringList gesehen;
    // Setting the flag ends the walk after the current article, and the walk reports the early end
    // by returning false. A complete walk returns true.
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
    // Clearing and rebuilding concerns the automatic list; the article added by hand is still
    // there afterwards.
    grp.Execute();
    EXPECT_EQ(grp.ExtraArtikelList()->GetCount(), 1);
}

TEST_F(K40AusschrTextArtikelGrp, AirPotsOfTheBuildUpColumnsComeInTheOrderTheirPartsWereFirstFound)
{
    // The demo air pots all fit connection value 15; here each fits its own size.
    TBauLufttopfLinkList* toepfe = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ZubehoerGrp()->LufttopfList();
    // Each pot is stored with its connection value before the change, because the pots belong to
    // the database that other tests use too.
    std::vector<std::pair<TBauLufttopf*, int32_t>> vorher;
    for (int32_t i = 0; i < toepfe->GetCount(); ++i) {
        auto* t = dynamic_cast<TBauLufttopf*>(toepfe->GetItem(i));
        vorher.emplace_back(t, t->AnschlussWert());
        // The size is read from the end of the article number: DN50 gives 50, DN80 gives 80, and
        // everything else gets 100.
        t->SetAnschlussWert(t->ArtikelNr().endsWith(u"DN50"_s) ? 50 : t->ArtikelNr().endsWith(u"DN80"_s) ? 80 : 100);
    }
    struct Zurueck {
        std::vector<std::pair<TBauLufttopf*, int32_t>>& Werte;
        // A destructor restores the values because a failed ASSERT leaves the test function early
        // and would skip a plain loop at its end. The referenced list is declared earlier and so
        // still exists here.
        ~Zurueck()
        {
            for (auto& [t, w] : Werte)
                t->SetAnschlussWert(w);
        }
    } zurueck{vorher};
    // Top nozzles of size 80, 50, 80 and 65 with one, two, one and no air pots in their columns.
    KonsoleVerteiler* p = Reihe({80, 50, 80, 65});
    ASSERT_NE(p, nullptr);
    TK40AusschrTextArtikelGrp* texte = Texte()->ArtikelGrp();
    auto* grp = static_cast<TK40AusschrTextArtikelGrpVer*>(texte);
    // The nozzles alone do not offer air pots; an element in a column has to ask for one.
    EXPECT_FALSE(grp->Zubehoer(TK40AusschrTextArtikelGrpVer::kLufttoepfe)->FVisible) << "no air pot in any column";
    const int32_t toepfeJeStutzen[] = {1, 2, 1, 0};
    // Pots are spread so that the same size occurs in separate columns: nozzles 0 and 2 give 1 + 1
    // pieces of size 80, nozzle 1 gives 2 of size 50, nozzle 3 none.
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t k = 0; k < toepfeJeStutzen[i]; ++k)
            static_cast<TK40AufbauElement*>(Oben(p, i)->AufbauElementGrp()->ElementList()->Add())
                ->SetAufbauTyp(Tk40AufbauTyp::Lufttopf);
    // A column element of another kind counts for nothing.
    static_cast<TK40AufbauElement*>(Oben(p, 3)->AufbauElementGrp()->ElementList()->Add())
        ->SetAufbauTyp(Tk40AufbauTyp::Rohrstueck);
    // The elements were added directly to the lists and not through Change(), so the group has not
    // noticed them and must be cleared by hand.
    grp->Clear();
    grp->Execute();
    TK40AUTextZubehoerRec* rec = grp->Zubehoer(TK40AusschrTextArtikelGrpVer::kLufttoepfe);
    EXPECT_TRUE(rec->FVisible);
    EXPECT_EQ(rec->GetName(), u"Lufttopf"_s);
    // The record had to be calculated first to be offered; the choice now makes the list invalid
    // and the second Execute adds the pots.
    grp->SetZubehoerActive(105, true);
    grp->Execute();
    ASSERT_EQ(grp->AutoArtikelList()->GetCount(), 3) << "the distributor and two air pots";
    // Size 80 comes first because nozzle 0 has it, although 50 is the smaller size. Equal parts of
    // different columns are added up in one article.
    TK40AusschrTextArtikel* dn80 = grp->AutoArtikelList()->Artikel(1);
    TK40AusschrTextArtikel* dn50 = grp->AutoArtikelList()->Artikel(2);
    EXPECT_TRUE(dn80->ArtikelNr().endsWith(u"LUFTTOPF-DN80"_s)) << dn80->ArtikelNr().toStdString();
    EXPECT_EQ(dn80->Anzahl(), 2);
    EXPECT_EQ(dn80->ArtikelTyp(), TArtikelTyp::atLufttopf);
    EXPECT_TRUE(dn80->ReadOnly());
    EXPECT_TRUE(dn50->ArtikelNr().endsWith(u"LUFTTOPF-DN50"_s)) << dn50->ArtikelNr().toStdString();
    EXPECT_EQ(dn50->Anzahl(), 2);
    EXPECT_TRUE(dn50->AuTxtKurz().startsWith(u"Lufttopf DN"_s)) << dn50->AuTxtKurz().toStdString();
    // The volume is printed with two decimals and a decimal comma.
    EXPECT_TRUE(dn50->AuTxtKurz().endsWith(u" 0,50 l"_s)) << dn50->AuTxtKurz().toStdString();
}

TEST_F(K40AusschrTextArtikelGrp, TheModulesTenderTextArticleByArticle)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Laenge(p, 2400));
    TK40AusschreibungstextGrp* texte = Texte();
    TK40AusschrTextArtikelGrp* grp = texte->ArtikelGrp();
    // An extra article with a long text and an empty short one, to show how an empty text is laid
    // out.
    grp->ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 1, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                        u"Lang"_s, QString(), 0);
    const QString strich = QString(40, u'-') + u"\r\n"_s;
    const QString nr = p->GetArtikelNr();
    // The short text is the fixture's template filled in; it stays below 40 characters, so no
    // break is expected.
    const QString kurz = u"Verteiler DK-2  "_s + nr;
    // The template wrapped at 40, then the chamber line and the nozzle totals (the top-row
    // nozzle, the section's two drains); the second wrap drops the empty lines.
    const QString lang = u"Heizungsverteiler als Doppelkammer aus\r\nStahl, grundiert, Abgänge 1\r\n"
                         u"   2,40 m  Länge der Verteilerkammer\r\n   1 STCK  Flanschstutzen DN 10 / PN 06\r\n"
                         u"   2 STCK  Entleerung R 1/2"_s;
    // Written by hand: both versions, then none, then the short one alone (an empty short text
    // gives an empty line).
    EXPECT_EQ(texte->GetAUText({Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang}).toStdString(),
              (u"Artikelnummer :"_s + nr + u"\r\n"_s + strich + kurz + u"\r\n"_s + strich + lang + u"\r\n"_s + strich +
               u"Artikelnummer :X-1\r\n"_s + strich + u"\r\n"_s + strich + u"Lang\r\n"_s + strich)
                  .toStdString());
    // Without any version only the number and a dashed line remain for each article.
    EXPECT_EQ(texte->GetAUText({}), u"Artikelnummer :"_s + nr + u"\r\n"_s + strich + u"Artikelnummer :X-1\r\n"_s + strich);
    // For X-1 the empty short text still takes its place: an empty line followed by a dashed line,
    // just as a filled text would have.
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
    // Leaves automatic mode with 4; the distributor has no nozzles, so a recalculated amount would
    // be 0 and the 4 can only come from the stored form.
    grp->SetZubehoerAmount(104, 4);
    grp->ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 3, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                        QString(), QString(), 0);
    // The changes above made the article list invalid; without this call the plate article would
    // be missing from what is stored.
    grp->Execute();
    const QByteArray bytes = nlib::test::SaveBytes(texte);
    TK40AusschreibungstextGrp back;
    nlib::test::LoadBytes(bytes, &back);
    // The loaded output has no module, and ArtikelGrp() throws in that case, so the stored group
    // is taken directly.
    auto* gelesen = dynamic_cast<TK40AusschrTextArtikelGrpVer*>(back.FArtikelGrpOrNil());
    ASSERT_NE(gelesen, nullptr);
    EXPECT_TRUE(gelesen->GetZubehoerActive(104));
    EXPECT_EQ(gelesen->GetZubehoerAmount(104), 4);
    // The name was computed from the product, so its presence shows that computed record data is
    // stored along with the user's choices.
    EXPECT_EQ(gelesen->Zubehoer(104)->GetName(), u"Bez.Schilder (á 10 St.)"_s);
    EXPECT_EQ(gelesen->AutoArtikelList()->GetCount(), 2);
    ASSERT_EQ(gelesen->ExtraArtikelList()->GetCount(), 1);
    EXPECT_EQ(gelesen->ExtraArtikelList()->Artikel(0)->Anzahl(), 3);
    // Equal bytes after a second save show that reading lost nothing of what was written.
    EXPECT_EQ(nlib::test::SaveBytes(&back), bytes);
}

TEST(K40AusschrTextKonsolenAnzahl, ConsolePlacesInWholeLotsTwiceForDoubleConsoles)
{
    const struct {
        // Places are rounded up to whole lots first and doubled afterwards: 10 places in lots of 4
        // make 3 lots and 6 for double consoles, where doubling first would give 5. A single place
        // makes one lot, doubled 2. A lot size of 0 counts like 1, so 10 places doubled give 20.
        int32_t Plaetze, Los;
        bool Doppelt;
        int32_t Anzahl;
    } faelle[] = {{10, 4, false, 3}, {10, 4, true, 6}, {8, 4, false, 2}, {10, 1, false, 10},
                  {10, 0, true, 20}, {0, 4, false, 0}, {1, 4, true, 2}};
    for (const auto& f : faelle)
        EXPECT_EQ(TK40AusschrTextArtikelGrpVer::KonsolenAnzahl(f.Plaetze, f.Los, f.Doppelt), f.Anzahl)
            << f.Plaetze << " in lots of " << f.Los << (f.Doppelt ? " doubled" : "");
}

TEST_F(K40AusschrTextArtikelGrp, TheConsoleArticleCountsThePlacesInLotsAndDoublesForDoubleConsoles)
{
    KonsoleVerteiler* p = Reihe({50, 50, 50});
    ASSERT_NE(p, nullptr) << Seen();
    auto* konsolen = dynamic_cast<Tk40VerKonsoleGrp*>(p->GetKonsoleGrp());
    ASSERT_NE(konsolen, nullptr);
    // Follows the chosen definition to the console part whose article supplies number and lot
    // size. The test needs a definition to be chosen already; it sets none itself.
    TBauKonsole* teil = konsolen->SVKonsoleDef()->TypedObject()->BauKonsoleLink()->TypedObject();
    ASSERT_NE(teil, nullptr);
    ASSERT_NE(teil->Artikel(), nullptr);
    const int32_t plaetze = p->GetSVKonsoleIstAnzahl()->TypedValue();
    // With no places the expected amounts would be 0 and prove nothing about lots or doubling.
    ASSERT_GT(plaetze, 0);
    struct Zurueck {
        TArtikelDef* Artikel;
        int32_t Los;
        // Puts the lot size back even when an assertion ends the test early, as the article
        // belongs to the database.
        ~Zurueck() { Artikel->SetLosgroesse(Los); }
    } zurueck{teil->Artikel(), teil->Artikel()->Losgroesse()};
    teil->Artikel()->SetLosgroesse(4);
    // Integer division rounded up: 6 places give 9 / 4 = 2 lots, 8 places give 11 / 4 = 2, and 9
    // give 3.
    const int32_t lose = (plaetze + 3) / 4;

    auto* grp = static_cast<TK40AusschrTextArtikelGrpVer*>(Texte()->ArtikelGrp());
    TK40AUTextZubehoerRec* rec = grp->Zubehoer(TK40AusschrTextArtikelGrpVer::kKonsole);
    EXPECT_TRUE(rec->FVisible);
    EXPECT_EQ(rec->GetName(), u"Konsolen"_s);
    // The lot size was changed before the group was first asked for, so the first calculation
    // already uses it.
    EXPECT_EQ(rec->FDefaultAmount, lose);
    grp->SetZubehoerActive(101, true);

    ASSERT_TRUE(Change([&] { konsolen->GetSVDoppelkonsole()->SetTypedValue(true); })) << Seen();
    // Besides checking for the same object, the call recalculates the group. The record is a plain
    // pointer into it, so its field shows the doubled amount right after.
    EXPECT_EQ(Texte()->ArtikelGrp(), grp);
    EXPECT_EQ(rec->FDefaultAmount, 2 * lose) << "double consoles";
    // The console is the only accessory switched on, so its article is the last one in the list.
    const TK40AusschrTextArtikel* a = grp->AutoArtikelList()->Artikel(grp->AutoArtikelList()->GetCount() - 1);
    EXPECT_EQ(a->ArtikelTyp(), TArtikelTyp::atKonsole);
    EXPECT_EQ(a->Anzahl(), 2 * lose);
    EXPECT_EQ(a->ArtikelNr(), teil->ArtikelNr());
    EXPECT_EQ(a->Bezeichnung(), teil->ShortName());
    EXPECT_TRUE(a->ReadOnly());
}

TEST_F(K40AusschrTextArtikelGrp, TheLongTextEndsWithTheChamberLengthAndTheNozzleTotals)
{
    KonsoleVerteiler* p = Reihe({50, 50, 50, 50});
    ASSERT_NE(p, nullptr) << Seen();
    // With the other three nozzles 600 apart the row comes to 530 + 1800 = 2330. The chamber
    // length of 2400 checked next is what the text prints as 2,40 m.
    ASSERT_TRUE(Change([&] { Oben(p, 0)->SVSollAbstand()->SetTypedValue(530); })) << Seen();
    ASSERT_DOUBLE_EQ(p->GetSVKammerLaenge()->TypedValue(), 2400);
    // The flanged top row opens the template's flange section, too.
    katalog.LanguageList()->De()->WSHeizungsverteiler()->Stahl()->Doppelkammer()->SetDefineLang(
        u"Verteiler beginFlanschStutzen mit Flanschstutzen endFlanschStutzen"_s);
    // The first request for the group comes after the template was set, so the articles are built
    // with it. The text between the flange section's markers is kept because the nozzles are
    // flanged.
    TK40AusschrTextArtikel* a = Texte()->ArtikelGrp()->AutoArtikelList()->Artikel(0);
    // The four flanges of the top row by size and pressure, then the chambers' drains.
    EXPECT_EQ(a->AuTxtLang().toStdString(), (u"Verteiler mit Flanschstutzen\r\n\r\n"
                                             u"   2,40 m  Länge der Verteilerkammer\r\n"
                                             u"   4 STCK  Flanschstutzen DN 50 / PN 06\r\n"
                                             u"   2 STCK  Entleerung R 1/2\r\n"_s)
                                                .toStdString());
}

TEST_F(K40AusschrTextArtikelGrp, FernoReducerAndFlangePiecesComeOnePerPartInTheOrderOfTheirKeys)
{
    AuTxtFernoVerteiler* p = Reihe<AuTxtFernoVerteiler>({50, 50, 50, 50, 50, 50});
    ASSERT_NE(p, nullptr) << Seen();
    TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
    ASSERT_NE(def, nullptr);
    struct Zurueck {
        TVerteilerDef* Def;
        bool Ferno;
        // The definition is shared through the database, so its flag is restored when the test
        // ends, also after a failed assertion.
        ~Zurueck() { Def->SetFERNO(Ferno); }
    } zurueck{def, def->FERNO()};
    def->SetFERNO(true);
    TBauFERNORedStueckLinkList* reds = TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ZubehoerGrp()->FERNORedStueckList();
    // Looks a reducer up by the end of its article number and returns null when there is none;
    // both results are asserted before use.
    auto red = [&](const QString& AEnde) -> TBauFERNORedStueck* {
        for (int32_t i = 0; i < reds->GetCount(); ++i)
            if (auto* r = dynamic_cast<TBauFERNORedStueck*>(reds->GetItem(i)); r && r->ArtikelNr().endsWith(AEnde))
                return r;
        return nullptr;
    };
    TBauFERNORedStueck* red50 = red(u"FERNO-RED-DN50xDN40"_s);
    TBauFERNORedStueck* red40 = red(u"FERNO-RED-DN40xDN32"_s);
    ASSERT_TRUE(red50 && red40);
    ASSERT_EQ(red50->DimWert(), 50);
    ASSERT_EQ(red40->DimWert(), 40);
    TBauFernoFlanschStutzenLinkList* flansche =
        TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ZubehoerGrp()->FernoFlanschStutzenGrp()->GetPNList(TNenndruckTyp::pn16);
    TBauFernoFlanschStutzen* gross = nullptr;
    TBauFernoFlanschStutzen* klein = nullptr;
    // Takes the first flange piece as the small one and the first later piece with a greater
    // dimension as the large one. The strict comparison guarantees different dimensions, so the
    // order expected later is unambiguous.
    for (int32_t i = 0; i < flansche->GetCount(); ++i) {
        auto* f = dynamic_cast<TBauFernoFlanschStutzen*>(flansche->GetItem(i));
        if (f && !klein)
            klein = f;
        else if (f && f->GetDimWert() > klein->GetDimWert() && !gross)
            gross = f;
    }
    ASSERT_TRUE(gross && klein);

    // No nozzle ends in a reducer or flange piece: offered, not to be chosen, a choice dropped.
    auto* grp = static_cast<TK40AusschrTextArtikelGrpVer*>(Texte()->ArtikelGrp());
    EXPECT_TRUE(grp->IsFerno());
    // Chosen before any nozzle has a piece. The recalculation finds nothing to offer a choice for
    // and switches the record off again.
    grp->SetZubehoerActive(106, true);
    // The definition's flag was set directly and not through Change(), so the group has to be
    // cleared for it to be read.
    grp->Clear();
    grp->Execute();
    for (int32_t tag : {106, 107}) {
        TK40AUTextZubehoerRec* rec = grp->Zubehoer(tag);
        // Visible because the distributor is a FERNO one, but not enabled, because no nozzle ends
        // in such a piece.
        EXPECT_TRUE(rec->FVisible) << tag;
        EXPECT_FALSE(rec->FEnabled) << tag;
        EXPECT_FALSE(rec->FActive) << tag;
    }
    EXPECT_EQ(grp->Zubehoer(106)->GetName(), u"Reduzierstücke"_s);
    EXPECT_EQ(grp->Zubehoer(107)->GetName(), u"Flanschanschlussstücke"_s);

    // The pieces on the nozzles, the larger ones first.
    auto ende = [&](int32_t i, TBauFERNORedStueck* r, TBauFernoFlanschStutzen* f) {
        auto* s = dynamic_cast<AuTxtFernoStutzen*>(Oben(p, i));
        // A fatal assertion leaves only the lambda and not the test, so a failure here shows up
        // again in the article list below.
        ASSERT_NE(s, nullptr);
        // Exactly one of the two parts is passed; a null reducer means that the nozzle gets the
        // flange piece.
        if (r) {
            auto e = std::make_unique<AuTxtRedStueck>();
            e->Teil = r;
            s->Ende = std::move(e);
        } else {
            auto e = std::make_unique<AuTxtFernoFlansch>();
            e->Teil = f;
            s->Ende = std::move(e);
        }
    };
    // The larger reducer and flange stand before the smaller ones and some parts repeat, so
    // neither nozzle order nor one article per nozzle could pass. The totals are one red50, two
    // red40, two gross and one klein.
    ende(0, red50, nullptr);
    ende(1, red40, nullptr);
    ende(2, nullptr, gross);
    ende(3, red40, nullptr);
    ende(4, nullptr, klein);
    ende(5, nullptr, gross);
    TAuTxtZubehoer* zubehoer = katalog.LanguageList()->De()->Zubehoer();
    zubehoer->RedStueck()->SetDefineKurz(u"Reduzierstück parFERNORedStDim parArtikelnr"_s);
    // A text of its own for the reducer with dimension 50; the other reducer uses the general
    // template. Different wordings show which one was taken.
    zubehoer->RedStueck2inch()->SetDefineKurz(u"Reduzierstück 2 Zoll parFERNORedStDim"_s);
    zubehoer->FERNOFlanschStutzen()->SetDefineKurz(
        u"Flanschstück parFERNOFlanschDim parFERNOFlanschNenndruck parFERNOFlanschArmatur parArtikelnr"_s);
    // The pieces were put on the nozzles behind the model's back, so the records have to be
    // recalculated before they can be enabled.
    grp->Clear();
    grp->Execute();
    EXPECT_TRUE(grp->Zubehoer(106)->FEnabled);
    EXPECT_TRUE(grp->Zubehoer(107)->FEnabled);
    // Chosen only after the recalculation, since a choice on a record that is not enabled was
    // dropped above.
    grp->SetZubehoerActive(106, true);
    grp->SetZubehoerActive(107, true);
    grp->Execute();
    // The distributor and four different parts, although six nozzles carry pieces.
    ASSERT_EQ(grp->AutoArtikelList()->GetCount(), 5);
    // Joins the second and third name parts; trimming removes the space left over when one of them
    // is empty.
    const auto bez = [](TTDBBauteil* t) { return (t->NamePart2() + u' ' + t->NamePart3()).trimmed(); };
    // Reducers come before flange pieces, and within each kind the smaller dimension comes first,
    // so red40 precedes red50 although nozzle 0 carries red50.
    const struct {
        TTDBBauteil* Teil;
        int32_t Anzahl;
        QString Kurz;
    } erwartet[] = {
        {red40, 2, u"Reduzierstück "_s + bez(red40) + u' ' + red40->ArtikelNr()},
        {red50, 1, u"Reduzierstück 2 Zoll "_s + bez(red50)},
        {klein, 1, u"Flanschstück "_s + klein->GetDimShortName() + u" PN 16 "_s +
                       FlanschArmaturReiheText(klein->FlanschArmaturReihe()) + u' ' + klein->ArtikelNr()},
        {gross, 2, u"Flanschstück "_s + gross->GetDimShortName() + u" PN 16 "_s +
                       FlanschArmaturReiheText(gross->FlanschArmaturReihe()) + u' ' + gross->ArtikelNr()},
    };
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Index 0 is the distributor's own article, so the expected parts start at 1.
        TK40AusschrTextArtikel* a = grp->AutoArtikelList()->Artikel(i + 1);
        EXPECT_EQ(a->ArtikelTyp(), TArtikelTyp::atZubehoer);
        EXPECT_EQ(a->ArtikelNr(), erwartet[i].Teil->ArtikelNr());
        EXPECT_EQ(a->Anzahl(), erwartet[i].Anzahl);
        EXPECT_EQ(a->Bezeichnung(), bez(erwartet[i].Teil));
        EXPECT_FALSE(a->Bezeichnung().isEmpty());
        // Texts are wrapped at 40 characters.
        EXPECT_EQ(QString(a->AuTxtKurz()).replace(u"\r\n"_s, u" "_s).toStdString(), erwartet[i].Kurz.toStdString());
        EXPECT_TRUE(a->ReadOnly());
        EXPECT_EQ(a->Tag(), 0);
    }
}

TEST_F(K40AusschrTextArtikelGrp, TheModulesArticleWalkReachesTheTenderTextArticles)
{
    Tk40Verteiler* p = Neu();
    Texte()->ArtikelGrp()->ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 1, u"Hand"_s, u"X-1"_s, 0,
                                                          Tk40AuTxtMengenEinheit::Stueck, false, QString(), QString(), 0);
    // After a change the walk brings the articles up to date first.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(8); })) << Seen();
    QStringList gesehen;
    // The walk starts at the module; the articles, made invalid by the change, have to be rebuilt
    // by the walk itself.
    EXPECT_TRUE(modul.IterateAusschrTextArtikel([&](TK40AusschrTextArtikel* a, bool&) { gesehen << a->ArtikelNr(); }));
    // The distributor's number is read after the change, so an outdated article with a number from
    // before would be noticed if the pressure alters it.
    EXPECT_EQ(gesehen, (QStringList{p->GetArtikelNr(), u"X-1"_s}));
    EXPECT_TRUE(Texte()->ArtikelGrp()->AutoArtikelValid());
}

TEST(K40AusschrTextKonsole, ConsoleTextsByKindArticleNumberAndVariantTitle)
{
    TAusschreibungsText katalog;
    TAuTxtLanguage* de = katalog.LanguageList()->De();
    de->Konsole()->Standkonsole85()->SetDefineKurz(u"Stand parKonsoleMinHoehe bis parKonsoleMaxHoehe parArtikelnr"_s);
    de->Konsole()->Wandkonsole200()->SetDefineKurz(u"Wand parKonsoleAusladung"_s);
    de->Wandbefestigung()->Typ8070()->SetDefineKurz(u"Befestigung 8070 parKonsoleAusladung"_s);
    TAuTxtParameter* par = katalog.Parameter();
    // A group without module or distributor is enough, because language, parameters and console
    // are all passed in.
    TK40AusschrTextArtikelGrp grp;
    QString lang;
    QString kurz;

    TBauStandKonsole stand;
    stand.SetArtikelNr(u"SK-85"_s);
    // The spaces are deliberate: the title must still match 85.
    stand.SetVarTitle(u" 85 "_s);
    stand.SetMinHoehe(400);
    stand.SetMaxHoehe(660);
    // Minimum and maximum height are printed with their unit, and the article number is filled in
    // from the console itself.
    grp.GetKonsoleAuTxt(de, par, &stand, lang, kurz);
    EXPECT_EQ(kurz, u"Stand 400 mm bis 660 mm SK-85"_s);

    TBauWandKonsole wand;
    wand.SetVarTitle(u"200"_s);
    wand.SetAusladung(250);
    grp.GetKonsoleAuTxt(de, par, &wand, lang, kurz);
    EXPECT_EQ(kurz, u"Wand 250 mm"_s);
    // The texts still hold the previous result, so the empty ones expected below show that the
    // call clears them when no template matches.
    wand.SetVarTitle(u"100"_s);
    grp.GetKonsoleAuTxt(de, par, &wand, lang, kurz);
    EXPECT_TRUE(kurz.isEmpty() && lang.isEmpty()) << "another title: no text";

    // Wall fixings by their article number in the table, the fourth choosing Typ8070.
    TBauWandbefestigung befestigung;
    // Taken from the table itself, so the test follows the table's contents; index 3 is the fourth
    // entry.
    befestigung.SetArtikelNr(TK40AuTxtWandbefestigungNummern::Current().Nummern.at(3));
    befestigung.SetAusladung(70);
    grp.GetKonsoleAuTxt(de, par, &befestigung, lang, kurz);
    EXPECT_EQ(kurz, u"Befestigung 8070 70 mm"_s);
    // A number missing from the table selects no text, but parameter 1 still receives it, so the
    // number is set independently of whether a template is found.
    befestigung.SetArtikelNr(u"UNBEKANNT"_s);
    grp.GetKonsoleAuTxt(de, par, &befestigung, lang, kurz);
    EXPECT_TRUE(kurz.isEmpty());
    EXPECT_EQ(par->GetParamValue(1), u"UNBEKANNT"_s);
    // A null console is accepted and leaves both texts empty.
    grp.GetKonsoleAuTxt(de, par, nullptr, lang, kurz);
    EXPECT_TRUE(kurz.isEmpty() && lang.isEmpty());
}

} // namespace
} // namespace k40::test
