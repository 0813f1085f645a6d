#pragma once

#include "nlib/ui/TfrmViewController.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;
class QPushButton;

namespace nlib {
class TNLBarItem;
class TNLBarManager;
class TNLChildBarHandler;
class TNLCustomObject;
class TNLFormattedLabel;
class TNLMessageList;
class TObject;
namespace NLib5Panel {
class TNLPanel;
}
using NLib5Panel::TNLPanel;
enum class TNLChangeMode : uint8_t;
} // namespace nlib

namespace k40 {
class Tk40Modul;
class Tk40Project;
} // namespace k40

namespace kp7 {

class TK40FileData;
class TK40FileHandler;

/// The product templates' dialogs, which the main view asks (the name of a template to keep,
/// the template editor). The program installs them; without one, naming answers false.
struct TK40TemplateDialogs {
    /// The existing names in template order and the name (empty on entry); true to go on.
    std::function<bool(const QStringList& names, QString& name)> AskTemplateName;
    /// Edits the templates of the file data; true when they changed.
    std::function<bool(TK40FileData* templates)> EditTemplates;
};
TK40TemplateDialogs& TemplateDialogs();

/// The page of the main window that shows the node selected in the project tree (the whole
/// project or one module): the navigation column with one button per registered view, the
/// active view, above it a caption panel with the module's product and its key figures, below
/// it a button reporting the module's messages, and the ribbon bars "Einfügen", "Produkt" and
/// "Vorlage" on "Start" while it has data. Its data is the document's file handler; the views
/// it registers are the application layer's choice.
///
/// Every command does nothing without project, file handler or module. The change bracket of
/// the inserting and deleting commands is closed also when the file handler raises.
class TfrmK40MainView : public nlib::TfrmSplitViewController {
public:
    explicit TfrmK40MainView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40MainView() override;

    // -- derived data
    TK40FileHandler* GetFileHandler() const;
    k40::Tk40Project* GetProject() const;
    k40::Tk40Modul* GetModul() const;
    nlib::TNLMessageList* GetModulMessageList() const;

    // -- virtual operations
    /// The file data holding the product templates; none here.
    virtual TK40FileData* GetTemplateFileData() { return nullptr; }
    /// Stores the templates; nothing here.
    virtual void SaveTemplates() {}
    /// The main form's page keys of levels 2 to 4: level 2 steps through this page's views,
    /// levels 3 and 4 go to the active view (its tabs, then the tabs inside them).
    virtual void LevelPageUp(int level);
    virtual void LevelPageDown(int level);
    /// The first view made active; a model view among them is given the view path of the node,
    /// so that the tab of its part comes to the front.
    virtual void SelectNode(nlib::TObject* ANode);

    /// The inherited refresh, the bars merged while there is data, then caption, messages
    /// and buttons.
    void updMain() override;
    void updCaption();
    void updMessage();
    void updButtons();

    /// "[SIZE=14]%.*f %s[/SIZE]\r\n[SIZE=8]%s[/SIZE]" in the user's number format.
    static QString FormatCaptionFigure(int decimals, double value, const QString& unit, const QString& caption);
    /// The clear volume: litres below 10⁹ mm³, else cubic metres with two decimals.
    static QString VolumeFigure(double cubicMillimetres);
    /// "Es sind %s vorhanden." of the counted states, the highest first; empty for none.
    static QString MessageText(int infos, int warnings, int errors);

    // -- commands
    void bInsertClick(nlib::TNLBarItem* sender);
    void bDeleteProductClick();
    void bCopyProductClick();
    void bPasteProductClick();
    void bMessageClick();
    void bSaveTemplateClick();
    void bInsertTemplateClick();
    /// Rebuilds the template menu: one entry per template, tag = its index.
    void pmTemplatePopup();
    void InsertTemplateClick(int index);
    void bEditTemplateClick();

    // -- controls
    nlib::TNLPanel* pCaption = nullptr;
    nlib::TNLFormattedLabel *lProdukt = nullptr, *lLaenge = nullptr, *lDurchzsatz = nullptr, *lGewicht = nullptr,
                            *lTemp = nullptr, *lOberfl = nullptr, *lVolumen = nullptr, *lBetrDruck = nullptr;
    QPushButton* bMessage = nullptr;
    nlib::TNLBarManager* BarManager() const { return m_barManager.get(); }
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }
    nlib::TNLBarItem *bInsertVerteiler = nullptr, *bInsertHYS = nullptr, *bCopyProduct = nullptr,
                     *bPasteProduct = nullptr, *bDeleteProduct = nullptr, *bInsertTemplate = nullptr,
                     *bSaveTemplate = nullptr, *bEditTemplate = nullptr;
    QMenu* pmTemplate = nullptr;
    /// The template entries of the menu's last rebuild, by tag.
    QStringList TemplateMenuCaptions() const;

protected:
    /// Runs the command inside a change bracket on the file handler.
    template <class F>
    void InChangeBracket(F f);
    /// The folder of the view settings file.
    static QString ViewSettingsPath();

private:
    std::unique_ptr<nlib::TNLBarManager> m_barManager;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
};

} // namespace kp7
