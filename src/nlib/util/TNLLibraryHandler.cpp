#include "nlib/util/TNLLibraryHandler.h"

#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The loader's error codes the rest of the program tells apart: 126 a library (or one it needs)
// not found, 127 a function not found, 193 a file that does not load as a library.
constexpr int32_t kModuleNotFound = 126;
constexpr int32_t kProcNotFound = 127;
constexpr int32_t kBadLibrary = 193;

QString LastLoaderError()
{
    const char* text = ::dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

// dlopen reports no code; tell a missing dependency (the file itself exists, we checked) and
// an unresolved symbol from every other failure.
int32_t LoaderErrorCode(const QString& text, const QString& fileName)
{
    if (text.contains(u"cannot open shared object file"_s) && !text.startsWith(fileName + u':'))
        return kModuleNotFound;
    if (text.contains(u"undefined symbol"_s))
        return kProcNotFound;
    return kBadLibrary;
}

} // namespace

TNLLibraryHandler::TNLLibraryHandler(QString libraryPath) : m_libraryPath(std::move(libraryPath)) {}

void TNLLibraryHandler::AfterConstruction()
{
    if (QFileInfo(m_libraryPath).isDir()) {
        RegisterLibraries();
        if (m_state != TNLLibraryState::Error)
            m_state = TNLLibraryState::OK;
    } else {
        AddErrorFmt(u"LibraryPath not Exists. %s", {m_libraryPath});
    }
}

TNLLibraryHandler::~TNLLibraryHandler()
{
    for (auto rec = m_libraries.rbegin(); rec != m_libraries.rend(); ++rec) {
        if (!rec->Handle)
            continue;
        if (::dlclose(rec->Handle) == 0) {
            rec->Handle = nullptr;
            rec->State = TNLLibraryState::None;
            rec->ErrorCode = 0;
            rec->ErrorMsg.clear();
        } else {
            rec->State = TNLLibraryState::Error;
            rec->ErrorMsg = LastLoaderError();
            rec->ErrorCode = kBadLibrary;
        }
    }
}

void TNLLibraryHandler::RegisterLibrary(const QString& name, const QString& version)
{
    RegisterLibrary(m_libraryPath, name, version);
}

void TNLLibraryHandler::RegisterLibrary(const QString& path, const QString& name, const QString& version)
{
    TNLLibraryRec& rec = m_libraries.emplace_back();
    rec.Path = path;
    rec.Name = name;
    try {
        Load(rec, version);
    } catch (const Exception& e) {
        rec.State = TNLLibraryState::Error;
        rec.ErrorCode = -1;
        rec.ErrorMsg = e.Message();
    }
    if (rec.State == TNLLibraryState::Error)
        AddErrorFmt(u"%s \"%s\"", {rec.ErrorMsg, rec.FileName()});
}

void TNLLibraryHandler::Load(TNLLibraryRec& rec, const QString& expectedVersion)
{
    const auto fail = [&rec](int32_t code, const QString& message) {
        rec.State = TNLLibraryState::Error;
        rec.ErrorCode = code;
        rec.ErrorMsg = message;
    };
    const QString fileName = rec.FileName();
    // Only a plain name in an absolute folder: the loader then takes the file as given and
    // never searches its library path for something of the same name. The test is on the
    // leading "/" itself: Qt also calls resource paths (":/...") absolute, which the loader
    // would read relative to the current folder.
    if (!rec.Path.startsWith(PathDelim))
        return fail(-1, u"Kein absoluter Pfad."_s);
    if (rec.Name.isEmpty() || rec.Name.contains(PathDelim) || rec.Name == u".."_s)
        return fail(-1, QString::fromUtf8("Ungültiger Dateiname."));
    if (!QFileInfo(rec.Path).isDir())
        return fail(-1, u"Verzeichnis existiert nicht."_s);
    if (!QFileInfo(fileName).isFile())
        return fail(-1, u"Datei nicht gefunden."_s);
    rec.Version = FileVersionToStr(GetFileVersion(fileName));
    if (!expectedVersion.isEmpty() && expectedVersion != rec.Version)
        return fail(-1, Format(u"Unerwartete Version. %s vs. %s", {expectedVersion, rec.Version}));

    ::dlerror();
    rec.Handle = ::dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!rec.Handle) {
        const QString text = LastLoaderError();
        const int32_t code = LoaderErrorCode(text, fileName);
        return fail(code, code == kModuleNotFound ? u"Modul konnte nicht geladen werden."_s : text);
    }
    rec.State = TNLLibraryState::OK;
    rec.ErrorCode = 0;
    rec.ErrorMsg.clear();
}

void TNLLibraryHandler::AddError(const QString& text)
{
    m_errors << text;
    m_state = TNLLibraryState::Error;
}

void TNLLibraryHandler::AddErrorFmt(QStringView fmt, std::initializer_list<FormatArg> args)
{
    AddError(Format(fmt, args));
}

} // namespace nlib
