// The ends of the real double chamber on the demo database, drawn and cut as the planner
// and the workshop see them.

#include "k40/K40Fixtures.h"
#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/TK40FertProfilzuschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "tdb40/types/K40SuperValues.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "ModelChange.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

class K40DoppelkammerEnde : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

/// The extent in X of what is drawn for a node, without the layers of the nodes below it
/// (a section chamber's ends).
void XVon(nlib::TNLGraphicElement* AElement, const nlib::TObject* AData, bool AInnen, double& AX0, double& AX1)
{
    auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(AElement);
    if (g && g->Data() && g->Data() != AData && AInnen)
        return;
    const bool innen = AInnen || (g && g->Data() == AData);
    if (g) {
        for (int32_t i = 0; i < g->Count(); ++i)
            XVon(g->GetGraphic(i), AData, innen, AX0, AX1);
    } else if (innen) {
        const nlib::TNLRect2d r = AElement->OuterRect();
        AX0 = std::min({AX0, r.Left, r.Right});
        AX1 = std::max({AX1, r.Left, r.Right});
    }
}

std::pair<double, double> XVon(nlib::TNLGraphicGroup* ADrawing, const nlib::TObject* AData)
{
    double x0 = 1e9, x1 = -1e9;
    XVon(ADrawing, AData, false, x0, x1);
    EXPECT_LE(x0, x1) << "nothing drawn";
    return {x0, x1};
}

// Each chamber of the real double chamber closed by its own cap at both ends: the cap is as
// thick in the front view as from above and in the cut list, and the chamber's profile is
// drawn up to it, so the chamber's colour reaches the cap.
TEST_F(K40DoppelkammerEnde, EveryViewAndTheCutListGiveTheSingleCapOneThickness)
{
    for (const QString& name : {u"DK-1"_s, u"DK-2"_s, u"DK-3"_s}) {
        SCOPED_TRACE(name.toStdString());
        Tk40Verteiler* p = RealVerteiler(modul, tdb40::TVerteilerTyp::vtDoppelkammer, name);
        ASSERT_NE(p, nullptr);
        Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
        const double L = a->GetSVLaenge()->TypedValue();
        const std::unique_ptr<nlib::TNLGraphicGroup> vorneBild(p->CreateGraphic2D(nlib::TNLSight::Front, p->GetDocumentParts()));
        const std::unique_ptr<nlib::TNLGraphicGroup> obenBild(p->CreateGraphic2D(nlib::TNLSight::Above, p->GetDocumentParts()));
        nlib::TNLGraphicGroup* vorne = vorneBild.get();
        nlib::TNLGraphicGroup* oben = obenBild.get();
        ASSERT_TRUE(vorne && oben);
        modul.AusgabeGrp()->Clear();
        TK40FertProfilzuschnitt* zuschnitt = modul.AusgabeGrp()->AusgabeFertigung()->Profilzuschnitt();
        ASSERT_EQ(zuschnitt->GetCount(), 2);
        for (int32_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            Tk40AbschnKammer* ak = a->GetAbschnKammerList()->GetListItem(k);
            auto* links = dynamic_cast<Tk40AbschnKammerEndeEndbodenVerDK*>(ak->EndeLinks());
            auto* rechts = dynamic_cast<Tk40AbschnKammerEndeEndbodenVerDK*>(ak->EndeRechts());
            ASSERT_TRUE(links && rechts);
            ASSERT_EQ(links->GetSVEndbodenDoppelkTyp()->TypedValue(), tdb40::Tk40EndbodenDoppelkTyp::Einzel);
            ASSERT_EQ(rechts->GetSVEndbodenDoppelkTyp()->TypedValue(), tdb40::Tk40EndbodenDoppelkTyp::Einzel);
            ASSERT_NE(links->CalcEndboden(), nullptr);
            // The cap's plate: what it adds to the chamber.
            const double d = links->CalcEndboden()->Wandst();
            ASSERT_GT(d, 0);
            EXPECT_DOUBLE_EQ(links->CalcEndboden()->Offset(), d);
            EXPECT_DOUBLE_EQ(links->GetSVEndbodenDicke()->TypedValue(), d);
            EXPECT_DOUBLE_EQ(rechts->GetSVEndbodenDicke()->TypedValue(), d);
            for (nlib::TNLGraphicGroup* bild : {vorne, oben}) {
                SCOPED_TRACE(bild == vorne ? "front" : "above");
                const auto [l0, l1] = XVon(bild, links);
                EXPECT_NEAR(l0, 0, 1e-9);
                EXPECT_NEAR(l1, d, 1e-9);
                const auto [r0, r1] = XVon(bild, rechts);
                EXPECT_NEAR(r0, L - d, 1e-9);
                EXPECT_NEAR(r1, L, 1e-9);
                // The chamber's profile, in its colour, from cap to cap.
                const auto [k0, k1] = XVon(bild, p->GetKammerList()->GetListItem(k)->GetSVCalcProfil()->Action());
                EXPECT_NEAR(k0, d, 1e-9);
                EXPECT_NEAR(k1, L - d, 1e-9);
            }
            // The workshop cuts the profile between the caps.
            TK40FertKammerVerbund* kette = zuschnitt->GetListItem(k);
            ASSERT_EQ(kette->GetCount(), 1);
            EXPECT_DOUBLE_EQ(kette->GetKammerSchnittIntf(0)->GetOffset(), -d);
            EXPECT_DOUBLE_EQ(kette->GetGesamtLaenge(), L - 2 * d);
        }
        modul.Delete(modul.GetCount() - 1);
    }
}

} // namespace
} // namespace k40::test
