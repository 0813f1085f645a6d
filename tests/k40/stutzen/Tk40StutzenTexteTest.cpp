// The nozzle's names, texts and grid cells: what the nozzle grid and the printed tables show.

#include "k40/K40Fixtures.h"
#include "nlib/core/TNLSVSideEnum.h"

#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using tdb40::Tk40DocStuColTyp;
using tdb40::Tk40StutzenColumnTyp;
using tdb40::TNenndruckTyp;
using tdb40::TStutzenTyp;

// Checks the texts, colours and enabled states a nozzle delivers per grid column and per printed
// table column, against the demo database. Each test links the module to the database, adds nozzle
// lists, creates nozzles through Neu and then compares what the nozzle answers. Values are mostly
// written between BeginUpdate and EndUpdate, and texts are read after the update has closed.
// Automatic mode runs through the later tests: a value set by hand leaves it, and the cell style
// shows that in bold.
class K40StutzenTexte : public DemoTDBFixture {
protected:
    // GoogleTest runs this before the fixture is destroyed, so the module's children go while its
    // members still exist.
    void TearDown() override { modul.DeleteAll(); }

    /// A nozzle with side, number and type, set in one update.
    Tk40Stutzen* Neu(Tk40StutzenList* list, TNLSide seite, int32_t nr, TStutzenTyp typ = TStutzenTyp::stFlansch)
    {
        auto* s = static_cast<Tk40Stutzen*>(list->Add());
        TNLSuperValue::BeginUpdate(&modul);
        s->SVVerteilerSeite()->SetTypedValue(seite);
        s->SVStutzenNr()->SetTypedValue(nr);
        s->SVStutzenTyp()->SetTypedValue(typ);
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a pointer.
        EXPECT_TRUE(TNLSuperValue::EndUpdate());
        return s;
    }
    // Searches the thread sizes in list order and returns the first whose short title equals the
    // text exactly, blanks included. An unknown title gives nullptr, so the caller has to check
    // the result.
    static tdb40::TCustomDimension* Gewinde(const QString& titel)
    {
        tdb40::TGewindeDimensionList* dims = TDB()->Root()->BasicGrp()->DimensionGrp()->GewindeDimensionList();
        for (int32_t i = 0; i < dims->GetCount(); ++i)
            if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(dims->GetItem(i)); d && d->ShortTitle() == titel)
                return d;
        return nullptr;
    }

    TestModul modul;
};

TEST_F(K40StutzenTexte, NamesAndCaptionsFollowListPlaceNumberAndSide)
{
    modul.SetTDB(TDB());
    auto* oben = modul.AddChild<Tk40PrimaryStutzenList>();
    auto* unten = modul.AddChild<Tk40SecondaryStutzenList>();
    auto* extra = modul.AddChild<Tk40VerExtraStutzenList>();
    for (int i = 0; i < 3; ++i)
        Neu(oben, TNLSide::Above, 0);
    // These three and the next nozzle all carry number 12. Equal numbers are accepted, and the
    // name must therefore come from the place in the list.
    for (int i = 0; i < 3; ++i)
        Neu(unten, TNLSide::Under, 12);
    Tk40Stutzen* zwoelf = Neu(unten, TNLSide::Under, 12);
    // Index 2 is the third upper nozzle, hence the "3." in its name, although its number is 0.
    Tk40Stutzen* null = oben->GetListItem(2);
    Tk40Stutzen* zusatz = Neu(extra, TNLSide::Front, 7);

    EXPECT_EQ(null->GetName(), u"3. Oberer-Stutzen"_s);
    EXPECT_EQ(zwoelf->GetName(), u"4. Unterer-Stutzen"_s);
    // The place counts within the nozzle's own list: created last of all, it is still the first
    // extra nozzle, and its number 7 does not enter the name.
    EXPECT_EQ(zusatz->GetName(), u"1. Zusätzlicher-Stutzen"_s);
    EXPECT_EQ(zusatz->GetStutzenName(), zusatz->GetName());
    EXPECT_EQ(zwoelf->GetCaptionLong(), u"Stutzen 12 (unten)"_s);
    EXPECT_EQ(zwoelf->GetCaptionShort(), u"Stu. 12 (un)"_s);
    // Number 0 leaves the number out, the blanks stay.
    EXPECT_EQ(null->GetCaptionShort(), u"Stu.  (ob)"_s);
    EXPECT_EQ(null->GetStutzenNrText(), QString());
    EXPECT_EQ(zusatz->GetVerteilerSeiteText(), u"vorne"_s);
    EXPECT_EQ(zusatz->GetVerteilerSeiteShortText(), u"vorne"_s);
    // The printed table cuts the side to one capital letter, while the short side text above keeps
    // "vorne" whole.
    EXPECT_EQ(zusatz->GetDocCellText(Tk40DocStuColTyp::Seite), u"V"_s);
    EXPECT_EQ(zwoelf->GetDocCellText(Tk40DocStuColTyp::Seite), u"U"_s);
    EXPECT_EQ(zusatz->GetDocCellText(Tk40DocStuColTyp::Index), u"7"_s);
    // The brush number is the chamber index plus 1000, so chamber 0 gives 1000. Comparing with the
    // nozzle's own index keeps the check independent of the chamber it was given.
    EXPECT_EQ(zusatz->GetKammerBrushID(), zusatz->SVKammerIndex()->TypedValue() + 1000);
}

TEST_F(K40StutzenTexte, TypePressureAndDimensionTexts)
{
    modul.SetTDB(TDB());
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    Tk40Stutzen* flansch = Neu(list, TNLSide::Above, 1, TStutzenTyp::stFlansch);
    Tk40Stutzen* gewinde = Neu(list, TNLSide::Above, 2, TStutzenTyp::stGewinde);
    // Both nozzles get PN 16 on purpose: the empty pressure texts of the threaded one then come
    // from its type and not from a missing stage.
    TNLSuperValue::BeginUpdate(&modul);
    flansch->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn16);
    gewinde->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn16);
    gewinde->SVDimension()->SetTypedObject(Gewinde(u"R 1 1/2"_s));
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    // Catches a thread title that the database does not hold, before the dimension texts are
    // compared.
    ASSERT_NE(gewinde->SVDimension()->TypedObject(), nullptr);

    EXPECT_EQ(flansch->GetStutzenTypText(), u"Flansch"_s);
    EXPECT_EQ(flansch->GetDocCellText(Tk40DocStuColTyp::StuTyp), u"Fla"_s);
    EXPECT_EQ(flansch->GetCellText(Tk40StutzenColumnTyp::Nenndruck), u"PN 16"_s);
    // The grid writes the stage with its "PN", the printed table the bare number.
    EXPECT_EQ(flansch->GetDocCellText(Tk40DocStuColTyp::Nenndruck), u"16"_s);
    EXPECT_TRUE(flansch->GetCellEnabled(Tk40StutzenColumnTyp::Nenndruck));
    // A threaded nozzle shows no stage and cannot take one.
    EXPECT_EQ(gewinde->GetCellText(Tk40StutzenColumnTyp::Nenndruck), QString());
    EXPECT_EQ(gewinde->GetDocCellText(Tk40DocStuColTyp::Nenndruck), QString());
    EXPECT_FALSE(gewinde->GetCellEnabled(Tk40StutzenColumnTyp::Nenndruck));
    EXPECT_EQ(gewinde->GetCellStyle(Tk40StutzenColumnTyp::Nenndruck).TextColor, nlib::TColor(0x808080));
    EXPECT_EQ(gewinde->GetCellStyle(Tk40StutzenColumnTyp::Nenndruck).BKColor, nlib::TColor(0xF0F0F0));
    EXPECT_EQ(gewinde->GetDimensionText(), u"R 1 1/2"_s);
    // The short form drops the blanks and joins the fraction into one sign: "R 1 1/2" becomes
    // "R1½".
    EXPECT_EQ(gewinde->ShortDimensionText(), u"R1½"_s);
    EXPECT_EQ(gewinde->GetCellText(Tk40StutzenColumnTyp::Dimension), u"R 1 1/2"_s);
    EXPECT_EQ(flansch->GetDimensionText(), QString());
    // Heights and the connection diameter in their formats.
    TNLSuperValue::BeginUpdate(&modul);
    // Heights are shown as whole millimetres, so 152.6 reads 153; the diameter keeps one decimal
    // behind a comma.
    gewinde->SVIstHoehe()->SetTypedValue(152.6);
    gewinde->SVAnschlussDurchm()->SetTypedValue(48.3);
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(gewinde->GetIstHoeheText(), u"153"_s);
    EXPECT_EQ(gewinde->GetDocCellText(Tk40DocStuColTyp::Laenge), u"153"_s);
    EXPECT_EQ(gewinde->GetAnschlussDurchmText(), u"48,3"_s);
    // No valve: neither a spindle height nor a valve text.
    EXPECT_EQ(gewinde->GetSpindelHoheText(), QString());
    EXPECT_EQ(gewinde->GetCellText(Tk40StutzenColumnTyp::Armatur), QString());
    EXPECT_FALSE(gewinde->GetCellEnabled(Tk40StutzenColumnTyp::Spindelhoehe));
}

TEST_F(K40StutzenTexte, CellsByColumn)
{
    modul.SetTDB(TDB());
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    Tk40Stutzen* s = Neu(list, TNLSide::Above, 3);
    // Expected answers per column: the value shown, its list of choices, the value whose automatic
    // mode the cell reports, and whether it can be edited. The two height columns show the actual
    // value but report the mode of the target value.
    const struct {
        Tk40StutzenColumnTyp column;
        TNLSuperValue* value;
        nlib::TNLEnumSuperValue* choice;
        TNLSuperValue* auto_;
        bool enabled;
    } faelle[] = {
        {Tk40StutzenColumnTyp::None, nullptr, nullptr, nullptr, false},
        {Tk40StutzenColumnTyp::Name, nullptr, nullptr, nullptr, false},
        {Tk40StutzenColumnTyp::StutzenTyp, s->SVStutzenTyp(), s->SVStutzenTypEnum(), s->SVStutzenTyp(), true},
        {Tk40StutzenColumnTyp::Dimension, s->SVDimension(), s->SVDimensionEnum(), s->SVDimension(), true},
        {Tk40StutzenColumnTyp::Nenndruck, s->SVNenndruck(), s->SVNenndruckEnum(), s->SVNenndruck(), true},
        {Tk40StutzenColumnTyp::Spindelhoehe, s->SVIstSpindelHoehe(), s->SVDefaultSpindelHoeheEnum(), s->SVSollSpindelHoehe(), false},
        {Tk40StutzenColumnTyp::Hoehe, s->SVIstHoehe(), s->SVDefaultStutzenHoeheEnum(), s->SVSollHoehe(), true},
        {Tk40StutzenColumnTyp::KammerIndex, s->SVKammerIndex(), s->SVKammerIndexEnum(), s->SVKammerIndex(), true},
        {Tk40StutzenColumnTyp::Abstand, nullptr, nullptr, nullptr, true},
        {Tk40StutzenColumnTyp::VerteilerSeite, s->SVVerteilerSeite(), static_cast<Tk40AbsolutStutzen*>(s)->SVVerteilerSeiteEnum(),
         s->SVVerteilerSeite(), true},
        {Tk40StutzenColumnTyp::Ausladung, nullptr, nullptr, nullptr, true},
        {Tk40StutzenColumnTyp::BogenMode, s->SVBogenMode(), s->SVBogenModeEnum(), nullptr, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.column));
        // Pointers are compared, so the cell must hand out the nozzle's own value object and not
        // an equal one.
        EXPECT_EQ(s->GetCellSuperValue(f.column), f.value);
        EXPECT_EQ(s->GetCellEnumSuperValue(f.column), f.choice);
        EXPECT_EQ(s->GetCellEnabled(f.column), f.enabled);
        // A null entry expects false. The bend mode is such a row: its cell reports false although
        // the value itself is automatic, as the end of this test shows.
        EXPECT_EQ(s->GetCellAutoMode(f.column), f.auto_ && f.auto_->AutoMode());
    }
    EXPECT_EQ(s->GetCellText(Tk40StutzenColumnTyp::Name), u"1. Zusätzlicher-Stutzen"_s);
    EXPECT_EQ(s->GetCellText(Tk40StutzenColumnTyp::VerteilerSeite), u"oben"_s);
    EXPECT_EQ(s->GetCellText(Tk40StutzenColumnTyp::BogenMode), u"kein Bogen"_s);
    // A column number that no row above names gives an empty text and a disabled cell.
    EXPECT_EQ(s->GetCellText(Tk40StutzenColumnTyp(200)), QString());
    EXPECT_FALSE(s->GetCellEnabled(Tk40StutzenColumnTyp(200)));
    // The side was set by hand: bold; back to automatic it is plain.
    EXPECT_TRUE(s->GetCellStyle(Tk40StutzenColumnTyp::VerteilerSeite).TextStyle.Contains(nlib::TFontStyle::fsBold));
    s->SetCellAutoMode(Tk40StutzenColumnTyp::VerteilerSeite, true);
    EXPECT_TRUE(s->GetCellAutoMode(Tk40StutzenColumnTyp::VerteilerSeite));
    EXPECT_FALSE(s->GetCellStyle(Tk40StutzenColumnTyp::VerteilerSeite).TextStyle.Contains(nlib::TFontStyle::fsBold));
    // The automatic mode is written as "True" or "False", not in German like the other texts.
    EXPECT_EQ(s->GetVerteilerSeiteAutoText(), u"True"_s);
    // The bend mode's automatic mode is never shown nor set.
    s->SetCellAutoMode(Tk40StutzenColumnTyp::BogenMode, false);
    // The attempt to switch the mode off through the cell had no effect on the value.
    EXPECT_TRUE(s->SVBogenMode()->AutoMode());
}

TEST_F(K40StutzenTexte, AHeightBelowItsMinimumIsRedAboveBlueAndBoldWhenSetByHand)
{
    modul.SetTDB(TDB());
    auto* list = modul.AddChild<Tk40VerExtraStutzenList>();
    Tk40Stutzen* s = Neu(list, TNLSide::Above, 1);
    // Colours hold red in the lowest byte, so 255 is red and 0xFF0000 blue. The third row lies a
    // hair above the minimum of 100 and must still count as equal, which needs a tolerance in the
    // comparison.
    const struct {
        double ist;
        int32_t farbe;
    } faelle[] = {{90, 255}, {100, 0}, {100 + 1e-13, 0}, {110, 0xFF0000}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ist);
        TNLSuperValue::BeginUpdate(&modul);
        // Minimum and actual height are written in the same update, so each round compares against
        // exactly 100: 90 falls below it, 110 above.
        s->SVMinHoehe()->SetTypedValue(100);
        s->SVIstHoehe()->SetTypedValue(f.ist);
        ASSERT_TRUE(TNLSuperValue::EndUpdate());
        const tdb40::Tk40CellStyle style = s->GetCellStyle(Tk40StutzenColumnTyp::Hoehe);
        EXPECT_EQ(style.TextColor, nlib::TColor(f.farbe));
        EXPECT_EQ(style.BKColor, nlib::TColor(0xFFFFFF));
        // The style follows the target height's mode.
        EXPECT_EQ(style.TextStyle.Contains(nlib::TFontStyle::fsBold), !s->SVSollHoehe()->AutoMode());
    }
    TNLSuperValue::BeginUpdate(&modul);
    // Setting the target by hand ends its automatic mode, which gives the bold style and the text
    // "False" below.
    s->SVSollHoehe()->SetTypedValue(120);
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_TRUE(s->GetCellStyle(Tk40StutzenColumnTyp::Hoehe).TextStyle.Contains(nlib::TFontStyle::fsBold));
    EXPECT_EQ(s->GetSollHoeheAutoText(), u"False"_s);
}

} // namespace
} // namespace k40::test
