// Renders the main form offscreen: three documents with a frame whose toolbars are merged into
// the ribbon (one of them in a context tab), and the backstage page "Öffnen". With
// KP7_SCREENSHOT_DIR set, the pictures are written there as PNG files to be looked at.
#include "FormTestSupport.h"

#include "nlib/ui/TNLBackstageView.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLFormImages.h"
#include "nlib/ui/TNLGallery.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QToolButton>

using namespace nlib;
using namespace formtest;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace mainformscreenshottest {

namespace {

/// A view frame with its own toolbars: "Ansicht" on the tab "Ansicht", "Kamera" and
/// "Schnitt" on the tab "3D" in the context "3D-Ansicht" (its default tab). Merges while it
/// shows data.
class TMergeView : public TNLCustomFrame {
public:
    explicit TMergeView(QWidget* owner) : TNLCustomFrame(owner)
    {
        m_bars.Owner = this;
        m_bars.Images = TNLFormImages::SmallImages();
        m_bars.LargeImages = TNLFormImages::LargeImages();
        const auto bar = [this](const QString& name, const QString& caption, const QStringList& items, int image) {
            TNLBar* b = m_bars.AddBar(name, caption);
            for (const QString& i : items) {
                TNLBarItem* item = m_bars.AddItem(TNLBarItemKind::LargeButton, {}, i);
                item->SetImageIndex(image);
                item->SetLargeImageIndex(image);
                b->AddLink(item);
            }
        };
        bar(u"tbView"_s, u"Ansicht"_s, {u"Vergrößern"_s, u"Verkleinern"_s, u"Einpassen"_s}, 1);
        bar(u"tbCamera"_s, u"Kamera"_s, {u"Oben"_s, u"Vorne"_s, u"Isometrie"_s}, 8);
        bar(u"tbCut"_s, u"Schnitt"_s, {u"Schnitt an"_s, u"Schnitt aus"_s}, 5);
        m_handler = std::make_unique<TNLChildBarHandler>(&m_bars);
        m_handler->Register(u"tbView"_s, u"Ansicht"_s);
        m_handler->Register(u"tbCamera"_s, u"3D"_s, u"3D-Ansicht"_s, true);
        m_handler->Register(u"tbCut"_s, u"3D"_s, u"3D-Ansicht"_s);
        auto* l = new QLabel(u"3D-Ansicht des Verteilers"_s, this);
        l->move(20, 20);
    }
    ~TMergeView() override { m_handler.reset(); }
    void updMain() override
    {
        if (Data())
            m_handler->Merge();
        else
            m_handler->Unmerge();
    }
    bool IsMerged() const { return m_handler->IsMerged(); }

private:
    TNLBarManager m_bars;
    std::unique_ptr<TNLChildBarHandler> m_handler;
};

void Shoot(QWidget& w, const QString& name)
{
    FormTest::Settle();
    const QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_s)));
}

class MainFormScreenshotTest : public FormTest {
protected:
    MainFormScreenshotTest()
    {
        Gamma = Appl->FileHandler().RegisterFileClass(
            u"Verteiler 3D"_s, u"neu"_s, u"*.kpc"_s, &TypeOf<TNLCustomObject>(), ViewClassOf<TMergeView>(),
            {TNLFileClassOption::foNew, TNLFileClassOption::foOpen, TNLFileClassOption::foSave,
             TNLFileClassOption::foClose});
        Attach(Form);
        Form.resize(1100, 680);
        Form.show();
        Settle();
    }
    TNLFileClass* Gamma = nullptr;
    TfrmdxRibbonBackstageFileHandler Form;
};

TEST_F(MainFormScreenshotTest, ThreeDocumentsWithAMergedContextTab)
{
    for (const QString& n : {u"Projekt Nord.kpa"_s, u"Heizkreis.kpb"_s, u"Verteiler HK1.kpc"_s})
        Form.DoOpenFile(WriteDoc(n));
    Settle();
    ASSERT_EQ(Form.tcMain()->TabCount(), 3);
    auto* view = dynamic_cast<TMergeView*>(Form.CurrentView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsMerged());
    TNLRibbon* ribbon = Form.dxRibbon1();
    ASSERT_NE(ribbon->FindTab(u"3D"_s), nullptr);
    EXPECT_EQ(ribbon->ActiveTab(), ribbon->FindTab(u"3D"_s));
    ASSERT_EQ(ribbon->ContextCount(), 1);
    EXPECT_EQ(Form.RibbonWidget()->TabPlaces().size(), 3u);
    Shoot(Form, u"mainform-three-documents"_s);

    // Another document: the frame unmerges, the context tab goes out of sight.
    Form.tcMain()->TabBar()->setCurrentIndex(0);
    Settle();
    EXPECT_FALSE(view->IsMerged());
    EXPECT_FALSE(ribbon->FindTab(u"3D"_s)->Visible);
    EXPECT_EQ(ribbon->ActiveTab(), ribbon->FindTab(u"Start"_s));
    Shoot(Form, u"mainform-first-document"_s);
}

TEST_F(MainFormScreenshotTest, BackstageOpenPage)
{
    for (const QString& n : {u"Projekt Nord.kpa"_s, u"Heizkreis.kpb"_s, u"Verteiler HK1.kpc"_s})
        Form.DoOpenFile(WriteDoc(n));
    Settle();
    Form.RibbonWidget()->ApplicationButton()->click();
    Form.BackstageView->SetActiveTab(Form.bvtsOpen);
    Settle();
    EXPECT_TRUE(Form.BackstageView->IsOpen());
    EXPECT_EQ(Form.BackstageView->geometry(), Form.centralWidget()->geometry());
    Shoot(Form, u"backstage-open"_s);
    Form.bvgLocationMain->ClickItem(Form.bvgiLocationComputerTab);
    Shoot(Form, u"backstage-open-computer"_s);
    Form.BackstageView->SetActiveTab(Form.bvtsNew);
    Shoot(Form, u"backstage-new"_s);
}

} // namespace

} // namespace mainformscreenshottest
