/*
 * Keeps an object's settings in an XML file in one of the application's folders. Create builds a
 * setting from its class, Initialize loads and checks it, and Finalize saves it. These last two
 * log standard exceptions, while Load and Save let them through to the caller. A failed load is
 * remembered, so that Finalize leaves the file as it is.
 */
#include "nlib/app/TNLSetting.h"

#include "nlib/app/TNLApplication.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/ScopeExit.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The application name and log of the setting being created: the base constructor takes
// them before the subclass's constructor body runs, so that one may rely on its Prefix.
struct Creation {
    QString applName;
    TNLLog* log = nullptr;
};
// Points to a local of Create while an object is being built, separately for each thread.
thread_local const Creation* t_creation = nullptr;

class CreationScope {
public:
    // Remembers the outer value, so a Create inside another one's constructor puts it back, also
    // when an exception is thrown.
    explicit CreationScope(const Creation& c) : m_previous(t_creation) { t_creation = &c; }
    ~CreationScope() { t_creation = m_previous; }

private:
    const Creation* m_previous;
};

QString ErrorText(const std::exception& e)
{
    if (auto* ne = dynamic_cast<const Exception*>(&e))
        return ne->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

TNLSetting::TNLSetting(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    if (t_creation) {
        m_applName = t_creation->applName;
        m_log = t_creation->log;
        // Taken once: another setting built directly by the subclass's constructor must not pick
        // up this name and log.
        t_creation = nullptr;
    }
    m_prefix = u"Settings."_s + m_applName + u'.';
}

TNLSetting* TNLSetting::Create(const TypeInfo& cls, const QString& applName, TNLLog* log, TNLCustomNode* parent)
{
    if (!cls.InheritsFrom(TypeOf<TNLSetting>()))
        throw EAssertionFailed(Format(u"\"%s\" is no setting class", {cls.Name()}));
    const Creation creation{applName, log};
    CreationScope scope(creation);
    TObject* made = parent ? cls.CreateWithParent(parent) : cls.Create();
    auto* setting = dynamic_cast<TNLSetting*>(made);
    // Covers both a null result and an object of the wrong type; deleting null does nothing.
    if (!setting) {
        delete made;
        throw EAssertionFailed(Format(u"\"%s\" is no setting class", {cls.Name()}));
    }
    return setting;
}

QString TNLSetting::Path() const
{
    TNLApplication* appl = ApplicationInstance();
    if (!appl)
        throw Exception(u"ApplicationInstance=nil"_s);
    return IncludePathDelimiter(appl->GetSpecialPath(m_folderTyp));
}

// With application name "App" and setting name "User" the file is "Settings.App.User.xml".
QString TNLSetting::RegularFileName() { return Path() + m_prefix + GetName() + u".xml"_s; }

void TNLSetting::Initialize()
{
    try {
        // Check shares the try block, so it is skipped when Load throws, but it does run in mode
        // smNone.
        if (m_mode != TSettingsMode::smNone)
            Load();
        TStringList messages;
        Check(messages);
    } catch (const std::exception& e) {
        Log(u"Initialize Error: "_s + ErrorText(e));
    }
}

void TNLSetting::Finalize()
{
    // After a failed load the fields may hold defaults or half-read values; saving them would
    // overwrite a file whose content was not taken over.
    if (m_mode != TSettingsMode::smReadWrite || m_loadFailed)
        return;
    try {
        Save();
    } catch (const std::exception& e) {
        Log(u"Finalize Error: "_s + ErrorText(e));
    }
}

void TNLSetting::Load()
{
    // Both are reset first, so a repeated Load does not keep the outcome of the last one. The file
    // name stays empty when no file is found or reading fails.
    m_fileName.clear();
    m_loadFailed = false;
    if (m_mode == TSettingsMode::smNone)
        return;
    QString candidate = RegularFileName();
    if (!QFileInfo::exists(candidate)) {
        // Only names that carry something between the setting name and ".xml" stand in for the
        // regular file: "User" must not take "UserLists".
        const QString fallback = FindFirstFile(Path(), m_prefix + GetName() + u".*.xml"_s, floFullPath);
        // For "User", "Settings.App.User.Old.xml" fits the pattern; "Settings.App.UserLists.xml"
        // does not, lacking the dot after "User".
        if (!fallback.isEmpty())
            candidate = fallback;
    }
    // Stands before the quiet return below, which accepts a missing file and leaves the fields as
    // they are.
    if (m_mustExist)
        CheckFileName(candidate, true);
    if (!QFileInfo::exists(candidate))
        return;
    {
        // Runs when LoadXML leaves by an exception; Dismiss is reached on success alone.
        ScopeExit markFailed([this] { m_loadFailed = true; });
        LoadXML(candidate);
        markFailed.Dismiss();
    }

    m_fileName = candidate;
    m_fileDateTime = GetFileDate(candidate);
}

void TNLSetting::Save()
{
    if (m_mode != TSettingsMode::smReadWrite)
        return;
    // A file that was loaded under a fallback name is written back under that name. The regular
    // name is used when nothing was loaded or the file has since gone.
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        m_fileName = RegularFileName();
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(u"xml"_s, u"version=\"1.0\" encoding=\"UTF-8\""_s));
    QDomElement root = doc.createElement(u"Root"_s);
    doc.appendChild(root);
    // Virtual, so that a setting with more than its XML fields writes it too.
    Save(root);
    const QFileInfo info(m_fileName);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        throw Exception(Format(u"Cannot create folder \"%s\"", {info.absolutePath()}));
    // The document is complete in memory before the file is touched, so an exception while
    // building it leaves the old content alone.
    ReplaceFileContent(m_fileName, doc.toByteArray(2));
}

void TNLSetting::Log(const QString& message)
{
    // Without a log, messages are dropped, including the errors caught in Initialize and Finalize.
    if (m_log)
        m_log->Log(message);
}

void TNLSetting::Log(QStringView fmt, std::initializer_list<FormatArg> args) { Log(Format(fmt, args)); }

NL_REGISTER_ENUM(TSettingsMode, "NLib5Setting") { e.Names({u"smNone", u"smReadOnly", u"smReadWrite"}); }

// The names with F stand for the fields, those without for properties. Path has a getter alone, as
// it is worked out from the folder type.
NL_REGISTER_CLASS(TNLSetting, "NLib5Setting")
{
    using C = TNLSetting;
    c.Field(u"FApplName", &C::m_applName);
    c.Field(u"FMode", &C::m_mode);
    c.Field(u"FPrefix", &C::m_prefix);
    c.Field(u"FFolderTyp", &C::m_folderTyp);
    c.Field(u"FFileName", &C::m_fileName);
    c.Field(u"FFileDateTime", &C::m_fileDateTime);
    c.Field(u"FMustExist", &C::m_mustExist);
    c.Property(u"Mode", &C::Mode, &C::SetMode);
    c.Property(u"MustExist", &C::MustExist, &C::SetMustExist);
    c.Property(u"Prefix", &C::m_prefix);
    c.Property(u"FolderTyp", &C::FolderTyp, &C::SetFolderTyp);
    c.Property(u"Path", &C::Path);
    c.Property(u"FileName", &C::m_fileName);
}

NL_REGISTER_CLASS(TNLSettingList, "NLib5Application") {}

} // namespace nlib

// Placed outside the namespace, hence the full name.
NL_INSTANTIATE_LIST_NODE(nlib::TNLSetting)
