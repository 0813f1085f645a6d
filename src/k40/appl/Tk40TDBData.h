#pragma once

#include "k40/intf/Ik40TDBData.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/TNLEvent.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>
#include <memory>

class QBuffer;

namespace nlib {
class TNLCustomNode;
class TNLLog;
class TNLSettingFileHandlerData;
class TObject;
class TStringList;
} // namespace nlib

namespace tdb40 {
class TTDB40;
class TTDBRoot;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40 {

class TAusschreibungsText;
class TK40SettingSystem;
class TK40SettingUser;
class Tk40AufbauTemplateListList;

/// One loaded parts database of one application type: the document, the query facade made on
/// its root (the process's query object while it lives) and the revision it carries. Owns
/// both; made once at start-up and read only afterwards.
class Tk40TDBData final : public Ik40TDBData {
public:
    /// Loads the database of the type. When the source exists it is the newer delivery: it is
    /// copied to a temporary name beside the destination and loaded from there, and replaces
    /// the destination only once it has loaded and set up, so that a damaged delivery never
    /// destroys the last good local copy. When it fails and a local copy exists, that copy is
    /// loaded instead and the failure is kept as LoadWarning. Without source the destination
    /// (the local copy of an earlier start) is loaded; it must exist. The revision date is the
    /// source's modification time when the source was loaded, else 0. Every other failure
    /// leaves nothing behind and reaches the caller.
    Tk40TDBData(tdb40::TApplicationTyp AApplTyp, const QString& ASrcFileName, const QString& ADstFileName);
    /// Takes over a database loaded elsewhere with its facade (a test's shared database).
    Tk40TDBData(tdb40::TApplicationTyp AApplTyp, std::unique_ptr<tdb40::TTDB40> ATDB40,
                std::unique_ptr<tdb40::Tk40TDBQuery> ATDBQuery);
    ~Tk40TDBData();

    Tk40TDBData(const Tk40TDBData&) = delete;
    Tk40TDBData& operator=(const Tk40TDBData&) = delete;

    tdb40::TApplicationTyp ApplTyp() const { return FApplTyp; }
    /// "KP7", "KOV40" or "KOV40erp".
    const QString& ApplName() const { return FApplName; }
    tdb40::TTDB40* TDB40() const { return FTDB40.get(); }
    tdb40::Tk40TDBQuery* TDBQuery() const override { return FTDBQuery.get(); }
    /// The database root of the document.
    tdb40::TTDBRoot* TDBRoot() const override;
    int32_t Revision() const { return FRevision; }
    /// "TDB40 Revision %d".
    const QString& RevisionText() const { return FRevisionText; }
    /// The modification time of the delivered file loaded; 0 when the local copy was loaded.
    nlib::TDateTime RevisionDate() const { return FRevisionDate; }
    /// Why the delivered file was not taken while the local copy was; empty otherwise.
    const QString& LoadWarning() const { return FLoadWarning; }

private:
    void TakeRevision();

    tdb40::TApplicationTyp FApplTyp;
    QString FApplName;
    std::unique_ptr<tdb40::TTDB40> FTDB40;
    std::unique_ptr<tdb40::Tk40TDBQuery> FTDBQuery;
    int32_t FRevision = 0;
    QString FRevisionText;
    nlib::TDateTime FRevisionDate = 0;
    QString FLoadWarning;
};

/// Answers the first selected object among the open documents.
using TK40GetSelectionEvent = nlib::TNLEvent<nlib::TObject*()>;
/// Activates the document of an object and makes it the only selected one.
using TK40SetSelectionEvent = nlib::TNLEvent<void(nlib::TObject*)>;

/// What the application publishes once at start-up for the model and the views: folders,
/// names, version, the loaded parts database per application type, settings, templates, the
/// tender-text catalogue, the module clipboard and the selection callbacks. Class-level data
/// only, never instantiated; filled on the start-up worker before the main window exists and
/// read on the GUI thread afterwards, so it has no lock. It owns only the loaded databases;
/// every other object it names belongs to the application object, which clears it again
/// (Clear) before freeing them.
class TK40ApplData {
public:
    TK40ApplData() = delete;

    static inline TK40GetSelectionEvent OnGetSelection;
    static inline TK40SetSelectionEvent OnSetSelection;
    static inline QString ComputerName;
    static inline QString UserName;
    static inline nlib::TVersion ApplVersion{};
    /// "KORplan7 " + the version as "%d.%d.%d.%d".
    static inline QString ApplVersionText;
    /// The application's common data folder, ending with "/".
    static inline QString ApplDataPath;
    static inline nlib::TNLApplMode ApplMode = nlib::TNLApplMode::amDevelop;
    /// The folder of the local database copies: the same folder as ApplDataPath.
    static inline QString LocalPath;
    /// LocalPath + "Data/": where new database deliveries arrive.
    static inline QString LocalDataPath;
    static inline QString OccInfoText;
    static inline QString MediaInfoText;
    /// The version part of the tender-text catalogue's file name.
    static inline QString AUTextVersion;
    static inline TK40SettingSystem* SettingSystem = nullptr;
    static inline TK40SettingUser* SettingUser = nullptr;
    /// The build-up template lists delivered with the program and those of the user.
    static inline Tk40AufbauTemplateListList* ApplAufbauTemplate = nullptr;
    static inline Tk40AufbauTemplateListList* UserAufbauTemplate = nullptr;
    /// The module clipboard: the stored form of the modules copied last.
    static inline QBuffer* ClipBoard = nullptr;
    static inline nlib::TNLSettingFileHandlerData* SettingFileHandlerData = nullptr;

    /// The loaded database of the type; none where none is loaded.
    static Tk40TDBData* TDBData(tdb40::TApplicationTyp AApplTyp);
    /// Enters a database for the type (none removes it), freeing the one it replaces.
    static void SetTDBData(tdb40::TApplicationTyp AApplTyp, std::unique_ptr<Tk40TDBData> AData);
    /// Hands the type's database back to the caller and leaves none entered.
    static std::unique_ptr<Tk40TDBData> TakeTDBData(tdb40::TApplicationTyp AApplTyp);

    /// The tender-text catalogue: the process's catalogue slot.
    static TAusschreibungsText* AusschreibungsText();
    static void SetAusschreibungsText(TAusschreibungsText* AText);

    /// Loads the newest delivery display name + ".*.tdb" of LocalDataPath (names sorted
    /// without regard to case, the last one counts), else the local copy LocalPath + display
    /// name + ".tdb", and enters it for the type. A delivery refused in favour of the local
    /// copy is logged into `warnings` when given. With neither file the missing-file error
    /// reaches the caller and the type keeps what it had.
    static void LoadTDBData(tdb40::TApplicationTyp AApplTyp, nlib::TNLLog* warnings = nullptr);
    /// Writes the user's build-up templates plainly to ApplDataPath +
    /// "K40.Template.Aufbau.User.k40ET"; nothing without them.
    static void SaveUserAufbauTemplate();
    /// Saves the user setting; nothing without one.
    static void SaveUserSettings();
    /// The welcome page's name=value lines, in order: "Rechner", "Benutzer", "Programmversion"
    /// (+ " Win64"), "OCC", "Media", "Ausschreibungstext", then "TDB-" + display name with the
    /// revision of each loaded database in type order. Lines of empty value are left out.
    static void FillInfo(nlib::TStringList& AList);
    /// ApplDataPath + "Temp/" + today as "yyyy-mm-dd" + "/"; the folder is not created.
    static QString GetTodayTempPath();
    /// The answer of OnGetSelection; none without callback.
    static nlib::TObject* GetSelection();
    /// Hands the object to OnSetSelection when one is set.
    static void SetSelection(nlib::TObject* AObject);

    /// Frees the loaded databases and empties every field; the model's shut-down and the tests
    /// end with it.
    static void Clear();
};

} // namespace k40
