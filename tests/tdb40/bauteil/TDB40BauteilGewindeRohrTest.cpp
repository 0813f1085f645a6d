// The threaded tubes: thread dimension, drawing with the thread at the top end, the threaded
// 3-D assembly, the legacy thread reference and the list named by material.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOutsideThreadTubePart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

class GewindeRohrTest : public BauteilTest {
protected:
    TBauGewindeRohr* NewGewindeRohr()
    {
        auto* list = m_db.Grp().List<TBauGewindeRohrLinkList>();
        if (!list)
            list = m_db.Grp().AddList<TBauGewindeRohrLinkList>();
        TBauGewindeRohr* r = list->Add();
        r->SetArtikelNr(u"G1"_s);
        r->SetWandst(3.2);
        return r;
    }
    TGewindeDimension* Gewinde() const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(0);
    }
};

TEST_F(GewindeRohrTest, WithoutThreadThePlainTubeAndAnEmptyAssembly)
{
    TBauGewindeRohr* r = NewGewindeRohr();
    r->SetDurchm(33.7);
    EXPECT_EQ(r->GewindeName(), QString());
    EXPECT_EQ(r->GetMeasurementTitle(), Format(u"Ø %.2f x %.2f", {33.7, 3.2}));
    EXPECT_EQ(r->GetTypTitle(), u"Gewinderohr"_s);
    EXPECT_EQ(r->GetBauteilTyp(), Tk40BauteilTyp::Rhr_GewindeRohr);
    std::unique_ptr<TOCC_Node> part(r->CreatePart(400));
    auto* assembly = dynamic_cast<TOCC_Assembly*>(part.get());
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->GetCount(), 0);
    std::unique_ptr<TNLGraphicGroup> g(r->GetGraphic(TNLSight::Front, 400.0, 10));
    EXPECT_EQ(g->Count(), 2);
}

TEST_F(GewindeRohrTest, TheThreadGivesDiameterTitleDrawingAndPart)
{
    TGewindeDimension* dim = Gewinde();
    TBauGewindeRohr* r = NewGewindeRohr();
    r->SetDurchm(50);
    r->DimLink()->SetTypedObject(dim);
    EXPECT_DOUBLE_EQ(r->GetDurchm(), dim->Durchm());
    EXPECT_EQ(r->GetMeasurementTitle(), dim->GetName() + Format(u" Ø %.2f x %.2f", {dim->Durchm(), 3.2}));
    EXPECT_EQ(r->DimWert(), dim->Wert());

    // The thread sits at the top end in side views, unmoved from above.
    std::unique_ptr<TNLGraphicGroup> front(r->GetGraphic(TNLSight::Front, 400.0, 10));
    ASSERT_EQ(front->Count(), 3);
    std::unique_ptr<TNLGraphicGroup> thread(dim->GetGraphicAussen(TNLSight::Front));
    const TNLRect2d moved = front->GetGraphic(2)->OuterRect();
    const TNLRect2d alone = thread->OuterRect();
    EXPECT_NEAR(moved.Top, alone.Top + 400, 1e-9);
    EXPECT_NEAR(moved.Bottom, alone.Bottom + 400, 1e-9);
    std::unique_ptr<TNLGraphicGroup> above(r->GetGraphic(TNLSight::Above, 400.0, 10));
    ASSERT_EQ(above->Count(), 3);
    std::unique_ptr<TNLGraphicGroup> threadAbove(dim->GetGraphicAussen(TNLSight::Above));
    EXPECT_NEAR(above->GetGraphic(2)->OuterRect().Top, threadAbove->OuterRect().Top, 1e-9);

    std::unique_ptr<TOCC_Node> part(r->CreatePart(400));
    auto* assembly = dynamic_cast<TOCC_Assembly*>(part.get());
    ASSERT_NE(assembly, nullptr);
    ASSERT_EQ(assembly->GetCount(), 2);
    auto* tube = dynamic_cast<TOutsideThreadTubePart*>(assembly->GetItem(0));
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->GetParam(1), dim->Durchm());
    EXPECT_EQ(tube->GetParam(2), 400);
    EXPECT_EQ(tube->GetParam(3), 3.2);
    EXPECT_EQ(tube->GetParam(4), dim->NutzbareGewindeLaenge());
    EXPECT_EQ(tube->GetParam(5), 0.0625);
    EXPECT_NE(dynamic_cast<TThreadPart*>(assembly->GetItem(1)), nullptr);
    EXPECT_EQ(std::unique_ptr<TOCC_Node>(r->CreatePart(0.0))->GetCount(), 0);

    r->SetDurchm(40);
    EXPECT_EQ(r->DimLink()->TypedObject(), nullptr);
}

TEST_F(GewindeRohrTest, TheListIsNamedByItsMaterial)
{
    EXPECT_EQ(TBauGewindeRohrLinkList(nullptr, TWerkstoffTyp::wsStahl).GetName(), u"Gewinderohr DIN 2440"_s);
    EXPECT_EQ(TBauGewindeRohrLinkList(nullptr, TWerkstoffTyp::wsEdelstahl).GetName(), u"Rohr zum Gewindeschneiden"_s);
    EXPECT_EQ(TBauGewindeRohrLinkList(nullptr, TWerkstoffTyp::wsNone).GetName(), QString());
}

TEST_F(GewindeRohrTest, TheLegacyThreadComesFromGewindeIDOrElseDimensionID)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(u"export.xml"_s);
    const auto entry = [](int id, const QString& refs) {
        return u"<E Path=\"\\G\" ID=\"%1\"><FEPAID>G%1</FEPAID><WerkstoffID>0</WerkstoffID>"
               u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
               u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
               u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
               u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>1</Gewicht><D>33,7</D><s>3,2</s>%2</E>\n"_s.arg(id)
            .arg(refs);
    };
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"
                 u"<E Path=\"\\Grunddaten\\Dimensionen\\Rohr\" ID=\"10\"><Dim>25</Dim><RohrD>33,7</RohrD><MinAbst>80</MinAbst>"
                 u"<Dichtungsitz>1</Dichtungsitz><Nutbreite>8</Nutbreite><Nuttiefe>1,6</Nuttiefe><MinWandstaerke>2,9</MinWandstaerke></E>\n"
                 u"<E Path=\"\\Grunddaten\\Dimensionen\\Gewinde\" ID=\"11\"><Dim>25</Dim><RohrD>33,2</RohrD><MinAbst>60</MinAbst>"
                 u"<Name>R 1</Name><D>33,249</D><D1>30,291</D1><D2>31,77</D2><P>2,309</P><H1>1,479</H1></E>\n"_s
                 + entry(20, u"<GewindeID>11</GewindeID>"_s) + entry(21, u"<DimensionID>11</DimensionID>"_s)
                 + entry(22, u"<GewindeID>10</GewindeID>"_s) + u"</TDB30>\n"_s)
                    .toUtf8());
    }
    TTDB30ImportHandler h(&m_db.Doc(), name);
    m_db.Root().BasicGrp()->DimensionGrp()->TDB30Import(h);
    auto* list = m_db.Grp().AddList<TBauGewindeRohrLinkList>();
    h.Import(list, uR"(\G)"_s);
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetListItem(0)->GewindeName(), u"R 1"_s);
    EXPECT_EQ(list->GetListItem(1)->GewindeName(), u"R 1"_s) << "only the dimension reference";
    EXPECT_EQ(list->GetListItem(2)->DimLink()->TypedObject(), nullptr) << "a tube dimension is no thread";
}

} // namespace
} // namespace tdb40::test
