// The column of build-up elements below a distance nozzle: the insert preview of a template
// and the column's drawing; and the templates' cells.

#include "k40/K40Fixtures.h"

#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLLinkSuperValueT.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TypeOf;

/// A row of three distance nozzles; the column under the second holds A, B (selected), C.
class K40AufbauSpalte : public ::testing::Test {
protected:
    // The column is filled the way a user's drop would fill it: three inserts into the preview
    // list, then the takeover. The preview starts empty here, so no BeginPreview is needed, and
    // the rows 0, 1, 2 each equal the count at that moment, which makes every insert an append.
    void SetUp() override
    {
        row = modul.AddChild<Tk40PrimaryStutzenList>();
        for (int i = 0; i < 3; ++i)
            row->Add();
        // The element lists exist from the first validation on.
        ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul));
        // List index 1 is the second nozzle. The group has to be fetched after the validation
        // above, since its lists are filled right away.
        grp = static_cast<Tk40AbstStutzen*>(row->GetListItem(1))->AufbauElementGrp();
        grp->PreviewInsert(0, Tk40AufbauTyp::Absperrorgan, u"A"_s);
        grp->PreviewInsert(1, Tk40AufbauTyp::PumpeVL, u"B"_s);
        grp->PreviewInsert(2, Tk40AufbauTyp::Rohrstueck, u"C"_s);
        grp->TakeOverPreview();
        grp->EndPreview();
        // B is selected only after the takeover, because the takeover leaves all elements of the
        // column unselected and would wipe an earlier mark.
        grp->GetAufbauElement(1)->SetState(nlib::TNLObjectState::osSelected, true);
    }
    // Lists the titles from row 0 downwards and appends a star to each selected element, so one
    // comparison covers order, content and selection.
    QStringList Titles(Tk40AufbauElementList* list) const
    {
        QStringList titles;
        for (int32_t i = 0; i < list->GetCount(); ++i)
            titles << list->Element(i)->Title() + (list->Element(i)->GetSelected() ? u"*"_s : QString());
        return titles;
    }

    TestModul modul;
    // Both pointers lead into the tree below modul and are set anew by SetUp for every test.
    Tk40PrimaryStutzenList* row = nullptr;
    Tk40AufbauElementGrp* grp = nullptr;
};

TEST_F(K40AufbauSpalte, TheTakenOverPreviewIsTheColumnWithNothingSelected)
{
    // Removes the mark that SetUp put on B; otherwise its title would read "B*".
    grp->ClearSelection();
    EXPECT_EQ(Titles(grp->ElementList()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(grp->GetAufbauElementCount(), 3);
    EXPECT_EQ(grp->PreviewList()->GetCount(), 0);
    EXPECT_EQ(grp->GetAufbauElement(1)->AufbauTyp(), Tk40AufbauTyp::PumpeVL);
    EXPECT_EQ(grp->GetAufbauElement(1)->GetRow(), 1);
    // The column number is the nozzle's index in its row, so every element below the second nozzle
    // reports 1.
    EXPECT_EQ(grp->GetAufbauElement(1)->GetCol(), 1);
    // A row outside the column gives null instead of an error: 3 equals the count and lies just
    // past the last element, -1 lies before the first.
    EXPECT_EQ(grp->GetAufbauElement(3), nullptr);
    EXPECT_EQ(grp->GetAufbauElement(-1), nullptr);
    EXPECT_EQ(grp->GetAufbauelementIntf(2)->GetTitle(), u"C"_s);
}

// In move mode the selected element leaves its row: the first cell may take rows 0 .. 2, and
// each accepted cell makes room for one more row.
TEST_F(K40AufbauSpalte, CanInsertCountsTheRunningOffsetInMoveAndCopyMode)
{
    // In move mode the highest row allowed is count - selected + offset, at first 3 - 1 + 0 = 2.
    // So 3 and -1 are refused, 2 is taken (offset 1), 3 is taken (offset 2), 5 exceeds 4 and is
    // refused, 4 is taken (offset 3), and then 5 fits.
    const struct {
        int32_t row;
        bool copy;
        bool expected;
    } moveSteps[] = {{3, false, false}, {-1, false, false}, {2, false, true}, {3, false, true},
                     {5, false, false}, {4, false, true}, {5, false, true}};
    // The steps share one running offset, so their order matters and each sequence has to begin
    // with a reset.
    grp->ResetCanInsertHeightOffset();
    for (const auto& s : moveSteps) {
        SCOPED_TRACE(s.row);
        EXPECT_EQ(grp->CanInsert(s.row, s.copy), s.expected);
    }
    // Four steps were accepted and three refused; only the accepted ones raise the offset.
    EXPECT_EQ(grp->CanInsertHeightOffset(), 4);
    grp->ResetCanInsertHeightOffset();
    // In copy mode the selected element stays where it is, so the limit is the full count: row 3
    // fits and row 4 does not. The reset in between is needed because the accepted row 3 has
    // already raised the offset to 1, which would let row 4 pass.
    EXPECT_TRUE(grp->CanInsert(3, true));
    grp->ResetCanInsertHeightOffset();
    EXPECT_FALSE(grp->CanInsert(4, true));
    EXPECT_EQ(grp->CanInsertHeightOffset(), 0);
}

TEST_F(K40AufbauSpalte, PreviewInsertAppendsAtTheCountAndIgnoresRowsBeyond)
{
    // BeginPreview fills the preview list from the column, selection included, so B arrives there
    // still marked.
    grp->BeginPreview();
    grp->PreviewInsert(3, Tk40AufbauTyp::Lufttopf, u"D"_s);
    // The preview holds four elements by now, so row 5 would leave a gap and is dropped without an
    // error; the negative row after it is dropped too.
    grp->PreviewInsert(5, Tk40AufbauTyp::Lufttopf, u"E"_s);
    grp->PreviewInsert(-1, Tk40AufbauTyp::Lufttopf, u"F"_s);
    // An insert at row 0 pushes the existing elements down by one.
    grp->PreviewInsert(0, Tk40AufbauTyp::Userdef, u"G"_s);
    // Inserted elements are marked as selected, hence the stars on G and D; the star on B comes
    // from the column.
    EXPECT_EQ(Titles(grp->PreviewList()), (QStringList{u"G*"_s, u"A"_s, u"B*"_s, u"C"_s, u"D*"_s}));
    // The column itself is untouched until the preview is taken over.
    EXPECT_EQ(Titles(grp->ElementList()), (QStringList{u"A"_s, u"B*"_s, u"C"_s}));
    grp->TakeOverPreview();
    // The takeover replaces the whole column and clears all marks, B's included.
    EXPECT_EQ(Titles(grp->ElementList()), (QStringList{u"G"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    grp->EndPreview();
    EXPECT_EQ(grp->PreviewList()->GetCount(), 0);
}

TEST_F(K40AufbauSpalte, ResetPreviewInsertDropsTheSelectedElementsOutsideCopyMode)
{
    // C joins B in the selection, so the reset has two elements to drop.
    grp->GetAufbauElement(2)->SetState(nlib::TNLObjectState::osSelected, true);
    grp->BeginPreview();
    grp->PreviewInsert(0, Tk40AufbauTyp::Userdef, u"X"_s);
    // The reset rebuilds the preview from the column. X vanishes because it was never part of the
    // column, and B and C are left out because a move takes them away from their rows.
    grp->ResetPreviewInsert(false);
    EXPECT_EQ(Titles(grp->PreviewList()), (QStringList{u"A"_s}));
    // In copy mode the originals stay. B and C come back although the previous reset had dropped
    // them, which shows that each reset starts from the column and not from the current preview.
    grp->ResetPreviewInsert(true);
    EXPECT_EQ(Titles(grp->PreviewList()), (QStringList{u"A"_s, u"B*"_s, u"C*"_s}));
    // This works on the column itself, not on the preview, and removes B and C together.
    grp->DeleteSelectedElements();
    EXPECT_EQ(Titles(grp->ElementList()), (QStringList{u"A"_s}));
}

TEST_F(K40AufbauSpalte, TheColumnIsDrawnAtItsNozzlesColumnPlusTheOffset)
{
    // The third nozzle's column is still empty and nothing is selected there, so its extent comes
    // from one element and the header alone.
    Tk40AufbauElementGrp* third = static_cast<Tk40AbstStutzen*>(row->GetListItem(2))->AufbauElementGrp();
    // The offset is added to the nozzle's own column: index 2 plus 5 gives column 7, and with
    // columns 100 wide its centre lies at 7 * 100 + 50 = 750.
    third->SVAufbauColOffset()->SetTypedValue(5);
    third->BeginPreview();
    third->PreviewInsert(0, Tk40AufbauTyp::Absperrorgan, QString());
    third->TakeOverPreview();
    std::unique_ptr<nlib::TNLGraphicGroup> graphic(third->GetGraphic());
    // The element below the header (0 .. 100), the header's frame above it (-80 .. -40).
    const nlib::TNLRect2d r = graphic->OuterRect();
    EXPECT_DOUBLE_EQ((r.Left + r.Right) / 2, 750);
    EXPECT_DOUBLE_EQ(std::max(r.Top, r.Bottom), 100);
    EXPECT_DOUBLE_EQ(std::min(r.Top, r.Bottom), -80);
    // The drawing carries the group it was made from, so a graphic can be traced back to its
    // column.
    EXPECT_EQ(graphic->Data(), third);
    // Kind None draws nothing; the header is the last member; the preview is drawn alike.
    std::unique_ptr<nlib::TNLGraphicGroup> preview(grp->GetPreviewGraphic());
    // EndPreview in SetUp emptied this group's preview list, so only the header is left to draw.
    EXPECT_EQ(preview->Count(), 1);
    std::unique_ptr<nlib::TNLGraphicGroup> column(grp->GetGraphic());
    // One member for each of A, B and C, plus the header.
    EXPECT_EQ(column->Count(), 4);
}

/// Every text of a drawing in the order drawn.
void Texte(const nlib::TNLGraphicGroup* AGroup, QStringList& ATexte)
{
    // Walks depth first, so texts inside nested groups appear at the place of their group. Shapes
    // that are neither group nor text are passed over.
    for (int32_t i = 0; i < AGroup->Count(); ++i) {
        nlib::TNLGraphicElement* e = AGroup->GetGraphic(i);
        if (auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(e))
            Texte(g, ATexte);
        else if (auto* t = dynamic_cast<nlib::TNLTextGraphic*>(e))
            ATexte << t->Text();
    }
}

/// A row of two distance nozzles on the demo database; the column under the second is drawn.
class K40AufbauKopf : public DemoTDBFixture {
protected:
    // The second Add supplies the nozzle under test, and the first exists only to push it to
    // column 1. The validation must succeed before a test asks for the build-up group.
    void SetUp() override
    {
        modul.SetTDB(TDB());
        row = modul.AddChild<Tk40PrimaryStutzenList>();
        row->Add();
        stutzen = static_cast<Tk40AbstStutzen*>(row->Add());
        ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul));
    }
    tdb40::TCustomDimension* Dn(int32_t AWert) const
    {
        // A linear search that skips nodes of other classes and returns the first dimension with
        // the wanted value, or null when the database has none; the caller has to check.
        const nlib::TNLCustomNode* list = TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(i)); d && d->Wert() == AWert)
                return d;
        return nullptr;
    }
    TestModul modul;
    Tk40PrimaryStutzenList* row = nullptr;
    Tk40AbstStutzen* stutzen = nullptr;
};

// The header: the nozzle's symbol by its type (none for a grooved tube), its number, the
// dimension without blanks (with the pressure code for flanges) and its title; a frame when the
// nozzle is selected.
TEST_F(K40AufbauKopf, TheHeaderShowsTheNozzlesSymbolNumberDimensionAndTitle)
{
    // All three cases get pressure stage 16, but only the flange shows it as "/16". The grooved
    // tube is the only one without a symbol.
    const struct {
        tdb40::TStutzenTyp typ;
        bool symbol;
        const char16_t* dimension;
    } faelle[] = {
        {tdb40::TStutzenTyp::stFlansch, true, u"DN50/16"},
        {tdb40::TStutzenTyp::stGewinde, true, u"DN50"},
        {tdb40::TStutzenTyp::stNutrohr, false, u"DN50"},
    };
    tdb40::TCustomDimension* dn50 = Dn(50);
    ASSERT_NE(dn50, nullptr);
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.typ));
        // The three values change inside one update bracket and are validated together by
        // EndUpdate. The same nozzle serves every case, so each round sets all three again.
        nlib::TNLSuperValue::BeginUpdate(&modul);
        stutzen->SVStutzenTyp()->SetTypedValue(f.typ);
        stutzen->SVDimension()->SetTypedObject(dn50);
        stutzen->SVNenndruck()->SetTypedValue(tdb40::TNenndruckTyp::pn16);
        ASSERT_TRUE(nlib::TNLSuperValue::EndUpdate());
        std::unique_ptr<nlib::TNLGraphicGroup> g(stutzen->AufbauElementGrp()->GetGraphic());
        // No elements: the symbol (when there is one) and the label.
        ASSERT_EQ(g->Count(), f.symbol ? 2 : 1);
        // The label is the last member with or without a symbol, so it is addressed from the end.
        auto* schild = dynamic_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(g->Count() - 1));
        ASSERT_NE(schild, nullptr);
        EXPECT_EQ(schild->BrushID(), 51);
        EXPECT_EQ(schild->FontID(), 2);
        QStringList texte;
        Texte(g.get(), texte);
        // The texts are collected from the whole drawing, so this exact list also shows that the
        // symbol adds no text of its own. "2" is the nozzle's number, counted from one.
        EXPECT_EQ(texte, (QStringList{u"2"_s, QString::fromUtf16(f.dimension), stutzen->GetTitle()}));
        // The second column, centred at 150.
        const nlib::TNLRect2d r = g->OuterRect();
        EXPECT_DOUBLE_EQ((r.Left + r.Right) / 2, 150);
    }
    // The loop ended with the grooved tube, which has no symbol. Of the two members now expected,
    // index 0 is the label and index 1 the selection frame, drawn with pen 3.
    stutzen->SetState(nlib::TNLObjectState::osSelected, true);
    std::unique_ptr<nlib::TNLGraphicGroup> g(stutzen->AufbauElementGrp()->GetGraphic());
    ASSERT_EQ(g->Count(), 2);
    EXPECT_EQ(static_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(1))->PenID(), 3);
}

TEST(K40AufbauTemplate, ASymbolPerCellAtItsColumnAndRowSkippingCellsThatMayBeInserted)
{
    Tk40AufbauTemplateList vorlage;
    // The offset is set before the cells are added, because Add takes grid places while the cells
    // report theirs relative to the offset: column 4 becomes 4 - 2 = 2 and row 3 becomes 3 - 1 =
    // 2.
    vorlage.FOffsetCol = 2;
    vorlage.FOffsetRow = 1;
    Tk40AufbauTemplate* a = vorlage.Add(2, 1, Tk40AufbauTyp::Absperrorgan, u"A"_s);
    Tk40AufbauTemplate* b = vorlage.Add(4, 3, Tk40AufbauTyp::PumpeRL, QString());
    vorlage.Add(3, 1, Tk40AufbauTyp::None, QString());
    Tk40AufbauTemplate* d = vorlage.Add(3, 2, Tk40AufbauTyp::Lufttopf, QString());
    EXPECT_EQ(a->RelCol(), 0);
    EXPECT_EQ(b->RelCol(), 2);
    EXPECT_EQ(b->RelRow(), 2);
    EXPECT_FALSE(a->GetEnabled());
    // An enabled cell counts as a free place for an insert and is not drawn. Together with the
    // cell of kind None, two of the four cells drop out of the drawing.
    d->SetState(nlib::TNLObjectState::osEnabled, true);

    std::unique_ptr<nlib::TNLGraphicGroup> graphic(vorlage.GetGraphic());
    ASSERT_EQ(graphic->Count(), 2);
    const nlib::TNLRect2d first = graphic->GetGraphic(0)->OuterRect();
    const nlib::TNLRect2d second = graphic->GetGraphic(1)->OuterRect();
    // The valve body spans -20 .. 20.
    EXPECT_DOUBLE_EQ(first.Left, -20);
    EXPECT_DOUBLE_EQ(first.Right, 20);
    // Template cells are centred on multiples of 100, without the half cell that the nozzle
    // columns add: relative column 2 and row 2 give 200 and 200.
    EXPECT_DOUBLE_EQ((second.Left + second.Right) / 2, 200);
    EXPECT_DOUBLE_EQ((second.Top + second.Bottom) / 2, 200);
    EXPECT_EQ(graphic->Data(), &vorlage);
    EXPECT_EQ(graphic->Deep(), 0);

    // Clear removes the cells and also sets the offset back, here from 2 to 0, so a reused
    // template starts at the grid's origin.
    vorlage.Clear();
    EXPECT_EQ(vorlage.GetCount(), 0);
    EXPECT_EQ(vorlage.FOffsetCol, 0);
}

TEST(K40AufbauTemplate, KindsAreNamedForTheUser)
{
    EXPECT_EQ(AufbauTypName(Tk40AufbauTyp::None), QString());
    EXPECT_EQ(AufbauTypName(Tk40AufbauTyp::Rohrstueck), u"Rohrstück"_s);
    EXPECT_EQ(AufbauTypName(Tk40AufbauTyp::PumpeRSKrl), u"Pumpe mit Rückschlagklappe Rücklauf"_s);
    Tk40AufbauTemplate cell;
    // A cell has no name of its own to set; GetName follows from its kind.
    cell.SetAufbauTyp(Tk40AufbauTyp::MischerblockLi);
    EXPECT_EQ(cell.GetName(), u"Mischerblock links"_s);
}

} // namespace
} // namespace k40::test
