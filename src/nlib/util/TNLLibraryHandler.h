#pragma once

#include "nlib/util/Format.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace nlib {

enum class TNLLibraryState {
    None = 0,  ///< nothing done yet, or unloaded
    OK = 1,    ///< loaded
    Error = 2, ///< failed
};

/// One registered library.
struct TNLLibraryRec {
    TNLLibraryState State = TNLLibraryState::None;
    QString Path;          ///< the folder, as registered (ends with "/")
    QString Name;          ///< the file name, as registered
    void* Handle = nullptr;
    QString Version;       ///< as read, "%d.%d.%d.%d"; empty when the folder or the file is missing
    int32_t ErrorCode = 0; ///< 0 loaded; -1 the handler's own failures; else the loader's code (126: a library it needs is missing)
    QString ErrorMsg;      ///< empty when loaded

    QString FileName() const { return Path + Name; }
};

/// Loads outside dynamic libraries: a subclass registers the libraries it needs in
/// RegisterLibraries, each with an expected version; the handler checks folder, file and
/// version of each, loads it and collects one error line per failure, trying every library
/// even after one failed. It raises nothing for a failed library: callers look at IsOK /
/// IsError and show Errors. Only absolute paths are loaded, and a name is a plain file name,
/// so no search path can put another file in a library's place. The libraries stay loaded
/// for the handler's life and are unloaded in reverse order.
///
/// Make handlers with Create, which calls RegisterLibraries once the object is complete:
///     auto loader = TNLLibraryHandler::Create<TMyLoader>(u"/opt/kernel/"_s);
class TNLLibraryHandler {
public:
    template <class THandler = TNLLibraryHandler, class... Args>
    static std::unique_ptr<THandler> Create(Args&&... args)
    {
        auto handler = std::make_unique<THandler>(std::forward<Args>(args)...);
        static_cast<TNLLibraryHandler*>(handler.get())->AfterConstruction();
        return handler;
    }

    explicit TNLLibraryHandler(QString libraryPath);
    virtual ~TNLLibraryHandler();
    TNLLibraryHandler(const TNLLibraryHandler&) = delete;
    TNLLibraryHandler& operator=(const TNLLibraryHandler&) = delete;

    const QString& LibraryPath() const { return m_libraryPath; }
    TNLLibraryState State() const { return m_state; }
    bool IsOK() const { return m_state == TNLLibraryState::OK; }
    bool IsError() const { return m_state == TNLLibraryState::Error; }
    /// One line per failure, in the order they happened.
    const QStringList& Errors() const { return m_errors; }
    /// Every registered library in registration order, failed ones included.
    const std::vector<TNLLibraryRec>& Libraries() const { return m_libraries; }

    /// RegisterLibrary(LibraryPath, Name, Version).
    void RegisterLibrary(const QString& name, const QString& version);
    /// Registers and loads Path + Name (Path ends with "/"); an empty Version skips the check.
    void RegisterLibrary(const QString& path, const QString& name, const QString& version);
    void AddError(const QString& text);
    void AddErrorFmt(QStringView fmt, std::initializer_list<FormatArg> args);

protected:
    /// Registers the subclass's libraries in load order; empty here.
    virtual void RegisterLibraries() {}

private:
    void AfterConstruction();
    void Load(TNLLibraryRec& rec, const QString& expectedVersion);

    std::vector<TNLLibraryRec> m_libraries;
    QString m_libraryPath;
    TNLLibraryState m_state = TNLLibraryState::None;
    QStringList m_errors;
};

} // namespace nlib
