// Flanges: titles, the value import of the flange tables, geometry, drawings, the 3-D part
// parameters, the collars and the loose flange's filter, the flange groups and their legacy
// paths, and the stored form.

#include "tdb40/bauteil/FlanschTest.h"

#include "nlib/core/TLinkFilter.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TBlankFlangePart.h"
#include "nlib/occ/TWeldingNeckFlangePart.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilflanschtest {

namespace {

std::string U8(const QString& s) { return s.toStdString(); }

// The result is an empty string when f does not throw, so a comparison with an expected message
// then fails. Only nlib's Exception is caught here; another exception type passes on to the test.
QString MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// The result is null when the element at the index is not a group. Callers dereference it at once,
// so they assert the outer Count first where the layout itself is under test.
TNLGraphicGroup* SubGroup(TNLGraphicGroup* g, int32_t index) { return dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(index)); }

// An element that is not a TNLGraphic gives an empty list. Callers that take element [0] therefore
// rely on a real graphic with points being at that index.
std::vector<TNLPoint2d> PointsAt(TNLGraphicGroup* g, int32_t index)
{
    auto* graphic = dynamic_cast<TNLGraphic*>(g->GetGraphic(index));
    std::vector<TNLPoint2d> points;
    if (graphic)
        for (int32_t i = 0; i < graphic->Count(); ++i)
            points.push_back(graphic->GetPoint(i));
    return points;
}

// The drawing tests use this to tell filled areas from open edge lines, for which it returns
// false.
bool IsPolygon(TNLGraphicGroup* g, int32_t index) { return dynamic_cast<TNLPolygon*>(g->GetGraphic(index)) != nullptr; }

// Points are compared pairwise, so the starting point and the direction of an outline matter, not
// just its shape.
void ExpectPoints(const std::vector<TNLPoint2d>& actual, const std::vector<TNLPoint2d>& expected)
{
    // The sizes must agree before the loop indexes expected. A fatal failure returns from this
    // helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9) << "point " << i;
    }
}

/// The vertical extent of every point below the group.
std::pair<double, double> YRange(TNLGraphicGroup* g)
{
    // The limits start inverted so that the first point replaces both. A group without any points
    // returns them unchanged, as {1e300, -1e300}.
    double lo = 1e300, hi = -1e300;
    g->IterateElement([&](TNLGraphicElement* e) {
        // Elements that are not a TNLGraphic have no points of their own to read and are passed
        // over.
        if (auto* graphic = dynamic_cast<TNLGraphic*>(e))
            for (int32_t i = 0; i < graphic->Count(); ++i) {
                const TNLPoint2d& p = graphic->GetPoint(i);
                lo = std::min(lo, p.Y);
                hi = std::max(hi, p.Y);
            }
    });
    return {lo, hi};
}

// --- titles -----------------------------------------------------------------------------------

TEST_F(FlanschTest, TitlesCarryDimensionPressureAndHeight)
{
    // The fixture's flange is DN 50 in the PN 16 list, so the title becomes dimension, slash,
    // pressure and the height with two decimals and a comma: 62 gives "DN 50/R1/16 62,00".
    TBauVorschweissFlansch* vf = NewVorschweissFlansch();
    vf->SetGesamtHoehe(62);
    TBauVorschweissFlansch* ohne = NewVorschweissFlansch(TNenndruckTyp::pn40);
    // Clearing the link leaves "DN ?" in the title, while the pressure still comes from the PN 40
    // list and 45,00 is the fixture's untouched overall height.
    ohne->DimensionLink()->SetTypedObject(nullptr);
    // This list is built directly instead of being taken from a flange group, because the groups
    // have no list for pnNone. Its flange shows nothing after the slash: "DN ?/ 62,00".
    TVorschweissFlanschLinkList none(&m_db.Grp(), TNenndruckTyp::pnNone);
    TBauVorschweissFlansch* pnNone = none.Add();
    pnNone->SetGesamtHoehe(62);
    TBauBlindFlansch* bf = NewBlindFlansch();
    bf->DimensionLink()->SetTypedObject(Dim(50));
    bf->SetFlanschHoehe(18);
    TBauLosFlansch* lf = m_grp->LosFlanschGrp()->PN10List()->Add();
    lf->SetFlanschHoehe(20.5);
    TBauBoerdel* boerdel = NewBoerdel();
    TBauGlatterBund* bund = m_grp->LosFlanschGrp()->GlatterBundList()->Add();
    bund->DimensionLink()->SetTypedObject(Dim(65));
    // The collar's title rounds to whole millimetres, so 12.6 appears as "x 13". The flanges keep
    // two decimals instead.
    bund->SetDicke(12.6);

    struct Case {
        TTDBBauteil* bauteil;
        const char16_t* measurement;
        const char16_t* shortName;
    };
    // ShortName is expected to be the type title, a blank and the measurement title, which is why
    // the two columns differ only by the leading word.
    const Case cases[] = {
        {vf, u"DN 50/R1/16 62,00", u"Vorschweißflansch DN 50/R1/16 62,00"},
        {ohne, u"DN ?/40 45,00", u"Vorschweißflansch DN ?/40 45,00"},
        {pnNone, u"DN ?/ 62,00", u"Vorschweißflansch DN ?/ 62,00"},
        {bf, u"DN 50/R1/16 18,00", u"Blindflansch DN 50/R1/16 18,00"},
        {lf, u"DN ?/10 20,50", u"Losflansch DN ?/10 20,50"},
        {boerdel, u"DN 50/R1 x 40", u"Bördel DN 50/R1 x 40"},
        {bund, u"DN 65/R1 x 13", u"Glatter Bund DN 65/R1 x 13"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bauteil->GetMeasurementTitle(), QString::fromUtf16(c.measurement));
        EXPECT_EQ(c.bauteil->ShortName(), QString::fromUtf16(c.shortName));
    }
    EXPECT_EQ(vf->DimWert(), 50);
    // A missing dimension is reported as the number 0 but as the text "DN ?", so callers can test
    // the number without parsing the name.
    EXPECT_EQ(ohne->DimWert(), 0);
    EXPECT_EQ(ohne->DimName(), u"DN ?"_s);
    EXPECT_EQ(vf->GetBauteilGruppe(), Tk40BauteilGruppe::Flansch);
    EXPECT_EQ(bund->GetBauteilGruppe(), Tk40BauteilGruppe::Flansch);
    EXPECT_EQ(vf->GetBauteilTyp(), Tk40BauteilTyp::Fla_VorschweissFlansch);
    EXPECT_EQ(lf->GetBauteilTyp(), Tk40BauteilTyp::Fla_LosFlansch);
    EXPECT_EQ(bf->GetBauteilTyp(), Tk40BauteilTyp::Fla_BlindFlansch);
    EXPECT_EQ(boerdel->GetBauteilTyp(), Tk40BauteilTyp::Fla_Boerdel);
    EXPECT_EQ(bund->GetBauteilTyp(), Tk40BauteilTyp::Fla_GlatterBund);
}

// This is a plain TEST without the fixture: it reads type information only and needs neither a
// database nor a part.
TEST(BauteilFlansch, PropertiesCarryTheGridsCaptionsSortValuesAndConditions)
{
    struct Case {
        const TypeInfo* type;
        const char16_t* property;
        const char16_t* caption;
        const char16_t* shortCaption;
        int32_t sort;
        TNLCondition condition;
    };
    // DichtleisteHoehe stands here twice because two types declare it differently. The
    // welding-neck flange demands a value above zero and sorts it at 352; the blind flange also
    // accepts 0, a face without a raised strip, and sorts it at 201.
    const Case cases[] = {
        {&TypeOf<TBauCustomFlansch>(), u"DimensionLink", u"Dimension", u"Dim", 100, TNLCondition::NotEmpty},
        {&TypeOf<TBauCustomFlansch>(), u"FlanschHoehe", u"Flanschhöhe", u"Hfl", 350, TNLCondition::GreaterZero},
        {&TypeOf<TBauCustomFlansch>(), u"AnzahlSchrauben", u"Anzahl der Schraubenlöcher", u"N SL", 400,
         TNLCondition::GreaterZero},
        {&TypeOf<TBauCustomFlansch>(), u"Lochbild", u"Lochbild", u"LB", 400, TNLCondition::None},
        {&TypeOf<TBauVorschweissFlansch>(), u"FlanschHalsDurchm", u"Flanshhalsdurchmesser", u"Ø FlH", 201,
         TNLCondition::GreaterZero},
        {&TypeOf<TBauVorschweissFlansch>(), u"DichtleisteHoehe", u"Dichtleistenhöhe", u"Hdl", 352,
         TNLCondition::GreaterZero},
        {&TypeOf<TBauLosflanschAnschluss>(), u"Nenndruecke", u"Nenndrücke", u"PN", 100, TNLCondition::None},
        {&TypeOf<TBauBoerdel>(), u"RohrDurchm", u"Rohrurchmesser", u"Ø R", 200, TNLCondition::GreaterZero},
        {&TypeOf<TBauGlatterBund>(), u"RohrOffset", u"Rohr Offset", u"RO", 200, TNLCondition::GreaterZero},
        {&TypeOf<TBauLosFlansch>(), u"AnschlussLink", u"Anschluss", u"An", 101, TNLCondition::NotEmpty},
        {&TypeOf<TBauLosFlansch>(), u"Fase", u"Fase", u"f", 500, TNLCondition::GreaterZero},
        {&TypeOf<TBauBlindFlansch>(), u"DichtleisteHoehe", u"Dichtleistenhöhe", u"Hdl", 201,
         TNLCondition::GreaterOrEqualZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const PropertyInfo* p = c.type->FindProperty(c.property);
        // A property that is not found ends the test here, before the attribute checks dereference
        // the pointer.
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->Attribute<CaptionAttribute>(), nullptr);
        EXPECT_EQ(p->Attribute<CaptionAttribute>()->Caption(), QString::fromUtf16(c.caption));
        EXPECT_EQ(p->Attribute<CaptionAttribute>()->ShortCaption(), QString::fromUtf16(c.shortCaption));
        EXPECT_EQ(p->Attribute<EditAttribute>()->SortValue(), c.sort);
        EXPECT_EQ(p->Attribute<CategoryAttribute>()->Category(), u"Maße"_s);
        const auto* condition = p->Attribute<ConditionAttribute>();
        // A property without a ConditionAttribute counts as TNLCondition::None, so the rows for
        // Lochbild and Nenndruecke hold whether the attribute is absent or explicitly None.
        EXPECT_EQ(condition ? condition->Condition() : TNLCondition::None, c.condition);
    }
    // The volume is a computed value, so it belongs to another category than the entered measures,
    // and its format shows whole cubic millimetres.
    const PropertyInfo* mv = TypeOf<TBauCustomFlansch>().FindProperty(u"MaterialVolumen");
    EXPECT_EQ(mv->Attribute<CategoryAttribute>()->Category(), u"Berechnet"_s);
    EXPECT_EQ(mv->Attribute<FormatAttribute>()->Format(), u"0. mm³"_s);
}

// --- value import -----------------------------------------------------------------------------

TEST_F(FlanschTest, TheFlangeTablesKeysFillTheMeasures)
{
    TBauBlindFlansch* f = m_grp->BlindFlanschGrp()->PN16List()->Add();
    // The values arrive as text with a decimal comma: "22,5" for Lochbild has to become 22.5.
    // FEPAID is in the list to show that a key the flange does not know itself still reaches the
    // article number.
    for (const auto& [name, value] : {std::pair{u"H", u"20"}, {u"D", u"200"}, {u"k", u"160"}, {u"d2", u"18"},
                                      {u"N", u"8"}, {u"Lochbild", u"22,5"}, {u"FEPAID", u"BF-80"}})
        f->ValueImport(QString::fromUtf16(name), QString::fromUtf16(value));
    EXPECT_EQ(f->FlanschHoehe(), 20);
    EXPECT_EQ(f->FlanschDurchm(), 200);
    EXPECT_EQ(f->Lochkreis(), 160);
    EXPECT_EQ(f->LochDurchm(), 18);
    EXPECT_EQ(f->AnzahlSchrauben(), 8);
    EXPECT_EQ(f->Lochbild(), 22.5);
    EXPECT_EQ(f->ArtikelNr(), u"BF-80"_s) << "other names go to the component";
    // Names are case-sensitive: "d" and "h" are no keys of the flange.
    f->ValueImport(u"d"_s, u"99"_s);
    f->ValueImport(u"h"_s, u"99"_s);
    EXPECT_EQ(f->FlanschDurchm(), 200);
    EXPECT_EQ(f->FlanschHoehe(), 20);

    // "b" fills the hole diameter only while "d2" has not: either order keeps "d2".
    for (const bool bFirst : {true, false}) {
        SCOPED_TRACE(bFirst);
        TBauBlindFlansch* g = m_grp->BlindFlanschGrp()->PN16List()->Add();
        // With "b" first, 22 fills the empty diameter and "d2" then overwrites it with 18. With
        // "d2" first, 18 is already there and "b" is ignored. Both orders end at 18.
        if (bFirst)
            g->ValueImport(u"b"_s, u"22"_s);
        g->ValueImport(u"d2"_s, u"18"_s);
        if (!bFirst)
            g->ValueImport(u"b"_s, u"22"_s);
        EXPECT_EQ(g->LochDurchm(), 18);
    }
    // When no "d2" arrives, the value of "b" is the one that stays.
    TBauBlindFlansch* nurB = m_grp->BlindFlanschGrp()->PN16List()->Add();
    nurB->ValueImport(u"b"_s, u"22"_s);
    EXPECT_EQ(nurB->LochDurchm(), 22);

    // A bad number raises the conversion error; the measure stays.
    for (const char16_t* key : {u"H", u"D", u"k", u"d2", u"b", u"N", u"Lochbild"}) {
        SCOPED_TRACE(QString::fromUtf16(key).toStdString());
        EXPECT_THROW(f->ValueImport(QString::fromUtf16(key), u"zwanzig"_s), EConvertError);
    }
    // "8,5" would be a valid measure, but the number of bolts is an integer, so the fraction is a
    // conversion error and is not rounded.
    EXPECT_THROW(f->ValueImport(u"N"_s, u"8,5"_s), EConvertError);
    // The values 20 and 8 from the first import are still there after the failing calls, so a
    // failed conversion must not leave a zero or a partial value behind.
    EXPECT_EQ(f->FlanschHoehe(), 20);
    EXPECT_EQ(f->AnzahlSchrauben(), 8);

    // "d6" and "f1" are keys of the loose flange, while "D" is handled for flanges in general.
    // Importing all three shows that the loose flange passes on the keys it does not use itself.
    TBauLosFlansch* lf = m_grp->LosFlanschGrp()->PN16List()->Add();
    lf->ValueImport(u"d6"_s, u"91,5"_s);
    lf->ValueImport(u"f1"_s, u"3"_s);
    lf->ValueImport(u"D"_s, u"200"_s);
    EXPECT_EQ(lf->InnenDurchmesser(), 91.5);
    EXPECT_EQ(lf->Fase(), 3);
    EXPECT_EQ(lf->FlanschDurchm(), 200);
    EXPECT_THROW(lf->ValueImport(u"f1"_s, u"x"_s), EConvertError);
}

TEST_F(FlanschTest, DimNameLinksTheNearestTubeDimension)
{
    // The builder's sizes DN 10, 15, 20, then DN 50, 65, 80.
    struct Case {
        const char16_t* value;
        int32_t wert; // 0: unchanged (DN 80 before)
    };
    // The nearest size wins: 63 lies 2 from 65 and 13 from 50, and 56 lies 6 from 50 and 9 from
    // 65. For 35 both 20 and 50 are 15 away, and the smaller one is taken. Beyond the range the
    // last size serves, so 500 gives 80. Text that yields no number leaves the link alone, whereas
    // a repeated "DN" is tolerated.
    const Case cases[] = {
        {u"DN 65", 65}, {u"65", 65},   {u" DN 65 ", 65}, {u"DN 63", 65}, {u"DN 56", 50}, {u"DN 35", 20},
        {u"DN 500", 80}, {u"DN", 0},   {u"DN ?", 0},     {u"", 0},       {u"DN6 5", 0},  {u"DN DN 50", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        // New parts are made for every case, one flange and one collar, because both kinds have to
        // follow the same rule for DimName.
        for (TTDBBauteil* b : std::initializer_list<TTDBBauteil*>{NewVorschweissFlansch(), NewBoerdel()}) {
            // The loop sees the parts as TTDBBauteil, which is not used to reach the link here, so
            // the concrete type is found by a cast first.
            auto* dimLink = dynamic_cast<TBauCustomFlansch*>(b) ? dynamic_cast<TBauCustomFlansch*>(b)->DimensionLink()
                                                                 : dynamic_cast<TBauBoerdel*>(b)->DimensionLink();
            // The link starts at DN 80 so that an input without effect can be recognised: the link
            // must then still be set and still be 80.
            dimLink->SetTypedObject(Dim(80));
            b->ValueImport(u"DimName"_s, QString::fromUtf16(c.value));
            ASSERT_NE(dimLink->TypedObject(), nullptr);
            EXPECT_EQ(dimLink->TypedObject()->Wert(), c.wert ? c.wert : 80);
        }
    }
    // Outside a database the root is missing before the text counts.
    TBauVorschweissFlansch free;
    // The text holds no number, yet the error is about the missing parent. The search for the
    // database root therefore comes before the text is parsed, and a part outside a database
    // throws for any of these texts.
    EXPECT_EQ(MessageOf([&] { free.ValueImport(u"DimName"_s, u"kein DN"_s); }), u"FindParent=nil"_s);
    TBauGlatterBund bund;
    EXPECT_EQ(MessageOf([&] { bund.ValueImport(u"DimName"_s, u"DN 50"_s); }), u"FindParent=nil"_s);
}

TEST_F(FlanschTest, TheCollarsKeysSetPressuresAndMeasures)
{
    TBauGlatterBund* bund = m_grp->LosFlanschGrp()->GlatterBundList()->Add();
    // The PN keys each switch one pressure of the set, so three of them with "Ja" build up the set
    // {10, 16, 40} one after the other.
    for (const auto& [name, value] : {std::pair{u"DurchmAussen", u"120"}, {u"DurchmInnen", u"61"}, {u"Dicke", u"12,5"},
                                      {u"RohrOffset", u"20"}, {u"PN10", u"Ja"}, {u"PN16", u"Ja"}, {u"PN40", u"Ja"},
                                      {u"DimName", u"DN 80"}})
        bund->ValueImport(QString::fromUtf16(name), QString::fromUtf16(value));
    EXPECT_EQ(bund->Durchm(), 120);
    EXPECT_EQ(bund->DurchmInnen(), 61);
    EXPECT_EQ(bund->Dicke(), 12.5);
    EXPECT_EQ(bund->RohrOffset(), 20);
    EXPECT_EQ(bund->DimWert(), 80);
    EXPECT_EQ(bund->Nenndruecke(), (TNenndruecke{TNenndruckTyp::pn10, TNenndruckTyp::pn16, TNenndruckTyp::pn40}));
    // Only "Ja" keeps a pressure in the set.
    bund->ValueImport(u"PN16"_s, u"ja"_s);
    // "ja" in lower case, "Nein" and "Ja " with a trailing blank all count as no. PN 16 and PN 40
    // are taken out, PN 06 was not in the set and stays out, and PN 10 alone remains.
    bund->ValueImport(u"PN40"_s, u"Nein"_s);
    bund->ValueImport(u"PN06"_s, u"Ja "_s);
    EXPECT_EQ(bund->Nenndruecke(), TNenndruecke{TNenndruckTyp::pn10});
    // Switching a pressure on after others were removed has to work as well; the set is changed by
    // the key, not fixed by the first import.
    bund->ValueImport(u"PN25"_s, u"Ja"_s);
    EXPECT_TRUE(bund->Nenndruecke().Contains(TNenndruckTyp::pn25));
    EXPECT_THROW(bund->ValueImport(u"Dicke"_s, u"dick"_s), EConvertError);
    EXPECT_EQ(bund->Dicke(), 12.5);
}

// --- tube diameter rules ----------------------------------------------------------------------

TEST_F(FlanschTest, ALinkedDimensionStandsForTheTubeDiameter)
{
    TBauVorschweissFlansch* vf = NewVorschweissFlansch();
    TBauBoerdel* boerdel = NewBoerdel();
    // The lambda is generic because the flange and the collar offer the same method names, and it
    // calls each through its own type.
    const auto check = [&](auto* b) {
        // Typing in a diameter drops the linked dimension. Both parts come from the fixture with
        // DN 50, and the next line finds the link empty.
        b->SetRohrDurchm(57);
        EXPECT_EQ(b->DimensionLink()->TypedObject(), nullptr);
        EXPECT_EQ(b->GetRohrDurchm(), 57);
        b->DimensionLink()->SetTypedObject(Dim(50));
        EXPECT_EQ(b->GetRohrDurchm(), 60.3) << "the dimension's diameter, not the typed-in 57";
        // Change settles the stored state: while a dimension is linked, the typed-in 57 is reset
        // to 0 and GetRohrDurchm goes on answering 60.3 from the dimension.
        b->Change();
        EXPECT_EQ(b->StoredRohrDurchm(), 0) << "a change clears the typed-in diameter";
        EXPECT_EQ(b->GetRohrDurchm(), 60.3);
    };
    check(vf);
    check(boerdel);
    // Without a dimension a change keeps the typed-in diameter.
    vf->SetRohrDurchm(57);
    vf->Change();
    EXPECT_EQ(vf->GetRohrDurchm(), 57);
}

// --- welding-neck flange ----------------------------------------------------------------------

TEST_F(FlanschTest, TheWeldingNeckDiameterFollowsTheHeight)
{
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    // Ha 10, h1 = 45 - 2 - 18 = 25, h2 = 43, H 45.
    struct Case {
        double hoehe;
        double durchm;
    };
    // From bottom to top the profile is weld end, cone, plate and raised face. Halfway up the
    // cone, at 17.5, the diameter is 60.3 + 13.7 / 2 = 67.15. Each upper bound still belongs to
    // the lower section: 25 gives the neck's 74 and 25.001 the plate's 165. Outside 0 to 45 the
    // answer is 0.
    const Case cases[] = {
        {-0.001, 0},    {0, 60.3},      {10, 60.3}, {17.5, 60.3 + (74 - 60.3) / 15 * 7.5},
        {25, 74},       {25.001, 165},  {43, 165},  {43.5, 102},
        {45, 102},      {45.001, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(f->GetDurchmBeiHoehe(c.hoehe), c.durchm, 1e-9) << c.hoehe;
    // TestDurchm is evaluated at the height set in TestHoehe, so 25 must give the same 74 as the
    // table above.
    f->SetTestHoehe(25);
    EXPECT_EQ(f->GetValue(u"TestDurchm"_s).AsType<double>(), 74);
    // The neck height is taken as 45 - 18 - 10 = 17, which is 2 more than the cone's 15 between Ha
    // and h1, because the raised face is not subtracted here.
    EXPECT_EQ(f->GetValue(u"FlanschHalsHoehe"_s).AsType<double>(), 17);

    // A neck of no height divides by nothing: above the weld end comes the plate.
    f->SetAnsatzHoehe(25);
    // At exactly 25 the weld end's inclusive bound applies first, which gives 60.3; the cone
    // between 25 and 25 is never evaluated.
    EXPECT_EQ(f->GetDurchmBeiHoehe(25), 60.3);
    EXPECT_EQ(f->GetDurchmBeiHoehe(25.5), 165);
}

TEST_F(FlanschTest, WeldingNeckVolumesAndSurfaceAgainstHandValues)
{
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    // Bore radius 30.15 - 2.9 = 27.25, neck 45 - 18 - 10 = 17 high, plate 18 - 2 = 16 thick.
    const double bore = pi * 27.25 * 27.25 * 45;
    EXPECT_NEAR(f->LichtesVolumen(), bore, 1e-6);
    // The raised face is a truncated cone 2 high whose radius grows from 51 to 53, that is by its
    // own height. The volume is h * pi / 3 * (r1² + r1 * r2 + r2²), and the neck below uses the
    // same formula with 37 and 30.15.
    const double face = 2 * pi / 3 * (51 * 51 + 51 * 53 + 53 * 53);
    const double plate = pi * 82.5 * 82.5 * 16;
    const double neck = 17 * pi / 3 * (37 * 37 + 37 * 30.15 + 30.15 * 30.15);
    const double weldEnd = pi * 30.15 * 30.15 * 10;
    const double hole = pi * 9 * 9 * 16;
    // The four solid bodies are 2, 16, 17 and 10 high, together the overall 45. The holes are
    // counted through the 16 of the plate, not through the 18 of FlanschHoehe.
    EXPECT_NEAR(f->MaterialVolumen(), face + plate + neck + weldEnd - 4 * hole - bore, 1e-6);
    // Every hole counts, not one.
    f->SetAnzahlSchrauben(8);
    EXPECT_NEAR(f->MaterialVolumen(), face + plate + neck + weldEnd - 8 * hole - bore, 1e-6);

    // The terms are the plate's rim, both plate faces, the neck's mantle, the weld end's mantle,
    // and then the neck's circle and the bore's circle taken off. The mantle is the mean
    // circumference times the slant height, where 6.85 is 37 - 30.15. The eight holes set above do
    // not enter.
    const double surface = pi * 165 * 16 + 2 * pi * 82.5 * 82.5 + pi * (74 + 60.3) / 2 * std::sqrt(17 * 17 + 6.85 * 6.85)
        + pi * 60.3 * 10 - pi * 37 * 37 - pi * 27.25 * 27.25;
    EXPECT_NEAR(f->AussenFlaeche(), surface, 1e-6);
    EXPECT_EQ(f->GetGesamtHoehe(), 45);
}

TEST_F(FlanschTest, TheWeldingNeckDrawingPerSide)
{
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    // The outline starts at the bore on the weld end, runs up the outside over cone, plate and
    // bevelled face, and returns down the bore. The first point is repeated at the end to close
    // it. From 53 to 51 the face narrows by as much as it is high.
    const std::vector<TNLPoint2d> half{{27.25, 0}, {30.15, 0}, {30.15, 10}, {37, 25},    {82.5, 25},
                                       {82.5, 43}, {53, 43},   {51, 45},    {27.25, 45}, {27.25, 0}};
    std::vector<TNLPoint2d> mirrored = half;
    for (TNLPoint2d& p : mirrored)
        p.X = -p.X;
    // A flange looks the same from all four sides, and the side views show no bolt holes, so one
    // expected outline serves them all.
    for (TNLSight side : {TNLSight::Front, TNLSight::Behind, TNLSight::Left, TNLSight::Right}) {
        SCOPED_TRACE(int(side));
        // The size 500 has no effect on the outline, which still ends at 45, while the 7 must come
        // back as the brush of the medium. The returned group belongs to the caller, hence the
        // unique_ptr.
        std::unique_ptr<TNLGraphicGroup> g(f->GetGraphic(side, 500.0, 7));
        ASSERT_EQ(g->Count(), 2);
        TNLGraphicGroup* material = SubGroup(g.get(), 0);
        TNLGraphicGroup* medium = SubGroup(g.get(), 1);
        EXPECT_EQ(material->BrushID(), 21) << "steel";
        EXPECT_EQ(medium->BrushID(), 7);
        ASSERT_EQ(material->Count(), 2);
        ExpectPoints(PointsAt(material, 0), half);
        ExpectPoints(PointsAt(material, 1), mirrored);
        ASSERT_EQ(medium->Count(), 1);
        // The medium is the bore seen from the side, a rectangle 54.5 wide over the full height of
        // 45.
        ExpectPoints(PointsAt(medium, 0), {{27.25, 0}, {-27.25, 0}, {-27.25, 45}, {27.25, 45}, {27.25, 0}});
    }

    struct Case {
        TNLSight side;
        double dichtleisteHoehe;
        int32_t mediumCount;
        std::vector<double> radii; // of the medium group's elements
    };
    // From above the raised face is seen, with rings at 51 and at 51 + 2 = 53, and with a height
    // of 0 both rings disappear. From below the tube's 30.15 and the neck's 37 are seen, which do
    // not depend on the face.
    const Case cases[] = {
        {TNLSight::Above, 2, 3, {27.25, 51, 53}},
        {TNLSight::Above, 0, 1, {27.25}},
        {TNLSight::Under, 2, 3, {27.25, 30.15, 37}},
        {TNLSight::Under, 0, 3, {27.25, 30.15, 37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side) * 10 + int(c.dichtleisteHoehe));
        f->SetDichtleisteHoehe(c.dichtleisteHoehe);
        std::unique_ptr<TNLGraphicGroup> g(f->GetGraphic(c.side, 10));
        ASSERT_EQ(g->Count(), 3) << "material, medium and the bolt holes";
        TNLGraphicGroup* material = SubGroup(g.get(), 0);
        TNLGraphicGroup* medium = SubGroup(g.get(), 1);
        ASSERT_EQ(material->Count(), 1);
        EXPECT_TRUE(IsPolygon(material, 0));
        // The circle's polygon begins at angle 0, so the X of its first point is the radius
        // itself.
        EXPECT_NEAR(PointsAt(material, 0)[0].X, 82.5, 1e-9);
        ASSERT_EQ(medium->Count(), c.mediumCount);
        EXPECT_TRUE(IsPolygon(medium, 0));
        for (int32_t i = 0; i < medium->Count(); ++i) {
            const TNLPoint2d p = PointsAt(medium, i)[0];
            // The distance from the centre gives the radius wherever on the circle the drawing
            // begins, so one point of each ring is enough.
            EXPECT_NEAR(std::hypot(p.X, p.Y), c.radii[size_t(i)], 1e-9) << i;
            if (i > 0) {
                EXPECT_FALSE(IsPolygon(medium, i)) << "the rings are open lines";
            }
        }
        EXPECT_EQ(SubGroup(g.get(), 2)->Count(), 4);
    }
    // A view without a direction returns the two usual groups, both empty, and not null, so
    // callers can index them as for the other views.
    std::unique_ptr<TNLGraphicGroup> none(f->GetGraphic(TNLSight::None));
    ASSERT_EQ(none->Count(), 2);
    EXPECT_EQ(SubGroup(none.get(), 0)->Count() + SubGroup(none.get(), 1)->Count(), 0);
}

TEST_F(FlanschTest, BoltHolesStraddleTheVerticalAxis)
{
    struct Case {
        double lochbild;
        int32_t anzahl;
        std::vector<double> degrees;
    };
    // The first hole lies half a step past the vertical axis, turned by Lochbild: 90 + 360 / n / 2
    // + Lochbild. Four holes give 135 and then steps of 90; with Lochbild 45 they start at 180;
    // three holes give 90 + 60 = 150. The order of the angles is the drawing order.
    const Case cases[] = {
        {0, 4, {135, 225, 315, 45}},
        {45, 4, {180, 270, 0, 90}},
        {0, 3, {150, 270, 30}},
    };
    for (TBauCustomFlansch* f : std::initializer_list<TBauCustomFlansch*>{NewVorschweissFlansch(), NewBlindFlansch()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lochbild * 10 + c.anzahl);
            // The measures are set on both flange kinds because the fixture gives them different
            // bolt circles, 125 and 160, and the expected radius of 62.5 holds for 125 only.
            f->SetLochbild(c.lochbild);
            f->SetAnzahlSchrauben(c.anzahl);
            f->SetLochkreis(125);
            f->SetLochDurchm(18);
            std::unique_ptr<TNLGraphicGroup> g(f->GetGraphic(TNLSight::Under));
            ASSERT_EQ(g->Count(), 3);
            TNLGraphicGroup* holes = SubGroup(g.get(), 2);
            EXPECT_EQ(holes->BrushID(), 2);
            ASSERT_EQ(holes->Count(), c.anzahl);
            for (int32_t i = 0; i < c.anzahl; ++i) {
                EXPECT_TRUE(IsPolygon(holes, i));
                const std::vector<TNLPoint2d> points = PointsAt(holes, i);
                // The centre of a hole is found as the middle of its bounding box, since the
                // graphic holds only the points on the circle.
                double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
                for (const TNLPoint2d& p : points) {
                    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
                    minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
                }
                const double x = (minX + maxX) / 2, y = (minY + maxY) / 2;
                EXPECT_NEAR(maxX - minX, 18, 1e-6);
                EXPECT_NEAR(std::hypot(x, y), 62.5, 1e-6);
                double deg = std::atan2(y, x) * 180 / pi;
                // atan2 returns angles from -180 to 180, so negative ones are moved into 0 to 360.
                // The small tolerance keeps a hole at 0 degrees from turning into 360 through
                // rounding noise.
                if (deg < -1e-6)
                    deg += 360;
                EXPECT_NEAR(deg, c.degrees[size_t(i)], 1e-6) << "hole " << i;
            }
        }
        // Without holes no hole group at all.
        f->SetAnzahlSchrauben(0);
        std::unique_ptr<TNLGraphicGroup> g(f->GetGraphic(TNLSight::Above));
        EXPECT_EQ(g->Count(), 2);
    }
}

TEST_F(FlanschTest, ThePartBuildersGetTheFlangesMeasures)
{
    TBauVorschweissFlansch* vf = NewVorschweissFlansch();
    vf->SetLochbild(45);
    // The overload with a size returns null for both flange kinds; a part is built only by the
    // call without arguments.
    EXPECT_EQ(vf->CreatePart(100.0), nullptr) << "no part for a size";
    std::unique_ptr<TOCC_Node> node(vf->CreatePart());
    auto* wn = dynamic_cast<TWeldingNeckFlangePart*>(node.get());
    ASSERT_NE(wn, nullptr);
    EXPECT_EQ(wn->GetName(), vf->ShortName());
    // The new node hangs under no other node, so the unique_ptr above is free to delete it.
    EXPECT_EQ(wn->Parent(), nullptr);
    const double expected[] = {165, 125, 102, 74, 60.3, 45, 2, 18, 10, 2.9, 0, 18};
    // The part's parameters are numbered from 1 while the array starts at 0. The order of the
    // expected values is the order in which the flange fills them in, so changing it in either
    // place breaks the part's shape.
    for (int32_t i = 1; i <= 12; ++i)
        EXPECT_EQ(wn->GetParam(i), expected[i - 1]) << "parameter " << i;
    EXPECT_EQ(wn->Anzahl(), 4);
    // Lochbild is passed on unchanged in degrees, as the blind flange's 22.5 below confirms.
    EXPECT_EQ(wn->RotC(), 45);

    TBauBlindFlansch* bf = NewBlindFlansch();
    bf->SetLochbild(22.5);
    EXPECT_EQ(bf->CreatePart(100.0), nullptr);
    std::unique_ptr<TOCC_Node> blank(bf->CreatePart());
    auto* b = dynamic_cast<TBlankFlangePart*>(blank.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetName(), bf->ShortName());
    // Apart from Lochbild these are the fixture's measures. They are all different, so two swapped
    // arguments would show up at once.
    EXPECT_EQ(b->D(), 200);
    EXPECT_EQ(b->C(), 20);
    EXPECT_EQ(b->f(), 3);
    EXPECT_EQ(b->d1(), 122);
    EXPECT_EQ(b->K(), 160);
    EXPECT_EQ(b->L(), 18);
    EXPECT_EQ(b->Anzahl(), 8);
    EXPECT_EQ(b->RotC(), 22.5);
}

// --- blind flange -----------------------------------------------------------------------------

TEST_F(FlanschTest, TheBlindFlangeDrawingAndVolume)
{
    TBauBlindFlansch* f = NewBlindFlansch();
    // The volume is taken as a full disc of radius 100 and thickness 20 less eight holes of radius
    // 9, where 81 is 9 * 9. The raised strip of 3 does not reduce the disc.
    EXPECT_NEAR(f->MaterialVolumen(), pi * 100 * 100 * 20 - 8 * pi * 81 * 20, 1e-6);
    f->SetAnzahlSchrauben(0);
    EXPECT_NEAR(f->MaterialVolumen(), pi * 100 * 100 * 20, 1e-6);
    // A blind flange has no bore, so there is no clear volume, and its outer surface is reported
    // as 0 too.
    EXPECT_EQ(f->LichtesVolumen(), 0);
    EXPECT_EQ(f->AussenFlaeche(), 0);
    EXPECT_EQ(f->GetGesamtHoehe(), 20);
    // The holes are put back because the views from above and below at the end expect eight of
    // them.
    f->SetAnzahlSchrauben(8);

    std::unique_ptr<TNLGraphicGroup> side(f->GetGraphic(TNLSight::Left, 3));
    ASSERT_EQ(side->Count(), 2);
    EXPECT_EQ(SubGroup(side.get(), 1)->BrushID(), 3);
    ASSERT_EQ(SubGroup(side.get(), 0)->Count(), 1);
    // The medium group exists even though nothing is drawn in it, which keeps its index the same
    // as for the flanges with a bore.
    EXPECT_EQ(SubGroup(side.get(), 1)->Count(), 0);
    // The sealing face points down at height 0. Its edge widens from 61 to 64 over the strip's
    // height of 3, then the plate goes out to 100 and up to 20. One polygon covers the full width,
    // and its first point is not repeated.
    ExpectPoints(PointsAt(SubGroup(side.get(), 0), 0),
                 {{61, 0}, {64, 3}, {100, 3}, {100, 20}, {-100, 20}, {-100, 3}, {-64, 3}, {-61, 0}});

    struct Case {
        TNLSight side;
        double dichtleisteHoehe;
        int32_t rings;
    };
    // The two rings of the raised face are seen from below only, and only when the strip has a
    // height. The bolt holes appear in all three cases.
    for (const Case& c : {Case{TNLSight::Under, 3, 2}, Case{TNLSight::Under, 0, 0}, Case{TNLSight::Above, 3, 0}}) {
        SCOPED_TRACE(int(c.side) * 10 + int(c.dichtleisteHoehe));
        f->SetDichtleisteHoehe(c.dichtleisteHoehe);
        std::unique_ptr<TNLGraphicGroup> g(f->GetGraphic(c.side));
        ASSERT_EQ(g->Count(), 3);
        EXPECT_EQ(SubGroup(g.get(), 0)->Count(), 1);
        EXPECT_EQ(SubGroup(g.get(), 1)->Count(), c.rings);
        EXPECT_EQ(SubGroup(g.get(), 2)->Count(), 8);
    }
}

// --- collars ----------------------------------------------------------------------------------

TEST_F(FlanschTest, TheCollarsOffsetsVolumesAndSurfaces)
{
    TBauBoerdel* boerdel = NewBoerdel();
    TBauGlatterBund* bund = m_grp->LosFlanschGrp()->GlatterBundList()->Add();
    bund->SetRohrOffset(20);
    bund->SetDicke(12);
    // The offset is the height at which the loose flange meets the collar's plate, RohrOffset less
    // Dicke: 20 - 12 = 8 here, and 40 - 5 = 35 for the Bördel.
    EXPECT_EQ(bund->LosflanschOffset(), 8);
    EXPECT_EQ(boerdel->LosflanschOffset(), 35);
    // The common base answers with neutral values, 0 and empty titles, and the collar types supply
    // their own.
    TBauLosflanschAnschluss base;
    EXPECT_EQ(base.LosflanschOffset(), 0);
    EXPECT_EQ(base.GetTypTitle(), QString());
    EXPECT_EQ(base.GetMeasurementTitle(), QString());

    const double lichtes = pi * 27.25 * 27.25 * 40;
    EXPECT_NEAR(boerdel->LichtesVolumen(), lichtes, 1e-6);
    // The body is the plate, radius 54 and 5 thick, plus the tube of radius 30.15 over the
    // remaining 35, less the bore over the full 40.
    EXPECT_NEAR(boerdel->MaterialVolumen(), pi * 54 * 54 * 5 + pi * 30.15 * 30.15 * 35 - lichtes, 1e-6);
    // The surface counts the plate's rim, the plate face on the tube side without the tube's
    // circle, and the tube's mantle over 35.
    EXPECT_NEAR(boerdel->AussenFlaeche(), pi * 108 * 5 + pi * 54 * 54 - pi * 30.15 * 30.15 + pi * 60.3 * 35, 1e-6);
    // The radius does not enter.
    boerdel->SetRadius(10);
    EXPECT_NEAR(boerdel->LichtesVolumen(), lichtes, 1e-6);
    // The plain collar reports 0 for all three values although its thickness and offset are set.
    for (double v : {bund->LichtesVolumen(), bund->MaterialVolumen(), bund->AussenFlaeche()})
        EXPECT_EQ(v, 0);
}

TEST_F(FlanschTest, TheFlangedCollarsSideDrawingIsThreePolygons)
{
    TBauBoerdel* b = NewBoerdel();
    std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(TNLSight::Front, 0.0, 10));
    ASSERT_EQ(g->Count(), 2);
    TNLGraphicGroup* material = SubGroup(g.get(), 0);
    TNLGraphicGroup* medium = SubGroup(g.get(), 1);
    ASSERT_EQ(material->Count(), 2);
    ASSERT_EQ(medium->Count(), 1);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_TRUE(IsPolygon(material, i));
    EXPECT_TRUE(IsPolygon(medium, 0));
    const std::vector<TNLPoint2d> right = PointsAt(material, 0);
    const std::vector<TNLPoint2d> left = PointsAt(material, 1);
    ASSERT_EQ(right.size(), left.size());
    for (size_t i = 0; i < right.size(); ++i) {
        // Exact equality is right here, because the left half is the right half with the sign of X
        // turned and nothing is computed anew.
        EXPECT_EQ(left[i].X, -right[i].X);
        EXPECT_EQ(left[i].Y, right[i].Y);
    }
    // The wall: the tube's outer line, the flare, the plate and back down the bore; each
    // quarter arc in 5-degree steps lies on its circle.
    const auto contains = [](const std::vector<TNLPoint2d>& points, TNLPoint2d q) {
        return std::any_of(points.begin(), points.end(),
                           [&](const TNLPoint2d& p) { return std::abs(p.X - q.X) < 1e-6 && std::abs(p.Y - q.Y) < 1e-6; });
    };
    // The outer arc has radius 4 around (34.15, 31) and leads from the tube at 30.15 to the
    // plate's underside at 35. The inner arc has radius 4 + 2.9 = 6.9 and leads from the top at 40
    // down to 40 - 6.9 = 33.1 on the bore at 27.25.
    for (TNLPoint2d q : {TNLPoint2d{30.15, 0}, {30.15, 31}, {34.15, 35}, {54, 35}, {54, 40}, {34.15, 40}, {27.25, 33.1},
                         {27.25, 0}})
        EXPECT_TRUE(contains(right, q)) << q.X << " " << q.Y;
    int32_t onOuterArc = 0;
    for (const TNLPoint2d& p : right)
        if (std::abs(std::hypot(p.X - 34.15, p.Y - 31) - 4) < 1e-6)
            ++onOuterArc;
    // A quarter circle in steps of 5 degrees has 18 segments and so 19 points, both ends included.
    EXPECT_EQ(onOuterArc, 90 / 5 + 1);
    // The medium must fill the flare up to the collar's top face at 40, not end where the bend
    // begins.
    double maxY = 0;
    for (const TNLPoint2d& p : PointsAt(medium, 0))
        maxY = std::max(maxY, p.Y);
    EXPECT_NEAR(maxY, 40, 1e-9);

    // Without a bend radius the flare is square-edged: straight corners, no arc of radius 0.
    b->SetRadius(0);
    std::unique_ptr<TNLGraphicGroup> square(b->GetGraphic(TNLSight::Front));
    ASSERT_EQ(SubGroup(square.get(), 0)->Count(), 2);
    const std::vector<TNLPoint2d> corner = PointsAt(SubGroup(square.get(), 0), 0);
    EXPECT_TRUE(contains(corner, {30.15, 35}));
    EXPECT_TRUE(contains(corner, {54, 40}));
    // With radius 0 the inner arc keeps the wall thickness of 2.9 as its radius, so it meets the
    // bore at 40 - 2.9 = 37.1.
    EXPECT_TRUE(contains(corner, {27.25, 37.1})) << "the bore side still bends with the wall thickness";
    // The bend radius is restored so that the views from below and above are drawn for the
    // ordinary collar.
    b->SetRadius(4);

    std::unique_ptr<TNLGraphicGroup> under(b->GetGraphic(TNLSight::Under));
    EXPECT_EQ(SubGroup(under.get(), 0)->Count(), 2) << "the collar plate and the tube's edge";
    EXPECT_FALSE(IsPolygon(SubGroup(under.get(), 0), 1));
    std::unique_ptr<TNLGraphicGroup> above(b->GetGraphic(TNLSight::Above));
    EXPECT_EQ(SubGroup(above.get(), 0)->Count(), 1);

    TBauGlatterBund* bund = m_grp->LosFlanschGrp()->GlatterBundList()->Add();
    bund->SetDurchm(120);
    bund->SetDurchmInnen(61);
    bund->SetDicke(12);
    bund->SetRohrOffset(20);
    std::unique_ptr<TNLGraphicGroup> gb(bund->GetGraphic(TNLSight::Right));
    // The plain collar is a ring from 61 / 2 = 30.5 to 60. It lies between RohrOffset less Dicke,
    // 8, and RohrOffset, 20.
    ExpectPoints(PointsAt(SubGroup(gb.get(), 0), 0), {{30.5, 8}, {60, 8}, {60, 20}, {30.5, 20}, {30.5, 8}});
    ExpectPoints(PointsAt(SubGroup(gb.get(), 0), 1), {{-30.5, 8}, {-60, 8}, {-60, 20}, {-30.5, 20}, {-30.5, 8}});
    // The medium starts at 0 and not at the ring's lower edge, so it also covers the 8 below the
    // collar.
    ExpectPoints(PointsAt(SubGroup(gb.get(), 1), 0), {{-30.5, 0}, {30.5, 0}, {30.5, 20}, {-30.5, 20}, {-30.5, 0}});
}

// --- loose flange -----------------------------------------------------------------------------

TEST_F(FlanschTest, TheLooseFlangeHangsUnderItsCollar)
{
    TBauLosFlansch* f = m_grp->LosFlanschGrp()->PN16List()->Add();
    f->SetInnenDurchmesser(91);
    f->SetFase(3);
    f->SetFlanschDurchm(200);
    f->SetFlanschHoehe(20);
    EXPECT_EQ(f->GetGesamtHoehe(), 20);

    // Without collar: the ring alone, from 0 to H.
    std::unique_ptr<TNLGraphicGroup> alone(f->GetGraphic(TNLSight::Front));
    // Without a linked collar the outer group holds the flange alone; a link adds a second group
    // beside it.
    ASSERT_EQ(alone->Count(), 1);
    TNLGraphicGroup* flansch = SubGroup(alone.get(), 0);
    ASSERT_EQ(flansch->Count(), 2);
    // The chamfer of 3 breaks the inner upper edge: the bore at 45.5 ends at 20 - 3 = 17 and
    // widens to 48.5 at the top.
    ExpectPoints(PointsAt(SubGroup(flansch, 0), 0), {{45.5, 0}, {100, 0}, {100, 20}, {48.5, 20}, {45.5, 17}, {45.5, 0}});
    TNLGraphicGroup* medium = SubGroup(flansch, 1);
    ASSERT_EQ(medium->Count(), 2);
    EXPECT_TRUE(IsPolygon(medium, 0));
    EXPECT_FALSE(IsPolygon(medium, 1));
    // The chamfer's lower edge is drawn as an open line straight across the bore.
    ExpectPoints(PointsAt(medium, 1), {{-45.5, 17}, {45.5, 17}});
    EXPECT_EQ(YRange(flansch), (std::pair{0.0, 20.0}));

    TBauBoerdel* boerdel = NewBoerdel();
    // The collar's offset of 35 now fixes the ring's upper edge. With its height of 20 the ring
    // moves from 0..20 to 15..35, while the collar keeps its own 0..40.
    f->AnschlussLink()->SetTypedObject(boerdel);
    std::unique_ptr<TNLGraphicGroup> side(f->GetGraphic(TNLSight::Left));
    ASSERT_EQ(side->Count(), 2);
    EXPECT_EQ(YRange(SubGroup(side.get(), 0)), (std::pair{15.0, 35.0})) << "the ring right under the collar plate";
    EXPECT_EQ(YRange(SubGroup(side.get(), 1)), (std::pair{0.0, 40.0})) << "the collar unmoved";

    // From below the collar comes first, from above last.
    std::unique_ptr<TNLGraphicGroup> under(f->GetGraphic(TNLSight::Under));
    std::unique_ptr<TNLGraphicGroup> above(f->GetGraphic(TNLSight::Above));
    ASSERT_EQ(under->Count(), 2);
    ASSERT_EQ(above->Count(), 2);
    // The inner SubGroup picks a part's whole drawing and the outer one its material group, so the
    // element counts tell which part was drawn at which position.
    EXPECT_EQ(SubGroup(SubGroup(under.get(), 0), 0)->Count(), 2) << "the collar's plate and tube edge";
    EXPECT_EQ(SubGroup(SubGroup(under.get(), 1), 0)->Count(), 1) << "the flange's plate";
    EXPECT_EQ(SubGroup(SubGroup(above.get(), 0), 0)->Count(), 2) << "the flange's plate and chamfer edge";
    EXPECT_EQ(SubGroup(SubGroup(above.get(), 1), 0)->Count(), 1) << "the collar's plate";
    // No bolt holes.
    EXPECT_EQ(SubGroup(above.get(), 0)->Count(), 2);
}

TEST_F(FlanschTest, TheLooseFlangesFilterAdmitsCollarsOfItsSizeAndPressure)
{
    TBauLosFlansch* f = m_grp->LosFlanschGrp()->PN16List()->Add();
    f->DimensionLink()->SetTypedObject(Dim(80));
    // Each collar gets its own size and pressures, so a single row of the table can break exactly
    // one condition.
    const auto collar = [&](int32_t wert, TNenndruecke pn) {
        TBauBoerdel* b = NewBoerdel();
        b->DimensionLink()->SetTypedObject(Dim(wert));
        b->SetNenndruecke(pn);
        return b;
    };
    TBauGlatterBund* bund = m_grp->LosFlanschGrp()->GlatterBundList()->Add();
    bund->DimensionLink()->SetTypedObject(Dim(80));
    bund->SetNenndruecke({TNenndruckTyp::pn16});
    TBauVorschweissFlansch* vf = NewVorschweissFlansch();
    vf->DimensionLink()->SetTypedObject(Dim(80));

    TLinkFilter filter(u"AnschlussLink"_s, TypeOf<TTDBBauteil>());
    // The filter has to be prepared with the flange before it is asked anything, because the size
    // and pressure to compare with come from that flange.
    filter.PrepareCheck(f);
    ASSERT_TRUE(filter.HasFilterMethod()) << "found by its name";
    struct Case {
        TTDBBauteil* candidate;
        bool admitted;
    };
    // A collar must have the flange's DN 80, and its set must contain PN 16; further pressures do
    // no harm. The third row fails on the pressure and the fourth on the size. The last part
    // matches in both but is no collar.
    const Case cases[] = {
        {collar(80, {TNenndruckTyp::pn10, TNenndruckTyp::pn16}), true},
        {bund, true},
        {collar(80, {TNenndruckTyp::pn10}), false},
        {collar(65, {TNenndruckTyp::pn16}), false},
        {vf, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(filter.Check(cases[i].candidate), cases[i].admitted) << i;

    const auto* attr = TypeOf<TBauLosFlansch>().FindProperty(u"AnschlussLink")->Attribute<LinkFilterAttribute>();
    ASSERT_NE(attr, nullptr);
    // The filter class is the common base of both collar types, so the Bördel and the plain collar
    // can both be chosen.
    EXPECT_EQ(attr->FilterClass(), &TypeOf<TBauLosflanschAnschluss>());
    EXPECT_EQ(attr->SegmentID(), 102);
    EXPECT_EQ(attr->SubClassType(), &TypeOf<TWerkstoffTyp>());
}

// --- groups -----------------------------------------------------------------------------------

TEST_F(FlanschTest, TheFlangeGroupsHoldTheirFixedChildren)
{
    struct Case {
        TNLCustomNode* grp;
        const char16_t* name;
        int32_t count;
    };
    const Case cases[] = {
        {m_grp, u"Flansch", 3},
        {m_grp->VorschweissFlanschGrp(), u"Vorschweißflansch", 5},
        {m_grp->LosFlanschGrp(), u"Losflansch", 7},
        {m_grp->BlindFlanschGrp(), u"Blindflansch", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(c.grp->GetName(), QString::fromUtf16(c.name));
        EXPECT_EQ(c.grp->GetCount(), c.count);
        for (int32_t i = 0; i < c.count; ++i) {
            ASSERT_NE(c.grp->GetItem(i), nullptr);
            EXPECT_EQ(c.grp->GetItem(i)->Parent(), c.grp);
        }
        // An index one past the end or below zero gives null and does not throw.
        EXPECT_EQ(c.grp->GetItem(c.count), nullptr);
        EXPECT_EQ(c.grp->GetItem(-1), nullptr);
    }
    EXPECT_EQ(m_grp->GetItem(0), m_grp->VorschweissFlanschGrp());
    EXPECT_EQ(m_grp->GetItem(2), m_grp->BlindFlanschGrp());
    TLosFlanschGrp* los = m_grp->LosFlanschGrp();
    EXPECT_EQ(los->GetItem(5), los->BoerdelList());
    EXPECT_EQ(los->GetItem(6), los->GlatterBundList());
    EXPECT_EQ(los->BoerdelList()->GetName(), u"Bördel"_s);
    EXPECT_EQ(los->GlatterBundList()->GetName(), u"Glatter Bund"_s);
    EXPECT_EQ(los->GlatterBundList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);

    const char16_t* names[] = {u"PN 06", u"PN 10", u"PN 16", u"PN 25", u"PN 40"};
    for (int32_t i = 0; i < 5; ++i) {
        // The pressure lists stand in the order of the enumeration, shifted by one: position 0 is
        // PN 06 with the value 1 and position 4 is PN 40 with the value 5.
        const auto pn = TNenndruckTyp(i + 1);
        EXPECT_EQ(m_grp->VorschweissFlanschGrp()->GetPNList(pn), m_grp->VorschweissFlanschGrp()->GetItem(i));
        EXPECT_EQ(los->GetPNList(pn), los->GetItem(i));
        EXPECT_EQ(m_grp->BlindFlanschGrp()->GetPNList(pn), m_grp->BlindFlanschGrp()->GetItem(i));
        EXPECT_EQ(los->GetPNList(pn)->GetName(), QString::fromUtf16(names[i]));
        EXPECT_EQ(los->GetPNList(pn)->NenndruckTyp(), pn);
    }
    EXPECT_EQ(m_grp->VorschweissFlanschGrp()->GetPNList(TNenndruckTyp::pnNone), nullptr);
    EXPECT_EQ(los->GetPNList(TNenndruckTyp::pnNone), nullptr);
    EXPECT_EQ(m_grp->BlindFlanschGrp()->GetPNList(TNenndruckTyp::pnNone), nullptr);
    // A new part takes its pressure from the list that adds it; nothing sets it on the part.
    EXPECT_EQ(m_grp->VorschweissFlanschGrp()->PN40List()->Add()->NenndruckTyp(), TNenndruckTyp::pn40);

    // A stainless group types all its lists.
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* edel = new TBauFlanschGrp(&m_db.Grp());
    m_db.Grp().Add(edel);
    TBlindFlanschLinkList* pn25 = edel->BlindFlanschGrp()->GetPNList(TNenndruckTyp::pn25);
    EXPECT_EQ(pn25->GetName(), u"PN 25"_s);
    EXPECT_EQ(pn25->GetSubClass(TypeOf<TNenndruckTyp>()), int32_t(TNenndruckTyp::pn25));
    EXPECT_EQ(pn25->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(edel->LosFlanschGrp()->BoerdelList()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    TBauBlindFlansch* bf = pn25->Add();
    EXPECT_EQ(bf->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    // The brush follows the material: 22 for stainless steel, where the steel flange above was
    // drawn with 21.
    EXPECT_EQ(bf->GetMaterialBrushID(), 22);
}

TEST_F(FlanschTest, TheLegacyImportReadsFifteenPaths)
{
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* edel = new TBauFlanschGrp(&m_db.Grp());
    m_db.Grp().Add(edel);

    // The paths are built kind by kind and pressure by pressure, in the same order as the final
    // loops walk through the groups, so one running index fits both.
    QStringList paths;
    for (const char16_t* kind : {u"Vorschweißflansch", u"Losflansch", u"Blindflansch"})
        for (const char16_t* pn : {u"PN 06", u"PN 10", u"PN 16", u"PN 25", u"PN 40"})
            paths << u"\\Bauteile\\Edelstahl\\%1\\%2"_s.arg(QString::fromUtf16(kind), QString::fromUtf16(pn));
    QString entries;
    int id = 10;
    // Each entry's number also becomes its article number, for example ID 24 and "A24", which
    // later shows which entry a part was read from. The first arg fills in the path and the second
    // replaces both places of %2.
    const auto entry = [&](const QString& path) {
        entries += u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
                   u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                   u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                   u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                   u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht></E>\n"_s.arg(path)
                       .arg(id++);
    };
    // Listed backwards, with collars and another material that are not read.
    for (qsizetype i = paths.size() - 1; i >= 0; --i)
        entry(paths[i]);
    entry(u"\\Bauteile\\Edelstahl\\Losflansch\\Bördel"_s);
    entry(u"\\Bauteile\\Stahl\\Blindflansch\\PN 16"_s);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.xml"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    TTDB30ImportHandler h(&m_db.Doc(), file);
    edel->TDB30Import(h);

    int32_t i = 0;
    for (TCustomWSGrp* kind : std::initializer_list<TCustomWSGrp*>{edel->VorschweissFlanschGrp(), edel->LosFlanschGrp(),
                                                                   edel->BlindFlanschGrp()}) {
        for (int32_t k = 0; k < 5; ++k, ++i) {
            SCOPED_TRACE(U8(paths[i]));
            auto* list = dynamic_cast<TNLCustomListNode*>(kind->GetItem(k));
            ASSERT_EQ(list->GetCount(), 1);
            auto* b = dynamic_cast<TBauCustomNenndruck*>(list->GetItem(0));
            ASSERT_NE(b, nullptr);
            // The numbers run against the paths: path 0 has A24 and path 14 has A10.
            EXPECT_EQ(b->ArtikelNr(), u"A%1"_s.arg(10 + 14 - i)) << "the entry of the path";
            EXPECT_EQ(b->NenndruckTyp(), TNenndruckTyp(k + 1));
        }
    }
    EXPECT_EQ(edel->LosFlanschGrp()->BoerdelList()->GetCount(), 0);
    // The file has 17 entries, but only the fifteen that belong to the pressure lists of this
    // material are counted; the Bördel and the steel flange are left out.
    EXPECT_EQ(h.IDCount(), 15);
}

// --- stored form ------------------------------------------------------------------------------

TEST_F(FlanschTest, FlangesAndCollarsAreStoredAndLoadedBack)
{
    // The parts are spread over different pressure lists, so each can be found again by its list
    // and position after loading.
    TBauVorschweissFlansch* vf = NewVorschweissFlansch(TNenndruckTyp::pn25);
    vf->SetLochbild(45);
    TBauVorschweissFlansch* getippt = NewVorschweissFlansch();
    // This flange has a typed-in diameter and thereby no linked dimension, the case in which the
    // 57 itself has to be stored.
    getippt->SetRohrDurchm(57);
    TBauBlindFlansch* bf = NewBlindFlansch(TNenndruckTyp::pn40);
    TBauBoerdel* boerdel = NewBoerdel();
    boerdel->SetNenndruecke({TNenndruckTyp::pn10, TNenndruckTyp::pn16});
    TBauGlatterBund* bund = m_grp->LosFlanschGrp()->GlatterBundList()->Add();
    bund->SetDurchm(120);
    bund->SetDurchmInnen(61);
    bund->SetDicke(12);
    bund->SetRohrOffset(20);
    TBauLosFlansch* lf = m_grp->LosFlanschGrp()->PN10List()->Add();
    lf->DimensionLink()->SetTypedObject(Dim(50));
    // The link leads to another stored part, so loading has to connect the two objects again.
    lf->AnschlussLink()->SetTypedObject(boerdel);
    lf->SetInnenDurchmesser(62);
    lf->SetFase(2);
    lf->SetFlanschDurchm(165);
    lf->SetFlanschHoehe(16);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"flansch.tdb"_s));
    // The pointers taken from here on belong to the loaded file, so loaded must live to the end of
    // the test.
    TBauFlanschGrp* grp = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauFlanschGrp>();
    ASSERT_NE(grp, nullptr);
    // The counts are asserted first because the next lines take item 0 of these lists.
    ASSERT_EQ(grp->VorschweissFlanschGrp()->PN25List()->GetCount(), 1);
    ASSERT_EQ(grp->VorschweissFlanschGrp()->PN16List()->GetCount(), 1);
    TBauVorschweissFlansch* vf2 = grp->VorschweissFlanschGrp()->PN25List()->GetListItem(0);
    EXPECT_EQ(vf2->NenndruckTyp(), TNenndruckTyp::pn25);
    EXPECT_EQ(vf2->ShortName(), vf->ShortName());
    // The comparison is exact, so the stored text must carry enough digits for every double.
    // MaterialVolumen is computed and thereby checks that the measures work together after
    // loading.
    for (const char16_t* p : {u"FlanschDurchm", u"Lochkreis", u"LochDurchm", u"FlanschHoehe", u"Lochbild",
                              u"RohrDurchm", u"RohrWandst", u"FlanschHalsDurchm", u"DichtleisteDurchm",
                              u"GesamtHoehe", u"AnsatzHoehe", u"DichtleisteHoehe", u"MaterialVolumen"})
        EXPECT_EQ(vf2->GetValue(QString::fromUtf16(p)).AsType<double>(), vf->GetValue(QString::fromUtf16(p)).AsType<double>())
            << U8(QString::fromUtf16(p));
    EXPECT_EQ(vf2->AnzahlSchrauben(), 4);
    EXPECT_EQ(vf2->DimWert(), 50);
    TBauVorschweissFlansch* getippt2 = grp->VorschweissFlanschGrp()->PN16List()->GetListItem(0);
    EXPECT_EQ(getippt2->DimensionLink()->TypedObject(), nullptr);
    // The typed-in value comes back without a dimension being guessed from it.
    EXPECT_EQ(getippt2->GetRohrDurchm(), 57);

    TBauBlindFlansch* bf2 = grp->BlindFlanschGrp()->PN40List()->GetListItem(0);
    EXPECT_EQ(bf2->ShortName(), bf->ShortName());
    EXPECT_EQ(bf2->DichtleisteDurchm(), 122);
    EXPECT_EQ(bf2->DichtleisteHoehe(), 3);
    EXPECT_EQ(bf2->MaterialVolumen(), bf->MaterialVolumen());

    TLosFlanschGrp* los = grp->LosFlanschGrp();
    ASSERT_EQ(los->BoerdelList()->GetCount(), 1);
    ASSERT_EQ(los->GlatterBundList()->GetCount(), 1);
    TBauBoerdel* boerdel2 = los->BoerdelList()->GetListItem(0);
    EXPECT_EQ(boerdel2->Nenndruecke(), boerdel->Nenndruecke());
    EXPECT_EQ(boerdel2->MaterialVolumen(), boerdel->MaterialVolumen());
    EXPECT_EQ(boerdel2->Radius(), 4);
    TBauGlatterBund* bund2 = los->GlatterBundList()->GetListItem(0);
    // The offset is derived and not a measure of its own: 20 - 12 = 8 shows that both RohrOffset
    // and Dicke were restored.
    EXPECT_EQ(bund2->LosflanschOffset(), 8);
    EXPECT_EQ(bund2->Durchm(), 120);
    EXPECT_EQ(bund2->DurchmInnen(), 61);
    TBauLosFlansch* lf2 = los->PN10List()->GetListItem(0);
    // The pointers are compared, so the flange must be linked to the Bördel of the loaded file
    // itself and not to a copy with equal values.
    EXPECT_EQ(lf2->AnschlussLink()->TypedObject(), boerdel2);
    EXPECT_EQ(lf2->InnenDurchmesser(), 62);
    EXPECT_EQ(lf2->Fase(), 2);
    EXPECT_EQ(lf2->ShortName(), lf->ShortName());
}

} // namespace
} // namespace tdb40bauteilflanschtest

} // namespace tdb40::test
