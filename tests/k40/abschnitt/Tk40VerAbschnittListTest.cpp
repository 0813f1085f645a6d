// The distributor's section list on the demo database: the build-up element grid over the top
// rows, the insert test and the preview protocol with its suspended notification, the grid
// drawings, the outlet text, and the template being dragged onto the grid.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/intf/Ik40SpindelHoeheStutzen.h"
#include "k40/spindelhoehe/Tk40SpindelHoehe.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QBuffer>
#include <QImage>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::SuperValueHandler;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

/// Records the change events of one object.
struct ChangeRecorder {
    std::vector<nlib::TNLChangeMode> Modes;
    void Changed(nlib::TNLCustomObject*, nlib::TNLChangeMode AMode, int32_t, const QString&) { Modes.push_back(AMode); }
};

class K40VerAbschnittList : public VerAbschnittFixture {
protected:
    /// The program's double chamber of two sections at an angle, whose top rows hold the counts
    /// of distance nozzles.
    Tk40Verteiler* Grid(int32_t a, int32_t b, std::optional<TVerteilerTyp> typ = {})
    {
        Tk40Verteiler* p = Echt(typ, VerLink::Winkel);
        EXPECT_TRUE(Change([&] {
            for (int32_t i = 0; i < a; ++i)
                Abschnitt(p, 0)->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
            for (int32_t i = 0; i < b; ++i)
                Abschnitt(p, 1)->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        })) << Seen();
        return p;
    }
    static Tk40AbstStutzen* Reihe(Tk40Product* p, int32_t abschnitt, int32_t i)
    {
        return dynamic_cast<Tk40AbstStutzen*>(Abschnitt(p, abschnitt)->GetPrimaryList()->GetItem(i));
    }
    static Tk40VerAbschnittList* Liste(Tk40Product* p) { return dynamic_cast<Tk40VerAbschnittList*>(p->GetAbschnittList()); }
    static TCustomDimension* Dimension(nlib::TNLCustomNode* node, int32_t wert)
    {
        if (auto* d = dynamic_cast<TCustomDimension*>(node); d && d->Wert() == wert)
            return d;
        for (int32_t i = 0; i < node->GetCount(); ++i)
            if (nlib::TNLCustomNode* child = node->GetItem(i))
                if (TCustomDimension* d = Dimension(child, wert))
                    return d;
        return nullptr;
    }
};

TEST_F(K40VerAbschnittList, TheGridColumnsAreTheTopRowsWithEmptyEndDistanceColumns)
{
    auto* p = Grid(3, 2);
    Tk40VerAbschnittList* liste = Liste(p);
    ASSERT_NE(liste, nullptr);
    const std::vector<Tk40AbstStutzen*> soll = {Reihe(p, 0, 0), Reihe(p, 0, 1), Reihe(p, 0, 2), nullptr,
                                                Reihe(p, 1, 0), Reihe(p, 1, 1), nullptr, nullptr};
    for (int32_t c = 0; c < int32_t(soll.size()); ++c)
        EXPECT_EQ(liste->GetStutzen(c), soll[size_t(c)]) << c;
    EXPECT_EQ(liste->GetStutzen(-1), nullptr);
    EXPECT_EQ(liste->GetAufbauelementGrp(TAufbauPos{4, 0}), Reihe(p, 1, 0)->AufbauElementGrp());
    EXPECT_EQ(liste->GetAufbauelementGrp(3), nullptr);
    // Rows are the elements of the column; none outside them.
    Reihe(p, 0, 1)->AufbauElementGrp()->ElementList()->Add();
    EXPECT_EQ(liste->GetAufbauelement({1, 0}), Reihe(p, 0, 1)->AufbauElementGrp()->GetAufbauElement(0));
    EXPECT_EQ(liste->GetAufbauelement({1, 1}), nullptr);
    EXPECT_EQ(liste->GetAufbauelement({1, -1}), nullptr);
    EXPECT_EQ(liste->GetAufbauelement({3, 0}), nullptr);
    EXPECT_EQ(liste->GetStutzenCount({Tk40StutzenListMode::Primary}), 5);
    EXPECT_FALSE(liste->CanAufbauelementInsert(3, 0, false));
    // A template's cells falling into one column are accepted one below the other.
    liste->ResetCanInsertHeightOffset();
    EXPECT_TRUE(liste->CanAufbauelementInsert(0, 0, false));
    EXPECT_TRUE(liste->CanAufbauelementInsert(0, 1, false));
    EXPECT_FALSE(liste->CanAufbauelementInsert(0, 3, false));
}

TEST_F(K40VerAbschnittList, APreviewSuspendsNotificationUntilItEndsWithOneRefresh)
{
    auto* p = Grid(2, 1);
    Tk40VerAbschnittList* liste = Liste(p);
    ChangeRecorder recorder;
    nlib::TNLChangeSlotObject slot(liste);
    slot.OnChangeEvent = nlib::TNLChangeEvent(&recorder, &ChangeRecorder::Changed);
    const int vorher = nlib::TNLCustomObject::UpdateSuspension();
    liste->ClearAufbauelementSelection();
    liste->BeginPreview();
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), vorher + 1);
    // A second begin suspends nothing more.
    liste->BeginPreview();
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), vorher + 1);
    liste->ResetCanInsertHeightOffset();
    // Columns 0 and 1 are the first section's, 2 its end distance, 3 the second section's.
    ASSERT_TRUE(liste->CanAufbauelementInsert(3, 0, false));
    liste->ResetPreviewInsert(false);
    liste->AufbauelementPreviewInsert(3, 0, 1, u"Kugelhahn"_s);
    liste->AufbauelementPreviewInsert(2, 0, 1, u"ins Leere"_s);
    Tk40AufbauElementGrp* gruppe = Reihe(p, 1, 0)->AufbauElementGrp();
    EXPECT_EQ(gruppe->PreviewList()->GetCount(), 1);
    EXPECT_EQ(gruppe->GetAufbauElementCount(), 0);
    liste->TakeOverPreview();
    ASSERT_EQ(gruppe->GetAufbauElementCount(), 1);
    EXPECT_FALSE(gruppe->GetAufbauElement(0)->GetSelected());
    EXPECT_TRUE(recorder.Modes.empty());
    liste->EndPreview();
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), vorher);
    EXPECT_EQ(recorder.Modes, (std::vector{nlib::TNLChangeMode::cmBeginUpdate, nlib::TNLChangeMode::cmEndUpdate}));
    EXPECT_EQ(gruppe->PreviewList()->GetCount(), 0);
    // An end without a preview changes nothing.
    liste->EndPreview();
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), vorher);
    EXPECT_EQ(recorder.Modes.size(), 2u);
    // Selected elements go, with one refresh.
    gruppe->GetAufbauElement(0)->SetState(nlib::TNLObjectState::osSelected, true);
    recorder.Modes.clear();
    liste->DeleteSelectedElements();
    EXPECT_EQ(gruppe->GetAufbauElementCount(), 0);
    ASSERT_GE(recorder.Modes.size(), 2u);
    EXPECT_EQ(recorder.Modes.back(), nlib::TNLChangeMode::cmEndUpdate);
    EXPECT_EQ(recorder.Modes[recorder.Modes.size() - 2], nlib::TNLChangeMode::cmBeginUpdate);
    // A list freed during a preview leaves notification running.
    liste->BeginPreview();
    Clear();
    EXPECT_EQ(nlib::TNLCustomObject::UpdateSuspension(), vorher);
}

TEST_F(K40VerAbschnittList, TheGridDrawingHasAMinimalFrameAndIsCached)
{
    auto* p = Grid(1, 0);
    Tk40VerAbschnittList* liste = Liste(p);
    Reihe(p, 0, 0)->AufbauElementGrp()->ElementList()->Add();
    nlib::TNLDeepSortingGraphicGroup* g = liste->GetAufbauelementeGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(liste->GetAufbauelementeGraphic(), g);
    EXPECT_EQ(g->BrushID(), 2);
    EXPECT_EQ(g->PenID(), 1);
    const nlib::TNLRect2d r = g->OuterRect();
    EXPECT_GE(r.Right, 1000);
    EXPECT_GE(r.Top, 700);
    liste->InvalidateGraphic();
    nlib::TNLDeepSortingGraphicGroup* neu = liste->GetAufbauelementeGraphic();
    ASSERT_NE(neu, nullptr);
    // The preview drawing shows the preview lists and is built on each call.
    liste->BeginPreview();
    liste->AufbauelementPreviewInsert(0, 1, 1, u"Kugelhahn"_s);
    nlib::TNLDeepSortingGraphicGroup* vorschau = liste->GetPreviewAufbauelementeGraphic();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_GE(vorschau->OuterRect().Right, 1000);
    EXPECT_NE(liste->GetPreviewAufbauelementeGraphic(), nullptr);
    liste->EndPreview();
}

// The outlet text counts every enabled nozzle with a size by type and dimension: the top-row
// nozzles and the automatic ones, here the four drains of the program's double chamber of two
// sections (one per chamber and section).
TEST_F(K40VerAbschnittList, TheOutletTextCountsFlangesAndThreadsByDimension)
{
    // Each type offers the sizes of its own list: flanges the tube sizes, threads the thread sizes.
    TDimensionGrp* dimensionen = TDB()->Root()->BasicGrp()->DimensionGrp();
    TCustomDimension* dn50 = Dimension(dimensionen->RohrDimensionList(), 50);
    TCustomDimension* dn25 = Dimension(dimensionen->GewindeDimensionList(), 25);
    ASSERT_NE(dn50, nullptr);
    ASSERT_NE(dn25, nullptr);
    auto* p = Grid(3, 0);
    Tk40VerAbschnittList* liste = Liste(p);
    std::vector<Tk40AutoStutzen*> ablaeufe;
    for (int32_t a = 0; a < 2; ++a)
        for (int32_t i = 0; i < Abschnitt(p, a)->GetAutoList()->GetCount(); ++i)
            ablaeufe.push_back(Abschnitt(p, a)->GetAutoList()->GetAutoStutzen(i));
    ASSERT_EQ(ablaeufe.size(), 4u);
    ASSERT_EQ(ablaeufe[0]->SVStutzenTyp()->TypedValue(), TStutzenTyp::stEntleerung);
    ASSERT_NE(ablaeufe[0]->SVDimension()->TypedObject(), nullptr);
    const QString entleerung = u"   Entleerung\r\n      4 x  "_s + ablaeufe[0]->SVDimension()->TypedObject()->GetShortTitle() + u"\r\n"_s;
    struct Stutzen {
        TStutzenTyp typ;
        TCustomDimension* dim;
    };
    const Stutzen stutzen[] = {{TStutzenTyp::stFlansch, dn50}, {TStutzenTyp::stGewinde, dn25}, {TStutzenTyp::stFlansch, dn50}};
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 3; ++i) {
            Tk40AbstStutzen* s = Reihe(p, 0, i);
            s->SVEnabled()->SetTypedValue(true);
            s->SVMaxDimWert()->SetTypedValue(100);
            s->SVStutzenTyp()->SetTypedValue(stutzen[i].typ);
            s->SVDimension()->SetTypedObject(stutzen[i].dim);
            s->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn16);
        }
    })) << Seen();
    const QString flansche = u"   Flansch\r\n"_s + u"      2 x  "_s + dn50->GetShortTitle() + u"/"_s + NenndruckText(TNenndruckTyp::pn16) + u"\r\n"_s;
    EXPECT_EQ(liste->GetArtikelBez(), u"7 Abgänge davon:\r\n"_s + flansche + u"   Gewinde\r\n"_s + u"      1 x  "_s +
                                          dn25->GetShortTitle() + u"\r\n"_s + entleerung);
    // Disabled nozzles and nozzles left without a size are not counted. (A distance nozzle
    // offers neither loose flanges nor vents, and always takes a size while its list has one.)
    ASSERT_TRUE(Change([&] { Reihe(p, 0, 1)->SVEnabled()->SetTypedValue(false); })) << Seen();
    EXPECT_EQ(liste->GetArtikelBez(), u"6 Abgänge davon:\r\n"_s + flansche + entleerung);
    ASSERT_TRUE(Change([&] {
        Reihe(p, 0, 0)->SVMaxDimWert()->SetTypedValue(0);
        Reihe(p, 0, 2)->SVMaxDimWert()->SetTypedValue(0);
    })) << Seen();
    EXPECT_EQ(liste->GetArtikelBez(), u"4 Abgänge davon:\r\n"_s + entleerung);
    ASSERT_TRUE(Change([&] {
        for (int32_t a = 0; a < 2; ++a)
            for (int32_t i = 0; i < Abschnitt(p, a)->GetAutoList()->GetCount(); ++i)
                Abschnitt(p, a)->GetAutoList()->GetAutoStutzen(i)->SVEnabled()->SetTypedValue(false);
    })) << Seen();
    EXPECT_EQ(liste->GetArtikelBez(), u"keine Abgänge\r\n"_s);
}

// The spindle heights of a side read the side's distance nozzles of every section (never the
// end-distance nozzles) and the side's row of each section.
TEST_F(K40VerAbschnittList, TheSpindleHeightsWalkTheRowsOfTheirSide)
{
    auto* p = Grid(2, 1);
    ASSERT_TRUE(Change([&] { Abschnitt(p, 1)->GetSVSecondaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>()); })) << Seen();
    Tk40PrimarySpindelHoehe primaer(p);
    Tk40SecondarySpindelHoehe sekundaer(p);
    const auto nummern = [](Tk40SpindelHoehe& AHoehe) {
        std::vector<int32_t> n;
        const bool ganz = AHoehe.IterateValidStutzenIntf([&n](Ik40SpindelHoeheStutzen* AStutzen, bool&) {
            n.push_back(AStutzen->GetSVStutzenNr()->TypedValue());
        });
        EXPECT_TRUE(ganz);
        return n;
    };
    EXPECT_EQ(nummern(primaer), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(nummern(sekundaer), (std::vector<int32_t>{4}));
    std::vector<Tk40StutzenList*> reihen;
    EXPECT_TRUE(sekundaer.IterateValidAbstandStutzenListIntf([&](Tk40StutzenList* AList, bool&) { reihen.push_back(AList); }));
    EXPECT_EQ(reihen, (std::vector<Tk40StutzenList*>{Abschnitt(p, 0)->GetSecondaryList(), Abschnitt(p, 1)->GetSecondaryList()}));
    // A walk stops where the callback says so.
    int32_t gesehen = 0;
    EXPECT_FALSE(primaer.IterateValidStutzenIntf([&](Ik40SpindelHoeheStutzen*, bool& AAbort) { AAbort = ++gesehen == 2; }));
    EXPECT_EQ(gesehen, 2);
}

/// An object as the object stream writes it.
QByteArray Bytes(nlib::TObject* AObject)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(AObject);
    return buffer.data();
}

// Two sections with distance nozzles and build-up elements read back write the bytes they were
// read from, and validate to the same rows and elements.
TEST_F(K40VerAbschnittList, ADistributorWithRowsAndElementsReadsBackToItsBytes)
{
    auto* p = Grid(3, 2);
    static_cast<TK40AufbauElement*>(Reihe(p, 0, 1)->AufbauElementGrp()->ElementList()->Add())
        ->SetAufbauTyp(Tk40AufbauTyp::Lufttopf);
    ASSERT_TRUE(Change([&] { Reihe(p, 1, 0)->SVSollAbstand()->SetTypedValue(150); })) << Seen();
    const QByteArray bytes = Bytes(p);

    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&buffer);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    ASSERT_EQ(object, loaded);
    EXPECT_EQ(Bytes(loaded), bytes);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_EQ(Abschnitt(loaded, 0)->GetPrimaryList()->GetCount(), 4);
    EXPECT_DOUBLE_EQ(Abschnitt(loaded, 1)->GetPrimaryList()->GetAbstStutzen(0)->SVIstAbstand()->TypedValue(),
                     Abschnitt(p, 1)->GetPrimaryList()->GetAbstStutzen(0)->SVIstAbstand()->TypedValue());
    EXPECT_EQ(dynamic_cast<Tk40AbstStutzen*>(Abschnitt(loaded, 0)->GetPrimaryList()->GetItem(1))
                  ->AufbauElementGrp()->GetAufbauElement(0)->AufbauTyp(),
              Tk40AufbauTyp::Lufttopf);
}

/// Refuses every change that asks: what a user does who answers no.
struct RefusingDialog {
    QStringList Seen;
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        for (int32_t i = 0; i < AList->GetCount(); ++i)
            Seen << AList->GetListItem(i)->Message();
        ATakeOver = false;
    }
};

// Stainless steel takes no air pots: the program's type Q with air pots, planned for the sanitary
// circulation (which the demo serves in stainless only), loses them from every column and asks;
// refused, the whole change goes back: air pots, use and material.
TEST_F(K40VerAbschnittList, StainlessSteelTakesTheAirPotsOutAndAsks)
{
    auto* p = Grid(2, 1, TVerteilerTyp::vtTypQ);
    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    const auto fuelle = [](Tk40AufbauElementGrp* g, std::initializer_list<Tk40AufbauTyp> typen) {
        for (Tk40AufbauTyp t : typen)
            static_cast<TK40AufbauElement*>(g->ElementList()->Add())->SetAufbauTyp(t);
    };
    fuelle(Reihe(p, 0, 0)->AufbauElementGrp(), {Tk40AufbauTyp::Lufttopf, Tk40AufbauTyp::Lufttopf, Tk40AufbauTyp::Absperrorgan});
    fuelle(Reihe(p, 1, 0)->AufbauElementGrp(), {Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::Lufttopf});
    const auto typen = [&](int32_t abschnitt) {
        std::vector<Tk40AufbauTyp> t;
        Tk40AufbauElementGrp* g = Reihe(p, abschnitt, 0)->AufbauElementGrp();
        for (int32_t i = 0; i < g->GetAufbauElementCount(); ++i)
            t.push_back(g->GetAufbauElement(i)->AufbauTyp());
        return t;
    };
    const char16_t* const frage = u"Lufttöpfe sind in Edelstahlausführung nicht möglich. Diese werden bei Bestätigung gelöscht.";
    const auto sanitaer = [&] {
        p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer);
        p->GetSVSanitaerTyp()->SetTypedValue(TSanitaerTyp::saZirkulation);
    };

    RefusingDialog nein;
    SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&nein, &RefusingDialog::Show);
    EXPECT_FALSE(Change(sanitaer));
    SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    EXPECT_TRUE(nein.Seen.contains(QString::fromUtf16(frage))) << nein.Seen.join(u'\n').toStdString();
    EXPECT_EQ(p->GetSVVerwendung()->TypedValue(), TVerwendung::veHeizung);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(typen(0), (std::vector{Tk40AufbauTyp::Lufttopf, Tk40AufbauTyp::Lufttopf, Tk40AufbauTyp::Absperrorgan}));
    EXPECT_EQ(typen(1), (std::vector{Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::Lufttopf}));

    dialog.Seen.clear();
    ASSERT_TRUE(Change(sanitaer)) << Seen();
    EXPECT_TRUE(dialog.Has(u"msQuestion|"_s + QString::fromUtf16(frage))) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtTypQ);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(p->GetSVVerteilerDefLink()->TypedObject()->GetName(), u"TQS-1"_s);
    EXPECT_EQ(typen(0), (std::vector{Tk40AufbauTyp::Absperrorgan}));
    EXPECT_EQ(typen(1), (std::vector{Tk40AufbauTyp::Absperrorgan}));
    EXPECT_EQ(Reihe(p, 0, 1)->AufbauElementGrp()->GetAufbauElementCount(), 0);
    // Columns without air pots ask nothing.
    dialog.Seen.clear();
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>()); })) << Seen();
    EXPECT_FALSE(dialog.Seen.join(u'\n').contains(QString::fromUtf16(frage)));
}

TEST_F(K40VerAbschnittList, TheTemplateInsertListFindsItsCellAndDrawsItsDragImage)
{
    Tk40TemplateInsertList vorlage;
    EXPECT_EQ(vorlage.OffsetCol(), -1);
    EXPECT_EQ(vorlage.HotspotRow(), -1);
    EXPECT_EQ(vorlage.Width(), 0);
    EXPECT_EQ(vorlage.InsertPoint().X, 1000000);
    struct Fall {
        int32_t x;
        int32_t col;
    };
    for (auto [x, col] : {Fall{0, -1}, Fall{99, 0}, Fall{100, 1}, Fall{250, 2}}) {
        vorlage.SetInsertPoint({x, x});
        EXPECT_EQ(vorlage.GetInsertCol(), col) << x;
        EXPECT_EQ(vorlage.GetInsertPos(), (TAufbauPos{col, col})) << x;
    }
    vorlage.Add(2, 3, Tk40AufbauTyp(1), u"Kugelhahn"_s);
    vorlage.Add(3, 3, Tk40AufbauTyp(1), u"Kugelhahn"_s);
    vorlage.Normalize();
    vorlage.SetOffsetCol(7);
    EXPECT_EQ(vorlage.Width(), 2);
    EXPECT_EQ(vorlage.Height(), 1);
    vorlage.SetCanInsert(1, true);
    EXPECT_TRUE(vorlage.Cell(1)->GetEnabled());
    vorlage.SetCanInsert(1, false);
    EXPECT_FALSE(vorlage.Cell(1)->GetEnabled());
    // The drawing follows the insert point by the hot spot.
    vorlage.SetInsertPoint({300, 400});
    std::unique_ptr<nlib::TNLGraphicGroup> g{vorlage.GetGraphic()};
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->HiddenOuterRect());
    std::unique_ptr<nlib::TNLGraphicGroup> ohne{vorlage.Tk40AufbauTemplateList::GetGraphic()};
    g->SetHiddenOuterRect(false);
    const nlib::TNLRect2d a = g->OuterRect();
    const nlib::TNLRect2d b = ohne->OuterRect();
    ASSERT_FALSE(b.IsInvalid());
    EXPECT_DOUBLE_EQ(a.Left - b.Left, 300 - vorlage.HotspotCol() * 100.0);
    EXPECT_DOUBLE_EQ(a.Top - b.Top, 400 - vorlage.HotspotRow() * 100.0);
    nlib::TBitmap* bild = vorlage.GetBitmap(20);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Width(), 40);
    EXPECT_EQ(bild->Height(), 20);
    EXPECT_EQ(vorlage.Painter()->Bitmap(), bild);
    // Clear keeps the offsets.
    vorlage.Clear();
    EXPECT_EQ(vorlage.GetCount(), 0);
    EXPECT_EQ(vorlage.Width(), 0);
    EXPECT_EQ(vorlage.HotspotCol(), 0);
    EXPECT_EQ(vorlage.OffsetCol(), 7);
    ASSERT_NE(vorlage.GetBitmap(20), nullptr);
    EXPECT_EQ(vorlage.GetBitmap(20)->Width(), 0);
}

// The hot spot in device pixels is the centre of the hot cell as the drag image paints it: the
// cell that was at the origin before the template was normalized. Every cell's symbol lands in
// its own square of the image, and only there.
TEST_F(K40VerAbschnittList, TheDeviceHotSpotIsTheHotCellsCentreInTheDragImage)
{
    struct Fall {
        std::vector<TAufbauPos> zellen; // before normalizing; the origin is the hot cell
        int32_t groesse;
        TAufbauPos hotspot;
        nlib::TPoint geraet;
    };
    const Fall faelle[] = {
        {{{0, 0}}, 48, {0, 0}, {24, 24}},
        // 4 x 2 with the hot cell top right of the middle: rows grow upwards, pixels downwards.
        {{{0, 0}, {-2, -1}, {1, -1}}, 40, {2, 1}, {100, 20}},
        {{{0, 0}, {0, 1}, {0, 2}}, 30, {0, 0}, {15, 75}},
        {{{1, 0}, {0, 0}, {0, -3}}, 20, {0, 3}, {10, 10}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.zellen.size() << " cells, " << f.groesse << " px");
        Tk40TemplateInsertList vorlage;
        vorlage.SetOffsetCol(0);
        vorlage.SetOffsetRow(0);
        for (const TAufbauPos& z : f.zellen)
            vorlage.Add(z.Col, z.Row, Tk40AufbauTyp::Absperrorgan, QString());
        vorlage.Normalize();
        ASSERT_EQ(vorlage.HotspotCol(), f.hotspot.Col);
        ASSERT_EQ(vorlage.HotspotRow(), f.hotspot.Row);
        // The drawing unmoved: its hot spot at the insert point.
        vorlage.SetInsertPoint({f.hotspot.Col * 100, f.hotspot.Row * 100});
        nlib::TBitmap* bild = vorlage.GetBitmap(f.groesse);
        ASSERT_NE(bild, nullptr);
        const int32_t s = f.groesse;
        ASSERT_EQ(bild->Width(), s * vorlage.Width());
        ASSERT_EQ(bild->Height(), s * vorlage.Height());
        EXPECT_EQ(vorlage.GetDeviceHotSpot(), f.geraet);
        const QImage& image = bild->Image();
        // Image square (c, r) counted from the top left holds grid cell (c, height - 1 - r).
        std::vector<bool> belegt(size_t(vorlage.Width() * vorlage.Height()), false);
        for (int32_t i = 0; i < vorlage.GetCount(); ++i)
            belegt[size_t((vorlage.Height() - 1 - vorlage.Cell(i)->RelRow()) * vorlage.Width() + vorlage.Cell(i)->RelCol())] = true;
        QRgb leer = 0;
        bool leerGefunden = false;
        for (int32_t r = 0; r < vorlage.Height() && !leerGefunden; ++r)
            for (int32_t c = 0; c < vorlage.Width() && !leerGefunden; ++c)
                if (!belegt[size_t(r * vorlage.Width() + c)]) {
                    leer = image.pixel(c * s, r * s);
                    leerGefunden = true;
                }
        if (!leerGefunden)
            leer = image.pixel(0, 0); // the corner of a cell lies outside its symbol
        for (int32_t r = 0; r < vorlage.Height(); ++r)
            for (int32_t c = 0; c < vorlage.Width(); ++c) {
                int32_t gemalt = 0;
                for (int32_t y = r * s + 3; y < (r + 1) * s - 3; ++y)
                    for (int32_t x = c * s + 3; x < (c + 1) * s - 3; ++x)
                        gemalt += image.pixel(x, y) != leer ? 1 : 0;
                EXPECT_EQ(gemalt > 0, belegt[size_t(r * vorlage.Width() + c)]) << "square " << c << ", " << r;
            }
        // The hot spot's square holds a symbol.
        EXPECT_TRUE(belegt[size_t(f.geraet.Y / s * vorlage.Width() + f.geraet.X / s)]);
        // The picture does not depend on where the mouse is: before the mouse has been over the
        // grid (the insert point far outside, as the gallery's pictures are made) it is the same.
        const QImage here = image.copy();
        vorlage.SetInsertPoint({1000000, 1000000});
        EXPECT_EQ(vorlage.GetBitmap(f.groesse)->Image(), here);
    }
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(K40VerAbschnittList, TheSelectionPrefersChamberEndsToChambersAndChambersToConnections)
{
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtTypQ);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] { a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>()); })) << Seen();
    nlib::TNLCustomNode* verbindung = a->GetAbschnKammerVerbindung();
    ASSERT_NE(verbindung, nullptr);
    ASSERT_NE(a->GetAbschnKammerList(), nullptr);
    ASSERT_GT(a->GetAbschnKammerList()->GetCount(), 0);
    Tk40AbschnKammer* kammer = a->GetAbschnKammerList()->GetListItem(0);
    ASSERT_NE(kammer, nullptr);
    nlib::TNLCustomNode* ende = kammer->EndeLinks();
    ASSERT_NE(ende, nullptr);
    nlib::TNLCustomNode* stutzen = a->GetPrimaryList()->GetItem(0);
    nlib::TNLCustomNode* anderes = a->GetEndeLinks();
    struct Fall {
        const char* name;
        std::vector<nlib::TNLCustomNode*> treffer;
        std::vector<nlib::TNLCustomNode*> bleiben;
    };
    const Fall faelle[] = {
        {"Ende vor Kammer", {kammer, ende, verbindung}, {ende}},
        {"Kammer vor Verbindung", {verbindung, kammer}, {kammer}},
        {"Verbindung vor Unbekanntem", {anderes, verbindung}, {verbindung}},
        {"Stutzen vor allem", {ende, stutzen, verbindung}, {stutzen}},
        {"nur Unbekanntes", {anderes}, {anderes}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<nlib::TNLCustomNode*> liste = f.treffer;
        ende->SetState(nlib::TNLObjectState::osSelected, false);
        p->SetSelection(liste);
        EXPECT_EQ(liste, f.bleiben);
        for (nlib::TNLCustomNode* n : f.treffer)
            EXPECT_EQ(n->GetSelected(), std::find(f.bleiben.begin(), f.bleiben.end(), n) != f.bleiben.end());
    }
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

// Nozzles inserted at the front in one update: the new first nozzle's automatic minimum is its
// edge target, and the row's standard length (the sum of the minima) counts it at once.
TEST_F(K40VerAbschnittList, NozzlesInsertedAtTheFrontGiveTheStandardLengthOfTheirMinima)
{
    Tk40Verteiler* p = Echt();
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    const double links = a->GetSVEndabstandLinks()->TypedValue();
    ASSERT_GT(links, 0);
    ASSERT_TRUE(Change([&] {
        for (int k = 0; k < 3; ++k)
            a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
    })) << Seen();
    auto* row = a->GetPrimaryList();
    auto* first = dynamic_cast<Tk40AbstStutzen*>(row->GetListItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->SVSollAbstandRand()->TypedValue(), links);
    EXPECT_DOUBLE_EQ(first->SVMinAbstand()->TypedValue(), first->SVSollAbstandRand()->TypedValue());
    double summe = 0;
    for (int32_t i = 0; i < row->GetCount(); ++i)
        summe += dynamic_cast<Tk40CustomAbstStutzen*>(row->GetListItem(i))->SVMinAbstand()->TypedValue();
    EXPECT_DOUBLE_EQ(row->GetSVStandardLaenge()->TypedValue(), summe);
    EXPECT_DOUBLE_EQ(a->GetSVStandardLaenge()->TypedValue(), summe);
}

} // namespace
} // namespace k40::test
