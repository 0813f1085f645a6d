/*
 * Holds what the flange kinds share: the link to a tube dimension, the plate and bolt-hole
 * measures, their import from name and value pairs, the title and the drawing of the holes.
 * ValueImport takes one pair per call and resolves a dimension name through FindRohrDimByName
 * against the database the flange hangs in. Derived flanges start a drawing with NewBauteilGraphic
 * and add the holes with AddLochbildGraphic.
 */
#include "tdb40/bauteil/TDB40BauteilFlansch.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "nlib/util/StrToNumber.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <cmath>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

bool FindRohrDimByName(const TNLCustomNode& node, const QString& value, TRohrDimension*& found)
{
    // The root is sought before the text counts: a flange outside a database is a fault of the
    // caller, whatever the text.
    TTDBRoot* root = node.FindParent<TTDBRoot>();
    // Only "DN " with its blank is dropped: "DN 65" becomes 65, while "DN65" stays as it is, is no
    // integer and gives false.
    QString text = value;
    text.remove(u"DN "_s);
    int32_t wert = 0;
    if (!TryStrToInt(text.trimmed(), wert))
        return false;
    // True tells only that the text held a number; which dimension comes back is up to FindDim.
    found = root->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(wert);
    return true;
}

// The group is returned without an owner, so the caller has to pass it on or delete it. The two
// pointers handed out are sub-groups inside it and must not outlive it.
TNLGraphicGroup* NewBauteilGraphic(int32_t material, int32_t medium, TNLGraphicGroup*& AMaterial,
                                   TNLGraphicGroup*& AMedium)
{
    auto* group = new TNLGraphicGroup;
    AMaterial = group->AddGroup();
    AMaterial->SetBrushID(material);
    AMedium = group->AddGroup();
    AMedium->SetBrushID(medium);
    return group;
}

// Works on its own copy and keeps the order of the points, so a mirrored outline runs round in the
// opposite sense: (10, 0), (12, 2) becomes (-10, 0), (-12, 2).
std::vector<TNLPoint2d> MirrorX(std::vector<TNLPoint2d> points)
{
    for (TNLPoint2d& p : points)
        p.X = -p.X;
    return points;
}

TBauCustomFlansch::TBauCustomFlansch(TNLCustomNode* parent)
    : TBauCustomNenndruck(parent), m_dimLink(new TRohrDimensionLink(this))
{
}

TBauCustomFlansch::~TBauCustomFlansch() = default;

QString TBauCustomFlansch::GetDimName()
{
    TRohrDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->GetName() : u"DN ?"_s;
}

int32_t TBauCustomFlansch::GetDimWert()
{
    TRohrDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->Wert() : 0;
}

// GetGesamtHoehe is virtual, so the title shows the height of the actual flange kind, or 0 where a
// kind does not override it.
QString TBauCustomFlansch::GetMeasurementTitle()
{
    return Format(u"%s/%s %.f", {GetDimName(), NenndruckShortText(NenndruckTyp()), GetGesamtHoehe()});
}

// Names are compared exactly, so "D" and "d2" or "H" and "h" are different. Each call sets one
// field and leaves the others alone.
void TBauCustomFlansch::ValueImport(const QString& name, const QString& value)
{
    if (name == u"DimName") {
        TRohrDimension* dim = nullptr;
        // A text without a number is passed over and the present link stays.
        if (FindRohrDimByName(*this, value, dim))
            m_dimLink->SetTypedObject(dim);
    } else if (name == u"H") {
        m_flanschHoehe = StrToFloat(value);
    } else if (name == u"D") {
        m_flanschDurchm = StrToFloat(value);
    } else if (name == u"k") {
        m_lochkreis = StrToFloat(value);
    } else if (name == u"d2") {
        m_lochDurchm = StrToFloat(value);
    } else if (name == u"b") {
        // Some tables carry the hole diameter under "b" as well; "d2" wins in either order.
        const double b = StrToFloat(value);
        // 0 counts as not yet set. With b = 18 and d2 = 14 the result is 14 in either order, but a
        // flange that already has a diameter ignores "b". The number is parsed before this test,
        // so a bad "b" raises even then.
        if (m_lochDurchm == 0)
            m_lochDurchm = b;
    } else if (name == u"N") {
        m_anzahlSchrauben = StrToInt(value);
    } else if (name == u"Lochbild") {
        m_lochbild = StrToFloat(value);
    } else {
        TBauCustomNenndruck::ValueImport(name, value);
    }
}

void TBauCustomFlansch::AddLochbildGraphic(TNLGraphicGroup* AGroup)
{
    const int32_t n = m_anzahlSchrauben;
    // Also keeps the divisions by n below from a zero.
    if (n == 0)
        return;
    TNLGraphicGroup* holes = AGroup->AddGroup();
    holes->SetBrushID(2);
    const double r = m_lochkreis / 2;
    for (int32_t i = 0; i < n; ++i) {
        // pi / n is half a pitch. Four holes at Lochbild 0 lie at 135°, 225°, 315° and 405°; with
        // a bolt circle of 145 the first is at about (-51.3, 51.3). Lochbild is in degrees and is
        // converted before it is added.
        const double phi = pi / n + pi / 2 + m_lochbild * pi / 180 + 2 * pi / n * i;
        holes->AddPolygon(CirclePoints(r * std::cos(phi), r * std::sin(phi), m_lochDurchm / 2));
    }
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::Berechnet;
using detail::GreaterZero;
using detail::Mass;
} // namespace

NL_REGISTER_CLASS(TBauCustomFlansch, "TDB40.Bauteil.Flansch")
{
    using C = TBauCustomFlansch;
    // The fields carry their own registered names, apart from those of the properties below, which
    // go through getters and setters.
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    c.Field(u"FFlanschDurchm", &C::m_flanschDurchm).IO();
    c.Field(u"FLochkreis", &C::m_lochkreis).IO();
    c.Field(u"FLochDurchm", &C::m_lochDurchm).IO();
    c.Field(u"FFlanschHoehe", &C::m_flanschHoehe).IO();
    c.Field(u"FAnzahlSchrauben", &C::m_anzahlSchrauben).IO();
    c.Field(u"FLochbild", &C::m_lochbild).IO();
    // A flange without a linked dimension is marked as an error; GetDimName and GetDimWert still
    // answer for it with their substitutes.
    Mass(c.Property(u"DimensionLink", &C::DimensionLink), 100, u"Dimension", u"Dim")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    GreaterZero(
        Mass(c.Property(u"FlanschDurchm", &C::FlanschDurchm, &C::SetFlanschDurchm), 200, u"Flanschdurchmesser", u"Ø Fl")
            .Attr<FormatAttribute>(u"0.00 mm"));
    GreaterZero(Mass(c.Property(u"FlanschHoehe", &C::FlanschHoehe, &C::SetFlanschHoehe), 350, u"Flanschhöhe", u"Hfl")
                    .Attr<FormatAttribute>(u"0.00 mm"));
    GreaterZero(Mass(c.Property(u"Lochkreis", &C::Lochkreis, &C::SetLochkreis), 400, u"Lochkreisdurchmesser", u"Ø Lk")
                    .Attr<FormatAttribute>(u"0.00 mm"));
    GreaterZero(
        Mass(c.Property(u"LochDurchm", &C::LochDurchm, &C::SetLochDurchm), 400, u"Schraubenlochdurchmesser", u"Ø SL")
            .Attr<FormatAttribute>(u"0.00 mm"));
    // No GreaterZero here, unlike the measures around it: 0 degrees is an ordinary value.
    Mass(c.Property(u"Lochbild", &C::Lochbild, &C::SetLochbild), 400, u"Lochbild", u"LB").Attr<FormatAttribute>(u"0.0°");
    GreaterZero(Mass(c.Property(u"AnzahlSchrauben", &C::AnzahlSchrauben, &C::SetAnzahlSchrauben), 400,
                     u"Anzahl der Schraubenlöcher", u"N SL"));
    // Volumes and area have no setter, as they are computed from the measures.
    Berechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    Berechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    Berechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
    // Name and value of the dimension are read through the link, so they follow it when it
    // changes.
    c.Property(u"DimName", &C::DimName);
    c.Property(u"DimWert", &C::DimWert);
}

void RegisterTypesOfTDB40BauteilFlansch() { TypeOf<TBauCustomFlansch>(); }

} // namespace tdb40
