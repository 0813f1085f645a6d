#include "k40/ausschreibung/TAuTxtFile.h"

#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLStreamTyp.h"
#include "nlib/util/Format.h"

#include <QDir>
#include <QFile>

#include <exception>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace k40 {

namespace {

/// Reads into a catalogue of its own first, so that a refused file leaves the loaded one alone.
std::unique_ptr<TAusschreibungsText> AuTxtReadFresh(QIODevice* AStream, const QString& ASource)
{
    auto fresh = std::make_unique<TAusschreibungsText>();
    try {
        // Read in place: the reader refuses any stored root that is neither this class nor one
        // of its ancestors before a constructor runs.
        TObject* target = fresh.get();
        TNLIO::Load(AStream, target);
    } catch (const std::exception& e) {
        throw ENLIOException(
            Format(u"Der Ausschreibungstext \"%s\" kann nicht gelesen werden: %s", {ASource, QString::fromUtf8(e.what())}));
    }
    // A root of an ancestor class fills only the common fields: no catalogue either.
    if (!fresh->LoadedAsCatalogue())
        throw ENLIOException(Format(u"Die Datei \"%s\" enthält keinen Ausschreibungstext.", {ASource}));
    fresh->Setup();
    return fresh;
}

} // namespace

void LoadAusschreibungsText(TAusschreibungsText& ACatalogue, QIODevice* AStream, const QString& ASource)
{
    std::unique_ptr<TAusschreibungsText> fresh = AuTxtReadFresh(AStream, ASource);
    ACatalogue.LoadFromObject(fresh.get());
    ACatalogue.Setup();
}

void LoadAusschreibungsText(TAusschreibungsText& ACatalogue, const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ENLIOException(Format(u"Der Ausschreibungstext \"%s\" kann nicht geöffnet werden.", {AFileName}));
    LoadAusschreibungsText(ACatalogue, &file, AFileName);
}

// -- the demo catalogue

namespace {

/// The long template of an item by its set: German and English. %s stands for the item's name.
struct AuTxtDemoTemplate {
    const char16_t* SetClass;
    const char16_t* De;
    const char16_t* En;
};

// The demo texts print only what the products fill for the kind the template is chosen for:
// every parameter below is set by the product, its article or the article group before the
// template is expanded, and a sentence that holds a value only some products of the kind have
// stands in the section of the flag that tells which (the nozzle kinds, the material, the
// LUNOX side). Values the products never set (the flange and thread ranges, the drain size,
// the face-to-face series) are not printed at all: the nozzle lines the distributor's article
// appends name every outlet with its size. The article number heads every article of the
// module's tender text, so the templates do not repeat it: a part without one leaves no empty
// sentence behind.
const AuTxtDemoTemplate kAuTxtDemoTemplates[] = {
    {u"TAuTxtHeizungsverteiler",
     u"parProdLangBez %s beginStahl aus Stahl, parOberflaeche endStahl beginEdelstahl aus Edelstahl endEdelstahl\r\n"
     u"Kammer parKammerGroesse, Länge parProdLaenge\r\n"
     u"Durchsatz parDurchsatzIst (max. parDurchsatzMax) bei parDeltaT, Leistung parLeistungIst\r\n"
     u"Betriebsdruck parBetriebsdruckIst, Betriebstemperatur parBetriebstemp\r\n"
     u"parAnzahlAbgaenge Abgänge beginFlanschStutzen mit Flanschstutzen endFlanschStutzen "
     u"beginGewindeStutzen mit Gewindestutzen endGewindeStutzen",
     u"parProdLangBez %s beginStahl made of steel, parOberflaeche endStahl beginEdelstahl made of stainless steel "
     u"endEdelstahl\r\nChamber parKammerGroesse, length parProdLaenge\r\n"
     u"Flow parDurchsatzIst (max. parDurchsatzMax) at parDeltaT, output parLeistungIst\r\n"
     u"Operating pressure parBetriebsdruckIst, operating temperature parBetriebstemp\r\n"
     u"parAnzahlAbgaenge outlets beginFlanschStutzen with flanged nozzles endFlanschStutzen "
     u"beginGewindeStutzen with threaded nozzles endGewindeStutzen"},
    {u"TAuTxtKesselverteiler",
     u"Kesselverteiler %s parProdGroesse, Länge parProdLaenge\r\n"
     u"Durchsatz max. parDurchsatzMax bei parDeltaT, Leistung parLeistungMax\r\n"
     u"Betriebsdruck parBetriebsdruckIst, Betriebstemperatur parBetriebstemp\r\n"
     u"parAnzahlAbgaenge Abgänge beginFlanschStutzen mit Flanschstutzen endFlanschStutzen "
     u"beginGewindeStutzen mit Gewindestutzen endGewindeStutzen",
     u"Boiler manifold %s parProdGroesse, length parProdLaenge\r\n"
     u"Max. flow parDurchsatzMax at parDeltaT, output parLeistungMax\r\n"
     u"Operating pressure parBetriebsdruckIst, operating temperature parBetriebstemp\r\n"
     u"parAnzahlAbgaenge outlets beginFlanschStutzen with flanged nozzles endFlanschStutzen "
     u"beginGewindeStutzen with threaded nozzles endGewindeStutzen"},
    {u"TAuTxtLUNOX",
     u"LUNOX %s parLUNOXAusfuehrung, parProdGroesse, Abgänge im Abstand von parStutzenAbstand\r\n"
     u"Betriebsdruck parBetriebsdruckIst, Betriebstemperatur parBetriebstemp\r\n"
     u"beginLUNOXFlansch Abgänge mit Flansch endLUNOXFlansch beginLUNOXGewinde Abgänge mit Gewinde "
     u"endLUNOXGewinde beginLUNOXGemischt Abgänge mit Flansch und Gewinde endLUNOXGemischt",
     u"LUNOX %s parLUNOXAusfuehrung, parProdGroesse, outlets spaced parStutzenAbstand\r\n"
     u"Operating pressure parBetriebsdruckIst, operating temperature parBetriebstemp\r\n"
     u"beginLUNOXFlansch Flanged outlets endLUNOXFlansch beginLUNOXGewinde Threaded outlets endLUNOXGewinde "
     u"beginLUNOXGemischt Flanged and threaded outlets endLUNOXGemischt"},
    {u"TAuTxtSanEinkammer",
     u"Sanitärverteiler Einkammer %s parProdGroesse, Durchsatz max. parSanitaerDurchsatzMax\r\n"
     u"Betriebsdruck parBetriebsdruckIst, Betriebstemperatur parBetriebstemp",
     u"Sanitary manifold single chamber %s parProdGroesse, max. flow parSanitaerDurchsatzMax\r\n"
     u"Operating pressure parBetriebsdruckIst, operating temperature parBetriebstemp"},
    {u"TAuTxtSanTypQ",
     u"Sanitärverteiler Typ Q %s parProdGroesse\r\nBetriebsdruck parBetriebsdruckIst, Betriebstemperatur "
     u"parBetriebstemp",
     u"Sanitary manifold type Q %s parProdGroesse\r\nOperating pressure parBetriebsdruckIst, operating "
     u"temperature parBetriebstemp"},
    {u"TAuTxtSanRundrohr",
     u"Sanitärverteiler Rundrohr %s parProdGroesse\r\nBetriebsdruck parBetriebsdruckIst, Betriebstemperatur "
     u"parBetriebstemp",
     u"Sanitary manifold round tube %s parProdGroesse\r\nOperating pressure parBetriebsdruckIst, operating "
     u"temperature parBetriebstemp"},
    {u"TAuTxtIsolierung", u"Wärmedämmung %s, Dicke parIsolierDicke, für Verteiler parProdGroesse",
     u"Insulation %s, thickness parIsolierDicke, for manifold parProdGroesse"},
    {u"TAuTxtWandbefestigung", u"Wandbefestigung %s, Ausladung parKonsoleAusladung, für Verteiler parProdGroesse",
     u"Wall fixing %s, projection parKonsoleAusladung, for manifold parProdGroesse"},
    {u"TAuTxtZubehoer", u"%s für Verteiler parProdGroesse", u"%s for manifold parProdGroesse"},
    {u"TAuTxtHYSIsolierung", u"%s, Dicke parIsolierDicke, Höhe mit Dämmung parHYSHoeheMitIso",
     u"%s, thickness parIsolierDicke, height with insulation parHYSHoeheMitIso"},
    {u"TAuTxtHYSZubehoer", u"%s für Anschluss parHYSAnschlDim",
     u"%s for connection parHYSAnschlDim"},
};

/// The long templates of single items: the separators by what every kind states, then the
/// connections and heights the kind has; the consoles by what their kind of part sets (the
/// projection of a wall console, the height range of a standing one); the accessories that set
/// values of their own. Items without an entry take their set's template.
struct AuTxtDemoItemTemplate {
    const char16_t* SetClass;
    const char16_t* Item;
    const char16_t* De;
    const char16_t* En;
};

#define KP7_AUTXT_HYS_DE_KOPF                                                                                        \
    u"Hydraulische Weiche %s, parOberflaeche, Kammer parKammerGroesse\r\n"                                           \
    u"Breite parHYSGesamtbreite, Höhe parHYSProduktHoehe, mit Dämmung parHYSHoeheMitIso\r\n"                          \
    u"Durchsatz parDurchsatzIst, Betriebsdruck parBetriebsdruckIst\r\n"
#define KP7_AUTXT_HYS_EN_KOPF                                                                                        \
    u"Hydraulic separator %s, parOberflaeche, chamber parKammerGroesse\r\n"                                          \
    u"Width parHYSGesamtbreite, height parHYSProduktHoehe, insulated parHYSHoeheMitIso\r\n"                           \
    u"Flow parDurchsatzIst, operating pressure parBetriebsdruckIst\r\n"
#define KP7_AUTXT_HYS_DE_GROSS                                                                                       \
    u"Abstände parHYSHoehe2 und parHYSHoehe3, Gesamthöhe parHYSGesamthoehe\r\n"                                      \
    u"Anschlüsse parHYSAnschlDim parHYSAnschlPN beginFlanschStutzen geflanscht endFlanschStutzen\r\n"
#define KP7_AUTXT_HYS_EN_GROSS                                                                                       \
    u"Spacing parHYSHoehe2 and parHYSHoehe3, overall height parHYSGesamthoehe\r\n"                                  \
    u"Connections parHYSAnschlDim parHYSAnschlPN beginFlanschStutzen flanged endFlanschStutzen\r\n"

const AuTxtDemoItemTemplate kAuTxtDemoItemTemplates[] = {
    {u"TAuTxtHydraulischeWeiche", u"HYS Typ 60 und 80",
     KP7_AUTXT_HYS_DE_KOPF u"Abstände parHYSHoehe1, parHYSHoehe2 und parHYSHoehe3\r\n"
                           u"Anschlüsse parHYSAnschlDim beginMuffeStutzen mit Muffen endMuffeStutzen\r\n"
                           u"Entleerung parHYSEntleerungDim, Entlüftung parHYSEntlueftungDim, "
                           u"Fühler parHYSTempFuehlerDim",
     KP7_AUTXT_HYS_EN_KOPF u"Spacing parHYSHoehe1, parHYSHoehe2 and parHYSHoehe3\r\n"
                           u"Connections parHYSAnschlDim beginMuffeStutzen with sockets endMuffeStutzen\r\n"
                           u"Drain parHYSEntleerungDim, vent parHYSEntlueftungDim, sensor parHYSTempFuehlerDim"},
    {u"TAuTxtHydraulischeWeiche", u"HYS Vierkant",
     KP7_AUTXT_HYS_DE_KOPF KP7_AUTXT_HYS_DE_GROSS u"Entleerung parHYSEntleerungDim, Fühler parHYSTempFuehlerDim",
     KP7_AUTXT_HYS_EN_KOPF KP7_AUTXT_HYS_EN_GROSS u"Drain parHYSEntleerungDim, sensor parHYSTempFuehlerDim"},
    {u"TAuTxtHydraulischeWeiche", u"HYS Vierkant mit Reinigung",
     KP7_AUTXT_HYS_DE_KOPF KP7_AUTXT_HYS_DE_GROSS u"Entleerung parHYSEntleerungDim, Fühler parHYSTempFuehlerDim, "
                                                 u"Reinigungsöffnung parHYSReinigungDim",
     KP7_AUTXT_HYS_EN_KOPF KP7_AUTXT_HYS_EN_GROSS u"Drain parHYSEntleerungDim, sensor parHYSTempFuehlerDim, "
                                                 u"cleaning opening parHYSReinigungDim"},
    {u"TAuTxtHydraulischeWeiche", u"HYS Rund",
     KP7_AUTXT_HYS_DE_KOPF KP7_AUTXT_HYS_DE_GROSS u"Entleerung parHYSEntleerungDim, Entlüftung parHYSEntlueftungDim, "
                                                 u"Standfuß parHYSStandfussDim",
     KP7_AUTXT_HYS_EN_KOPF KP7_AUTXT_HYS_EN_GROSS u"Drain parHYSEntleerungDim, vent parHYSEntlueftungDim, "
                                                 u"foot parHYSStandfussDim"},
    {u"TAuTxtHydraulischeWeiche", u"HYS Rund mit Reinigung",
     KP7_AUTXT_HYS_DE_KOPF KP7_AUTXT_HYS_DE_GROSS u"Entleerung parHYSEntleerungDim, Entlüftung parHYSEntlueftungDim, "
                                                 u"Standfuß parHYSStandfussDim, Reinigungsöffnung parHYSReinigungDim",
     KP7_AUTXT_HYS_EN_KOPF KP7_AUTXT_HYS_EN_GROSS u"Drain parHYSEntleerungDim, vent parHYSEntlueftungDim, "
                                                 u"foot parHYSStandfussDim, cleaning opening parHYSReinigungDim"},
    {u"TAuTxtKonsole", u"Wandkonsole 85", u"Wandkonsole 85, Ausladung parKonsoleAusladung",
     u"Wall console 85, projection parKonsoleAusladung"},
    {u"TAuTxtKonsole", u"Wandkonsole 200", u"Wandkonsole 200, Ausladung parKonsoleAusladung",
     u"Wall console 200, projection parKonsoleAusladung"},
    {u"TAuTxtKonsole", u"Standkonsole 85", u"Standkonsole 85, Höhe parKonsoleMinHoehe bis parKonsoleMaxHoehe",
     u"Floor console 85, height parKonsoleMinHoehe to parKonsoleMaxHoehe"},
    {u"TAuTxtKonsole", u"Standkonsole 200", u"Standkonsole 200, Höhe parKonsoleMinHoehe bis parKonsoleMaxHoehe",
     u"Floor console 200, height parKonsoleMinHoehe to parKonsoleMaxHoehe"},
    {u"TAuTxtZubehoer", u"Lufttopf", u"Lufttopf parLufttopfDim, Länge parLufttopfLaenge, Inhalt parLufttopfVolumen",
     u"Air pot parLufttopfDim, length parLufttopfLaenge, volume parLufttopfVolumen"},
    {u"TAuTxtZubehoer", u"Red.-Stück", u"Reduzierstück parFERNORedStDim für Verteiler parProdGroesse",
     u"Reducer parFERNORedStDim for manifold parProdGroesse"},
    {u"TAuTxtZubehoer", u"Red.-Stück 2\"", u"Reduzierstück parFERNORedStDim für Verteiler parProdGroesse",
     u"Reducer parFERNORedStDim for manifold parProdGroesse"},
    {u"TAuTxtZubehoer", u"FERNO Flanschstutzen",
     u"Flanschanschlussstück parFERNOFlanschDim parFERNOFlanschNenndruck, Baulänge parFERNOFlanschArmatur",
     u"Flange connection piece parFERNOFlanschDim parFERNOFlanschNenndruck, face-to-face parFERNOFlanschArmatur"},
};

#undef KP7_AUTXT_HYS_DE_KOPF
#undef KP7_AUTXT_HYS_EN_KOPF
#undef KP7_AUTXT_HYS_DE_GROSS
#undef KP7_AUTXT_HYS_EN_GROSS

void AuTxtDemoFill(TNLCustomNode* ANode, bool AGerman)
{
    for (int32_t i = 0; i < ANode->GetCount(); ++i) {
        TNLCustomNode* child = ANode->GetItem(i);
        if (!child)
            continue;
        auto* item = dynamic_cast<TAuTxtItem*>(child);
        if (!item) {
            AuTxtDemoFill(child, AGerman);
            continue;
        }
        const QString setClass = ANode->ClassName();
        const QString name = item->GetName();
        QString templ = u"%s"_s;
        for (const AuTxtDemoTemplate& t : kAuTxtDemoTemplates)
            if (setClass == QStringView(t.SetClass))
                templ = QString::fromUtf16(AGerman ? t.De : t.En);
        for (const AuTxtDemoItemTemplate& t : kAuTxtDemoItemTemplates)
            if (setClass == QStringView(t.SetClass) && name == QStringView(t.Item))
                templ = QString::fromUtf16(AGerman ? t.De : t.En);
        item->SetDefineLang(Format(templ, {name}));
        item->SetDefineKurz(Format(u"%s parProdGroesse", {name}));
    }
}

} // namespace

void CreateDemoAusschreibungsText(TAusschreibungsText& ACatalogue)
{
    AuTxtDemoFill(ACatalogue.LanguageList()->De(), true);
    AuTxtDemoFill(ACatalogue.LanguageList()->En(), false);
}

QString WriteDemoAusschreibungsText(const QString& AFolder)
{
    TAusschreibungsText catalogue;
    CreateDemoAusschreibungsText(catalogue);
    QDir().mkpath(AFolder);
    const QString fileName = QDir(AFolder).filePath(QString::fromUtf16(kAuTxtFileName));
    TNLIO::Save(fileName, &catalogue, TNLStreamTyp::Bin);
    return fileName;
}

} // namespace k40
