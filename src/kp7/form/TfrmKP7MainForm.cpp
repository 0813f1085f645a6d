/*
 * Draws the nodes of the project tree as two-line cards, edits a node's designation in place, and
 * keeps the window title, one status panel and the welcome page's logos up to date. CardOf is the
 * shared reading step: painting, filling the editor and the check before a rename use it, so a
 * node can be renamed exactly when its card is valid. An edit runs from Umbenennen1Click through
 * the delegate's setEditorData and setModelData to tlProjectEdited, which writes to the project
 * data or the module. The tree item's own text is not changed on that path.
 */
#include "kp7/form/TfrmKP7MainForm.h"

#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/TK40FileHandler.h"
#include "kp7/data/TKP7FileHandler.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/util/ExceptionHandler.h"
#include "tdb40/TDB40File.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

namespace {

/// Draws the nodes as cards and hands an edit to the form instead of the item's text.
class TProjectCardDelegate : public QStyledItemDelegate {
public:
    TProjectCardDelegate(TfrmKP7MainForm* form, QTreeWidget* tree) : QStyledItemDelegate(tree), m_form(form), m_tree(tree) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QTreeWidgetItem* node = ItemOf(index);
        // Qt calls the delegate from its own event processing, which exceptions must not cross, so
        // the form's code runs inside GuardedCall.
        GuardedCall([&] { m_form->tlProjectCustomDrawDataCell(*painter, option, node); });
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height is fixed because tlProjectCustomDrawDataCell places its lines at fixed
        // offsets: the name's rectangle ends 38 pixels below the top of the cell.
        return {QStyledItemDelegate::sizeHint(option, index).width(), 40};
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The editor starts with the designation itself, so a card that shows the request to enter
        // one opens with an empty line.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(TfrmKP7MainForm::CardOf(ItemOf(index)).Value);
    }
    // The model argument stays unused: the edit goes to the form, which stores it in the object
    // behind the node.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* node = ItemOf(index);
        const QString text = line ? line->text() : QString();
        GuardedCall([&] { m_form->tlProjectEdited(node, text); });
    }

private:
    QTreeWidgetItem* ItemOf(const QModelIndex& index) const
    {
        // The tree's own index-to-item mapping: walk from the top.
        if (!index.isValid())
            return nullptr;
        // The recursion ends at a top-level index, whose parent is invalid. For row 2 below
        // top-level row 0 it yields topLevelItem(0)->child(2).
        QTreeWidgetItem* parent = index.parent().isValid() ? ItemOf(index.parent()) : nullptr;
        return parent ? parent->child(index.row()) : m_tree->topLevelItem(index.row());
    }
    TfrmKP7MainForm* m_form;
    QTreeWidget* m_tree;
};

QPixmap Logo(const QString& text, const QColor& color, const QColor& accent)
{
    // The 3:1 shape matters to pWellcomeResize, which derives a label's width from the proportions
    // of its pixmap.
    QPixmap pixmap(360, 120);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(4, 24, 72, 72), 12, 12);
    p.setBrush(Qt::white);
    // The bars start at y 38, 54 and 70 and are 6 high, so they stay inside the square, which
    // spans y 24 to 96.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(18, 38 + i * 16, 44, 6));
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(52);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(92, 0, 268, 120), Qt::AlignLeft | Qt::AlignVCenter, text);
    return pixmap;
}

} // namespace

QString TfrmKP7MainForm::TitleText() { return u"KORplan 7.0 - Planung von Verteilern und hydraulischen Weichen"_s; }

TfrmKP7MainForm::TfrmKP7MainForm(QWidget* parent) : TfrmK40MainForm(parent)
{
    setObjectName(u"frmKP7MainForm"_s);
    dxRibbon1()->SetTabVisible(rtabService, false);
    // setItemDelegate does not take ownership; the delegate is freed with the tree because the
    // tree is its parent.
    tlProject->setItemDelegate(new TProjectCardDelegate(this, tlProject));
    // Holds because the delegate reports the same height for every node; a varying sizeHint would
    // need this switched off.
    tlProject->setUniformRowHeights(true);
    // Neither a double click nor a key opens an editor. Editing starts through the explicit
    // editItem call in Umbenennen1Click.
    tlProject->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pmProject = new QMenu(tlProject);
    pmProject->setObjectName(u"pmProject"_s);
    QAction* rename = pmProject->addAction(u"Umbenennen"_s);
    rename->setObjectName(u"Umbenennen1"_s);
    QObject::connect(rename, &QAction::triggered, this, Guarded([this] { Umbenennen1Click(); }));
    tlProject->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal reports the position in viewport coordinates, so it is the viewport that maps it
    // to the screen.
    QObject::connect(tlProject, &QWidget::customContextMenuRequested, this,
                     Guarded([this](const QPoint& pos) { pmProject->popup(tlProject->viewport()->mapToGlobal(pos)); }));

    iApplLogo = new QLabel(pWellcome);
    iApplLogo->setObjectName(u"iApplLogo"_s);
    iApplLogo->setScaledContents(true);
    iApplLogo->setPixmap(Logo(u"KORplan 7"_s, QColor(0x2B, 0x57, 0x9A), QColor(0xC0, 0x30, 0x30)));
    iQuorvanLogo->setPixmap(Logo(u"KORVA"_s, QColor(0x40, 0x40, 0x40), QColor(0x2B, 0x57, 0x9A)));
    cxImage1 = new QLabel(pWellcome);
    cxImage1->setObjectName(u"cxImage1"_s);
    // pWellcomeResize stretches this label across the area above the info caption, so it goes to
    // the bottom of the stacking order and does not cover its siblings.
    cxImage1->lower();
    setWindowTitle(TitleText());
}

TfrmKP7MainForm::~TfrmKP7MainForm() = default;

void TfrmKP7MainForm::updPageIndex()
{
    TfrmK40MainForm::updPageIndex();
    // Starts from the plain title on each call, so document names do not pile up and the title
    // falls back to the plain one when no document is active.
    QString title = TitleText();
    if (TNLFileItem* item = FileHandler() ? FileHandler()->ActiveFileItem() : nullptr)
        title += u"  - \""_s + (item->FileName().isEmpty() ? item->GetName() : item->FileName()) + u"\""_s;
    setWindowTitle(title);
}

void TfrmKP7MainForm::updStatusBar()
{
    TfrmK40MainForm::updStatusBar();
    QString revision;
    if (k40::Tk40TDBData* data = k40::TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7); data && data->TDB40())
        revision = tdb40::TDB40RevisionText(data->TDB40()->Revision());
    // Without a parts database the text is empty, which also replaces a revision shown earlier.
    // The index counts back from the number of panels.
    SetPanel(StatusPanelCount() - 3, revision, -1);
}

// The object behind the node decides the card: a file item with a loaded project, or a helper node
// with a module. Anything else, a null node included, returns the default card with Valid false.
TKP7TreeCard TfrmKP7MainForm::CardOf(const QTreeWidgetItem* node)
{
    TKP7TreeCard card;
    if (!node)
        return card;
    TObject* data = NodeData(node);
    if (auto* item = dynamic_cast<TNLFileItem*>(data)) {
        auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
        if (handler && handler->Project()) {
            card.Caption = u"Projektbezeichnung"_s;
            k40::TK40ProjectData* projectData = handler->Project()->GetProjectData();
            // Missing project data still gives a valid card. Its empty value makes the drawing
            // show the request instead.
            card.Value = projectData ? projectData->Bezeichnung() : QString();
            card.Name = item->GetName();
            card.Valid = true;
        }
    } else if (auto* helper = dynamic_cast<TK40ModulHelperNode*>(data); helper && helper->Modul()) {
        card.Caption = u"Verteilerbezeichnung"_s;
        card.Value = helper->Modul()->Bezeichnung();
        card.Name = helper->Modul()->GetName();
        card.Valid = true;
    }
    return card;
}

void TfrmKP7MainForm::tlProjectCustomDrawDataCell(QPainter& painter, const QStyleOptionViewItem& option, const QTreeWidgetItem* node)
{
    const QRect cell = option.rect;
    const QPalette& pal = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    const bool topLevel = node && !node->parent();
    painter.save();
    // Selection comes first, so a selected document node loses its header look.
    if (selected) {
        painter.fillRect(cell, pal.color(QPalette::Highlight));
    } else if (topLevel) {
        painter.fillRect(cell, pal.color(QPalette::Window));
        painter.setPen(pal.color(QPalette::Mid));
        // A one-pixel outline reaches one pixel beyond its rectangle to the right and below; the
        // adjustment keeps the frame inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(cell, pal.color(QPalette::Base));
    }
    const TKP7TreeCard card = CardOf(node);
    const QColor text = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText);
    QFont font(u"Arial"_s);
    // Captures the font by reference, so each call draws and shortens with the font as set just
    // before it. The pen is not part of it and must be set on the painter.
    const auto line = [&](const QRect& r, const QString& s) {
        painter.setFont(font);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QFontMetrics(font).elidedText(s, Qt::ElideRight, r.width()));
    };
    if (card.Valid) {
        const QRect first(cell.left() + 3, cell.top() + 3, cell.width() - 6, 18);
        if (!card.Value.isEmpty()) {
            font.setPixelSize(16);
            font.setBold(true);
            painter.setPen(text);
            line(first, card.Value);
        } else {
            font.setPixelSize(14);
            font.setItalic(true);
            painter.setPen(selected ? pal.color(QPalette::HighlightedText) : QColor(0x80, 0x80, 0x80));
            line(first, card.Caption + u" hier eingeben."_s);
        }
        // A fresh font drops the bold or italic left over from the first line.
        font = QFont(u"Arial"_s);
        font.setPixelSize(16);
        // The active document's node carries its name in bold.
        TNLFileItem* active = FileHandler() ? FileHandler()->ActiveFileItem() : nullptr;
        // A valid card implies a node with data, so with no active document the comparison with
        // null matches nothing.
        font.setBold(topLevel && NodeData(node) == active);
        painter.setPen(text);
        // For a cell starting at y 0 the first line takes y 3 to 21 and this one y 18 to 38, so
        // both fit into the 40 pixels given by sizeHint.
        line(QRect(cell.left() + 12, cell.top() + 18, cell.width() - 15, 20), card.Name);
    } else if (node) {
        // Nodes without a card show their item text on one line. For a null node only the
        // background is painted.
        font.setPixelSize(14);
        painter.setPen(text);
        line(cell.adjusted(3, 3, -3, -3), node->text(0));
    }
    painter.restore();
}

void TfrmKP7MainForm::tlProjectEdited(QTreeWidgetItem* node, const QString& text)
{
    TObject* data = NodeData(node);
    if (auto* item = dynamic_cast<TNLFileItem*>(data)) {
        auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
        k40::TK40ProjectData* projectData = handler && handler->Project() ? handler->Project()->GetProjectData() : nullptr;
        if (projectData) {
            projectData->SetBezeichnung(text);
            // Change follows the setter, so whatever reacts to it already reads the new
            // designation. The module branch keeps the same order.
            projectData->Change();
        }
    } else if (auto* helper = dynamic_cast<TK40ModulHelperNode*>(data); helper && helper->Modul()) {
        helper->Modul()->SetBezeichnung(text);
        helper->Modul()->Change();
    }
    // The item itself did not change, so the tree has no reason of its own to redraw the card.
    tlProject->viewport()->update();
}

void TfrmKP7MainForm::Umbenennen1Click()
{
    QTreeWidgetItem* node = tlProject->currentItem();
    // Nodes without a valid card are refused, since tlProjectEdited would find nothing to write
    // to.
    if (!node || !CardOf(node).Valid)
        return;
    // The tree opens no editor for an item that lacks this flag. It stays set afterwards, which
    // starts no edits by itself because the edit triggers are off.
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    tlProject->editItem(node, 0);
}

void TfrmKP7MainForm::pWellcomeResize()
{
    TfrmK40MainForm::pWellcomeResize();
    // The pointer is null until the constructor has created the logo; before that there is nothing
    // to place.
    if (!iApplLogo)
        return;
    // The logos follow the height of the info caption but never fall below 60 pixels.
    const int height = std::max(lInfoCaption->height(), 60);
    const auto place = [&](QLabel* logo, int left) {
        const QPixmap pixmap = logo->pixmap();
        // Multiplying before dividing keeps the integer result close: a 360 x 120 pixmap at height
        // 60 gives 360 * 60 / 120 = 180. The max avoids a division by zero.
        const int width = pixmap.isNull() ? height : pixmap.width() * height / std::max(1, pixmap.height());
        logo->setGeometry(left, lInfoCaption->y(), width, height);
    };
    place(iApplLogo, 40);
    const QPixmap maker = iQuorvanLogo->pixmap();
    // This logo is placed by its right edge, so its width is needed first: with the caption at x
    // 800 and a width of 180, the left edge is 800 - 180 - 40 = 580.
    const int makerWidth = maker.isNull() ? height : maker.width() * height / std::max(1, maker.height());
    place(iQuorvanLogo, lInfoCaption->x() - makerWidth - 40);
    // Covers the full width down to 20 pixels above the caption; a caption nearer to the top gives
    // height 0 instead of a negative one.
    cxImage1->setGeometry(0, 0, pWellcome->width(), std::max(0, lInfoCaption->y() - 20));
}

} // namespace kp7
