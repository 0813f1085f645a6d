/*
 * Sets up the program on top of the planning base: names, update server, project file type,
 * product templates and support mail. The constructor fixes the names and the server; DoInitialize
 * runs the base's steps, which reach the overrides here through virtual calls, and loads the
 * templates last. Static application data then holds a raw pointer to the templates this object
 * owns and a callback to save them, so the destructor clears that data before it frees them.
 */
#include "kp7/appl/TKP7Application.h"

#include "k40/appl/Tk40TDBData.h"
#include "kp7/appl/TKP7ApplUpdateHandler.h"
#include "kp7/data/TKP7ApplData.h"
#include "kp7/data/TKP7FileData.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/app/TNLMapiMail.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"

#include <QFile>
#include <QFileInfo>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

TKP7Application::TServers TKP7Application::DefaultServers()
{
    return {QString(), QString(), u"support@korplan7.example"_s};
}

TKP7Application::TKP7Application() : FServers(DefaultServers())
{
    SetCompanyName(u"KORVA"_s);
    SetApplName(u"KORplan7"_s);
    SetVersionName(u"7.0"_s);
    SetApplUpdateHandlerClass(&TypeOf<TKP7ApplUpdateHandler>());
    UpdateServerByMode();
}

// The templates go first: the application data points at them until the base empties it.
TKP7Application::~TKP7Application()
{
    // Clears only data that still points at this object's templates; an application that has put
    // in its own since then keeps them.
    if (TKP7ApplData::ProductTemplate == FKP7ProductTemplate.get())
        TKP7ApplData::Clear();
    FKP7ProductTemplate.reset();
}

QString TKP7Application::PipeGuid() { return u"6E1F3B52-9C4A-4D87-B0E2-57A3C91D4F08"_s; }

QString TKP7Application::GetPipeName() const { return FPipeName.isEmpty() ? PipeGuid() : FPipeName; }

void TKP7Application::SetServers(const TServers& AServers)
{
    FServers = AServers;
    UpdateServerByMode();
}

void TKP7Application::SetMode(TNLApplMode AMode)
{
    SetApplMode(AMode);
    UpdateServerByMode();
}

void TKP7Application::UpdateServerByMode()
{
    // Only release takes the firm's server; each other mode takes the maker's. Both are empty by
    // default, so the URL is then empty too.
    SetApplUpdateURL(ApplMode() == TNLApplMode::amRelease ? FServers.Firm : FServers.Maker);
}

void TKP7Application::DoInitialize()
{
    Tk40Application::DoInitialize();
    TryMethod(TTryMethod(this, &TKP7Application::InitProductTemplates), u"Init ProductTemplates"_s, &StartupWarning());
}

void TKP7Application::InitTDB40()
{
    Tk40Application::InitTDB40();
    k40::TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7);
}

namespace {
// Read when InitFileClasses registers the file type: a value set after that does not reach the
// registered class.
const void* g_kp7ViewClass = nullptr;
}

void TKP7Application::SetKP7ViewClass(const void* AViewClass) { g_kp7ViewClass = AViewClass; }

void TKP7Application::InitFileClasses()
{
    FKP7FileClass = FileHandler().RegisterFileClass(
        u"KORplan7"_s, u"neue KORplan7 Datei"_s, u"*.kp7"_s, nullptr, g_kp7ViewClass,
        {TNLFileClassOption::foNew, TNLFileClassOption::foOpen, TNLFileClassOption::foSave, TNLFileClassOption::foClose});
    FKP7FileClass->Description = u"erzeugt eine neue KORplan7 Datei"_s;
    FFileEvents.Bind(FKP7FileClass);
}

void TKP7Application::InitApplData()
{
    Tk40Application::InitApplData();
    k40::TK40ApplData::ApplVersion = ApplVersion();
    // Written after the base's entries, so this version text is the one that stays.
    k40::TK40ApplData::ApplVersionText = u"KORplan7 "_s + ApplVersionText();
    k40::TK40ApplData::SettingFileHandlerData = SettingFileHandlerData();
}

QString TKP7Application::ProductTemplateFileName() const { return LocalPath() + u"KP7.Template.Product.kp7PT"_s; }

void TKP7Application::InitProductTemplates()
{
    // A file that does not read leaves the templates empty rather than half filled.
    auto templates = std::make_unique<TKP7TemplateFileData>();
    const QString file = ProductTemplateFileName();
    if (QFileInfo::exists(file)) {
        auto fresh = std::make_unique<TKP7TemplateFileData>();
        TObject* object = fresh.get();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw Exception(Format(u"Datei \"%s\" kann nicht geöffnet werden.", {file}));
        fresh->CheckApplIdent(tdb40::ReadTDB40ApplHeader(&in));
        TNLIO::Load(&in, object, TNLIO::NoVersionLimit);
        // Reached only when the header check and the load have both returned. An exception before
        // this leaves FKP7ProductTemplate as it was, null at the first start, and skips setting
        // the save hook.
        templates = std::move(fresh);
    }
    FKP7ProductTemplate = std::move(templates);
    TKP7ApplData::ProductTemplate = FKP7ProductTemplate.get();
    TKP7ApplData::OnSaveProductTemplate = TKP7SaveProductTemplateEvent(this, &TKP7Application::SaveKP7ProductTemplate);
}

void TKP7Application::SaveKP7ProductTemplate()
{
    // After a failed first load there are no templates, so nothing is written and the file that
    // did not read is not overwritten.
    if (FKP7ProductTemplate)
        TNLIO::Save(ProductTemplateFileName(), FKP7ProductTemplate.get(), TNLStreamTyp::Bin);
}

void TKP7Application::MailToQuorvanSoftware()
{
    TNLFileItem* item = FileHandler().ActiveFileItem();
    if (!item)
        return;
    // The mail attaches the file on disk, so a changed document is saved first; a save that
    // returns false ends the call without a mail.
    if (item->Modified() && !FileHandler().Save(item))
        return;
    const QString fileName = item->FileName();
    // An unchanged document that has no file yet leaves nothing to attach.
    if (fileName.isEmpty())
        return;
    TNLMapiMail mail;
    if (FMailRunner)
        mail.SetRunner(FMailRunner);
    mail.SetSubject(QFileInfo(fileName).fileName());
    mail.SetMailText(MailText());
    mail.SetFromName(QString());
    mail.SetFromAddress(QString());
    mail.ToAddress().append(FServers.Support);
    mail.Attachment().append(fileName);
    mail.SetShowDialog(true);
    mail.Send();
}

} // namespace kp7
