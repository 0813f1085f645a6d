/*
 * Lets the user choose a template and edit the user's own ones on a private copy that reaches the
 * program only with SaveToData. LoadFromData makes the copy and Refresh fills both lists; each
 * list item carries the pointer of its template, and FCurTemplateList is the single choice shared
 * by the two lists. Selecting a row runs through ChooseRow to the colouring, the preview and the
 * buttons. The button handlers change the copy, call Refresh and then set the current row.
 * FRefreshing mutes the list signals while the code itself refills or clears a list.
 */
#include "kp7/frame/TdlgElementVorlagen.h"

#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/ui/TfrmGraphicView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>

namespace kp7 {

using k40::Tk40AufbauTemplateList;
using k40::Tk40AufbauTemplateListList;

// Replaces the whole content of ATarget, so source and target must be different lists: the Clear
// comes first and would empty the source too. The template's name is not copied; CopyNamedTemplate
// adds it, and bAddClick sets its own.
void CopyAufbauTemplate(const Tk40AufbauTemplateList& ASource, Tk40AufbauTemplateList& ATarget)
{
    ATarget.Clear();
    for (int32_t i = 0; i < ASource.GetCount(); ++i) {
        k40::Tk40AufbauTemplate* cell = ASource.Cell(i);
        ATarget.Add(cell->RelCol(), cell->RelRow(), cell->GetAufbauTyp(), cell->GetTitle());
    }
    ATarget.Normalize();
}

namespace {

void CopyNamedTemplate(const Tk40AufbauTemplateList& ASource, Tk40AufbauTemplateList& ATarget)
{
    CopyAufbauTemplate(ASource, ATarget);
    ATarget.SetName(const_cast<Tk40AufbauTemplateList&>(ASource).GetName());
}

QListWidget* NewList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

} // namespace

TdlgElementVorlagen::TdlgElementVorlagen(QWidget* owner) : TNLCustomDialog(owner)
{
    setObjectName(QStringLiteral("dlgElementVorlagen"));
    setWindowTitle(QStringLiteral("Aufbauelement Vorlagen"));
    setMinimumSize(600, 400);
    SetDefaultModalResult(nlib::mrOk);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    auto* userBox = new QWidget(splitter);
    auto* userColumn = new QVBoxLayout(userBox);
    userColumn->setContentsMargins(0, 0, 0, 0);
    userColumn->addWidget(new QLabel(QStringLiteral("Benutzer Vorlagen"), userBox));
    tlUserTemplates = NewList(userBox, QStringLiteral("tlUserTemplates"));
    // A double click chooses and nothing more; a name is edited by a click on the chosen row
    // or its key.
    tlUserTemplates->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    userColumn->addWidget(tlUserTemplates);
    auto* applBox = new QWidget(splitter);
    auto* applColumn = new QVBoxLayout(applBox);
    applColumn->setContentsMargins(0, 0, 0, 0);
    applColumn->addWidget(new QLabel(QStringLiteral("KORVA Vorlagen"), applBox));
    tlKORVATemplates = NewList(applBox, QStringLiteral("tlKORVATemplates"));
    applColumn->addWidget(tlKORVATemplates);
    row->addWidget(splitter, 1);

    auto* rightPanel = new QWidget(this);
    rightPanel->setObjectName(QStringLiteral("pRight"));
    rightPanel->setFixedWidth(240);
    auto* right = new QVBoxLayout(rightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(8);
    auto button = [this, right](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, right->parentWidget());
        b->setObjectName(name);
        // Without auto-default a focused button does not take the Enter key away from bOK, the
        // default button.
        b->setAutoDefault(false);
        right->addWidget(b);
        return b;
    };
    bAdd = button(QStringLiteral("bAdd"), QStringLiteral("Hinzufügen"));
    bDelete = button(QStringLiteral("bDelete"), QStringLiteral("Löschen"));
    bUp = button(QStringLiteral("bUp"), QStringLiteral("Auf"));
    bDown = button(QStringLiteral("bDown"), QStringLiteral("Ab"));
    frmGraphicView1 = new nlib::TfrmGraphicView(rightPanel, QStringLiteral("frmGraphicView1"));
    frmGraphicView1->setMinimumSize(200, 200);
    right->addWidget(frmGraphicView1, 1);
    bOK = button(QStringLiteral("bOK"), QStringLiteral("OK"));
    bOK->setDefault(true);
    bCancel = button(QStringLiteral("bCancel"), QStringLiteral("Abbrechen"));
    row->addWidget(rightPanel);

    connect(bAdd, &QPushButton::clicked, this, [this] { bAddClick(); });
    connect(bDelete, &QPushButton::clicked, this, [this] { bDeleteClick(); });
    connect(bUp, &QPushButton::clicked, this, [this] { bUpClick(); });
    connect(bDown, &QPushButton::clicked, this, [this] { bDownClick(); });
    connect(bOK, &QPushButton::clicked, this, [this] { done(nlib::mrOk); });
    connect(bCancel, &QPushButton::clicked, this, [this] { done(nlib::mrAbort); });
    for (QListWidget* list : {tlUserTemplates, tlKORVATemplates})
        // The selection chooses, not the current row: a list taking the focus makes its
        // first row current without the user choosing it.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            // Refresh and ChooseRow clear selections themselves; taken for user input, the empty
            // selection would arrive as ChooseRow(list, -1) and drop the choice.
            if (FRefreshing)
                return;
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            ChooseRow(list, chosen.isEmpty() ? -1 : list->row(chosen.first()));
        });
    connect(tlUserTemplates, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { NameEdited(item); });

    frmGraphicView1->SetDeviceMargin(nlib::TNLRect2d(8, 8, 8, 8));
    frmGraphicView1->BackgroundColor1 = nlib::TColor(0xFFFFFF);
    frmGraphicView1->BackgroundColor2 = nlib::TColor(0xFFFFFF);
    frmGraphicView1->ShowZeroPoint = false;
    frmGraphicView1->SetStyleSheet(nlib::ScreenStyleSheet());
    frmGraphicView1->EnabledMouseWheel = false;
}

TdlgElementVorlagen::~TdlgElementVorlagen()
{
    // FTempGroup is a member and is destroyed before the child widgets, which the QWidget base
    // deletes later, so the view has to let go of the group here.
    frmGraphicView1->SetGraphic(nullptr);
}

void TdlgElementVorlagen::LoadFromData()
{
    TNLCustomDialog::LoadFromData();
    FList = dynamic_cast<k40::Tk40TemplateInsertList*>(Data());
    FTempList = dynamic_cast<k40::Tk40TemplateInsertList*>(TempData());
    FUserTemplateCopy.reset();
    FUserTemplate = nullptr;
    // Without a user list in the program FUserTemplate stays null: the list is empty, bAdd is
    // disabled and SaveToData copies nothing back.
    if (Tk40AufbauTemplateListList* program = k40::TK40ApplData::UserAufbauTemplate) {
        FUserTemplateCopy = std::make_unique<Tk40AufbauTemplateListList>();
        FUserTemplate = FUserTemplateCopy.get();
        for (int32_t i = 0; i < program->GetCount(); ++i)
            CopyNamedTemplate(*program->Template(i), *static_cast<Tk40AufbauTemplateList*>(FUserTemplate->Add()));
    }
    // The delivered templates are not copied, as their items are not editable and the dialog only
    // reads them.
    FApplTemplate = k40::TK40ApplData::ApplAufbauTemplate;
    FCurTemplateList = nullptr;
    Refresh();
}

void TdlgElementVorlagen::SaveToData()
{
    // The choice points into the working copy or the delivered templates, not into the program's
    // user list, so clearing that list below does not pull it away.
    if (FList) {
        if (FCurTemplateList)
            CopyAufbauTemplate(*FCurTemplateList, *FList);
        else
            FList->Clear();
    }
    if (Tk40AufbauTemplateListList* program = k40::TK40ApplData::UserAufbauTemplate; program && FUserTemplate) {
        program->Clear();
        for (int32_t i = 0; i < FUserTemplate->GetCount(); ++i)
            CopyNamedTemplate(*FUserTemplate->Template(i), *static_cast<Tk40AufbauTemplateList*>(program->Add()));
    }
    FCurTemplateList = nullptr;
    // The user's templates are written even unchanged: the file is the dialog's outcome.
    k40::TK40ApplData::SaveUserAufbauTemplate();
}

void TdlgElementVorlagen::FinishExecute()
{
    // The view lets go of the group before it is destroyed. FUserTemplate and FCurTemplateList may
    // point into FUserTemplateCopy, so they are nulled along with it.
    frmGraphicView1->SetGraphic(nullptr);
    FTempGroup.reset();
    TNLCustomDialog::FinishExecute();
    FCurTemplateList = nullptr;
    FUserTemplate = nullptr;
    FUserTemplateCopy.reset();
    FList = nullptr;
    FTempList = nullptr;
}

// Has to follow each change to FUserTemplate, because the items hold bare template pointers in
// list order. The choice is found again by pointer and not by row, so a template inserted above it
// does not shift it; without a choice no row is made current.
void TdlgElementVorlagen::Refresh()
{
    FRefreshing = true;
    auto fill = [](QListWidget* list, Tk40AufbauTemplateListList* templates, bool editable) {
        list->clear();
        if (!templates)
            return;
        for (int32_t i = 0; i < templates->GetCount(); ++i) {
            Tk40AufbauTemplateList* t = templates->Template(i);
            auto* item = new QListWidgetItem(t->GetName(), list);
            item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(t)));
            if (editable)
                item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    };
    fill(tlUserTemplates, FUserTemplate, true);
    fill(tlKORVATemplates, FApplTemplate, false);
    for (QListWidget* list : {tlUserTemplates, tlKORVATemplates})
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->data(Qt::UserRole).value<void*>() == FCurTemplateList)
                list->setCurrentRow(r);
    FRefreshing = false;
    Paint(tlUserTemplates);
    Paint(tlKORVATemplates);
    ShowPreview();
    updButtons();
}

// Makes one row the choice for both lists. The other list is cleared under FRefreshing, as its
// signal would otherwise call this method again with -1 and undo the choice. Its current row goes
// too: with a delivered template chosen, tlUserTemplates stands at -1, so delete and move are
// disabled and bAddClick appends.
void TdlgElementVorlagen::ChooseRow(QListWidget* AList, int ARow)
{
    QListWidget* other = AList == tlUserTemplates ? tlKORVATemplates : tlUserTemplates;
    FRefreshing = true;
    other->clearSelection();
    other->setCurrentRow(-1);
    FRefreshing = false;
    QListWidgetItem* item = ARow >= 0 ? AList->item(ARow) : nullptr;
    FCurTemplateList = item ? static_cast<Tk40AufbauTemplateList*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    Paint(tlUserTemplates);
    Paint(tlKORVATemplates);
    ShowPreview();
    updButtons();
}

// Marks the choice from FCurTemplateList and not from the list's own selection state. The
// remaining rows get the normal colours back, which removes the mark of an earlier choice.
void TdlgElementVorlagen::Paint(QListWidget* AList)
{
    const QPalette p = palette();
    for (int r = 0; r < AList->count(); ++r) {
        QListWidgetItem* item = AList->item(r);
        const bool chosen = FCurTemplateList && item->data(Qt::UserRole).value<void*>() == FCurTemplateList;
        item->setBackground(chosen ? p.color(QPalette::Highlight) : p.color(QPalette::Base));
        item->setForeground(chosen ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text));
    }
}

void TdlgElementVorlagen::ShowPreview()
{
    // FTempGroup owns the graphic that GetGraphic returns, so each call replaces the previous one;
    // without a choice the view gets null.
    FTempGroup.reset(FCurTemplateList ? FCurTemplateList->GetGraphic() : nullptr);
    frmGraphicView1->SetGraphic(FTempGroup.get());
    frmGraphicView1->UpdateMain();
}

// Writes an edited name into the working copy. The signal comes for other changes of an item as
// well, such as the colours set by Paint; the text then still equals the name and is stored
// unchanged.
void TdlgElementVorlagen::NameEdited(QListWidgetItem* AItem)
{
    if (FRefreshing || !AItem)
        return;
    if (auto* t = static_cast<Tk40AufbauTemplateList*>(AItem->data(Qt::UserRole).value<void*>()))
        t->SetName(AItem->text());
}

// Goes by the current row of the user's list: with three templates, row 0 can only move down, row
// 1 both ways and row 2 only up, while -1 disables delete and both moves. Adding needs at least
// one cell in FTempList.
void TdlgElementVorlagen::updButtons()
{
    const int row = tlUserTemplates->currentRow();
    const int count = tlUserTemplates->count();
    bAdd->setEnabled(FUserTemplate && FTempList && FTempList->GetCount() >= 1);
    bDelete->setEnabled(row >= 0);
    bUp->setEnabled(row >= 1);
    bDown->setEnabled(row >= 0 && row < count - 1);
}

void TdlgElementVorlagen::bAddClick()
{
    if (!FUserTemplate || !FTempList || FTempList->GetCount() < 1)
        return;
    const int row = tlUserTemplates->currentRow();
    // The new template goes right below the current row: row 1 of three gives index 2, and no
    // current row gives index 3, the end.
    const int32_t at = row >= 0 ? row + 1 : FUserTemplate->GetCount();
    auto* t = static_cast<Tk40AufbauTemplateList*>(FUserTemplate->Insert(at));
    CopyAufbauTemplate(*FTempList, *t);
    t->SetName(QStringLiteral("Neue Vorlage"));
    Refresh();
    // FRefreshing is off again here, so the selection reaches ChooseRow and the new template
    // becomes the choice before its name opens for editing.
    tlUserTemplates->setCurrentRow(at);
    tlUserTemplates->editItem(tlUserTemplates->item(at));
}

void TdlgElementVorlagen::bDeleteClick()
{
    const int row = tlUserTemplates->currentRow();
    if (!FUserTemplate || row < 0)
        return;
    // The choice is dropped before the deletion, otherwise Refresh would go on to preview a
    // template that is no longer in the list.
    if (FCurTemplateList == FUserTemplate->Template(row))
        FCurTemplateList = nullptr;
    FUserTemplate->Delete(row);
    Refresh();
    // The row that moved up is selected next, or the new last one: deleting row 2 of three selects
    // row 1.
    if (tlUserTemplates->count() > 0)
        tlUserTemplates->setCurrentRow(std::min(row, tlUserTemplates->count() - 1));
}

void TdlgElementVorlagen::bUpClick()
{
    const int row = tlUserTemplates->currentRow();
    if (!FUserTemplate || row < 1)
        return;
    FUserTemplate->Exchange(row, row - 1);
    Refresh();
    // Refresh has rebuilt the items, so the current row is set afterwards; it follows the moved
    // template, and repeated clicks carry it further up.
    tlUserTemplates->setCurrentRow(row - 1);
}

void TdlgElementVorlagen::bDownClick()
{
    const int row = tlUserTemplates->currentRow();
    // The last row has nothing below it to change places with: row 2 of three gives 3 >= 3 and
    // returns.
    if (!FUserTemplate || row < 0 || row + 1 >= FUserTemplate->GetCount())
        return;
    FUserTemplate->Exchange(row, row + 1);
    Refresh();
    tlUserTemplates->setCurrentRow(row + 1);
}

} // namespace kp7
