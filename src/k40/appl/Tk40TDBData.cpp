/*
 * Finds, loads and publishes one parts database per application type, and holds the code behind
 * the application's class-level data. LoadTDBData picks a delivery file, builds a Tk40TDBData from
 * it and enters the result in the type's process-wide slot only when construction succeeded, so a
 * failed load leaves the slot as it was. Readers get a borrowed pointer from the slot, while
 * ownership moves through SetTDBData and TakeTDBData. Clear empties the slots first and then
 * resets the published fields.
 */
#include "k40/appl/Tk40TDBData.h"

#include "k40/appl/TK40SettingUser.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ProcessSlot.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/TDB40Constants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace nlib;

namespace k40 {

namespace {

// The order here is the order of the "TDB-" lines in FillInfo, and Clear empties just the slots
// listed here. A new application type also needs a slot and a case in TDBDataSlot and a new upper
// bound in TDBDataKnownTyp.
constexpr tdb40::TApplicationTyp kTDBDataTyps[] = {tdb40::TApplicationTyp::atKP7, tdb40::TApplicationTyp::atKOV40,
                                                   tdb40::TApplicationTyp::atKOV40erp};

// One slot per application type, so that a database left behind is named by its type.
ProcessSlot<std::unique_ptr<Tk40TDBData>>& TDBDataSlot(tdb40::TApplicationTyp applTyp)
{
    static ProcessSlot<std::unique_ptr<Tk40TDBData>> kp7("k40 parts database atKP7");
    static ProcessSlot<std::unique_ptr<Tk40TDBData>> kov40("k40 parts database atKOV40");
    static ProcessSlot<std::unique_ptr<Tk40TDBData>> kov40erp("k40 parts database atKOV40erp");
    // The last type leaves the switch by break, so a value outside the enumeration would land in
    // its slot too. The functions that take a type from outside therefore ask TDBDataKnownTyp
    // first.
    switch (applTyp) {
    case tdb40::TApplicationTyp::atKP7:
        return kp7;
    case tdb40::TApplicationTyp::atKOV40:
        return kov40;
    case tdb40::TApplicationTyp::atKOV40erp:
        break;
    }
    return kov40erp;
}

bool TDBDataKnownTyp(tdb40::TApplicationTyp applTyp)
{
    // Compares the raw number, so a value cast from elsewhere is refused as well. This holds as
    // long as atKOV40erp stays the highest enumerator.
    return uint8_t(applTyp) <= uint8_t(tdb40::TApplicationTyp::atKOV40erp);
}

QString TDBDataErrorText(const std::exception& e)
{
    if (auto* ne = dynamic_cast<const Exception*>(&e))
        return ne->Message();
    return QString::fromUtf8(e.what());
}

// The newest of the deliveries matching the mask: the last of the full names in
// case-insensitive order, as the deliveries carry their version or date in the name.
QString TDBDataNewestFile(const QString& folder, const QString& mask)
{
    QStringList files = GetFileList(folder, mask, floFullPath);
    // The empty name sends the Tk40TDBData constructor straight to the local copy.
    if (files.isEmpty())
        return QString();
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names that differ only in case are put in a fixed order by the second comparison, so the
        // choice does not depend on the order in which the folder was listed.
        return c != 0 ? c < 0 : a < b;
    });
    return files.last();
}

} // namespace

Tk40TDBData::Tk40TDBData(tdb40::TApplicationTyp AApplTyp, const QString& ASrcFileName, const QString& ADstFileName)
    : FApplTyp(AApplTyp), FApplName(tdb40::ApplicationTypName(AApplTyp))
{
    // The facade is made inside the callback, on the root LoadTDB40 passes in, and waits in a
    // local variable. Both members are set only after LoadTDB40 has returned, so a load that
    // throws leaves them untouched.
    auto load = [this](const QString& fileName) {
        std::unique_ptr<tdb40::Tk40TDBQuery> query;
        FTDB40 = tdb40::LoadTDB40(QString(), fileName, [&query](tdb40::TTDBRoot& root) {
            query = std::make_unique<tdb40::Tk40TDBQuery>(&root);
        });
        FTDBQuery = std::move(query);
    };

    // On this path FRevisionDate keeps its 0, which marks a database that did not come from a
    // delivery.
    if (ASrcFileName.isEmpty() || !QFileInfo::exists(ASrcFileName)) {
        load(ADstFileName);
        TakeRevision();
        return;
    }

    // The delivery is tried under a name of its own, so that the local copy stays whole until
    // the delivery has proved readable.
    if (!QDir().mkpath(QFileInfo(ADstFileName).absolutePath()))
        throw Exception(QStringLiteral("Cannot create folder \"%1\"").arg(QFileInfo(ADstFileName).absolutePath()));
    // The trial file stands in the destination's own folder, for example "KP7.tdb.new" beside
    // "KP7.tdb", so the later rename stays within one folder.
    const QString trial = ADstFileName + QStringLiteral(".new");
    try {
        CopyFileTo(ASrcFileName, trial);
        load(trial);
    } catch (const std::exception& e) {
        // The facade goes before the database it reads, the same order as in the destructor.
        FTDBQuery.reset();
        FTDB40.reset();
        QFile::remove(trial);
        // Without a local copy there is nothing to fall back on, so the delivery's own error goes
        // on to the caller.
        if (!QFileInfo::exists(ADstFileName))
            throw;
        // The warning lives only in this object: if the local copy fails to load as well,
        // construction ends with that second error and the warning is gone with it.
        FLoadWarning = QStringLiteral("%1: %2").arg(ASrcFileName, TDBDataErrorText(e));
        load(ADstFileName);
        TakeRevision();
        return;
    }
    std::error_code error;
    // Replaces an existing local copy. It is reached only after the trial file has loaded; when it
    // fails, the old copy stays in place and the database just loaded is freed as the constructor
    // throws.
    std::filesystem::rename(QFile::encodeName(trial).toStdString(), QFile::encodeName(ADstFileName).toStdString(), error);
    if (error) {
        QFile::remove(trial);
        throw EFCreateError(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                                .arg(ADstFileName, QString::fromStdString(error.message())));
    }
    FRevisionDate = GetFileDate(ASrcFileName);
    TakeRevision();
}

Tk40TDBData::Tk40TDBData(tdb40::TApplicationTyp AApplTyp, std::unique_ptr<tdb40::TTDB40> ATDB40,
                         std::unique_ptr<tdb40::Tk40TDBQuery> ATDBQuery)
    : FApplTyp(AApplTyp), FApplName(tdb40::ApplicationTypName(AApplTyp)), FTDB40(std::move(ATDB40)),
      FTDBQuery(std::move(ATDBQuery))
{
    // TakeRevision dereferences the database, so a null one must stop here; a facade handed over
    // with it is freed by the throw. The facade itself is not checked.
    if (!FTDB40)
        throw EAssertionFailed(QStringLiteral("Tk40TDBData without database"));
    TakeRevision();
}

// The facade reads the database, so it goes first (the members' reverse order).
Tk40TDBData::~Tk40TDBData() = default;

tdb40::TTDBRoot* Tk40TDBData::TDBRoot() const { return FTDB40 ? FTDB40->Root() : nullptr; }

// Needs FTDB40 to be set, which is why the constructors call it last, after the final choice
// between delivery and local copy.
void Tk40TDBData::TakeRevision()
{
    FRevision = FTDB40->Revision();
    FRevisionText = tdb40::TDB40RevisionText(FRevision);
}

// The pointer is borrowed and ends with the database, at the latest when SetTDBData replaces it or
// Clear runs. An unknown type answers null, just like a type with nothing loaded.
Tk40TDBData* TK40ApplData::TDBData(tdb40::TApplicationTyp AApplTyp)
{
    if (!TDBDataKnownTyp(AApplTyp))
        return nullptr;
    return TDBDataSlot(AApplTyp).Get().get();
}

Ik40TDBData* GetTDBDataIntf(tdb40::TApplicationTyp AApplTyp) { return TK40ApplData::TDBData(AApplTyp); }

void TK40ApplData::SetTDBData(tdb40::TApplicationTyp AApplTyp, std::unique_ptr<Tk40TDBData> AData)
{
    // When this throws, the database handed over is freed with the parameter.
    if (!TDBDataKnownTyp(AApplTyp))
        throw Exception(QStringLiteral("Invalid application type %1").arg(int(AApplTyp)));
    // The replaced database is freed after the slot names the new one.
    std::unique_ptr<Tk40TDBData> previous = TDBDataSlot(AApplTyp).Exchange(std::move(AData));
}

// The caller becomes the owner. Null means either an unknown type or an empty slot.
std::unique_ptr<Tk40TDBData> TK40ApplData::TakeTDBData(tdb40::TApplicationTyp AApplTyp)
{
    if (!TDBDataKnownTyp(AApplTyp))
        return nullptr;
    return TDBDataSlot(AApplTyp).Exchange(nullptr);
}

TAusschreibungsText* TK40ApplData::AusschreibungsText() { return AusschreibungsTextSlot().Get(); }

// The previous catalogue pointer is dropped without being freed, as the slot holds a plain pointer
// to an object owned elsewhere.
void TK40ApplData::SetAusschreibungsText(TAusschreibungsText* AText) { (void)AusschreibungsTextSlot().Exchange(AText); }

void TK40ApplData::LoadTDBData(tdb40::TApplicationTyp AApplTyp, TNLLog* warnings)
{
    if (!TDBDataKnownTyp(AApplTyp))
        throw Exception(QStringLiteral("Invalid application type %1").arg(int(AApplTyp)));
    const QString name = tdb40::ApplicationTypName(AApplTyp);
    // The dot after the name keeps the types apart: "KOV40.*.tdb" does not match a file such as
    // "KOV40erp.5.tdb".
    const QString source = TDBDataNewestFile(LocalDataPath, name + QStringLiteral(".*.tdb"));
    const QString dest = LocalPath + name + QStringLiteral(".tdb");
    auto data = std::make_unique<Tk40TDBData>(AApplTyp, source, dest);
    // Has to come before SetTDBData, since the move leaves data empty.
    if (warnings && !data->LoadWarning().isEmpty())
        warnings->Log(data->LoadWarning());
    SetTDBData(AApplTyp, std::move(data));
}

void TK40ApplData::SaveUserAufbauTemplate()
{
    if (UserAufbauTemplate)
        SaveAufbauTemplates(*UserAufbauTemplate, ApplDataPath + QString::fromUtf16(kAufbauTemplateUserFileName));
}

void TK40ApplData::SaveUserSettings()
{
    if (SettingUser)
        SettingUser->Save();
}

void TK40ApplData::FillInfo(TStringList& AList)
{
    AList.Clear();
    AList.SetValues(u"Rechner", ComputerName);
    AList.SetValues(u"Benutzer", UserName);
    // The platform the program runs on.
    AList.SetValues(u"Programmversion", ApplVersionText + QStringLiteral(" Linux"));
    AList.SetValues(u"OCC", OccInfoText);
    AList.SetValues(u"Media", MediaInfoText);
    AList.SetValues(u"Ausschreibungstext", AUTextVersion);
    // A type without a loaded database adds no line.
    for (auto typ : kTDBDataTyps)
        if (const Tk40TDBData* data = TDBData(typ))
            AList.SetValues(QString(QStringLiteral("TDB-") + data->ApplName()), QString::number(data->Revision()));
}

QString TK40ApplData::GetTodayTempPath()
{
    // Nothing is inserted between the parts, so ApplDataPath must already end with "/". The date
    // is read on every call: a caller working past midnight gets another folder unless it keeps
    // the first answer.
    return ApplDataPath + QStringLiteral("Temp/") + FormatDateTime(u"yyyy-mm-dd", Date()) + u'/';
}

TObject* TK40ApplData::GetSelection() { return OnGetSelection ? OnGetSelection() : nullptr; }

void TK40ApplData::SetSelection(TObject* AObject)
{
    if (OnSetSelection)
        OnSetSelection(AObject);
}

// A field added to the class has to be reset here too, or its value survives into the next start
// within the same process.
void TK40ApplData::Clear()
{
    for (auto typ : kTDBDataTyps)
        TDBDataSlot(typ).Clear();
    OnGetSelection = {};
    OnSetSelection = {};
    ComputerName.clear();
    UserName.clear();
    ApplVersion = {};
    ApplVersionText.clear();
    ApplDataPath.clear();
    ApplMode = TNLApplMode::amDevelop;
    LocalPath.clear();
    LocalDataPath.clear();
    OccInfoText.clear();
    MediaInfoText.clear();
    AUTextVersion.clear();
    // These pointers are only forgotten, not deleted, because their objects belong to the
    // application object.
    SettingSystem = nullptr;
    SettingUser = nullptr;
    ApplAufbauTemplate = nullptr;
    UserAufbauTemplate = nullptr;
    ClipBoard = nullptr;
    SettingFileHandlerData = nullptr;
    AusschreibungsTextSlot().Clear();
}

} // namespace k40
