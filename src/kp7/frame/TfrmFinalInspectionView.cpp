/*
 * Draws a project's validation messages as a list of cards under a headline that says how serious
 * they are. A refresh validates the project, rebuilds the tree with one group per message list
 * that has something to show, and adds up errors, warnings and infos on the way. The headline is
 * then chosen from those sums, so it needs the fill to have run before it. Rows carry the
 * addresses of their lists and messages; the delegate measures and paints from them, and a click
 * looks them up in the project's present lists before it asks for the message's place.
 */
#include "kp7/frame/TfrmFinalInspectionView.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/frame/MessageItemPainting.h"
#include "kp7/frame/ShowMessagePlace.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/ui/TNLFormattedLabel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace kp7 {

using nlib::TNLMessage;
using nlib::TNLMessageList;
using nlib::TNLMessageState;
using namespace Qt::StringLiterals;

namespace {

// The caption is drawn 16 pixels below the cell's top in a font whose cell is at most 28 pixels
// high, so it ends by 16 + 28 = 44 and fits.
constexpr int kInspectionGroupHeight = 48;
/// Where a row keeps its data (a message list for a group, a message for a message row).
constexpr int kInspectionDataRole = Qt::UserRole + 1;

QString InspectionHead(const QString& text, const QString& colour)
{
    // The two breaks after the closing tags leave an empty line below the heading. InspectionLine
    // ends each of its lines with one break, so updHint can join the pieces without adding
    // separators.
    return u"[COLOR="_s + colour + u"][B][SIZE=14]"_s + text + u"[/SIZE][/B][/COLOR]"_s + u"\r\n"_s + u"\r\n"_s;
}

QString InspectionLine(const QString& text) { return u"[COLOR=Black][SIZE=12]"_s + text + u"[/SIZE][/COLOR]"_s + u"\r\n"_s; }

/// The font whose character cell is at most `height` pixels, as the forms' font heights mean.
QFont InspectionCellFont(const QFont& base, int height)
{
    QFont font = base;
    int pixels = height;
    font.setPixelSize(pixels);
    // A font's cell counts ascent and descent and is often taller than its pixel size, so the size
    // shrinks by one until the cell fits. The bound of 1 ends the loop when no size fits, and
    // keeps setPixelSize from getting 0, which Qt does not accept.
    while (pixels > 1 && QFontMetrics(font).height() > height)
        font.setPixelSize(--pixels);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

/// The rows' heights and their drawing, which replaces the tree's own for every cell.
class InspectionDelegate : public QStyledItemDelegate {
public:
    // The view becomes the delegate's parent and so frees it; QTreeWidget::setItemDelegate does
    // not take ownership.
    explicit InspectionDelegate(TfrmFinalInspectionView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QTreeWidget* tree = m_view->tlMessage;
        const QTreeWidgetItem* node = tree ? ItemOf(index) : nullptr;
        // The view measures the row because a message's height depends on how its text wraps in
        // the viewport. An index without an item falls back to the group height.
        return QSize(option.rect.width(), node ? m_view->tlMessageGetNodeHeight(node) : kInspectionGroupHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(Qt::NoPen);
        // Source mode overwrites the cell's pixels instead of blending, so nothing painted there
        // earlier shows through. It must go back to SourceOver before the card is drawn, because
        // antialiased edges and the icon have partly transparent pixels that need blending.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(cell, TfrmFinalInspectionView::BackgroundColor());
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QTreeWidgetItem* node = ItemOf(index);
        const QFont base = m_view->tlMessage->font();
        // The parent alone tells the two kinds of row apart: groups are top-level items, messages
        // sit one level below. The height, the cursor, the click and both Node functions rest on
        // the same test.
        if (node && !node->parent()) {
            painter->setFont(InspectionCellFont(base, 28));
            painter->setPen(Qt::black);
            painter->drawText(cell.adjusted(16, 16, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                              node->text(TfrmFinalInspectionView::tlcCaption));
        } else if (node) {
            // The card leaves 2 pixels free above and below: in a row 64 high that starts at 0 it
            // covers 2 to 61, and the next card starts at 66, which makes a gap of 4. The 16
            // pixels on the right keep it off the list's edge.
            const QRect frame(QPoint(cell.left(), cell.top() + 2), QPoint(cell.right() - 16, cell.bottom() - 2));
            const bool hot = option.state.testFlag(QStyle::State_MouseOver);
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(QColor(224, 224, 224));
            painter->setBrush(hot ? QColor(240, 240, 240) : QColor(Qt::white));
            // Moving the edges in by half a pixel puts the one pixel wide pen on pixel centres;
            // otherwise antialiasing would smear the border over two pixels.
            painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            painter->setRenderHint(QPainter::Antialiasing, false);
            // AddGroup stored the state as an int in the hidden state column, so it can be cast
            // straight back.
            const auto state = TNLMessageState(node->data(TfrmFinalInspectionView::tlcState, Qt::DisplayRole).toInt());
            const QPixmap icon = MessageStateIcon(state, 24);
            if (!icon.isNull())
                painter->drawPixmap(QRect(cell.left() + 8, cell.top() + 8, 24, 24), icon);
            const QRect texts(QPoint(cell.left(), cell.top()), frame.bottomRight());
            if (const TNLMessage* message = TfrmFinalInspectionView::NodeMessage(node)) {
                DrawMessageItemTexts(*painter, base, texts, *message);
            } else {
                // A message row that carries no address is still drawn, through a temporary
                // message built from the texts and the state kept in its columns.
                const TNLMessage shown(nullptr, state, node->text(TfrmFinalInspectionView::tlcCaption),
                                       node->text(TfrmFinalInspectionView::tlcMessage), false);
                DrawMessageItemTexts(*painter, base, texts, shown);
            }
        }
        painter->restore();
    }

private:
    QTreeWidgetItem* ItemOf(const QModelIndex& index) const
    {
        // QTreeWidget's model keeps the item's address in the index, so this cast holds for
        // indexes of a tree widget's own model only, not for those of a proxy.
        return index.isValid() ? static_cast<QTreeWidgetItem*>(index.internalPointer()) : nullptr;
    }

    TfrmFinalInspectionView* m_view;
};

} // namespace

QString TfrmFinalInspectionView::DesignHint()
{
    return u"[COLOR=Red][U][B][SIZE=14]ACHTUNG:[/U][/B][/SIZE]\r\n[SIZE=12]Das Projekt enthält Fehler die eine "
           u"vollständige Berabeitung des Projekts nicht ermöglichen.\r\nBitte beheben Sie zunächst alle Fehler.\r\n"
           u"Betätigen Sie die \"Details...\" Schalter in der Liste unten für weitere Informationen.[/SIZE][/COLOR]"_s;
}

TfrmFinalInspectionView::TfrmFinalInspectionView(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmFinalInspectionView"_s : name)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(16, 16, 16, 16);
    frame->setSpacing(16);

    lHInt = new nlib::TNLFormattedLabel(this);
    lHInt->setObjectName(u"lHInt"_s);
    lHInt->setWordWrap(true);
    QPalette labelPalette = lHInt->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    lHInt->setPalette(labelPalette);
    lHInt->SetCaption(DesignHint());
    frame->addWidget(lHInt);

    tlMessage = new QTreeWidget(this);
    tlMessage->setObjectName(u"tlMessage"_s);
    tlMessage->setColumnCount(3);
    tlMessage->setHeaderHidden(true);
    tlMessage->setRootIsDecorated(false);
    tlMessage->setIndentation(0);
    // Groups and messages differ in height, and messages among themselves, so the tree has to ask
    // sizeHint for each row instead of taking one height for all.
    tlMessage->setUniformRowHeights(false);
    // This stops the user from folding groups; calls from code such as expandAll still work.
    tlMessage->setItemsExpandable(false);
    tlMessage->setExpandsOnDoubleClick(false);
    // Nothing gets selected, yet a press on a row still makes it the current item, which
    // tlMessageClick relies on.
    tlMessage->setSelectionMode(QAbstractItemView::NoSelection);
    tlMessage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tlMessage->setFocusPolicy(Qt::NoFocus);
    tlMessage->setFrameShape(QFrame::NoFrame);
    tlMessage->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tlMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tlMessage->header()->setStretchLastSection(true);
    // The two hidden columns only store the row's text and state for the delegate; it gets no
    // cells of theirs to paint.
    tlMessage->setColumnHidden(tlcMessage, true);
    tlMessage->setColumnHidden(tlcState, true);
    // Without tracking, move events would arrive only while a button is held and the hand cursor
    // would not follow the pointer. The hover attribute on the viewport serves the delegate's
    // highlight.
    tlMessage->setMouseTracking(true);
    tlMessage->viewport()->setAttribute(Qt::WA_Hover, true);
    // Mouse and resize events of a scroll area go to its viewport, so a filter on the tree itself
    // would miss them.
    tlMessage->viewport()->installEventFilter(this);
    QPalette listPalette = tlMessage->palette();
    listPalette.setColor(QPalette::Base, BackgroundColor());
    listPalette.setColor(QPalette::Window, BackgroundColor());
    tlMessage->setPalette(listPalette);
    tlMessage->setAutoFillBackground(true);
    tlMessage->setItemDelegate(new InspectionDelegate(this));
    frame->addWidget(tlMessage, 1);

    QObject::connect(tlMessage, &QTreeWidget::clicked, this, [this] { tlMessageClick(); });
    // The tree closes nothing on its own (items are not expandable); anything else that closes
    // a group is asked and opened again.
    QObject::connect(tlMessage, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        bool allow = true;
        tlMessageCollapsing(node, allow);
        if (!allow)
            node->setExpanded(true);
    });

    RegisterUpd(&TfrmFinalInspectionView::updMessages, 0);
    RegisterUpd(&TfrmFinalInspectionView::updHint, 0);
}

TfrmFinalInspectionView::~TfrmFinalInspectionView() = default;

void TfrmFinalInspectionView::SetData(nlib::TObject* data)
{
    // The cast gives null for null and for any object that is not a project; the refresh below
    // then empties the list.
    FProject = dynamic_cast<k40::Tk40Project*>(data);
    TNLCustomFrame::SetData(FProject);
    UpdateMain();
}

void TfrmFinalInspectionView::updMain()
{
    TNLCustomFrame::updMain();
    // The messages come before the headline because updHint only reads the sums that FillGroups
    // leaves behind.
    Upd(&TfrmFinalInspectionView::updMessages, &TfrmFinalInspectionView::updHint);
}

void TfrmFinalInspectionView::updMessages()
{
    tlMessage->setUpdatesEnabled(false);
    // With the tree's signals blocked, clearing and filling cannot reach the click or collapse
    // handlers. Painting stays off meanwhile, and the bracket's destructor turns it on again on
    // the early return too, or if Validate throws.
    const QSignalBlocker blocker(tlMessage);
    struct Bracket {
        QTreeWidget* Tree;
        ~Bracket() { Tree->setUpdatesEnabled(true); }
    } bracket{tlMessage};

    // The old rows go before Validate runs, so none of them is left pointing at a message that
    // validation replaces.
    tlMessage->clear();
    if (!FProject)
        return;
    FProject->Validate();
    FillGroups();
}

void TfrmFinalInspectionView::FillGroups()
{
    // The sums restart even without a project, so they always belong to the latest fill and do not
    // grow with each refresh.
    FErrorCountSum = 0;
    FWarningCountSum = 0;
    FInfoCountSum = 0;
    if (!FProject)
        return;
    AddGroup(u"Projekdaten"_s, FProject->MessageList());
    for (int32_t i = 0; i < FProject->GetCount(); ++i) {
        k40::Tk40Modul* modul = FProject->GetModul(i);
        if (!modul)
            continue;
        // The number is the module's position, not a count of the groups shown: if the second
        // module has nothing to report, the captions run 1, 3.
        AddGroup(u"%1:  %2"_s.arg(i + 1).arg(modul->GetName()), modul->MessageList());
    }
    // New items start closed, and since the user cannot open them, unexpanded groups would hide
    // their messages for good.
    tlMessage->expandAll();
}

void TfrmFinalInspectionView::AddGroup(const QString& caption, TNLMessageList* list)
{
    if (!list)
        return;
    // A strict error is an error the user must mend as well: counted as one, a project holding
    // only strict errors would read as correct.
    const int32_t errors =
        list->GetMessageCount(TNLMessageState::msError) + list->GetMessageCount(TNLMessageState::msStrictError);
    const int32_t warnings = list->GetMessageCount(TNLMessageState::msWarning);
    const int32_t infos = list->GetMessageCount(TNLMessageState::msInfo);
    // Adding up happens here, group by group, so a list counts towards the headline exactly when
    // it gets a group: one with all three counts at 0 adds nothing and is left out.
    FErrorCountSum += errors;
    FWarningCountSum += warnings;
    FInfoCountSum += infos;
    if (errors == 0 && warnings == 0 && infos == 0)
        return;

    // The group takes the gravest state among its messages: 0 errors, 2 warnings and 5 infos give
    // msWarning. Strict errors show as msError here, while their own rows keep their exact state.
    const TNLMessageState state = errors > 0     ? TNLMessageState::msError
                                  : warnings > 0 ? TNLMessageState::msWarning
                                                 : TNLMessageState::msInfo;
    auto* group = new QTreeWidgetItem(tlMessage);
    group->setText(tlcCaption, caption);
    group->setData(tlcState, Qt::DisplayRole, int(state));
    // The addresses travel as plain integers, which QVariant holds without a registered pointer
    // type. NodeMessageList and NodeMessage must read them back with the same type and role.
    group->setData(tlcCaption, kInspectionDataRole, QVariant::fromValue(quintptr(list)));
    // Once a list has a group, all its messages become rows, including those whose state none of
    // the three counts covers.
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        TNLMessage* message = list->GetListItem(i);
        if (!message)
            continue;
        auto* row = new QTreeWidgetItem(group);
        row->setText(tlcCaption, message->Caption());
        row->setText(tlcMessage, message->Message());
        row->setData(tlcState, Qt::DisplayRole, int(message->State()));
        row->setData(tlcCaption, kInspectionDataRole, QVariant::fromValue(quintptr(message)));
    }
}

void TfrmFinalInspectionView::updHint()
{
    // Without a project there are no sums to speak of: the headline keeps its last text.
    if (!FProject)
        return;
    QString hint;
    bool listShown = true;
    // The gravest kind decides alone: 1 error and 4 warnings give only the error text.
    if (FErrorCountSum >= 1) {
        hint = InspectionHead(u"Das Projekt enthält Fehler"_s, u"Red"_s) +
               InspectionLine(u"Eine vollständige Berabeitung des Projekts nicht ermöglichen."_s) +
               InspectionLine(u"Bitte beheben Sie zunächst alle Fehler."_s);
    } else if (FWarningCountSum >= 1) {
        hint = InspectionHead(u"Das Projekt enthält Warnmeldungen"_s, u"Black"_s) +
               InspectionLine(u"Bitte vergewissern Sie sich ob Sie diese Warnungen akzeptieren möchten."_s);
    } else if (FInfoCountSum < 1) {
        hint = InspectionHead(u"Das Projekt ist korrekt erstellt"_s, u"Green"_s) +
               InspectionLine(u"Sie können jetzt im Bereich [I]\"Anfrage/Bestellung\"[/I]"_s) +
               InspectionLine(u"eine Anfrage stellen oder eine Bestellung aufgeben."_s);
        // This branch is reached only when all three sums are 0, so the hidden tree has no groups
        // to show.
        listShown = false;
    } else {
        hint = InspectionHead(u"Das Projekt ist korrekt erstellt"_s, u"Green"_s) + InspectionLine(u"Bitte beachten Sie die Hinweise."_s);
    }
    lHInt->SetCaption(hint);
    tlMessage->setVisible(listShown);
}

int TfrmFinalInspectionView::tlMessageGetNodeHeight(const QTreeWidgetItem* node) const
{
    if (!node || !node->parent())
        return kInspectionGroupHeight;
    const TNLMessage* message = NodeMessage(node);
    const QString text = message ? message->Message() : node->text(tlcCaption);
    // Only the width comes from the viewport, since it decides where the text wraps.
    return MessageItemHeight(tlMessage->font(), text, QRect(0, 0, tlMessage->viewport()->width(), 64));
}

void TfrmFinalInspectionView::tlMessageCollapsing(QTreeWidgetItem*, bool& allow) { allow = false; }

void TfrmFinalInspectionView::tlMessageMouseMove(const QPoint& position)
{
    // The position is in viewport coordinates, as itemAt expects, because the events are filtered
    // on the viewport.
    const QTreeWidgetItem* node = tlMessage->itemAt(position);
    if (node && node->parent())
        tlMessage->viewport()->setCursor(Qt::PointingHandCursor);
    else
        tlMessage->viewport()->unsetCursor();
}

void TfrmFinalInspectionView::tlMessageClick()
{
    const QTreeWidgetItem* node = tlMessage->currentItem();
    if (!node || !node->parent())
        return;
    // The rows point into the lists as they were at the last fill; a message removed since
    // (or a module gone) is not asked for, so nothing freed is touched.
    TNLMessage* message = NodeMessage(node);
    if (message && IsListedNow(NodeMessageList(node->parent()), message))
        PostShowMessagePlace(message);
}

bool TfrmFinalInspectionView::IsListedNow(const TNLMessageList* list, const TNLMessage* message) const
{
    if (!FProject || !list || !message)
        return false;
    // The list's address is only compared here. It is read from further down, once it has proved
    // to be the project's own list or that of a present module.
    bool known = list == FProject->MessageList();
    for (int32_t i = 0; !known && i < FProject->GetCount(); ++i) {
        const k40::Tk40Modul* modul = FProject->GetModul(i);
        known = modul && modul->MessageList() == list;
    }
    if (!known)
        return false;
    // The message too is matched by address alone, so a pointer kept by an old row is never
    // followed during the search.
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (list->GetListItem(i) == message)
            return true;
    return false;
}

TNLMessage* TfrmFinalInspectionView::NodeMessage(const QTreeWidgetItem* node)
{
    if (!node || !node->parent())
        return nullptr;
    // A row without stored data yields 0 and thus a null pointer, which callers must expect.
    return reinterpret_cast<TNLMessage*>(node->data(tlcCaption, kInspectionDataRole).value<quintptr>());
}

TNLMessageList* TfrmFinalInspectionView::NodeMessageList(const QTreeWidgetItem* node)
{
    if (!node || node->parent())
        return nullptr;
    return reinterpret_cast<TNLMessageList*>(node->data(tlcCaption, kInspectionDataRole).value<quintptr>());
}

bool TfrmFinalInspectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (tlMessage && watched == tlMessage->viewport()) {
        if (event->type() == QEvent::MouseMove)
            tlMessageMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Resize)
            // The message rows' heights follow the width.
            tlMessage->doItemsLayout();
    }
    // The filter only watches: both events go on to the base class and the tree, so clicking,
    // scrolling and hovering keep working.
    return TNLCustomFrame::eventFilter(watched, event);
}

} // namespace kp7
