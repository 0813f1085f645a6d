// The tender-text article group of a separator module on the demo parts database and the demo
// catalogue: the accessories each kind offers, the separator's article and the accessory
// articles, the separator's tender-text parameters and the module's tender text.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpHYS.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

/// Enables the insulation definitions of one kind in every steel definition of a separator
/// kind for as long as it lives.
class HYSIsoFrei {
public:
    // Each definition's state is recorded before it is switched on, so the destructor can put it
    // back. A null list ends the loop at once, and entries of another class or without an
    // insulation definition of the kind are passed over. The definitions live in the database, so
    // the change is visible to everything that reads it meanwhile.
    HYSIsoFrei(THYSDefWSGrp* AGrp, THYSTyp AHYSTyp, TIsolierungTyp AIsoTyp)
    {
        nlib::TNLCustomListNode* list = AGrp->GetHYSDefLinkList(AHYSTyp);
        for (int32_t i = 0; list && i < list->GetCount(); ++i) {
            auto* def = dynamic_cast<THYSDef*>(list->GetItem(i));
            // The condition groups as (def && group) ? lookup : nullptr, so a failed cast or a
            // missing insulation group gives null before anything is dereferenced.
            if (TIsoDef* iso = def && def->CustomIsoGrp() ? def->CustomIsoGrp()->GetIsoDef(AIsoTyp) : nullptr) {
                m_alt.emplace_back(iso, iso->Enabled());
                iso->SetEnabled(true);
            }
        }
    }
    ~HYSIsoFrei()
    {
        // Writes back the recorded value rather than plain false, so a definition that was already
        // enabled stays enabled.
        for (const auto& [iso, an] : m_alt)
            iso->SetEnabled(an);
    }

private:
    // Definition and its Enabled state before the change. The pointers are not owned; the
    // definitions must outlive the guard.
    std::vector<std::pair<TIsoDef*, bool>> m_alt;
};

class K40AusschrTextArtikelGrpHYS : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The product type has to be set before the tender text is asked for, because it decides
        // which article group the module makes; Grp() expects the separator's.
        modul.SetTDB(TDB());
        modul.SetProductTyp(Tk40ProductTyp::HYS);
        // The super value handler is global, while the dialog is a member of the fixture. TearDown
        // has to undo this assignment before the dialog dies.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        // The program's own demo catalogue.
        CreateDemoAusschreibungsText(katalog);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        // Deletes from the end and reads the count anew in each pass, so the index stays valid
        // while the list shrinks.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    /// A new separator of the kind and the definition of that index in its choice list.
    Tk40HYS* Neu(THYSTyp ATyp, int32_t AIndex = 0)
    {
        auto* p = modul.AddChild<Tk40HYS>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        // The kind is changed only when the new separator does not already have it. The definition
        // list is read afterwards, so that the index counts in the list of the requested kind.
        if (p->GetSVHYSTyp()->TypedValue() != ATyp)
            EXPECT_TRUE(Change([&] { p->GetSVHYSTyp()->SetTypedValue(ATyp); })) << Seen();
        auto* e = p->GetSVHYSDefEnum();
        // An index past the end of the choice list gives a null definition, which is then set like
        // any other choice; the test would fail later, where it uses the definition.
        THYSDef* def = AIndex < e->GetCount() ? e->TypedItems(AIndex)->GetTypedObject() : nullptr;
        EXPECT_TRUE(Change([&] { p->SVHYSDef()->SetTypedObject(def); })) << Seen();
        return p;
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    // Old messages are dropped before a change, so a failure text built with Seen() shows what the
    // latest change reported.
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    THYSDefWSGrp* Stahl() const { return TDB()->Root()->HYSDefGrp()->StahlHYSGrp(); }
    TK40AusschreibungstextGrp* Texte() { return modul.AusgabeGrp()->AusschreibungstextGrp(); }
    // Asks the output for its group on each call instead of keeping the pointer. After a model
    // change this also brings the group up to date, which is why the tests call it again before
    // they look at offers or articles. The result is null when the module's group is of another
    // class.
    TK40AusschrTextArtikelGrpHYS* Grp() { return dynamic_cast<TK40AusschrTextArtikelGrpHYS*>(Texte()->ArtikelGrp()); }
    static std::vector<int32_t> Angebot(TK40AusschrTextArtikelGrp* AGrp)
    {
        // Tags are collected in the order of the walk, so comparing with a whole vector checks the
        // order as well as the selection.
        std::vector<int32_t> tags;
        AGrp->IterateAUTextZubehoerRec([&](TK40AUTextZubehoerRec* r) { tags.push_back(r->FTag); });
        return tags;
    }
    /// Article number, count, kind and designation of every automatic article, one line each.
    static QStringList Artikel(TK40AusschrTextArtikelGrp* AGrp)
    {
        QStringList out;
        for (int32_t i = 0; i < AGrp->AutoArtikelList()->GetCount(); ++i) {
            TK40AusschrTextArtikel* a = AGrp->AutoArtikelList()->Artikel(i);
            // The fifth field is the article's tag. A small separator gives "DEMO-HYS-60|1|3|",
            // its designation and "|201": one piece, article type 3, tag 201.
            out << nlib::Format(u"%s|%d|%d|%s|%d", {a->ArtikelNr(), a->Anzahl(), int(a->ArtikelTyp()), a->Bezeichnung(),
                                                     a->Tag()});
        }
        return out;
    }
    /// The small separator's console group with its first console definition chosen.
    Tk40HYSkleinKonsoleGrp* MitKonsole(Tk40HYS* p)
    {
        // The cast succeeds for the small separator's console group alone. A null result is
        // reported and returned, and callers have to check it before use.
        auto* g = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(p->GetKonsoleGrp());
        EXPECT_NE(g, nullptr);
        if (!g)
            return nullptr;
        TKonsoleDef* def = nullptr;
        // Stops at the first entry that carries a definition. Entries without an object, such as
        // the "Keine Konsole" choice, are passed over.
        for (int32_t i = 0; i < g->SVKonsoleDefEnum()->GetCount() && !def; ++i)
            def = g->SVKonsoleDefEnum()->TypedItems(i)->GetTypedObject();
        EXPECT_NE(def, nullptr);
        EXPECT_TRUE(Change([&] { g->SVKonsoleDef()->SetTypedObject(def); })) << Seen();
        // A chosen definition is not enough for an article: the tests read the article number and
        // name from the console part behind it.
        EXPECT_NE(g->BauKonsole(), nullptr);
        return g;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    TAusschreibungsText katalog;
    // Declared after the catalogue it points to. Members are destroyed in reverse order, so the
    // slot is released while the catalogue still exists.
    nlib::ScopedSlot<TAusschreibungsText*> installiert{AusschreibungsTextSlot(), &katalog};
};

TEST_F(K40AusschrTextArtikelGrpHYS, TheSmallSeparatorOffersItsConsolesOnlyWithAConsoleAndItsVentingSet)
{
    Tk40HYS* p = Neu(THYSTyp::hysKlein);
    TK40AusschrTextArtikelGrpHYS* grp = Grp();
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(grp->GetName(), u"Artikel"_s);
    EXPECT_EQ(Texte()->ArtikelGrp(), grp);
    // "Keine Konsole" is the first choice: no console record, the venting set alone.
    EXPECT_EQ(Angebot(grp), std::vector<int32_t>{204});
    // The console record can be asked for by its tag although it is not offered; visibility alone
    // keeps it out of the walk in Angebot().
    EXPECT_FALSE(grp->Zubehoer(201)->FVisible);
    EXPECT_EQ(grp->Zubehoer(204)->GetName(), u"Entlüftungs- und Entleerungsset 1/2\""_s);
    // The separator alone, tagged as the group's first record.
    const QString nr = p->GetArtikelNr();
    EXPECT_EQ(Artikel(grp), QStringList{nr + u"|1|3|"_s + p->GetArtikelBez() + u"|201"_s});
    EXPECT_EQ(nr, u"DEMO-HYS-60"_s);
    EXPECT_EQ(grp->AutoArtikelList()->Artikel(0)->AuTxtKurz(), u"HYS Typ 60 und 80 HYS-60"_s);

    // With a console the record is offered; chosen, the console and the set follow the separator.
    Tk40HYSkleinKonsoleGrp* konsole = MitKonsole(p);
    ASSERT_NE(konsole, nullptr);
    TBauKonsole* teil = konsole->BauKonsole();
    EXPECT_FALSE(grp->ZubehoerValid()) << "the change cleared the outputs";
    grp = Grp();
    EXPECT_EQ(Angebot(grp), (std::vector<int32_t>{201, 204}));
    EXPECT_EQ(grp->Zubehoer(201)->GetName(), u"Konsolen"_s);
    // The suggested amount is taken from the separator's own calculated number of consoles.
    EXPECT_EQ(grp->Zubehoer(201)->FDefaultAmount, p->GetSVKonsoleIstAnzahl()->TypedValue());
    grp->SetZubehoerActive(201, true);
    grp->SetZubehoerActive(204, true);
    EXPECT_TRUE(grp->GetZubehoerActive(201));
    // Tag 205 was not switched on, and asking for it answers false instead of failing.
    EXPECT_FALSE(grp->GetZubehoerActive(205));
    EXPECT_EQ(grp->GetZubehoerAmount(201), -1) << "the separator's amounts are the base's";
    EXPECT_TRUE(grp->GetZubehoerAmountAutoMode(201));
    // Switching accessories on changes the choice; Execute then builds the article list from it.
    grp->Execute();
    // The order is separator, console, venting set. The separator's line ends in tag 201, the
    // accessory articles carry tag 0.
    EXPECT_EQ(Artikel(grp), (QStringList{nr + u"|1|3|"_s + p->GetArtikelBez() + u"|201"_s,
                                         teil->ArtikelNr() + u"|1|5|"_s + teil->ShortName() + u"|0"_s,
                                         u"DEMO-ENTLUEFTUNGSSET|1|1|Entlüftungs- und Entleerungsset 1/2\"|0"_s}));
    // The line break comes from wrapping at 40 characters: the first line has 36, and adding "
    // Anschluss" would make 46.
    EXPECT_EQ(grp->AutoArtikelList()->Artikel(2)->AuTxtLang(),
              u"Entlueftungs-und Entleerset 1/2\" für\r\nAnschluss R 1"_s);

    // A square separator offers neither; the user's choices stay for a later small one.
    ASSERT_TRUE(Change([&] { p->GetSVHYSTyp()->SetTypedValue(THYSTyp::hysVierkant); })) << Seen();
    grp = Grp();
    EXPECT_TRUE(Angebot(grp).empty());
    // The choice is kept in the record although the square kind does not offer it. The count of 1
    // below shows that a chosen but hidden accessory yields no article.
    EXPECT_TRUE(grp->GetZubehoerActive(201));
    EXPECT_EQ(grp->AutoArtikelList()->GetCount(), 1);
}

TEST_F(K40AusschrTextArtikelGrpHYS, EachKindTakesItsTextAndOnlyTheKindsWithACleaningOpeningTheirMagnetiteSeparator)
{
    struct Fall {
        THYSTyp Typ;
        const char16_t* Item;
        // True where the kind is expected to offer record 203, the magnetite separator.
        bool Magnet;
    };
    const Fall faelle[] = {
        {THYSTyp::hysVierkant, u"HYS Vierkant", false},
        {THYSTyp::hysVierkantROe, u"HYS Vierkant mit Reinigung", true},
        {THYSTyp::hysRund, u"HYS Rund", false},
        {THYSTyp::hysRundROe, u"HYS Rund mit Reinigung", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.Typ));
        Tk40HYS* p = Neu(f.Typ);
        TK40AusschrTextArtikelGrpHYS* grp = Grp();
        ASSERT_NE(grp, nullptr);
        TK40AusschrTextArtikel* hys = grp->AutoArtikelList()->Artikel(0);
        EXPECT_TRUE(hys->AuTxtKurz().startsWith(QString::fromUtf16(f.Item) + u' ')) << hys->AuTxtKurz().toStdString();
        EXPECT_EQ(hys->ArtikelTyp(), TArtikelTyp::atHYS);
        EXPECT_EQ(Angebot(grp), f.Magnet ? std::vector<int32_t>{203} : std::vector<int32_t>{});
        // Switched on for all four kinds, also for those that do not offer it. For the latter the
        // article count must stay at 1, so the offer and not just the choice decides.
        grp->SetZubehoerActive(203, true);
        grp->Execute();
        if (f.Magnet) {
            // The expected number is built from the definition's maximum flow without decimals: a
            // flow of 10 gives DEMO-MAGNET-10.
            const QString magnet = nlib::Format(u"DEMO-MAGNET-%.0f", {p->HYSDef()->MaxDurchsatz()});
            EXPECT_EQ(grp->Zubehoer(203)->GetName(), u"Magnetitabscheider"_s);
            // Fatal on purpose, since the following lines read index 1.
            ASSERT_EQ(grp->AutoArtikelList()->GetCount(), 2);
            EXPECT_EQ(Artikel(grp)[1], magnet + u"|1|1|Magnetitabscheider|0"_s);
            // Its own item's text, for the separator's connection.
            EXPECT_TRUE(grp->AutoArtikelList()->Artikel(1)->AuTxtLang().startsWith(u"Magnetitabscheider für"_s))
                << grp->AutoArtikelList()->Artikel(1)->AuTxtLang().toStdString();
        } else {
            EXPECT_EQ(grp->AutoArtikelList()->GetCount(), 1);
        }
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        // The output group belongs to the module and outlives the separators, so it is emptied
        // before the next kind adds its own.
        Texte()->Clear();
    }
}

TEST_F(K40AusschrTextArtikelGrpHYS, TheInsulationArticleNamesItsShellAndThickness)
{
    struct Fall {
        THYSTyp Typ;
        TIsolierungTyp Iso;
        const char16_t* Item;
        const char16_t* Bez;
    };
    // The polyurethane case has no fixed designation here; it depends on the version of the
    // definition that gets chosen and is worked out in the loop.
    const Fall faelle[] = {
        {THYSTyp::hysRund, TIsolierungTyp::itMF100, u"HYS-ISO Rund Mineralfaser",
         u"Fertigisolierung mit verzinktem Stahlblechmantel und Mineralfaser"},
        {THYSTyp::hysVierkant, TIsolierungTyp::itMF100, u"HYS-ISO Vierkant Mineralfaser",
         u"Fertigisolierung mit verzinktem Stahlblechmantel und Mineralfaser"},
        {THYSTyp::hysKlein, TIsolierungTyp::itPU1, u"HYS-ISO 60/80 PU-Hartschaum", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.Typ));
        // Has to exist before the insulation type is set, because the separator picks from the
        // enabled definitions. It lives for one pass and restores the database after the separator
        // has been deleted.
        const HYSIsoFrei frei(Stahl(), f.Typ, f.Iso);
        Tk40HYS* p = Neu(f.Typ);
        TK40Isolierung* iso = p->GetIsolierung();
        ASSERT_TRUE(Change([&] { iso->GetSVIsolierungTyp()->SetTypedValue(f.Iso); })) << Seen();
        // The test sets only the insulation type; the definition is the one the separator then
        // chose by itself. Null would mean that none was available.
        TIsoDef* def = iso->GetSVIsoDef()->TypedObject();
        ASSERT_NE(def, nullptr);
        TK40AusschrTextArtikelGrpHYS* grp = Grp();
        EXPECT_TRUE(grp->Zubehoer(202)->FVisible);
        EXPECT_EQ(grp->Zubehoer(202)->GetName(), u"Isolierung"_s);
        grp->SetZubehoerActive(202, true);
        grp->Execute();
        ASSERT_EQ(grp->AutoArtikelList()->GetCount(), 2);
        TK40AusschrTextArtikel* a = grp->AutoArtikelList()->Artikel(1);
        QString bez = f.Bez ? QString::fromUtf16(f.Bez) : QString();
        // The class of the chosen definition decides, not the table. For polyurethane the version
        // selects between the PUshade wording and the sheet-metal wording and replaces the empty
        // text from above.
        if (auto* pu = dynamic_cast<TPUIsoDef*>(def))
            bez = pu->PUAusf() == TPUIsoAusf::puPUshade ? u"PUshade-Fertigisolierung"_s
                                                        : u"Fertigisolierung mit ALU-Blechmantel und PU-Hartschaum"_s;
        const double dicke = iso->GetSVDicke()->TypedValue();
        // The thickness stands on a second line of the designation: 100 gives "entsprechend der
        // EnEV. 100 mm dick." after the line break.
        EXPECT_EQ(a->Bezeichnung(), bez + nlib::Format(u"\r\nentsprechend der EnEV. %.0f mm dick.", {dicke}));
        EXPECT_EQ(a->ArtikelTyp(), TArtikelTyp::atIsolierung);
        EXPECT_EQ(a->ArtikelNr(), def->Artikel()->ArtikelNr());
        EXPECT_FALSE(a->ReadOnly());
        // (The template is wrapped at 40 characters.)
        const QString lang = QString(a->AuTxtLang()).replace(u"\r\n"_s, u" "_s);
        // Breaks are turned into spaces first, as this text can reach the wrapping limit: "HYS-ISO
        // Vierkant Mineralfaser, Dicke 100 mm" has 43 characters, the round one 39.
        EXPECT_TRUE(lang.startsWith(QString::fromUtf16(f.Item) + nlib::Format(u", Dicke %.0f mm", {dicke})))
            << lang.toStdString();
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        Texte()->Clear();
    }
}

TEST_F(K40AusschrTextArtikelGrpHYS, TheSeparatorFillsItsSectionsAndHeightsFromItsNozzles)
{
    // A square separator: flanged connections, the vent nozzle's height and the flange's
    // diameter in the product height.
    Tk40HYS* p = Neu(THYSTyp::hysVierkant);
    auto* def = dynamic_cast<THYSVierkantDef*>(p->HYSDef());
    ASSERT_NE(def, nullptr);
    TAuTxtParameter par;
    par.Clear();
    p->SetAuTxtParameter(&par, false);
    Tk40AutoStutzenList* auto_ = p->GetAbschnittList()->GetAbschnitt(0)->GetAutoList();
    double v = 0;
    double f = 0;
    // Collects the two measures the height formula needs: the vent nozzle's actual height and the
    // diameter of the first flange found. Both stay 0 when the section has no such nozzle.
    for (int32_t i = 0; i < auto_->GetCount(); ++i) {
        if (auto* s = dynamic_cast<Tk40HYSEntlueftungAutoStutzen*>(auto_->GetItem(i)))
            v = s->GetSVIstHoehe()->TypedValue();
        Ik40StuAbschluss* ab = nullptr;
        // The f == 0 test keeps the first flange diameter and skips later ones. The end piece is
        // reached through its interface and counts only if it is a flange.
        if (auto* s = dynamic_cast<Tk40HYSFlanschAnschlussStutzen*>(auto_->GetItem(i)); s && f == 0 &&
            s->ValidGetAbschlussSegmentIntf(ab))
            if (auto* fl = dynamic_cast<Tk40FlanschAbschluss*>(ab))
                f = fl->GetSVDurchmB()->TypedValue();
    }
    EXPECT_EQ(v, 0) << "the square kind is vented through its tube";
    EXPECT_GT(f, 0) << "flanged connections";
    // Above the two heights the larger of top distance plus vent and half the flange counts. With
    // 700, 900, 120 and no vent it is 1720, as long as the flange is no wider than 240.
    const double p_ = def->Hoehe2() + def->Hoehe3() + std::max(def->EndabstandOben() + v, f / 2);
    const struct {
        int32_t ID;
        bool Wert;
    } bereiche[] = {{103, true},  {104, false}, {105, false}, {106, false},
                    {107, false}, {108, false}, {109, true},  {110, false}};
    // Sections expected to be off are checked too, so a section opened by mistake fails the test.
    for (const auto& b : bereiche) {
        SCOPED_TRACE(b.ID);
        EXPECT_EQ(par.GetSectionValue(b.ID), b.Wert);
    }
    EXPECT_EQ(par.GetParamValue(713), nlib::Format(u"%.0f mm", {p_}));
    // Parameter 714 leaves the flange out of the sum, so it differs from 713 only when half the
    // flange exceeds the top distance.
    EXPECT_EQ(par.GetParamValue(714),
              nlib::Format(u"%.0f mm", {def->Hoehe2() + def->Hoehe3() + def->EndabstandOben()}));

    // A round one: its height with insulation leaves out the vent nozzle.
    while (modul.GetCount() > 0)
        modul.Delete(modul.GetCount() - 1);
    // The old separator is gone, so p and the nozzle list are fetched anew; def still points into
    // the first part of the test and is not used from here on.
    p = Neu(THYSTyp::hysRund);
    // Without clearing, values of the square separator could remain, and section 103, which was on
    // there, would prove nothing for the round one.
    par.Clear();
    p->SetAuTxtParameter(&par, false);
    auto_ = p->GetAbschnittList()->GetAbschnitt(0)->GetAutoList();
    v = 0;
    for (int32_t i = 0; i < auto_->GetCount(); ++i)
        if (auto* s = dynamic_cast<Tk40HYSEntlueftungAutoStutzen*>(auto_->GetItem(i)))
            v = s->GetSVIstHoehe()->TypedValue();
    EXPECT_GT(v, 0) << "the round kind has a vent nozzle";
    const double gesamt = p->GetSVGesamtLaenge()->TypedValue();
    EXPECT_EQ(par.GetParamValue(713), nlib::Format(u"%.0f mm", {gesamt}));
    // The vent nozzle's height is taken off the total length, so the two parameters differ by
    // exactly v.
    EXPECT_EQ(par.GetParamValue(714), nlib::Format(u"%.0f mm", {gesamt - v}));
    EXPECT_TRUE(par.GetSectionValue(103));
}

TEST_F(K40AusschrTextArtikelGrpHYS, TheModulesTenderTextOfASquareSeparatorAndItsStoredForm)
{
    Tk40HYS* p = Neu(THYSTyp::hysVierkant);
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(8); })) << Seen();
    // Written by hand from the demo definition HYS-V-10 (width 120, heights 700 and 900, top
    // distance 120, total height 1200, DN 50 flanges at PN 10) and the demo catalogue, which
    // prints the planned operating pressure, not the definition's limit of 10 bar; the number
    // is the definition's article number followed by the pressure codes.
    const QString strich = QString(40, u'-') + u"\r\n"_s;
    // The number is DEMO-HYS-V-10 followed by 1010. The line "Breite 120 mm, Höhe 1720 mm, mit
    // Dämmung" has exactly 40 characters and still fits; the next words go to a new line.
    const QString erwartet = u"Artikelnummer :DEMO-HYS-V-101010\r\n"_s + strich + u"HYS Vierkant HYS-V-10\r\n"_s + strich +
                             u"Hydraulische Weiche HYS Vierkant,\r\n"
                             u"grundiert, Kammer 10/10\r\n"
                             u"Breite 120 mm, Höhe 1720 mm, mit Dämmung\r\n"
                             u"1720 mm\r\n"
                             u"Durchsatz 10 cbm/h, Betriebsdruck 8 bar\r\n"
                             u"Abstände 700 mm und 900 mm, Gesamthöhe\r\n"
                             u"1200 mm\r\n"
                             u"Anschlüsse DN 50 PN 10 geflanscht\r\n"
                             u"Entleerung R 1/2, Fühler R 1/2\r\n"_s +
                             strich;
    EXPECT_EQ(Texte()->GetAUText({Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang}).toStdString(),
              erwartet.toStdString());

    TK40AusschreibungstextGrp* texte = Texte();
    TK40AusschrTextArtikelGrpHYS* grp = Grp();
    // No insulation was chosen for this separator, so the switched-on record adds no article. The
    // stored form must keep the choice all the same.
    grp->SetZubehoerActive(202, true);
    grp->ExtraArtikelList()->AddArtikel(TArtikelTyp::atNone, 2, u"Hand"_s, u"X-1"_s, 0, Tk40AuTxtMengenEinheit::Stueck, false,
                                        QString(), QString(), 0);
    grp->Execute();
    const QByteArray bytes = nlib::test::SaveBytes(texte);
    TK40AusschreibungstextGrp back;
    nlib::test::LoadBytes(bytes, &back);
    // The loaded group stands alone without a module, so the stored group is read directly instead
    // of being requested through ArtikelGrp(), which needs the module.
    auto* gelesen = dynamic_cast<TK40AusschrTextArtikelGrpHYS*>(back.FArtikelGrpOrNil());
    ASSERT_NE(gelesen, nullptr);
    EXPECT_TRUE(gelesen->GetZubehoerActive(202));
    EXPECT_EQ(gelesen->Zubehoer(202)->FTag, 202);
    EXPECT_EQ(gelesen->AutoArtikelList()->GetCount(), 1);
    // The text has to come from the stored bytes, as there is no separator here to build it from.
    EXPECT_EQ(gelesen->AutoArtikelList()->Artikel(0)->AuTxtLang(), grp->AutoArtikelList()->Artikel(0)->AuTxtLang());
    ASSERT_EQ(gelesen->ExtraArtikelList()->GetCount(), 1);
    // Saving the loaded group again must give the same bytes, which also covers stored fields that
    // are not compared one by one above.
    EXPECT_EQ(nlib::test::SaveBytes(&back), bytes);
}

} // namespace
} // namespace k40::test
