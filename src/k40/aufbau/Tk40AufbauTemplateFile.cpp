#include "k40/aufbau/Tk40AufbauTemplateFile.h"

#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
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

/// The grid's reach: the same bounds the template's extent search starts from. A stored place
/// beyond them can only come from a damaged file.
constexpr int32_t kAufbauTemplateGridLimit = 1000000;

bool AufbauTemplateInGrid(int32_t AValue) { return AValue >= -kAufbauTemplateGridLimit && AValue <= kAufbauTemplateGridLimit; }

/// The first fault of a template read from a file, or an empty text.
QString AufbauTemplateFault(Tk40AufbauTemplateList* ATemplate)
{
    const int32_t places[] = {ATemplate->FOffsetCol, ATemplate->FOffsetRow, ATemplate->FHotSpotCol,
                              ATemplate->FHotSpotRow};
    for (int32_t place : places)
        if (!AufbauTemplateInGrid(place))
            return Format(u"Vorlage \"%s\" liegt außerhalb des Rasters", {ATemplate->GetName()});
    if (ATemplate->FWidth < 0 || ATemplate->FWidth > kAufbauTemplateGridLimit || ATemplate->FHeight < 0
        || ATemplate->FHeight > kAufbauTemplateGridLimit)
        return Format(u"Vorlage \"%s\" hat eine ungültige Größe", {ATemplate->GetName()});
    for (int32_t i = 0; i < ATemplate->GetCount(); ++i) {
        Tk40AufbauTemplate* cell = ATemplate->Cell(i);
        if (!AufbauTemplateInGrid(cell->RelCol()) || !AufbauTemplateInGrid(cell->RelRow()))
            return Format(u"Vorlage \"%s\" enthält ein Element außerhalb des Rasters", {ATemplate->GetName()});
    }
    return QString();
}

/// Reads into a list of its own first, so that a refused file leaves the loaded one alone.
std::unique_ptr<Tk40AufbauTemplateListList> AufbauTemplatesReadFresh(QIODevice* AStream, const QString& ASource)
{
    auto fresh = std::make_unique<Tk40AufbauTemplateListList>();
    try {
        // Read in place: the reader refuses any stored root that is neither this class nor one
        // of its ancestors before a constructor runs.
        TObject* target = fresh.get();
        TNLIO::Load(AStream, target);
    } catch (const std::exception& e) {
        throw ENLIOException(Format(u"Die Vorlagendatei \"%s\" kann nicht gelesen werden: %s",
                                    {ASource, QString::fromUtf8(e.what())}));
    }
    // A root of an ancestor class (a plain node or list) holds no templates either.
    if (!fresh->LoadedAsTemplateList())
        throw ENLIOException(Format(u"Die Datei \"%s\" enthält keine Aufbauvorlagen.", {ASource}));
    for (int32_t i = 0; i < fresh->GetCount(); ++i) {
        const QString fault = AufbauTemplateFault(fresh->Template(i));
        if (!fault.isEmpty())
            throw ENLIOException(Format(u"Die Vorlagendatei \"%s\" ist beschädigt: %s.", {ASource, fault}));
    }
    return fresh;
}

} // namespace

void LoadAufbauTemplates(Tk40AufbauTemplateListList& AList, QIODevice* AStream, const QString& ASource)
{
    std::unique_ptr<Tk40AufbauTemplateListList> fresh = AufbauTemplatesReadFresh(AStream, ASource);
    AList.LoadFromObject(fresh.get());
}

void LoadAufbauTemplates(Tk40AufbauTemplateListList& AList, const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ENLIOException(Format(u"Die Vorlagendatei \"%s\" kann nicht geöffnet werden.", {AFileName}));
    LoadAufbauTemplates(AList, &file, AFileName);
}

void SaveAufbauTemplates(Tk40AufbauTemplateListList& AList, const QString& AFileName)
{
    TNLIO::Save(AFileName, &AList, TNLStreamTyp::Bin);
}

// -- the demo templates

namespace {

/// One cell of a demo template at its grid column and row.
struct AufbauDemoCell {
    int32_t Col;
    int32_t Row;
    Tk40AufbauTyp Typ;
    const char16_t* Title;
};

struct AufbauDemoTemplate {
    const char16_t* Name;
    std::initializer_list<AufbauDemoCell> Cells;
};

// Flow line in the left column, return line in the right one, as the nozzles of a heating
// circuit stand side by side on the distributor.
const AufbauDemoTemplate kAufbauDemoTemplates[] = {
    {u"Heizkreis ungemischt",
     {{0, 0, Tk40AufbauTyp::AbsperrorganThermometer, u""},
      {0, 1, Tk40AufbauTyp::PumpeVL, u"Pumpe"},
      {0, 2, Tk40AufbauTyp::Absperrorgan, u""},
      {1, 0, Tk40AufbauTyp::AbsperrorganThermometer, u""},
      {1, 1, Tk40AufbauTyp::Rohrstueck, u""},
      {1, 2, Tk40AufbauTyp::Absperrorgan, u""}}},
    {u"Heizkreis gemischt",
     {{0, 0, Tk40AufbauTyp::AbsperrorganThermometer, u""},
      {0, 1, Tk40AufbauTyp::PumpeVL, u"Pumpe"},
      {0, 2, Tk40AufbauTyp::MischerRe, u"Mischer"},
      {0, 3, Tk40AufbauTyp::Absperrorgan, u""},
      {1, 0, Tk40AufbauTyp::AbsperrorganThermometer, u""},
      {1, 1, Tk40AufbauTyp::Rohrstueck, u""},
      {1, 2, Tk40AufbauTyp::TStueckLi, u""},
      {1, 3, Tk40AufbauTyp::Absperrorgan, u""}}},
    {u"Absperrung mit Entleerung",
     {{0, 0, Tk40AufbauTyp::Absperrorgan, u""}, {0, 1, Tk40AufbauTyp::AbsperrorganEntleerung, u""}}},
    {u"Mischerblock",
     {{0, 0, Tk40AufbauTyp::MischerblockRe, u"Mischerblock"},
      {0, 1, Tk40AufbauTyp::PumpeVL, u"Pumpe"},
      {1, 0, Tk40AufbauTyp::MischerblockLi, u""},
      {1, 1, Tk40AufbauTyp::Rohrstueck, u""}}},
};

} // namespace

void CreateDemoAufbauTemplates(Tk40AufbauTemplateListList& AList)
{
    for (const AufbauDemoTemplate& t : kAufbauDemoTemplates) {
        auto* templ = static_cast<Tk40AufbauTemplateList*>(AList.Add());
        templ->SetName(QString::fromUtf16(t.Name));
        for (const AufbauDemoCell& c : t.Cells)
            templ->Add(c.Col, c.Row, c.Typ, QString::fromUtf16(c.Title));
        templ->Normalize();
    }
}

QString WriteDemoAufbauTemplates(const QString& AFolder)
{
    Tk40AufbauTemplateListList list;
    CreateDemoAufbauTemplates(list);
    QDir().mkpath(AFolder);
    const QString fileName = QDir(AFolder).filePath(QString::fromUtf16(kAufbauTemplateApplFileName));
    SaveAufbauTemplates(list, fileName);
    return fileName;
}

} // namespace k40
