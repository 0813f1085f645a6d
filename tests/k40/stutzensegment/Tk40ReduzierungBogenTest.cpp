// The reducer and bend segments of a nozzle on distributors of the demo database: their
// catalogue actions, lengths, outreach and the placement of their ends.

#include "k40/K40Fixtures.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/calculate/Tk40CalcBogen.h"
#include "k40/calculate/Tk40CalcReduzierung.h"
#include "k40/calculate/Tk40CalcRohr.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/Tk40Position3D.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

/// The real distributor of the demo database, of which the test sets the insulation thickness
/// the bends read (the insulation's own rules are its tests').
class SegmentVerteiler : public Tk40Verteiler {
    NL_OBJECT(SegmentVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;

    void ValidateIsolierDicke(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVIsolierDicke()->SetTypedValue(Isolierung);
        AValid = true;
    }
    double Isolierung = 0;
};

/// A test nozzle whose bend mode, connection offset and overhang and target length after the
/// reducer are what the test sets, with a reducer after the connection when asked.
class SegmentStutzen : public TestStutzen {
    NL_OBJECT(SegmentStutzen, TestStutzen)
public:
    using TestStutzen::TestStutzen;
    void ValidateBogenMode(nlib::TNLSuperValue*, bool& AValid) override { AValid = true; }
    void ValidatePostReduzierSegment(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<nlib::TNLObjectSuperValue*>(ASender)->SetObjectClass(
            MitReduzierung ? &nlib::TypeOf<Tk40VierkantPostReduzierSegment>() : nullptr);
        AValid = true;
    }
    void ValidateSollPostReduzLaenge(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVSollPostReduzLaenge()->SetTypedValue(SollPost);
        AValid = true;
    }
    void ValidateAnschlussOffset(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVAnschlussOffset()->SetTypedValue(Offset);
        AValid = true;
    }
    void ValidateAnschlussUeberstand(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVAnschlussUeberstand()->SetTypedValue(Ueberstand);
        AValid = true;
    }

    bool MitReduzierung = false;
    double SollPost = 0;
    double Offset = 0;
    double Ueberstand = 0;
};

NL_REGISTER_CLASS(SegmentVerteiler, "K40ReduzierungBogenTest") {}
NL_REGISTER_CLASS(SegmentStutzen, "K40ReduzierungBogenTest") {}

namespace {

using nlib::TNLMatrix3D;
using nlib::TNLPoint3D;
using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::Tk40BogenMode;
using tdb40::Tk40ReduzierungMode;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;
using tdb40::TWerkstoffTyp;

/// The point in the frame of the matrix (its rows are the local axes, the fourth its origin).
TNLPoint3D Lokal(const TNLMatrix3D& frame, const TNLPoint3D& p)
{
    const double dx = p.X - frame.m41, dy = p.Y - frame.m42, dz = p.Z - frame.m43;
    return {dx * frame.m11 + dy * frame.m12 + dz * frame.m13, dx * frame.m21 + dy * frame.m22 + dz * frame.m23,
            dx * frame.m31 + dy * frame.m32 + dz * frame.m33};
}

TNLPoint3D Ursprung(const TNLMatrix3D& m) { return TNLPoint3D(0, 0, 0) * m; }

/// The nozzle parameters of the bend, set for a test and put back after it.
class BogenParameter {
public:
    explicit BogenParameter(tdb40::TTDB40StutzenParamGrp* AParam)
        : p(AParam), daemmung(p->BogenDaemmung()), max(p->BogenDaemmungMax()), round(p->BogenDaemmungRound()),
          abstand(p->BogenAbstandIso()), eindringung(p->BogenEindringungIso())
    {
    }
    ~BogenParameter()
    {
        p->SetBogenDaemmung(daemmung);
        p->SetBogenDaemmungMax(max);
        p->SetBogenDaemmungRound(round);
        p->SetBogenAbstandIso(abstand);
        p->SetBogenEindringungIso(eindringung);
    }
    tdb40::TTDB40StutzenParamGrp* p;

private:
    double daemmung, max, round, abstand, eindringung;
};

class K40ReduzierungBogen : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = modul.AddChild<SegmentVerteiler>();
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
        // Its own section made 1000 long by a top nozzle 400 from its start and the end
        // distance after it.
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(Abschnitt());
        ASSERT_NE(a, nullptr);
        const nlib::TypeInfo* klasse = nullptr;
        ASSERT_TRUE(a->GetStutzenClass(tdb40::Tk40StutzenListMode::Primary, klasse) && klasse);
        ASSERT_TRUE(Change([&] {
            a->GetSVPrimaryList()->Insert(0, klasse);
            Tk40AbstandStutzenList* row = a->GetPrimaryList();
            row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
            row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(600);
        })) << Seen();
        ASSERT_DOUBLE_EQ(Abschnitt()->GetSVLaenge()->TypedValue(), 1000);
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
    Tk40Abschnitt* Abschnitt() const { return p->GetAbschnittList()->GetAbschnitt(0); }
    SegmentStutzen* S() const { return static_cast<SegmentStutzen*>(Abschnitt()->GetExtraList()->GetListItem(0)); }

    /// A nozzle on the side whose end piece starts with the diameter.
    SegmentStutzen* Neu(TNLSide side, double durchm, const std::function<void(SegmentStutzen*)>& setup)
    {
        EXPECT_TRUE(Change([&] {
            auto* s = static_cast<SegmentStutzen*>(Abschnitt()->GetSVExtraList()->Add(&TypeOf<SegmentStutzen>()));
            s->SVVerteilerSeite()->SetTypedValue(side);
            s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
            s->SVRelX()->SetTypedValue(500);
            setup(s);
        })) << Seen();
        EXPECT_TRUE(Change([&] {
            S()->Abschluss()->DurchmA = durchm;
            S()->Abschluss()->WandstA = 3.6;
            S()->Abschluss()->SVDurchmA()->SetIsChanged(true);
            S()->Abschluss()->SVWandstA()->SetIsChanged(true);
        })) << Seen();
        return S();
    }
    /// Asks the nozzle's test-set values again.
    bool Neuberechnen(const std::function<void(SegmentStutzen*)>& change)
    {
        return Change([&] {
            change(S());
            S()->GetSVSollPostReduzLaenge()->SetIsChanged(true);
            S()->GetSVAnschlussOffset()->SetIsChanged(true);
            S()->GetSVAnschlussUeberstand()->SetIsChanged(true);
        });
    }

    RecordingMessageDialog dialog;
    TestModul modul;
    SegmentVerteiler* p = nullptr;
};

// Way 3 takes the large end nearest to the wanted one and, among reducers as near, the one
// with the larger small end; way 2 takes the first within both windows; nothing fits: 261.
TEST_F(K40ReduzierungBogen, TheReducerCalculationFindsByOneDiameterOrByBothWindows)
{
    tdb40::TBauReduzierungKonzLinkList* liste =
        TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->RohrFormteileGrp()->ReduzierungKonzList();
    ASSERT_GT(liste->GetCount(), 2);
    // The demo catalogue narrows each size by one and by two sizes: both share their large end.
    auto* erster = dynamic_cast<tdb40::TBauReduzierung*>(liste->GetItem(liste->GetCount() - 1));
    ASSERT_NE(erster, nullptr);
    const double d1 = erster->Durchm();
    double groessterD2 = 0;
    int32_t gleiche = 0;
    for (int32_t i = 0; i < liste->GetCount(); ++i)
        if (auto* r = dynamic_cast<tdb40::TBauReduzierung*>(liste->GetItem(i)); r && r->Durchm() == d1) {
            groessterD2 = std::max(groessterD2, r->Durchm2());
            ++gleiche;
        }
    ASSERT_EQ(gleiche, 2);
    TestModul m;
    m.SetTDB(TDB());
    auto* product = m.AddChild<SegmentVerteiler>();
    Tk40CalcReduzierung weg3(product, TWerkstoffTyp::wsStahl, Tk40ReduzierungMode::Konzentrisch, d1 - 0.2);
    weg3.Execute();
    ASSERT_NE(weg3.Reduzierung(), nullptr);
    EXPECT_EQ(weg3.Variante(), 3);
    EXPECT_DOUBLE_EQ(weg3.Durchm1(), d1);
    EXPECT_DOUBLE_EQ(weg3.Durchm2(), groessterD2);
    EXPECT_DOUBLE_EQ(weg3.Exzentrizitaet(), 0);
    EXPECT_DOUBLE_EQ(weg3.IstLaenge(), weg3.Reduzierung()->Laenge());
    RecordingArtikelHandler artikel;
    weg3.FillArtikelData(&artikel, u"Q"_s);
    ASSERT_EQ(artikel.Calls.size(), 2);
    EXPECT_EQ(artikel.Calls[0], u"AddArtikel(part, 1, Q, 0)"_s);
    EXPECT_TRUE(artikel.Calls[1].startsWith(u"AddRundschweissmaschineJob("_s));

    // An eccentric mode searches the eccentric reducers: their eccentricity is (D2 - D1) / 2.
    Tk40CalcReduzierung exz(product, TWerkstoffTyp::wsStahl, Tk40ReduzierungMode::Exzentrisch0, d1);
    exz.Execute();
    ASSERT_NE(exz.Reduzierung(), nullptr);
    EXPECT_EQ(&exz.Reduzierung()->ClassType(), &TypeOf<tdb40::TBauReduzierungExz>());
    EXPECT_DOUBLE_EQ(exz.Exzentrizitaet(), (exz.Durchm2() - exz.Durchm1()) / 2);

    Tk40CalcReduzierung weg2(product, TWerkstoffTyp::wsStahl, Tk40ReduzierungMode::Konzentrisch, groessterD2 + 0.5, d1 - 0.5,
                             1, 1);
    weg2.Execute();
    ASSERT_NE(weg2.Reduzierung(), nullptr);
    EXPECT_EQ(weg2.Variante(), 2);
    EXPECT_DOUBLE_EQ(weg2.Durchm2(), groessterD2);

    Tk40CalcReduzierung keine(product, TWerkstoffTyp::wsStahl, Tk40ReduzierungMode::Konzentrisch, groessterD2 + 5, d1, 1, 1);
    try {
        keine.Execute();
        ADD_FAILURE() << "no error";
    } catch (const nlib::ESVError& e) {
        EXPECT_EQ(e.ErrorID(), 261);
        EXPECT_EQ(e.Message(), u"Bauteil \"Reduzierung\" konnte nicht ermittelt werden."_s);
    }
    // Made without inputs it computes nothing.
    Tk40CalcReduzierung leer(product);
    EXPECT_NO_THROW(leer.Execute());
    EXPECT_EQ(leer.Reduzierung(), nullptr);
}

// After a square connection the tube fills the target length beyond the reducer, only above
// 3 mm; the modes list with their captions.
TEST_F(K40ReduzierungBogen, TheSquareReducerMakesItsTubeOnlyAbove3mm)
{
    Neu(TNLSide::Above, 88.9, [](SegmentStutzen* s) { s->MitReduzierung = true; });
    auto* red = dynamic_cast<Tk40VierkantPostReduzierSegment*>(S()->PostReduzierSegment());
    ASSERT_NE(red, nullptr) << Seen();
    QStringList modes;
    red->RTTI_Lookup_SVReduzierungMode(modes);
    EXPECT_EQ(modes, (QStringList{u"Konzentrisch"_s, u"Exzentrisch 0°"_s, u"Exzentrisch 90°"_s, u"Exzentrisch 180°"_s,
                                  u"Exzentrisch 270°"_s}));
    EXPECT_EQ(red->SVReduzierungMode()->TypedValue(), Tk40ReduzierungMode::Konzentrisch);
    ASSERT_NE(red->CalcReduzierung(), nullptr) << Seen();
    const double reduzierung = red->SVMinLaenge()->TypedValue();
    ASSERT_GT(reduzierung, 0);
    EXPECT_DOUBLE_EQ(red->SVDurchmA()->TypedValue(), red->CalcReduzierung()->Durchm2());
    for (const auto& [mehr, rohr] : {std::pair{3.0, false}, std::pair{3.1, true}, std::pair{-10.0, false}}) {
        SCOPED_TRACE(mehr);
        ASSERT_TRUE(Neuberechnen([&](SegmentStutzen* s) { s->SollPost = reduzierung + mehr; })) << Seen();
        red = static_cast<Tk40VierkantPostReduzierSegment*>(S()->PostReduzierSegment());
        EXPECT_DOUBLE_EQ(red->SVRohrLaenge()->TypedValue(), std::max(0.0, mehr));
        Tk40CalcRohr* calc = nullptr;
        ASSERT_TRUE(red->ValidGetCalcRohr(calc));
        EXPECT_EQ(calc != nullptr, rohr);
        EXPECT_NEAR(red->SVIstLaenge()->TypedValue(), reduzierung + (rohr ? mehr : 0), 1e-9);
        RecordingArtikelHandler artikel;
        red->FillArtikelData(&artikel);
        EXPECT_EQ(artikel.Calls.size(), 2);
    }
}

// End B of a reducer lies its length along the axis and its eccentricity across it, turned by
// the eccentric mode; on every side alike in the frame of the segment before.
TEST_F(K40ReduzierungBogen, TheReducersEndBFollowsTheEccentricModeOnEverySide)
{
    struct Fall {
        Tk40ReduzierungMode mode;
        double x, y; // multiples of the eccentricity
    };
    const Fall faelle[] = {
        {Tk40ReduzierungMode::Konzentrisch, 0, 0},   {Tk40ReduzierungMode::Exzentrisch0, 1, 0},
        {Tk40ReduzierungMode::Exzentrisch90, 0, 1},  {Tk40ReduzierungMode::Exzentrisch180, -1, 0},
        {Tk40ReduzierungMode::Exzentrisch270, 0, -1},
    };
    for (TNLSide seite : {TNLSide::Above, TNLSide::Under, TNLSide::Front}) {
        TearDown();
        SetUp();
        Neu(seite, 88.9, [](SegmentStutzen* s) { s->MitReduzierung = true; });
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << int(seite) << " " << int(f.mode));
            ASSERT_TRUE(Change([&] {
                auto* r = static_cast<Tk40ReduzierungSegment*>(S()->PostReduzierSegment());
                r->SVReduzierungMode()->SetAutoMode(false);
                r->SVReduzierungMode()->SetTypedValue(f.mode);
            })) << Seen();
            auto* red = static_cast<Tk40ReduzierungSegment*>(S()->PostReduzierSegment());
            ASSERT_NE(red->CalcReduzierung(), nullptr);
            const double e = red->CalcReduzierung()->Exzentrizitaet();
            EXPECT_EQ(e != 0, f.mode != Tk40ReduzierungMode::Konzentrisch);
            const TNLMatrix3D vorher = S()->AnschlussSegment()->SVMatrixB()->TypedValue();
            const TNLPoint3D b = Lokal(vorher, Ursprung(red->SVMatrixB()->TypedValue()));
            EXPECT_NEAR(b.X, f.x * e, 1e-9);
            EXPECT_NEAR(b.Y, f.y * e, 1e-9);
            EXPECT_NEAR(b.Z, red->SVIstLaenge()->TypedValue(), 1e-9);
        }
    }
}

// The catalogue's eccentric reducers have their large end first: the eccentricity is negative.
// Drawn from the front, the reducer's large end is centred where its end B, the start of the
// next segment, stands, and its straight side runs along the small end's edge on the other
// side; from behind the same, mirrored.
TEST_F(K40ReduzierungBogen, TheEccentricReducersDrawingCentresItsLargeEndOnItsEndB)
{
    Neu(TNLSide::Above, 88.9, [](SegmentStutzen* s) { s->MitReduzierung = true; });
    ASSERT_TRUE(Change([&] {
        auto* r = static_cast<Tk40ReduzierungSegment*>(S()->PostReduzierSegment());
        r->SVReduzierungMode()->SetAutoMode(false);
        r->SVReduzierungMode()->SetTypedValue(Tk40ReduzierungMode::Exzentrisch0);
    })) << Seen();
    auto* red = static_cast<Tk40ReduzierungSegment*>(S()->PostReduzierSegment());
    Tk40CalcReduzierung* calc = red->CalcReduzierung();
    ASSERT_NE(calc, nullptr);
    const double d1 = calc->Durchm1(), d2 = calc->Durchm2(), e = calc->Exzentrizitaet();
    ASSERT_GT(d1, d2);
    EXPECT_DOUBLE_EQ(e, (d2 - d1) / 2);
    // End B in the segment's own frame: across by the eccentricity, along by its length.
    const TNLPoint3D b = Lokal(red->SVMatrixA()->TypedValue(), Ursprung(red->SVMatrixB()->TypedValue()));
    EXPECT_NEAR(b.X, e, 1e-9);
    EXPECT_NEAR(b.Z, red->SVIstLaenge()->TypedValue(), 1e-9);
    struct Fall {
        nlib::TNLSight Sicht;
        double Mitte; // where the large end's centre stands across the drawing
    };
    for (const Fall& f : {Fall{nlib::TNLSight::Front, b.X}, Fall{nlib::TNLSight::Behind, -b.X}}) {
        SCOPED_TRACE(int(f.Sicht));
        std::unique_ptr<nlib::TNLGraphicGroup> bild(red->MakeSegmentGraphic(f.Sicht, f.Sicht));
        ASSERT_NE(bild, nullptr);
        const nlib::TNLRect2d r = bild->OuterRect();
        const double gross = f.Mitte < 0 ? r.Left + d1 / 2 : r.Right - d1 / 2;
        EXPECT_NEAR(gross, f.Mitte, 1e-6) << "the large end stands on end B";
        EXPECT_NEAR(f.Mitte < 0 ? r.Right : -r.Left, d2 / 2, 1e-6) << "the straight side runs along the small end";
        EXPECT_NEAR(std::fabs(r.Top - r.Bottom), red->SVIstLaenge()->TypedValue(), 1e-6);
    }
}

/// The reducer tests with the 3-D kernel loaded as the program loads it, its files in a folder
/// of the test's own.
class K40ReduzierungBogenOcc : public K40ReduzierungBogen {
protected:
    void SetUp() override
    {
        K40ReduzierungBogen::SetUp();
        nlib::ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        K40ReduzierungBogen::TearDown();
        nlib::ShutdownOcc();
    }
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

// The kernel's eccentric reducer, read back as STL by an independent reader, stands in the
// segment's frame as its drawing does: its large end centred on end B, its straight side along
// the small end on the other side.
TEST_F(K40ReduzierungBogenOcc, TheEccentricReducersSolidCentresItsLargeEndOnItsEndB)
{
    Neu(TNLSide::Above, 88.9, [](SegmentStutzen* s) { s->MitReduzierung = true; });
    ASSERT_TRUE(Change([&] {
        auto* r = static_cast<Tk40ReduzierungSegment*>(S()->PostReduzierSegment());
        r->SVReduzierungMode()->SetAutoMode(false);
        r->SVReduzierungMode()->SetTypedValue(Tk40ReduzierungMode::Exzentrisch0);
    })) << Seen();
    auto* red = static_cast<Tk40ReduzierungSegment*>(S()->PostReduzierSegment());
    Tk40CalcReduzierung* calc = red->CalcReduzierung();
    ASSERT_NE(calc, nullptr);
    const double d1 = calc->Durchm1(), d2 = calc->Durchm2();
    const TNLPoint3D b = Lokal(red->SVMatrixA()->TypedValue(), Ursprung(red->SVMatrixB()->TypedValue()));
    ASSERT_LT(b.X, 0);
    // The program takes the reducer's body from the catalogue's shape file; the one this
    // folder holds is the kernel's own body of the part.
    tdb40::TBauReduzierung* teil = calc->Reduzierung();
    ASSERT_NE(teil, nullptr);
    teil->SaveAs3DFile(m_media.path() + u"/BREP/"_s + teil->ArtikelNr() + u".brep"_s, nlib::TOCC_FileType::BREP);
    ASSERT_TRUE(QFileInfo::exists(m_media.path() + u"/BREP/"_s + teil->ArtikelNr() + u".brep"_s));
    tdb40::test::SignTestMedia(m_media.path());
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    red->MakeGraphic3D(data);
    const QString stl = m_dir.filePath(u"reduzierung.stl"_s);
    doc.Save(stl, nlib::TOCC_FileType::STL);
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
              "print('%.3f %.3f %.3f %.3f %.3f %.3f' % (m.x.min(), m.x.max(), m.y.min(), m.y.max(), m.z.min(), m.z.max()))"_s,
              stl});
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList w = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(w.size(), 6);
    // x: the large end on end B's side, the straight side at the small end's edge; y: the
    // large end across; z: from the segment's start to end B.
    const double erwartet[6] = {b.X - d1 / 2, d2 / 2, -d1 / 2, d1 / 2, 0, b.Z};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(w[i].toDouble(), erwartet[i], 0.5) << i;
}

// The nozzle's overhang is the bend's: written it becomes the bend's target, 0 gives the bend
// its own again; without bend it reads 0 and a write changes nothing.
TEST_F(K40ReduzierungBogen, TheNozzlesOverhangReadsAndWritesTheBendsOutreach)
{
    Neu(TNLSide::Above, 114.3, [](SegmentStutzen*) {});
    ASSERT_EQ(S()->BogenSegment(), nullptr) << Seen();
    ASSERT_TRUE(Change([&] { S()->SetAusladung(250); })) << Seen();
    EXPECT_EQ(S()->Ausladung(), 0);
    EXPECT_EQ(S()->BogenSegment(), nullptr);

    ASSERT_TRUE(Change([&] {
        S()->SVBogenMode()->SetAutoMode(false);
        S()->SVBogenMode()->SetTypedValue(Tk40BogenMode::C0);
    })) << Seen();
    auto* bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
    ASSERT_NE(bogen, nullptr) << Seen();
    const double automatisch = bogen->SVSollAusladung()->TypedValue();
    EXPECT_DOUBLE_EQ(S()->Ausladung(), bogen->SVIstAusladung()->TypedValue());
    EXPECT_DOUBLE_EQ(S()->GetAusladung(), S()->Ausladung());

    const double wunsch = automatisch + 100;
    ASSERT_TRUE(Change([&] { S()->SetAusladung(wunsch); })) << Seen();
    bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
    EXPECT_FALSE(bogen->SVSollAusladung()->AutoMode());
    EXPECT_DOUBLE_EQ(bogen->SVSollAusladung()->TypedValue(), wunsch);
    EXPECT_DOUBLE_EQ(S()->Ausladung(), bogen->SVIstAusladung()->TypedValue());

    ASSERT_TRUE(Change([&] { S()->SetAusladung(1e-13); })) << Seen();
    bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
    EXPECT_TRUE(bogen->SVSollAusladung()->AutoMode());
    EXPECT_DOUBLE_EQ(bogen->SVSollAusladung()->TypedValue(), automatisch);
}

// The three minimum outreaches: insulation of the bend, its reach into the manifold's
// insulation, and the connection; a manual outreach is floored at the smallest of them.
TEST_F(K40ReduzierungBogen, TheBendsOutreachClearsTheInsulationAndTheConnection)
{
    BogenParameter param(TDB()->Root()->ParamGrp()->StutzenParamGrp());
    param.p->SetBogenDaemmung(30);
    param.p->SetBogenDaemmungMax(30);
    param.p->SetBogenDaemmungRound(10);
    param.p->SetBogenAbstandIso(20);
    p->Isolierung = 50;
    ASSERT_TRUE(Change([&] { p->GetSVIsolierDicke()->SetIsChanged(true); })) << Seen();
    Neu(TNLSide::Above, 114.3, [](SegmentStutzen* s) {
        s->SVBogenMode()->SetAutoMode(false);
        s->SVBogenMode()->SetTypedValue(Tk40BogenMode::C0);
    });
    auto* bogen = dynamic_cast<Tk40BogenSegment*>(S()->BogenSegment());
    ASSERT_NE(bogen, nullptr) << Seen();
    ASSERT_NE(bogen->CalcBogen(), nullptr) << Seen();
    ASSERT_DOUBLE_EQ(bogen->CalcBogen()->Durchm(), 114.3);
    EXPECT_EQ(bogen->SVBogenRadiusTyp()->TypedValue(), tdb40::TBogenRadiusTyp::bt3S);
    EXPECT_EQ(bogen->SVBogenRadiusTypEnum()->GetCount(), 3);
    EXPECT_DOUBLE_EQ(bogen->SVBogenWinkel()->TypedValue(), 90);
    // c = min(34.29, 30) = 30: 57.15 + 30 + 20 + 50.
    EXPECT_NEAR(bogen->SVMinAusladungDaemmung()->TypedValue(), 157.15, 1e-9);
    const double r = bogen->SVBogenRadius()->TypedValue();
    ASSERT_GT(r, 30);
    EXPECT_DOUBLE_EQ(bogen->SVMinLaenge()->TypedValue(), r);
    // Minima of 157.15, 80 and 120.
    param.p->SetBogenEindringungIso(100 * (1 - 30 / r));
    ASSERT_TRUE(Neuberechnen([&](SegmentStutzen* s) { s->Ueberstand = 120 - r; })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVIsolierDicke()->SetIsChanged(true); })) << Seen();
    bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
    EXPECT_NEAR(bogen->SVMinAusladungEindringung()->TypedValue(), 80, 1e-9);
    EXPECT_NEAR(bogen->SVMinAusladungAnschluss()->TypedValue(), 120, 1e-9);
    EXPECT_NEAR(bogen->SVMinAusladung()->TypedValue(), 157.15, 1e-9);
    EXPECT_NEAR(bogen->SVSollAusladung()->TypedValue(), 157.15, 1e-9);
    for (const auto& [manuell, soll] : {std::pair{100.0, 100.0}, std::pair{70.0, 80.0}}) {
        SCOPED_TRACE(manuell);
        ASSERT_TRUE(Change([&] {
            auto* b = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
            b->SVSollAusladung()->SetAutoMode(false);
            b->SVSollAusladung()->SetTypedValue(manuell);
        })) << Seen();
        bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
        EXPECT_NEAR(bogen->SVSollAusladung()->TypedValue(), soll, 1e-9);
    }
    // The straight tube before the bend: offset + outreach - radius, only above 3 mm.
    for (const auto& [rohrLaenge, rohr] : {std::pair{3.0, false}, std::pair{3.01, true}}) {
        SCOPED_TRACE(rohrLaenge);
        ASSERT_TRUE(Neuberechnen([&](SegmentStutzen* s) { s->Offset = r + rohrLaenge - 80; })) << Seen();
        bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
        EXPECT_NEAR(bogen->SVRohrLaenge()->TypedValue(), rohrLaenge, 1e-9);
        EXPECT_EQ(bogen->CalcRohr() != nullptr, rohr);
        EXPECT_NEAR(bogen->SVIstAusladung()->TypedValue(), rohrLaenge + r, 1e-9);
        EXPECT_NEAR(bogen->SVIstLaenge()->TypedValue(), rohrLaenge + r, 1e-9);
    }
}

// End B of a bend: the straight tube, then a quarter turn about the line through (R, 0, 0);
// the bend mode turns the bend about the axis first. Hand values in the frame of the segment
// before, on every side.
TEST_F(K40ReduzierungBogen, TheBendsEndBFollowsTheBendModeOnEverySide)
{
    struct Fall {
        Tk40BogenMode mode;
        double x, y; // multiples of the radius
    };
    const Fall faelle[] = {
        {Tk40BogenMode::C0, 1, 0}, {Tk40BogenMode::C90, 0, 1}, {Tk40BogenMode::C180, -1, 0}, {Tk40BogenMode::C270, 0, -1}};
    for (TNLSide seite : {TNLSide::Above, TNLSide::Under, TNLSide::Front}) {
        TearDown();
        SetUp();
        Neu(seite, 60.3, [](SegmentStutzen* s) {
            s->Offset = 500;
            s->SVBogenMode()->SetAutoMode(false);
            s->SVBogenMode()->SetTypedValue(Tk40BogenMode::C0);
        });
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << int(seite) << " " << int(f.mode));
            ASSERT_TRUE(Change([&] { S()->SVBogenMode()->SetTypedValue(f.mode); })) << Seen();
            auto* bogen = static_cast<Tk40BogenSegment*>(S()->BogenSegment());
            ASSERT_NE(bogen, nullptr);
            const double r = bogen->SVBogenRadius()->TypedValue();
            const double l = bogen->SVRohrLaenge()->TypedValue();
            ASSERT_GT(r, 0);
            ASSERT_GT(l, 3);
            const TNLMatrix3D vorher = S()->AnschlussSegment()->SVMatrixB()->TypedValue();
            const TNLPoint3D b = Lokal(vorher, Ursprung(bogen->SVMatrixB()->TypedValue()));
            EXPECT_NEAR(b.X, f.x * r, 1e-9);
            EXPECT_NEAR(b.Y, f.y * r, 1e-9);
            EXPECT_NEAR(b.Z, l + r, 1e-9);
            // Position C lies the tube and the radius along the incoming axis.
            const TNLPoint3D c = Lokal(vorher, bogen->SVPositionC()->TypedValue().Basis);
            EXPECT_NEAR(c.X, 0, 1e-3);
            EXPECT_NEAR(c.Y, 0, 1e-3);
            EXPECT_NEAR(c.Z, l + r, 1e-3);
        }
    }
}

// A bend of angle 0 has no article, drawing or 3-D part; the tube still counts.
TEST_F(K40ReduzierungBogen, ABendOfAngleZeroHasNoArticleAndNoDrawing)
{
    TestModul m;
    m.SetTDB(TDB());
    auto* product = m.AddChild<SegmentVerteiler>();
    for (const auto& [winkel, teile] : {std::pair{0.0, 0}, std::pair{45.0, 2}}) {
        SCOPED_TRACE(winkel);
        Tk40CalcBogen calc(product, TWerkstoffTyp::wsStahl, 114.3, tdb40::TBogenRadiusTyp::bt3S, winkel);
        calc.Execute();
        ASSERT_NE(calc.Bogen(), nullptr);
        EXPECT_GT(calc.Radius(), 0);
        EXPECT_DOUBLE_EQ(calc.LichtesVolumen(), calc.Bogen()->GetLichtesVolumen());
        RecordingArtikelHandler artikel;
        calc.FillArtikelData(&artikel, u"Q"_s);
        EXPECT_EQ(artikel.Calls.size(), teile);
        std::unique_ptr<nlib::TNLGraphicGroup> bild(calc.GetGraphic(nlib::TNLSight::Front, 1));
        EXPECT_EQ(bild->Count() > 0, winkel > 0);
    }
    Tk40CalcBogen keiner(product, TWerkstoffTyp::wsNone, 114.3, tdb40::TBogenRadiusTyp::bt3S, 90);
    try {
        keiner.Execute();
        ADD_FAILURE() << "no error";
    } catch (const nlib::ESVError& e) {
        EXPECT_EQ(e.ErrorID(), 101);
        EXPECT_EQ(e.Message(), u"Bauteil \"Bogen\" konnte nicht ermittelt werden."_s);
    }
}

} // namespace
} // namespace k40::test

namespace kp7test {
void RegisterReduzierungBogenTestTypes()
{
    RegisterSamplePhase<k40::test::SegmentVerteiler, k40::test::SegmentStutzen>(u"K40ReduzierungBogenTest");
}
} // namespace kp7test
