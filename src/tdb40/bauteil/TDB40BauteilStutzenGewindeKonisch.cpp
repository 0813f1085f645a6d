/*
 * Computes volumes, outer area, outline, 3D part and 2D views of a threaded nozzle whose pipe
 * passes through a cone into the threaded end. Laenge is the fixed total: the thread length and
 * the cone length are stored, and the pipe takes what remains, so changing either one moves the
 * section limits everywhere. Umriss supplies the half section both to CreatePart, which revolves
 * it, and to the side views of GetGraphic, which mirror it. The link list at the end collects
 * nozzle lengths for a given dimension, and the registration publishes stored and derived
 * measures.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"

#include "tdb40/bauteil/LinkListItem.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The angle lies between the axis and the cone's flank, hence the factor 2 that turns the diameter
// difference into a radius difference. A pipe of 60, a Durchm of 40 and a cone length of 10 give
// atan(20 / 20) = 45 degrees. It turns negative when the pipe is narrower than the thread.
double TBauGewindeStutzenKonisch::GetKonuswinkel() const
{
    // A vanishing cone length would divide by zero, so a nozzle without a cone reports 0.
    if (std::abs(m_konusLaenge) <= 1e-4)
        return 0;
    return std::atan((m_rohrDurchm - GetDurchm()) / (2 * m_konusLaenge)) * 180 / std::numbers::pi;
}

// Inverse of GetKonuswinkel: the angle itself is not kept, just the cone length that produces it.
// With 60, 40 and 45 degrees the length becomes 20 / (2 * 1) = 10, and Rohrlaenge absorbs the
// change because Laenge stays as it is. Equal diameters give a length of 0 for whatever angle is
// set, which then reads back as 0.
void TBauGewindeStutzenKonisch::SetKonuswinkel(double value)
{
    // Written as a negated range so that NaN is refused too; an angle of 0 would make the tangent
    // below a zero divisor.
    if (!(value > 0 && value < 90) || GetDurchm() == 0)
        return;
    m_konusLaenge = (m_rohrDurchm - GetDurchm()) / (2 * std::tan(value * std::numbers::pi / 180));
}

QString TBauGewindeStutzenKonisch::GetMeasurementTitle()
{
    const QString name = GewindeName();
    if (!name.isEmpty())
        return Format(u"%s x %.0f", {name, Laenge()});
    return Format(u"%.2f x %.0f", {GetDurchm(), Laenge()});
}

// Adds the bore section by section: a cylinder along the thread, a frustum along the cone and a
// cylinder along the pipe. The three lengths sum to Laenge, because Rohrlaenge is the remainder.
double TBauGewindeStutzenKonisch::GetLichtesVolumen()
{
    const double dri = GetRohrInnenDurchm();
    return CalcZylinderVolumen(GetInnenDurchm(), m_gewindeLaenge)
        + CalcKegelstumpfVolumen(GetInnenDurchm(), dri, m_konusLaenge) + CalcZylinderVolumen(dri, GetRohrlaenge());
}

// Takes the solid outer body and subtracts the bore. Both sums must run over the same three
// sections, so a section added here has to be added to GetLichtesVolumen as well.
double TBauGewindeStutzenKonisch::GetMaterialVolumen()
{
    return CalcZylinderVolumen(GetDurchm(), m_gewindeLaenge)
        + CalcKegelstumpfVolumen(GetDurchm(), m_rohrDurchm, m_konusLaenge)
        + CalcZylinderVolumen(m_rohrDurchm, GetRohrlaenge()) - GetLichtesVolumen();
}

// Sums the lateral faces of the three sections; end rings and the bore's wall are not counted.
double TBauGewindeStutzenKonisch::GetAussenFlaeche()
{
    return CalcMantelFlaeche(GetDurchm(), m_gewindeLaenge)
        + CalcKegelstumpfMantel(GetDurchm(), m_rohrDurchm, m_konusLaenge)
        + CalcMantelFlaeche(m_rohrDurchm, GetRohrlaenge());
}

std::vector<TNLPoint2d> TBauGewindeStutzenKonisch::Umriss() const
{
    // A shoulder length can be set while its diameter is still 0. Taking 0 then keeps the
    // outline's foot at height 0 instead of below it.
    const double la = HatAnsatz() ? m_ansatzLaenge : 0;
    const double rri = GetRohrInnenDurchm() / 2;
    const double rr = m_rohrDurchm / 2;
    const double r = GetDurchm() / 2;
    const double ri = GetInnenDurchm() / 2;
    const double lr = GetRohrlaenge();
    const double h = Laenge() - m_gewindeLaenge;
    const double l = Laenge();
    std::vector<TNLPoint2d> points{TNLPoint2d(rri, -la)};
    if (HatAnsatz()) {
        points.emplace_back(m_ansatzDurchm / 2, -la);
        points.emplace_back(m_ansatzDurchm / 2, 0);
    }
    // Runs up the outside, across the threaded end and down the bore, ending on the starting point
    // so that the contour is closed. With Laenge 100, thread 20 and cone 30, lr is 50 and h is 80.
    for (const TNLPoint2d& p : {TNLPoint2d(rr, 0), TNLPoint2d(rr, lr), TNLPoint2d(r, h), TNLPoint2d(r, l),
                                TNLPoint2d(ri, l), TNLPoint2d(ri, h), TNLPoint2d(rri, lr), TNLPoint2d(rri, -la)})
        points.push_back(p);
    return points;
}

TOCC_Node* TBauGewindeStutzenKonisch::CreatePart(double)
{
    // The unique_ptr holds the assembly while it is being filled; the release at the end hands it
    // to the caller.
    auto assembly = std::make_unique<TOCC_Assembly>(nullptr, ShortName());
    auto* revol = assembly->AddNew<TOCC_RevolPart>(ShortName());
    for (const TNLPoint2d& p : Umriss())
        revol->AddWirePoint(p.X, p.Y, 0);
    // The outline carries its height in Y. The turn brings it onto Z, the axis along which the
    // thread is positioned below.
    revol->SetRotA(90);
    if (TGewindeDimension* dim = DimLink()->TypedObject()) {
        auto* gewinde = assembly->AddNew<TThreadPart>(u"Gewinde"_s);
        gewinde->SetDiameter(dim->Durchm() + 0.2);
        gewinde->SetLength(m_gewindeLaenge);
        gewinde->SetPitch(dim->Steigung());
        gewinde->SetConeRatio(0);
        // Starting at h, the thread ends exactly at Laenge: with 100 and 20 it covers 80 to 100.
        gewinde->SetPosZ(Laenge() - m_gewindeLaenge);
    }
    return assembly.release();
}

TNLGraphicGroup* TBauGewindeStutzenKonisch::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // NewBauteilGraphic sets material and medium by reference, so both can be used only after this
    // call.
    std::unique_ptr<TNLGraphicGroup> group(NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium));
    const double d = GetDurchm();
    const double di = GetInnenDurchm();
    const double dr = m_rohrDurchm;
    const double dri = GetRohrInnenDurchm();
    switch (ADirection) {
    case TNLSight::Above:
        // The larger of thread and pipe gives the filled disc, and the mouth facing the viewer
        // gives the filled medium: the thread's bore from above, the pipe's bore from below.
        // Remaining diameters appear as plain circles.
        if (dr <= d) {
            material->AddPolygon(CirclePoints(0, 0, d / 2));
            medium->AddPolygon(CirclePoints(0, 0, di / 2));
            medium->AddPolyline(CirclePoints(0, 0, dri / 2));
        } else {
            material->AddPolygon(CirclePoints(0, 0, dr / 2));
            medium->AddPolygon(CirclePoints(0, 0, di / 2));
            group->AddPolyline(CirclePoints(0, 0, d / 2));
        }
        break;
    case TNLSight::Under:
        if (dr <= d) {
            material->AddPolygon(CirclePoints(0, 0, d / 2));
            medium->AddPolygon(CirclePoints(0, 0, dri / 2));
            medium->AddPolyline(CirclePoints(0, 0, m_ansatzDurchm / 2));
            medium->AddPolyline(CirclePoints(0, 0, dr / 2));
        } else {
            material->AddPolygon(CirclePoints(0, 0, dr / 2));
            medium->AddPolygon(CirclePoints(0, 0, dri / 2));
            medium->AddPolyline(CirclePoints(0, 0, m_ansatzDurchm / 2));
            medium->AddPolyline(CirclePoints(0, 0, di / 2));
        }
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        std::vector<TNLPoint2d> outline = Umriss();
        // The mirrored half is built as a separate vector first, since inserting a vector's own
        // range into itself is not allowed while it grows.
        const std::vector<TNLPoint2d> left = MirrorX(outline);
        outline.insert(outline.end(), left.begin(), left.end());
        material->AddPolygon(outline);
        const double la = HatAnsatz() ? m_ansatzLaenge : 0;
        const double lr = GetRohrlaenge();
        const double h = Laenge() - m_gewindeLaenge;
        const double l = Laenge();
        // The bore is one closed polygon across both halves, with the same heights as the outline,
        // including the shoulder's depth.
        medium->AddPolygon({TNLPoint2d(dri / 2, -la), TNLPoint2d(dri / 2, lr), TNLPoint2d(di / 2, h),
                            TNLPoint2d(di / 2, l), TNLPoint2d(-di / 2, l), TNLPoint2d(-di / 2, h),
                            TNLPoint2d(-dri / 2, lr), TNLPoint2d(-dri / 2, -la), TNLPoint2d(dri / 2, -la)});
        if (TGewindeDimension* dim = DimLink()->TypedObject()) {
            TNLGraphicGroup* gewinde = dim->GetGraphicAussen(ADirection, m_gewindeLaenge);
            // Moves the thread's graphic to the upper end of the nozzle, where the threaded
            // section finishes.
            gewinde->Move(0, l);
            group->Add(gewinde);
        }
        break;
    }
    case TNLSight::None:
        break;
    }
    return group.release();
}

// Tests the limits from bottom to top, so each test relies on the earlier ones having failed, and
// a height exactly on an upper limit belongs to the section below it.
double TBauGewindeStutzenKonisch::GetDurchmBeiHoehe(double AHoehe)
{
    const double lr = GetRohrlaenge();
    const double h = Laenge() - m_gewindeLaenge;
    if (AHoehe < -m_ansatzLaenge)
        return 0;
    if (AHoehe < 0)
        return m_ansatzDurchm;
    if (AHoehe <= lr)
        return m_rohrDurchm;
    // Linear between the two diameters: pipe 60, Durchm 40 and a cone of 30 starting at 50 give 60
    // - 20 / 30 * 15 = 50 at height 65. A cone length of 0 makes lr equal to h, so the previous
    // test has already returned and nothing is divided by zero.
    if (AHoehe <= h)
        return m_rohrDurchm - (m_rohrDurchm - GetDurchm()) / m_konusLaenge * (AHoehe - lr);
    if (AHoehe <= Laenge())
        return GetDurchm();
    return 0;
}

void TBauGewindeStutzenKonischLinkList::FillStutzenLaengen(TCustomDimension* ADimension, double AAnschlussDurchm,
                                                           std::vector<double>& ALaengen) const
{
    if (!ADimension)
        return;
    nlib::TNLLinkList<TBauGewindeStutzenKonisch>& list = List();
    // Entries without an object are skipped. Matching the dimension and the connection diameter is
    // left to AppendGewindeStutzenLaenge, and existing values in ALaengen are kept.
    for (int32_t i = 0, n = list.GetCount(); i < n; ++i)
        if (TBauGewindeStutzenKonisch* s = LinkListItem(list, i))
            AppendGewindeStutzenLaenge(*s, *ADimension, AAnschlussDurchm, ALaengen);
}

// --- registration -----------------------------------------------------------------------------

namespace {
using KonischProp = MemberBuilder<PropertyInfo>;

KonischProp KonischMass(KonischProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(200)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm");
}

KonischProp KonischPositiv(KonischProp p)
{
    // The condition is the place where a value of 0 counts as an error; the setters store what
    // they are given.
    return p.Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}

KonischProp KonischNichtNegativ(KonischProp p)
{
    // Here 0 is allowed, because a nozzle may have no cone or no shoulder.
    return p.Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
}

KonischProp KonischTest(KonischProp p, const char16_t* caption)
{
    return p.Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(u"0.00 mm");
}
} // namespace

NL_REGISTER_CLASS(TBauGewindeStutzenKonisch, "TDB40.Bauteil.Stutzen.Gewinde.Konisch")
{
    using C = TBauGewindeStutzenKonisch;
    // These six measures are the nozzle's own state. Pipe bore, pipe length and cone angle are
    // registered below as properties without a field, as their setters write to m_rohrDurchm or
    // m_konusLaenge.
    c.Field(u"FGewindeLaenge", &C::m_gewindeLaenge).IO();
    c.Field(u"FKonusLaenge", &C::m_konusLaenge).IO();
    c.Field(u"FRohrDurchm", &C::m_rohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::m_rohrWandst).IO();
    c.Field(u"FAnsatzDurchm", &C::m_ansatzDurchm).IO();
    c.Field(u"FAnsatzLaenge", &C::m_ansatzLaenge).IO();
    KonischPositiv(KonischMass(c.Property(u"GewindeLaenge", &C::GewindeLaenge, &C::SetGewindeLaenge), u"Gewindelänge",
                               u"Lg"));
    KonischNichtNegativ(KonischMass(c.Property(u"KonusLaenge", &C::KonusLaenge, &C::SetKonusLaenge), u"Konuslänge",
                                    u"Lk"));
    KonischPositiv(KonischMass(c.Property(u"RohrDurchm", &C::RohrDurchm, &C::SetRohrDurchm), u"Rohrdurchmesser",
                               u"ØR"));
    KonischMass(c.Property(u"RohrInnenDurchm", &C::GetRohrInnenDurchm, &C::SetRohrInnenDurchm), u"Rohrinnendurchmesser",
                u"ØRi");
    KonischPositiv(KonischMass(c.Property(u"RohrWandst", &C::RohrWandst, &C::SetRohrWandst), u"Rohrwanstärke", u"sR"));
    KonischNichtNegativ(KonischMass(c.Property(u"AnsatzDurchm", &C::AnsatzDurchm, &C::SetAnsatzDurchm),
                                    u"Ansatzdurchmesser", u"ØA"));
    KonischNichtNegativ(KonischMass(c.Property(u"AnsatzLaenge", &C::AnsatzLaenge, &C::SetAnsatzLaenge), u"Ansatzlänge",
                                    u"LA"));
    KonischMass(c.Property(u"Rohrlaenge", &C::GetRohrlaenge, &C::SetRohrlaenge), u"Rohrlänge", u"Lr");
    KonischMass(c.Property(u"Konuswinkel", &C::GetKonuswinkel, &C::SetKonuswinkel), u"Konuswinkel", u"Wk");
    KonischTest(c.Property(u"TestHoehe", &C::TestHoehe, &C::SetTestHoehe), u"Test Hoehe");
    // Registered with a getter alone, so it can be read but not set.
    KonischTest(c.Property(u"TestDurchm", &C::TestDurchm), u"Test Durchmesser");
}

NL_REGISTER_CLASS(TBauGewindeStutzenKonischLinkList, "TDB40.Bauteil.Stutzen.Gewinde.Konisch") {}

void RegisterTypesOfTDB40BauteilStutzenGewindeKonisch()
{
    TypeOf<TBauGewindeStutzenKonisch>();
    TypeOf<TBauGewindeStutzenKonischLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK_LIST(tdb40::TBauGewindeStutzenKonisch)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauGewindeStutzenKonisch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauGewindeStutzenKonisch)
