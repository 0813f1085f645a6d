#pragma once

#include "kp7/appl/Tk40Application.h"
#include "kp7/data/TKP7FileHandler.h"

#include <QString>

#include <functional>
#include <memory>

namespace nlib {
class TNLFileClass;
class TNLMapiMail;
} // namespace nlib

namespace kp7 {

class TKP7TemplateFileData;

/// The program's application object: its names ("KORVA", "KORplan7", "7.0"), its update server
/// by mode and its update handler, the single-instance channel, the parts database of the
/// planning application, the project file as document type, the product templates and the mail
/// of a project to support.
///
/// The addresses (servers, support) are values of ours that tests may set; this build ships no
/// update server, so none is set by default and the start asks none.
class TKP7Application : public Tk40Application {
public:
    /// Where updates and support live; empty texts stand for none.
    struct TServers {
        QString Maker;   ///< the maker's update server (develop and beta)
        QString Firm;    ///< the firm's update server (release)
        QString Support; ///< the support mail address
    };
    /// The addresses this build uses: no update server, our support address.
    static TServers DefaultServers();

    TKP7Application();
    ~TKP7Application() override;

    /// A fixed upper-case GUID text: the same in every build of the program.
    QString GetPipeName() const override;
    /// The fixed text of the program.
    static QString PipeGuid();
    /// Another channel for a process that must not meet the running program (tests).
    void SetPipeName(const QString& AName) { FPipeName = AName; }
    /// The model layer's steps, then "Init ProductTemplates".
    void DoInitialize() override;
    /// The folders, then the newest parts database of the planning application.
    void InitTDB40() override;
    /// The project file "KORplan7" (*.kp7) shown by the main view.
    void InitFileClasses() override;
    /// The view of the project file: the program windows' start-up gives it (the main view lies
    /// above the application), before any application is made.
    static void SetKP7ViewClass(const void* AViewClass);
    /// The model layer's entries, then version, version text and the history setting.
    void InitApplData() override;
    /// Step 10: the product templates (loaded when their file exists) and their save hook.
    void InitProductTemplates();
    /// The active project file, saved first when changed, as a mail to support; nothing
    /// without an active document.
    void MailToQuorvanSoftware() override;

    /// Writes the product templates to LocalPath + "KP7.Template.Product.kp7PT".
    void SaveKP7ProductTemplate();
    QString ProductTemplateFileName() const;

    nlib::TNLFileClass* KP7FileClass() const { return FKP7FileClass; }
    TKP7TemplateFileData* KP7ProductTemplate() const { return FKP7ProductTemplate.get(); }

    /// The addresses in use; setting them also sets the update server of the current mode.
    const TServers& Servers() const { return FServers; }
    void SetServers(const TServers& AServers);
    /// The mode as the program's build determines it; tests choose one (the server follows).
    void SetMode(nlib::TNLApplMode AMode);
    /// Replaces the start of the mail client (tests); an empty runner restores it.
    void SetMailRunner(std::function<int(const QString&, const QStringList&)> ARunner) { FMailRunner = std::move(ARunner); }
    /// The text of the support mail.
    static QString MailText() { return QStringLiteral("Bitte hier ggf. eine Fehlerbeschreibung eintragen"); }

private:
    void UpdateServerByMode();

    nlib::TNLFileClass* FKP7FileClass = nullptr;
    std::unique_ptr<TKP7TemplateFileData> FKP7ProductTemplate;
    TKP7FileEvents FFileEvents;
    TServers FServers;
    QString FPipeName;
    std::function<int(const QString&, const QStringList&)> FMailRunner;
};

} // namespace kp7
