// Air pots, distributor body bars, drain troughs and name plates: titles, the owned article
// definitions, the body-bar group and its steel paths, and the stored form.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Covers small accessories and distributor body bars: their names, the article definition that
// some of them own, an import from an XML export, and a save and load round trip. List and Dim
// supply the part lists of the test group and the pipe dimensions of the database. A part is
// linked to a dimension that lives elsewhere, but it is the parent of its article definition,
// which exists as soon as the part is added. The body bars sit in a group of their own, and the
// import spreads them over its three lists by path.
class ZubehoerTest : public BauteilTest {
protected:
    // Returns the list of this type in the test group and adds one only if there is none yet.
    // Repeated calls within a test therefore work on the same list and not on a second one.
    template<class L> L* List()
    {
        L* list = m_db.Grp().List<L>();
        return list ? list : m_db.Grp().AddList<L>();
    }
    // Looks up a pipe dimension by nominal width, so Dim(15) is the one named "DN 15". The parts
    // only link to it; it stays in the database's dimension list.
    TRohrDimension* Dim(int32_t wert) const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(wert);
    }
};

// The title joins connection and length. With no dimension linked it shows "DN ?" in place of the
// name, while DimensionName itself stays empty.
TEST_F(ZubehoerTest, AnAirPotIsNamedByItsConnectionAndLength)
{
    TBauLufttopf* topf = List<TBauLufttopfLinkList>()->Add();
    topf->SetArtikelNr(u"LT1"_s);
    topf->SetLaenge(300);
    topf->SetVolumen(2.5);
    EXPECT_EQ(topf->GetMeasurementTitle(), u"DN ? x 300"_s);
    EXPECT_EQ(topf->DimensionName(), QString());
    EXPECT_EQ(topf->Dimension(), nullptr);
    topf->DimensionLink()->SetTypedObject(Dim(15));
    EXPECT_EQ(topf->DimensionName(), u"DN 15"_s);
    EXPECT_EQ(topf->GetName(), u"LT1 Lufttopf DN 15 x 300"_s);
    // The variable title must not show up in the article designation, which keeps the text
    // "Lufttopf DN 15 x 300".
    topf->SetVarTitle(u"extra"_s);
    EXPECT_EQ(topf->GetArtikelBez(), u"Lufttopf DN 15 x 300"_s);
    EXPECT_EQ(topf->Dimension(), Dim(15));
    EXPECT_EQ(topf->GetBauteilTyp(), Tk40BauteilTyp::Div_Lufttopf);
    // The number is checked besides the enumerator, so renumbering the enumeration fails here even
    // though the named comparison still holds.
    EXPECT_EQ(int32_t(topf->GetBauteilTyp()), 5);
    EXPECT_EQ(topf->GetBauteilGruppe(), Tk40BauteilGruppe::Divers);
    ASSERT_NE(topf->Artikel(), nullptr);
    EXPECT_EQ(topf->Artikel()->Parent(), topf);
    EXPECT_EQ(topf->Parent()->GetName(), u"Lufttopf"_s);
    EXPECT_EQ(TypeOf<TBauLufttopf>().FindProperty(u"Volumen")->Attribute<FormatAttribute>()->Format(), u"0.00 l"_s);
}

// The three part classes share no accessor for the article definition that the base pointer could
// use, so the table stores it next to the part.
TEST_F(ZubehoerTest, ArticlesWithAnArticleDefinition)
{
    struct Case {
        TTDBBauteil* part;
        TArtikelDef* artikel;
        Tk40BauteilGruppe gruppe;
        Tk40BauteilTyp typ;
        const char16_t* name;
        const char16_t* list;
    };
    TBauEntleerrinne* rinne = List<TBauEntleerrinneLinkList>()->Add();
    TBauHalterungEntlRinne* halter = List<TBauHalterungEntlRinneLinkList>()->Add();
    TBauBezeichnungsschild* schild = List<TBauBezeichnungsschildLinkList>()->Add();
    const Case cases[] = {
        {rinne, rinne->Artikel(), Tk40BauteilGruppe::Verteilerkoerper, Tk40BauteilTyp::Ver_Entleerrinne,
         u"4711 Entleerrinne", u"Entleerrinne"},
        {halter, halter->Artikel(), Tk40BauteilGruppe::Konsole, Tk40BauteilTyp::Kon_HalterungEntlRinne,
         u"4711 Halterung für Entleerrinne", u"Halterung für Entleerrinne"},
        {schild, schild->Artikel(), Tk40BauteilGruppe::Divers, Tk40BauteilTyp::Div_Bezeichnungsschild,
         u"4711 Bezeichnungsschild", u"Bezeichnungsschild"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        c.part->SetArtikelNr(u"4711"_s);
        // The measurement title of these parts is empty, and trimming leaves open whether a
        // separating blank remains at the end of the name.
        EXPECT_EQ(c.part->GetName().trimmed(), QString::fromUtf16(c.name));
        EXPECT_EQ(c.part->GetMeasurementTitle(), QString());
        EXPECT_EQ(c.part->GetBauteilGruppe(), c.gruppe);
        EXPECT_EQ(c.part->GetBauteilTyp(), c.typ);
        ASSERT_NE(c.artikel, nullptr);
        EXPECT_EQ(c.artikel->Parent(), c.part);
        EXPECT_EQ(c.part->Parent()->GetName(), QString::fromUtf16(c.list));
        // The property is looked up through the type the object reports for itself, since the
        // table only holds base class pointers.
        const PropertyInfo* p = c.part->ClassType().FindProperty(u"Artikel");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Attribute<CategoryAttribute>()->Category(), u"Artikel"_s);
    }

    // The article definition goes with its component (the leak checker of the test build
    // reports it otherwise).
    auto* extra = new TBauEntleerrinne(&m_db.Grp());
    extra->Artikel()->SetArtikelNr(u"frei"_s);
    delete extra;

    // The body bars answer the component base's defaults.
    TBauDoppelkammerStange bar(&m_db.Grp());
    EXPECT_EQ(bar.GetBauteilGruppe(), Tk40BauteilGruppe::None);
    EXPECT_EQ(bar.GetBauteilTyp(), Tk40BauteilTyp::None);
    EXPECT_EQ(bar.GetMaterialVolumen(), 0);
    EXPECT_EQ(bar.GetSaegeLaenge(), 0);
}

// Writes an export with four entries, numbered A10 to A13, and lets the group import it. The first
// three lie under the steel path and must land in lists 0, 1 and 2. The fourth lies under the
// stainless path and must be left out, although the group itself is stainless.
TEST_F(ZubehoerTest, TheBodyBarGroupImportsFromTheSteelPaths)
{
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* grp = new TBauVerteilerkoerperGrp(&m_db.Grp());
    m_db.Grp().Add(grp);
    EXPECT_EQ(grp->GetName(), u"Verteilerkörper"_s);
    ASSERT_EQ(grp->GetCount(), 3);
    const char16_t* names[] = {u"Einkammer-Verteilerstange", u"LUNOX-Verteilerstange", u"Doppelkammer-Verteilerstange"};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(grp->GetItem(i), nullptr);
        EXPECT_EQ(grp->GetItem(i)->GetName(), QString::fromUtf16(names[i]));
        EXPECT_EQ(grp->GetItem(i)->Parent(), grp);
    }
    EXPECT_EQ(grp->GetItem(3), nullptr);
    EXPECT_EQ(grp->DoppelkammerStangeList()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);

    QString entries;
    int id = 10;
    // The order of the paths matters: the check at the end expects entry 10 + i in list i. The
    // first arg call fills the path into %1, the second fills the number into both places marked
    // %2, so ID 10 goes with article A10.
    for (const char16_t* path : {u"\\Bauteile\\Stahl\\Verteilerkörper\\Einkammer Stutzen Stange",
                                 u"\\Bauteile\\Stahl\\Verteilerkörper\\Doppelkammer Stange",
                                 u"\\Bauteile\\Stahl\\Verteilerkörper\\Doppelkammer Stutzen Stange",
                                 u"\\Bauteile\\Edelstahl\\Verteilerkörper\\Doppelkammer Stange"})
        entries += u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
                   u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                   u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                   u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                   u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht></E>\n"_s.arg(QString::fromUtf16(path))
                       .arg(id++);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.xml"_s);
    {
        // The file object lives in its own block, so the text is flushed and the file closed
        // before the import handler is given its name.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The XML declaration names no encoding, which means UTF-8. The paths contain umlauts, so
        // writing another encoding would break the match.
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    TTDB30ImportHandler h(&m_db.Doc(), file);
    grp->TDB30Import(h);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A count of exactly one also catches the stainless entry: had it been imported by its
        // last path element, the list that takes "Doppelkammer Stange" would hold two parts.
        ASSERT_EQ(grp->GetItem(i)->GetCount(), 1);
        EXPECT_EQ(dynamic_cast<TTDBBauteil*>(grp->GetItem(i)->GetItem(0))->ArtikelNr(), u"A%1"_s.arg(10 + i));
    }
}

// The article numbers are set on the owned definitions here, not on the parts themselves, so the
// test shows that the definition is stored along with its part.
TEST_F(ZubehoerTest, AccessoriesAreStoredAndLoadedBack)
{
    TBauLufttopf* topf = List<TBauLufttopfLinkList>()->Add();
    topf->DimensionLink()->SetTypedObject(Dim(20));
    topf->SetLaenge(300);
    topf->SetVolumen(2.5);
    topf->SetAnschlussWert(3);
    topf->Artikel()->SetArtikelNr(u"V-LT"_s);
    TBauEntleerrinne* rinne = List<TBauEntleerrinneLinkList>()->Add();
    rinne->Artikel()->SetArtikelNr(u"V-ER"_s);
    List<TBauHalterungEntlRinneLinkList>()->Add()->Artikel()->SetArtikelNr(u"V-HA"_s);
    List<TBauBezeichnungsschildLinkList>()->Add()->Artikel()->SetArtikelNr(u"V-BS"_s);
    auto* grp = new TBauVerteilerkoerperGrp(&m_db.Grp());
    m_db.Grp().Add(grp);
    grp->DoppelkammerStutzenStangeList()->Add()->SetArtikelNr(u"DKS"_s);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"zubehoer.tdb"_s));
    TBauteilTestGrp* g = TBauteilDB::RootOf(*loaded).TestGrp();
    TBauLufttopf* topf2 = g->List<TBauLufttopfLinkList>()->GetListItem(0);
    // The title can only read "DN 20" if the dimension link was resolved again in the loaded
    // database.
    EXPECT_EQ(topf2->GetMeasurementTitle(), u"DN 20 x 300"_s);
    EXPECT_EQ(topf2->Volumen(), 2.5);
    EXPECT_EQ(topf2->AnschlussWert(), 3);
    EXPECT_EQ(topf2->Artikel()->ArtikelNr(), u"V-LT"_s);
    // Loading must attach the definition to the new part, so the parent is compared with topf2 and
    // not with the part that was saved.
    EXPECT_EQ(topf2->Artikel()->Parent(), topf2);
    EXPECT_EQ(g->List<TBauEntleerrinneLinkList>()->GetListItem(0)->Artikel()->ArtikelNr(), u"V-ER"_s);
    EXPECT_EQ(g->List<TBauHalterungEntlRinneLinkList>()->GetListItem(0)->Artikel()->ArtikelNr(), u"V-HA"_s);
    EXPECT_EQ(g->List<TBauBezeichnungsschildLinkList>()->GetListItem(0)->Artikel()->ArtikelNr(), u"V-BS"_s);
    auto* grp2 = g->List<TBauVerteilerkoerperGrp>();
    ASSERT_NE(grp2, nullptr);
    ASSERT_EQ(grp2->DoppelkammerStutzenStangeList()->GetCount(), 1);
    EXPECT_EQ(grp2->DoppelkammerStutzenStangeList()->GetListItem(0)->ArtikelNr(), u"DKS"_s);
}

} // namespace
} // namespace tdb40::test
