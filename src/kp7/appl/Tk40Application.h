#pragma once

#include "nlib/app/TNLFileHandlerAppl.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QBuffer;

namespace nlib {
class TfrmSplashScreen3;
}

namespace k40 {
class TAusschreibungsText;
class TK40SettingSystem;
class TK40SettingUser;
class Tk40AufbauTemplateListList;
} // namespace k40

namespace kp7 {

/// The model layer's application object: the program's folders, the start-up steps that load
/// the parts database, the 3-D kernel, media, build-up templates and the tender-text catalogue
/// and publish them in the application data, the splash screen, the shut-down clean-up of the
/// dated temporary folders and the permissions of the project tree (none: the tree starts no
/// drag). The application layer adds its names, the database load and the project file type.
///
/// Every folder ends with "/".
class Tk40Application : public nlib::TNLFileHandlerAppl {
public:
    Tk40Application();
    ~Tk40Application() override;

    /// The running one; none while none exists.
    static Tk40Application* Instance();

    // -- folders
    /// The application's common data folder.
    QString LocalPath() const;
    /// LocalPath + "Data/": the delivered parts databases and tender-text catalogues.
    QString LocalDataPath() const;
    /// ApplDataPath + "Media/": the 3-D part models, textures and "Version.txt".
    QString MediaPath() const;
    /// The kernel's library folder: the system folder of the kernel the program was built
    /// against.
    virtual QString OccLibraryPath() const;
    /// The folder searched for tender-text catalogues: LocalDataPath.
    virtual QString GetDataFolder() const;

    const QString& K40AUTextVersion() const { return FK40AUTextVersion; }
    k40::TK40SettingSystem* SettingSystem() const { return FSettingSystem; }
    k40::TK40SettingUser* SettingUser() const { return FSettingUser; }
    const QString& OccInfoText() const { return FOccInfoText; }
    const QString& MediaInfoText() const { return FMediaInfoText; }
    k40::TAusschreibungsText* AusschreibungsText() const { return FAusschreibungsText.get(); }
    k40::Tk40AufbauTemplateListList* ApplAufbauTemplate() const { return FApplAufbauTemplate.get(); }
    k40::Tk40AufbauTemplateListList* UserAufbauTemplate() const { return FUserAufbauTemplate.get(); }
    QBuffer* ClipBoard() const { return FK40ClipBoard.get(); }

    // -- the start
    void PreInitialize() override;
    void PostInitialize() override;
    /// The document handler's step, then steps 2 to 9 in order, each guarded with its log.
    void DoInitialize() override;
    void BeginStatus(const QString& caption) override;
    void EndStatus() override;
    void ShowStatus(const QString& text) override;
    void ShowProgress(const QString& text, int64_t total, int64_t position, bool& abort) override;
    /// Yes or No to the offered version.
    bool AskForUpdate(const QString& versionText) override;
    /// The question AskForUpdate asks.
    QString UpdateQuestion(const QString& versionText) const;

    virtual void InitOcc();
    virtual void InitMedia();
    /// The local folders into the application data; the application layer loads the database.
    virtual void InitTDB40();
    /// The newest "K40.Ausschreibungstext.*.mat" of the data folder, tried beside the local
    /// copy and taken only once it reads; a damaged delivery keeps and loads the previous copy
    /// (logged as a warning).
    virtual void InitAusschreibungstext();
    virtual void InitTextTemplates() {}
    virtual void InitAufbauTemplate();
    /// Nothing here; the application layer registers the project file type.
    virtual void InitFileClasses() {}
    /// Names, folders, mode, settings, texts, templates, catalogue, clipboard and the two
    /// selection callbacks into the application data.
    virtual void InitApplData();

    // -- the project tree's permissions: none
    virtual bool CanDrag(nlib::TObject*) { return false; }
    virtual bool CanDrop(nlib::TObject*, nlib::TObject*) { return false; }
    virtual bool CanDelete(nlib::TObject*) { return false; }
    virtual bool CanCopy(nlib::TObject* AObject) { return CanDrag(AObject); }
    virtual bool CanPaste(nlib::TObject*) { return false; }
    virtual bool CanMoveUp(nlib::TObject*) { return false; }
    virtual bool CanMoveDown(nlib::TObject*) { return false; }
    virtual bool AskDrop(nlib::TObject*, nlib::TObject*&, int32_t) { return false; }
    virtual void DragDrop(nlib::TObject*, nlib::TObject*&) {}
    virtual void MailToQuorvanSoftware() {}

    // -- selection over the open documents
    nlib::TObject* GetSelection();
    void SetSelection(nlib::TObject* AObject);

    // -- the end
    /// The base's, then the selection cleared, then the dated temporary folders more than a day
    /// before today deleted.
    void DoShutDown() override;
    /// Deletes every "YYYY-MM-DD" folder of ApplDataPath + "Temp/" dated more than one day
    /// before today (an unreadable date counts as today); other folders stay.
    void CleanUpTempFolders();
    /// Today for the clean-up; the clock's date unless set.
    void SetToday(std::function<QDate()> AToday) { FToday = std::move(AToday); }

    /// The text of "Version.txt" for a missing file, and for a missing media folder.
    static constexpr const char16_t* kMediaVersionMissing = u"Media Version not exits";
    static constexpr const char16_t* kMediaFolderMissing = u"Media Folder not exits";

private:
    std::unique_ptr<nlib::TfrmSplashScreen3> FSplashScreen;
    k40::TK40SettingSystem* FSettingSystem = nullptr;
    k40::TK40SettingUser* FSettingUser = nullptr;
    std::unique_ptr<k40::TAusschreibungsText> FAusschreibungsText;
    std::unique_ptr<k40::Tk40AufbauTemplateListList> FApplAufbauTemplate;
    std::unique_ptr<k40::Tk40AufbauTemplateListList> FUserAufbauTemplate;
    QString FOccInfoText;
    QString FMediaInfoText;
    /// The pictograms of the media registered as resources, removed again with the object.
    QStringList FPiktogramme;
    QString FK40AUTextVersion;
    std::unique_ptr<QBuffer> FK40ClipBoard;
    bool FOcc = false;
    std::function<QDate()> FToday;
};

} // namespace kp7
