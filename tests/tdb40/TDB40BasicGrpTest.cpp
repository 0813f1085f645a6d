/*
 * Exercises the basic data group through the sample document: its fixed child order, a save and
 * load into a second document, the article definition's active state, and the import from an XML
 * export. The round trip sets values on typed list items, turns the document into bytes and
 * compares what a fresh copy reads, including values the items derive themselves. The import tests
 * write XML to a temporary file, give its name to a handler tied to the fixture's document, and
 * inspect the lists that TDB30Import filled.
 */
#include <gtest/gtest.h>

#include "tdb40/BasicDataSample.h"
#include "TestSupport.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB30Import.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

TEST(TDB40BasicGrp, HoldsItsThreeGroupsInOrder)
{
    tdb40::test::TSampleDoc doc;
    TTDBBasicGrp& basic = doc.Basic();
    EXPECT_EQ(basic.Name(), u"Grunddaten"_s);
    ASSERT_EQ(basic.GetCount(), 3);
    EXPECT_EQ(basic.GetItem(0), basic.WerkstoffGrp());
    EXPECT_EQ(basic.GetItem(1), basic.DimensionGrp());
    EXPECT_EQ(basic.GetItem(2), basic.DatanormGrp());
    EXPECT_EQ(basic.GetItem(3), nullptr);
    EXPECT_EQ(basic.GetSegmentID(), 0);
    EXPECT_EQ(basic.DimensionGrp()->GetSegmentID(), 0);
    // The path starts with the root's own name and goes down by child names, so a renamed group
    // breaks the lookup. It must end at the very object the typed accessors return.
    EXPECT_EQ(doc.Root().FindByPath(uR"(TDB40\Grunddaten\Dimensionen\Rohr)"_s), basic.DimensionGrp()->RohrDimensionList());
    const auto* category = nlib::TypeOf<TTDBBasicGrp>().ClassAttribute<nlib::CategoryAttribute>();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->Category(), u"Main"_s);
}

TEST(TDB40BasicGrp, AFilledGroupIsSavedAndLoadedBack)
{
    tdb40::test::TSampleDoc doc;
    TTDBBasicGrp& basic = doc.Basic();
    TWSStahl* stahl = basic.WerkstoffGrp()->StahlList()->Add(u"S235"_s);
    stahl->SetDichte(7.85);
    stahl->SetWerkstoffnummer(u"1.0038"_s);
    TWSEdelStahl* edel = basic.WerkstoffGrp()->EdelStahlList()->Add(u"V4A"_s);
    edel->SetDichte(7.98);
    edel->SetWerkstoffnummer(u"1.4571"_s);
    edel->SetVorgabe(true);
    // No name is set for this pipe dimension: value 50 and rdrReihe2 come back below as the name
    // "DN 50/R2".
    TRohrDimension* dn50 = basic.DimensionGrp()->RohrDimensionList()->Add();
    dn50->SetWert(50);
    dn50->SetReihe(TRohrDimReihe::rdrReihe2);
    dn50->SetDurchm(60.3);
    dn50->SetMinAbst(80);
    dn50->SetNuttiefe(1.6);
    // The alias slot is the pressure stage's own enum value. After these two calls pn06 answers
    // pn10 and pn40 answers pnNone, while pn16, not set here, is expected to answer itself.
    dn50->SetAlias(int(TNenndruckTyp::pn06), TNenndruckTyp::pn10);
    dn50->SetAlias(int(TNenndruckTyp::pn40), TNenndruckTyp::pnNone);
    // Only the F4 record gets a height; F1 must still read 0 after loading, which shows that the
    // records are not mixed up.
    dn50->ArmaturNormF4()->SetHoehe(150);
    dn50->ArmaturNormF4()->SetNennduecke({TNenndruckTyp::pn16, TNenndruckTyp::pn25});
    TGewindeDimension* g = basic.DimensionGrp()->GewindeDimensionList()->Add(u"R 1"_s);
    g->SetWert(25);
    g->SetSteigung(2.309);
    g->SetNutzbareGewindeLaenge(17);
    TPressfDimension* p = basic.DimensionGrp()->PressfDimensionList()->Add(u"28 mm"_s);
    p->SetEinpresstiefe(23);
    basic.DimensionGrp()->MetrischDimensionList()->Add()->SetWert(12);

    const QByteArray bytes = tdb40::test::SaveDoc(doc);
    // A second, unfilled document takes the bytes, so the list items checked below cannot stem
    // from the objects filled above.
    tdb40::test::TSampleDoc copy;
    tdb40::test::LoadDoc(bytes, copy);
    TTDBBasicGrp& read = copy.Basic();

    ASSERT_EQ(read.WerkstoffGrp()->StahlList()->GetCount(), 1);
    ASSERT_EQ(read.WerkstoffGrp()->EdelStahlList()->GetCount(), 1);
    EXPECT_EQ(read.WerkstoffGrp()->StahlList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl) << "from the constructor";
    const TWSStahl* s = read.WerkstoffGrp()->StahlList()->GetListItem(0);
    EXPECT_EQ(const_cast<TWSStahl*>(s)->Name(), u"S235"_s);
    EXPECT_DOUBLE_EQ(s->Dichte(), 7.85);
    EXPECT_EQ(s->Werkstoffnummer(), u"1.0038"_s);
    EXPECT_EQ(s->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    const TWSEdelStahl* e = read.WerkstoffGrp()->EdelStahlList()->GetListItem(0);
    EXPECT_TRUE(e->Vorgabe());
    EXPECT_EQ(e->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);

    ASSERT_EQ(read.DimensionGrp()->RohrDimensionList()->GetCount(), 1);
    TRohrDimension* r = read.DimensionGrp()->RohrDimensionList()->GetListItem(0);
    EXPECT_EQ(r->Name(), u"DN 50/R2"_s);
    EXPECT_DOUBLE_EQ(r->Durchm(), 60.3);
    EXPECT_DOUBLE_EQ(r->MinAbst(), 80);
    // The groove diameter is derived: pipe diameter 60.3 less twice the groove depth 1.6 gives
    // 57.1.
    EXPECT_DOUBLE_EQ(r->NutDurchm(), 57.1);
    EXPECT_EQ(r->GetFlanschNenndruckAlias(TNenndruckTyp::pn06), TNenndruckTyp::pn10);
    EXPECT_EQ(r->GetFlanschNenndruckAlias(TNenndruckTyp::pn16), TNenndruckTyp::pn16);
    EXPECT_EQ(r->GetFlanschNenndruckAlias(TNenndruckTyp::pn40), TNenndruckTyp::pnNone);
    EXPECT_DOUBLE_EQ(r->ArmaturNormF4()->Hoehe(), 150);
    EXPECT_EQ(r->ArmaturNormF4()->Nennduecke(), (TNenndruecke{TNenndruckTyp::pn16, TNenndruckTyp::pn25}));
    EXPECT_EQ(r->ArmaturNormF4()->Reihe(), TFlanschArmaturReihe::farF4);
    EXPECT_DOUBLE_EQ(r->ArmaturNormF1()->Hoehe(), 0);
    EXPECT_EQ(r->GetSegmentID(), 101);
    // The link ID must resolve, within the copy, to the item just read.
    EXPECT_EQ(copy.GetObj(r->LinkID()), r);

    ASSERT_EQ(read.DimensionGrp()->GewindeDimensionList()->GetCount(), 1);
    TGewindeDimension* rg = read.DimensionGrp()->GewindeDimensionList()->GetListItem(0);
    EXPECT_EQ(rg->Name(), u"R 1"_s);
    // The thread count was not set: 25.4 mm per inch over the pitch 2.309 is about 11.
    EXPECT_EQ(rg->Gangzahl(), 11);
    EXPECT_DOUBLE_EQ(rg->NutzbareGewindeLaenge(), 17);
    EXPECT_DOUBLE_EQ(read.DimensionGrp()->PressfDimensionList()->GetListItem(0)->Einpresstiefe(), 23);
    EXPECT_EQ(read.DimensionGrp()->MetrischDimensionList()->GetListItem(0)->Name(), u"M 12"_s);
}

// An article number alone makes the definition active: the first object has a short text, an old
// number and a lot size yet stays inactive, the second has only ArtikelNr. The property read
// through GetValue must agree with the getter.
TEST(TDB40BasicGrp, ArticleDefinitionIsActiveWithAnArticleNumber)
{
    TArtikelDef def;
    EXPECT_FALSE(def.GetActive());
    EXPECT_EQ(def.Losgroesse(), 0);
    def.SetKurztext1(u"Schild"_s);
    def.SetArtikelNrAlt(u"4711"_s);
    def.SetLosgroesse(10);
    EXPECT_FALSE(def.GetActive()) << "other fields filled, no article number";
    TArtikelDef only;
    only.SetArtikelNr(u"100200"_s);
    EXPECT_TRUE(only.GetActive());
    EXPECT_TRUE(only.GetValue(u"Active"_s).AsType<bool>());

    // Compares names and order together, so adding, removing or moving a registered property
    // requires this list to change with it.
    QStringList listed;
    for (const nlib::PropertyInfo* p : nlib::TypeOf<TArtikelDef>().Properties())
        listed << p->Name();
    EXPECT_EQ(listed, (QStringList{u"Active"_s, u"Mengeneinheit"_s, u"Kurztext1"_s, u"Kurztext2"_s, u"LangText"_s,
                                   u"ArtikelNr"_s, u"ArtikelNrAlt"_s, u"Losgroesse"_s}));
}

// GoogleTest builds a new fixture per test, so each test starts with an unfilled document and its
// own temporary directory.
class BasicImportTest : public ::testing::Test {
protected:
    QString WriteExport(const QString& body)
    {
        const QString name = m_dir.filePath(u"export.xml"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + body + u"</TDB30>\n"_s).toUtf8());
        return name;
    }
    QTemporaryDir m_dir;
    tdb40::test::TSampleDoc doc;
};

// Numbers in the export use a decimal comma, so "7,85" must arrive as 7.85, and flags are written
// as Ja and Nein.
TEST_F(BasicImportTest, MaterialsAndDimensionsComeFromTheirPaths)
{
    TTDB30ImportHandler h(&doc, WriteExport(uR"(
<E Path="\Grunddaten\Werkstoffe\Stahl" ID="1"><Name>S235</Name><WerkstoffNr>1.0038</WerkstoffNr><Dichte>7,85</Dichte></E>
<E Path="\Grunddaten\Werkstoffe\Edelstahl" ID="2"><Name>V4A</Name><WerkstoffNr>1.4571</WerkstoffNr><Dichte>7,98</Dichte><Vorgabe>Ja</Vorgabe></E>
<E Path="\Grunddaten\Werkstoffe\Edelstahl" ID="3"><Name>V2A</Name><WerkstoffNr>1.4301</WerkstoffNr><Dichte>7,9</Dichte><Vorgabe>Nein</Vorgabe></E>
<E Path="\Grunddaten\Dimensionen\Rohr" ID="10"><Dim>50</Dim><RohrD>60,3</RohrD><MinAbst>80</MinAbst><Dichtungsitz>1,5</Dichtungsitz><Nutbreite>8,7</Nutbreite><Nuttiefe>1,6</Nuttiefe><MinWandstaerke>2,9</MinWandstaerke></E>
<E Path="\Grunddaten\Dimensionen\Gewinde" ID="11"><Dim>25</Dim><RohrD>33,2</RohrD><MinAbst>60</MinAbst><Name>R 1</Name><D>33,249</D><D1>30,291</D1><D2>31,77</D2><P>2,309</P><H1>1,479</H1></E>
<E Path="\Grunddaten\Dimensionen\Pressfitting" ID="12"><Dim>28</Dim><RohrD>28</RohrD><MinAbst>50</MinAbst><Name>28 mm</Name><Einpresstiefe>23</Einpresstiefe></E>
<E Path="\Grunddaten\Dimensionen\Metrisch" ID="13"><Dim>12</Dim><RohrD>12</RohrD><MinAbst>20</MinAbst></E>
<E Path="\Grunddaten\Datanorm" ID="14"/>
)"_s));
    doc.Basic().TDB30Import(h);
    TTDBBasicGrp& basic = doc.Basic();

    ASSERT_EQ(basic.WerkstoffGrp()->StahlList()->GetCount(), 1);
    TWSStahl* s = basic.WerkstoffGrp()->StahlList()->GetListItem(0);
    EXPECT_EQ(s->Name(), u"S235"_s);
    EXPECT_EQ(s->Werkstoffnummer(), u"1.0038"_s);
    EXPECT_DOUBLE_EQ(s->Dichte(), 7.85);
    EXPECT_EQ(s->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    ASSERT_EQ(basic.WerkstoffGrp()->EdelStahlList()->GetCount(), 2);
    EXPECT_TRUE(basic.WerkstoffGrp()->EdelStahlList()->GetListItem(0)->Vorgabe());
    EXPECT_FALSE(basic.WerkstoffGrp()->EdelStahlList()->GetListItem(1)->Vorgabe());
    // The handler maps the export's ID 2 to the link ID of the object created from it, here the
    // first stainless entry.
    EXPECT_EQ(h.GetTDB40ID(2), basic.WerkstoffGrp()->EdelStahlList()->GetListItem(0)->LinkID());

    ASSERT_EQ(basic.DimensionGrp()->RohrDimensionList()->GetCount(), 1);
    const TRohrDimension* r = basic.DimensionGrp()->RohrDimensionList()->GetListItem(0);
    EXPECT_EQ(r->Wert(), 50);
    EXPECT_DOUBLE_EQ(r->Durchm(), 60.3);
    EXPECT_DOUBLE_EQ(r->MinAbst(), 80);
    EXPECT_DOUBLE_EQ(r->Dichtungssitz(), 1.5);
    EXPECT_DOUBLE_EQ(r->Nutbreite(), 8.7);
    EXPECT_DOUBLE_EQ(r->Nuttiefe(), 1.6);
    EXPECT_DOUBLE_EQ(r->MinWandst(), 2.9);

    ASSERT_EQ(basic.DimensionGrp()->GewindeDimensionList()->GetCount(), 1);
    TGewindeDimension* g = basic.DimensionGrp()->GewindeDimensionList()->GetListItem(0);
    EXPECT_EQ(g->Name(), u"R 1"_s);
    EXPECT_EQ(g->Wert(), 25);
    EXPECT_DOUBLE_EQ(g->AussenDurchm(), 33.249);
    EXPECT_DOUBLE_EQ(g->KernDurchm(), 30.291);
    EXPECT_DOUBLE_EQ(g->FlankenDurchm(), 31.77);
    EXPECT_DOUBLE_EQ(g->Steigung(), 2.309);
    EXPECT_DOUBLE_EQ(g->GewindeTiefe(), 1.479);

    ASSERT_EQ(basic.DimensionGrp()->PressfDimensionList()->GetCount(), 1);
    TPressfDimension* p = basic.DimensionGrp()->PressfDimensionList()->GetListItem(0);
    EXPECT_EQ(p->Name(), u"28 mm"_s);
    EXPECT_DOUBLE_EQ(p->Einpresstiefe(), 23);
    EXPECT_EQ(basic.DimensionGrp()->MetrischDimensionList()->GetCount(), 0) << "the metric list is not imported";
    EXPECT_EQ(basic.DatanormGrp()->DataNormList()->GetCount(), 0);
}

TEST_F(BasicImportTest, AMissingValueNamesItsFieldAndLine)
{
    TTDB30ImportHandler h(&doc, WriteExport(uR"(<E Path="\Grunddaten\Werkstoffe\Stahl" ID="1"><Name>S235</Name><Dichte>7,85</Dichte></E>
)"_s));
    EXPECT_EQ(kp7test::MessageOf([&] { doc.Basic().TDB30Import(h); }), u"Feld \"WerkstoffNr\" nicht gefunden (Zeile 3)"_s);
}

} // namespace
