/*
 * Edits the articles of the group given to SetData: a generated list in which only the amounts of
 * tagged articles can change, and a free list whose rows can be added, edited, moved and deleted.
 * The accessors fetch lists and product afresh on each call and give null when the group is
 * missing or has no module above it. An edit runs from the widget to a handler that writes to the
 * model, reports the change through PlainChange and then refreshes the rows. FillRows writes cells
 * under FFilling and a signal blocker, so its own writes do not come back as edits.
 */
#include "kp7/frame/TfrmK40AuTextArtikelProduct.h"

#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/intf/Ik40Modul.h"
#include "k40/intf/Ik40Product.h"
#include "kp7/frame/AuTextArtikelCells.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/util/ExceptionHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using k40::TK40AusschrTextArtikel;
using k40::TK40AusschrTextArtikelList;

namespace kp7 {

namespace {

constexpr int kZubehoerLeft = 12;
// Check boxes are placed by hand: three of them get their tops at 30, 60 and 90, and updZubehoer
// then makes the group box 90 + 40 = 130 high.
constexpr int kZubehoerTop = 30;
constexpr int kZubehoerStep = 30;
constexpr const char* kTagProperty = "tag";

/// One change bracket of the edited object: its document takes it as a change of its own.
void PlainChange(nlib::TNLCustomObject* AObject)
{
    // Callers may pass the result of a dynamic_cast, so null is accepted and means there is
    // nothing to report.
    if (!AObject)
        return;
    AObject->BeginUpdate();
    AObject->Change();
    AObject->EndUpdate();
}

/// A number as typed: a decimal comma or point; false for anything else.
bool ParseMenge(const QString& AText, double& AValue)
{
    // After the swap only one decimal point may remain: " 2,5 " gives 2.5, but "1.234,5" becomes
    // "1.234.5" and is refused, so thousands separators are not understood. Empty text is refused
    // as well.
    QString t = AText.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    AValue = t.toDouble(&ok);
    return ok && std::isfinite(AValue);
}

/// The editors of the article lists: only the cells the view lets edit get one; the unit of an
/// extra article is chosen from "Stück" and "m".
class ArtikelEditDelegate : public TAuTextArtikelRowNumberDelegate {
public:
    // The test for editable cells is passed in as a function, so both lists share this class while
    // each keeps its own rule. It is asked again whenever an editor is about to open.
    ArtikelEditDelegate(QTreeWidget* tree, std::function<bool(int row, int column)> editable, bool unitList)
        : TAuTextArtikelRowNumberDelegate(tree), m_editable(std::move(editable)), m_unitList(unitList)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Returning no editor is how a delegate refuses an edit. It has to do so per cell, because
        // the rows FillRows makes carry the editable flag for all their columns.
        if (!m_editable(index.row(), index.column()))
            return nullptr;
        if (m_unitList && index.column() == acME) {
            // The two entries match what colExtraMEPropertiesEditValueChanged tells apart: it
            // compares with "Stück" and takes any other text as metres.
            auto* box = new QComboBox(parent);
            box->addItems({u"Stück"_s, u"m"_s});
            return box;
        }
        return TAuTextArtikelRowNumberDelegate::createEditor(parent, option, index);
    }

private:
    std::function<bool(int, int)> m_editable;
    bool m_unitList;
};

QTreeWidget* MakeList(QWidget* parent, const QString& name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    SetupAuTextArtikelList(tree);
    // Editing starts by double click, by the edit key or by a click on a row already selected; the
    // delegate still has the last word.
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::SelectedClicked);
    return tree;
}

} // namespace

TfrmK40AuTextArtikelProduct::TfrmK40AuTextArtikelProduct(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40AuTextArtikelProduct"_s : name)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);

    gbAutoArtikel = new QGroupBox(u"Automatisch generierte Artikel"_s, this);
    gbAutoArtikel->setObjectName(u"gbAutoArtikel"_s);
    auto* autoRow = new QHBoxLayout(gbAutoArtikel);
    tlAutoArtikelList = MakeList(gbAutoArtikel, u"tlAutoArtikelList"_s);
    tlAutoArtikelList->setItemDelegate(new ArtikelEditDelegate(
        tlAutoArtikelList,
        [this](int row, int col) {
            // The list is looked up at each call instead of being captured, so the rule follows
            // the group when SetData changes it. An article with tag 0 has no amount the user
            // could set.
            TK40AusschrTextArtikelList* list = AutoArtikelList();
            return col == acMenge && list && row < list->GetCount() && list->Artikel(row)->Tag() != 0;
        },
        false));
    autoRow->addWidget(tlAutoArtikelList, 1);
    auto* side = new QVBoxLayout;
    gbZubehoer = new QGroupBox(u"Zubehör"_s, gbAutoArtikel);
    gbZubehoer->setObjectName(u"gbZubehoer"_s);
    gbZubehoer->setFixedWidth(220);
    side->addWidget(gbZubehoer);
    gbGesamt = new QGroupBox(u"Gesamt"_s, gbAutoArtikel);
    gbGesamt->setObjectName(u"gbGesamt"_s);
    gbGesamt->setFixedWidth(220);
    auto* gesamt = new QHBoxLayout(gbGesamt);
    gesamt->addWidget(new QLabel(u"Anzahl"_s, gbGesamt));
    eAnzahl = new QSpinBox(gbGesamt);
    eAnzahl->setObjectName(u"eAnzahl"_s);
    // Raising the minimum to 1 moves the box off its initial 0 and emits valueChanged. The handler
    // is connected only further down, so this first change reaches nobody.
    eAnzahl->setRange(1, 99);
    gesamt->addWidget(eAnzahl, 1);
    side->addWidget(gbGesamt);
    side->addStretch(1);
    autoRow->addLayout(side);
    column->addWidget(gbAutoArtikel, 1);

    gbExtraArtikel = new QGroupBox(u"Zusätzliche Artikel"_s, this);
    gbExtraArtikel->setObjectName(u"gbExtraArtikel"_s);
    auto* extraRow = new QHBoxLayout(gbExtraArtikel);
    tlExtraArtikelList = MakeList(gbExtraArtikel, u"tlExtraArtikelList"_s);
    // In the free list every column but the row number can be edited, whatever the article's tag.
    tlExtraArtikelList->setItemDelegate(
        new ArtikelEditDelegate(tlExtraArtikelList, [](int, int col) { return col != acNr; }, true));
    extraRow->addWidget(tlExtraArtikelList, 1);
    auto* buttons = new QVBoxLayout;
    bAdd = new QPushButton(u"Hinzufügen"_s, gbExtraArtikel);
    bDelete = new QPushButton(u"Löschen"_s, gbExtraArtikel);
    bMoveUp = new QPushButton(u"Auf"_s, gbExtraArtikel);
    bMoveDown = new QPushButton(u"Ab"_s, gbExtraArtikel);
    for (QPushButton* b : {bAdd, bDelete, bMoveUp, bMoveDown}) {
        b->setFixedWidth(100);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    extraRow->addLayout(buttons);
    column->addWidget(gbExtraArtikel, 1);

    // The handlers are connected once all widgets exist, so none of them can run on a half-built
    // frame.
    QObject::connect(eAnzahl, &QSpinBox::valueChanged, this, nlib::Guarded([this](int v) { eAnzahlPropertiesChange(v); }));
    QObject::connect(bAdd, &QPushButton::clicked, this, nlib::Guarded([this] { bAddClick(); }));
    QObject::connect(bDelete, &QPushButton::clicked, this, nlib::Guarded([this] { bDeleteClick(); }));
    QObject::connect(bMoveUp, &QPushButton::clicked, this, nlib::Guarded([this] { bMoveUpClick(); }));
    QObject::connect(bMoveDown, &QPushButton::clicked, this, nlib::Guarded([this] { bMoveDownClick(); }));
    for (QTreeWidget* tree : {tlAutoArtikelList, tlExtraArtikelList})
        QObject::connect(tree, &QTreeWidget::itemChanged, this,
                         nlib::Guarded([this, tree](QTreeWidgetItem* item, int col) { ItemChanged(tree, item, col); }));

    // These cover the refresh methods this class hands to Upd and PostUpd.
    RegisterUpd(&TfrmK40AuTextArtikelProduct::updZubehoer, 0);
    RegisterUpd(&TfrmK40AuTextArtikelProduct::updAutoList, 0);
    RegisterUpd(&TfrmK40AuTextArtikelProduct::updExtraList, 0);
    RegisterUpd(&TfrmK40AuTextArtikelProduct::updAutoRows, 0);
    RegisterUpd(&TfrmK40AuTextArtikelProduct::updExtraRows, 0);
    RegisterUpd(&TfrmK40AuTextArtikelProduct::updNone, 0);
}

TfrmK40AuTextArtikelProduct::~TfrmK40AuTextArtikelProduct() = default;

void TfrmK40AuTextArtikelProduct::SetData(nlib::TObject* data)
{
    // Any object other than the expected group counts as none; both lists then come out empty and
    // the accessory box is hidden.
    FGrp = dynamic_cast<k40::TK40AusschreibungstextGrp*>(data);
    TNLCustomFrame::SetData(FGrp);
    k40::Ik40Product* product = Product();
    // FAnzahl has to be set before the refresh, because FillRows multiplies the generated amounts
    // by it. The product is reached through FGrp, so FGrp comes first.
    FAnzahl = FGrp && product ? product->GetAnzahl() : 0;
    UpdateMain();
}

k40::TK40AusschrTextArtikelGrp* TfrmK40AuTextArtikelProduct::ArtikelGrp() const
{
    // The group's articles are asked for only when it sits below a module; a group outside one is
    // treated like no group at all. Product applies the same condition.
    return FGrp && FGrp->FindParentIntfOrNil<k40::Ik40Modul>() ? FGrp->ArtikelGrp() : nullptr;
}

TK40AusschrTextArtikelList* TfrmK40AuTextArtikelProduct::AutoArtikelList() const
{
    k40::TK40AusschrTextArtikelGrp* grp = ArtikelGrp();
    return grp ? grp->AutoArtikelList() : nullptr;
}

TK40AusschrTextArtikelList* TfrmK40AuTextArtikelProduct::ExtraArtikelList() const
{
    k40::TK40AusschrTextArtikelGrp* grp = ArtikelGrp();
    return grp ? grp->ExtraArtikelList() : nullptr;
}

k40::Ik40Product* TfrmK40AuTextArtikelProduct::Product() const
{
    return FGrp && FGrp->FindParentIntfOrNil<k40::Ik40Modul>() ? FGrp->Product() : nullptr;
}

void TfrmK40AuTextArtikelProduct::updMain()
{
    TNLCustomFrame::updMain();
    // The two lists are refilled completely here; the lighter row refreshes are kept for single
    // edits.
    Upd(&TfrmK40AuTextArtikelProduct::updZubehoer, &TfrmK40AuTextArtikelProduct::updAutoList,
        &TfrmK40AuTextArtikelProduct::updExtraList);
}

void TfrmK40AuTextArtikelProduct::updZubehoer()
{
    // The boxes of the last refresh go first, even when no group is set, so none stays behind with
    // an old tag. Only direct children are taken.
    qDeleteAll(gbZubehoer->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly));
    int top = -1;
    if (k40::TK40AusschrTextArtikelGrp* grp = ArtikelGrp()) {
        if (k40::Ik40Product* product = Product()) {
            // Showing the stored count must not look like input: without the blocker, setValue
            // would call eAnzahlPropertiesChange.
            const QSignalBlocker blocker(eAnzahl);
            eAnzahl->setValue(product->GetAnzahl());
        }
        int position = 0;
        grp->IterateAUTextZubehoerRec([&](k40::TK40AUTextZubehoerRec* ARec) {
            auto* box = new QCheckBox(ARec->GetName(), gbZubehoer);
            // The top of the last box is kept for sizing the group box. It stays -1 when there is
            // no record, and this hides the group box below.
            top = kZubehoerTop + kZubehoerStep * position++;
            box->move(kZubehoerLeft, top);
            box->setAttribute(Qt::WA_TranslucentBackground);
            box->setEnabled(ARec->FEnabled);
            box->setChecked(ARec->FActive);
            // The tag ties the box to its record, so ZubehoerChange needs no pointer to a record
            // that may be gone by then.
            box->setProperty(kTagProperty, ARec->FTag);
            box->adjustSize();
            // A child added to a parent that is already visible stays hidden until it is shown
            // itself.
            box->show();
            // The connection comes after setChecked, so setting the stored state does not count as
            // a click.
            QObject::connect(box, &QCheckBox::toggled, this, nlib::Guarded([this, box] { ZubehoerChange(box); }));
        });
    }
    gbZubehoer->setVisible(top >= 0);
    if (top >= 0)
        gbZubehoer->setFixedHeight(top + 40);
}

void TfrmK40AuTextArtikelProduct::ZubehoerChange(QCheckBox* ABox)
{
    if (!Active())
        return;
    k40::TK40AusschrTextArtikelGrp* grp = ArtikelGrp();
    grp->SetZubehoerActive(ABox->property(kTagProperty).toInt(), ABox->isChecked());
    // Execute runs after the new state is set, and the list is refilled after Execute, so the
    // refill reads the group as it stands then.
    grp->Execute();
    PlainChange(grp);
    // Only the article list is refreshed. updZubehoer would delete the very box whose toggled
    // signal is still being handled.
    Upd(&TfrmK40AuTextArtikelProduct::updAutoList);
}

void TfrmK40AuTextArtikelProduct::eAnzahlPropertiesChange(int AValue)
{
    k40::Ik40Product* product = Product();
    // Changes that arrive while the frame is updating are not the user's and must not be written
    // back to the product.
    if (!product || IsUpdating())
        return;
    // The copy must be current before updAutoRows runs: an article with an amount of 2 shows 6 at
    // a count of 3 and 8 at a count of 4.
    FAnzahl = AValue;
    product->SetAnzahl(AValue);
    // The product is known here only by its interface; should the cast fail, PlainChange gets null
    // and does nothing.
    PlainChange(dynamic_cast<nlib::TNLCustomObject*>(product));
    Upd(&TfrmK40AuTextArtikelProduct::updAutoRows);
}

void TfrmK40AuTextArtikelProduct::FillRows(QTreeWidget* ATree, TK40AusschrTextArtikelList* AList, bool AAuto,
                                           bool ARefill)
{
    // The flag makes ItemChanged return at once, and the blocker keeps the tree from emitting at
    // all while cells are written.
    FFilling = true;
    const QSignalBlocker blocker(ATree);
    ATree->setUpdatesEnabled(false);
    // Clearing also drops the current row, so callers that want to keep the focus must set it
    // again afterwards or pass ARefill as false.
    if (ARefill || !AList)
        ATree->clear();
    const int count = AList ? AList->GetCount() : 0;
    // Surplus rows are taken from the end: with 5 rows and 3 articles, rows 4 and 3 go and the
    // others keep their index. takeTopLevelItem hands over ownership, hence the delete.
    while (ATree->topLevelItemCount() > count)
        delete ATree->takeTopLevelItem(ATree->topLevelItemCount() - 1);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* row = ATree->topLevelItem(i);
        // Existing rows are reused and only missing ones are made, so without a refill the current
        // row and the scroll position can survive.
        if (!row) {
            row = new QTreeWidgetItem;
            // Tree items are not editable by default; the flag opens the whole row and the
            // delegate narrows it down again.
            row->setFlags(row->flags() | Qt::ItemIsEditable);
            ATree->addTopLevelItem(row);
        }
        TK40AusschrTextArtikel* a = AList->Artikel(i);
        // Only generated amounts are multiplied by the count; extra articles show theirs as
        // stored.
        SetAuTextArtikelRow(row, i + 1, AAuto ? a->Menge() * FAnzahl : a->Menge(), a);
        for (int col = acMenge; col <= acArtikelNr; ++col) {
            // The colour marks the cells that can be edited, so this condition must stay in step
            // with the rule given to the generated list's delegate in the constructor.
            const bool content = AAuto ? col == acMenge && a->Tag() != 0 : true;
            row->setBackground(col, content ? sContentColor() : sReadOnlyColor());
            row->setForeground(col, QColor(Qt::black));
        }
    }
    ATree->setUpdatesEnabled(true);
    FFilling = false;
}

// The list variants rebuild all rows and suit changes in which articles there are; the row
// variants below rewrite the existing rows after a change of values.
void TfrmK40AuTextArtikelProduct::updAutoList() { FillRows(tlAutoArtikelList, AutoArtikelList(), true, true); }

void TfrmK40AuTextArtikelProduct::updExtraList() { FillRows(tlExtraArtikelList, ExtraArtikelList(), false, true); }

void TfrmK40AuTextArtikelProduct::updAutoRows() { FillRows(tlAutoArtikelList, AutoArtikelList(), true, false); }

void TfrmK40AuTextArtikelProduct::updExtraRows() { FillRows(tlExtraArtikelList, ExtraArtikelList(), false, false); }

void TfrmK40AuTextArtikelProduct::ItemChanged(QTreeWidget* ATree, QTreeWidgetItem* AItem, int AColumn)
{
    if (FFilling)
        return;
    // A row's index equals its article's index in the list, since FillRows adds them in the same
    // order. The handlers find the article by this index.
    const int row = ATree->indexOfTopLevelItem(AItem);
    const QString text = AItem->text(AColumn);
    if (ATree == tlAutoArtikelList) {
        if (AColumn == acMenge)
            colAutoMengePropertiesEditValueChanged(row, text);
        return;
    }
    switch (AColumn) {
    case acMenge: colExtraMengePropertiesEditValueChanged(row, text); break;
    case acME: colExtraMEPropertiesEditValueChanged(row, text); break;
    case acBeschreibung: colExtraBeschreibungPropertiesEditValueChanged(row, text); break;
    case acArtikelNr: colExtraArtikelNrPropertiesEditValueChanged(row, text); break;
    default: break;
    }
}

void TfrmK40AuTextArtikelProduct::colAutoMengePropertiesEditValueChanged(int ARow, const QString& AValue)
{
    if (!Active())
        return;
    TK40AusschrTextArtikelList* list = AutoArtikelList();
    if (ARow < 0 || ARow >= list->GetCount())
        return;
    const int32_t tag = list->Artikel(ARow)->Tag();
    k40::TK40AusschrTextArtikelGrp* grp = ArtikelGrp();
    double value = 0;
    if (tag != 0) {
        // An emptied cell hands the amount back to the automatic calculation; a number fixes it.
        if (AValue.trimmed().isEmpty())
            grp->SetZubehoerAmountAutoMode(tag, true);
        else if (ParseMenge(AValue, value))
            grp->SetZubehoerAmount(tag, int32_t(std::nearbyint(value)));
        PlainChange(grp);
    }
    // After the editor has gone: the rows show what the group made of it.
    PostUpd(&TfrmK40AuTextArtikelProduct::updAutoRows);
}

TK40AusschrTextArtikel* TfrmK40AuTextArtikelProduct::ExtraArtikel(int ARow) const
{
    TK40AusschrTextArtikelList* list = ExtraArtikelList();
    // A row outside the list or a missing list gives null, which the edit handlers take as a
    // reason to leave.
    return list && ARow >= 0 && ARow < list->GetCount() ? list->Artikel(ARow) : nullptr;
}

void TfrmK40AuTextArtikelProduct::colExtraMengePropertiesEditValueChanged(int ARow, const QString& AValue)
{
    TK40AusschrTextArtikel* a = EditActive() ? ExtraArtikel(ARow) : nullptr;
    if (!a)
        return;
    double value = 0;
    if (ParseMenge(AValue, value)) {
        // The whole amount goes into the size with a count of 1, so fractions are kept: "2,5" is
        // stored as 1 and 2.5.
        a->SetAnzahl(1);
        a->SetGroesse(value);
        PlainChange(a);
    }
    // The refresh also runs after text that is no number, so the cell returns to the stored
    // amount.
    PostUpd(&TfrmK40AuTextArtikelProduct::updExtraRows);
}

void TfrmK40AuTextArtikelProduct::colExtraMEPropertiesEditValueChanged(int ARow, const QString& AValue)
{
    TK40AusschrTextArtikel* a = EditActive() ? ExtraArtikel(ARow) : nullptr;
    if (!a)
        return;
    // Case does not matter for "Stück"; all other text, an empty one included, means metres.
    a->SetMengenEinheit(AValue.compare(u"Stück"_s, Qt::CaseInsensitive) == 0 ? tdb40::Tk40AuTxtMengenEinheit::Stueck
                                                                              : tdb40::Tk40AuTxtMengenEinheit::M);
    PlainChange(a);
    PostUpd(&TfrmK40AuTextArtikelProduct::updExtraRows);
}

void TfrmK40AuTextArtikelProduct::colExtraBeschreibungPropertiesEditValueChanged(int ARow, const QString& AValue)
{
    TK40AusschrTextArtikel* a = EditActive() ? ExtraArtikel(ARow) : nullptr;
    if (!a)
        return;
    // The one description cell feeds three fields, so an edit replaces the name, the long text and
    // the short text together.
    a->SetBezeichnung(AValue);
    a->SetAuTxtLang(AValue);
    a->SetAuTxtKurz(AValue);
    PlainChange(a);
    PostUpd(&TfrmK40AuTextArtikelProduct::updExtraRows);
}

void TfrmK40AuTextArtikelProduct::colExtraArtikelNrPropertiesEditValueChanged(int ARow, const QString& AValue)
{
    TK40AusschrTextArtikel* a = EditActive() ? ExtraArtikel(ARow) : nullptr;
    if (!a)
        return;
    a->SetArtikelNr(AValue);
    PlainChange(a);
    PostUpd(&TfrmK40AuTextArtikelProduct::updExtraRows);
}

void TfrmK40AuTextArtikelProduct::FocusRow(QTreeWidget* ATree, int ARow)
{
    // An index outside the tree finds no item and leaves the current row alone, so callers may
    // pass -1 for an empty list.
    if (QTreeWidgetItem* item = ATree->topLevelItem(ARow))
        ATree->setCurrentItem(item);
}

void TfrmK40AuTextArtikelProduct::bAddClick()
{
    TK40AusschrTextArtikelList* list = EditActive() ? ExtraArtikelList() : nullptr;
    if (!list)
        return;
    QTreeWidgetItem* focused = tlExtraArtikelList->currentItem();
    // The new article goes right below the current row, or to the end when there is none: with row
    // 1 current it is inserted at 2.
    const int index = focused ? tlExtraArtikelList->indexOfTopLevelItem(focused) + 1 : list->GetCount();
    list->Insert(index, &nlib::TypeOf<TK40AusschrTextArtikel>());
    PlainChange(list);
    // The refill is called directly, not posted, because the row focused next has to exist by
    // then.
    updExtraList();
    FocusRow(tlExtraArtikelList, index);
}

void TfrmK40AuTextArtikelProduct::bDeleteClick()
{
    TK40AusschrTextArtikelList* list = EditActive() ? ExtraArtikelList() : nullptr;
    QTreeWidgetItem* focused = tlExtraArtikelList->currentItem();
    if (!list || !focused)
        return;
    const int index = tlExtraArtikelList->indexOfTopLevelItem(focused);
    if (index < 0 || index >= list->GetCount())
        return;
    list->Delete(index);
    PlainChange(list);
    updExtraList();
    // The focus stays at the same index, which now holds the next article. After deleting the last
    // of 3 it moves from 2 to 1, and after deleting the only one it becomes -1 and focuses
    // nothing.
    FocusRow(tlExtraArtikelList, std::min(index, list->GetCount() - 1));
}

void TfrmK40AuTextArtikelProduct::bMoveUpClick()
{
    TK40AusschrTextArtikelList* list = EditActive() ? ExtraArtikelList() : nullptr;
    QTreeWidgetItem* focused = tlExtraArtikelList->currentItem();
    if (!list || !focused)
        return;
    const int index = tlExtraArtikelList->indexOfTopLevelItem(focused);
    // Testing for less than 1 stops both the first row, which has nothing above it, and the -1 of
    // an item that is not top level.
    if (index < 1 || index >= list->GetCount())
        return;
    list->Exchange(index, index - 1);
    PlainChange(list);
    updExtraList();
    // The refill drops the current row, so the focus is set on the moved article; pressing the
    // button again moves the same one further.
    FocusRow(tlExtraArtikelList, index - 1);
}

void TfrmK40AuTextArtikelProduct::bMoveDownClick()
{
    TK40AusschrTextArtikelList* list = EditActive() ? ExtraArtikelList() : nullptr;
    QTreeWidgetItem* focused = tlExtraArtikelList->currentItem();
    if (!list || !focused)
        return;
    const int index = tlExtraArtikelList->indexOfTopLevelItem(focused);
    // The last row has no neighbour below: with 3 articles index 2 gives 2 + 1 = 3 and the move is
    // refused.
    if (index < 0 || index + 1 >= list->GetCount())
        return;
    list->Exchange(index, index + 1);
    PlainChange(list);
    updExtraList();
    FocusRow(tlExtraArtikelList, index + 1);
}

} // namespace kp7
