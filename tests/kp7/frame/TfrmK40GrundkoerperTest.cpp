/*
 * Checks the frame for a manifold's basic data against a live project model in both directions:
 * input in the widgets has to reach the model, and the model's values have to come back as texts,
 * checked buttons and visible panels. The fixture binds one manifold to a shown frame and gives
 * the frame a calculator whose modal step is replaced by a callback. The usual path is a click,
 * key press or direct model change, then event processing, then a comparison of model and widgets.
 * Where the demo database would refuse a change, the test holds a TakeOverAll for the scope in
 * which the change must go through.
 */
#include "kp7/frame/TfrmKP7Grundkoerper.h"

#include "KP7ModelViewFixtures.h"

#include "k40/appl/Tk40Project.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "kp7/dlg/TdlgCalcDurchsatz.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kp7;
using tdb40::TLunoxTyp;
using tdb40::TSanitaerTyp;
using tdb40::TVerteilerTyp;
using tdb40::TVerwendung;
using tdb40::TWerkstoffTyp;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmk40grundkoerpertest {

namespace {

using P = TfrmK40Grundkoerper::VerTypPanel;

/// The calculator with its modal step answered by the test.
class TestCalcDialog : public TdlgCalcDurchsatz {
public:
    // Runs once the dialog is visible and plays the user's part. By default it confirms with the
    // values the dialog already shows.
    std::function<void(TestCalcDialog&)> Answer = [](TestCalcDialog& d) { d.bOK->click(); };
    // Lets a test prove that the dialog was opened, or that it was not.
    int ModalCalls = 0;

protected:
    // Replaces the waiting modal loop with one pass: show, let the callback act, read the result,
    // hide. It returns at once, so a test cannot hang on a dialog that nobody answers.
    int ExecModal() override
    {
        ++ModalCalls;
        // The dialog object is reused for several runs, so the result of the previous one is
        // cleared before the callback presses a button.
        setResult(nlib::mrNone);
        show();
        QApplication::processEvents();
        Answer(*this);
        // The result is read before hiding, so that closing the window cannot influence it.
        const int result = ModalResult();
        hide();
        return result;
    }
};

// The frame is shown before it gets its data because the tests rely on isVisible, which is false
// for any child of a hidden window.
class Grundkoerper : public test::KP7ModelViewTest {
protected:
    Grundkoerper()
    {
        verteiler = AddVerteiler();
        frame.resize(1100, 560);
        // The frame gets a pointer to the fixture's dialog. As the dialog is declared before the
        // frame, it is destroyed after it.
        frame.SetCalcDurchsatzDialog(&dialog);
        frame.show();
        frame.SetData(verteiler);
        frame.UpdateMain();
        QApplication::processEvents();
    }
    // Unbinds the frame while the manifold still exists. The members and the base fixture with its
    // project are destroyed only after this body.
    ~Grundkoerper() override { frame.SetData(nullptr); }

    /// The shown type panels from the top: panel, picture and the type of its button.
    struct Shown {
        P Panel;
        int Image;
        // Memberwise comparison lets whole vectors of panels be compared in one expectation.
        bool operator==(const Shown&) const = default;
    };
    // Hidden panels are dropped first, since their positions mean nothing. The rest are sorted by
    // their vertical position, so a result in the expected order proves the layout on screen and
    // not just the order of the enumeration.
    std::vector<Shown> ShownPanels() const
    {
        std::vector<std::pair<int, Shown>> shown;
        for (int p = 0; p < P::vpCount; ++p)
            if (frame.pVerTyp[p]->isVisible())
                shown.push_back({frame.pVerTyp[p]->y(), {P(p), frame.PanelImageIndex(P(p))}});
        // Compares the positions alone, as Shown has equality but no ordering.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Shown> result;
        for (const auto& s : shown)
            result.push_back(s.second);
        return result;
    }
    /// Types a value into a field and leaves it, as the user does.
    void Enter(QLineEdit* AEdit, const QString& AText)
    {
        // Focus comes first because the field shows a bare number while it is edited. Selecting
        // everything then makes the typed text replace that number instead of being added to it.
        AEdit->setFocus();
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
        QTest::keyClick(AEdit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Writes to the model directly and lets the frame follow. The usage is set before the medium,
    // and saNone means that the medium is left as it is. Whether the model accepted the usage is
    // not checked here, so callers assert it where it matters.
    void Use(TVerwendung AUse, TSanitaerTyp AMedium = TSanitaerTyp::saNone)
    {
        verteiler->GetSVVerwendung()->SetTypedValue(AUse);
        if (AMedium != TSanitaerTyp::saNone)
            verteiler->GetSVSanitaerTyp()->SetTypedValue(AMedium);
        QApplication::processEvents();
    }

    // Belongs to the project; the fixture only points to it.
    Tkp7Verteiler* verteiler = nullptr;
    TestCalcDialog dialog;
    TfrmKP7Grundkoerper frame;
};

// A font given in pixels (as a style sheet gives it) has no point size: the small label beside
// "Kombination" is scaled in pixels, never to a negative size.
TEST_F(Grundkoerper, TheSmallLabelOfAFontInPixelsKeepsAPositiveSize)
{
    // The font is an application-wide setting, so it is remembered here and put back at the end
    // for the other tests.
    const QFont before = QApplication::font();
    QFont pixels = before;
    // After setPixelSize the point size reads as -1, so scaling it would give a negative size.
    pixels.setPixelSize(20);
    QApplication::setFont(pixels);
    {
        TfrmKP7Grundkoerper small;
        // The label is scaled by 0.85: 20 pixels give 17.
        EXPECT_EQ(small.lZirkulation->font().pixelSize(), 17);
        EXPECT_GT(QFontInfo(small.lZirkulation->font()).pixelSize(), 0);
    }
    QApplication::setFont(before);
    // The fixture's own frame was built under the original font, which covers the other branch: 10
    // points would give 8.5.
    EXPECT_NEAR(frame.lZirkulation->font().pointSizeF(), before.pointSizeF() * 0.85, 0.01) << "points scale in points";
}

// Typing and Return commit a value; the field then shows what the model holds, which need not be
// what was typed.
TEST_F(Grundkoerper, TheSpinEditsWriteTheirValueInOneChangeAndShowWhatTheModelKept)
{
    ASSERT_NE(verteiler, nullptr);
    EXPECT_EQ(frame.MVCBetriebsdruck()->SuperValue(), verteiler->GetSVBetriebsdruck());
    Enter(frame.eBetriebsdruck, u"10"_s);
    EXPECT_DOUBLE_EQ(verteiler->GetSVBetriebsdruck()->TypedValue(), 10);
    // The helper separates its lines with CR LF, while the label holds a bare line feed, so the
    // expected text is converted first.
    EXPECT_EQ(frame.lPruefdruck->text(),
              TfrmK40Grundkoerper::PruefdruckText(verteiler->GetSVPruefdruck()->TypedValue()).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_TRUE(frame.lPruefdruck->text().startsWith(u"Ergibt einen Prüf-\ndruck von "_s));
    // The test pressure is shown in whole bar: 13.4 appears as 13.
    EXPECT_EQ(TfrmK40Grundkoerper::PruefdruckText(13.4), u"Ergibt einen Prüf-\r\ndruck von 13 bar."_s);

    // The field takes no more than its length, the range holds what does get in, and the
    // field shows what the model kept.
    struct Case {
        nlib::TNLSpinEdit* Edit;
        QString Typed;
        double Kept;
        QString Shown;
    };
    // The model keeps its own temperature: the field shows it again.
    const Case cases[] = {{frame.eBetriebsdruck, u"123"_s, 12, u"12 bar"_s},
                          {frame.eBetriebstemp, u"95"_s, 110, u"110 °C"_s},
                          {frame.eBetriebstemp, u"-45"_s, 110, u"110 °C"_s}};
    // For "123" the field takes two digits, so 12 arrives and is kept. The temperatures 95 and -45
    // both end with the model's own 110, which has to replace the typed text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Enter(c.Edit, c.Typed);
        const double kept = c.Edit == frame.eBetriebsdruck ? verteiler->GetSVBetriebsdruck()->TypedValue()
                                                           : verteiler->GetSVBetriebstemp()->TypedValue();
        EXPECT_DOUBLE_EQ(kept, c.Kept);
        // The unit is appended when the field is not being edited, so the focus moves elsewhere
        // before the text is compared.
        frame.rbHeizung->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c.Edit->text(), c.Shown);
    }
}

TEST_F(Grundkoerper, TheThroughputShowsWithTheDecimalsOfItsSize)
{
    struct Case {
        double Durchsatz;
        QString Shown;
    };
    // Small values carry more decimals: 4.5 and 4.99 show two, 7.24 is shortened to 7,2 and 12
    // shows none. Going back from 12 to 4.99 shows that the format follows the value in both
    // directions.
    const Case cases[] = {{4.5, u"4,50 m³/h"_s}, {7.24, u"7,2 m³/h"_s}, {12, u"12 m³/h"_s}, {4.99, u"4,99 m³/h"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Durchsatz);
        verteiler->GetSVSollDurchsatz()->SetTypedValue(c.Durchsatz);
        QApplication::processEvents();
        EXPECT_EQ(frame.eDurchsatz->text(), c.Shown);
    }
    // While it is edited the number stands alone.
    frame.eDurchsatz->setFocus();
    QApplication::processEvents();
    // The unit disappears during editing, but the two decimals stay.
    EXPECT_EQ(frame.eDurchsatz->text(), u"4,99"_s);
}

TEST_F(Grundkoerper, TheUsageLaysOutTheTypePanelsWithTheirPictures)
{
    struct Case {
        const char* Name;
        TVerwendung Use;
        TSanitaerTyp Medium;
        std::vector<Shown> Panels;
        std::vector<TVerteilerTyp> Types; // of the shown panels' buttons
    };
    // Panels are listed from top to bottom with their picture index. The same panel has different
    // pictures by usage: vpEinkammer has 1 for heating, 6 for cold water and 11 for warm water.
    // vpLunox is expected with -1 and has no entry in Types because no radio button of the table
    // below belongs to it.
    const Case cases[] = {
        {"heating", TVerwendung::veHeizung, TSanitaerTyp::saNone,
         {{P::vpEinkammer, 1}, {P::vpRundrohr, 2}, {P::vpDoppelkammer, 3}, {P::vpTypQ, 4}, {P::vpRundrohrQ, 5}},
         {TVerteilerTyp::vtEinkammer, TVerteilerTyp::vtRundrohr, TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtTypQ,
          TVerteilerTyp::vtRundrohrQ}},
        {"cold water", TVerwendung::veSanitaer, TSanitaerTyp::saKaltwasser,
         {{P::vpEinkammer, 6}, {P::vpRundrohr, 7}}, {TVerteilerTyp::vtEinkammer, TVerteilerTyp::vtRundrohr}},
        {"warm water", TVerwendung::veSanitaer, TSanitaerTyp::saWarmwasser,
         {{P::vpEinkammer, 11}, {P::vpRundrohr, 12}}, {TVerteilerTyp::vtEinkammer, TVerteilerTyp::vtRundrohr}},
        {"circulation", TVerwendung::veSanitaer, TSanitaerTyp::saZirkulation,
         {{P::vpDoppelkammer, 13}, {P::vpTypQ, 14}, {P::vpRundrohrQ, 15}},
         {TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtTypQ, TVerteilerTyp::vtRundrohrQ}},
        {"cooling", TVerwendung::veKuehlung, TSanitaerTyp::saNone,
         {{P::vpEinkammer, 1}, {P::vpRundrohr, 2}, {P::vpDoppelkammer, 8}, {P::vpTypQ, 9}, {P::vpRundrohrQ, 10}},
         {TVerteilerTyp::vtEinkammer, TVerteilerTyp::vtRundrohr, TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtTypQ,
          TVerteilerTyp::vtRundrohrQ}},
        {"boiler", TVerwendung::veKesselverteiler, TSanitaerTyp::saNone,
         {{P::vpDoppelkammer, 3}, {P::vpTypQ, 4}}, {TVerteilerTyp::vtDoppelkKessel, TVerteilerTyp::vtTypQKessel}},
        {"LUNOX", TVerwendung::veLunox, TSanitaerTyp::saNone, {{P::vpLunox, -1}}, {}},
        {"fixed spacing", TVerwendung::veSanitaerFix, TSanitaerTyp::saNone, {{P::vpEinkammer, 6}},
         {TVerteilerTyp::vtEinkammerFix}},
    };
    // Indexed by panel, so the order has to match the enumeration. The null entry marks the panel
    // without a type button, and the loops below skip it.
    QRadioButton* const radios[P::vpCount] = {frame.rbVerTypEinkammer, frame.rbVerTypRundrohr,
                                              frame.rbVerTypDoppelkammer, frame.rbVerTypTypQ, nullptr,
                                              frame.rbVerTypRundrohrQ};
    // The demo database lacks parts of some usages: their changes are taken over regardless.
    test::TakeOverAll takeOver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Use(c.Use, c.Medium);
        // The layout is only worth comparing if the model really took the usage.
        ASSERT_EQ(verteiler->GetSVVerwendung()->TypedValue(), c.Use);
        EXPECT_EQ(ShownPanels(), c.Panels);
        // Stacked from the top without gaps.
        int top = 0;
        size_t typed = 0;
        for (const Shown& s : ShownPanels()) {
            EXPECT_EQ(frame.pVerTyp[s.Panel]->y(), top);
            // Each next panel starts 4 pixels below the bottom edge of the one before.
            top += frame.pVerTyp[s.Panel]->height() + 4;
            if (QRadioButton* b = radios[s.Panel]) {
                ASSERT_LT(typed, c.Types.size());
                // The button's Tag holds the type it stands for, which depends on the usage: the
                // button of vpDoppelkammer means vtDoppelkammer for heating but vtDoppelkKessel
                // for the boiler. The index advances here, so the next line looks back by one.
                EXPECT_EQ(b->property("Tag").toInt(), int(c.Types[typed++]));
                EXPECT_EQ(b->isChecked(), verteiler->GetSVVerteilerTyp()->TypedValue() == c.Types[typed - 1]);
            }
        }
        // The hidden panels' buttons stand for no type.
        for (int p = 0; p < P::vpCount; ++p) {
            if (radios[p] && !frame.pVerTyp[p]->isVisible()) {
                // With -1 a hidden button cannot match the model's type.
                EXPECT_EQ(radios[p]->property("Tag").toInt(), -1);
            }
        }
    }
}

TEST_F(Grundkoerper, ClickingUsageMediumAndTypeSetsTheModel)
{
    frame.rbSanitaer->click();
    QApplication::processEvents();
    EXPECT_EQ(verteiler->GetSVVerwendung()->TypedValue(), TVerwendung::veSanitaer);
    EXPECT_TRUE(frame.rbSanitaer->isChecked());
    EXPECT_FALSE(frame.rbHeizung->isChecked());
    // The medium buttons have to be visible once the sanitary usage is chosen; otherwise the next
    // click would not be one a user could make.
    ASSERT_TRUE(frame.rbKaltwasser->isVisible());
    frame.rbKaltwasser->click();
    QApplication::processEvents();
    EXPECT_EQ(verteiler->GetSVSanitaerTyp()->TypedValue(), TSanitaerTyp::saKaltwasser);
    EXPECT_EQ(ShownPanels(), (std::vector<Shown>{{P::vpEinkammer, 6}, {P::vpRundrohr, 7}}));
    // The demo database has no material for a cold-water round tube: the model refuses the
    // click, and the buttons show the type it kept.
    ASSERT_EQ(verteiler->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammer);
    frame.rbVerTypRundrohr->click();
    QApplication::processEvents();
    EXPECT_EQ(verteiler->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammer);
    // A radio button checks itself when clicked, so after a refusal the frame has to take the mark
    // back and restore the previous one.
    EXPECT_FALSE(frame.rbVerTypRundrohr->isChecked());
    EXPECT_TRUE(frame.rbVerTypEinkammer->isChecked());
    {
        // Repeats the refused click with the change forced through. The block ends the override,
        // so the return to heating below has to be accepted in the ordinary way.
        test::TakeOverAll takeOver;
        frame.rbVerTypRundrohr->click();
        QApplication::processEvents();
        EXPECT_EQ(verteiler->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtRundrohr);
        EXPECT_TRUE(frame.rbVerTypRundrohr->isChecked());
        EXPECT_FALSE(frame.rbVerTypEinkammer->isChecked());
    }

    frame.rbHeizung->click();
    QApplication::processEvents();
    EXPECT_EQ(verteiler->GetSVVerwendung()->TypedValue(), TVerwendung::veHeizung);
    EXPECT_TRUE(frame.rbHeizung->isChecked());
    EXPECT_FALSE(frame.rbSanitaer->isChecked());
}

TEST_F(Grundkoerper, TheLunoxButtonsFollowTheConnectionSide)
{
    // The demo database cannot plan a LUNOX manifold without errors.
    test::TakeOverAll takeOver;
    Use(TVerwendung::veLunox);
    const std::pair<QRadioButton*, TLunoxTyp> cases[] = {{frame.rbLunoxTypSULinks, TLunoxTyp::ctSULinks},
                                                         {frame.rbLunoxTypSURechts, TLunoxTyp::ctSURechts},
                                                         {frame.rbLunoxTypOben, TLunoxTyp::ctOben}};
    for (const auto& [button, side] : cases) {
        SCOPED_TRACE(int(side));
        button->click();
        QApplication::processEvents();
        EXPECT_EQ(verteiler->GetSVLunoxTyp()->TypedValue(), side);
        // After each click all three buttons are compared, so a button left checked from the
        // previous step is noticed.
        for (const auto& [other, otherSide] : cases)
            EXPECT_EQ(other->isChecked(), otherSide == side);
    }
}

TEST_F(Grundkoerper, SurfaceAndTubeBoxesFollowMaterialAndTube)
{
    // The demo database holds steel manifolds only.
    struct Case {
        TVerteilerTyp Typ;
        bool Oberflaeche, Rohr;
    };
    // With the material the same in all rows, the surface box is expected every time, and only the
    // round tube brings the tube box.
    const Case cases[] = {{TVerteilerTyp::vtRundrohr, true, true},
                          {TVerteilerTyp::vtEinkammer, true, false},
                          {TVerteilerTyp::vtDoppelkammer, true, false}};
    test::TakeOverAll takeOver;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Typ));
        verteiler->GetSVVerteilerTyp()->SetTypedValue(c.Typ);
        QApplication::processEvents();
        // The expectation for the surface box depends on the material, so a change of material
        // caused by the new type would make this table invalid.
        ASSERT_EQ(verteiler->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
        ASSERT_EQ(verteiler->GetSVVerteilerTyp()->TypedValue(), c.Typ);
        EXPECT_EQ(frame.gbOberflaeche->isVisible(), c.Oberflaeche);
        EXPECT_EQ(frame.gbKammerRohrTyp->isVisible(), c.Rohr);
        // The material group offers one button for each entry of the model's current enumeration.
        EXPECT_EQ(frame.MVCWerkstoff()->Buttons().size(), verteiler->GetSVWerkstoffTypEnum()->GetCount());
    }
}

TEST_F(Grundkoerper, TheBlueEntryHintShowsWhileAnotherSizeIsChosen)
{
    struct Case {
        TVerwendung Use;
        TSanitaerTyp Medium;
        bool Offered;
    };
    const Case cases[] = {{TVerwendung::veHeizung, TSanitaerTyp::saNone, true},
                          {TVerwendung::veKuehlung, TSanitaerTyp::saNone, true},
                          {TVerwendung::veKesselverteiler, TSanitaerTyp::saNone, false}};
    // Choosing a size takes its throughput; with nozzles on the manifold the size no longer
    // follows the throughput, so a larger throughput calls for another default.
    test::TakeOverAll takeOver;
    // Inserting the nozzle is a structural change, so it is bracketed at the manifold's update
    // root and takes effect when the bracket ends.
    nlib::TNLSuperValue::BeginUpdate(verteiler->GetUpdateRoot());
    dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->GetFirstAbschnitt())
        ->GetSVPrimaryList()
        ->Insert(0, &nlib::TypeOf<k40::Tk40AbstStutzen>());
    nlib::TNLSuperValue::EndUpdate();
    // Counts how often the hint was seen. The comparison in the loop would also hold if chosen
    // size and default never differed, so the minimum at the end keeps the test from passing
    // without a visible hint.
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Use));
        Use(c.Use, c.Medium);
                QTreeWidget* list = frame.tlVerteilerDef;
        ASSERT_GE(list->topLevelItemCount(), 1);
        // Every row chosen in turn: the hint shows exactly while the chosen size is not the default.
        for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
            SCOPED_TRACE(list->topLevelItem(i)->text(0).toStdString());
            list->setCurrentItem(list->topLevelItem(i));
            QApplication::processEvents();
            // Selecting a row has to set the model's size link to the object behind that row
            // before the hint can be judged.
            ASSERT_EQ(verteiler->GetSVVerteilerDefLink()->TypedObject(),
                      nlib::TNLcxTreeListSVMVC::ItemOf(list->topLevelItem(i))->GetItemValue().AsObject());
            // Two states are checked per row: -1 leaves the throughput as the choice of the size
            // set it, and 29 then writes a new one that may move the default away from the chosen
            // size.
            for (double durchsatz : {-1.0, 29.0}) {
                if (durchsatz > 0)
                    verteiler->GetSVSollDurchsatz()->SetTypedValue(durchsatz);
                QApplication::processEvents();
                const bool other =
                    verteiler->GetSVDefaultVerDef()->TypedObject() != verteiler->GetSVVerteilerDefLink()->TypedObject();
                // Both conditions count: for the boiler usage the hint stays hidden even when the
                // chosen size is not the default.
                EXPECT_EQ(frame.gbVerDefInfo->isVisible(), c.Offered && other) << durchsatz;
                shown += frame.gbVerDefInfo->isVisible();
            }
        }
        // The size column is centred for the chamber types.
        const TVerteilerTyp typ = verteiler->GetSVVerteilerTyp()->TypedValue();
        // Four types are expected without centring. Comparing the flag for equality also fails if
        // one of them is centred by mistake.
        const bool centred = typ != TVerteilerTyp::vtDoppelkKessel && typ != TVerteilerTyp::vtTypQKessel &&
                             typ != TVerteilerTyp::vtEinkammerFix && typ != TVerteilerTyp::vtDoppelkLunox;
        EXPECT_EQ(bool(list->topLevelItem(0)->textAlignment(0) & Qt::AlignHCenter), centred);
    }
    EXPECT_GE(shown, 2);
}

TEST_F(Grundkoerper, EnteringAFieldMarksItInTheProject)
{
    // Widgets receive keyboard focus only in an active window, and the field index follows the
    // focus.
    frame.activateWindow();
    struct Case {
        QWidget* Field;
        int Index;
    };
    const Case cases[] = {{frame.eBetriebsdruck, 201}, {frame.eBetriebstemp, 202}, {frame.eDurchsatz, 203},
                          {frame.tlVerteilerDef, 501}, {frame.rbHeizung, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        c.Field->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(project->CurFieldIndex(), c.Index);
    }
    // Leaving for a control outside the fields.
    QLineEdit outside(&frame);
    // A hidden widget cannot take the focus. The field is a local child of the frame, so it is
    // destroyed, and thereby detached, before the frame is.
    outside.show();
    // Starts from a marked field again, so that the -1 below can only come from leaving it.
    frame.eBetriebsdruck->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(project->CurFieldIndex(), 201);
    outside.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(project->CurFieldIndex(), -1);
}

// No TakeOverAll is held here, so each usage in the table has to be one the model accepts by
// itself from the state the previous row left.
TEST_F(Grundkoerper, TheCalculatorIsOfferedForFourUsagesAndSetsTheThroughput)
{
    struct Case {
        TVerwendung Use;
        TSanitaerTyp Medium;
        bool Offered;
    };
    // The sanitary use comes first: the fixed-spacing kinds bring their row nozzles, and with
    // nozzles the sanitary medium turns to circulation, a kind the demo database has no stainless
    // definition of, so the model would refuse the use. The sanitary use with fixed spacing is
    // refused on the demo database for the same reason (no stainless fixed-spacing kind).
    const Case cases[] = {{TVerwendung::veSanitaer, TSanitaerTyp::saKaltwasser, false},
                          {TVerwendung::veHeizung, TSanitaerTyp::saNone, true},
                          {TVerwendung::veKuehlung, TSanitaerTyp::saNone, true},
                          {TVerwendung::veKesselverteiler, TSanitaerTyp::saNone, true},
                          {TVerwendung::veLunox, TSanitaerTyp::saNone, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Use));
        Use(c.Use, c.Medium);
        ASSERT_EQ(verteiler->GetSVVerwendung()->TypedValue(), c.Use);
        // The button is hidden for the sanitary row and shown for the other four.
        EXPECT_EQ(frame.bCalcDurchsatz->isVisible(), c.Offered);
    }
    EXPECT_EQ(frame.bCalcDurchsatz->toolTip(), u"Berechnet Durchsatz aus \nLeistung und Temperaturdifferenz."_s);
    EXPECT_EQ(frame.bCalcDurchsatz->statusTip(),
              u"Öffnet Dialog zur Berechnung des Durchsatzes aus Leistung und Temperaturdifferenz."_s);

    Use(TVerwendung::veKuehlung);
    // The callback enters the power alone and leaves the temperature difference as the dialog
    // presents it for cooling. The expected throughput is therefore worked out from 70 and a
    // difference of 6.
    dialog.Answer = [](TestCalcDialog& d) {
        d.eLeistung->setValue(70);
        d.bOK->click();
    };
    frame.bCalcDurchsatz->click();
    QApplication::processEvents();
    EXPECT_EQ(dialog.ModalCalls, 1);
    // The dialog has to receive the manifold's usage before it opens, since the difference it
    // offers depends on that.
    EXPECT_EQ(dialog.Verwendung(), TVerwendung::veKuehlung);
    EXPECT_DOUBLE_EQ(verteiler->GetSVSollDurchsatz()->TypedValue(), TdlgCalcDurchsatz::DurchsatzAusLeistung(70, 6));
    // A cancel keeps the throughput.
    const double kept = verteiler->GetSVSollDurchsatz()->TypedValue();
    // A power of 500 is far from the 70 entered before, so a throughput written in spite of the
    // cancel would show up clearly.
    dialog.Answer = [](TestCalcDialog& d) {
        d.eLeistung->setValue(500);
        d.bCancel->click();
    };
    frame.bCalcDurchsatz->click();
    EXPECT_DOUBLE_EQ(verteiler->GetSVSollDurchsatz()->TypedValue(), kept);
}

TEST_F(Grundkoerper, WithoutAManifoldTheFrameIsReleased)
{
    // A project is not a manifold, so the frame has to let go of the one it showed: its own
    // reference and the values bound to its controls all become null.
    frame.SetData(project);
    QApplication::processEvents();
    EXPECT_EQ(frame.K40Verteiler(), nullptr);
    EXPECT_EQ(frame.MVCBetriebsdruck()->SuperValue(), nullptr);
    EXPECT_EQ(frame.MVCVerteilerDefList()->EnumSuperValue(), nullptr);
    // The buttons can still be clicked after the release. The clicks must neither open the
    // calculator nor reach the manifold that was bound before, which keeps its heating usage.
    frame.rbLunox->click();
    frame.bCalcDurchsatz->click();
    EXPECT_EQ(dialog.ModalCalls, 0);
    EXPECT_EQ(verteiler->GetSVVerwendung()->TypedValue(), TVerwendung::veHeizung);
}

TEST_F(Grundkoerper, Screenshot)
{
    // Gives the throughput field a fixed value, so the picture does not depend on the default for
    // the planned manifold.
    verteiler->GetSVSollDurchsatz()->SetTypedValue(4.5);
    test::Shoot(frame, u"Grundkoerper"_s);
}

} // namespace

} // namespace tfrmk40grundkoerpertest

