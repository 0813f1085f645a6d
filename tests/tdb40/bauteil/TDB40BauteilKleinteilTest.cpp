// Paint, protective caps, closing plugs and sheet-metal blanks: titles, the plug's head length,
// the blank's prices, the legacy keys and the stored form.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilFarbe.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilVerschlussStopfen.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// The lists are created on demand by List, and legacy imports run through a small export file that
// the fixture writes itself. Both Import overloads report failure as text, so a test can expect
// success with an empty string or look into the message.
class KleinteilTest : public BauteilTest {
protected:
    // Returns the list already there, if any, and adds one only on the first call. Repeated calls
    // in a test therefore work on the same list, and parts accumulate in it.
    template<class L> L* List()
    {
        L* list = m_db.Grp().List<L>();
        return list ? list : m_db.Grp().AddList<L>();
    }
    // Looks the dimension up by its Wert in the database of the running test. Links set with the
    // result can later be compared by name or value.
    TRohrDimension* Dim(int32_t wert) const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(wert);
    }

    /// An export with one entry per (path, own keys) below the master data; the error of the
    /// import, empty when none.
    QString Import(TNLCustomListNode* list, const QString& path, const QStringList& ownKeys)
    {
        // The general overload pairs paths and keys by index, so the single path is repeated once
        // for every set of keys.
        QStringList paths;
        for (qsizetype i = 0; i < ownKeys.size(); ++i)
            paths << path;
        return Import(paths, ownKeys, [&](TTDB30ImportHandler& h) { h.Import(list, path); });
    }

    // Writes one entry per set of own keys, taking the path at the same index, so paths must be at
    // least as long as ownKeys. The caller decides through run what reads the file: a single list
    // or several groups in turn.
    QString Import(const QStringList& paths, const QStringList& ownKeys, const std::function<void(TTDB30ImportHandler&)>& run)
    {
        QString entries;
        // Numbering starts again at 10 on each call, so the first entry always becomes article
        // A10, even when a second import adds to the same list.
        int id = 10;
        for (qsizetype i = 0; i < ownKeys.size(); ++i) {
            const QString& path = paths[i];
            const QString& keys = ownKeys[i];
            // The own keys are inserted last and sit behind the master data. The ID is used twice,
            // as the entry's ID and within its article number.
            entries += u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
                       u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                       u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                       u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                       u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht>%3</E>\n"_s.arg(path)
                           .arg(id++)
                           .arg(keys);
        }
        // Every call uses the same file name; a later export simply replaces the earlier one.
        const QString file = m_dir.filePath(u"export.xml"_s);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return u"cannot write"_s;
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
        // Closed explicitly so that the whole text is on disk before the handler opens the file.
        f.close();
        // The handler is constructed inside the try block as well, so an error while opening the
        // file is reported in the same way as one while reading an entry. Parts added before the
        // error stay in their lists.
        try {
            TTDB30ImportHandler h(&m_db.Doc(), file);
            run(h);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // Belongs to the fixture rather than to Import, so the directory lasts for the whole test and
    // is removed with its files afterwards.
    QTemporaryDir m_dir;
};

// Each kind builds its measurement text differently: paint shows its article text, the cap its
// linked dimension, the plug a rounded thread diameter and the blank a thickness with one decimal.
TEST_F(KleinteilTest, TitlesOfTheSmallParts)
{
    TBauFarbe* farbe = List<TBauFarbeLinkList>()->Add();
    farbe->SetArtikelNr(u"F1"_s);
    farbe->SetArtikelText(u"Grundierung rot"_s);
    EXPECT_EQ(farbe->GetName(), u"F1 Farbe: Grundierung rot"_s);
    // Without a text only the beginning is pinned, leaving open what follows the colon.
    farbe->SetArtikelText(QString());
    EXPECT_TRUE(farbe->GetName().startsWith(u"F1 Farbe:"_s)) << farbe->GetName().toStdString();

    TBauSchutzkappe* kappe = List<TBauSchutzkappeLinkList>()->Add();
    kappe->SetHoehe(30);
    kappe->SetDurchmesser(70);
    // An empty dimension link shows as three dashes instead of falling back to the diameter; the
    // 70 set above doesn't appear in the title at all.
    EXPECT_EQ(kappe->GetMeasurementTitle(), u"--- x 30"_s);
    kappe->DimensionLink()->SetTypedObject(Dim(10));
    EXPECT_EQ(kappe->GetMeasurementTitle(), Dim(10)->GetName() + u" x 30"_s);
    // Fixes the beginning of the dimension's name independently, since the comparison above takes
    // its expected text from that same name.
    EXPECT_TRUE(kappe->GetMeasurementTitle().startsWith(u"DN 10/"_s));

    TBauVerschlussStopfen* stopfen = List<TBauVerschlussStopfenLinkList>()->Add();
    stopfen->SetGewindeDurchmesser(33.7);
    stopfen->SetGesamtLaenge(30);
    // The thread diameter is rounded, 33.7 to 34, and the length shown is the total length.
    EXPECT_EQ(stopfen->GetMeasurementTitle(), u"Ø 34 x 30"_s);

    TBauBlechzuschnitt* blech = List<TBauBlechzuschnittLinkList>()->Add();
    blech->SetBreite(1000);
    blech->SetHoehe(500);
    blech->SetWandst(2);
    // The thickness carries the program's decimal separator.
    EXPECT_EQ(blech->GetMeasurementTitle(), u"1000 x 500 x 2,0"_s);

    // The type title and the name of the containing list are kept apart because they can differ:
    // paint has a colon in its title but not in its list.
    struct Case {
        TTDBBauteil* part;
        Tk40BauteilTyp typ;
        int32_t ordinal;
        const char16_t* title;
        const char16_t* list;
    };
    // The ordinals pin the numeric values of the enumerators, so a change in their order is
    // noticed even though the names still compile.
    const Case cases[] = {
        {farbe, Tk40BauteilTyp::Div_Farbe, 4, u"Farbe:", u"Farbe"},
        {kappe, Tk40BauteilTyp::Div_Schutzkappe, 6, u"Schutzkappe", u"Schutzkappe"},
        {stopfen, Tk40BauteilTyp::Div_VerschlussStopfen, 7, u"Verschlußstopfen", u"Verschlußstopfen"},
        {blech, Tk40BauteilTyp::Div_Blechzuschnitt, 2, u"Blechzuschnitt", u"Blechzuschnitt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.title).toStdString());
        EXPECT_EQ(c.part->GetBauteilTyp(), c.typ);
        EXPECT_EQ(int32_t(c.part->GetBauteilTyp()), c.ordinal);
        EXPECT_EQ(c.part->GetBauteilGruppe(), Tk40BauteilGruppe::Divers);
        EXPECT_EQ(c.part->GetTypTitle(), QString::fromUtf16(c.title));
        EXPECT_EQ(c.part->Parent()->GetName(), QString::fromUtf16(c.list));
    }

    const PropertyInfo* einheit = TypeOf<TBauFarbe>().FindProperty(u"Einheit");
    ASSERT_NE(einheit, nullptr);
    // One property carries several caption attributes of the same class, so they are collected by
    // walking all attributes. Their order is part of the expectation: the third, for kilograms,
    // matches the unit that the legacy number 2 gives in the import test.
    QStringList captions;
    for (const TCustomAttribute* a : einheit->Attributes())
        if (auto* e = dynamic_cast<const EnumCaptionAttribute*>(a))
            captions << e->Caption();
    EXPECT_EQ(captions, (QStringList{u"m² pro Kg"_s, u"m² pro L"_s, u"Kg pro Verteiler"_s, u"L pro Verteiler"_s}));
    // The unit of a newly created paint, and also the one that remains when an import refuses the
    // value.
    EXPECT_EQ(farbe->Einheit(), TErgiebigkeitUnit::euM2pKG);
}

// The head length isn't a value of its own: reading it gives total length minus thread length, 30
// - 12 = 18. Setting it keeps the total and recalculates the thread, so a head of 10 gives a
// thread of 30 - 10 = 20.
TEST_F(KleinteilTest, ThePlugsHeadLengthMovesTheThread)
{
    TBauVerschlussStopfen* s = List<TBauVerschlussStopfenLinkList>()->Add();
    s->SetGesamtLaenge(30);
    s->SetGewindeLaenge(12);
    EXPECT_EQ(s->KopfLaenge(), 18);
    // Access by property name has to go through the same calculation as the direct getter.
    EXPECT_EQ(s->GetValue(u"KopfLaenge"_s).AsType<double>(), 18);
    s->SetKopfLaenge(10);
    EXPECT_EQ(s->GewindeLaenge(), 20);
    EXPECT_EQ(s->GesamtLaenge(), 30);
    // No check: a head longer than the plug leaves a negative thread.
    s->SetKopfLaenge(40);
    // The calculation is 30 - 40 = -10, and the negative result is stored as it is.
    EXPECT_EQ(s->GewindeLaenge(), -10);
    const PropertyInfo* p = TypeOf<TBauVerschlussStopfen>().FindProperty(u"KopfLaenge");
    // The text is compared with its line breaks, so both carriage return and line feed belong to
    // it.
    EXPECT_EQ(p->Attribute<DescriptionAttribute>()->Description(),
              u"Errechnet sich aus\r\n  Lk = L -Lg.\r\nEingaben verändern Lg"_s);
}

// Follows one calculation through its steps: 15.7 kg/m² times 2 €/kg is 31.4 €/m², and for 2 m²
// that makes 62.8 €. The units are multiplied along with the numbers, which is why the results are
// read with an explicit unit.
TEST_F(KleinteilTest, TheBlanksPriceIsWeightTimesPrice)
{
    TBauBlechzuschnitt* b = List<TBauBlechzuschnittLinkList>()->Add();
    b->SetMELager(Tk40MengenEinheit::QM);
    b->SetMEPreis(Tk40MengenEinheit::Kg);
    b->ResetStammdaten();
    EXPECT_EQ(b->GetQuantumMode(), TTDBQuantumMode::Part);
    b->SetMELager(Tk40MengenEinheit::Stueck);
    // A piece as stock unit makes no difference here: the blank remains a Part.
    EXPECT_EQ(b->GetQuantumMode(), TTDBQuantumMode::Part);

    b->SetSpezifischesGewicht(TSIValue(15.7, u"kg/m²"));
    b->SetSpezifischerPreis(TSIValue(2, u"€/kg"));
    const TSIValue vke = b->GetVKEPreis();
    // Compared with a tolerance because 15.7 has no exact binary representation.
    EXPECT_NEAR(vke.ValueAs(u"€/m²"), 31.4, 1e-9);
    // The price quantity keeps the unit handed in.
    const TSIValue menge = b->GetPreisMenge(TSIValue(2, u"m²"));
    EXPECT_EQ(menge.Value, 2);
    EXPECT_EQ(menge.UnitExpr.AsText(), u"m²"_s);
    EXPECT_NEAR(b->GetGesamtPreis(TSIValue(2, u"m²")).ValueAs(u"€"), 62.8, 1e-9);

    // Without a price unit the product is formed all the same, not "0 €".
    b->SetSpezifischerPreis(TSIValue(0));
    const TSIValue ohne = b->GetGesamtPreis(TSIValue(2, u"m²"));
    EXPECT_EQ(ohne.Value, 0);
    EXPECT_EQ(ohne.UnitExpr.AsText(), u"kg"_s);
}

// Checks for each kind which short keys feed which field, and what state a failed import leaves
// behind. Numbers in the export have a decimal comma, so 8,5 must arrive as 8.5.
TEST_F(KleinteilTest, TheLegacyImportReadsEachPartsKeys)
{
    auto* farben = List<TBauFarbeLinkList>();
    EXPECT_EQ(Import(farben, u"\\F"_s, {u"<Einheit>2</Einheit><Ergiebigkeit>8,5</Ergiebigkeit>"_s}), QString());
    ASSERT_EQ(farben->GetCount(), 1);
    EXPECT_EQ(farben->GetListItem(0)->Einheit(), TErgiebigkeitUnit::euKG);
    EXPECT_EQ(farben->GetListItem(0)->Ergiebigkeit(), 8.5);
    // A unit outside the four ends the import and names the value; no such unit is stored.
    const QString error = Import(farben, u"\\F"_s, {u"<Einheit>4</Einheit><Ergiebigkeit>1</Ergiebigkeit>"_s});
    EXPECT_TRUE(error.contains(u"Einheit"_s) && error.contains(u"4"_s)) << error.toStdString();
    // The second paint exists although its import failed: the part is added to the list before its
    // own keys are read.
    ASSERT_EQ(farben->GetCount(), 2);
    EXPECT_EQ(farben->GetListItem(1)->Einheit(), TErgiebigkeitUnit::euM2pKG);
    // The entry gave 1, but the error at the unit came first, so the yield was never read and
    // keeps its initial 0.
    EXPECT_EQ(farben->GetListItem(1)->Ergiebigkeit(), 0);
    // The lower bound is checked as well: a negative number is refused just like one that is too
    // large.
    EXPECT_NE(Import(farben, u"\\F"_s, {u"<Einheit>-1</Einheit><Ergiebigkeit>1</Ergiebigkeit>"_s}), QString());

    auto* kappen = List<TBauSchutzkappeLinkList>();
    EXPECT_EQ(Import(kappen, u"\\K"_s, {u"<DimensionID>0</DimensionID><D>70</D><H>30</H>"_s}), QString());
    ASSERT_EQ(kappen->GetCount(), 1);
    // A dimension ID of 0 stands for no dimension and leaves the link empty, without ending the
    // import.
    EXPECT_EQ(kappen->GetListItem(0)->DimensionLink()->TypedObject(), nullptr);
    EXPECT_EQ(kappen->GetListItem(0)->Durchmesser(), 70);
    EXPECT_EQ(kappen->GetListItem(0)->Hoehe(), 30);

    auto* stopfen = List<TBauVerschlussStopfenLinkList>();
    EXPECT_EQ(Import(stopfen, u"\\S"_s, {u"<Dg>33,7</Dg><Dk>40</Dk><Sa>27</Sa><L>30</L><Lg>12</Lg>"_s}), QString());
    ASSERT_EQ(stopfen->GetCount(), 1);
    TBauVerschlussStopfen* s = stopfen->GetListItem(0);
    EXPECT_EQ(s->GewindeDurchmesser(), 33.7);
    EXPECT_EQ(s->KopfDurchmesser(), 40);
    EXPECT_EQ(s->Schluesselweite(), 27);
    // The export has no key for the head length; 18 follows from L = 30 and Lg = 12.
    EXPECT_EQ(s->KopfLaenge(), 18);
    // A missing key ends the import; what was read stays.
    EXPECT_TRUE(Import(stopfen, u"\\S"_s, {u"<Dg>1</Dg><Dk>2</Dk><Sa>3</Sa><L>4</L>"_s})
                    .contains(u"Feld \"Lg\" nicht gefunden"_s));
    // The total length comes before the missing thread length in the reading order, so its 4 has
    // already been stored when the error occurs.
    EXPECT_EQ(stopfen->GetListItem(1)->GesamtLaenge(), 4);

    auto* bleche = List<TBauBlechzuschnittLinkList>();
    EXPECT_EQ(Import(bleche, u"\\B"_s, {u"<B>1000</B><H>500</H><s>2,5</s>"_s}), QString());
    ASSERT_EQ(bleche->GetCount(), 1);
    // The title contains width, height and thickness, so one comparison covers all three keys.
    EXPECT_EQ(bleche->GetListItem(0)->GetMeasurementTitle(), u"1000 x 500 x 2,5"_s);
}

// The values differ from those of a new part, for instance euL instead of euM2pKG, so a field that
// isn't stored can't pass unnoticed by coming back with its initial value.
TEST_F(KleinteilTest, SmallPartsAreStoredAndLoadedBack)
{
    TBauFarbe* farbe = List<TBauFarbeLinkList>()->Add();
    farbe->SetEinheit(TErgiebigkeitUnit::euL);
    farbe->SetErgiebigkeit(2.5);
    TBauSchutzkappe* kappe = List<TBauSchutzkappeLinkList>()->Add();
    kappe->DimensionLink()->SetTypedObject(Dim(15));
    kappe->SetDurchmesser(70);
    kappe->SetHoehe(30);
    TBauVerschlussStopfen* s = List<TBauVerschlussStopfenLinkList>()->Add();
    s->SetGewindeDurchmesser(33.7);
    s->SetKopfDurchmesser(40);
    s->SetSchluesselweite(27);
    s->SetGesamtLaenge(30);
    s->SetGewindeLaenge(12);
    TBauBlechzuschnitt* b = List<TBauBlechzuschnittLinkList>()->Add();
    b->SetBreite(1000);
    b->SetHoehe(500);
    b->SetWandst(2.5);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"klein.tdb"_s));
    TBauteilTestGrp* grp = TBauteilDB::RootOf(*loaded).TestGrp();
    // Looked up with the database's own List and not the fixture's, which would add a missing list
    // and so hide that it wasn't loaded.
    ASSERT_NE(grp->List<TBauFarbeLinkList>(), nullptr);
    ASSERT_EQ(grp->List<TBauFarbeLinkList>()->GetCount(), 1);
    TBauFarbe* farbe2 = grp->List<TBauFarbeLinkList>()->GetListItem(0);
    EXPECT_EQ(farbe2->Einheit(), TErgiebigkeitUnit::euL);
    EXPECT_EQ(farbe2->Ergiebigkeit(), 2.5);
    TBauSchutzkappe* kappe2 = grp->List<TBauSchutzkappeLinkList>()->GetListItem(0);
    ASSERT_NE(kappe2->DimensionLink()->TypedObject(), nullptr);
    EXPECT_EQ(kappe2->GetMeasurementTitle(), kappe->GetMeasurementTitle());
    // Checked separately because the cap's title shows only dimension and height.
    EXPECT_EQ(kappe2->Durchmesser(), 70);
    TBauVerschlussStopfen* s2 = grp->List<TBauVerschlussStopfenLinkList>()->GetListItem(0);
    EXPECT_EQ(s2->GewindeDurchmesser(), 33.7);
    EXPECT_EQ(s2->KopfDurchmesser(), 40);
    EXPECT_EQ(s2->Schluesselweite(), 27);
    // Calculated from the two loaded lengths, so it confirms that their difference has survived.
    EXPECT_EQ(s2->KopfLaenge(), 18);
    TBauBlechzuschnitt* b2 = grp->List<TBauBlechzuschnittLinkList>()->GetListItem(0);
    EXPECT_EQ(b2->GetMeasurementTitle(), b->GetMeasurementTitle());
}

// --- miscellaneous parts and their groups ------------------------------------------------------

TEST_F(KleinteilTest, AMiscellaneousPartIsItsArticleTextOnOneLine)
{
    // The article text serves as the measurement text. Only pairs of carriage return and line feed
    // are removed, and nothing is put in their place, so "Rohr" and "DN 50" run together.
    TBauDivers* d = List<TBauDiversLinkList>()->Add();
    d->SetArtikelNr(u"A1"_s);
    d->SetArtikelText(u"Rohr\r\nDN 50"_s);
    EXPECT_EQ(d->GetMeasurementTitle(), u"RohrDN 50"_s);
    // Two blanks, because the type title between the number and the text is empty, as the last
    // check of this test confirms.
    EXPECT_EQ(d->GetName(), u"A1  RohrDN 50"_s);
    d->SetArtikelText(u"a\r\nb\nc\rd\r\n"_s);
    // Both pairs disappear, including the one at the end, while the single line feed and the
    // single carriage return stay in the text.
    EXPECT_EQ(d->GetMeasurementTitle(), u"ab\nc\rd"_s);
    EXPECT_EQ(d->GetBauteilTyp(), Tk40BauteilTyp::Div_Divers);
    EXPECT_EQ(int32_t(d->GetBauteilTyp()), 3);
    EXPECT_EQ(d->GetBauteilGruppe(), Tk40BauteilGruppe::Divers);
    EXPECT_EQ(d->GetTypTitle(), QString());
}

// Sets up the groups for steel, stainless steel and no material side by side, imports one common
// export into all of them and then stores them. What matters is that each group takes only the
// entries of its own material.
TEST_F(KleinteilTest, TheSonstigeGroupsAndTheirLegacyPaths)
{
    TBauteilTestGrp& g = m_db.Grp();
    // A group takes its material type from the parent at construction, so the type is switched
    // before each new one. Groups created earlier keep theirs, even though the parent ends up at
    // wsNone.
    g.SetWerkstoffTyp(TWerkstoffTyp::wsStahl);
    auto* stahl = new TBauDiversGrp(&g);
    g.Add(stahl);
    g.SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* edel = new TBauDiversGrp(&g);
    g.Add(edel);
    g.SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    auto* none = new TBauWSNoneDiversGrp(&g);
    g.Add(none);

    // The type only labels the trace here; the material types themselves are checked after the
    // loop.
    struct Case {
        TCustomWSGrp* grp;
        TWerkstoffTyp typ;
        std::vector<const char16_t*> children;
    };
    const Case cases[] = {
        {stahl, TWerkstoffTyp::wsStahl, {u"Verschlußstopfen", u"Diverses", u"Blechzuschnitt"}},
        {edel, TWerkstoffTyp::wsEdelstahl, {u"Verschlußstopfen", u"Diverses", u"Blechzuschnitt"}},
        {none, TWerkstoffTyp::wsNone, {u"Farbe", u"Schutzkappe", u"Diverses"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        EXPECT_EQ(c.grp->GetName(), u"Sonstige"_s);
        ASSERT_EQ(c.grp->GetCount(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            auto* list = dynamic_cast<TNLCustomListNode*>(c.grp->GetItem(i));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Parent(), c.grp);
            EXPECT_EQ(list->GetName(), QString::fromUtf16(c.children[size_t(i)]));
        }
        EXPECT_EQ(c.grp->GetItem(3), nullptr);
        EXPECT_EQ(c.grp->GetItem(-1), nullptr);
    }
    // The parent stands at wsNone by now, so the stainless type can only come from the time of
    // construction.
    EXPECT_EQ(edel->BlechzuschnittList()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(none->DiversList()->WerkstoffTyp(), TWerkstoffTyp::wsNone);

    const QString plug = u"<Dg>1</Dg><Dk>2</Dk><Sa>3</Sa><L>4</L><Lg>1</Lg>"_s;
    const QString blank = u"<B>1</B><H>2</H><s>3</s>"_s;
    // The paths don't simply follow the list names: miscellaneous parts are under Zubehör, and the
    // stainless blank is under Blech instead of Sonstige. The last path lacks the Sonstige level
    // and must be ignored. By position the entries become A10 to A17.
    const QStringList paths = {
        u"\\Bauteile\\Stahl\\Sonstige\\Verschlußstopfen"_s, u"\\Bauteile\\Edelstahl\\Sonstige\\Verschlußstopfen"_s,
        u"\\Bauteile\\Stahl\\Sonstige\\Zubehör"_s,          u"\\Bauteile\\Edelstahl\\Blech\\Blechzuschnitt"_s,
        u"\\Bauteile\\Sonstige\\Sonstige\\Farbe"_s,         u"\\Bauteile\\Sonstige\\Sonstige\\Schutzkappe"_s,
        u"\\Bauteile\\Sonstige\\Sonstige\\Zubehör"_s,       u"\\Bauteile\\Stahl\\Verschlußstopfen"_s,
    };
    // Must line up with the paths entry by entry. Miscellaneous parts have no keys of their own,
    // so their sets are empty.
    const QStringList keys = {plug, plug, QString(), blank, u"<Einheit>1</Einheit><Ergiebigkeit>2</Ergiebigkeit>"_s,
                              u"<DimensionID>0</DimensionID><D>1</D><H>2</H>"_s, QString(), plug};
    // All three groups read through the same handler in a single run, so each has to find its own
    // entries among those of the others.
    EXPECT_EQ(Import(paths, keys,
                     [&](TTDB30ImportHandler& h) {
                         stahl->TDB30Import(h);
                         edel->TDB30Import(h);
                         none->TDB30Import(h);
                     }),
              QString());
    // Gives the article number only if the list holds exactly one part. An entry that was lost and
    // one that was read twice or into the wrong list both end as "none" and fail the comparison.
    const auto first = [](TNLCustomListNode* list) {
        return list->GetCount() == 1 ? dynamic_cast<TTDBBauteil*>(list->GetItem(0))->ArtikelNr() : u"none"_s;
    };
    EXPECT_EQ(first(stahl->VerschlussStopfenList()), u"A10"_s);
    EXPECT_EQ(first(edel->VerschlussStopfenList()), u"A11"_s);
    EXPECT_EQ(first(stahl->DiversList()), u"A12"_s);
    EXPECT_EQ(first(edel->BlechzuschnittList()), u"A13"_s);
    EXPECT_EQ(first(none->FarbeList()), u"A14"_s);
    EXPECT_EQ(first(none->SchutzkappeList()), u"A15"_s);
    EXPECT_EQ(first(none->DiversList()), u"A16"_s);
    // The export has a blank only for stainless steel and a miscellaneous part only for steel and
    // for no material, so these two lists must stay empty.
    EXPECT_EQ(stahl->BlechzuschnittList()->GetCount(), 0);
    EXPECT_EQ(edel->DiversList()->GetCount(), 0);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"sonstige.tdb"_s));
    auto* none2 = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauWSNoneDiversGrp>();
    ASSERT_NE(none2, nullptr);
    ASSERT_EQ(none2->FarbeList()->GetCount(), 1);
    // The export had 1, which isn't the initial unit, so the value has come through both the
    // import and the stored file.
    EXPECT_EQ(none2->FarbeList()->GetListItem(0)->Einheit(), TErgiebigkeitUnit::euM2pL);
    // Two groups of this type were stored. The lookup yields the one added first, the steel group,
    // as its material type below confirms.
    auto* stahl2 = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauDiversGrp>();
    ASSERT_NE(stahl2, nullptr);
    EXPECT_EQ(stahl2->DiversList()->GetCount(), 1);
    EXPECT_EQ(stahl2->VerschlussStopfenList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
}

} // namespace
} // namespace tdb40::test
