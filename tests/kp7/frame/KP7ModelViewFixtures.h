#pragma once

// What the tests of the manifold and separator views share: a project on the demo parts
// database with real modules, German number formats, a stand-in for the product drawing view
// that fills the views' drawing area, and screenshots.

#include "k40/appl/Tk40Modul.h"
#include "kp7/data/KP7Fixtures.h"
#include "kp7/data/Tkp7HYS.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/frame/IKP7ProductDrawing.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/ui/TNLCustomFrame.h"
#include "nlib/ui/TfrmCustomGraphicPainterView.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40File.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace kp7::test {

/// A project in a plain owner reading the demo database, in German number formats.
class KP7ModelViewTest : public KP7DemoTDBFixture {
protected:
    KP7ModelViewTest() : m_format(nlib::DefaultFormatSettings())
    {
        nlib::SetDefaultFormatSettings(nlib::TFormatSettings::DeDE());
        file = std::make_unique<nlib::TNLOwner>();
        file->SetSubOwner(TDB());
        project = new Tkp7Project(file.get());
    }
    ~KP7ModelViewTest() override
    {
        delete project;
        file.reset();
        nlib::SetDefaultFormatSettings(m_format);
    }
    Tkp7Verteiler* AddVerteiler()
    {
        k40::Tk40Modul* modul = project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        return modul ? dynamic_cast<Tkp7Verteiler*>(modul->Product()) : nullptr;
    }
    Tkp7HYS* AddHYS()
    {
        k40::Tk40Modul* modul = project->InsertModul(-1, tdb40::Tk40ProductTyp::HYS);
        return modul ? dynamic_cast<Tkp7HYS*>(modul->Product()) : nullptr;
    }

    std::unique_ptr<nlib::TNLOwner> file;
    Tkp7Project* project;

private:
    nlib::TFormatSettings m_format;
};

/// While it lives every value update is taken over, errors included, as a planner who applies
/// the message dialog's changes: for states the demo database cannot plan without errors.
class TakeOverAll {
public:
    TakeOverAll()
    {
        m_saved = nlib::SuperValueHandler().OnShowMessages;
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(this, &TakeOverAll::Show);
    }
    ~TakeOverAll() { nlib::SuperValueHandler().OnShowMessages = m_saved; }
    TakeOverAll(const TakeOverAll&) = delete;
    TakeOverAll& operator=(const TakeOverAll&) = delete;

private:
    void Show(nlib::TNLMessageList*, bool& ATakeOver) { ATakeOver = true; }
    nlib::TNLShowMessageEvent m_saved;
};

/// Stands in for the product drawing view: a painter of the product's front drawing of its
/// preview parts, counting what the model view asks of it.
class TestProductDrawing : public nlib::TNLCustomFrame, public IKP7ProductDrawing {
public:
    explicit TestProductDrawing(QWidget* owner) : nlib::TNLCustomFrame(owner, QStringLiteral("frmTestDrawing"))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        Painter = new nlib::TfrmCustomGraphicPainterView(this);
        layout->addWidget(Painter);
    }
    nlib::TNLCustomFrame* DrawingFrame() override { return this; }
    void SetDrawingData(nlib::TObject* AProduct) override { Product = dynamic_cast<k40::Tk40Product*>(AProduct); }
    void SetViewSidesVisible(bool AFront, bool AAbove, bool ALeft, bool ARight) override
    {
        Sides[0] = AFront;
        Sides[1] = AAbove;
        Sides[2] = ALeft;
        Sides[3] = ARight;
    }
    void ClearGraphic() override
    {
        ++Cleared;
        Painter->SetGraphic(nullptr);
    }
    void UpdateGraphic() override
    {
        ++Updates;
        if (!Product)
            return;
        tdb40::Tk40GraphicParts parts = Product->GetPreviewParts() * Product->GetPreviewPartsEnabled();
        parts.Include(tdb40::Tk40GraphicPart::ScreenMode);
        Product->ResetStyleSheet();
        Painter->SetStyleSheet(KP7ScreenStyleSheet());
        Painter->UpdateMain();
        Painter->SetGraphic(Product->GetGraphic2D(nlib::TNLSight::Front, parts));
    }
    void SetContextCaption(const QString& ACaption) override { Context = ACaption; }
    void MergeBars(bool AMerge) override { Merged = AMerge; }
    /// A click in the drawing as the product drawing view passes it on.
    void Click(std::vector<nlib::TNLCustomNode*> AHits)
    {
        Product->SetSelection(AHits);
        if (OnSelectionChanged)
            OnSelectionChanged(AHits);
    }

    nlib::TfrmCustomGraphicPainterView* Painter;
    k40::Tk40Product* Product = nullptr;
    bool Sides[4] = {};
    int Cleared = 0;
    int Updates = 0;
    QString Context;
    bool Merged = false;
};

/// Installs the stand-in as the drawing views' factory while it lives.
struct TestDrawingFactory {
    TestDrawingFactory()
    {
        ProductDrawingFactory() = [this](QWidget* AOwner) -> IKP7ProductDrawing* {
            Last = new TestProductDrawing(AOwner);
            return Last;
        };
    }
    ~TestDrawingFactory() { ProductDrawingFactory() = nullptr; }
    TestProductDrawing* Last = nullptr;
};

/// The widget's picture, kept under KP7_SCREENSHOT_DIR when that is set.
inline void Shoot(QWidget& AWidget, const QString& AName)
{
    QApplication::processEvents();
    const QPixmap shot = AWidget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(AName + QStringLiteral(".png"))));
    }
}

} // namespace kp7::test
