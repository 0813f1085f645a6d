// Renders the inspectors and the small controls. With KP7_SCREENSHOT_DIR set, the pictures
// are written there as PNG files to be looked at.
#include "InspectorSample.h"

#include "nlib/ui/TNLGroupBox.h"
#include "nlib/ui/TNLPanel.h"
#include "nlib/ui/TdlgOwnerInspector.h"
#include "nlib/ui/TfrmObjectInspector.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace inspectorscreenshottest {

using namespace nlib::inspectsample;

namespace {

// Shows the widget, takes its picture and checks it; the name becomes the file name without its
// extension.
void Shoot(QWidget& w, const QString& name)
{
    w.show();
    // Pending show, resize and layout events are handled first, so that the picture has the final
    // geometry.
    QCoreApplication::processEvents();
    const QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
    // QPixmap counts device pixels, so the sizes agree at a device pixel ratio of 1; at 2, a form
    // of 520 x 420 would give 1040 x 840.
    EXPECT_EQ(shot.size(), w.size());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    // An unset variable reads as an empty string: nothing is written, and the checks above still
    // count.
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
    }
}

void ExpandAll(QTreeWidget& tree)
{
    tree.expandAll();
}

TEST(InspectorScreenshot, ObjectInspectorOnASampleObject)
{
    // Declared before s and the frame, so it is destroyed after both and the pointer in FNext
    // stays valid while they exist.
    TSample next;
    TSample s;
    s.FNext = &next;
    TfrmObjectInspector frame;
    frame.resize(720, 640);
    frame.bShowTypeInfo->click();
    frame.bShowAttribute->click();
    frame.SetObject(&s);
    TNLVerticalGrid& grid = *frame.vgRttiData;
    // The last top row is taken as the group of the object's own class, since FBig, looked up
    // beneath it, is declared in TSample.
    TNLGridRow* own = grid.Row(grid.RowCount() - 1);
    for (TNLGridRow* row : grid.AllRows())
        row->setExpanded(false);
    // After the general collapse just this row and its direct children are opened, which keeps the
    // inherited groups short in the picture.
    own->setExpanded(true);
    for (int i = 0; i < own->RowCount(); ++i)
        own->Row(i)->setExpanded(true);
    // A missing group or field gives null and the step is left out; the picture is then taken
    // without the opened enumeration.
    if (TNLGridRow* big = own->FindRow(u"Public"_qs) ? own->FindRow(u"Public"_qs)->FindRow(u"FBig"_qs) : nullptr) {
        big->setExpanded(true);
        big->Row(0)->setExpanded(true);
    }
    Shoot(frame, u"ObjectInspector"_qs);
}

TEST(InspectorScreenshot, OwnerInspector)
{
    TDoc doc;
    for (int i = 0; i < 3; ++i) {
        // The targets get the document as parent and are not deleted here; the links to them go
        // into holder B, while holder A stays empty.
        auto* t = new TTarget(&doc);
        t->SetName(u"Ziel "_qs + QString::number(i));
        doc.HolderB().List().Add(t);
    }
    // The modal step is left out: the dialog is shown as a plain window.
    class TShown : public TdlgOwnerInspector {
    protected:
        // Returns at once, so that Execute comes back and the test can go on without a user
        // closing the dialog.
        int ExecModal() override { return mrCancel; }
    };
    TShown shown;
    shown.Execute(&doc);
    shown.show();
    QCoreApplication::processEvents();
    ExpandAll(*shown.cxTreeList1);
    // Selects the first item on the third level, so the tree must already be filled that deep when
    // this runs.
    shown.cxTreeList1->setCurrentItem(shown.cxTreeList1->topLevelItem(0)->child(0)->child(0));
    Shoot(shown, u"OwnerInspector"_qs);
}

TEST(InspectorScreenshot, GroupBoxesCollapsedAndExpanded)
{
    using namespace nlib::NLib5GroupBox;
    TNLCustomPanel form;
    form.SetBevelOuter(TBevelCut::bvNone);
    form.resize(520, 420);
    form.show();
    auto* left = new TNLGroupBox(&form);
    left->Header().SetCaption(u"&Ansichten"_qs);
    left->show();
    left->SetAlign(TAlign::alLeft);
    left->SetWidth(160);
    left->SetExpanded(false);
    auto* top = new TNLGroupBox(&form);
    top->Header().SetCaption(u"&Stutzen"_qs);
    top->Header().SetShowCheckBox(true);
    top->Header().SetCheckBoxCaption(u"aktiv"_qs);
    top->show();
    top->SetAlign(TAlign::alTop);
    top->SetHeight(160);
    auto* edit = new QLineEdit(u"DN 50"_qs, top);
    edit->move(12, 48);
    edit->show();
    auto* collapsed = new TNLGroupBox(&form);
    collapsed->Header().SetCaption(u"Konsolen"_qs);
    collapsed->show();
    collapsed->SetAlign(TAlign::alTop);
    collapsed->SetExpanded(false);
    auto* panel = new NLib5Panel::TNLPanel(&form);
    panel->SetCaption(u"Verlauf"_qs);
    panel->Background().SetColorFrom(TColor(0x00F0E0D0));
    panel->Background().SetColorTo(TColor(0x00905020));
    panel->Background().SetStyle(NLib5Panel::TNLBackgroungStyle::bsGradientVertical);
    panel->show();
    SetControlAlign(panel, TAlign::alClient);
    // Keyboard focus takes effect in the active window, so the form is activated before the edit
    // asks for it.
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    Shoot(form, u"GroupBoxes"_qs);
    // Each of the three boxes changes to its opposite state, so the second picture shows the
    // reverse of the first.
    top->SetExpanded(false);
    left->SetExpanded(true);
    collapsed->SetExpanded(true);
    Shoot(form, u"GroupBoxesToggled"_qs);
}

} // namespace

} // namespace inspectorscreenshottest
