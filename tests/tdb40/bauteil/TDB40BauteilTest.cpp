/*
 * Exercises a database component through a small test subclass: its captions, units, weight and
 * price, and its import, storage and property attributes. The tests share one pattern: take a
 * component from the test database, set its master data fields, let ResetStammdaten derive units,
 * specific weight and specific price from them, then read the results. The quantity calculations
 * build on those derived values, so the order of set, derive and read matters. The import tests
 * write a small XML export, read the materials first and then the components that refer to them by
 * ID. The storage tests save to bytes or to a file and compare what a second object gets back.
 */
#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteiltest {

namespace {

// Gives gtest a std::string, which SCOPED_TRACE accepts and which a failed comparison prints as
// readable text.
std::string U8(const QString& s) { return s.toStdString(); }

// Returns the text of the nlib Exception that `f` raises, or an empty string when it raises none.
// Other exception types pass through and fail the test. Callers compare only the start of the text
// or test it for emptiness.
QString MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// --- captions ---------------------------------------------------------------------------------

TEST_F(BauteilTest, CaptionsJoinArticleTitlesAndAdditions)
{
    // One row holds the six inputs of a caption and the two texts expected from them. `name`
    // begins with the article number 4711 that NewBauteil() gives by default; `shortName` is the
    // same caption without the number and the blank after it.
    struct Case {
        bool hideTitle;
        const char16_t* varTitle;
        bool hideMeasure;
        const char16_t* varMeasure;
        const char16_t* typ;
        const char16_t* mass;
        const char16_t* name;
        const char16_t* shortName;
    };
    // Example from the third row: 4711, type title "Rohr", its addition "verzinkt", measure "DN
    // 50" and its addition "lang" are joined by single blanks. In the first row both titles are
    // empty but not hidden, so two blanks follow the number and one remains in the short name.
    const Case cases[] = {
        // Empty titles still bring their blanks.
        {false, u"", false, u"", u"", u"", u"4711  ", u" "},
        {false, u"", false, u"", u"Rohr", u"DN 50", u"4711 Rohr DN 50", u"Rohr DN 50"},
        {false, u"verzinkt", false, u"lang", u"Rohr", u"DN 50", u"4711 Rohr verzinkt DN 50 lang", u"Rohr verzinkt DN 50 lang"},
        // A hidden title with an addition: the addition follows one blank.
        {true, u"Sonder", false, u"", u"Rohr", u"DN 50", u"4711 Sonder DN 50", u"Sonder DN 50"},
        {true, u"", true, u"", u"Rohr", u"DN 50", u"4711", u""},
        {true, u"", true, u"x", u"Rohr", u"DN 50", u"4711 x", u"x"},
    };
    // The same component serves the whole table, so a row has to set all six inputs; otherwise a
    // value of the row before would leak into it.
    TTestBauteil* b = NewBauteil();
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(QString::fromUtf16(c.name)));
        b->SetHideTitle(c.hideTitle);
        b->SetVarTitle(QString::fromUtf16(c.varTitle));
        b->SetHideMeasure(c.hideMeasure);
        b->SetVarMeasure(QString::fromUtf16(c.varMeasure));
        b->TypTitleText = QString::fromUtf16(c.typ);
        b->MeasurementTitleText = QString::fromUtf16(c.mass);
        EXPECT_EQ(U8(b->GetName()), U8(QString::fromUtf16(c.name)));
        EXPECT_EQ(U8(b->ShortName()), U8(QString::fromUtf16(c.shortName)));
        // The three parts carry the separating blanks themselves: joined without anything between
        // them they must give exactly the full name.
        EXPECT_EQ(b->GetName(), b->NamePart1() + b->NamePart2() + b->NamePart3());
    }
}

TEST_F(BauteilTest, ShortNameHoldsAtMost1024Characters)
{
    TTestBauteil* b = NewBauteil();
    // The title of 1030 characters and the blank before the empty measure make 1031, which is over
    // the limit of the short name. The full name is not cut: 4 digits, a blank, 1030 characters
    // and a blank make 1036.
    b->TypTitleText = QString(1030, u'T');
    EXPECT_EQ(b->ShortName().size(), 1024);
    EXPECT_EQ(b->GetName().size(), 4 + 1 + 1030 + 1);
    // The cut takes characters from the end, so the beginning of the title survives.
    EXPECT_TRUE(b->ShortName().startsWith(u"TTT"_s));
}

TEST_F(BauteilTest, ConstructorDefaultsAndBlockedImage)
{
    TTestBauteil* b = NewBauteil();
    EXPECT_EQ(b->GetSegmentID(), 102);
    // The material type depends on where the component stands: this one is in a steel list, while
    // `plain` below has no parent and answers wsNone.
    EXPECT_EQ(b->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(b->MELager(), Tk40MengenEinheit::None);
    EXPECT_EQ(b->MEPreis(), Tk40MengenEinheit::None);
    EXPECT_EQ(b->PreisFaktor(), 1.0);
    EXPECT_EQ(b->Preismengeneinheit(), 1);
    EXPECT_EQ(b->WerkstoffLink()->TypedObject(), nullptr);
    // Checked before blocking as well, so that the image index 3 afterwards is known to come from
    // SetGesperrt.
    EXPECT_NE(b->GetStyleInfo().ImageIndex, 3);
    b->SetGesperrt(true);
    EXPECT_EQ(b->GetStyleInfo().ImageIndex, 3);
    // The base's answers.
    TTDBBauteil plain;
    EXPECT_EQ(plain.GetBauteilGruppe(), Tk40BauteilGruppe::None);
    EXPECT_EQ(plain.GetBauteilTyp(), Tk40BauteilTyp::None);
    EXPECT_EQ(plain.GetTypTitle(), QString());
    // The base class answers zero for each of these eight geometry questions, so one sum is
    // compared instead of eight values. Derived components supply the real geometry.
    EXPECT_EQ(plain.GetSaegeLaenge() + plain.GetLichterQuerschnitt() + plain.GetMaterialQuerschnitt()
                  + plain.GetAussenUmfang() + plain.GetLichtesVolumen() + plain.GetMaterialVolumen()
                  + plain.GetAussenFlaeche() + plain.GetDurchmBeiHoehe(10),
              0);
    EXPECT_EQ(plain.CreatePart(100), nullptr);
    EXPECT_EQ(plain.WerkstoffTyp(), TWerkstoffTyp::wsNone);
    // The brush follows the material type: 2 without a type, 21 for steel here, and 22 for
    // stainless steel in the value import test.
    EXPECT_EQ(plain.GetMaterialBrushID(), 2);
    EXPECT_EQ(b->GetMaterialBrushID(), 21);
}

TEST_F(BauteilTest, TestDiameterIsAskedAtTheUnitWideHeight)
{
    TTestBauteil* a = NewBauteil();
    TTestBauteil* b = NewBauteil(u"4712"_s);
    a->SetDurchm(100);
    b->SetDurchm(50);
    // Relies on the shared test height being 0 at the start, so the component's own diameter of
    // 100 comes back unchanged.
    EXPECT_EQ(a->TestDurchm(), 100);
    // Sets the height by property name on `a`, yet `b` sees it too, because the height is shared
    // between components. The test class adds the height to its diameter, so `b` answers 50 + 20 =
    // 70 and `a` answers 100 + 20 = 120.
    a->SetValue(u"TestHoehe"_s, TValue::From(20.0));
    EXPECT_EQ(b->TestHoehe(), 20);
    EXPECT_EQ(b->TestDurchm(), 70);
    EXPECT_EQ(a->GetValue(u"TestDurchm"_s).AsType<double>(), 120);
}

// --- quantities and units ---------------------------------------------------------------------

TEST_F(BauteilTest, QuantityModeAndInternalUnitFollowTheStockUnit)
{
    // The unit is kept as a plain number so that the table can also hold a value that the
    // enumeration does not have.
    struct Case {
        int einheit;
        TTDBQuantumMode mode;
        const char16_t* intern; // nullptr: empty
        const char16_t* text;
    };
    // The three lengths 3, 4 and 5 (mm, cm, m) share the internal unit mm. Piece units and the
    // missing unit have no internal unit and read "Stk"; only the mode tells them apart, Piece
    // against None.
    const Case cases[] = {
        {0, TTDBQuantumMode::None, nullptr, u"Stk"},    {1, TTDBQuantumMode::Size, u"l", u"l"},
        {2, TTDBQuantumMode::Piece, nullptr, u"Stk"},   {3, TTDBQuantumMode::Size, u"mm", u"mm"},
        {4, TTDBQuantumMode::Size, u"mm", u"mm"},       {5, TTDBQuantumMode::Size, u"mm", u"mm"},
        {6, TTDBQuantumMode::Size, u"kg", u"kg"},       {7, TTDBQuantumMode::Piece, nullptr, u"Stk"},
        {8, TTDBQuantumMode::Piece, nullptr, u"Stk"},   {9, TTDBQuantumMode::Size, u"m²", u"m²"},
        {10, TTDBQuantumMode::Size, u"m³", u"m³"},
        {11, TTDBQuantumMode::None, nullptr, u"Stk"}, // a value outside the enumeration
    };
    TTestBauteil* b = NewBauteil();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.einheit);
        b->SetMELager(Tk40MengenEinheit(c.einheit));
        EXPECT_EQ(b->GetQuantumMode(), c.mode);
        const TSIUnitExpression intern = b->GetSIUnitIntern();
        // An empty expression is expected where the table has nullptr, even though the text for it
        // is "Stk": that word is only a display form and not a unit of the expression.
        if (c.intern)
            EXPECT_TRUE(intern == TSIUnitExpression(QStringView(c.intern)));
        else
            EXPECT_TRUE(intern.IsEmpty());
        EXPECT_EQ(U8(b->SIUnitInternText()), U8(QString::fromUtf16(c.text)));
        // Visibility depends on the stock unit and not on the mode: the value 11 has the mode None
        // like 0, but its property stays visible.
        EXPECT_EQ(b->RTTI_Visible_QuantumMode(), c.einheit != 0);
    }
}

TEST_F(BauteilTest, ResetStammdatenDerivesUnitsWeightAndPrice)
{
    // One row per unit, used for both stock and price. `lager` and `preis` are display texts;
    // `gewicht` is the number that stands beside `gewichtUnit`.
    struct Case {
        int einheit;
        const char16_t* lager;  // text of SIUnitLager and SIUnitPreisGroesse
        const char16_t* preis;  // text of SIUnitPreis
        double gewicht;         // the specific weight in its own unit
        const char16_t* gewichtUnit;
    };
    // G 0.02 kg per stock unit; bought at 120 per 100 price units.
    const Case cases[] = {
        {0, u"Stk", u"Stk", 0.02, u""},        {1, u"l", u"€/l", 0.02, u"kg/l"},
        {2, u"Stk", u"€", 0.02, u"kg"},        {3, u"mm", u"€/mm", 20, u"kg/m"},
        {4, u"cm", u"€/cm", 2, u"kg/m"},       {5, u"m", u"€/m", 0.02, u"kg/m"},
        {6, u"kg", u"€/kg", 0.02, u"kg"},      {7, u"Stk", u"€", 0.02, u"kg"},
        {8, u"Stk", u"€", 0.02, u"kg"},        {9, u"m²", u"€/m²", 0.02, u"kg/m²"},
        {10, u"m³", u"€/m³", 0.02, u"kg/m³"},
    };
    TTestBauteil* b = NewBauteil();
    // The purchase price is 120 for 100 price units, so 1.2 per unit is expected in each row,
    // whatever the unit is.
    b->SetStammdatenGewicht(0.02);
    b->SetKaufteil(true);
    b->SetEPreis(120);
    // The production price is set far off on purpose: if it were used for a purchased part, the
    // result would be 9.99 instead of 1.2.
    b->SetFPreis(999);
    b->SetPreisFaktor(3); // never enters
    b->SetPreismengeneinheit(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.einheit);
        b->SetMELager(Tk40MengenEinheit(c.einheit));
        b->SetMEPreis(Tk40MengenEinheit(c.einheit));
        // Has to follow the setters, because it derives the unit texts, the specific weight and
        // the specific price from the fields as they stand now.
        b->ResetStammdaten();
        EXPECT_EQ(U8(b->SIUnitLagerText()), U8(QString::fromUtf16(c.lager)));
        EXPECT_EQ(U8(b->SIUnitPreisGroesseText()), U8(QString::fromUtf16(c.lager)));
        EXPECT_EQ(U8(b->SIUnitPreisText()), U8(QString::fromUtf16(c.preis)));
        EXPECT_DOUBLE_EQ(b->SpezifischesGewicht().Value, c.gewicht) << "not normalised";
        EXPECT_EQ(U8(b->SpezifischesGewicht().UnitExpr.AsText()), U8(QString::fromUtf16(c.gewichtUnit)));
        // Without a price unit the specific price is a bare number, and "Stk" in the table is only
        // its display text, so the value is read directly. The other rows read the price in the
        // unit of the table, with a small tolerance for the conversion.
        if (c.einheit == 0) {
            EXPECT_TRUE(IsUnitless(b->SpezifischerPreis().UnitExpr));
            EXPECT_DOUBLE_EQ(b->SpezifischerPreis().Value, 1.2);
        } else {
            EXPECT_NEAR(b->SpezifischerPreis().ValueAs(QString::fromUtf16(c.preis)), 1.2, 1e-9);
        }
    }
    // Made in production: the production price counts.
    b->SetKaufteil(false);
    // The loop leaves the component on m³ with a price quantity of 100, so the production price
    // gives 999 / 100 = 9.99 €/m³ once the derivation has run again.
    b->ResetStammdaten();
    EXPECT_NEAR(b->SpezifischerPreis().ValueAs(u"€/m³"), 9.99, 1e-9);
}

TEST_F(BauteilTest, ResetStammdatenExamplesOfTheMasterData)
{
    TTestBauteil* b = NewBauteil();
    b->SetMELager(Tk40MengenEinheit::CM);
    b->SetStammdatenGewicht(0.02);
    b->ResetStammdaten();
    // 0.02 kg per cm of stock is 2 kg/m. Three units stand side by side here: cm for the stock, mm
    // for internal quantities and m in the specific weight.
    EXPECT_EQ(b->SpezifischesGewicht(), TSIValue(2, u"kg/m"));
    EXPECT_EQ(b->SIUnitLagerText(), u"cm"_s);
    EXPECT_EQ(b->SIUnitInternText(), u"mm"_s);

    // The price unit is independent of the stock unit: the stock stays in cm while the price of
    // 120 per 100 m becomes 1.2 €/m.
    b->SetMEPreis(Tk40MengenEinheit::M);
    b->SetKaufteil(true);
    b->SetEPreis(120);
    b->SetPreismengeneinheit(100);
    b->ResetStammdaten();
    EXPECT_EQ(b->SpezifischerPreis(), TSIValue(1.2, u"€/m"));
    EXPECT_EQ(b->GetVKEPreis(), b->SpezifischerPreis());
}

TEST_F(BauteilTest, ResetStammdatenKeepsFieldsOfAUnitOutsideTheTable)
{
    TTestBauteil* b = NewBauteil();
    b->SetMELager(Tk40MengenEinheit::M);
    b->SetMEPreis(Tk40MengenEinheit::Kg);
    b->SetStammdatenGewicht(2.5);
    // The first derivation puts known values into the derived fields; the second, with units
    // outside the table, must leave them alone.
    b->ResetStammdaten();
    b->SetMELager(Tk40MengenEinheit(11));
    b->SetMEPreis(Tk40MengenEinheit(12));
    b->SetStammdatenGewicht(7);
    b->ResetStammdaten();
    // Still the results of the first run. The weight also stays at 2.5 kg/m although the master
    // data now say 7, since no unit is known to express the new number in.
    EXPECT_EQ(b->SIUnitLagerText(), u"m"_s);
    EXPECT_EQ(b->SIUnitPreisGroesseText(), u"kg"_s);
    EXPECT_EQ(b->SIUnitPreisText(), u"€/kg"_s);
    EXPECT_EQ(b->SpezifischesGewicht(), TSIValue(2.5, u"kg/m"));
}

TEST_F(BauteilTest, APriceQuantityUnitLeftOpenCountsAsOne)
{
    TTestBauteil* b = NewBauteil();
    b->SetMEPreis(Tk40MengenEinheit::M);
    b->SetKaufteil(true);
    b->SetEPreis(12);
    // The price is divided by this quantity: 0 would give infinity and -3 a negative price. Any
    // value below 1 in this table counts as 1, so 12 / 1 = 12 €/m results.
    for (int32_t menge : {0, -3}) {
        SCOPED_TRACE(menge);
        b->SetPreismengeneinheit(menge);
        b->ResetStammdaten();
        EXPECT_TRUE(std::isfinite(b->SpezifischerPreis().Value));
        EXPECT_EQ(b->SpezifischerPreis(), TSIValue(12, u"€/m"));
    }
}

TEST_F(BauteilTest, WeightAndPriceOfAQuantity)
{
    TTestBauteil* b = NewBauteil();
    // No unit: nothing to weigh or to price.
    EXPECT_EQ(b->SpezifischesGewichtText(), QString());
    // A new component has no specific weight unit. Multiplying would give no mass, so the answer
    // is zero, but still in kg, so that callers can add or display it. The price does the same in
    // €.
    const TSIValue none = b->GetGesamtGewicht(TSIValue(1500, u"mm"));
    EXPECT_EQ(none.Value, 0);
    EXPECT_EQ(none.UnitExpr.AsText(), u"kg"_s);
    EXPECT_EQ(b->GetGesamtPreis(TSIValue(3)).UnitExpr.AsText(), u"€"_s);
    b->SetSpezifischesGewicht(TSIValue(7.5, u""));
    EXPECT_EQ(b->GetGesamtGewicht(TSIValue(4)).Value, 0) << "an empty unit text is no unit either";

    b->SetSpezifischesGewicht(TSIValue(2.5, u"kg/m"));
    b->SetSpezifischerPreis(TSIValue(4, u"€/m"));
    // The quantity is converted before it counts: 1500 mm are 1.5 m, so the weight is 1.5 * 2.5 =
    // 3.75 kg and, below, the price is 1.5 * 4 = 6 €.
    EXPECT_EQ(b->GetGesamtGewicht(TSIValue(1500, u"mm")), TSIValue(3.75, u"kg"));
    EXPECT_NEAR(b->GetGesamtGewicht(TSIValue(1500, u"mm")).ValueAs(u"kg"), 3.75, 1e-12);
    EXPECT_EQ(b->GetGesamtPreis(TSIValue(1500, u"mm")), TSIValue(6, u"€"));
    EXPECT_EQ(b->SpezifischesGewichtText(), Format(u"%.4f kg/m", {2.5}));

    // A weight per piece reads as such.
    b->SetSpezifischesGewicht(TSIValue(0.125, u"kg"));
    // "/Stk" is added to the text only. The stored unit remains kg, so a bare count of 4 can be
    // multiplied: 4 * 0.125 = 0.5 kg.
    EXPECT_EQ(b->SpezifischesGewichtText(), Format(u"%.4f kg/Stk", {0.125}));
    EXPECT_EQ(b->GetGesamtGewicht(TSIValue(4)), TSIValue(0.5, u"kg"));
}

TEST_F(BauteilTest, StockAndPriceQuantitiesConvertOrRaise)
{
    TTestBauteil* b = NewBauteil();
    b->SetMELager(Tk40MengenEinheit::M);
    b->SetMEPreis(Tk40MengenEinheit::CM);
    // Fills the stock and price units that the two conversions below aim at.
    b->ResetStammdaten();
    // The same 1500 mm become 1.5 in the stock unit m and 150 in the price unit cm.
    const TSIValue lager = b->GetLagerMenge(TSIValue(1500, u"mm"));
    EXPECT_DOUBLE_EQ(lager.Value, 1.5);
    EXPECT_EQ(lager.UnitExpr.AsText(), u"m"_s);
    EXPECT_DOUBLE_EQ(b->GetPreisMenge(TSIValue(1500, u"mm")).Value, 150);
    // A mass cannot become a length, so the conversion raises instead of returning a number. Only
    // the beginning of the message is compared, which leaves the rest of the text free.
    EXPECT_TRUE(MessageOf([&] { b->GetLagerMenge(TSIValue(2, u"kg")); })
                    .startsWith(u"Konvertierung der Einheit nicht möglich"_s));
    EXPECT_EQ(b->SIUnitLagerText(), u"m"_s) << "the component is not changed";
}

TEST_F(BauteilTest, ClearStammDatenResetsTheMasterDataOnly)
{
    // Each field checked for its reset below first gets a value other than its default; otherwise
    // a field that was not reset would go unnoticed.
    TTestBauteil* b = NewBauteil();
    b->WerkstoffLink()->SetTypedObject(m_db.Stahl(0));
    b->SetPruefzeugnis(true);
    b->SetGesperrt(true);
    b->SetVarTitle(u"Zusatz"_s);
    b->SetArtikelText(u"Text"_s);
    b->SetZeichnungsNr(u"Z1"_s);
    b->SetZeichnungsIndex(u"a"_s);
    b->SetZeichnungsDatum(44000);
    b->SetStammdatenGewicht(3);
    b->SetMELager(Tk40MengenEinheit::M);
    b->SetMEPreis(Tk40MengenEinheit::M);
    b->SetPreisFaktor(2);
    b->SetPreismengeneinheit(10);
    b->SetEPreis(5);
    b->SetFPreis(6);
    b->SetPreisDatum(44001);
    b->SetLagerkonto(true);
    b->SetKaufteil(true);
    // Fills the derived units, weight and price too, so that finding them empty after the clearing
    // means something.
    b->ResetStammdaten();
    b->ClearStammDaten();
    EXPECT_EQ(b->ArtikelText(), QString());
    EXPECT_EQ(b->ZeichnungsNr(), QString());
    EXPECT_EQ(b->ZeichnungsIndex(), QString());
    EXPECT_EQ(b->ZeichnungsDatum(), 0);
    EXPECT_EQ(b->StammdatenGewicht(), 0);
    EXPECT_EQ(b->MELager(), Tk40MengenEinheit::None);
    EXPECT_EQ(b->MEPreis(), Tk40MengenEinheit::None);
    EXPECT_EQ(b->PreisFaktor(), 1.0);
    EXPECT_EQ(b->Preismengeneinheit(), 1);
    // Price and date fields share the expected value 0 and are therefore compared as one sum.
    EXPECT_EQ(b->EPreis() + b->FPreis() + b->PreisDatum(), 0);
    EXPECT_FALSE(b->Lagerkonto());
    EXPECT_FALSE(b->Kaufteil());
    EXPECT_TRUE(b->SIUnitLager().IsEmpty() && b->SIUnitPreisGroesse().IsEmpty() && b->SIUnitPreis().IsEmpty());
    EXPECT_TRUE(b->SpezifischesGewicht().UnitExpr.IsEmpty());
    EXPECT_EQ(b->SpezifischerPreis().Value, 0);
    // What stays.
    EXPECT_EQ(b->ArtikelNr(), u"4711"_s);
    EXPECT_EQ(b->WerkstoffLink()->TypedObject(), m_db.Stahl(0));
    EXPECT_TRUE(b->Pruefzeugnis() && b->Gesperrt());
    EXPECT_EQ(b->VarTitle(), u"Zusatz"_s);
}

// --- value import -----------------------------------------------------------------------------

TEST_F(BauteilTest, ValueImportFindsTheMaterialOfTheOwnKindIgnoringCase)
{
    TTestBauteil* stahl = NewBauteil();
    // The name is looked up among the materials of the component's own type, and lower case still
    // finds the second steel.
    stahl->ValueImport(u"WerkstoffName"_s, u"s236"_s);
    EXPECT_EQ(stahl->WerkstoffLink()->TypedObject(), m_db.Stahl(1));
    // A stainless name is no steel material: the link empties.
    stahl->ValueImport(u"WerkstoffName"_s, u"V4A"_s);
    EXPECT_EQ(stahl->WerkstoffLink()->TypedObject(), nullptr);

    // A second list with its own material type: the same key now searches the stainless materials,
    // again ignoring case.
    auto* edelList = new TTestBauteilList(&m_db.Grp(), TWerkstoffTyp::wsEdelstahl);
    m_db.Grp().Add(edelList);
    TTestBauteil* edel = edelList->Add();
    edel->ValueImport(u"WerkstoffName"_s, u"v5a"_s);
    EXPECT_EQ(edel->WerkstoffLink()->TypedObject(), m_db.Edelstahl(1));
    EXPECT_EQ(edel->GetMaterialBrushID(), 22);

    // Without a material type nothing happens.
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsNone);
    // Built without a type of its own, this list takes the one of the group, which has just been
    // set to wsNone.
    auto* ohne = new TTestBauteilList(&m_db.Grp());
    m_db.Grp().Add(ohne);
    TTestBauteil* sonstig = ohne->Add();
    ASSERT_EQ(sonstig->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    // The link is filled beforehand, because an untouched link must differ from an emptied one: an
    // unknown name in a typed list empties it, as shown above with V4A.
    sonstig->WerkstoffLink()->SetTypedObject(m_db.Stahl(0));
    sonstig->ValueImport(u"WerkstoffName"_s, u"S236"_s);
    EXPECT_EQ(sonstig->WerkstoffLink()->TypedObject(), m_db.Stahl(0));

    // Keys are matched exactly, unlike material names: "FEPAID" sets the article number, while
    // "fepaid" is passed over without an error and changes nothing.
    stahl->ValueImport(u"FEPAID"_s, u"0815"_s);
    stahl->ValueImport(u"VarTitle"_s, u"blank"_s);
    stahl->ValueImport(u"fepaid"_s, u"ignored"_s);
    EXPECT_EQ(stahl->ArtikelNr(), u"0815"_s);
    EXPECT_EQ(stahl->VarTitle(), u"blank"_s);
}

TEST_F(BauteilTest, ValueImportOfAMaterialWithoutDatabaseRootIsAnAssertion)
{
    // This component has no parent, so no database root can be found. Its material type is wsNone,
    // which alone would make the import do nothing; the error therefore shows that the root is
    // looked for before the type is considered.
    TTestBauteil loose;
    try {
        loose.ValueImport(u"WerkstoffName"_s, u"S235"_s);
        // Reached only when nothing was raised; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"FindParent=nil"_s);
    }
}

// --- legacy import ----------------------------------------------------------------------------

class BauteilImportTest : public BauteilTest {
protected:
    /// The materials of the basic data under IDs 1 and 2, then `entries` (elements "E").
    QString Export(const QString& entries)
    {
        // The same file name is used for each export and truncated on opening, so a later call in
        // a test replaces the earlier content.
        const QString name = m_dir.filePath(u"export.xml"_s);
        QFile f(name);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"
                 u"<E Path=\"\\Grunddaten\\Werkstoffe\\Stahl\" ID=\"1\"><Name>S355</Name><WerkstoffNr>1.0570</WerkstoffNr><Dichte>7,85</Dichte></E>\n"
                 u"<E Path=\"\\Grunddaten\\Werkstoffe\\Edelstahl\" ID=\"2\"><Name>V2A</Name><WerkstoffNr>1.4301</WerkstoffNr><Dichte>7,9</Dichte><Vorgabe>Nein</Vorgabe></E>\n"_s
                 + entries + u"</TDB30>\n"_s)
                    .toUtf8());
        // Leaving the function closes the file, so its content is complete before the import
        // handler opens it.
        return name;
    }
    // Builds one component element. The first arg() puts the ID into each %1, so ID 10 yields
    // article number A10 and AS10; the second fills %2 to %4 in one pass. `extra` takes further
    // keys for derived classes. Numbers use a decimal comma, and "ja" in lower case is deliberate
    // input for the boolean check.
    static QString Entry(int id, const QString& werkstoffID, const QString& gewicht, const QString& extra = {})
    {
        return u"<E Path=\"\\Test\" ID=\"%1\"><FEPAID>A%1</FEPAID><WerkstoffID>%2</WerkstoffID>"
               u"<Pruefzeugnis>Ja</Pruefzeugnis><Gesperrt>ja</Gesperrt><_AS400ID>AS%1</_AS400ID>"
               u"<HideTitle>Ja</HideTitle><VarTitle>VT</VarTitle><HideMeasure>Nein</HideMeasure>"
               u"<VarMeasure>VM</VarMeasure><Benennung>Ben</Benennung><Kurztext1>K1 </Kurztext1>"
               u"<Kurztext2>K2 </Kurztext2><Kurztext3>K3</Kurztext3><Abmessungen>60x3</Abmessungen>"
               u"<ZeichnungsNr>Z9</ZeichnungsNr><Kaufteil>Ja</Kaufteil><Lagerkonto>Ja</Lagerkonto>"
               u"<EPreis>12,5</EPreis><FPreis>3</FPreis><Gewicht>%3</Gewicht>%4<D>33,7</D></E>\n"_s.arg(id)
            .arg(werkstoffID, gewicht, extra);
    }
    /// Imports the materials and then the components into a new steel list of class L.
    template<class L = TTestBauteilList> L* Import(const QString& entries)
    {
        // One handler serves both imports, so that a WerkstoffID in a component can be resolved to
        // a material read before it. Importing the components first would leave nothing to link
        // to.
        TTDB30ImportHandler h(&m_db.Doc(), Export(entries));
        TWerkstoffGrp& ws = *m_db.Root().BasicGrp()->WerkstoffGrp();
        // The materials the test database brings along are removed, so only S355 and V2A from the
        // export remain in these lists.
        ws.StahlList()->Clear();
        ws.EdelStahlList()->Clear();
        ws.TDB30Import(h);
        // The list joins the group before the import starts. When the import raises, nothing is
        // returned, but the tests can still find the list and what was read through the group.
        auto* list = m_db.Grp().AddList<L>();
        h.Import(list, uR"(\Test)"_s);
        return list;
    }
    QTemporaryDir m_dir;
};

TEST_F(BauteilImportTest, TheMasterDataOfTheEarlierGenerationAreRead)
{
    // The five entries differ in their material ID: 1 is the steel and 2 the stainless material, 0
    // is below the valid range, 77 does not occur, and 10 belongs to the first component itself.
    TTestBauteilList* list = Import(Entry(10, u"1"_s, u"2,5"_s) + Entry(11, u"2"_s, u"1"_s) + Entry(12, u"0"_s, u"1"_s)
                                    + Entry(13, u"77"_s, u"1"_s) + Entry(14, u"10"_s, u"1"_s));
    ASSERT_EQ(list->GetCount(), 5);
    TTestBauteil* b = list->GetListItem(0);
    EXPECT_EQ(b->ArtikelNr(), u"A10"_s);
    EXPECT_EQ(b->WerkstoffLink()->TypedObject()->GetName(), u"S355"_s);
    EXPECT_TRUE(b->Pruefzeugnis());
    EXPECT_FALSE(b->Gesperrt()) << "only \"Ja\" is true";
    EXPECT_EQ(b->AS400ID(), u"AS10"_s);
    EXPECT_TRUE(b->HideTitle());
    EXPECT_EQ(b->VarTitle(), u"VT"_s);
    EXPECT_FALSE(b->HideMeasure());
    EXPECT_EQ(b->VarMeasure(), u"VM"_s);
    EXPECT_EQ(b->Benennung(), u"Ben"_s);
    // The three short texts are joined without a separator; the blanks come from the ends of "K1 "
    // and "K2 ".
    EXPECT_EQ(b->ArtikelText(), u"K1 K2 K3"_s);
    EXPECT_EQ(b->Abmessungen(), u"60x3"_s);
    EXPECT_EQ(b->ZeichnungsNr(), u"Z9"_s);
    EXPECT_TRUE(b->Kaufteil() && b->Lagerkonto());
    // The export writes "12,5" with a decimal comma.
    EXPECT_EQ(b->EPreis(), 12.5);
    EXPECT_EQ(b->FPreis(), 3);
    EXPECT_EQ(b->StammdatenGewicht(), 2.5);
    EXPECT_EQ(b->Durchm(), 33.7) << "the family's own key after the base's";
    // A stainless material links as a material; below 1, unknown or not a material: empty.
    EXPECT_EQ(list->GetListItem(1)->WerkstoffLink()->TypedObject()->GetName(), u"V2A"_s);
    for (int32_t i : {2, 3, 4})
        EXPECT_EQ(list->GetListItem(i)->WerkstoffLink()->TypedObject(), nullptr) << i;
}

TEST_F(BauteilImportTest, AMissingKeyOrABadNumberEndsTheImportKeepingWhatWasRead)
{
    {
        QString entry = Entry(10, u"1"_s, u"2"_s);
        // Takes a key out of the middle of the entry, so that there are fields read before it and
        // fields still to be read after it.
        entry.replace(u"<Abmessungen>60x3</Abmessungen>"_s, QString());
        TTestBauteilList* list = nullptr;
        const QString message = MessageOf([&] { list = Import(entry + Entry(11, u"1"_s, u"2"_s)); });
        EXPECT_TRUE(message.startsWith(u"Feld \"Abmessungen\" nicht gefunden"_s)) << U8(message);
        // The assignment inside the lambda did not happen because Import raised, so the list is
        // fetched from the group.
        list = m_db.Grp().List<TTestBauteilList>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 1) << "the run stops at the entry";
        EXPECT_EQ(list->GetListItem(0)->ArtikelText(), u"K1 K2 K3"_s) << "what was read stays";
        // The drawing number comes after the missing key in the reading order and therefore stays
        // empty, although the entry contains it.
        EXPECT_EQ(list->GetListItem(0)->ZeichnungsNr(), QString());
    }
    {
        const QString message = MessageOf([&] { Import(Entry(20, u"1"_s, u"zwei"_s)); });
        EXPECT_FALSE(message.isEmpty());
        // The group now also holds the list of the first block, so the newest one is taken by
        // position.
        TNLCustomNode* last = m_db.Grp().GetItem(m_db.Grp().GetCount() - 1);
        auto* b = dynamic_cast<TTestBauteil*>(last->GetItem(0));
        ASSERT_NE(b, nullptr);
        // The production price is read just before the weight, so it is kept while the weight with
        // the unreadable number "zwei" stays at 0.
        EXPECT_EQ(b->FPreis(), 3);
        EXPECT_EQ(b->StammdatenGewicht(), 0);
    }
}

TEST_F(BauteilImportTest, ProfilesAndEndCapsReadTheirKeysAfterTheBase)
{
    // The extra keys belong to the profile classes: B becomes the width, and s with its decimal
    // comma the wall thickness 4.5. The entry also has an H to show that this class leaves it
    // unread.
    TProfilList* profile = Import<TProfilList>(Entry(10, u"1"_s, u"2"_s, u"<B>80</B><s>4,5</s><H>120</H>"_s));
    ASSERT_EQ(profile->GetCount(), 1);
    TBauCustomProfil* p = profile->GetListItem(0);
    EXPECT_EQ(p->ArtikelNr(), u"A10"_s);
    EXPECT_EQ(p->Breite(), 80);
    EXPECT_EQ(p->Wandst(), 4.5);
    EXPECT_EQ(p->Hoehe(), 0) << "the profile classes read the height";

    // For end caps the key MaxDruck fills the test pressure, and s again the wall thickness.
    TTestEBOList* ebo = Import<TTestEBOList>(Entry(20, u"1"_s, u"2"_s, u"<s>6</s><MaxDruck>9,75</MaxDruck>"_s));
    ASSERT_EQ(ebo->GetCount(), 1);
    EXPECT_EQ(ebo->GetListItem(0)->Wandst(), 6);
    EXPECT_EQ(ebo->GetListItem(0)->Pruefdruck(), 9.75);
    // The derived class's own keys are as mandatory as those of the base: leaving out MaxDruck
    // raises the same kind of message.
    EXPECT_TRUE(MessageOf([&] { Import<TTestEBOList>(Entry(30, u"1"_s, u"2"_s, u"<s>6</s>"_s)); })
                    .startsWith(u"Feld \"MaxDruck\" nicht gefunden"_s));
}

// --- stored form ------------------------------------------------------------------------------

TEST_F(BauteilTest, AReloadedDocumentGivesBackEveryStoredField)
{
    TTestBauteil* b = NewBauteil(u"A-1"_s);
    // The second material is linked and the fields get values other than their defaults, so that a
    // field lost on the way shows up as a difference.
    b->WerkstoffLink()->SetTypedObject(m_db.Stahl(1));
    b->SetPruefzeugnis(true);
    b->SetGesperrt(true);
    b->SetHideTitle(true);
    b->SetVarTitle(u"VT"_s);
    b->SetHideMeasure(true);
    b->SetVarMeasure(u"VM"_s);
    b->SetArtikelText(u"Text"_s);
    b->SetZeichnungsNr(u"Z"_s);
    b->SetZeichnungsIndex(u"c"_s);
    b->SetZeichnungsDatum(45000.5);
    b->SetStammdatenGewicht(0.02);
    b->SetMELager(Tk40MengenEinheit::CM);
    b->SetMEPreis(Tk40MengenEinheit::M);
    b->SetPreisFaktor(1.5);
    b->SetPreismengeneinheit(100);
    b->SetEPreis(120);
    b->SetPreisDatum(45001);
    b->SetFPreis(80);
    b->SetLagerkonto(true);
    b->SetKaufteil(true);
    b->SetDurchm(60.3);
    // The derived units, weight and price are stored as well. Here they become 2 kg/m and 120 /
    // 100 = 1.2 €/m, and the loaded component is checked for them without deriving again.
    b->ResetStammdaten();

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"kp7.tdb"_s));
    // `loaded` is a second document beside m_db, so the objects reached from this root are
    // different ones from those set up above.
    TTestRoot& root = TBauteilDB::RootOf(*loaded);
    auto* list = root.TestGrp()->List<TTestBauteilList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    TTestBauteil* r = list->GetListItem(0);
    EXPECT_EQ(r->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    ASSERT_NE(r->WerkstoffLink()->TypedObject(), nullptr);
    EXPECT_EQ(r->WerkstoffLink()->TypedObject()->GetName(), m_db.Stahl(1)->GetName());
    // A comparison by name would also accept a link into the first document. This one requires the
    // material object of the loaded document itself.
    EXPECT_EQ(r->WerkstoffLink()->TypedObject(), root.BasicGrp()->WerkstoffGrp()->StahlList()->GetListItem(1));
    EXPECT_TRUE(r->Pruefzeugnis() && r->Gesperrt() && r->HideTitle() && r->HideMeasure() && r->Lagerkonto()
                && r->Kaufteil());
    EXPECT_EQ(r->VarTitle(), u"VT"_s);
    EXPECT_EQ(r->VarMeasure(), u"VM"_s);
    EXPECT_EQ(r->ArtikelNr(), u"A-1"_s);
    EXPECT_EQ(r->ArtikelText(), u"Text"_s);
    EXPECT_EQ(r->ZeichnungsNr(), u"Z"_s);
    EXPECT_EQ(r->ZeichnungsIndex(), u"c"_s);
    // The fraction of the day must survive along with the date.
    EXPECT_EQ(r->ZeichnungsDatum(), 45000.5);
    // Compared exactly, as is the diameter 60.3 below: a stored double has to come back without
    // rounding.
    EXPECT_EQ(r->StammdatenGewicht(), 0.02);
    EXPECT_EQ(r->MELager(), Tk40MengenEinheit::CM);
    EXPECT_EQ(r->MEPreis(), Tk40MengenEinheit::M);
    EXPECT_EQ(r->PreisFaktor(), 1.5);
    EXPECT_EQ(r->Preismengeneinheit(), 100);
    EXPECT_EQ(r->EPreis(), 120);
    EXPECT_EQ(r->PreisDatum(), 45001);
    EXPECT_EQ(r->FPreis(), 80);
    EXPECT_EQ(r->SpezifischesGewicht(), b->SpezifischesGewicht());
    EXPECT_EQ(r->SpezifischesGewicht().UnitExpr.AsText(), u"kg/m"_s);
    EXPECT_EQ(r->SpezifischerPreis(), b->SpezifischerPreis());
    EXPECT_EQ(r->SIUnitLagerText(), u"cm"_s);
    EXPECT_EQ(r->SIUnitPreisGroesseText(), u"m"_s);
    EXPECT_EQ(r->SIUnitPreisText(), u"€/m"_s);
    EXPECT_EQ(r->Durchm(), 60.3);
    // The image is derived from the blocked flag, so it shows that the flag works after loading
    // and is not merely present.
    EXPECT_EQ(r->GetStyleInfo().ImageIndex, 3);
    // The parent chain must reach the root again, since the material lookup by name depends on it.
    EXPECT_NE(r->FindParentOrNil<TTDBRoot>(), nullptr);
}

TEST_F(BauteilTest, TheEarlierFieldNamesOfArticleNumberAndTextLoad)
{
    TTestBauteil& source = *NewBauteil();
    source.SetArtikelText(u"Flansch"_s);
    source.SetZeichnungsNr(u"Z"_s);
    // Produces bytes in the earlier form by saving normally and then renaming entries in the field
    // table. The type test keeps fields of other types as they are.
    const QByteArray old = nlib::test::Retable(nlib::test::SaveBytes(&source), [](QString& type, QStringList& fields) {
        if (type != u"TDB40BauteilSample.TTestBauteil")
            return;
        fields.replaceInStrings(u"FArtikelNr"_s, u"FFEPAID"_s);
        fields.replaceInStrings(u"FArtikelText"_s, u"FKurztext1"_s);
    });
    // Makes sure the renaming took effect; otherwise the test would only load the current names.
    // Names are searched as UTF-16, so the 7 characters take 14 bytes.
    ASSERT_TRUE(old.contains(QByteArrayView(reinterpret_cast<const char*>(u"FFEPAID"), 14)));
    // Starts with an empty article number, so the 4711 found afterwards can only come from the
    // loaded bytes.
    TTestBauteil& target = *NewBauteil(QString());
    nlib::test::LoadBytes(old, &target);
    EXPECT_EQ(target.ArtikelNr(), u"4711"_s);
    EXPECT_EQ(target.ArtikelText(), u"Flansch"_s);
    // A field that was not renamed loads beside the two older names.
    EXPECT_EQ(target.ZeichnungsNr(), u"Z"_s);
}

TEST_F(BauteilTest, PropertiesCarryTheirCaptionsAndCategories)
{
    const TypeInfo& t = TypeOf<TTDBBauteil>();
    // Expected attributes of one property. A nullptr means that the attribute is absent, whereas
    // an empty short caption means that the caption exists but has no short text.
    struct Case {
        const char16_t* name;
        const char16_t* category; // nullptr: none
        int32_t position;
        const char16_t* caption;  // nullptr: none
        const char16_t* shortCaption;
        bool readOnly;
    };
    const Case cases[] = {
        {u"ArtikelNr", u"Systemdaten", 2, u"ArtikelNr", u"ANr", false},
        {u"WerkstoffLink", u"Systemdaten", 2, u"Werkstoff", u"WS", false},
        {u"Gesperrt", u"Systemdaten", 2, nullptr, nullptr, false},
        {u"MELager", u"Stammdaten", 3, u"Mengeneinheit Lager", u"ME-Lager", true},
        {u"StammdatenGewicht", u"Stammdaten", 3, u"Stammdaten Gewicht", u"SD-Gewicht", true},
        {u"QuantumMode", u"Kalkulation", 4, u"Berechnungs Methode", u"", true},
        {u"VKEPreis", u"Kalkulation", 4, u"spezifischer Preis", u"spez. Preis", false},
        {u"SpezifischesGewicht", nullptr, 0, nullptr, nullptr, false},
        {u"SpezifischerPreis", nullptr, 0, u"E-Preis", u"", false},
        {u"Name", u"Bezeichnung", 5, u"Bezeichnung", u"", false},
        {u"VarTitle", u"Bezeichnung", 5, u"Bezeichung Zusatz", u"", false},
        {u"TestHoehe", u"Test", 999, u"Test Hoehe", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(QString::fromUtf16(c.name)));
        const PropertyInfo* p = t.FindProperty(QString::fromUtf16(c.name));
        ASSERT_NE(p, nullptr);
        const auto* cat = p->Attribute<CategoryAttribute>();
        // Requires both to be present or both to be absent, so that the block below runs exactly
        // for the rows that name a category.
        ASSERT_EQ(cat != nullptr, c.category != nullptr);
        if (cat) {
            EXPECT_EQ(cat->Category(), QString::fromUtf16(c.category));
            EXPECT_EQ(cat->Sort(), c.position);
            // A property with a category must also be editable, with sort value 0 within its
            // category.
            ASSERT_NE(p->Attribute<EditAttribute>(), nullptr);
            EXPECT_EQ(p->Attribute<EditAttribute>()->SortValue(), 0);
        }
        const auto* cap = p->Attribute<CaptionAttribute>();
        ASSERT_EQ(cap != nullptr, c.caption != nullptr);
        if (cap) {
            EXPECT_EQ(cap->Caption(), QString::fromUtf16(c.caption));
            EXPECT_EQ(cap->ShortCaption(), QString::fromUtf16(c.shortCaption));
        }
        // This attribute carries no value; its presence alone marks the property as read-only.
        EXPECT_EQ(p->Attribute<ReadOnlyAttribute>() != nullptr, c.readOnly);
    }
}

} // namespace
} // namespace tdb40bauteiltest

} // namespace tdb40::test
