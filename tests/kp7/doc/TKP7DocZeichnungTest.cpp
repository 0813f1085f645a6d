// The drawing documents, the module's document group and the application style sheets: kinds
// and names per product, the merged document and its cache, the manifold's and the separator's
// description blocks, the nozzle table over pages, and a manifold's five documents as one PDF.

#include "kp7/doc/KP7DocFixtures.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/aufbau/Tk40Aufbau.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7VerKonsoleGrp.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/doc/TKP7DocZeichnung.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "ModelChange.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace kp7::test::zeichnungtest {
namespace {

using namespace nlib;
using tdb40::Tk40GraphicPart;
using tdb40::Tk40ProductTyp;

// Flattens the frame's graphic tree into a list in the order CollectTexts meets the texts. Several
// tests rely on that order: they find a label with indexOf and read its value and unit from the
// entries right behind it.
QStringList Texts(TNLDocFrame* AFrame)
{
    QStringList texts;
    CollectTexts(AFrame->RootGraphic(), texts);
    return texts;
}

/// A value set as a stored file holds it, without an update.
template<class V, class T> void Store(V* AValue, T AData)
{
    // The handler stays off across both the set and the commit, so other values are not worked out
    // anew from this one. The second SetEnabled call must be reached, or later changes in the same
    // test would run without updates too.
    SuperValueHandler().SetEnabled(false);
    AValue->SetTypedValue(AData);
    AValue->Commit();
    SuperValueHandler().SetEnabled(true);
}

// Fixture for models that are filled by hand: values and nozzles are put in with the value handler
// switched off, so a test decides exactly what a document reads. Tests that need a really planned
// distributor use KP7ZeichnungPlan further down.
class KP7Zeichnung : public KP7DemoTDBFixture {
protected:
    DocProject* Project() const { return file.Project.get(); }
    DocModul* AddModul(Tk40ProductTyp ATyp)
    {
        // The cast is unchecked and relies on the fixture's project making DocModul objects. A
        // failed insertion is only reported by the EXPECT below; the null pointer still goes back
        // to the caller.
        auto* m = static_cast<DocModul*>(Project()->InsertModul(-1, ATyp));
        EXPECT_NE(m, nullptr);
        return m;
    }
    /// A document group below the module, as the application's output group holds it.
    Tkp7DocumentAusgabeGrp* Group(DocModul* AModul)
    {
        // The groups are held through unique_ptr, so a pointer handed out earlier stays valid when
        // the vector grows; one test asks for four groups in a row.
        groups.push_back(std::make_unique<Tkp7DocumentAusgabeGrp>(AModul));
        return groups.back().get();
    }
    /// Extra nozzles on the first section, enabled or not, without an update.
    static void AddExtraStutzen(k40::Tk40Product* AProduct, int ACount, bool AEnabled)
    {
        k40::Tk40Abschnitt* first = AProduct->GetAbschnittList()->GetFirstAbschnitt();
        // An ASSERT leaves only this helper, not the calling test. It stands before the handler is
        // switched off, so an early return cannot leave updates disabled.
        ASSERT_NE(first, nullptr);
        SuperValueHandler().SetEnabled(false);
        for (int i = 0; i < ACount; ++i) {
            // Add makes an object of the class passed in, here the distributor's extra nozzle. The
            // cast goes only as far as Tk40Stutzen because the enabled flag is already reachable
            // there.
            auto* s = static_cast<k40::Tk40Stutzen*>(first->GetExtraList()->Add(&TypeOf<k40::Tk40VerExtraStutzen>()));
            s->SVEnabled()->SetTypedValue(AEnabled);
            s->SVEnabled()->Commit();
        }
        SuperValueHandler().SetEnabled(true);
    }

    DocProjectFile file;
    // Declared after the project file and therefore destroyed before it: each group was made on a
    // module of that project and must not outlive it.
    std::vector<std::unique_ptr<Tkp7DocumentAusgabeGrp>> groups;
    QTemporaryDir dir;
};

// For each product the kinds are checked twice: as a bit word, and as the names of the documents
// that Execute makes from them. A new kind for a product needs both its bit and its name here, at
// the place its kind order gives it.
TEST_F(KP7Zeichnung, TheGroupOffersItsProductsKindsAndNamesThemInKindOrder)
{
    struct Case {
        Tk40ProductTyp typ;
        uint16_t bits;
        QStringList names;
    };
    // The number of set bits matches the number of names: 0x398 has five bits and the manifold
    // five documents, 0x160 has three bits and the separator three. The one bit both words share,
    // 0x100, goes with the one name both share, the article list.
    const Case cases[] = {
        {Tk40ProductTyp::Verteiler, 0x398,
         {u"Verteiler"_s, u"Draufsicht"_s, u"Verteileraufbau"_s, u"Artikelliste"_s, u"Stückliste - Verteileraufbau"_s}},
        {Tk40ProductTyp::HYS, 0x160, {u"Hydraulische Weiche"_s, u"Seitenansichten"_s, u"Artikelliste"_s}},
        {Tk40ProductTyp::None, 0, {}},
        {Tk40ProductTyp::Entleerrinne, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        // The four modules are added to the same project one after another, each with a group of
        // its own, so a group must go by its own module's product and not by what else the project
        // holds.
        Tkp7DocumentAusgabeGrp* g = Group(AddModul(c.typ));
        EXPECT_EQ(g->GetName(), u"Dokumente"_s);
        EXPECT_EQ(Tkp7DocKindsToWord(g->GetKP7DocKinds()), c.bits);
        g->Execute();
        QStringList names;
        for (int32_t i = 0; i < g->GetCount(); ++i) {
            names << g->GetDocument(i)->GetName();
            EXPECT_EQ(g->GetItem(i), g->GetDocument(i));
        }
        EXPECT_EQ(names, c.names);
        g->Execute(); // again: the list is made anew, not doubled
        EXPECT_EQ(g->GetCount(), c.names.size());
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        // A request consists of the kinds, the graphic parts, the style sheet and the monochrome
        // flag. With 0xFFFF it asks for more kinds than any of these products has; the group
        // writes the ones it offers and leaves the buffer empty when it offers none.
        g->SaveToStream(&buffer, {Tkp7DocKindsFromWord(0xFFFF), {}, KP7PrintColorStyleSheet(), false});
        EXPECT_EQ(buffer.size() > 0, !c.names.isEmpty());
    }
    // Outside a module: no kinds, nothing written.
    Tkp7DocumentAusgabeGrp outside;
    // A group made without a module must get through Execute and answer requests with nothing
    // instead of reaching for a product.
    outside.Execute();
    EXPECT_TRUE(outside.GetKP7DocKinds().IsEmpty());
    EXPECT_EQ(outside.GetGraphicDocument({Tkp7DocKindsFromWord(0xFFFF), {}, nullptr, false}), nullptr);
    // The class table.
    EXPECT_EQ(KP7DocClass(Tkp7DocKind::None), nullptr);
    // The table hands out the type object itself, so comparing addresses is enough to tell the
    // class. The kind None has no class and answers null.
    EXPECT_EQ(KP7DocClass(Tkp7DocKind::HYSDS), &TypeOf<TKP7DocZeichnungDSHYS>());
    EXPECT_EQ(KP7DocClass(Tkp7DocKind::StueckList)->Name(), u"TKP7DocStueckList"_s);
}

// The group keeps the merged document of the last request. Kinds, graphic parts and the monochrome
// flag decide whether it can be used again; the style sheet does not.
TEST_F(KP7Zeichnung, AnEqualRequestReturnsTheSameMergedDocumentAndAnyOtherBuildsANewOne)
{
    Tkp7DocumentAusgabeGrp* g = Group(AddModul(Tk40ProductTyp::Verteiler));
    g->Execute();
    const Tkp7DocKinds kinds{Tkp7DocKind::VerteilerDS, Tkp7DocKind::ArtikelList};
    TNLGraphicDocument* first = g->GetGraphicDocument({kinds, {}, KP7PrintColorStyleSheet(), false});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SectionCount(), 2);
    // Only the style sheet differs from the first request, and the same document comes back. A
    // caller that wants another sheet on the pages therefore has to set it on the document, as the
    // comparison of the PDFs at the end does.
    EXPECT_EQ(g->GetGraphicDocument({kinds, {}, KP7PrintMonochromeStyleSheet(), false}), first);
    // A new request in one of the three builds anew (compared by the documents it holds).
    struct Case {
        const char* name;
        Tkp7DocData data;
        int sections;
    };
    // Against the opening request the first row changes the kinds and the second the parts; the
    // third differs from the second in the monochrome flag alone. The last row asks a manifold for
    // a separator's drawing, which matches none of its documents.
    const Case cases[] = {
        {"kinds", {{Tkp7DocKind::VerteilerDS}, {}, nullptr, false}, 1},
        {"parts", {kinds, {Tk40GraphicPart::Kammer}, nullptr, false}, 2},
        {"monochrome", {kinds, {Tk40GraphicPart::Kammer}, nullptr, true}, 2},
        {"no match", {{Tkp7DocKind::HYSVA}, {}, nullptr, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNLGraphicDocument* d = g->GetGraphicDocument(c.data);
        // Pointers are not compared with the previous request because a new document may lie at
        // the address of one already freed. A request without a match may give null or a document
        // without sections; both count as 0 here.
        EXPECT_EQ(d ? d->SectionCount() : 0, c.sections);
        if (c.sections)
            EXPECT_EQ(g->GetGraphicDocument(c.data), d);
    }
    // Pages in kind order whatever order the bits were set in.
    Tkp7DocKinds reversed;
    // The bits go in from the last kind to the first, yet the sections must come out with the
    // drawing first and the parts list last.
    reversed.Include(Tkp7DocKind::StueckList).Include(Tkp7DocKind::ArtikelList).Include(Tkp7DocKind::VerteilerVA);
    TNLGraphicDocument* d = g->GetGraphicDocument({reversed, {}, nullptr, false});
    ASSERT_EQ(d->SectionCount(), 3);
    QStringList heads;
    for (int32_t s = 0; s < 3; ++s) {
        // ActiveSection answers for the section made active before, so the index has to be set on
        // each pass. The first text of a section's header is its document's title; value(0) gives
        // an empty string, not a crash, if a header holds no text.
        d->SetActiveSectionIndex(s);
        heads << Texts(d->ActiveSection()->Header()).value(0);
    }
    EXPECT_EQ(heads, (QStringList{u"Verteiler"_s, u"Artikelliste"_s, u"Stückliste - Verteileraufbau"_s}));
    g->Clear();
    EXPECT_EQ(g->GetCount(), 0);
}

TEST_F(KP7Zeichnung, TheApplicationsOutputGroupHasTheDocumentsLast)
{
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler);
    Tkp7AusgabeGrp grp(m);
    // The qualified call bypasses the override and counts only the inherited entries. The document
    // group then takes the next index, so the inherited entries keep theirs; with 4 inherited
    // entries it would be item 4 of 5.
    const int32_t inherited = grp.k40::Tk40AusgabeGrp::GetCount();
    EXPECT_EQ(grp.GetCount(), inherited + 1);
    EXPECT_EQ(grp.GetItem(inherited), grp.DocumentAusgabeGrp());
    EXPECT_EQ(grp.GetItem(0), grp.k40::Tk40AusgabeGrp::GetItem(0));
    grp.DocumentAusgabeGrp()->Execute();
    // One document for each of the manifold's five kinds. The number is needed so that the count
    // of 0 after Clear shows that something was really removed.
    EXPECT_EQ(grp.DocumentAusgabeGrp()->GetCount(), 5);
    grp.Clear(); // reaches the documents through the child access
    EXPECT_EQ(grp.DocumentAusgabeGrp()->GetCount(), 0);
}

TEST_F(KP7Zeichnung, TheDrawingsAreLandscapeAndTellTheirSights)
{
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler);
    TKP7DocZeichnungDSVer ds(m);
    TKP7DocZeichnungVAVer va(m);
    EXPECT_TRUE(ds.GetAbove());
    EXPECT_FALSE(ds.GetFront());
    EXPECT_FALSE(va.GetAbove());
    EXPECT_TRUE(va.GetFront());
    // The setter has no effect on these two classes: each overrides the getter with a fixed
    // answer, so a top view cannot be turned into a front view from outside.
    ds.SetAbove(false); // the kinds answer their constant
    EXPECT_TRUE(ds.GetAbove());
    TNLGraphicDocument* d = ds.Doc();
    EXPECT_EQ(d->PageWidth(), 297);
    // 297 by 210 is A4 in landscape, in millimetres.
    EXPECT_EQ(d->PageHeight(), 210);
    const TNLRect2d r = d->PageMargin();
    // The four margins are compared as one vector, so a failure prints them together.
    EXPECT_EQ((std::vector<double>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<double>{10, 8, 10, 5}));
    EXPECT_EQ(d->HeaderHeight(), 25);
    EXPECT_EQ(d->FooterHeight(), 10);
}

// The manifold's block has lines that come and go with the model. The module is shared by the
// three cases, and a new document is made in each pass after the values are stored, because the
// document takes its texts from the model.
TEST_F(KP7Zeichnung, TheManifoldsBlockShowsOneOrTwoThroughputLinesAndTheTubeLineOnlyForRoundTubes)
{
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler);
    auto* v = dynamic_cast<k40::Tk40Verteiler*>(m->Product());
    ASSERT_NE(v, nullptr);
    struct Case {
        const char* name;
        double soll, ist;
        tdb40::TVerteilerTyp typ;
        bool gewaehlt;
        bool rohr;
        QString maxText;
    };
    // The chosen throughput gets a line of its own only when it is further than 0.9 from the
    // actual one: 10.8 - 10.0 = 0.8 shows one line, 11.0 - 10.0 = 1.0 shows two. Since 10.8 is
    // rounded to whole cubic metres, both cases print 11 as the maximum, and only the extra line
    // tells them apart.
    const Case cases[] = {
        {"within 0.9", 10.0, 10.8, tdb40::TVerteilerTyp::vtEinkammer, false, false, u"11"_s},
        {"beyond 0.9", 10.0, 11.0, tdb40::TVerteilerTyp::vtEinkammer, true, false, u"11"_s},
        {"round tube", 10.0, 10.0, tdb40::TVerteilerTyp::vtRundrohr, false, true, u"10"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored without an update, so the throughputs and the type stay as the case gives them
        // and are not planned anew from each other.
        Store(v->GetSVSollDurchsatz(), c.soll);
        Store(v->GetSVIstDurchsatz(), c.ist);
        Store(v->GetSVVerteilerTyp(), c.typ);
        TKP7DocZeichnungVAVer doc(m);
        const QStringList t = Texts(doc.Doc()->ActivePage()->Content());
        const qsizetype beschreibung = t.indexOf(u"Beschreibung"_s);
        ASSERT_GE(beschreibung, 0);
        EXPECT_EQ(t.contains(u"gewählter Durchsatz"_s), c.gewaehlt);
        const qsizetype max = t.indexOf(u"maximaler Verteilerdurchsatz"_s);
        ASSERT_GE(max, 0);
        // Label, number and unit are three separate texts of the frame, in that order, so the
        // number is the entry after the label and the unit the one after that.
        EXPECT_EQ(t.value(max + 1), c.maxText);
        EXPECT_EQ(t.value(max + 2), u" m³/h"_s);
        if (c.gewaehlt)
            EXPECT_EQ(t.value(t.indexOf(u"gewählter Durchsatz"_s) + 1), u"10"_s);
        // The tube line follows the kind line; the nozzle table below has empty cells, so the
        // line is looked for in its place.
        const QString nachArt = t.value(beschreibung + 3);
        // Three places behind the heading stands either the material line or, for a round tube,
        // the tube line, which pushes the material further down. The search through the whole list
        // below makes sure that the material is still printed in that case.
        EXPECT_EQ(nachArt.startsWith(u"Werkstoff  "_s), !c.rohr) << nachArt.toStdString();
        if (c.rohr)
            EXPECT_EQ(nachArt, tdb40::RohrTypText(v->GetSVKammerRohrTyp()->TypedValue()));
        EXPECT_TRUE(t.contains(u"Kammerlänge"_s));
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& s) { return s.startsWith(u"Werkstoff  "_s); }));
        EXPECT_TRUE(t.contains(u"ohne Isolierung"_s) || std::any_of(t.begin(), t.end(), [](const QString& s) {
                        return s.startsWith(u"Isolierung - "_s);
                    }));
        EXPECT_GT(doc.DataTop(), 0);
    }
}

// The unit is chosen from the exact volume and not from the rounded text. One cubic millimetre
// below the limit is 999.999999 l, which prints as 1000 l; the limit itself is 1 m³ and prints
// with two decimals.
TEST_F(KP7Zeichnung, WaterContentChangesToCubicMetresAtOneBillionCubicMillimetres)
{
    struct Case {
        double mm3;
        QString whole, rest;
    };
    const Case cases[] = {
        {999999999, u"1000"_s, u" l"_s},
        {1000000000, u"1"_s, u",00 m³"_s},
        {0, u"0"_s, u" l"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm3);
        const Tkp7WasserInhalt w = KP7WasserInhalt(c.mm3);
        TNLDocFrame frame;
        // The frame splits a formatted value at the decimal comma: the whole part is one text, the
        // decimals and the unit are the next. 1,00 m³ therefore arrives as "1" and ",00 m³", while
        // litres have no decimals and leave only the unit for the second text.
        frame.Value(15, 0, 60, u"Wasserinhalt"_s, w.Value, QString::fromUtf16(w.Format), QString::fromUtf16(w.Unit));
        EXPECT_EQ(Texts(&frame), (QStringList{u"Wasserinhalt"_s, c.whole, c.rest}));
    }
}

TEST_F(KP7Zeichnung, TheNozzleTableKeepsTheCaptionOfDisabledNozzlesAndGoesOnAtY2)
{
    struct Case {
        const char* name;
        int enabled, disabled;
        int rows;
    };
    // The rows are those that the extra nozzles add to the table. Three disabled nozzles add 1,
    // the caption alone; two enabled and one disabled add 3, the caption and a row for each
    // enabled nozzle. Without extra nozzles there is no caption either. The empty case must stay
    // first, because the later ones are measured against its count.
    const Case cases[] = {{"empty", 0, 0, 0}, {"all disabled", 0, 3, 1}, {"two", 2, 1, 3}};
    // The distributor's sections bring their automatic nozzles, listed before the extra ones;
    // the first case, without extra nozzles, counts their rows.
    int32_t automatisch = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each case, so nozzles of an earlier case are not counted again.
        DocModul* m = AddModul(Tk40ProductTyp::Verteiler);
        AddExtraStutzen(m->Product(), c.enabled, true);
        AddExtraStutzen(m->Product(), c.disabled, false);
        TKP7DocZeichnungVAVer doc(m);
        const QStringList t = Texts(doc.Doc()->ActivePage()->Content());
        ASSERT_NE(doc.StutzenTable(), nullptr);
        if (automatisch < 0)
            automatisch = doc.StutzenTable()->RowCount();
        // The automatic nozzles follow the same pattern with a caption of their own, and the
        // column heads appear only when the table has at least one row. The expectations are tied
        // to the counted rows, so they hold for a distributor with or without automatic nozzles.
        EXPECT_EQ(t.contains(u"Liste mit weitere Stutzen (Auto)"_s), automatisch > 0);
        EXPECT_EQ(doc.StutzenTable()->RowCount(), automatisch + c.rows);
        EXPECT_EQ(doc.StutzenTable()->ColumnCount(), 10);
        EXPECT_EQ(t.contains(u"Liste mit weitere Stutzen (Extra)"_s), c.rows > 0);
        EXPECT_EQ(t.contains(u"StutzenTyp"_s), automatisch + c.rows > 0);
    }
    // Many nozzles: the table goes on at Y 2 on the next page.
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler);
    // Enough rows to overflow the first page whatever else stands on it.
    AddExtraStutzen(m->Product(), 60, true);
    TKP7DocZeichnungVAVer doc(m);
    TNLGraphicDocument* d = doc.Doc();
    ASSERT_GE(d->GetPageCount(), 2);
    d->SetActivePageIndex(1);
    TNLGraphicGroup* root = d->ActivePage()->Content()->RootGraphic();
    // The description block is not repeated on the following page: its content holds the rest of
    // the table and nothing else.
    ASSERT_EQ(root->Count(), 1);
    const TNLRect2d r = root->GetGraphic(0)->OuterRect();
    // Top and Bottom are compared through min and max, so the check does not depend on which way
    // the rectangle's vertical axis runs.
    EXPECT_NEAR(std::min(r.Top, r.Bottom), 2, 0.31);
    // The terms add up to the content height less 0.5, so the continued table has to end just
    // above the lower edge of the content at the latest.
    EXPECT_LE(std::max(r.Top, r.Bottom), d->ActivePage()->Content()->Height() - 3 + 2 + 0.5);
}

// The drawing's water content is the distributor's whole clear volume: its chambers and every
// nozzle, those of its top row too (four DN 100 flanges, several litres).
TEST_F(KP7Zeichnung, TheWaterContentHoldsTheTopRowsNozzles)
{
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler);
    // Distributor and section are looked up anew at each use, so no pointer is carried over a
    // ChangeModel call.
    const auto v = [&] { return dynamic_cast<k40::Tk40Verteiler*>(m->Product()); };
    ASSERT_NE(v(), nullptr);
    const auto abschnitt = [&] { return dynamic_cast<k40::Tk40VerAbschnitt*>(v()->GetAbschnittList()->GetAbschnitt(0)); };
    ASSERT_NE(abschnitt(), nullptr);
    const TypeInfo* klasse = nullptr;
    // The section itself names the nozzle class for its primary list. Both the return value and
    // the class are checked, because the class is used for the insertions below.
    ASSERT_TRUE(abschnitt()->GetStutzenClass(tdb40::Tk40StutzenListMode::Primary, klasse) && klasse);
    // Each insertion at index 0 pushes the earlier ones back, so the four new nozzles end up at 0
    // to 3. The second change relies on these indices to give them their dimension, and so does
    // the sum of the row further down.
    ASSERT_TRUE(kp7test::ChangeModel(Project(), [&] {
        for (int i = 0; i < 4; ++i)
            abschnitt()->GetSVPrimaryList()->Insert(0, klasse);
    }));
    tdb40::TCustomDimension* dn100 = TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(100);
    ASSERT_NE(dn100, nullptr);
    ASSERT_TRUE(kp7test::ChangeModel(Project(), [&] {
        for (int i = 0; i < 4; ++i)
            abschnitt()->GetPrimaryList()->GetListItem(i)->SVDimension()->SetTypedObject(dn100);
    }));
    // The clear volume as the planner adds it up: the section chambers and the enabled nozzles.
    struct Summe {
        // Receiver for the section's nozzle iteration; its Add has the signature the method type
        // expects and leaves the bool as it was passed. Disabled nozzles are skipped, as they hold
        // no water, and so is anything that is not a Tk40Stutzen.
        double Volumen = 0, Reihe = 0;
        void Add(k40::Ik40Stutzen* AStutzen, bool&)
        {
            auto* s = dynamic_cast<k40::Tk40Stutzen*>(AStutzen);
            if (s && s->SVEnabled()->TypedValue())
                Volumen += s->SVLichtesVolumen()->TypedValue();
        }
    } summe;
    for (int32_t i = 0; i < abschnitt()->GetAbschnKammerList()->GetCount(); ++i)
        summe.Volumen += abschnitt()->GetAbschnKammerList()->GetListItem(i)->GetSVLichtesVolumen()->TypedValue();
    // Taken before the nozzles are added, so that the check below can tell the chambers' share
    // from theirs. The sum covers section 0 only, which is enough as long as the new distributor
    // has no further section.
    const double kammern = summe.Volumen;
    ASSERT_TRUE(abschnitt()->IterateStutzenIntf(k40::Tk40StutzenIntfMethod(&summe, &Summe::Add)));
    for (int i = 0; i < 4; ++i)
        summe.Reihe += abschnitt()->GetPrimaryList()->GetListItem(i)->SVLichtesVolumen()->TypedValue();
    // 1e6 mm³ is one litre. The row has to hold more than that, or the text with it and the text
    // without it could round to the same number and the last check would prove nothing: 25.4 l
    // less 1.1 l is 24.3 l, printed as 25 and 24.
    ASSERT_GT(summe.Reihe, 1e6);
    // Shows that the iteration did reach the top row. The 1 mm³ gives room for rounding, because
    // the same volumes are added up in a different order.
    ASSERT_GT(summe.Volumen, kammern + summe.Reihe - 1);
    TKP7DocZeichnungVAVer doc(m);
    const QStringList t = Texts(doc.Doc()->ActivePage()->Content());
    const qsizetype inhalt = t.indexOf(u"Wasserinhalt"_s);
    ASSERT_GE(inhalt, 0);
    EXPECT_EQ(t.value(inhalt + 1), Format(u"%.0f", {summe.Volumen / 1e6}));
    EXPECT_EQ(t.value(inhalt + 2), u" l"_s);
    EXPECT_NE(t.value(inhalt + 1), Format(u"%.0f", {(summe.Volumen - summe.Reihe) / 1e6}));
}

TEST_F(KP7Zeichnung, TheSeparatorsBlockNamesItsDefinitionConnectionAndInsulation)
{
    DocModul* m = AddModul(Tk40ProductTyp::HYS);
    TKP7DocZeichnungVAHYS doc(m);
    const QStringList t = Texts(doc.Doc()->ActivePage()->Content());
    ASSERT_TRUE(t.contains(u"Beschreibung"_s));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& s) { return s.startsWith(u"Hydraulische Weiche Typ "_s); }));
    EXPECT_TRUE(t.contains(u"Anschlussdimension"_s));
    EXPECT_TRUE(t.contains(u"maximaler Betriebsdruck"_s));
    EXPECT_TRUE(t.contains(u"Wasserinhalt"_s));
    EXPECT_TRUE(t.contains(u"Gewicht"_s));
    // A manifold's drawing of the separator kind draws only its frame.
    DocModul* v = AddModul(Tk40ProductTyp::Verteiler);
    // The page is still made for a product of the wrong kind, so the document must check the
    // product before it reads the separator's values.
    TKP7DocZeichnungVAHYS wrong(v);
    EXPECT_FALSE(Texts(wrong.Doc()->ActivePage()->Content()).contains(u"Beschreibung"_s));
}

TEST_F(KP7Zeichnung, TheFourApplicationSheetsHaveSmallLetteringAndReceiveUserBrushes)
{
    // The order matters twice: it pairs each sheet with its entry in mono, and it is the order in
    // which the sheets stand at the end of the catalogue's registry.
    TNLStyleSheet* sheets[] = {KP7ScreenStyleSheet(), KP7PrintColorStyleSheet(), KP7PrintMonochromeStyleSheet(),
                               KP7PrintHYSMonochromeStyleSheet()};
    const bool mono[] = {false, false, true, true};
    std::vector<TNLStyleSheet*>& registry = CatalogueStyleSheets();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(sheets[i], nullptr);
        // The four sheets are expected to be the last ones registered. A sheet appended behind
        // them would shift these positions and has to be allowed for here.
        EXPECT_EQ(registry[registry.size() - 4 + i], sheets[i]);
        EXPECT_EQ(sheets[i]->MonochromeMode(), mono[i]);
        for (int32_t id : {3, 4, 5, 6})
            EXPECT_EQ(sheets[i]->GetFont(id)->Height(), 3.5);
        EXPECT_EQ(sheets[i]->GetMeasure(1)->Distance1(), 6.0);
        EXPECT_EQ(sheets[i]->GetMeasure(1)->DistanceN(), 4.2);
        EXPECT_EQ(sheets[i]->GetMeasure(1)->Overhang(), 1.2);
        EXPECT_EQ(sheets[i]->GetMeasure(1)->ArrowLength(), 2.1);
        EXPECT_EQ(sheets[i]->GetMeasure(1)->ArrowWidth(), 0.6);
    }
    // Other fonts keep the catalogue's heights.
    EXPECT_EQ(KP7PrintColorStyleSheet()->GetFont(1)->Height(), PrintColorStyleSheet()->GetFont(1)->Height());
    // The user brushes are shared by the sheets and not kept by a fixture, so the list is emptied
    // before the test fills it and again at its end.
    ClearUserBrushes();
    AddUserBrush(7, TColor(0x2A2AA5));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // User brush 7 is found under 1007 on each sheet, its own number plus 1000. The monochrome
        // sheets hand out the same brush turned to grey.
        TNLBrushStyle* b = sheets[i]->GetBrush(1007);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Color(), mono[i] ? ColorToGrey(TColor(0x2A2AA5)) : TColor(0x2A2AA5));
    }
    ClearUserBrushes();
    EXPECT_EQ(KP7ScreenStyleSheet()->GetBrush(1007), nullptr);
}

// Each text of a case comes from something set up here: the article row, the extra nozzles and the
// upper nozzles each add a caption or a line that the PDF has to show in its place.
TEST_F(KP7Zeichnung, AManifoldsFiveDocumentsAndASeparatorsMakeValidPdfs)
{
    // WithRows is static and takes effect while a module is being made. It is switched off again
    // at once, so that the separator's module below, and those of other tests, come without rows.
    DocModul::WithRows = true;
    DocModul* v = AddModul(Tk40ProductTyp::Verteiler);
    DocModul::WithRows = false;
    v->AddArtikel(2, u"Verteiler komplett"_s, u"V-1"_s);
    AddExtraStutzen(v->Product(), 4, true);
    // The fixture's own section class is needed here because it gives access to the primary list
    // itself, so that nozzles can be added without an update.
    auto* section = dynamic_cast<DocVerAbschnitt*>(v->Product()->GetAbschnittList()->GetFirstAbschnitt());
    ASSERT_NE(section, nullptr);
    SuperValueHandler().SetEnabled(false);
    for (int i = 0; i < 3; ++i)
        section->PrimaryList()->Add(&TypeOf<k40::Tk40AbstStutzen>());
    SuperValueHandler().SetEnabled(true);
    DocModul* h = AddModul(Tk40ProductTyp::HYS);
    struct Case {
        DocModul* modul;
        const char* file;
        QStringList order;
    };
    const Case cases[] = {
        {v, "verteiler.pdf",
         {u"Verteiler"_s, u"Liste der oberen Stutzen"_s, u"Liste mit weitere Stutzen (Extra)"_s, u"Draufsicht"_s, u"Verteileraufbau"_s,
          u"Artikelliste"_s, u"Verteiler komplett"_s, u"Stückliste - Verteileraufbau"_s}},
        {h, "weiche.pdf", {u"Hydraulische Weiche"_s, u"Seitenansichten"_s, u"Artikelliste"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Tkp7DocumentAusgabeGrp* g = Group(c.modul);
        g->Execute();
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        g->SaveToStream(&buffer, {g->GetKP7DocKinds(), {Tk40GraphicPart::Kammer}, KP7PrintColorStyleSheet(), false});
        // Starts at -1, so the check for 0 also fails if PdfText never sets a result.
        int qpdf = -1;
        const QString text = PdfText(buffer.data(), dir.filePath(QString::fromLatin1(c.file)), &qpdf);
        EXPECT_EQ(qpdf, 0);
        qsizetype at = 0;
        for (const QString& s : c.order) {
            // Each search starts behind the previous hit, which proves the order and not just the
            // presence. It also keeps a text from being found in an earlier title that begins the
            // same way, such as "Verteiler" and "Verteileraufbau". After a miss the position
            // stays, so the remaining texts are still checked.
            const qsizetype next = text.indexOf(s, at);
            EXPECT_GE(next, 0) << s.toStdString() << "\n" << text.toStdString();
            if (next >= 0)
                at = next + s.size();
        }
        EXPECT_TRUE(text.contains(u"Seite 1 von "_s));
    }
}


/// A project of the application on the demo database whose distributor is planned through
/// value updates: sections with upper rows, build-up elements under the nozzles.
class KP7ZeichnungPlan : public KP7DemoTDBFixture, public kp7test::ModelChanges {
protected:
    // The owner gets the demo database as its sub-owner before the project is made on it, so the
    // project has the database within reach from its construction on.
    KP7ZeichnungPlan() : file(std::make_unique<TNLOwner>())
    {
        file->SetSubOwner(TDB());
        project = std::make_unique<Tkp7Project>(file.get());
    }
    ~KP7ZeichnungPlan() override
    {
        // The project was made on the owner and goes first; the reverse order would leave it with
        // an owner already destroyed.
        project.reset();
        file.reset();
    }
    /// A distributor whose first section gets the first count of upper nozzles, each further
    /// count a section of its own behind a connection.
    k40::Tk40Modul* PlanVerteiler(std::initializer_list<int> ACounts)
    {
        k40::Tk40Modul* m = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
        // A module that is missing or of another class ends in a null return and a reported
        // failure, so callers have to assert the result before they use it.
        auto* v = m ? dynamic_cast<Tkp7Verteiler*>(m->Product()) : nullptr;
        EXPECT_NE(v, nullptr);
        if (!v)
            return nullptr;
        int32_t section = 0;
        for (int count : ACounts) {
            // Each section is planned in a change of its own, and the section list is fetched
            // again inside it, so the next section is added to a model that has already been
            // updated.
            EXPECT_TRUE(Change(m, [&] {
                TNLListNodeSuperValue* sections = v->GetSVAbschnittList();
                k40::Tk40VerAbschnitt* a = nullptr;
                // Sections stand at the odd places of the list: the first is already there at 1,
                // and section n takes a connection at 2n and itself 2n + 1. For the second count
                // that is 2 and 3. The connection must go in first, or the section's index would
                // lie one too far.
                if (section == 0) {
                    a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->List()->GetItem(1));
                } else {
                    sections->Insert(2 * section, &TypeOf<k40::Tk40VerbindungAbschnVerkn>());
                    a = dynamic_cast<k40::Tk40VerAbschnitt*>(
                        sections->Insert(2 * section + 1, &TypeOf<k40::Tk40VerAbschnitt>()));
                }
                for (int k = 0; k < count; ++k)
                    a->GetSVPrimaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
            }));
            ++section;
        }
        return m;
    }
    static k40::Tk40VerAbschnittList* List(k40::Tk40Modul* AModul)
    {
        return dynamic_cast<k40::Tk40VerAbschnittList*>(AModul->Product()->GetAbschnittList());
    }
    /// An element of the kind and title under the column's nozzle.
    static void AddElement(k40::Tk40Modul* AModul, int32_t ACol, k40::Tk40AufbauTyp ATyp, const QString& ATitle = {})
    {
        // Columns are counted across the whole distributor, and a connection between two sections
        // takes one as well. With 3 and 2 nozzles the columns 0 to 2 belong to the first section,
        // 3 to the connection, 4 and 5 to the second section.
        k40::Tk40AufbauElementGrp* grp = List(AModul)->GetAufbauelementGrp(ACol);
        ASSERT_NE(grp, nullptr) << ACol;
        auto* e = static_cast<k40::TK40AufbauElement*>(grp->ElementList()->Add());
        e->SetAufbauTyp(ATyp);
        e->SetTitle(ATitle);
        // Kind and title are set directly on the element, so the list is told that its drawing is
        // out of date; otherwise it could go on handing out the one made before.
        List(AModul)->InvalidateAufbauelementeGraphic();
    }
    /// An extra nozzle on the first section aligned along the section with the offset, set as
    /// a stored file holds it (a new extra nozzle's own messages would stop an update).
    k40::Tk40Stutzen* AddAligned(k40::Tk40Modul* AModul, tdb40::TPosAlign AAlign, double AOffset)
    {
        k40::Tk40Abschnitt* first = AModul->Product()->GetAbschnittList()->GetFirstAbschnitt();
        SuperValueHandler().SetEnabled(false);
        auto* s = static_cast<k40::Tk40Stutzen*>(first->GetExtraList()->Add(&TypeOf<k40::Tk40VerExtraStutzen>()));
        // Alignment and offset belong to Tk40AbsolutStutzen and not to the general nozzle, hence
        // the checked cast. A mismatch is reported only after the handler is on again, so a
        // failure does not leave updates switched off.
        auto* a = dynamic_cast<k40::Tk40AbsolutStutzen*>(s);
        if (a) {
            s->SVEnabled()->SetTypedValue(true);
            s->SVEnabled()->Commit();
            a->SVRelAlignLaengs()->SetTypedValue(AAlign);
            a->SVRelAlignLaengs()->Commit();
            a->SVRelPosOffLaengs()->SetTypedValue(AOffset);
            a->SVRelPosOffLaengs()->Commit();
        }
        SuperValueHandler().SetEnabled(true);
        EXPECT_NE(a, nullptr);
        return s;
    }
    static TNLContent* FirstContent(TKP7Document& ADoc)
    {
        // ActivePage answers for whichever page is active, and a document of several pages need
        // not have its first one active.
        ADoc.Doc()->SetActivePageIndex(0);
        return ADoc.Doc()->ActivePage()->Content();
    }
    /// The views on the first page's content frame.
    static std::vector<TNLGraphicView*> Views(TKP7Document& ADoc)
    {
        std::vector<TNLGraphicView*> r;
        TNLGraphicGroup* root = FirstContent(ADoc)->RootGraphic();
        // Walks the groups recursively. A view is recognised before a group, and the walk does not
        // go down into it, so views inside a view's own drawing are not counted.
        std::function<void(TNLGraphicElement*)> walk = [&](TNLGraphicElement* e) {
            if (auto* v = dynamic_cast<TNLGraphicView*>(e))
                r.push_back(v);
            else if (auto* g = dynamic_cast<TNLGraphicGroup*>(e))
                for (int32_t i = 0; i < g->Count(); ++i)
                    walk(g->GetGraphic(i));
        };
        walk(root);
        return r;
    }

    std::unique_ptr<TNLOwner> file;
    std::unique_ptr<Tkp7Project> project;
    QTemporaryDir dir;
};

TEST_F(KP7ZeichnungPlan, TheBuildUpPageFitsTheElementGridIntoTheFrameAboveItsFooterBand)
{
    k40::Tk40Modul* m = PlanVerteiler({3, 2});
    ASSERT_NE(m, nullptr);
    AddElement(m, 0, k40::Tk40AufbauTyp::Absperrorgan, u"Kugelhahn DN 25"_s);
    AddElement(m, 0, k40::Tk40AufbauTyp::PumpeVL);
    AddElement(m, 4, k40::Tk40AufbauTyp::Rohrstueck, u"Rohr 300"_s);
    // Fetched after the last AddElement, because each of those calls invalidates the list's
    // drawing and an earlier pointer could be stale.
    TNLGraphicGroup* cached = List(m)->GetAufbauelementeGraphic();
    {
        // The block ends the document's life before the list's own drawing is looked at again
        // below; that is what shows that the document does not own it.
        TKP7DocZeichnungAufbau doc(m);
        const std::vector<TNLGraphicView*> views = Views(doc);
        ASSERT_EQ(views.size(), 1u);
        TNLContent* c = FirstContent(doc);
        TNLGraphicView* v = views[0];
        EXPECT_EQ(v->Position(), TNLPoint2d(0, 0));
        EXPECT_EQ(v->Align(), TNLAlign::aLeftTop);
        EXPECT_DOUBLE_EQ(std::abs(v->Width()), c->Width());
        ASSERT_NE(v->Graphic(), nullptr);
        // The page draws the grid from the top: without the element view's empty rows for
        // dropping (they put the nozzles at the foot of an empty page), in a box of the
        // drawing's own shape that stays above the footer band.
        const TNLRect2d drawing = v->Graphic()->OuterRect();
        EXPECT_LT(drawing.Top, cached->OuterRect().Top);
        EXPECT_DOUBLE_EQ(cached->OuterRect().Top, 700.0);
        // The width is given by the content and the height follows from the drawing's proportions:
        // a drawing four times as wide as it is high gets a box a quarter as high as the content
        // is wide. The next check keeps that box off the lowest 5 units, the footer band.
        EXPECT_NEAR(std::abs(v->Height()), c->Width() * std::abs(drawing.GetHeight() / drawing.GetWidth()), 1e-9);
        EXPECT_LE(std::abs(v->Height()), c->Height() - 5);
        // The page holds its own copy of the drawing with the elements' titles.
        EXPECT_NE(v->Graphic(), cached);
        // Every nozzle heads its column with number and dimension.
        QStringList t;
        CollectTexts(v->Graphic(), t);
        // Numbering starts at 1 in each section, so two sections give two texts "1". The second
        // text in the list is the first nozzle's dimension; the 3 + 2 nozzles share it, so it has
        // to occur five times.
        EXPECT_EQ(t.count(u"1"_s), 2) << t.join(u'|').toStdString();
        EXPECT_EQ(t.count(t.value(1)), 5) << t.join(u'|').toStdString();
    }
    // The list's own drawing outlives the document.
    EXPECT_EQ(List(m)->GetAufbauelementeGraphic(), cached);
    EXPECT_GT(cached->Count(), 0);

    // A separator's module gets header and footer only on that page.
    k40::Tk40Modul* h = project->InsertModul(-1, Tk40ProductTyp::HYS);
    ASSERT_NE(h, nullptr);
    TKP7DocZeichnungAufbau wrong(h);
    EXPECT_TRUE(Views(wrong).empty());
}

TEST_F(KP7ZeichnungPlan, AlignedNozzlesShowTheirOffsetWithABracketOnTheAlignedSide)
{
    k40::Tk40Modul* m = PlanVerteiler({2});
    ASSERT_NE(m, nullptr);
    struct Case {
        tdb40::TPosAlign align;
        QString text;
        TNLAlign cell;
    };
    const Case cases[] = {
        {tdb40::TPosAlign::paLow, u"[120"_s, TNLAlign::aLeftTop},
        {tdb40::TPosAlign::paCenter, u"[120]"_s, TNLAlign::aCenterTop},
        {tdb40::TPosAlign::paHigh, u"120]"_s, TNLAlign::aRightTop},
    };
    std::vector<k40::Tk40Stutzen*> nozzles;
    // The nozzles go in as the cases are listed, so entry i of the vector, case i and the i-th of
    // the table's last three rows belong together.
    for (const Case& c : cases)
        nozzles.push_back(AddAligned(m, c.align, 120));
    TKP7DocZeichnungVAVer doc(m);
    ASSERT_NE(doc.Doc(), nullptr);
    TNLGraphicTable* t = doc.StutzenTable();
    ASSERT_NE(t, nullptr);
    // The extra list comes last: its three rows close the table.
    ASSERT_GE(t->RowCount(), 4);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(int(i));
        // The text function and the table cell are checked against the same expectation, so a
        // table that formats the position by itself would be noticed.
        const KP7PositionText p = KP7StutzenPositionText(nozzles[i]);
        EXPECT_EQ(p.Text, cases[i].text);
        EXPECT_EQ(p.Align, cases[i].cell);
        // Counted from the end, since the rows for the upper and automatic nozzles come before:
        // with 8 rows in the table the three cases stand in rows 5, 6 and 7.
        TNLTabRow* row = t->GetRows(t->RowCount() - 3 + int32_t(i));
        EXPECT_EQ(row->GetValues(9).AsString(), cases[i].text);
        EXPECT_EQ(row->GetCell(9)->Style()->Align(), cases[i].cell);
        EXPECT_EQ(row->GetValues(0).AsString(), nozzles[i]->GetStutzenNrText());
        EXPECT_EQ(row->GetValues(1).AsString(), nozzles[i]->GetVerteilerSeiteText());
        EXPECT_EQ(row->GetValues(2).AsString(), nozzles[i]->GetStutzenTypText());
    }
}

TEST_F(KP7ZeichnungPlan, TheBlockEndsWithTheConsoleDesignationWhenTheGroupHasOne)
{
    k40::Tk40Modul* m = PlanVerteiler({2});
    ASSERT_NE(m, nullptr);
    auto* konsolen = dynamic_cast<Tkp7VerKonsoleGrp*>(m->Product()->GetKonsoleGrp());
    ASSERT_NE(konsolen, nullptr);
    auto* choices = konsolen->SVKonsoleDefEnum();
    ASSERT_GE(choices->GetCount(), 2) << "the demo distributor offers a console";
    // Item 0 has to hold a real definition, because the second case needs one with a designation;
    // the case without a console uses null.
    tdb40::TKonsoleDef* def = choices->TypedItems(0)->GetTypedObject();
    ASSERT_NE(def, nullptr);
    struct Case {
        const char* name;
        tdb40::TKonsoleDef* def;
    };
    for (const Case& c : {Case{"none", nullptr}, Case{"first", def}}) {
        SCOPED_TRACE(c.name);
        // The console is changed through the planner on the same module, so the order of the cases
        // counts: first without a definition, then with one. The document is made after the change
        // and reads the new state.
        EXPECT_TRUE(Change(m, [&] { konsolen->SVKonsoleDef()->SetTypedObject(c.def); }));
        const QString bezeichnung = konsolen->Bezeichnung();
        EXPECT_EQ(bezeichnung.isEmpty(), c.def == nullptr);
        TKP7DocZeichnungVAVer doc(m);
        const QStringList t = Texts(FirstContent(doc));
        // The insulation line closes the block when there is no console, so the text right after
        // it decides: either the console's designation or "Pos", the first head of the nozzle
        // table.
        const auto iso = std::find_if(t.begin(), t.end(), [](const QString& s) {
            return s == u"ohne Isolierung"_s || s.startsWith(u"Isolierung - "_s);
        });
        ASSERT_NE(iso, t.end());
        // The next text after the block belongs to the nozzle table's header.
        const QString next = iso + 1 == t.end() ? QString() : *(iso + 1);
        if (c.def)
            EXPECT_EQ(next, bezeichnung);
        else
            EXPECT_EQ(next, u"Pos"_s);
    }
}

TEST_F(KP7ZeichnungPlan, APlannedManifoldsAndSeparatorsPdfsHoldTheirPagesInOrder)
{
    k40::Tk40Modul* v = PlanVerteiler({4, 3});
    ASSERT_NE(v, nullptr);
    // The connection between the sections takes a column of its own.
    for (int32_t col : {0, 1, 2, 3, 5, 6, 7})
        AddElement(v, col, col % 2 ? k40::Tk40AufbauTyp::Absperrorgan : k40::Tk40AufbauTyp::RegelventilLi,
                   u"Element %1"_s.arg(col + 1));
    // Centred with an offset of 200, it appears as "[200]" in the nozzle table, which is the text
    // the first case looks for between the manifold's list and its top view.
    AddAligned(v, tdb40::TPosAlign::paCenter, 200);
    k40::Tk40Modul* h = project->InsertModul(-1, Tk40ProductTyp::HYS);
    ASSERT_NE(h, nullptr);
    struct Case {
        k40::Tk40Modul* modul;
        const char16_t* file;
        QStringList order;
    };
    const Case cases[] = {
        {v, u"verteiler-plan.pdf",
         {u"Verteiler"_s, u"Liste der oberen Stutzen"_s, u"[200]"_s, u"Draufsicht"_s, u"Verteileraufbau"_s,
          u"Artikelliste"_s, u"Stückliste - Verteileraufbau"_s}},
        {h, u"weiche-plan.pdf", {u"Hydraulische Weiche"_s, u"Anschlussdimension"_s, u"Seitenansichten"_s}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.file);
        SCOPED_TRACE(name.toStdString());
        // The group is the one the module itself owns, unlike the groups the first fixture makes.
        // The cast relies on the project being a Tkp7Project, whose modules bring this output
        // group.
        auto* g = static_cast<Tkp7AusgabeGrp*>(c.modul->AusgabeGrp())->DocumentAusgabeGrp();
        ASSERT_NE(g, nullptr);
        g->Execute();
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        g->SaveToStream(&buffer, {g->GetKP7DocKinds(),
                                  {Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen, Tk40GraphicPart::HYS},
                                  KP7PrintColorStyleSheet(), false});
        int qpdf = -1;
        const QString text = PdfText(buffer.data(), dir.filePath(name), &qpdf);
        EXPECT_EQ(qpdf, 0);
        // KP7_DOC_PDF_DIR keeps the file to look at its pages.
        const QString keep = qEnvironmentVariable("KP7_DOC_PDF_DIR");
        if (!keep.isEmpty()) {
            // QFile::copy does not overwrite, so a file kept from an earlier run has to be removed
            // first or it would stay in place.
            QFile::remove(QDir(keep).filePath(name));
            QFile::copy(dir.filePath(name), QDir(keep).filePath(name));
        }
        qsizetype at = 0;
        for (const QString& s : c.order) {
            const qsizetype next = text.indexOf(s, at);
            EXPECT_GE(next, 0) << s.toStdString() << "\n" << text.toStdString();
            if (next >= 0)
                at = next + s.size();
        }
    }
}

TEST_F(KP7ZeichnungPlan, TheGroupsPdfIsTheMergedDocumentsPdfWhateverIsRequested)
{
    // The group writes its documents' own pages; the merged document of the same request
    // must write the very same bytes (but for the time of writing).
    k40::Tk40Modul* v = PlanVerteiler({4, 3});
    ASSERT_NE(v, nullptr);
    k40::Tk40Modul* h = project->InsertModul(-1, Tk40ProductTyp::HYS);
    ASSERT_NE(h, nullptr);
    // Replaces the 14 digits of the creation date, year to second, by as many zeros. The length
    // stays the same, so byte positions in the file do not move and the rest can be compared byte
    // by byte.
    const auto withoutTime = [](QByteArray APdf) {
        const QByteArray key = "/CreationDate (D:";
        const qsizetype at = APdf.indexOf(key);
        if (at >= 0)
            APdf.replace(at + key.size(), 14, QByteArray(14, '0'));
        return APdf;
    };
    const tdb40::Tk40GraphicParts parts{Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen, Tk40GraphicPart::StuNr,
                                        Tk40GraphicPart::HYS};
    struct Case {
        k40::Tk40Modul* modul;
        Tkp7DocData data;
    };
    const Case cases[] = {
        {v, {{Tkp7DocKind::VerteilerVA, Tkp7DocKind::VerteilerDS, Tkp7DocKind::Aufbauelemente, Tkp7DocKind::ArtikelList,
              Tkp7DocKind::StueckList},
             parts, KP7PrintColorStyleSheet(), false}},
        {v, {{Tkp7DocKind::VerteilerDS, Tkp7DocKind::ArtikelList}, parts, KP7PrintColorStyleSheet(), false}},
        {v, {{Tkp7DocKind::VerteilerVA}, {Tk40GraphicPart::Kammer}, KP7PrintMonochromeStyleSheet(), true}},
        {h, {{Tkp7DocKind::HYSVA, Tkp7DocKind::HYSDS, Tkp7DocKind::ArtikelList}, parts, KP7PrintHYSMonochromeStyleSheet(), true}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        auto* g = static_cast<Tkp7AusgabeGrp*>(c.modul->AusgabeGrp())->DocumentAusgabeGrp();
        g->Execute();
        QBuffer written;
        written.open(QIODevice::ReadWrite);
        // The same request goes both ways: first written by the group from its single documents,
        // then fetched as the merged document and saved from that.
        g->SaveToStream(&written, c.data);
        TNLGraphicDocument* merged = g->GetGraphicDocument(c.data);
        ASSERT_NE(merged, nullptr);
        // The merged document is not chosen by style sheet, so the sheet of the request has to be
        // set before saving; otherwise the two files could differ in colours and lettering.
        merged->SetStyleSheet(c.data.StyleSheet);
        QBuffer expected;
        expected.open(QIODevice::ReadWrite);
        merged->SaveAsPDF(&expected);
        ASSERT_GT(written.size(), 0);
        EXPECT_EQ(withoutTime(written.data()), withoutTime(expected.data()));
        // Read as a customer reads it: every page counted through all documents.
        int qpdf = -1;
        const QString text = PdfText(written.data(), dir.filePath(u"dokumente-%1.pdf"_s.arg(n)), &qpdf);
        EXPECT_EQ(qpdf, 0);
        const int32_t pages = merged->PageCount();
        // arg replaces both %1 marks with the same number, so for 7 pages the text is "Seite 7 von
        // 7". Together with the count below, one " von 7" for each of the 7 pages, this shows that
        // the numbering runs through the documents and does not start again with each.
        EXPECT_TRUE(text.contains(u"Seite %1 von %1"_s.arg(pages))) << text.toStdString();
        EXPECT_EQ(text.count(u" von %1"_s.arg(pages)), pages);
    }
}

} // namespace
} // namespace kp7::test::zeichnungtest
