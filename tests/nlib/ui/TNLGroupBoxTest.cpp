/*
 * Checks collapsible group boxes on a shown form: how size, header, arrow and splitter change
 * together when a box collapses, expands or is dragged. The fixture adds aligned boxes to a 400 by
 * 600 panel and logs their expand and collapse events by caption, so the order across boxes can be
 * compared. Tests act through button clicks, hand-made mouse events on the caption, or setters.
 * Much of the expected geometry rests on two defaults, an extent of 200 pixels and a header of 32.
 */
#include "nlib/ui/TNLGroupBox.h"
#include "nlib/ui/TNLSplitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlgroupboxtest {

using namespace nlib::NLib5GroupBox;

namespace {

/// A shown form (a docking panel) with group boxes in it; every event of the boxes is logged.
class GroupBoxTest : public ::testing::Test {
protected:
    GroupBoxTest()
    {
        // Tests compare the edges of boxes with the full size of the form, so no bevel may take
        // room there.
        form.SetBevelOuter(TBevelCut::bvNone);
        form.resize(400, 600);
        // Child widgets can take the keyboard focus only in a visible window, which the focus test
        // relies on.
        form.show();
    }

    TNLGroupBox* AddBox(TAlign align, const QString& caption)
    {
        // The form is the parent and owns the box; tests must not delete it.
        auto* box = new TNLGroupBox(&form);
        box->Header().SetCaption(caption);
        box->OnExpanded = [this](TNLCustomGroupBox* b) { log.push_back(b->Header().Caption() + u" expanded"_qs); };
        box->OnCollapsed = [this](TNLCustomGroupBox* b) { log.push_back(b->Header().Caption() + u" collapsed"_qs); };
        box->show();
        // Aligned last, with caption and handlers already set. Boxes of the same alignment stack
        // in the order they are added: a second top box starts at y 200.
        box->SetAlign(align);
        return box;
    }

    /// Presses the caption, moves it by dy and lets go, in screen coordinates.
    static void DragCaption(TNLCustomGroupBox& box, int dy)
    {
        QWidget* label = box.Header().Label();
        const QPoint local(10, 10);
        // The press fixes the start in screen coordinates. The label may move with its box during
        // the drag, so local coordinates would not be a steady reference.
        const QPoint global = label->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        const QPoint to = global + QPoint(0, dy);
        // A move has no triggering button, but the left one is reported as still held.
        QMouseEvent move(QEvent::MouseMove, label->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        // The local point is worked out again, because the move before may already have shifted
        // the label.
        QMouseEvent release(QEvent::MouseButtonRelease, label->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    TNLCustomPanel form;
    std::vector<QString> log;
};

TEST_F(GroupBoxTest, HeaderDefaults)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"Caption"_qs);
    const TNLHeader& h = box->Header();
    EXPECT_EQ(box->height(), 200);
    EXPECT_TRUE(box->Expanded());
    EXPECT_TRUE(box->AllowCollapse());
    EXPECT_TRUE(box->AllowSizing());
    EXPECT_EQ(h.Size(), 32);
    // A grey has equal parts, so the byte order of the colour does not matter here;
    // AssignCopiesTheHeaderSettings covers that.
    EXPECT_EQ(h.Color(), TColor(0x00C8C8C8));
    EXPECT_EQ(h.SelectColor(), TColor(0x00C8C8C8));
    EXPECT_TRUE(h.Font().bold());
    EXPECT_EQ(h.Font().pointSize(), 12);
    EXPECT_FALSE(h.CheckBoxFont().bold());
    EXPECT_EQ(h.CheckBoxFont().pointSize(), 10);
    EXPECT_FALSE(h.ShowCheckBox());
    EXPECT_EQ(h.CheckBoxAlign(), TLeftRight::taLeftJustify);
    EXPECT_EQ(h.Panel()->height(), 32);
    EXPECT_EQ(h.Panel()->geometry().top(), 0);
    EXPECT_EQ(h.Panel()->width(), box->width());
    EXPECT_EQ(h.Panel()->Color(), QColor(200, 200, 200));
    EXPECT_EQ(h.Button()->x() + h.Button()->width(), h.Panel()->width()) << "the button at the right";
    EXPECT_TRUE(box->Caption().isEmpty()) << "only the header shows text";
    // The header is the lower limit of the height, which is also the collapsed size.
    EXPECT_EQ(box->minimumHeight(), 32);
}

TEST_F(GroupBoxTest, TopBoxCollapsesToItsHeaderAndExpandsBack)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"Oben"_qs);
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWDOWN"_qs);
    EXPECT_FALSE(box->Header().Glyph().isNull());
    // The same button works both ways. The box remembers its extent of 200 while collapsed and
    // returns to it on the second click.
    box->Header().Button()->click();
    EXPECT_FALSE(box->Expanded());
    EXPECT_EQ(box->height(), 32);
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWLEFT"_qs);
    box->Header().Button()->click();
    EXPECT_TRUE(box->Expanded());
    EXPECT_EQ(box->height(), 200);
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWDOWN"_qs);
    EXPECT_EQ(log, (std::vector<QString>{u"Oben collapsed"_qs, u"Oben expanded"_qs}));
}

TEST_F(GroupBoxTest, LeftBoxCollapsesToAVerticalStrip)
{
    // At the side a box collapses in width, so the limit of 32 applies to the width and the height
    // stays that of the form.
    TNLGroupBox* box = AddBox(TAlign::alLeft, u"Links"_qs);
    box->SetWidth(200);
    box->Header().SetShowCheckBox(true);
    EXPECT_FALSE(box->Header().CheckBox()->isHidden());
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWLEFT"_qs);
    EXPECT_EQ(box->minimumWidth(), 32);

    // Collapsing turns the header from a bar at the top into a strip along the left: its panel is
    // 32 wide and as high as the box, the caption is rotated, the check box is hidden and the
    // button moves to the top.
    box->SetExpanded(false);
    EXPECT_EQ(box->width(), 32);
    EXPECT_EQ(box->height(), form.height());
    EXPECT_EQ(ControlAlign(box->Header().Panel()), TAlign::alLeft);
    EXPECT_EQ(box->Header().Panel()->width(), 32);
    EXPECT_EQ(box->Header().Panel()->height(), box->height());
    EXPECT_EQ(box->Header().Label()->Orientation(), 900);
    EXPECT_TRUE(box->Header().CheckBox()->isHidden());
    EXPECT_EQ(ControlAlign(box->Header().Button()), TAlign::alTop);
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWRIGHT"_qs);

    // Each of these changes has to be undone, including showing the check box, which was hidden
    // only for the collapsed state.
    box->SetExpanded(true);
    EXPECT_EQ(box->width(), 200);
    EXPECT_EQ(ControlAlign(box->Header().Panel()), TAlign::alTop);
    EXPECT_EQ(box->Header().Label()->Orientation(), 0);
    EXPECT_FALSE(box->Header().CheckBox()->isHidden());
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWLEFT"_qs);
    EXPECT_LT(box->Header().CheckBox()->x(), box->Header().Button()->x()) << "left of the button";
}

TEST_F(GroupBoxTest, RightBoxArrows)
{
    TNLGroupBox* box = AddBox(TAlign::alRight, u"Rechts"_qs);
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWRIGHT"_qs);
    box->SetExpanded(false);
    EXPECT_EQ(box->Header().ArrowName(), u"ARROWLEFT"_qs);
    // The right edge stays at the border of the form, so the box shrinks towards the right.
    EXPECT_EQ(box->x() + box->width(), form.width());
}

TEST_F(GroupBoxTest, CaptionDragSizesTheBoxAboveAndASmallMoveIsAClick)
{
    TNLGroupBox* upper = AddBox(TAlign::alTop, u"Erste"_qs);
    TNLGroupBox* lower = AddBox(TAlign::alTop, u"Zweite"_qs);
    ASSERT_EQ(lower->y(), 200);

    // Dragging a caption sizes the box above it: 200 + 50 gives 250 for the upper box, and the
    // lower one moves down to y 250. Neither counts as a click, so the log stays empty.
    DragCaption(*lower, 50);
    EXPECT_EQ(upper->height(), 250);
    EXPECT_EQ(lower->y(), 250);
    EXPECT_TRUE(lower->Expanded());
    EXPECT_TRUE(log.empty());

    // A move this short toggles the box whose caption was pressed, instead of sizing its
    // neighbour.
    DragCaption(*lower, 3);
    EXPECT_FALSE(lower->Expanded()) << "three pixels are a click";
    EXPECT_TRUE(upper->Expanded());

    DragCaption(*upper, 3);
    EXPECT_FALSE(upper->Expanded()) << "no box above: a click";
    EXPECT_EQ(log, (std::vector<QString>{u"Zweite collapsed"_qs, u"Erste collapsed"_qs}));
}

TEST_F(GroupBoxTest, BottomBoxDragSizesItself)
{
    AddBox(TAlign::alTop, u"Oben"_qs);
    TNLGroupBox* bottom = AddBox(TAlign::alBottom, u"Unten"_qs);
    EXPECT_EQ(bottom->y() + bottom->height(), form.height());
    // A bottom box has its caption at the edge that moves, so 40 pixels upwards enlarge the box
    // itself from 200 to 240.
    DragCaption(*bottom, -40);
    EXPECT_EQ(bottom->height(), 240);
    EXPECT_TRUE(bottom->Expanded());
}

TEST_F(GroupBoxTest, SizingCollapsesAndExpands)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"Box"_qs);
    // A height below the header is raised to 32 and collapses the box.
    box->SetHeight(20);
    EXPECT_FALSE(box->Expanded());
    EXPECT_EQ(box->height(), 32);
    // 50 is more than the header, so the box expands, but not below 2 * 32 = 64.
    box->SetHeight(50);
    EXPECT_TRUE(box->Expanded());
    EXPECT_EQ(box->LastSize(), 64) << "at least twice the header";
    EXPECT_EQ(box->height(), 64);
    box->SetHeight(300);
    EXPECT_EQ(box->LastSize(), 300);
    box->SetExpanded(false);
    box->SetExpanded(true);
    EXPECT_EQ(box->height(), 300);

    // Shrunk to its header by its size, the box keeps the extent it had before.
    box->SetHeight(32);
    // LastSize must not take over the 32, or the click below would expand the box to its header
    // only.
    EXPECT_FALSE(box->Expanded());
    box->Header().Button()->click();
    EXPECT_EQ(box->height(), 300);
}

TEST_F(GroupBoxTest, SplitterFollowsTheBoxAndItsMovesAreRemembered)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"Box"_qs);
    auto* splitter = new TNLSplitter(&form);
    splitter->show();
    // Put at the lower edge of the box before it is aligned, so that it takes its place below the
    // box.
    splitter->move(0, 200);
    SetControlAlign(splitter, TAlign::alTop);
    box->SetSplitter(splitter);
    EXPECT_EQ(splitter->y(), 200);
    EXPECT_EQ(splitter->ResizeControl(), box);

    // The splitter resizes the box: 200 + 50 = 250. The new height is also remembered, so
    // collapsing and expanding returns to 250 and not to 200.
    splitter->MoveBy(50);
    EXPECT_EQ(box->height(), 250);
    EXPECT_EQ(box->LastSize(), 250);
    box->SetExpanded(false);
    EXPECT_TRUE(splitter->isHidden());
    box->SetExpanded(true);
    EXPECT_FALSE(splitter->isHidden());
    EXPECT_EQ(splitter->y(), 250) << "just below the box";

    delete splitter;
    EXPECT_EQ(box->Splitter(), nullptr) << "a destroyed splitter is forgotten";
    // Collapsing would hide the splitter, so this call also shows that the box no longer reaches
    // for the deleted one.
    box->SetExpanded(false);
}

TEST_F(GroupBoxTest, BoxThatMayNotCollapseStaysExpandedAndReportsIt)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"Fest"_qs);
    box->SetAllowCollapse(false);
    // The refused click still fires OnExpanded, although neither state nor height changes.
    // Handlers must therefore expect the event without a change.
    box->Header().Button()->click();
    EXPECT_TRUE(box->Expanded());
    EXPECT_EQ(box->height(), 200);
    EXPECT_EQ(log, std::vector<QString>{u"Fest expanded"_qs});
}

TEST_F(GroupBoxTest, FocusInsideHighlightsTheHeader)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"&Daten"_qs);
    // The font is taken as a copy, so the change takes effect only through SetSelectFont.
    QFont select = box->Header().SelectFont();
    select.setItalic(true);
    box->Header().SetSelectFont(select);
    // The lowest byte is red, so 0x000000FF shows as QColor(255, 0, 0).
    box->Header().SetSelectColor(TColor(0x000000FF));
    auto* inside = new QLineEdit(box);
    inside->move(10, 50);
    inside->show();
    auto* outside = new QLineEdit(&form);
    outside->show();
    // hasFocus answers true only in the active window, so the form is activated before the focus
    // is moved.
    QApplication::setActiveWindow(&form);

    inside->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(inside->hasFocus());
    EXPECT_EQ(box->Header().Panel()->Color(), QColor(255, 0, 0));
    EXPECT_TRUE(box->Header().Label()->font().italic());

    outside->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->Header().Panel()->Color(), QColor(200, 200, 200));
    EXPECT_FALSE(box->Header().Label()->font().italic());

    // The caption's accelerator focuses the first control inside.
    EXPECT_FALSE(box->DialogChar(u'x'));
    // A letter other than the marked one is refused and must leave the focus where it is.
    EXPECT_TRUE(outside->hasFocus());
    // The ampersand marks the D of Daten, and the lower-case letter matches it as well.
    EXPECT_TRUE(box->DialogChar(u'd'));
    QApplication::processEvents();
    EXPECT_TRUE(inside->hasFocus());
    // The widgets in the header do not count as the first control.
    EXPECT_EQ(box->FirstControl(), inside);
}

TEST_F(GroupBoxTest, AssignCopiesTheHeaderSettings)
{
    TNLGroupBox* a = AddBox(TAlign::alTop, u"Quelle"_qs);
    TNLGroupBox* b = AddBox(TAlign::alTop, u"Ziel"_qs);
    a->Header().SetColor(TColor(0x00112233));
    a->Header().SetSize(40);
    a->Header().SetShowCheckBox(true);
    a->Header().SetCheckBoxCaption(u"aktiv"_qs);
    // Copying the values is not enough: they must also reach the target's own widgets, so the
    // panel's colour and height are checked besides the properties.
    b->Header().Assign(a->Header());
    EXPECT_EQ(b->Header().Caption(), u"Quelle"_qs);
    EXPECT_EQ(b->Header().Color(), TColor(0x00112233));
    // The bytes run blue, green, red from high to low: 0x00112233 has red 0x33, green 0x22 and
    // blue 0x11.
    EXPECT_EQ(b->Header().Panel()->Color(), QColor(0x33, 0x22, 0x11));
    EXPECT_EQ(b->Header().Size(), 40);
    EXPECT_EQ(b->Header().Panel()->height(), 40);
    EXPECT_TRUE(b->Header().ShowCheckBox());
    EXPECT_EQ(b->Header().CheckBoxCaption(), u"aktiv"_qs);
}

TEST_F(GroupBoxTest, CheckBoxClickReportsTheBox)
{
    TNLGroupBox* box = AddBox(TAlign::alTop, u"Box"_qs);
    box->Header().SetShowCheckBox(true);
    TNLCustomGroupBox* sender = nullptr;
    // The handler gets the group box as sender, not the check box that was clicked.
    box->OnClickCheck = [&](TNLCustomGroupBox* s) { sender = s; };
    box->Header().CheckBox()->click();
    EXPECT_EQ(sender, box);
    EXPECT_TRUE(box->Header().Checked());
}

TEST(GroupBoxArrowTest, UnknownDirectionsDoNothing)
{
    TNLGroupBox box;
    // A valid direction is set first, so there is a known arrow that the unknown value 7 must
    // leave in place.
    box.Header().SetArrow(2);
    EXPECT_EQ(box.Header().ArrowName(), u"ARROWUP"_qs);
    box.Header().SetArrow(7);
    EXPECT_EQ(box.Header().ArrowName(), u"ARROWUP"_qs);
}

} // namespace

} // namespace tnlgroupboxtest
