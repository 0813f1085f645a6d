// The distributor's names, article designation and number, tender-text data, icon, drawing
// margins and drawing-part defaults, on the demo parts database.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/verteiler/Tk40VerArtikelCodes.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/TDB40File.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/TNLCustomStyle.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

/// The distributor as the application makes it, with its own manifold sections: its own
/// valve-segment class (none yet).
class TexteVerteiler : public Tk40Verteiler {
    NL_OBJECT(TexteVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return nullptr; }
};

NL_REGISTER_CLASS(TexteVerteiler, "K40VerteilerTexteTest") {}

// Stands outside the unnamed namespace so that other source files can call it.
void RegisterVerteilerTexteTestTypes() { kp7test::RegisterSamplePhase<TexteVerteiler>(u"K40VerteilerTexteTest"); }

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

// Joins the parts of names and of the first caption with one blank on each side. The second
// caption has two blanks on each side of its dots, so the tests write that text out instead of
// using this constant.
const QString kPunkt = u" \u00B7 "_s;

// Gives each test a module on the demo database and a dialog that records the messages shown.
// Tests change the model through Change(), whose root is modul; BeforeChange empties the record,
// so that Seen() in a failure text tells of the latest change and not of earlier ones.
class K40VerteilerTexte : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The database must be set before Neu() adds a distributor, which gets its definition from
        // it.
        modul.SetTDB(TDB());
        // The handler is global while the dialog is a member of the fixture, so TearDown has to
        // take this pointer out again.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        // Unhooked first, because the handler outlives the dialog it would otherwise still point
        // to.
        nlib::SuperValueHandler().OnShowMessages = {};
        // Deletes from the end until the module is empty, so the index stays valid while the count
        // shrinks.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        // Current() hands out a shared object that the article number test writes to. Without this
        // reset its codes would turn up in the article numbers of later tests.
        TK40VerArtikelCodes::Current() = TK40VerArtikelCodes();
    }
    TexteVerteiler* Neu()
    {
        // The module keeps the new distributor and TearDown deletes it there, so a test must not
        // delete the pointer itself.
        auto* p = modul.AddChild<TexteVerteiler>();
        // EXPECT and not ASSERT, since a gtest ASSERT can only be used in a function returning
        // void.
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        return p;
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    static QString DefName(Tk40Verteiler* p)
    {
        TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
        // Without a linked definition the answer is an empty name, so a test's comparison fails
        // with a readable text instead of a crash.
        return def ? def->GetName() : QString();
    }
    static Tk40PrimaryStutzenList* TopRow(Tk40Verteiler* p)
    {
        // The cast gives null when the first section is of another class, and TopRow then returns
        // null. The tests use the result without a check.
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
        return a ? a->GetPrimaryList() : nullptr;
    }
    /// The first section's top row with nozzles of the row's class at the target distances
    /// (each from the one before) and the end distance after the last.
    bool SetTopRow(Tk40Verteiler* p, const std::vector<double>& abstaende, double ende)
    {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
        const nlib::TypeInfo* klasse = nullptr;
        // Fills klasse with the nozzle class the row accepts. A missing section, a refusal or a
        // class left null ends the helper with false before anything is changed.
        if (!a || !a->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) || !klasse)
            return false;
        // Only adds nozzles, until there are as many as distances; a row that already has more
        // keeps them. The distances follow in a second change, when the entries they belong to
        // exist.
        if (!Change([&] {
                while (a->GetPrimaryList()->GetStutzenCount() < int32_t(abstaende.size()))
                    a->GetSVPrimaryList()->Insert(0, klasse);
            }))
            return false;
        return Change([&] {
            Tk40PrimaryStutzenList* row = a->GetPrimaryList();
            for (size_t i = 0; i < abstaende.size(); ++i)
                row->GetAbstStutzen(int32_t(i))->SVSollAbstand()->SetTypedValue(abstaende[i]);
            // The row has one entry more than it has nozzles, and that last entry holds the end
            // distance. With six nozzles there are seven entries: 0 to 5 take the list's values
            // and 6 takes ende.
            row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(ende);
        });
    }

    // Declared before modul and therefore destroyed after it.
    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

TEST(K40VerteilerTexteStufe, PressureStagesOfTheArticleNumber)
{
    // A pressure gets the first stage that is not below it, with a small tolerance: 6.0005 still
    // counts as 6, while 6.01 moves on to 10. Above 25 there is no stage left and the text is 00.
    const struct {
        double Druck;
        const char16_t* Stufe;
    } faelle[] = {{0, u"06"}, {6, u"06"}, {6.0005, u"06"}, {6.01, u"10"}, {10, u"10"}, {16, u"16"}, {25, u"25"}, {30, u"00"}};
    for (const auto& f : faelle)
        EXPECT_EQ(Tk40Verteiler::DruckStufe(f.Druck), QString::fromUtf16(f.Stufe)) << f.Druck;
}

TEST_F(K40VerteilerTexte, NamesCaptionsAndDesignationOfASteelDoubleChamber)
{
    TexteVerteiler* p = Neu();
    ASSERT_EQ(DefName(p), u"DK-2"_s);
    // One nozzle 1200 from the start and 1200 to the end make a chamber of 2400, which the article
    // designation below writes as 2,40 m.
    ASSERT_TRUE(SetTopRow(p, {1200}, 1200)) << Seen();
    ASSERT_DOUBLE_EQ(p->GetSVKammerLaenge()->TypedValue(), 2400);
    const QString name = u"Heizungsverteiler"_s + kPunkt + u"Doppelkammer  DK-2"_s;
    EXPECT_EQ(p->GetName(), name);
    EXPECT_EQ(p->GetShortName(), u"Doppelkammer  DK-2"_s);
    EXPECT_EQ(p->GetCaption1(), name + kPunkt + u"Stahl"_s + kPunkt + u"Grundiert"_s);
    EXPECT_EQ(p->GetCaption2(), u"max. Betriebsdruck 6 bar  \u00B7  max. Betriebstemp. 110 °C  \u00B7  max. Durchsatz 20 m³/h"_s);
    // The section list's outlets follow the length line: the one flange of the row and the
    // two drains the definition adds.
    EXPECT_EQ(p->GetArtikelBez(), name + u"\r\nStahl"_s + kPunkt +
                                      u"Grundiert\r\n6 bar; 110 °C\r\nVerteilerlänge 2,40 m\r\n3 Abgänge davon:\r\n"
                                      u"   Flansch\r\n      1 x  DN 10/PN 06\r\n   Entleerung\r\n      2 x  R 1/2\r\n"_s);
    // DK-2's size value 2 is rounded down to a multiple of 5.
    EXPECT_EQ(p->GetSVVerteilerDefLink()->TypedObject()->Wert(), 2);
    EXPECT_EQ(p->GetDimension(), 0);
    EXPECT_EQ(p->GetImageIndex(), 3);
}

TEST_F(K40VerteilerTexte, ATypQNameHasFourPartsAndStainlessEndsInV4A)
{
    TexteVerteiler* p = Neu();
    // Setting the type alone also brings another definition: the link moves from DK-2 to TQ-1, and
    // the name follows it.
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    ASSERT_EQ(DefName(p), u"TQ-1"_s);
    EXPECT_EQ(p->GetName(), u"Heizungsverteiler"_s + kPunkt + u"Thermisch getrennt"_s + kPunkt + u"Typ Q  TQ-1"_s);
    EXPECT_EQ(p->GetImageIndex(), 4);

    ASSERT_TRUE(Change([&] {
        p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer);
        p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer);
    })) << Seen();
    // The sanitary type is set in a change of its own, after the one that makes the distributor a
    // sanitary one.
    ASSERT_TRUE(Change([&] { p->GetSVSanitaerTyp()->SetTypedValue(TSanitaerTyp::saWarmwasser); })) << Seen();
    // The test never sets the material; stainless steel follows from the choices made before. The
    // V4A texts below depend on it, hence the ASSERT.
    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl) << Seen();
    EXPECT_TRUE(p->GetShortName().endsWith(u"  Edelstahl V4A"_s)) << p->GetShortName().toStdString();
    // Only the beginning is compared, so the test does not depend on which definition was chosen
    // for the single chamber.
    EXPECT_TRUE(p->GetName().startsWith(u"Sanitärverteiler"_s + kPunkt + u"Warmwasser"_s + kPunkt + u"Einkammer"_s));
    EXPECT_TRUE(p->GetCaption1().endsWith(kPunkt + u"Edelstahl V4A"_s));
    EXPECT_EQ(p->GetImageIndex(), 9) << "warm water, single chamber";
}

TEST_F(K40VerteilerTexte, TheArticleNumberIsBuiltFromTheCodesAndSizes)
{
    // Four codes are enough to tell the parts of the number apart: B, D2, g, then 000 for the
    // size, 06 for the pressure stage and n at the end.
    TK40VerArtikelCodes& c = TK40VerArtikelCodes::Current();
    c.VerwendungSchwarz = u"B"_s;
    c.TypDoppelkammer = u"D2"_s;
    c.OberflaecheGrundiert = u"g"_s;
    c.VorekNone = u"n"_s;
    TexteVerteiler* p = Neu();
    // Heating, black steel, double chamber, primed, size 0 (DK-2), 6 bar, no Vorek variant.
    EXPECT_EQ(p->GetArtikelNr(), u"BD2g00006n"_s);
    // 12 bar lies between two stages and takes the higher one, 16.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(12); })) << Seen();
    EXPECT_EQ(p->GetArtikelNr(), u"BD2g00016n"_s);
    // A size value of 127 is written as 125.
    TVerteilerDef* dk2 = p->GetSVVerteilerDefLink()->TypedObject();
    // Written straight to the definition, without Change(). The number follows at once because it
    // is put together on each call.
    dk2->SetWert(127);
    EXPECT_EQ(p->GetArtikelNr(), u"BD2g12516n"_s);
    // The definition is only linked to the distributor, so its old size is put back before the
    // test goes on.
    dk2->SetWert(2);
    // A boiler distributor: family, identifier, size, the smaller of the first two spacings,
    // groups. Its top row starts with its two nozzles: 150 mm apart, 60 mm before the end.
    c.KesselFamilie = u"KK"_s;
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler); })) << Seen();
    // Read again, because the new use can link another definition than the one in dk2.
    TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
    ASSERT_NE(def, nullptr) << Seen();
    const QString kopf = u"KK"_s + QString::number(def->ArtikelKennung()).rightJustified(2, u'0') +
                         QString::number(p->GetDimension()).rightJustified(3, u'0');
    ASSERT_EQ(TopRow(p)->GetCount(), 3);
    // 060 is the smaller of entry 1, the 150 between the nozzles, and entry 2, the end distance of
    // 60. The final 1 stands for one group of two nozzles.
    EXPECT_EQ(p->GetArtikelNr(), kopf + u"0601"_s);
    // Six nozzles (seven entries, three groups) with spacings set by hand.
    ASSERT_TRUE(SetTopRow(p, {60, 250.5, 260, 150, 150, 150}, 60)) << Seen();
    ASSERT_EQ(TopRow(p)->GetCount(), 7);
    // Makes sure the half millimetre has reached the actual distance; otherwise the rounding below
    // would not be tested.
    ASSERT_DOUBLE_EQ(TopRow(p)->GetAbstStutzen(1)->SVIstAbstand()->TypedValue(), 250.5);
    // Entry 0 with its 60 does not count. Entries 1 and 2 are compared, 250.5 and 260, and six
    // nozzles make three groups. Rounding halves up would give 251.
    EXPECT_EQ(p->GetArtikelNr(), kopf + u"2503"_s) << "halves to even: 250.5 gives 250";
}

TEST_F(K40VerteilerTexte, AVanishingSizeIsRoundedDownToFive)
{
    TexteVerteiler* p = Neu();
    TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
    ASSERT_NE(def, nullptr);
    const int32_t alt = def->Wert();
    def->SetWert(127);
    // An EXPECT lets the test run on after a failure, so the old size is restored in either case.
    EXPECT_EQ(p->GetDimension(), 125);
    def->SetWert(alt);
}

TEST_F(K40VerteilerTexte, TenderTextDataOfHeatingAndCooling)
{
    TexteVerteiler* p = Neu();
    TAuTxtParameter par;
    // The parameters are emptied before a fill whose result must not mix with older values, since
    // SetAuTxtParameter does not write every value in every case.
    par.Clear();
    p->SetAuTxtParameter(&par, false);
    EXPECT_EQ(par.GetParamValue(102), u"Heizung"_s);
    EXPECT_EQ(par.GetParamValue(103), u"Heizungsverteiler"_s);
    EXPECT_EQ(par.GetParamValue(113), u"20 K"_s);
    // 17 m³/h × 1.163 × 20 = 395.42; 20 m³/h give 465.2.
    EXPECT_EQ(par.GetParamValue(114), u"395 kW"_s);
    EXPECT_EQ(par.GetParamValue(115), u"465 kW"_s);
    EXPECT_EQ(par.GetParamValue(140), u"grundiert"_s);
    EXPECT_EQ(par.GetParamValue(225), u"0"_s);
    EXPECT_FALSE(par.GetSectionValue(118));
    par.Clear();
    p->SetAuTxtParameter(&par, true);
    // Meaningful only after the Clear() above, as Heizung from the first fill would otherwise
    // still be there.
    EXPECT_TRUE(par.GetParamValue(102).isEmpty()) << "ERP mode leaves the short product empty";

    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKuehlung); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(10); })) << Seen();
    par.Clear();
    p->SetAuTxtParameter(&par, false);
    EXPECT_EQ(par.GetParamValue(113), u"6 K"_s);
    EXPECT_EQ(par.GetParamValue(114), u"70 kW"_s) << "10 × 1.163 × 6 = 69.78";

    // Sanitary: no spread, so the three values keep what was there.
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer); })) << Seen();
    // A marker instead of Clear(): it survives only if the call leaves parameter 113 alone.
    // Parameter 102 is written all the same.
    par.SetParamValue(113, u"vorher"_s);
    p->SetAuTxtParameter(&par, false);
    EXPECT_EQ(par.GetParamValue(113), u"vorher"_s);
    EXPECT_EQ(par.GetParamValue(102), u"Sanitär"_s);
}

TEST_F(K40VerteilerTexte, DrawingMarginsByPartsAndStyleSheet)
{
    TexteVerteiler* p = Neu();
    using P = Tk40GraphicPart;
    // No parts and no style sheet give the basic margins, which the sums further down build on.
    nlib::TNLRect2d r = p->GetGraphicBorder(nlib::TNLSight::Front, {}, nullptr);
    EXPECT_DOUBLE_EQ(r.Left, 15);
    EXPECT_DOUBLE_EQ(r.Top, 15);
    EXPECT_DOUBLE_EQ(r.Right, 12);
    EXPECT_DOUBLE_EQ(r.Bottom, 12);
    // Length chain on top, a rising nozzle chain, nozzle heights and the insulation's width.
    r = p->GetGraphicBorder(nlib::TNLSight::Front, {P::KammerLaenge, P::StuSteigend, P::StuHoehe, P::IsoBreiteHoehe}, nullptr);
    // The four parts raise the margins to 30 on top, 23 at the bottom, 24 on the right and 22 on
    // the left. The sums stay written out so that a failure can be traced to a single term.
    EXPECT_DOUBLE_EQ(r.Top, 7 + 7 + (2 + 11 - 5) + 3 + 5);
    EXPECT_DOUBLE_EQ(r.Bottom, 7 + 11 + 3 + 2);
    EXPECT_DOUBLE_EQ(r.Right, 7 + 10 + 2 + 3 + 2);
    EXPECT_DOUBLE_EQ(r.Left, 7 + 7 + 3 + 5);
    // A measure style 1 and font 3 replace the defaults.
    nlib::TNLStyleSheet sheet;
    nlib::TNLMeasureStyle* mass = sheet.GetMeasure(1) ? sheet.GetMeasure(1) : sheet.AddMeasure(1);
    // This distance does not show in the two sums below, because no drawing part is asked for
    // there.
    mass->SetDistance1(12);
    mass->SetDistanceN(8);
    mass->SetOverhang(1);
    nlib::TNLFontStyle* font = sheet.GetFont(3) ? sheet.GetFont(3) : sheet.AddFont(3);
    font->SetHeight(4);
    r = p->GetGraphicBorder(nlib::TNLSight::Above, {}, &sheet);
    // 8 is the sheet's DistanceN and one 4 the font height. The left margin stays 3 wider than the
    // bottom one, 16 against 13, just as 15 against 12 with the defaults.
    EXPECT_DOUBLE_EQ(r.Left, 8 + 4 + 4);
    EXPECT_DOUBLE_EQ(r.Bottom, 8 + 4 + 1);
}

TEST_F(K40VerteilerTexte, DrawingPartDefaultsFollowNozzlesValvesAndInsulation)
{
    TexteVerteiler* p = Neu();
    using P = Tk40GraphicPart;
    for (P part : {P::Selection, P::Kammer, P::KammerLaenge, P::KammerBreiteHoehe, P::HiddenLines, P::StuAusladung})
        EXPECT_TRUE(p->GetDefaultPartEnabled(part)) << int(part);
    // The new distributor's sections hold only their automatic nozzles: the nozzle parts are
    // on; no valve and no insulation.
    Tk40AbschnittList* abschnitte = p->GetAbschnittList();
    // With these three lists empty, the nozzle parts checked next can only be on because of the
    // automatic nozzles.
    ASSERT_EQ(abschnitte->GetStutzenCount({Tk40StutzenListMode::Primary, Tk40StutzenListMode::Secondary,
                                           Tk40StutzenListMode::Extra}), 0);
    ASSERT_GT(abschnitte->GetStutzenCount({Tk40StutzenListMode::Auto}), 0);
    for (P part : {P::Stutzen, P::StuNr, P::StuHoehe})
        EXPECT_TRUE(p->GetDefaultPartEnabled(part)) << int(part);
    for (P part : {P::Armatur, P::Spindelhoehe, P::IsoKette, P::HYS, P::DuesenrohrOben})
        EXPECT_FALSE(p->GetDefaultPartEnabled(part)) << int(part);
    // Enabled and visible are separate answers: this part is off by default and still counts as
    // visible.
    EXPECT_TRUE(p->GetDefaultPartVisible(P::HYS));
}

} // namespace
} // namespace k40::test
