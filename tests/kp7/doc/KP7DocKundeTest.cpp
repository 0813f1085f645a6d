// What a customer receives of one project, planned on the demo database through value updates
// as a planner plans it: a six-outlet heating double-chamber distributor (DN 50 PN 16 flanges
// with valves at 250 mm, consoles, insulation) and a square separator at 20 m³/h. Its tender
// texts, the distributor's designation, the enquiry, the article and parts lists and the
// modules' documents are written as PDF and read back with pdftotext: the planned operating
// pressure, no parameter of a printed sentence left empty, the outlets after the length line,
// the parts list's nozzle rows with the dimension and the chamber's name, every table cell whole.

#include "kp7/doc/KP7DocFixtures.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/doc/TKP7DocAnschreiben.h"
#include "kp7/doc/TKP7DocArtikelList.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "ModelChange.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace kp7::test::kundetest {
namespace {

using namespace nlib;
using tdb40::Tk40GraphicPart;
using tdb40::Tk40ProductTyp;

/// Every parameter name of every template of the catalogue set in « and », so that a value
/// left empty reads "«»" in the expanded text.
void MarkParameters(TNLCustomNode* ANode)
{
    static const QRegularExpression name(u"(par[A-Za-z0-9]+)"_s);
    for (int32_t i = 0; i < ANode->GetCount(); ++i) {
        TNLCustomNode* child = ANode->GetItem(i);
        if (!child)
            continue;
        if (auto* item = dynamic_cast<k40::TAuTxtItem*>(child)) {
            QString lang = item->DefineLang();
            QString kurz = item->DefineKurz();
            item->SetDefineLang(lang.replace(name, u"«\\1»"_s));
            item->SetDefineKurz(kurz.replace(name, u"«\\1»"_s));
        } else {
            MarkParameters(child);
        }
    }
}

class KP7Kunde : public KP7DemoTDBFixture, public kp7test::ModelChanges {
protected:
    KP7Kunde() : file(std::make_unique<TNLOwner>())
    {
        file->SetSubOwner(TDB());
        project = std::make_unique<Tkp7Project>(file.get());
        k40::CreateDemoAusschreibungsText(katalog);
        SuperValueHandler().OnShowMessages = TNLShowMessageEvent(this, &KP7Kunde::TakeOver);
    }
    ~KP7Kunde() override
    {
        SuperValueHandler().OnShowMessages = {};
        project.reset();
        file.reset();
    }
    void TakeOver(TNLMessageList* AList, bool& ATakeOver)
    {
        (void)AList;
        ATakeOver = true;
    }
    static k40::Tk40VerAbschnitt* FirstSection(k40::Tk40Product* AProduct)
    {
        return dynamic_cast<k40::Tk40VerAbschnitt*>(AProduct->GetAbschnittList()->GetAbschnitt(0));
    }
    /// The item of the enumeration whose object the test accepts.
    template <class T, class E, class Take> static T* Pick(E* AEnum, const Take& ATake)
    {
        for (int32_t i = 0; AEnum && i < AEnum->GetCount(); ++i)
            if (T* o = AEnum->TypedItems(i)->GetTypedObject(); o && ATake(o))
                return o;
        return nullptr;
    }

    /// The six-outlet heating double chamber: DN 50 PN 16 flanges with valves at 250 mm, the
    /// first console definition and PU insulation.
    k40::Tk40Modul* PlanVerteiler()
    {
        k40::Tk40Modul* m = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
        auto* v = m ? dynamic_cast<k40::Tk40Verteiler*>(m->Product()) : nullptr;
        EXPECT_NE(v, nullptr);
        if (!v)
            return nullptr;
        k40::Tk40VerAbschnitt* a = FirstSection(v);
        const TypeInfo* klasse = nullptr;
        EXPECT_TRUE(a && a->GetStutzenClass(tdb40::Tk40StutzenListMode::Primary, klasse) && klasse);
        if (!klasse)
            return nullptr;
        EXPECT_TRUE(Change(m, [&] {
            for (int i = 0; i < 6; ++i)
                a->GetSVPrimaryList()->Insert(0, klasse);
        }));
        k40::Tk40PrimaryStutzenList* row = a->GetPrimaryList();
        EXPECT_EQ(row->GetStutzenCount(), 6);
        EXPECT_TRUE(Change(m, [&] {
            for (int32_t i = 0; i < row->GetStutzenCount(); ++i)
                row->GetAbstStutzen(i)->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
        }));
        EXPECT_TRUE(Change(m, [&] {
            for (int32_t i = 0; i < row->GetStutzenCount(); ++i) {
                k40::Tk40CustomAbstStutzen* s = row->GetAbstStutzen(i);
                tdb40::TCustomDimension* dn50 = Pick<tdb40::TCustomDimension>(
                    s->GetSVDimensionEnum(), [](tdb40::TCustomDimension* d) { return d->ShortTitle() == u"DN 50"_s; });
                EXPECT_NE(dn50, nullptr);
                s->SVDimension()->SetTypedObject(dn50);
                s->SVNenndruck()->SetTypedValue(tdb40::TNenndruckTyp::pn16);
                s->SVSollAbstand()->SetTypedValue(250);
            }
        }));
        // The valve as the grid picks it: the first of the nozzle's choices.
        EXPECT_TRUE(Change(m, [&] {
            for (int32_t i = 0; i < row->GetStutzenCount(); ++i) {
                k40::Tk40CustomAbstStutzen* s = row->GetAbstStutzen(i);
                TNLEnumSuperValue* valves = s->GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp::Armatur);
                EXPECT_TRUE(valves && valves->GetCount() > 0);
                if (valves && valves->GetCount() > 0 && s->GetSVCustomArmatur())
                    s->GetSVCustomArmatur()->SetValue(valves->GetItem(0)->GetItemValue());
            }
        }));
        auto* konsolen = dynamic_cast<k40::Tk40VerKonsoleGrp*>(v->GetKonsoleGrp());
        EXPECT_NE(konsolen, nullptr);
        if (konsolen) {
            auto* e = konsolen->GetSVKonsoleDefEnum();
            EXPECT_GT(e->GetCount(), 0);
            if (e->GetCount() > 0)
                EXPECT_TRUE(Change(m, [&] { konsolen->SVKonsoleDef()->SetTypedObject(e->TypedItems(0)->GetTypedObject()); }));
        }
        k40::IK40Isolierung* iso = v->GetIsolierungIntf();
        EXPECT_NE(iso, nullptr);
        // The first insulation the definition has.
        for (tdb40::TIsolierungTyp typ : {tdb40::TIsolierungTyp::itPU1, tdb40::TIsolierungTyp::itPU2,
                                          tdb40::TIsolierungTyp::itMF60, tdb40::TIsolierungTyp::itMF100}) {
            if (!iso || Gedaemmt(iso))
                break;
            Change(m, [&] { iso->GetSVIsolierungTyp()->SetTypedValue(typ); });
        }
        // The planner ticks the consoles and the insulation for the tender text.
        k40::TK40AusschrTextArtikelGrp* grp = Texte(m)->ArtikelGrp();
        EXPECT_NE(grp, nullptr);
        if (grp)
            for (int32_t tag : {101, 102})
                grp->SetZubehoerActive(tag, true);
        return m;
    }
    /// A heating single chamber with the PU insulation its definition has, the insulation
    /// ticked for the tender text: the demo double chamber has none.
    k40::Tk40Modul* PlanGedaemmt()
    {
        k40::Tk40Modul* m = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
        auto* v = m ? dynamic_cast<k40::Tk40Verteiler*>(m->Product()) : nullptr;
        EXPECT_NE(v, nullptr);
        if (!v)
            return nullptr;
        EXPECT_TRUE(Change(m, [&] { v->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); }));
        k40::IK40Isolierung* iso = v->GetIsolierungIntf();
        EXPECT_TRUE(Change(m, [&] { iso->GetSVIsolierungTyp()->SetTypedValue(tdb40::TIsolierungTyp::itPU1); }));
        EXPECT_EQ(iso->GetSVIsolierungTyp()->TypedValue(), tdb40::TIsolierungTyp::itPU1);
        Texte(m)->ArtikelGrp()->SetZubehoerActive(102, true);
        return m;
    }
    /// The square separator at 20 m³/h.
    k40::Tk40Modul* PlanWeiche()
    {
        k40::Tk40Modul* m = project->InsertModul(-1, Tk40ProductTyp::HYS);
        auto* h = m ? dynamic_cast<k40::Tk40HYS*>(m->Product()) : nullptr;
        EXPECT_NE(h, nullptr);
        if (!h)
            return nullptr;
        if (h->GetSVHYSTyp()->TypedValue() != tdb40::THYSTyp::hysVierkant)
            EXPECT_TRUE(Change(m, [&] { h->GetSVHYSTyp()->SetTypedValue(tdb40::THYSTyp::hysVierkant); }));
        EXPECT_TRUE(Change(m, [&] { h->GetSVSollDurchsatz()->SetTypedValue(20); }));
        return m;
    }
    static bool Gedaemmt(k40::IK40Isolierung* AIso)
    {
        const tdb40::TIsolierungTyp t = AIso->GetSVIsolierungTyp()->TypedValue();
        return t != tdb40::TIsolierungTyp::itNone && t != tdb40::TIsolierungTyp::itOhne;
    }
    k40::TK40AusschreibungstextGrp* Texte(k40::Tk40Modul* AModul)
    {
        return AModul->AusgabeGrp()->AusschreibungstextGrp();
    }
    QString AUText(k40::Tk40Modul* AModul)
    {
        return Texte(AModul)->GetAUText({k40::Tk40AUTextVersion::Kurz, k40::Tk40AUTextVersion::Lang});
    }
    /// The PDF of the module's documents of the kinds, in colour, every drawing part the
    /// product enables by default.
    QString ModulPdfText(k40::Tk40Modul* AModul, const QString& AName)
    {
        auto* output = dynamic_cast<Tkp7AusgabeGrp*>(AModul->AusgabeGrp());
        EXPECT_NE(output, nullptr);
        if (!output)
            return {};
        Tkp7DocumentAusgabeGrp* g = output->DocumentAusgabeGrp();
        g->Execute();
        tdb40::Tk40GraphicParts parts;
        for (int p = 0; p <= int(Tk40GraphicPart::IsoMFFalz); ++p)
            if (AModul->Product()->GetDefaultPartEnabled(Tk40GraphicPart(p)))
                parts.Include(Tk40GraphicPart(p));
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        g->SaveToStream(&buffer, {g->GetKP7DocKinds(), parts, KP7PrintColorStyleSheet(), false});
        int qpdf = -1;
        const QString text = PdfText(buffer.data(), dir.filePath(AName), &qpdf);
        if (const QString keep = qEnvironmentVariable("KP7_KUNDE_PDF"); !keep.isEmpty())
            QFile::copy(dir.filePath(AName), keep + u"/"_s + AName);
        EXPECT_EQ(qpdf, 0) << AName.toStdString();
        return text;
    }
    QString EnquiryPdfText()
    {
        TKP7DocAnfrage letter(project.get());
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        letter.Doc()->SaveAsPDF(&buffer);
        int qpdf = -1;
        const QString text = PdfText(buffer.data(), dir.filePath(u"anfrage.pdf"_s), &qpdf);
        if (const QString keep = qEnvironmentVariable("KP7_KUNDE_PDF"); !keep.isEmpty())
            QFile::copy(dir.filePath(u"anfrage.pdf"_s), keep + u"/anfrage.pdf"_s);
        EXPECT_EQ(qpdf, 0);
        return text;
    }

    std::unique_ptr<TNLOwner> file;
    std::unique_ptr<Tkp7Project> project;
    k40::TAusschreibungsText katalog;
    ScopedSlot<k40::TAusschreibungsText*> installiert{k40::AusschreibungsTextSlot(), &katalog};
    QTemporaryDir dir;
};

/// Blanks of a text squeezed to one, as pdftotext's layout spreads a line's words.
QString Squeezed(QString AText)
{
    static const QRegularExpression blanks(u"[ \\t]+"_s);
    return AText.replace(blanks, u" "_s);
}

/// The lines of a text without their line ends, blanks squeezed, empty ones left out.
QStringList Lines(const QString& AText)
{
    QStringList out;
    for (const QString& l : Squeezed(AText).split(QRegularExpression(u"\r?\n"_s)))
        if (!l.trimmed().isEmpty())
            out << l.trimmed();
    return out;
}

/// Whether the lines follow one another in the text (as pdftotext lays them out, each line of
/// the text holding the next expected one, in order).
bool InOrder(const QStringList& AText, const QStringList& AExpected, QString& AMissing)
{
    qsizetype at = 0;
    for (const QString& e : AExpected) {
        while (at < AText.size() && !AText[at].contains(e))
            ++at;
        if (at == AText.size()) {
            AMissing = e;
            return false;
        }
        ++at;
    }
    return true;
}

TEST_F(KP7Kunde, TheProjectsTextsListsAndDocumentsReadBackWholeWithThePlannedValues)
{
    k40::Tk40Modul* v = PlanVerteiler();
    ASSERT_NE(v, nullptr);
    k40::Tk40Modul* h = PlanWeiche();
    ASSERT_NE(h, nullptr);
    k40::Tk40Modul* e = PlanGedaemmt();
    ASSERT_NE(e, nullptr);
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(v->Product());
    ASSERT_DOUBLE_EQ(verteiler->GetSVBetriebsdruck()->TypedValue(), 6);
    ASSERT_GT(verteiler->GetSVMaxPruefdruck()->TypedValue(), 6 * 1.5) << "the limit differs from the plan";

    // The tender texts print the planned operating pressure, not the definition's limit.
    const QString textV = AUText(v);
    const QString textH = AUText(h);
    EXPECT_TRUE(textV.contains(u"Betriebsdruck 6 bar,"_s)) << textV.toStdString();
    EXPECT_TRUE(textH.contains(u"Betriebsdruck 6 bar"_s)) << textH.toStdString();
    for (const QString& t : {textV, textH})
        EXPECT_FALSE(t.contains(u"16 bar"_s) || t.contains(u"10 bar"_s)) << t.toStdString();
    EXPECT_TRUE(textV.contains(u"6 Abgänge mit Flanschstutzen"_s)) << textV.toStdString();
    EXPECT_GE(textV.count(u"Artikelnummer :"_s), 2) << "the console article follows the distributor";
    const QString textE = AUText(e);
    EXPECT_TRUE(textE.contains(u"Wärmedämmung"_s)) << textE.toStdString();
    EXPECT_TRUE(textE.contains(u"Länge der Isolierung"_s)) << textE.toStdString();

    // Every parameter of every printed sentence holds a value: with the names marked, no pair
    // of marks stands empty in any article of either module.
    MarkParameters(katalog.LanguageList());
    for (k40::Tk40Modul* m : {v, h, e}) {
        m->AusgabeGrp()->Clear();
        const QString marked = AUText(m);
        EXPECT_TRUE(marked.contains(u"«"_s)) << "the marks reach the text";
        EXPECT_FALSE(marked.contains(u"«»"_s)) << marked.toStdString();
    }
    k40::CreateDemoAusschreibungsText(katalog);
    for (k40::Tk40Modul* m : {v, h, e})
        m->AusgabeGrp()->Clear();

    // The designation: the outlets follow the length line.
    const QStringList bez = verteiler->GetArtikelBez().split(u"\r\n"_s);
    const qsizetype laenge = bez.indexOf(u"Verteilerlänge 1,57 m"_s);
    ASSERT_GE(laenge, 0) << verteiler->GetArtikelBez().toStdString();
    ASSERT_LT(laenge + 3, bez.size());
    EXPECT_EQ(bez[laenge + 1], u"8 Abgänge davon:"_s);
    EXPECT_EQ(bez[laenge + 2], u"   Flansch"_s);
    EXPECT_EQ(bez[laenge + 3], u"      6 x  DN 50/PN 16"_s);

    // The enquiry and the module's documents, read back as the customer gets them: every cell
    // of the article table whole, each description line on a line of its own, each article
    // number uncut.
    const QStringList anfrage = Lines(EnquiryPdfText());
    const QStringList dokV = Lines(ModulPdfText(v, u"verteiler.pdf"_s));
    const QStringList dokH = Lines(ModulPdfText(h, u"weiche.pdf"_s));
    struct Lesung {
        const char* name;
        const QStringList* text;
        std::vector<k40::Tk40Modul*> module;
    };
    for (const Lesung& l : {Lesung{"anfrage", &anfrage, {v, h, e}}, Lesung{"verteiler", &dokV, {v}},
                            Lesung{"weiche", &dokH, {h}}}) {
        SCOPED_TRACE(l.name);
        const QString all = l.text->join(u'\n');
        QString missing;
        EXPECT_TRUE(InOrder(*l.text, {u"Pos. Menge Beschreibung Artikel Nr."_s}, missing)) << all.toStdString();
        // The description column read on its own: the article numbers taken out of their lines
        // and the lines joined, so that a description the column wraps reads as one text.
        QStringList ohneNummern = *l.text;
        for (k40::Tk40Modul* m : l.module)
            Texte(m)->ArtikelGrp()->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* a, bool&) {
                for (QString& z : ohneNummern)
                    if (z.endsWith(u' ' + a->ArtikelNr()))
                        z.chop(a->ArtikelNr().size() + 1);
            });
        const QString beschreibung = ohneNummern.join(u' ');
        int32_t artikel = 0;
        for (k40::Tk40Modul* m : l.module)
            Texte(m)->ArtikelGrp()->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* a, bool&) {
                ++artikel;
                const QStringList zeilen = Lines(a->Bezeichnung());
                ASSERT_FALSE(zeilen.isEmpty());
                // The row's first line: position, count, the start of the description and the
                // whole number at its end.
                const QString kopf = nlib::Format(u"%d %d Stk ", {artikel, a->Anzahl()});
                const QStringList erste = l.text->filter(kopf);
                EXPECT_TRUE(std::any_of(erste.begin(), erste.end(), [&](const QString& z) {
                    return z.startsWith(kopf) && z.endsWith(u' ' + a->ArtikelNr());
                })) << kopf.toStdString() << a->ArtikelNr().toStdString() << "\n" << all.toStdString();
                // The description whole and in order; a line that fits the column stays one line.
                EXPECT_TRUE(beschreibung.contains(kopf + zeilen.join(u' '))) << zeilen.join(u' ').toStdString() << "\n"
                                                                              << all.toStdString();
                for (const QString& z : zeilen)
                    if (z.size() <= 40)
                        EXPECT_FALSE(ohneNummern.filter(z).isEmpty()) << z.toStdString() << "\n" << all.toStdString();
            });
        EXPECT_GE(artikel, int32_t(l.module.size()));
    }
    EXPECT_GE(anfrage.filter(u"6 bar; 110 °C"_s).size(), 1);

    // The parts list: one row per upper nozzle, its dimension and its chamber's name.
    const qsizetype stueck = dokV.indexOf(u"Stückliste - Verteileraufbau"_s);
    ASSERT_GE(stueck, 0);
    auto* row = FirstSection(verteiler)->GetPrimaryList();
    const QString kammer = row->GetAbstStutzen(0)->GetKammerIndexText();
    ASSERT_FALSE(kammer.isEmpty());
    QStringList erwartet;
    for (int32_t i = 0; i < row->GetStutzenCount(); ++i) {
        k40::Tk40CustomAbstStutzen* s = row->GetAbstStutzen(i);
        erwartet << Squeezed(nlib::Format(u"%d DN 50/PN 16 %s %s %s", {i + 1, s->GetArmaturText(), s->ArmaturBeschr(), kammer}))
                        .trimmed();
    }
    QString missing;
    EXPECT_TRUE(InOrder(dokV.mid(stueck), erwartet, missing))
        << missing.toStdString() << "\n" << dokV.mid(stueck).join(u'\n').toStdString();
}

// The demo catalogue prints for every kind of product it holds a text for only values that
// product fills: each kind planned on the demo database with every accessory ticked, its
// tender text expanded with the parameter names marked, holds no empty pair of marks.
TEST_F(KP7Kunde, TheDemoCatalogueFillsEveryParameterItPrintsForEveryKind)
{
    using tdb40::TVerteilerTyp;
    using tdb40::TVerwendung;
    using tdb40::TWerkstoffTyp;
    using tdb40::THYSTyp;
    MarkParameters(katalog.LanguageList());
    struct Art {
        TVerwendung verwendung;
        TVerteilerTyp typ;
        TWerkstoffTyp werkstoff;
    };
    const Art arten[] = {
        {TVerwendung::veHeizung, TVerteilerTyp::vtEinkammer, TWerkstoffTyp::wsStahl},
        {TVerwendung::veHeizung, TVerteilerTyp::vtDoppelkammer, TWerkstoffTyp::wsStahl},
        {TVerwendung::veHeizung, TVerteilerTyp::vtTypQ, TWerkstoffTyp::wsStahl},
        {TVerwendung::veHeizung, TVerteilerTyp::vtRundrohr, TWerkstoffTyp::wsStahl},
        {TVerwendung::veHeizung, TVerteilerTyp::vtEinkammer, TWerkstoffTyp::wsEdelstahl},
        {TVerwendung::veKuehlung, TVerteilerTyp::vtDoppelkammer, TWerkstoffTyp::wsStahl},
        {TVerwendung::veSanitaer, TVerteilerTyp::vtEinkammer, TWerkstoffTyp::wsEdelstahl},
        {TVerwendung::veSanitaer, TVerteilerTyp::vtTypQ, TWerkstoffTyp::wsStahl},
        {TVerwendung::veKesselverteiler, TVerteilerTyp::vtDoppelkKessel, TWerkstoffTyp::wsStahl},
        {TVerwendung::veKesselverteiler, TVerteilerTyp::vtTypQKessel, TWerkstoffTyp::wsStahl},
        {TVerwendung::veLunox, TVerteilerTyp::vtDoppelkLunox, TWerkstoffTyp::wsStahl},
        {TVerwendung::veSanitaerFix, TVerteilerTyp::vtEinkammerFix, TWerkstoffTyp::wsEdelstahl},
    };
    int32_t geplant = 0;
    for (const Art& a : arten) {
        SCOPED_TRACE(testing::Message() << int(a.verwendung) << " " << int(a.typ) << " " << int(a.werkstoff));
        k40::Tk40Modul* m = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
        auto* v = m ? dynamic_cast<k40::Tk40Verteiler*>(m->Product()) : nullptr;
        ASSERT_NE(v, nullptr);
        Change(m, [&] { v->GetSVVerwendung()->SetTypedValue(a.verwendung); });
        Change(m, [&] { v->GetSVVerteilerTyp()->SetTypedValue(a.typ); });
        Change(m, [&] { v->GetSVWerkstoffTyp()->SetTypedValue(a.werkstoff); });
        if (v->GetSVVerwendung()->TypedValue() != a.verwendung || v->GetSVVerteilerTyp()->TypedValue() != a.typ ||
            v->GetSVWerkstoffTyp()->TypedValue() != a.werkstoff || !v->GetSVVerteilerDef()->TypedObject())
            continue; // the demo database has no such product
        ++geplant;
        k40::TK40AusschrTextArtikelGrp* grp = Texte(m)->ArtikelGrp();
        ASSERT_NE(grp, nullptr);
        for (int32_t tag = 101; tag <= 109; ++tag)
            grp->SetZubehoerActive(tag, true);
        const QString text = AUText(m);
        EXPECT_TRUE(text.contains(u"«"_s)) << "the kind has a text: " << text.toStdString();
        EXPECT_FALSE(text.contains(u"«»"_s)) << text.toStdString();
    }
    EXPECT_GE(geplant, 8) << "most kinds are in the demo database";

    for (THYSTyp typ : {THYSTyp::hysKlein, THYSTyp::hysVierkant, THYSTyp::hysVierkantROe, THYSTyp::hysRund,
                        THYSTyp::hysRundROe}) {
        SCOPED_TRACE(int(typ));
        k40::Tk40Modul* m = project->InsertModul(-1, Tk40ProductTyp::HYS);
        auto* h = m ? dynamic_cast<k40::Tk40HYS*>(m->Product()) : nullptr;
        ASSERT_NE(h, nullptr);
        Change(m, [&] { h->GetSVHYSTyp()->SetTypedValue(typ); });
        ASSERT_EQ(h->GetSVHYSTyp()->TypedValue(), typ);
        k40::TK40AusschrTextArtikelGrp* grp = Texte(m)->ArtikelGrp();
        ASSERT_NE(grp, nullptr);
        for (int32_t tag = 201; tag <= 204; ++tag)
            grp->SetZubehoerActive(tag, true);
        const QString text = AUText(m);
        EXPECT_TRUE(text.contains(u"«"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"«»"_s)) << text.toStdString();
    }
}

} // namespace
} // namespace kp7::test::kundetest
