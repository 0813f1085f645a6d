/*
 * Shows a list of messages and asks how to go on, with texts and buttons chosen from the mode and
 * the gravest message shown. Execute takes the caller's list; FillList filters and measures it
 * into the model and sets FMaxState, and if nothing is left Execute answers true without opening.
 * While the dialog runs, the delegate draws the items through ListBox1DrawItem, and the event
 * filter on the list's viewport refills after a change of width and passes clicks to
 * ListBox1Click. The messages stay the caller's and are held only during Execute.
 */
#include "kp7/frame/TdlgSuperValueMessage.h"

#include "kp7/frame/MessageItemPainting.h"

#include "nlib/core/TNLMessageList.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace kp7 {

using nlib::TNLMessage;
using nlib::TNLMessageState;

namespace {

constexpr int kSuperValueMessageMinItemHeight = 64;
constexpr int kSuperValueMessageMinHeight = 320;
constexpr int kSuperValueMessageMaxHeight = 500;

/// Paints every item through the dialog's own drawing; the heights come from the items.
class SuperValueMessageDelegate : public QStyledItemDelegate {
public:
    SuperValueMessageDelegate(TdlgSuperValueMessage* dialog) : QStyledItemDelegate(dialog), m_dialog(dialog) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Saving and restoring the painter keeps the pen, brush and render hints set for one item
        // out of the next.
        painter->save();
        m_dialog->ListBox1DrawItem(*painter, option.rect, m_dialog->ItemMessage(index.row()));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return index.data(Qt::SizeHintRole).toSize();
    }

private:
    TdlgSuperValueMessage* m_dialog;
};

} // namespace

/// The items of the list: the message of each and its measured height.
class TSuperValueMessageItems : public QAbstractListModel {
public:
    struct TItem {
        TNLMessage* Message = nullptr;
        int Height = kSuperValueMessageMinItemHeight;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(Items.size());
    }
    // The size hint is the only role answered, since the delegate fetches the message through
    // ItemMessage and not through the model's data.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(Items.size()))
            return {};
        if (role == Qt::SizeHintRole)
            return QSize(Width, Items[size_t(index.row())].Height);
        return {};
    }
    /// One reset for the whole refill: the list box's BeginUpdate/EndUpdate bracket.
    void Reset(std::vector<TItem> items, int width)
    {
        // Items and Width change together inside the reset, so the view does not pair old rows
        // with new heights.
        beginResetModel();
        Items = std::move(items);
        Width = width;
        endResetModel();
    }

    std::vector<TItem> Items;
    // Inner width of the list for which the heights in Items were measured.
    int Width = 0;
};

TdlgSuperValueMessage::TdlgSuperValueMessage(QWidget* owner) : TNLCustomDialog(owner)
{
    setWindowTitle(QStringLiteral("Benachrichtigung"));
    setMinimumSize(520, kSuperValueMessageMinHeight);
    setMaximumHeight(kSuperValueMessageMaxHeight);
    // The design size; the least height of the constraints already lifts it.
    resize(561, 291);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(48);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    auto* head = new QHBoxLayout(Panel1);
    head->setContentsMargins(16, 8, 16, 8);
    head->setSpacing(16);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(32, 32);
    head->addWidget(Image1);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->addWidget(Label1, 1);
    form->addWidget(Panel1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* middle = new QVBoxLayout(Panel2);
    middle->setContentsMargins(16, 8, 16, 0);
    ListBox1 = new QListView(Panel2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setUniformItemSizes(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_items = new TSuperValueMessageItems(this);
    ListBox1->setModel(m_items);
    ListBox1->setItemDelegate(new SuperValueMessageDelegate(this));
    // Resize and mouse events of the list arrive at its viewport and not at the list box itself,
    // so the filter sits there.
    ListBox1->viewport()->installEventFilter(this);
    middle->addWidget(ListBox1);
    form->addWidget(Panel2, 1);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(48);
    auto* foot = new QHBoxLayout(Panel3);
    foot->setContentsMargins(16, 10, 16, 10);
    foot->addStretch(1);
    bOK = new QPushButton(QStringLiteral("Übernehmen"), Panel3);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    bOK->setMinimumWidth(100);
    foot->addWidget(bOK);
    bAbort = new QPushButton(QStringLiteral("letzte Änderung verwerfen"), Panel3);
    bAbort->setObjectName(QStringLiteral("bAbort"));
    bAbort->setMinimumWidth(100);
    foot->addWidget(bAbort);
    form->addWidget(Panel3);

    QObject::connect(bOK, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrOk); });
    QObject::connect(bAbort, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrAbort); });
}

TdlgSuperValueMessage::~TdlgSuperValueMessage() = default;

// Keeps the text as given in m_headline, but shows it with bare line feeds: "a\r\nb" reaches the
// label as "a\nb".
void TdlgSuperValueMessage::SetHeadline(const QString& text)
{
    m_headline = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setText(shown);
}

// Answers true at once when no message passes the filter, as there is nothing to confirm.
// Otherwise the answer is that of the modal run.
bool TdlgSuperValueMessage::Execute(nlib::TNLMessageList* AMessageList, TSuperValueMessageDLGMode AMode)
{
    FMessageList = AMessageList;
    FMode = AMode;
    // The messages belong to the caller and may go once it has the answer: the dialog lets go
    // of them on every way out.
    struct Release {
        TdlgSuperValueMessage* Dialog;
        ~Release()
        {
            Dialog->FMessageList = nullptr;
            Dialog->m_items->Reset({}, Dialog->m_items->Width);
        }
    } release{this};

    // Has to come first: ItemCount and FMaxState, on which the choices below rest, are results of
    // the fill.
    FillList();
    if (ItemCount() == 0)
        return true;

    Image1->setPixmap(StateIcon(FMaxState, 32));
    // The dialog can be executed again, so each branch sets the visibility of bOK anew, and the
    // captions of the buttons it shows.
    switch (FMode) {
    case TSuperValueMessageDLGMode::svmmUpdate:
        // Only a strict error forbids the change in this mode; an ordinary error can still be
        // accepted together with the listed adjustments.
        if (FMaxState == TNLMessageState::msStrictError) {
            SetHeadline(QStringLiteral("Die gewünsche Änderung kann nicht durchgeführt werden."));
            bOK->setVisible(false);
            bAbort->setText(QStringLiteral("ohne Änderung schließen"));
        } else {
            SetHeadline(QStringLiteral("Die gewünsche Änderung kann nur durchgeführt werden, wenn die\r\n"
                                       "unten aufgeführten Eigenschaften entsprechend angepasst werden."));
            bOK->setVisible(true);
            bOK->setText(QStringLiteral("Übernehmen"));
            bAbort->setText(QStringLiteral("letzte Änderung verwerfen"));
        }
        break;
    case TSuperValueMessageDLGMode::svmmInfo:
        SetHeadline(QStringLiteral("Bitte beheben Sie die unten aufgeführten Fehler."));
        bOK->setVisible(false);
        bAbort->setText(QStringLiteral("schließen"));
        break;
    case TSuperValueMessageDLGMode::svmmCheck:
        // A strict error stops the operation as an error does: it must not be offered to run.
        if (FMaxState >= TNLMessageState::msError) {
            SetHeadline(QStringLiteral("Die der Vorgang kann nicht ausgeführt werden."));
            bOK->setVisible(false);
        } else {
            SetHeadline(QStringLiteral("Warnungen sind vorhanden.\r\nBitte bestätigen Sie die Ausführung des Vorgangs"));
            bOK->setVisible(true);
        }
        bOK->setText(QStringLiteral("Ausführen"));
        bAbort->setText(QStringLiteral("Abbrechen"));
        break;
    }

    // Room for every item at the least item height; the constraints have the last word.
    const QMargins list = Panel2->layout()->contentsMargins();
    // The fixed parts add up to 48 + 8 + 0 + 48 + 4 = 108. Three items give 300, which is lifted
    // to 320; four give 364; seven give 556, which is cut to 500, and the list scrolls.
    const int height = Panel1->height() + list.top() + kSuperValueMessageMinItemHeight * ItemCount() + list.bottom()
                       + Panel3->height() + 4;
    resize(width(), std::clamp(height, kSuperValueMessageMinHeight, kSuperValueMessageMaxHeight));

    // The return value is worked out before release is destroyed, so the list and the model stay
    // filled for the whole modal run.
    return TNLCustomDialog::Execute();
}

// Collects the messages the mode lets through, with their heights for the present width. FMaxState
// comes only from those kept, so a hidden strict error does not block an update. A change of width
// runs this again, and the model reset then drops the list's selection.
void TdlgSuperValueMessage::FillList()
{
    std::vector<TSuperValueMessageItems::TItem> items;
    FMaxState = TNLMessageState::msNone;
    const int width = ListBox1->viewport()->width();
    // One set of metrics for the whole list: looking the font up again for every item costs
    // more than measuring it.
    const QFontMetrics metrics(MessageItemMeasureFont(font()));
    const QRect itemRect(0, 0, width, kSuperValueMessageMinItemHeight);
    if (FMessageList) {
        const int count = FMessageList->GetCount();
        items.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            TNLMessage* message = FMessageList->GetListItem(i);
            if (!message)
                continue;
            const TNLMessageState state = message->State();
            // Messages without a state are left out in every mode. svmmUpdate also drops hidden
            // ones, infos and warnings, svmmCheck only the infos, and svmmInfo nothing further.
            bool skip = state == TNLMessageState::msNone;
            switch (FMode) {
            case TSuperValueMessageDLGMode::svmmUpdate:
                skip = skip || message->Hidden() || state == TNLMessageState::msInfo
                       || state == TNLMessageState::msWarning;
                break;
            case TSuperValueMessageDLGMode::svmmInfo:
                break;
            case TSuperValueMessageDLGMode::svmmCheck:
                skip = skip || state == TNLMessageState::msInfo;
                break;
            }
            if (skip)
                continue;
            // Relies on the states being ordered by gravity with msNone lowest, as does the
            // comparison with msError in Execute.
            FMaxState = std::max(FMaxState, state);
            items.push_back({message, MessageItemHeight(metrics, message->Message(), itemRect)});
        }
    }
    m_items->Reset(std::move(items), width);
}

int TdlgSuperValueMessage::ItemCount() const { return int(m_items->Items.size()); }

TNLMessage* TdlgSuperValueMessage::ItemMessage(int index) const
{
    // An index outside the list gives null, for which ListBox1DrawItem paints an empty frame.
    return index >= 0 && index < ItemCount() ? m_items->Items[size_t(index)].Message : nullptr;
}

int TdlgSuperValueMessage::ItemHeight(int index) const
{
    return index >= 0 && index < ItemCount() ? m_items->Items[size_t(index)].Height : 0;
}

void TdlgSuperValueMessage::FormShow()
{
    // isVisibleTo tells whether Execute has hidden the button, whatever the dialog's own state is;
    // if bOK is hidden, the focus goes to bAbort.
    if (bOK->isVisibleTo(this))
        bOK->setFocus();
    else if (bAbort->isVisibleTo(this))
        bAbort->setFocus();
}

// pos is in viewport coordinates, as visualRect is. A click on an item hands its message to
// FOnShowViewFromMsg and then closes with mrCancel, which is distinct from the mrOk and mrAbort of
// the buttons; without a handler it only closes.
void TdlgSuperValueMessage::ListBox1Click(const QPoint& pos)
{
    const QModelIndex current = ListBox1->currentIndex();
    if (!current.isValid() || !ListBox1->selectionModel()->isSelected(current))
        return;
    // A click below the last item leaves the last selection standing: it shows nothing.
    if (!ListBox1->visualRect(current).contains(pos))
        return;
    if (TNLMessage* message = ItemMessage(current.row()); message && FOnShowViewFromMsg)
        FOnShowViewFromMsg(message);
    SetModalResult(nlib::mrCancel);
}

// Measures one message as FillList does, but from the font instead of shared metrics; null gets
// the least height of 64.
int TdlgSuperValueMessage::ListBox1MeasureItem(const TNLMessage* message, int width) const
{
    if (!message)
        return kSuperValueMessageMinItemHeight;
    return MessageItemHeight(font(), message->Message(), QRect(0, 0, width, kSuperValueMessageMinItemHeight));
}

// Draws a card inside the item: a rect of 500 by 64 leaves 492 by 60, so neighbouring cards stand
// 4 pixels apart. Without a message only the card is drawn.
void TdlgSuperValueMessage::ListBox1DrawItem(QPainter& painter, const QRect& rect, const TNLMessage* message) const
{
    painter.fillRect(rect, Qt::white);
    const QRect inset = rect.adjusted(4, 2, -4, -2);
    QLinearGradient gradient(inset.topLeft(), inset.bottomLeft());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(228, 229, 240));
    painter.fillRect(inset, gradient);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(118, 118, 118));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the one-pixel line on pixel centres, which keeps its straight
    // edges sharp under antialiasing.
    painter.drawRoundedRect(QRectF(inset).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!message)
        return;
    painter.drawPixmap(inset.left() + 4, inset.top() + 4, StateIcon(message->State(), 16));
    DrawMessageItemTexts(painter, font(), inset, *message);
}

void TdlgSuperValueMessage::Panel2Resize()
{
    // Outside Execute there is no message list, and a refill would only reset an empty model.
    if (FMessageList)
        FillList();
}

QPixmap TdlgSuperValueMessage::StateIcon(TNLMessageState state, int size) { return MessageStateIcon(state, size); }

void TdlgSuperValueMessage::showEvent(QShowEvent* event)
{
    TNLCustomDialog::showEvent(event);
    FormShow();
}

bool TdlgSuperValueMessage::eventFilter(QObject* watched, QEvent* event)
{
    // The items are measured for the list's inner width, so the refill waits for the list box
    // to take its new size from the panel: only a change of width measures again.
    if (watched == ListBox1->viewport() && event->type() == QEvent::Resize) {
        // The viewport already has its new width when Resize arrives, so FillList can read it
        // there. A change of height alone does not affect the measured heights.
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            Panel2Resize();
    } else if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The list selects on the press, so by the release the current index is the pressed item;
        // ListBox1Click then checks that the mouse is still over it.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            ListBox1Click(mouse->position().toPoint());
    }
    return TNLCustomDialog::eventFilter(watched, event);
}

} // namespace kp7
