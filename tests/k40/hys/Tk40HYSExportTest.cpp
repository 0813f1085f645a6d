// The separator's drawings leave the program as files that outside readers take: the front view
// with its dimensions as DXF (read with ezdxf), the 3-D model as STL (read with numpy-stl), for
// a square and a round separator with both nozzle tubes on the demo database.

#include "k40/K40Fixtures.h"
#include "ToolRunner.h"

#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSDuesenrohr.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "ModelChange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using namespace tdb40;
using P = Tk40GraphicPart;

/// python3 with the script and the arguments; its output or the failure.
QString HYSPython(const QString& AScript, const QStringList& AArgs)
{
    // Warnings are silenced so they can't mix with the result, and the trailing newline is trimmed
    // so a split gives exact fields. AArgs reach the script as sys.argv[1] onwards. A failure
    // comes back as text too, so the callers check the number of fields before they use them.
    return kp7test::RunTool(u"/usr/bin/python3"_s, QStringList{u"-W"_s, u"ignore"_s, u"-c"_s, AScript} + AArgs).trimmed();
}

class K40HYSExport : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        // Ends any earlier Occ instance, so the one made below starts with this test's own media
        // directory, whose BREP folder is created first.
        nlib::ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        // The separators go before Occ is shut down, so anything they hold from it can still be
        // released.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        nlib::ClearUserBrushes();
        nlib::ShutdownOcc();
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    /// A separator of the kind (its first definition) with a tube at either end.
    Tk40HYS* MitRohren(THYSTyp ATyp)
    {
        auto* p = modul.AddChild<Tk40HYS>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.All().toStdString();
        // The kind is changed on its own first, as it decides the definition; the tubes are then
        // created in a second change by naming their classes.
        EXPECT_TRUE(Change([&] { p->GetSVHYSTyp()->SetTypedValue(ATyp); })) << dialog.All().toStdString();
        EXPECT_TRUE(Change([&] {
            p->SVDuesenrohrOben()->SetObjectClass(&nlib::TypeOf<Tk40HYSDuesenrohrOben>());
            p->SVDuesenrohrUnten()->SetObjectClass(&nlib::TypeOf<Tk40HYSDuesenrohrUnten>());
        })) << dialog.All().toStdString();
        EXPECT_NE(p->GetDuesenrohrOben(), nullptr);
        EXPECT_NE(p->GetDuesenrohrUnten(), nullptr);
        return p;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    // Separate directories for the library's media and the exported files; both are removed from
    // disk when the fixture is destroyed.
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(K40HYSExport, TheFrontViewAsDxfStandsUprightWithItsDimensionsAndTheModelAsStlStandsOnItsFoot)
{
    for (THYSTyp typ : {THYSTyp::hysVierkant, THYSTyp::hysRund}) {
        SCOPED_TRACE(int(typ));
        Tk40HYS* p = MitRohren(typ);
        ASSERT_EQ(p->GetSVHYSTyp()->TypedValue(), typ);
        const double laenge = p->GetSVGesamtLaenge()->TypedValue();
        const double breite = p->HYSDef()->Breite();

        // The front view, vessel, nozzles and tubes, once without and once with the dimensions
        // over the connections. The DXF carries lines only (no texts), so the dimensions show as
        // more lines.
        const auto dxfLesen = [&](bool AMasse) {
            Tk40GraphicParts teile;
            for (P t : {P::HYS, P::Kammer, P::Stutzen, P::DuesenrohrOben, P::DuesenrohrUnten})
                teile.Include(t);
            if (AMasse)
                teile.Include(P::StuDim);
            nlib::TNLGraphicGroup* zeichnung = p->GetGraphic2D(nlib::TNLSight::Front, teile);
            EXPECT_NE(zeichnung, nullptr);
            // Two names, so the plain drawing isn't overwritten by the one with dimensions.
            const QString dxf = m_dir.filePath(AMasse ? u"weiche-masse.dxf"_s : u"weiche.dxf"_s);
            QFile out(dxf);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            // EXPECT doesn't stop the lambda, so a missing drawing has to be skipped here; the
            // file then stays empty and the reader's failure shows up in the field count.
            if (zeichnung)
                zeichnung->SaveAsDXF(&out, u"KORplan"_s, nlib::MetafileStyleSheet(), nlib::TNLRect2d{});
            // Closed before the script runs, so the whole drawing is on disk when it is read.
            out.close();
            // Width, height and the number of lines of the model space, blocks resolved.
            return HYSPython(u"import sys, ezdxf\n"
                             "from ezdxf import bbox\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "assert not doc.audit().has_errors\n"
                             "msp = doc.modelspace()\n"
                             "def walk(entities):\n"
                             "    for e in entities:\n"
                             "        if e.dxftype() == 'INSERT':\n"
                             "            yield from walk(e.virtual_entities())\n"
                             "        else:\n"
                             "            yield e\n"
                             "b = bbox.extents(msp)\n"
                             "n = sum(1 for e in walk(msp) if e.dxftype() == 'LINE')\n"
                             "print('%.1f %.1f %d' % (b.extmax.x - b.extmin.x, b.extmax.y - b.extmin.y, n))"_s,
                             {dxf})
                .split(u' ');
        };
        const QStringList ohne = dxfLesen(false);
        const QStringList mit = dxfLesen(true);
        // An audit error ends the script before it prints its three numbers, so this check also
        // covers the validity of the DXF.
        ASSERT_EQ(ohne.size(), 3) << ohne.join(u' ').toStdString();
        ASSERT_EQ(mit.size(), 3) << mit.join(u' ').toStdString();
        // Upright: as tall as the vessel is long, narrower than that.
        EXPECT_GE(ohne[1].toDouble(), laenge - 1) << ohne.join(u' ').toStdString();
        EXPECT_LT(ohne[0].toDouble(), ohne[1].toDouble()) << ohne.join(u' ').toStdString();
        // A lower bound, since nozzles may reach beyond the vessel's own width; the 1 leaves room
        // for rounding and the single decimal printed.
        EXPECT_GE(ohne[0].toDouble(), breite - 1) << ohne.join(u' ').toStdString();
        // Strictly more, because equal counts would mean the dimensions added nothing.
        EXPECT_GT(mit[2].toInt(), ohne[2].toInt()) << ohne.join(u' ').toStdString() << " / " << mit.join(u' ').toStdString();

        // The model: the vessel along Z, standing at its foot.
        nlib::TOCC_Document* doc = p->GetGraphic3D();
        ASSERT_NE(doc, nullptr);
        const QString stl = m_dir.filePath(u"weiche.stl"_s);
        doc->Save(stl, nlib::TOCC_FileType::STL);
        ASSERT_TRUE(QFile::exists(stl));
        // Prints the bounding box of all triangles as minimum and maximum per axis, so differences
        // of neighbouring fields give the extents: fields 4 and 5 are the Z range.
        const QString box = HYSPython(u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                                      "print('%.1f %.1f %.1f %.1f %.1f %.1f' % (m.x.min(), m.x.max(), m.y.min(), m.y.max(),"
                                      " m.z.min(), m.z.max()))"_s,
                                      {stl});
        const QStringList z = box.split(u' ');
        ASSERT_EQ(z.size(), 6) << box.toStdString();
        const double dx = z[1].toDouble() - z[0].toDouble();
        const double dy = z[3].toDouble() - z[2].toDouble();
        const double dz = z[5].toDouble() - z[4].toDouble();
        EXPECT_GE(dz, laenge - 1) << box.toStdString();
        EXPECT_LT(dx, dz) << box.toStdString();
        EXPECT_LT(dy, dz) << box.toStdString();
        // A round vessel is exported as flat triangles, whose box can be slightly smaller than the
        // true diameter; the 1 leaves room for that. Taking the smaller of the two directions
        // makes the check hold for both.
        EXPECT_GE(std::min(dx, dy), breite - 1) << box.toStdString();

        // Empties the module so the next kind starts with a single separator of its own; the files
        // of this round are overwritten.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40HYSExport, ATextTurnedUpsideDownIsReadFromBelowWithItsTopAndBottomExchanged)
{
    Tk40HYS* p = MitRohren(THYSTyp::hysVierkant);
    // Angle and alignment before and after the drawing is made. A text that would stand at 181°
    // ends at 0, not at 181 − 180 = 1, and its top and bottom alignment change places; at 178.5°
    // both stay as they are.
    struct Fall {
        double Winkel;
        nlib::TNLAlign Align;
        double WinkelDanach;
        nlib::TNLAlign AlignDanach;
    };
    // Turned by the drawing's 90°: 91° becomes 181° and is set back, 88.5° becomes 178.5° and stays.
    const Fall faelle[] = {
        {91, nlib::TNLAlign::aCenterTop, 0, nlib::TNLAlign::aCenterBottom},
        {91, nlib::TNLAlign::aCenterBottom, 0, nlib::TNLAlign::aCenterTop},
        {88.5, nlib::TNLAlign::aCenterTop, 178.5, nlib::TNLAlign::aCenterTop},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Winkel);
        nlib::TNLGraphicGroup wurzel;
        tdb40::Tk40GraphicData2D d;
        d.Clear();
        d.Sight = nlib::TNLSight::Front;
        d.Parts.Include(P::HYS);
        d.Kammer = wurzel.AddGroup();
        d.Measure = wurzel.AddGroup();
        // Placed in the dimension group by hand before the drawing is made, because MakeGraphic2D
        // turns what that group already holds. Of the parts, the vessel alone is asked for, so no
        // dimensions are requested beside this text.
        auto* text = new nlib::TNLTextGraphic();
        text->SetText(u"1200"_s);
        text->SetAngleDeg(f.Winkel);
        text->SetAlign(f.Align);
        d.Measure->Add(text);
        p->MakeGraphic2D(d);
        // Maps equal directions onto one value before comparing, so −181.5 counts as 178.5.
        EXPECT_NEAR(std::fmod(text->AngleDeg() + 360, 360), f.WinkelDanach, 1e-4);
        EXPECT_EQ(text->Align(), f.AlignDanach);
    }
}

} // namespace
} // namespace k40::test
