// The tender-text catalogue: its fixed tree, the languages, the expansion of templates with
// the parameter object and its stored form.

#include <gtest/gtest.h>

#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLStreamTyp.h"
#include "nlib/util/ProcessSlot.h"

#include <QBuffer>

#include <exception>

using namespace Qt::StringLiterals;

namespace k40 {
namespace {

// Builds the tender-text catalogue and follows a text from its template to the expanded result.
// The catalogue holds a list of two languages and one parameter object; each language has the same
// sets, whose items carry a long and a short template. An item expands its templates with the
// parameters of the catalogue it sits in, so it cannot work alone. The other tests cover the
// stored form, with its older field names, and the process-wide slot through which an installed
// catalogue is found.
TEST(K40AusschreibungsText, TheTreeHasItsFixedChildrenAndNames)
{
    TAusschreibungsText catalogue;
    ASSERT_EQ(catalogue.GetCount(), 2);
    EXPECT_EQ(catalogue.GetItem(0), catalogue.LanguageList());
    EXPECT_EQ(catalogue.GetItem(1), catalogue.Parameter());
    // An index past the last child gives null and does not throw.
    EXPECT_EQ(catalogue.GetItem(2), nullptr);
    EXPECT_FALSE(catalogue.ERPMode());

    TAuTxtLanguage* de = catalogue.LanguageList()->De();
    ASSERT_EQ(de->GetCount(), 11);
    const QString setNames[] = {u"Heizungsverteiler"_s, u"Kesselverteiler"_s, u"LUNOX"_s, u"Sanitärverteiler"_s,
                                u"Isolierung"_s, u"Konsole"_s, u"Wandbefestigung"_s, u"Zubehör"_s,
                                u"Hydraulische Weiche"_s, u"HYS Isolierug"_s, u"HYS Zubehör"_s};
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(de->GetItem(i)->GetName(), setNames[i]) << i;

    const struct {
        nlib::TNLCustomNode* node;
        int32_t count;
        QString name;
    } nodes[] = {
        {de->WSHeizungsverteiler()->Stahl(), 8, u"Stahl"_s},
        {de->WSHeizungsverteiler()->Edelstahl()->DoppelkVorekA(), 0, u"Doppelk. Vorek a"_s},
        {de->Kesselverteiler()->FERNOF(), 0, u"FERNO-F"_s},
        {de->Sanitaerverteiler()->SanEinkammer(), 3, u"Einkammer"_s},
        {de->Sanitaerverteiler()->SanEinkammer()->EdelstahlFixAbst(), 0, u"Edelstahl Fix. Abst"_s},
        {de->Sanitaerverteiler()->SanRundrohr(), 1, u"Rundrohr"_s},
        {de->Isolierung(), 12, u"Isolierung"_s},
        {de->Isolierung()->PUStandardEnd(), 0, u"PU Standard-2 Böden"_s},
        {de->Wandbefestigung()->Typ160130(), 0, u"160/130"_s},
        {de->Zubehoer(), 9, u"Zubehör"_s},
        {de->Zubehoer()->RedStueck2inch(), 0, u"Red.-Stück 2\""_s},
        {de->HydraulischeWeiche(), 5, u"Hydraulische Weiche"_s},
        {de->HYSIsolierung()->RundMF(), 0, u"HYS-ISO Rund Mineralfaser"_s},
        {de->HYSZubehoer()->EntlueftungsSet(), 0, u"Entlueftungs-und Entleerset 1/2\""_s},
    };
    // A count of 0 marks an item, the end of a branch; the others are sets or groups with that
    // many children.
    for (const auto& n : nodes) {
        EXPECT_EQ(n.node->GetCount(), n.count) << n.name.toStdString();
        EXPECT_EQ(n.node->GetName(), n.name);
    }
    // The insulation set gives its items their current names again after loading.
    de->Isolierung()->PUStandardMitte()->SetName(u"PU Standard"_s);
    // Setup overwrites the name set above, so a name that came from an older file does not survive
    // loading.
    de->Isolierung()->Setup();
    EXPECT_EQ(de->Isolierung()->PUStandardMitte()->GetName(), u"PU Standard-lfdm"_s);
}

// The lookup compares the low 16 bits: 0x10000 + 1031 still finds German. It does not fall back to
// a related language, so 1033, US English, gives null although 2057, British English, is there.
TEST(K40AusschreibungsText, TheLanguagesAreFoundByTheirIdentifier)
{
    TAusschreibungsText catalogue;
    TAuTxtLanguageList* list = catalogue.LanguageList();
    EXPECT_EQ(list->De()->LangID(), 1031);
    EXPECT_EQ(list->En()->LangID(), 2057);
    const struct {
        int32_t id;
        TAuTxtLanguage* language;
    } cases[] = {{1031, list->De()}, {2057, list->En()}, {0x10000 + 1031, list->De()}, {1033, nullptr}, {0, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(list->GetAuTxtLanguage(c.id), c.language) << c.id;
    EXPECT_FALSE(list->De()->GetName().isEmpty());
    EXPECT_FALSE(list->En()->GetName().isEmpty());
    EXPECT_NE(list->De()->GetName(), list->En()->GetName());
}

// The tables are read by position here, not by identifier. Positions follow the order of
// declaration, which is not the order of the numbers: position 0 has identifier 1 and position 9
// has 162.
TEST(K40AusschreibungsText, TheParameterTablesFollowTheDeclaredProperties)
{
    TAuTxtParameter p;
    ASSERT_EQ(p.SectionCount(), 21);
    ASSERT_EQ(p.ParamCount(), 60);
    EXPECT_EQ(p.GetSectionID(0), 101);
    EXPECT_EQ(p.GetSectionName(0), u"Stahl"_s);
    EXPECT_EQ(p.GetSectionName(20), u"AutoTxtMode"_s);
    EXPECT_EQ(p.GetParamID(0), 1);
    EXPECT_EQ(p.GetParamName(0), u"parArtikelnr"_s);
    EXPECT_EQ(p.GetParamID(9), 162);
    EXPECT_EQ(p.GetParamName(59), u"parHYSHoeheMitIso"_s);

    const QStringList lines = p.GetTestData().split(u"\r\n"_s);
    // 21 section lines, one line with a single blank, 60 parameter lines and an empty rest after
    // the last line break make 83.
    ASSERT_EQ(lines.size(), 21 + 1 + 60 + 1);
    EXPECT_EQ(lines[0], u"beginStahl Bereich Stahl endStahl"_s);
    EXPECT_EQ(lines[21], u" "_s);
    EXPECT_TRUE(lines[22].endsWith(u" parArtikelnr"_s)) << lines[22].toStdString();
    EXPECT_TRUE(lines.last().isEmpty());

    // The inspector shows every entry as an editable property of its category.
    const nlib::TypeInfo& type = nlib::TypeOf<TAuTxtParameter>();
    // Finding a property by name guards against a renamed or dropped declaration, which would
    // change the tables as well.
    EXPECT_NE(type.FindProperty(u"secLUNOXsu"), nullptr);
    EXPECT_NE(type.FindProperty(u"parFERNOFlanschArmatur"), nullptr);
}

// One expansion: a label for the failure message, the template and the text expected from it.
struct AuTxtCase {
    const char* what;
    QString templ;
    QString expected;
};

// Runs small templates with Stahl switched on and Edelstahl switched off. Expansion cuts blocks
// whose switch is off, removes the markers of the others, replaces parameter names and breaks long
// lines.
TEST(K40AusschreibungsText, ExpansionCutsSectionsReplacesParametersAndWraps)
{
    TAuTxtParameter p;
    p.SetSectionValue(101, true);   // Stahl
    p.SetSectionValue(102, false);  // Edelstahl
    p.SetParamValue(1, u"4711"_s);
    // Parameters are replaced one after the other in the same text. parProdKurzBez first becomes
    // parProdLangBez, and that name, whose turn comes later, then becomes Heizungsverteiler.
    p.SetParamValue(102, u"parProdLangBez"_s); // names a later parameter
    p.SetParamValue(103, u"Heizungsverteiler"_s);
    // Forty characters are the longest line that is not broken, so one more must move to the next
    // line. In the hyphen case 10 + 30 characters fill the line exactly, and the hyphen that
    // follows is dropped at the break.
    const QString x40(40, u'x');
    // Blanks need care: a marker goes together with a blank beside it, so "a beginStahl b endStahl
    // c" becomes "a b c" without double blanks, yet neighbouring words must not be joined. Markers
    // are matched with their exact case, parameter names in any case.
    const AuTxtCase cases[] = {
        {"section on keeps the text", u"a beginStahl b endStahl c"_s, u"a b c"_s},
        {"section off cuts it", u"a beginEdelstahl b endEdelstahl c"_s, u"a c"_s},
        {"two blocks", u"beginEdelstahl x endEdelstahl y beginEdelstahl z endEdelstahl"_s, u"y"_s},
        {"nesting", u"beginStahl a beginEdelstahl b endEdelstahl c endStahl d"_s, u"a c d"_s},
        {"markers on their own lines", u"Kopf\r\nbeginEdelstahl\r\nEdel\r\nendEdelstahl\r\nFuss"_s,
         u"Kopf\r\nFuss"_s},
        {"a lone end marker goes, a lone begin marker stays", u"a endStahl b beginStahl c"_s, u"a b beginStahl c"_s},
        {"markers sharing a blank", u"x beginStahl y endStahl beginEdelstahl z endEdelstahl w"_s, u"x y w"_s},
        {"case matters in markers", u"a BEGINEdelstahl b ENDEdelstahl c"_s, u"a BEGINEdelstahl b ENDEdelstahl c"_s},
        {"capitals name parameters too", u"Nr. PARARTIKELNR"_s, u"Nr. 4711"_s},
        {"a value naming a later parameter", u"parProdKurzBez"_s, u"Heizungsverteiler"_s},
        {"an unknown name stays", u"parUnbekannt"_s, u"parUnbekannt"_s},
        {"a 41-character word", x40 + u"y"_s, x40 + u"\r\ny"_s},
        {"a dropped hyphen", u"Anschluss-"_s + QString(30, u'a') + u"-bbbbbbbbbb"_s,
         u"Anschluss-"_s + QString(30, u'a') + u"\r\nbbbbbbbbbb"_s},
        {"blank lines", u"\r\n\r\n\r\n"_s, QString()},
        {"double blanks as written",
         u"Verteiler parArtikelnr  beginStahl  aus Stahl  endStahl  beginEdelstahl  aus Edelstahl  endEdelstahl  fertig"_s,
         u"Verteiler 4711  aus Stahl  fertig"_s},
        {"single blanks never glue words",
         u"Verteiler parArtikelnr beginStahl aus Stahl endStahl beginEdelstahl aus Edelstahl endEdelstahl fertig"_s,
         u"Verteiler 4711 aus Stahl fertig"_s},
    };
    for (const AuTxtCase& c : cases)
        EXPECT_EQ(ExpandAuTxt(c.templ, p), c.expected) << c.what;
}

// Expands through the items themselves, which fetch switches and values from their catalogue at
// the time of the call.
TEST(K40AusschreibungsText, ItemsExpandWithTheirCatalogueParameters)
{
    TAusschreibungsText catalogue;
    TAuTxtItem* item = catalogue.LanguageList()->En()->Konsole()->Wandkonsole85();
    item->SetDefineLang(u"Console parKonsoleAusladung beginStahl steel endStahl"_s);
    item->SetDefineKurz(u"parArtikelnr"_s);
    catalogue.Parameter()->SetParamValue(301, u"120 mm"_s);
    catalogue.Parameter()->SetSectionValue(101, false);
    catalogue.Parameter()->SetParamValue(1, u"K-85"_s);
    // The steel block is cut and no blank is left at the end of the line.
    EXPECT_EQ(item->LangText(), u"Console 120 mm"_s);
    EXPECT_EQ(item->KurzText(), u"K-85"_s);
    EXPECT_EQ(catalogue.GetParamValue(301), u"120 mm"_s);
    EXPECT_FALSE(catalogue.GetSectionValue(101));

    TAuTxtItem loose;
    // An item outside a catalogue has no parameters to expand with, so it throws instead of
    // returning the raw template.
    EXPECT_THROW((void)loose.LangText(), std::exception);

    // The steel switch and the article number were changed above; without the reset the sample
    // number checked below would not appear.
    catalogue.Parameter()->ResetParameterData();
    catalogue.CreateTestData();
    TAuTxtItem* other = catalogue.LanguageList()->De()->HYSZubehoer()->Magnetitabscheider();
    EXPECT_EQ(other->DefineLang(), catalogue.Parameter()->GetTestData());
    EXPECT_EQ(other->KurzText(), u"Kurztext Zeile 1\r\nKurztext Zeile 2"_s);
    // The sample names every parameter: expanded, each line shows its sample value.
    EXPECT_TRUE(other->LangText().contains(u"123456789"_s));
    // Compared without regard to case, because expansion also replaces names written in capitals.
    EXPECT_FALSE(other->LangText().contains(u"parArtikelnr"_s, Qt::CaseInsensitive));
}

// Changes one text in each language and one parameter, then checks that all three arrive in a
// fresh catalogue.
TEST(K40AusschreibungsText, TheCatalogueRoundTripsThroughItsStoredForm)
{
    TAusschreibungsText catalogue;
    catalogue.LanguageList()->De()->LUNOX()->Doppelkammer()->SetDefineLang(u"LUNOX lang"_s);
    catalogue.LanguageList()->En()->Zubehoer()->Stopfen()->SetDefineKurz(u"plug"_s);
    catalogue.Parameter()->SetParamValue(601, u"80 mm"_s);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLIO::Save(&buffer, &catalogue, nlib::TNLStreamTyp::Bin);
    buffer.seek(0);

    TAusschreibungsText copy;
    // Load gets a pointer that already names an object, so the stream fills copy.
    nlib::TObject* target = &copy;
    nlib::TNLIO::Load(&buffer, target);
    EXPECT_TRUE(copy.LoadedAsCatalogue());
    EXPECT_EQ(copy.LanguageList()->De()->LUNOX()->Doppelkammer()->DefineLang(), u"LUNOX lang"_s);
    EXPECT_EQ(copy.LanguageList()->En()->Zubehoer()->Stopfen()->DefineKurz(), u"plug"_s);
    EXPECT_EQ(copy.Parameter()->GetParamValue(601), u"80 mm"_s);
    EXPECT_EQ(copy.LanguageList()->De()->GetCount(), 11);

    // Older files name three fields differently.
    const auto aliases = [](const nlib::TypeInfo& t, const char16_t* field) {
        const nlib::FieldInfo* f = t.FindField(field);
        // A field that is not found gives an empty list, so a renamed field fails the comparison
        // instead of ending the test with a null pointer.
        return f ? f->AliasNames() : QStringList();
    };
    EXPECT_EQ(aliases(nlib::TypeOf<TAuTxtItem>(), u"FDefineLang"), QStringList{u"FDefineText"_s});
    EXPECT_EQ(aliases(nlib::TypeOf<TAuTxtIsolierung>(), u"FPUStandardMitte"), QStringList{u"FPUStandard"_s});
    EXPECT_EQ(aliases(nlib::TypeOf<TAuTxtIsolierung>(), u"FMineralfaserMitte"), QStringList{u"FMineralfaser"_s});
}

// The slot is shared by the whole process, so this test needs it empty at the start. The scoped
// object puts the earlier value back when the block ends, before the catalogue it points to is
// destroyed.
TEST(K40AusschreibungsText, TheProcessSlotHoldsTheInstalledCatalogue)
{
    EXPECT_EQ(AusschreibungsText(), nullptr);
    TAusschreibungsText catalogue;
    {
        nlib::ScopedSlot<TAusschreibungsText*> installed(AusschreibungsTextSlot(), &catalogue);
        EXPECT_EQ(AusschreibungsText(), &catalogue);
    }
    EXPECT_EQ(AusschreibungsText(), nullptr);
}

} // namespace
} // namespace k40
