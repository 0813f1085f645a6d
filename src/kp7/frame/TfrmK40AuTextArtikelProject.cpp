/*
 * Fills a read-only tree with the tender-text articles of one project. SetData keeps the project
 * and asks for an update, updMain passes this on to updArtikelList, and that method clears the
 * tree and builds one new row for each article the project hands out. Nothing here writes to the
 * model.
 */
#include "kp7/frame/TfrmK40AuTextArtikelProject.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/product/Tk40Product.h"
#include "kp7/frame/AuTextArtikelCells.h"

#include <QGroupBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kp7 {

TfrmK40AuTextArtikelProject::TfrmK40AuTextArtikelProject(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40AuTextArtikelProject"_s : name)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    gbArtikelList = new QGroupBox(u"Artikelliste"_s, this);
    gbArtikelList->setObjectName(u"gbArtikelList"_s);
    auto* inner = new QVBoxLayout(gbArtikelList);
    tlArtikelList = new QTreeWidget(gbArtikelList);
    tlArtikelList->setObjectName(u"tlArtikelList"_s);
    SetupAuTextArtikelList(tlArtikelList);
    tlArtikelList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    inner->addWidget(tlArtikelList);
    column->addWidget(gbArtikelList);
    RegisterUpd(&TfrmK40AuTextArtikelProject::updArtikelList, 0);
}

void TfrmK40AuTextArtikelProject::SetData(nlib::TObject* data)
{
    FProject = dynamic_cast<k40::Tk40Project*>(data);
    // The base class gets the cast pointer, so an object of another class reaches it as null and
    // the list ends up empty.
    TNLCustomFrame::SetData(FProject);
    UpdateMain();
}

void TfrmK40AuTextArtikelProject::updMain()
{
    TNLCustomFrame::updMain();
    Upd(&TfrmK40AuTextArtikelProject::updArtikelList);
}

void TfrmK40AuTextArtikelProject::updArtikelList()
{
    tlArtikelList->setUpdatesEnabled(false);
    tlArtikelList->clear();
    if (FProject) {
        QList<QTreeWidgetItem*> rows;
        // An article stands once in the model but is needed for each identical product: a Menge of
        // 3 in a module whose product has GetAnzahl 4 shows as 12. Without a module or product the
        // factor is 1.
        FProject->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* AArtikel, bool&) {
            auto* modul = AArtikel->FindParentOrNil<k40::Tk40Modul>();
            k40::Tk40Product* product = modul ? modul->Product() : nullptr;
            const int32_t anzahl = product ? product->GetAnzahl() : 1;
            auto* row = new QTreeWidgetItem;
            // Index 0 is shown as position 1.
            SetAuTextArtikelRow(row, AArtikel->Index() + 1, AArtikel->Menge() * anzahl, AArtikel);
            rows << row;
        });
        tlArtikelList->addTopLevelItems(rows);
    }
    tlArtikelList->setUpdatesEnabled(true);
}

} // namespace kp7
