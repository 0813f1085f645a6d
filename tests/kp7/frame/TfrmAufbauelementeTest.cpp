// The build-up element view on a distributor planned on the demo database: the grid, the
// gallery insert, moving and copying by dragging, the title editor and the templates.

#include "kp7/frame/TfrmAufbauelemente.h"

#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "kp7/data/KP7Fixtures.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/frame/TdlgElementVorlagen.h"
#include "kp7/frame/TdlgTextEditHInt.h"
#include "tdb40/TDB40File.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLBitmapDragObject.h"
#include "nlib/ui/TNLGallery.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace nlib;
using namespace kp7;
using k40::Tk40AufbauTyp;

namespace tfrmaufbauelementetest {
namespace {

void Shoot(QWidget& widget, const QString& name)
{
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
}

void RunPosted()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

/// A distributor module of a project on the demo database, its first section holding the
/// primary nozzles the test asks for, and the view on it at a fixed size.
class AufbauView : public test::KP7DemoTDBFixture {
protected:
    AufbauView()
    {
        file = std::make_unique<TNLOwner>();
        file->SetSubOwner(TDB());
        project = new Tkp7Project(file.get());
        k40::Tk40Modul* modul = project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        verteiler = dynamic_cast<Tkp7Verteiler*>(modul->Product());
    }
    ~AufbauView() override
    {
        view.reset();
        delete project;
        file.reset();
    }

    k40::Tk40VerAbschnittList* List() const
    {
        return dynamic_cast<k40::Tk40VerAbschnittList*>(verteiler->VerAbschnittList());
    }
    k40::Tk40VerAbschnitt* Section() const { return dynamic_cast<k40::Tk40VerAbschnitt*>(List()->GetAbschnitt(0)); }

    void AddNozzles(int n)
    {
        for (int i = 0; i < n; ++i)
            Section()->GetSVPrimaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
    }
    /// Elements of the kinds under the column's nozzle.
    void AddElements(int32_t col, std::initializer_list<Tk40AufbauTyp> typs)
    {
        k40::Tk40AufbauElementGrp* grp = List()->GetAufbauelementGrp(col);
        ASSERT_NE(grp, nullptr);
        for (Tk40AufbauTyp t : typs)
            static_cast<k40::TK40AufbauElement*>(grp->ElementList()->Add())->SetAufbauTyp(t);
        List()->InvalidateAufbauelementeGraphic();
    }
    /// The element kinds of the column, top down.
    std::vector<Tk40AufbauTyp> Column(int32_t col) const
    {
        std::vector<Tk40AufbauTyp> r;
        if (k40::Tk40AufbauElementGrp* grp = List()->GetAufbauelementGrp(col))
            for (int32_t i = 0; i < grp->GetAufbauElementCount(); ++i)
                r.push_back(grp->GetAufbauElement(i)->GetAufbauTyp());
        return r;
    }

    void Show()
    {
        view = std::make_unique<TfrmAufbauelemente>();
        view->resize(800, 500);
        view->show();
        view->SetData(verteiler);
        RunPosted();
        view->PaintView();
    }
    /// The device centre of a cell.
    QPoint Cell(int32_t col, int32_t row) const
    {
        const TNLRect2d r = view->CellDeviceRect(col, row);
        return QPoint(int((r.Left + r.Right) / 2), int((r.Top + r.Bottom) / 2));
    }
    /// The device point of the nozzle band in the column.
    QPoint Band(int32_t col) const
    {
        const TNLPoint2d p = view->Painter()->WorldMatrix() * TNLPoint2d(col * 100.0 + 50, -40);
        return QPoint(int(p.X), int(p.Y));
    }
    QWidget* Box() const { return view->PaintBox1; }

    std::unique_ptr<TNLOwner> file;
    Tkp7Project* project = nullptr;
    Tkp7Verteiler* verteiler = nullptr;
    std::unique_ptr<TfrmAufbauelemente> view;
};

TEST_F(AufbauView, ShowsTheGridOfARealDistributor)
{
    ASSERT_NE(verteiler, nullptr);
    ASSERT_NE(List(), nullptr);
    ASSERT_NE(Section(), nullptr);
    AddNozzles(4);
    EXPECT_EQ(List()->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}), 4);
    AddElements(0, {Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL});
    AddElements(2, {Tk40AufbauTyp::MischerLi});
    Show();
    EXPECT_EQ(view->Verteiler(), verteiler);
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmSelect);
    Shoot(*view, u"aufbau_grid"_qs);
}

} // namespace
} // namespace tfrmaufbauelementetest
