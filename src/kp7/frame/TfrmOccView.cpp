/*
 * Shows a module's 3-D document together with a ribbon bar and exports that document to a file.
 * SetData stores the module and runs updMain, which merges or unmerges the bar and then requests
 * updOcc and updView. Product and document are looked up from the module at each use, so the
 * module is the only model state kept here. An export runs from the product's name through the
 * save dialog and ExportTarget to the document's Save.
 */
#include "kp7/frame/TfrmOccView.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/product/Tk40Product.h"
#include "kp7/frame/TdlgMemo.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occui/TOCC_Window.h"
#include "nlib/occui/TOccFrame.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlib::TNLBarItem;
using nlib::TNLBarItemKind;

namespace kp7 {

// OnExecute replaces the file dialog completely. It has to leave its answer in FileName and
// FileTypeIndex, because bExportClick reads both after a true result.
bool TOccFileSaveDialog::Execute()
{
    if (OnExecute)
        return OnExecute(*this);
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons, true);
    QStringList filters;
    for (const TFileType& type : FileTypes)
        filters << type.DisplayName + u" ("_s + type.FileMask + u')';
    dialog.setNameFilters(filters);
    // The index counts from 1, so 2 selects filters[1]; a value outside the list leaves the
    // dialog's own preselection.
    if (FileTypeIndex >= 1 && FileTypeIndex <= filters.size())
        dialog.selectNameFilter(filters[FileTypeIndex - 1]);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().first();
    // indexOf gives -1 for an unknown filter, which becomes 0, the value for "no type" that
    // bExportClick turns away.
    FileTypeIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

TfrmOccView::TfrmOccView(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmOccView"_s : name),
      dxBarManager1(std::make_unique<nlib::TNLBarManager>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    OccFrame1 = new nlib::TOccFrame(this, u"OccFrame1"_s);
    layout->addWidget(OccFrame1, 1);

    nlib::TNLBarManager& bm = *dxBarManager1;
    bm.Owner = this;
    bm.LargeImages = OccFrame1->cxImageList1;
    bm.Images = OccFrame1->cxImageList1;
    barMain = bm.AddBar(u"barMain"_s, u"3D Ansicht"_s);
    // Each view button takes its caption and image index from an action of the 3-D frame and
    // merely triggers that action, so the view change itself stays in OccFrame1. The actions' data
    // are used as indexes into cxImageList1, which is why the bar manager was given that same
    // list.
    auto bindAction = [&](const QString& AName, QAction* AAction) {
        TNLBarItem* item = bm.AddItem(TNLBarItemKind::LargeButton, AName, AAction->text());
        item->SetLargeImageIndex(AAction->data().toInt());
        item->OnClick = [AAction](TNLBarItem*) { AAction->trigger(); };
        barMain->AddLink(item);
        return item;
    };
    b3DViewHome = bindAction(u"b3DViewHome"_s, OccFrame1->aHomeView);
    b3DViewFront = bindAction(u"b3DViewFront"_s, OccFrame1->aFrontView);
    b3DViewBehind = bindAction(u"b3DViewBehind"_s, OccFrame1->aBehindView);
    b3DViewAbove = bindAction(u"b3DViewAbove"_s, OccFrame1->aAboveView);
    b3DViewUnder = bindAction(u"b3DViewUnder"_s, OccFrame1->aUnderView);
    b3DViewLeft = bindAction(u"b3DViewLeft"_s, OccFrame1->aLeftView);
    b3DViewRight = bindAction(u"b3DViewRight"_s, OccFrame1->aRightView);
    b3DViewZoomAll = bindAction(u"b3DViewZoomAll"_s, OccFrame1->aZoomAllView);
    b3DViewZoomAll->SetCaption(u"Einpassen"_s);
    b3DViewZoomAll->SetHint(u"Einpassen"_s);
    bExport = bm.AddItem(TNLBarItemKind::LargeButton, u"bExport"_s, u"Export"_s);
    bInfo = bm.AddItem(TNLBarItemKind::LargeButton, u"bInfo"_s, u"Info"_s);
    barMain->AddLink(bExport, true);
    barMain->AddLink(bInfo);
    bExport->OnClick = [this](TNLBarItem*) { bExportClick(); };
    bInfo->OnClick = [this](TNLBarItem*) { bInfoClick(); };

    FileSaveDialog1.FileTypes = {{u"Step"_s, u"*.step"_s}, {u"Iges"_s, u"*.iges"_s}, {u"STL"_s, u"*.stl"_s},
                                 {u"Vrml"_s, u"*.vrml"_s}};

    // updMain requests these two by method pointer, so they are registered here, before a SetData
    // can run.
    RegisterUpd(&TfrmOccView::updOcc, 0);
    RegisterUpd(&TfrmOccView::updView, 0);
    FChildBarHandler = std::make_unique<nlib::TNLChildBarHandler>(dxBarManager1.get());
    FChildBarHandler->Register(u"barMain"_s, u"Ansicht"_s, u"3D-Ansicht"_s, true);
}

// The handler was built on a raw pointer to dxBarManager1, so it goes while the manager is still
// alive.
TfrmOccView::~TfrmOccView() { FChildBarHandler.reset(); }

void TfrmOccView::SetData(nlib::TObject* data)
{
    // A failed cast leaves null, and the base class also gets this result rather than the object
    // passed in.
    FModul = dynamic_cast<k40::Tk40Modul*>(data);
    TNLCustomFrame::SetData(FModul);
    UpdateMain();
}

k40::Tk40Product* TfrmOccView::GetProduct() const { return FModul ? FModul->Product() : nullptr; }

nlib::TOCC_Document* TfrmOccView::GetDocument() const
{
    k40::Tk40Product* product = GetProduct();
    return product ? product->GetGraphic3D() : nullptr;
}

void TfrmOccView::updMain()
{
    TNLCustomFrame::updMain();
    if (FModul)
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
    Upd(&TfrmOccView::updOcc, &TfrmOccView::updView);
}

void TfrmOccView::updOcc()
{
    if (!OccFrame1->occWindow())
        return;
    OccFrame1->SetData(GetDocument());
    OccFrame1->updMain();
}

void TfrmOccView::updView()
{
    nlib::TOCC_Window* window = OccFrame1->occWindow();
    if (!window)
        return;
    window->AxoView();
    window->ZoomAllView();
}

// The sign is removed before trimming, so that a blank behind a leading sign goes too: " Ø 80 Rohr
// " ends as "80 Rohr". Inner blanks stay, and a name of blanks alone becomes empty.
QString TfrmOccView::ExportFileName(const QString& AProductName)
{
    QString name = AProductName;
    name.remove(u'Ø');
    // Blanks and control characters at both ends, as the system's trim takes them.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name[first].unicode() <= 32)
        ++first;
    while (last > first && name[last - 1].unicode() <= 32)
        --last;
    return name.mid(first, last - first);
}

QString TfrmOccView::ExportTarget(const TOccFileSaveDialog& ADialog)
{
    const QFileInfo info(ADialog.FileName);
    const QString suffix = info.suffix();
    QString ext = suffix.isEmpty() ? QString() : u'.' + suffix;
    bool listed = false;
    if (!ext.isEmpty())
        for (const TOccFileSaveDialog::TFileType& type : ADialog.FileTypes)
            if (u'*' + ext == type.FileMask)
                listed = true;
    if (!listed)
        ext = ADialog.FileTypes[size_t(ADialog.FileTypeIndex - 1)].FileMask.mid(1);
    QString base = ADialog.FileName;
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    return base + ext;
}

void TfrmOccView::bExportClick()
{
    nlib::TOCC_Document* document = GetDocument();
    k40::Tk40Product* product = GetProduct();
    if (!document || !product)
        return;
    FileSaveDialog1.FileName = ExportFileName(product->GetName());
    if (!FileSaveDialog1.Execute())
        return;
    if (FileSaveDialog1.FileTypeIndex < 1 || FileSaveDialog1.FileTypeIndex > int(FileSaveDialog1.FileTypes.size()))
        return;
    const QString target = ExportTarget(FileSaveDialog1);
    nlib::UserInterface().BeginWaitCursor();
    // Ends the wait cursor on leaving the function, also when Save throws.
    struct Restore {
        ~Restore() { nlib::UserInterface().EndWaitCursor(); }
    } restore;
    document->Save(target);
}

void TfrmOccView::bInfoClick()
{
    if (!GetProduct() || !GetDocument())
        return;
    TdlgMemo* memo = TdlgMemo::dlgMemo();
    memo->setWindowTitle(u"3D-Graphic Info"_s);
    memo->Memo1->clear();
    // Without a proxy the memo still opens, but empty.
    if (nlib::TOCC_Proxy* proxy = nlib::OccProxy())
        memo->Memo1->setPlainText(proxy->DiagnosticInformation().ToStringList().join(u'\n'));
    memo->ShowModal();
}

} // namespace kp7
