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

const AuTxtDemoTemplate kAuTxtDemoTemplates[] = {
    {u"TAuTxtHeizungsverteiler",
     u"parProdLangBez %s beginStahl aus Stahl, parOberflaeche endStahl beginEdelstahl aus Edelstahl endEdelstahl\r\n"
     u"Kammer parKammerGroesse, Länge parProdLaenge\r\n"
     u"Durchsatz parDurchsatzIst (max. parDurchsatzMax) bei parDeltaT, Leistung parLeistungIst\r\n"
     u"Betriebsdruck parBetriebsdruckMax, Betriebstemperatur parBetriebstemp\r\n"
     u"parAnzahlGruppen Gruppen mit parAnzahlAbgaenge Abgängen im Abstand von parStutzenAbstand\r\n"
     u"beginFlanschStutzen Flanschstutzen parFlanschDimMin bis parFlanschDimMax, parNenndruck endFlanschStutzen "
     u"beginGewindeStutzen Gewindestutzen parGewindeDimMin bis parGewindeDimMax endGewindeStutzen\r\n"
     u"Entleerung parEntlDim\r\nArtikel parArtikelnr",
     u"parProdLangBez %s beginStahl made of steel, parOberflaeche endStahl beginEdelstahl made of stainless steel "
     u"endEdelstahl\r\nChamber parKammerGroesse, length parProdLaenge\r\n"
     u"Flow parDurchsatzIst (max. parDurchsatzMax) at parDeltaT, output parLeistungIst\r\n"
     u"Operating pressure parBetriebsdruckMax, operating temperature parBetriebstemp\r\n"
     u"parAnzahlGruppen groups with parAnzahlAbgaenge outlets spaced parStutzenAbstand\r\n"
     u"beginFlanschStutzen Flanged nozzles parFlanschDimMin to parFlanschDimMax, parNenndruck endFlanschStutzen "
     u"beginGewindeStutzen Threaded nozzles parGewindeDimMin to parGewindeDimMax endGewindeStutzen\r\n"
     u"Drain parEntlDim\r\nArticle parArtikelnr"},
    {u"TAuTxtKesselverteiler",
     u"Kesselverteiler %s parProdGroesse, Länge parProdLaenge\r\nKesselanschluss parKesselanschlDim, "
     u"Durchsatz max. parDurchsatzMax\r\nbeginFlanschStutzen Flanschstutzen bis parFlanschDimMax endFlanschStutzen\r\n"
     u"Artikel parArtikelnr",
     u"Boiler manifold %s parProdGroesse, length parProdLaenge\r\nBoiler connection parKesselanschlDim, "
     u"max. flow parDurchsatzMax\r\nbeginFlanschStutzen Flanged nozzles up to parFlanschDimMax endFlanschStutzen\r\n"
     u"Article parArtikelnr"},
    {u"TAuTxtLUNOX",
     u"LUNOX %s parLUNOXAusfuehrung, parProdGroesse\r\nbeginLUNOXFlansch Flansch bis parSUFlanschDimMax "
     u"endLUNOXFlansch beginLUNOXGewinde Gewinde bis parSUGewindeDimMax endLUNOXGewinde\r\nArtikel parArtikelnr",
     u"LUNOX %s parLUNOXAusfuehrung, parProdGroesse\r\nbeginLUNOXFlansch Flange up to parSUFlanschDimMax "
     u"endLUNOXFlansch beginLUNOXGewinde Thread up to parSUGewindeDimMax endLUNOXGewinde\r\nArticle parArtikelnr"},
    {u"TAuTxtSanEinkammer",
     u"Sanitärverteiler Einkammer %s parProdGroesse, Durchsatz max. parSanitaerDurchsatzMax\r\nArtikel parArtikelnr",
     u"Sanitary manifold single chamber %s parProdGroesse, max. flow parSanitaerDurchsatzMax\r\n"
     u"Article parArtikelnr"},
    {u"TAuTxtSanTypQ", u"Sanitärverteiler Typ Q %s parProdGroesse\r\nArtikel parArtikelnr",
     u"Sanitary manifold type Q %s parProdGroesse\r\nArticle parArtikelnr"},
    {u"TAuTxtSanRundrohr", u"Sanitärverteiler Rundrohr %s parProdGroesse\r\nArtikel parArtikelnr",
     u"Sanitary manifold round tube %s parProdGroesse\r\nArticle parArtikelnr"},
    {u"TAuTxtIsolierung", u"Wärmedämmung %s, Dicke parIsolierDicke, für Verteiler parProdGroesse",
     u"Insulation %s, thickness parIsolierDicke, for manifold parProdGroesse"},
    {u"TAuTxtKonsole", u"%s, Ausladung parKonsoleAusladung, Höhe parKonsoleMinHoehe bis parKonsoleMaxHoehe",
     u"%s, projection parKonsoleAusladung, height parKonsoleMinHoehe to parKonsoleMaxHoehe"},
    {u"TAuTxtWandbefestigung", u"Wandbefestigung %s für Verteiler parProdGroesse",
     u"Wall fixing %s for manifold parProdGroesse"},
    {u"TAuTxtZubehoer", u"%s für Verteiler parProdGroesse", u"%s for manifold parProdGroesse"},
    {u"TAuTxtHydraulischeWeiche",
     u"Hydraulische Weiche %s, Höhe parHYSGesamthoehe, Breite parHYSGesamtbreite\r\n"
     u"Anschluss parHYSAnschlDim parHYSAnschlPN, Entleerung parHYSEntleerungDim, Entlüftung parHYSEntlueftungDim\r\n"
     u"Artikel parArtikelnr",
     u"Hydraulic separator %s, height parHYSGesamthoehe, width parHYSGesamtbreite\r\n"
     u"Connection parHYSAnschlDim parHYSAnschlPN, drain parHYSEntleerungDim, vent parHYSEntlueftungDim\r\n"
     u"Article parArtikelnr"},
    {u"TAuTxtHYSIsolierung", u"%s, Höhe mit Dämmung parHYSHoeheMitIso", u"%s, height with insulation parHYSHoeheMitIso"},
    {u"TAuTxtHYSZubehoer", u"%s für Anschluss parHYSAnschlDim", u"%s for connection parHYSAnschlDim"},
};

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
        item->SetDefineLang(Format(templ, {name}));
        item->SetDefineKurz(Format(AGerman ? u"%s parProdGroesse, Artikel parArtikelnr" : u"%s parProdGroesse, article parArtikelnr",
                                   {name}));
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
