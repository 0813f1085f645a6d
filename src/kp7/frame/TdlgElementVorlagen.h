#pragma once

#include "nlib/ui/TNLCustomDialog.h"

#include <memory>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace nlib {
class TfrmGraphicView;
class TNLGraphicGroup;
} // namespace nlib

namespace k40 {
class Tk40AufbauTemplateList;
class Tk40AufbauTemplateListList;
class Tk40TemplateInsertList;
} // namespace k40

namespace kp7 {

/// "Aufbauelement Vorlagen": the user's templates (named in place, added from the selection,
/// deleted, moved) and the delivered ones, with a preview of the chosen one. OK saves the
/// user's templates and hands the chosen template to the insert list, or empties it.
class TdlgElementVorlagen : public nlib::TNLCustomDialog {
public:
    explicit TdlgElementVorlagen(QWidget* owner = nullptr);
    ~TdlgElementVorlagen() override;

    void LoadFromData() override;
    void SaveToData() override;
    void FinishExecute() override;
    void updButtons() override;
    /// Both lists from the template lists, the chosen row kept where it still is.
    void Refresh();

    void bAddClick();
    void bDeleteClick();
    void bUpClick();
    void bDownClick();
    /// A row of either list became the current one.
    void ChooseRow(QListWidget* AList, int ARow);

    k40::Tk40TemplateInsertList* List() const { return FList; }
    k40::Tk40TemplateInsertList* TempList() const { return FTempList; }
    k40::Tk40AufbauTemplateList* CurTemplateList() const { return FCurTemplateList; }
    k40::Tk40AufbauTemplateListList* UserTemplate() const { return FUserTemplate; }

    QListWidget* tlUserTemplates = nullptr;
    QListWidget* tlKORVATemplates = nullptr;
    QPushButton* bAdd = nullptr;
    QPushButton* bDelete = nullptr;
    QPushButton* bUp = nullptr;
    QPushButton* bDown = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bCancel = nullptr;
    nlib::TfrmGraphicView* frmGraphicView1 = nullptr;

private:
    void ShowPreview();
    void Paint(QListWidget* AList);
    void NameEdited(QListWidgetItem* AItem);

    k40::Tk40TemplateInsertList* FList = nullptr;
    k40::Tk40TemplateInsertList* FTempList = nullptr;
    /// The dialog's own copy of the user's templates: they change in the program only on OK.
    std::unique_ptr<k40::Tk40AufbauTemplateListList> FUserTemplateCopy;
    k40::Tk40AufbauTemplateListList* FUserTemplate = nullptr;
    k40::Tk40AufbauTemplateListList* FApplTemplate = nullptr;
    k40::Tk40AufbauTemplateList* FCurTemplateList = nullptr;
    std::unique_ptr<nlib::TNLGraphicGroup> FTempGroup;
    bool FRefreshing = false;
};

/// Copies the cells of a template into another, which is normalized.
void CopyAufbauTemplate(const k40::Tk40AufbauTemplateList& ASource, k40::Tk40AufbauTemplateList& ATarget);

} // namespace kp7
