// Renders the controllers and a panel of bound editors offscreen. With KP7_SCREENSHOT_DIR set,
// the pictures are written there as PNG files to be looked at.
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/ui/TfrmViewController.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSuperValueHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace screenshottest {

namespace {

// Shows the widget itself, so callers pass it hidden or visible; split is passed twice, once for
// each state.
void Shoot(QWidget& w, const QString& name)
{
    w.show();
    QCoreApplication::processEvents();
    const QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // save returns false when the folder does not exist or cannot be written, and that fails
        // the test.
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
    }
}

class TPage : public TNLCustomFrame {
public:
    explicit TPage(QWidget* owner) : TNLCustomFrame(owner)
    {
        auto* l = new QLabel(u"Inhalt der Ansicht"_qs, this);
        l->move(16, 16);
    }
};

// Adds the same four views to whichever controller is given as Base. The constructor is declared
// without a general body, so each Base in use needs its own specialization, as the two below.
template <class Base>
class TViews : public Base {
public:
    TViews();
    void RegisterViews() override
    {
        // The this-> is required: RegisterViewClass comes from a base that depends on the template
        // parameter, and plain lookup would not find it.
        this->RegisterViewClass(u"Projekt"_qs, FrameClassOf<TPage>(), 0);
        this->RegisterViewClass(u"Verteiler"_qs, FrameClassOf<TPage>(), 1);
        this->RegisterViewClass(u"Stückliste"_qs, FrameClassOf<TPage>(), 2);
        this->RegisterViewClass(u"Drucken"_qs, FrameClassOf<TPage>(), 3);
    }
};

class TSplit : public TViews<TfrmSplitViewController> {};
class TTabs : public TViews<TfrmTabViewController> {};

} // namespace

// Has to stand ahead of the first use that needs this constructor, which is the creation of TSplit
// in the test. It lies outside the unnamed namespace but still in the one enclosing it.
template <>
TViews<TfrmSplitViewController>::TViews() : TfrmSplitViewController(nullptr, u"Bild"_qs)
{
    // The icons come from the application's style, so a QApplication must exist before a
    // controller is made. There are four of them, as many as there are registered views.
    QStyle* s = QApplication::style();
    ImageList = {s->standardIcon(QStyle::SP_DirHomeIcon), s->standardIcon(QStyle::SP_FileIcon),
                 s->standardIcon(QStyle::SP_FileDialogListView), s->standardIcon(QStyle::SP_DialogSaveButton)};
    ExpandImages = {s->standardIcon(QStyle::SP_ArrowLeft), s->standardIcon(QStyle::SP_ArrowRight)};
}
template <>
TViews<TfrmTabViewController>::TViews() : TfrmTabViewController(nullptr, u"Bild"_qs)
{
}

TEST(Screenshots, ControllersAndBoundEditorsRenderOffscreen)
{
    // Declared ahead of both controllers, which receive its address, so it is destroyed after
    // them.
    TNLAddress data;
    TSplit split;
    split.resize(480, 260);
    split.SetData(&data);
    split.UpdateMain();
    Shoot(split, u"split-open"_qs);
    // Calls the click handler directly, without a mouse event, to get from the open to the closed
    // state.
    split.bExpandClick();
    Shoot(split, u"split-closed"_qs);

    TTabs tabs;
    tabs.resize(480, 260);
    tabs.SetData(&data);
    tabs.UpdateMain();
    tabs.SetActiveIndex(1);
    Shoot(tabs, u"tabs"_qs);

    // The handler is created anew before the values below and again after their scope has ended,
    // when the bindings, the panel and the node are gone.
    CreateSuperValueHandler();
    {
        // Destruction runs backwards from here: first the bindings, then the panel with its
        // controls, and the node with the values last.
        TNLNode node;
        auto* zahl = new TNLSVInteger(&node);
        auto* wahl = new TNLSVIntegerEnum(&node);
        wahl->Add(10, u"Rund;100 mm"_qs);
        wahl->Add(20, u"Eckig mit einem langen Namen, der umbricht;120 mm"_qs)->SetFontStyles(TFontStyles{TFontStyle::fsBold});
        wahl->Add(30, u"Oval;90 mm"_qs);
        // 20 is the number of the second entry, the bold one with the long text, so the choice has
        // a matching entry when the bindings connect.
        zahl->SetTypedValue(20);
        zahl->SetDisplayFormat(u"%d mm"_qs);

        QWidget panel;
        panel.resize(480, 300);
        auto* combo = new QComboBox(&panel);
        combo->setGeometry(8, 8, 200, 26);
        auto* box = new QGroupBox(&panel);
        box->setGeometry(8, 42, 200, 220);
        auto* tree = new QTreeWidget(&panel);
        tree->setGeometry(216, 8, 256, 150);
        tree->setColumnCount(2);
        tree->setHeaderLabels({u"Form"_qs, u"Maß"_qs});
        auto* edit = new TNLSpinEdit(&panel);
        edit->setGeometry(216, 170, 120, 26);
        auto* check = new QCheckBox(u"automatisch"_qs, &panel);
        check->setGeometry(344, 170, 128, 26);
        TNLcxComboBoxSVMVC comboBinding(combo);
        TNLcxRadioButtonGroupBoxSVMVC radioBinding(box);
        TNLcxTreeListSVMVC treeBinding(tree);
        TNLcxSpinEditSVMVC spinBinding(edit, check);
        // Combo box, radio group and tree are bound to the same pair of values, so one picture
        // shows the same choice in three forms; the spin edit takes the number alone.
        comboBinding.ConectSuperValue(wahl, zahl);
        radioBinding.ConectSuperValue(wahl, zahl);
        tree->setCurrentItem(nullptr);
        treeBinding.ConectSuperValue(wahl, zahl);
        spinBinding.ConectSuperValue(zahl);
        Shoot(panel, u"bound-editors"_qs);
    }
    CreateSuperValueHandler();
}

} // namespace screenshottest
