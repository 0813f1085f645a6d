// The media written beside the demo database: the 3-D files of the parts that find their body
// through a CAD file, the pictograms of the console kinds and wall fixings, and the thread
// texture of the 3-D view. Every shape is simple parametric geometry of our own, built from
// the part's stored dimensions (EN 1092-1 flanges, EN 10253 reducers, the demo consoles), so
// that every run writes the same bytes.

#include "tdb40demo/TDB40Demo.h"
#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TFlatSteelPart.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilFlanschBlindFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlansch.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilPiktogramm.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// --- pictograms -------------------------------------------------------------------------------

/// Pixels per millimetre at the 300 dots per inch the pictograms are read with.
constexpr double kPx = 300 / 25.4;

struct TDemoPunkt {
    double X;
    double Y;
};

/// One view of a pictogram in millimetres (y up, as the drawings have it), written as the paths
/// of straight lines the pictogram reader takes; a closed outline repeats its first point.
class TDemoSvg {
public:
    void Linie(const std::vector<TDemoPunkt>& punkte, bool geschlossen)
    {
        if (punkte.empty())
            return;
        QString d;
        for (size_t i = 0; i < punkte.size(); ++i)
            d += (i == 0 ? u"M "_s : u" L "_s) + Zahl(punkte[i].X) + u' ' + Zahl(-punkte[i].Y);
        if (geschlossen)
            d += u" L "_s + Zahl(punkte[0].X) + u' ' + Zahl(-punkte[0].Y);
        m_paths += u"  <path d=\""_s + d + u"\"/>\n"_s;
    }
    void Rechteck(double x0, double y0, double x1, double y1)
    {
        Linie({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
    }
    void Kreis(double x, double y, double r)
    {
        std::vector<TDemoPunkt> punkte;
        constexpr int kEcken = 32;
        for (int i = 0; i < kEcken; ++i) {
            const double w = 2 * std::numbers::pi * i / kEcken;
            punkte.push_back({x + r * std::cos(w), y + r * std::sin(w)});
        }
        Linie(punkte, true);
    }
    QByteArray Text() const
    {
        return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                u"version=\"1.1\">\n"_s + m_paths + u"</svg>\n"_s)
            .toUtf8();
    }

private:
    static QString Zahl(double mm) { return QString::number(mm * kPx, 'f', 2); }

    QString m_paths;
};

/// The six views of a console kind: the console hangs below its top (y = 0 in the side views,
/// where the mount sits); in the views from above and under x runs along the distributor and
/// y towards the wall.
struct TDemoAnsichten {
    TDemoSvg Oben, Unten, Vorne, Hinten, Links, Rechts;
};

/// A standing console: a tube of 60.3 on a base plate of 200 x 200 x 8, drawn at its least
/// height.
void StandKonsoleAnsichten(TDemoAnsichten& a, double h)
{
    constexpr double r = 60.3 / 2, p = 100, t = 8;
    for (TDemoSvg* s : {&a.Vorne, &a.Hinten, &a.Links, &a.Rechts}) {
        s->Rechteck(-r, -(h - t), r, 0);
        s->Rechteck(-p, -h, p, -(h - t));
    }
    for (TDemoSvg* s : {&a.Oben, &a.Unten}) {
        s->Rechteck(-p, -p, p, p);
        s->Kreis(0, 0, r);
    }
}

/// A bracket from the wall: an arm of width b and height hArm reaching the wall at the
/// projection a, where a plate of width bp, height hp and thickness tp is fixed. The views
/// from the sides show the arm's length, the views from ahead and behind its end.
void WandArmAnsichten(TDemoAnsichten& a, double ausladung, double b, double hArm, double bp, double hp, double tp)
{
    for (TDemoSvg* s : {&a.Oben, &a.Unten}) {
        const double v = s == &a.Oben ? 1 : -1;
        s->Rechteck(-b / 2, 0, b / 2, v * ausladung);
        s->Rechteck(-bp / 2, v * ausladung, bp / 2, v * (ausladung + tp));
    }
    for (TDemoSvg* s : {&a.Vorne, &a.Hinten}) {
        s->Rechteck(-bp / 2, -hp, bp / 2, 0);
        s->Rechteck(-b / 2, -hArm, b / 2, 0);
    }
    for (TDemoSvg* s : {&a.Links, &a.Rechts}) {
        const double v = s == &a.Links ? 1 : -1;
        s->Rechteck(0, -hArm, v * ausladung, 0);
        s->Rechteck(v * ausladung, -hp, v * (ausladung + tp), 0);
    }
}

/// The insulation clamp of a wall fixing that encloses the insulation: a band of 40 x 5 bent
/// round the arm's end, seen from every side.
void IsolierungsBandAnsichten(TDemoAnsichten& a)
{
    a.Vorne.Rechteck(-25, -45, 25, 5);
    a.Hinten.Rechteck(-25, -45, 25, 5);
    a.Oben.Rechteck(-25, -20, 25, 20);
    a.Unten.Rechteck(-25, -20, 25, 20);
    a.Links.Rechteck(-20, -45, 20, 5);
    a.Rechts.Rechteck(-20, -45, 20, 5);
}

/// The wall console's arm: an angle of 60 x 60 x 6 with a wall plate of 150 x 150 x 8.
constexpr double kWandKonsoleArm = 60, kWandKonsoleS = 6, kWandKonsolePlatte = 150, kWandKonsolePlatteS = 8;
/// The wall fixing's arm: a flat bar of 40 x 5 with a wall plate of 80 x 80 x 5.
constexpr double kWandbefArm = 40, kWandbefS = 5, kWandbefPlatte = 80, kWandbefPlatteS = 5;

/// The views of a console kind; false for a part without pictograms.
bool KonsoleAnsichten(TTDBBauteil* b, TDemoAnsichten& a)
{
    if (auto* stand = dynamic_cast<TBauStandKonsole*>(b)) {
        StandKonsoleAnsichten(a, stand->MinHoehe());
        return true;
    }
    if (auto* wand = dynamic_cast<TBauWandKonsole*>(b)) {
        WandArmAnsichten(a, wand->Ausladung(), kWandKonsoleArm, kWandKonsoleArm, kWandKonsolePlatte,
                         kWandKonsolePlatte, kWandKonsolePlatteS);
        return true;
    }
    if (auto* bef = dynamic_cast<TBauWandbefestigung*>(b)) {
        WandArmAnsichten(a, bef->Ausladung(), kWandbefArm, kWandbefS, kWandbefPlatte, kWandbefPlatte, kWandbefPlatteS);
        if (bef->Isolierung())
            IsolierungsBandAnsichten(a);
        return true;
    }
    return false;
}

void SchreibeDatei(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw EDemoTable(u"Datei \"%1\" kann nicht geschrieben werden"_s.arg(fileName));
}

void Piktogramme(TTDBBauteilGrp& grp, const QString& folder)
{
    grp.IterateBauteil([&](TTDBBauteil* b, bool&) {
        TDemoAnsichten a;
        if (!KonsoleAnsichten(b, a))
            return;
        const std::pair<const char16_t*, const TDemoSvg*> views[] = {{u"DS_", &a.Oben},   {u"UA_", &a.Unten},
                                                                     {u"VA_", &a.Vorne},  {u"RA_", &a.Hinten},
                                                                     {u"SL_", &a.Links},  {u"SR_", &a.Rechts}};
        for (const auto& [prefix, svg] : views)
            SchreibeDatei(folder + QString::fromUtf16(prefix) + b->ArtikelNr() + u".svg"_s, svg->Text());
    });
}

// --- 3-D bodies -------------------------------------------------------------------------------

/// A box from the flat-steel builder: x from x0 to x0 + bx, y from y0 to y0 + by, z from z0 to
/// z0 + bz.
void Quader(TOCC_Assembly& a, double x0, double y0, double z0, double bx, double by, double bz)
{
    auto* p = a.AddNew<TFlatSteelPart>(QString());
    p->SetParam(1, bz);
    p->SetParam(2, bx);
    p->SetParam(3, by);
    p->SetPosX(x0 + bx / 2);
    p->SetPosY(y0);
    p->SetPosZ(z0);
}

void Rohr(TOCC_Assembly& a, double d, double s, double z0, double l)
{
    auto* p = a.AddNew<TTubePart>(QString());
    p->SetDiameter(d);
    p->SetWallThickness(s);
    p->SetLength(l);
    p->SetPosZ(z0);
}

void Zylinder(TOCC_Assembly& a, double d, double z0, double h)
{
    auto* p = a.AddNew<TCylinderPart>(QString());
    p->SetDiameter(d);
    p->SetHeight(h);
    p->SetPosZ(z0);
}

/// The body of a part that has no part builder, into the assembly; false for a part whose body
/// is built otherwise or has no size to build.
bool EigenerKoerper(TTDBBauteil* b, TOCC_Assembly& a)
{
    if (auto* los = dynamic_cast<TBauLosFlansch*>(b)) {
        // The ring: outside diameter, bore and plate height of its EN 1092-1 row.
        const double d = los->FlanschDurchm(), di = los->InnenDurchmesser();
        if (d <= di || di <= 0 || los->FlanschHoehe() <= 0)
            return false;
        Rohr(a, d, (d - di) / 2, 0, los->FlanschHoehe());
        return true;
    }
    if (auto* oval = dynamic_cast<TBauOvalFlansch*>(b)) {
        // The tube of its thread's diameter with the plate as a full disc on top.
        const double l = oval->Laenge(), h = oval->FlanschHoehe(), d = oval->GetDurchm();
        if (l <= h || h <= 0 || d <= 0 || oval->FlanschDurchm() <= d)
            return false;
        Rohr(a, d, std::min(d / 4, 3.0), 0, l - h);
        Zylinder(a, oval->FlanschDurchm(), l - h, h);
        return true;
    }
    if (auto* topf = dynamic_cast<TBauKonsoleTopf*>(b)) {
        // A cup hanging below its rim: the mantle and the bottom of the sheet's thickness.
        const double d = topf->Durchm(), h = topf->Hoehe(), s = topf->Wandst();
        if (d <= 2 * s || h <= s || s <= 0)
            return false;
        Rohr(a, d, s, -h + s, h - s);
        Zylinder(a, d, -h, s);
        return true;
    }
    if (auto* stand = dynamic_cast<TBauStandKonsole*>(b)) {
        const double h = stand->MinHoehe();
        if (h <= 8)
            return false;
        Rohr(a, 60.3, 2.9, -(h - 8), h - 8);
        Quader(a, -100, -100, -h, 200, 200, 8);
        return true;
    }
    if (auto* wand = dynamic_cast<TBauWandKonsole*>(b)) {
        const double l = wand->Ausladung();
        if (l <= 0)
            return false;
        // The angle's two legs and the wall plate at the projection.
        Quader(a, -kWandKonsoleArm / 2, 0, -kWandKonsoleS, kWandKonsoleArm, l, kWandKonsoleS);
        Quader(a, -kWandKonsoleArm / 2, 0, -kWandKonsoleArm, kWandKonsoleS, l, kWandKonsoleArm - kWandKonsoleS);
        Quader(a, -kWandKonsolePlatte / 2, l, -kWandKonsolePlatte, kWandKonsolePlatte, kWandKonsolePlatteS,
               kWandKonsolePlatte);
        return true;
    }
    if (auto* bef = dynamic_cast<TBauWandbefestigung*>(b)) {
        const double l = bef->Ausladung();
        if (l <= 0)
            return false;
        Quader(a, -kWandbefArm / 2, 0, -kWandbefS, kWandbefArm, l, kWandbefS);
        Quader(a, -kWandbefPlatte / 2, l, -kWandbefPlatte, kWandbefPlatte, kWandbefPlatteS, kWandbefPlatte);
        if (bef->Isolierung())
            Quader(a, -20, -20, -45, 40, 40, 5);
        return true;
    }
    return false;
}

/// Whether the part's own part builder gives its CAD file.
bool MitTeilebauer(TTDBBauteil* b)
{
    return dynamic_cast<TBauVorschweissFlansch*>(b) || dynamic_cast<TBauBlindFlansch*>(b) ||
           dynamic_cast<TBauReduzierungKonz*>(b) || dynamic_cast<TBauReduzierungExz*>(b);
}

void Koerper(TTDBBauteilGrp& grp, const QString& folder)
{
    grp.IterateBauteil([&](TTDBBauteil* b, bool&) {
        const QString fileName = folder + b->ArtikelNr() + u".brep"_s;
        if (MitTeilebauer(b)) {
            b->SaveAs3DFile(fileName, TOCC_FileType::BREP);
            return;
        }
        TOCC_Document doc;
        auto* a = doc.Root()->AddNew<TOCC_Assembly>(b->ShortName());
        if (EigenerKoerper(b, *a))
            doc.Save(fileName, TOCC_FileType::BREP);
    });
}

// --- textures ---------------------------------------------------------------------------------

/// The thread texture: light and dark bands across a 64 x 64 tile, the flanks shaded linearly.
QImage GewindeTextur()
{
    constexpr int kGroesse = 64, kSteigung = 8;
    QImage image(kGroesse, kGroesse, QImage::Format_RGB32);
    for (int y = 0; y < kGroesse; ++y) {
        const int phase = y % kSteigung;
        const int hell = 96 + 128 * std::abs(phase - kSteigung / 2) / (kSteigung / 2);
        for (int x = 0; x < kGroesse; ++x)
            image.setPixel(x, y, qRgb(hell, hell, hell));
    }
    return image;
}

void MkPath(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw EDemoTable(u"Ordner \"%1\" kann nicht angelegt werden"_s.arg(folder));
}

} // namespace

void DemoMedia(TTDB40& tdb, const QString& folder)
{
    const QString root = QDir(folder).absolutePath() + u'/';
    const QString brep = root + u"BREP/"_s;
    const QString piktogramme = BauteilPiktogrammPath(root);
    const QString texturen = root + u"Textures/"_s;
    for (const QString& f : {brep, piktogramme, texturen})
        MkPath(f);
    TTDBBauteilGrp& grp = *tdb.Root()->BauteilGrp();
    Piktogramme(grp, piktogramme);
    if (!GewindeTextur().save(texturen + u"Thread.png"_s, "PNG"))
        throw EDemoTable(u"Datei \"%1\" kann nicht geschrieben werden"_s.arg(texturen + u"Thread.png"_s));
    // The kernel is loaded for these files only; writing the database needs none.
    ScopeExit shutdown([] { ShutdownOcc(); });
    TOCC occ(TOccLibraryHandler::SystemLibraryPath(), root);
    if (!OccAvailable())
        throw EDemoTable(u"Der 3-D-Kern ist nicht verfügbar: keine 3-D-Dateien"_s);
    Koerper(grp, brep);
}

} // namespace tdb40demo
