/*
 * Shows a panel that collapses to its header and expands again, by click, arrow button or
 * resizing. The box owns a TNLHeader, which builds label, button and check box on its own panel;
 * the label hands its mouse events to the box, where a short press toggles and a longer drag sizes
 * a box. SetExpanded() changes the state, and DoExpand() or DoCollapse() then turns the header and
 * sets extent and splitter. m_lastSize carries the extent from one state to the next. Focus
 * entering or leaving the box switches the header between two looks.
 */
#include "nlib/ui/TNLGroupBox.h"

#include "nlib/ui/FixedPalette.h"

#include "nlib/ui/TNLSplitter.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

#include <cstdlib>

namespace nlib::NLib5GroupBox {

namespace {

/// Light grey: red, green and blue 200 each.
constexpr TColor kHeaderGrey = TColor(0x00C8C8C8);
/// A drag of the caption by at most this many pixels is a click; boxes whose edges lie this
/// close touch.
constexpr int kDragSlack = 4;

/// As QColorOf, but the window text colour of the palette's window role.
QColor ToQColor(TColor color)
{
    if (color == clWindowText)
        return QApplication::palette().color(QPalette::WindowText);
    return QColorOf(color);
}

QFont HeaderFont(int pointSize, bool bold)
{
    QFont f = QApplication::font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

/// The character after the first single "&" of a caption; none without one.
QChar Accelerator(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // A doubled "&" stands for a literal one and is skipped as a pair: in "A && &B" the scan
        // passes both and returns the B.
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return {};
}

/// Runs a function for the events of a watched object.
class TEventHook : public QObject {
public:
    // The watched object becomes the parent, so the hook is deleted with it and its creator need
    // not keep the pointer.
    TEventHook(QObject* watched, std::function<void(QEvent*)> hook) : QObject(watched), m_hook(std::move(hook))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_hook(event);
        // False lets the event go on to the watched object; the hook only looks on.
        return false;
    }

private:
    std::function<void(QEvent*)> m_hook;
};

} // namespace

// -- the caption ------------------------------------------------------------------------------

TNLHeaderLabel::TNLHeaderLabel(QWidget* parent) : QWidget(parent)
{
    // The label fills no background of its own, so the colour of the header panel shows behind the
    // text.
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(4, 0, 0, 0);
}

void TNLHeaderLabel::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TNLHeaderLabel::SetOrientation(int orientation)
{
    m_orientation = orientation;
    update();
}

void TNLHeaderLabel::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TNLHeaderLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    // The header's fill is fixed; its text reads on it whatever the desktop's palette.
    QColor text = palette().color(QPalette::WindowText);
    if (auto* panel = dynamic_cast<TNLCustomPanel*>(parentWidget()); panel && panel->Color().isValid())
        text = ReadableOn(panel->Color(), text);
    p.setPen(text);
    const QMargins m = contentsMargins();
    if (m_orientation == 900) {
        // Turned a quarter to the left: the text reads upwards from the bottom edge; the
        // margin that was left now lies at the bottom.
        p.translate(0, height());
        p.rotate(-90);
        // After the turn, x runs up the widget and y runs to the right, so width and height change
        // places: a label 24 wide and 200 high with a left margin of 4 gives the rectangle 4, 0,
        // 196, 24.
        const QRect r(m.left(), m.top(), height() - m.left() - m.right(), width() - m.top() - m.bottom());
        p.drawText(r, int(m_alignment) | Qt::TextShowMnemonic | Qt::TextSingleLine, m_caption);
    } else {
        p.drawText(contentsRect(), int(m_alignment) | Qt::TextShowMnemonic | Qt::TextSingleLine, m_caption);
    }
}

void TNLHeaderLabel::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so the press stays accepted and does not travel on to the
    // header panel, whose event hook would move the focus to the first control.
    if (OnMouseDown)
        OnMouseDown(event);
}

void TNLHeaderLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

void TNLHeaderLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event);
}

// -- the header -------------------------------------------------------------------------------

TNLHeader::TNLHeader(TNLCustomPanel* owner)
    : m_color(kHeaderGrey), m_font(HeaderFont(12, true)), m_selectColor(kHeaderGrey),
      m_selectFont(HeaderFont(12, true)), m_checkBoxFont(HeaderFont(10, false))
{
    // The panel is a child of the box, and label, button and check box are children of the panel,
    // so they all belong to the widget tree of the box.
    m_panel = new TNLCustomPanel(owner);
    m_panel->setObjectName(u"HeaderPanel"_qs);
    m_panel->SetBevelOuter(TBevelCut::bvNone);
    m_panel->SetCaption({});
    m_panel->resize(owner->width(), m_size);
    SetControlAlign(m_panel, TAlign::alTop);
    m_label = new TNLHeaderLabel(m_panel);
    m_label->setObjectName(u"HeaderLabel"_qs);
    SetControlAlign(m_label, TAlign::alClient);
    m_button = new QToolButton(m_panel);
    m_button->setObjectName(u"HeaderButton"_qs);
    m_button->setAutoRaise(true);
    // A click on the arrow leaves the keyboard focus where it is.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->resize(m_size, m_size);
    SetControlAlign(m_button, TAlign::alRight);
    m_checkBox = new QCheckBox(m_panel);
    m_checkBox->setObjectName(u"HeaderCheckBox"_qs);
    m_checkBox->setFont(m_checkBoxFont);
    m_checkBox->hide();
    ApplyPanelLook(m_color, m_font);
}

QCheckBox* TNLHeader::CheckBox() const { return m_checkBox; }

TNLHeader::~TNLHeader()
{
    delete m_checkBox.data();
}

void TNLHeader::ApplyPanelLook(TColor color, const QFont& font)
{
    // Only the widgets change here, not m_color and m_font, so Unhighlight() can return to the
    // normal look after Highlight().
    m_panel->SetColor(ToQColor(color));
    m_label->setFont(font);
    m_panel->update();
}

Qt::Alignment TNLHeader::Alignment() const { return m_label->Alignment(); }
void TNLHeader::SetAlignment(Qt::Alignment alignment) { m_label->SetAlignment(alignment); }
QString TNLHeader::Caption() const { return m_label->Caption(); }

void TNLHeader::SetCaption(const QString& caption)
{
    m_label->SetCaption(caption);
    // The box uses this callback to keep its keyboard shortcut in step with the caption.
    if (OnCaptionChanged)
        OnCaptionChanged();
}

void TNLHeader::SetColor(TColor color)
{
    m_color = color;
    m_panel->SetColor(ToQColor(color));
}

void TNLHeader::SetGlyph(const QPixmap& glyph)
{
    m_glyph = glyph;
    m_button->setIcon(glyph);
}

void TNLHeader::SetFont(const QFont& font)
{
    m_font = font;
    m_label->setFont(font);
    m_panel->update();
}

void TNLHeader::SetSize(int size)
{
    m_size = size;
    const TAlign a = ControlAlign(m_panel);
    // The size is the thickness of the header: its width when it stands at the left or right, its
    // height otherwise. The button stays a square of that size.
    if (a == TAlign::alLeft || a == TAlign::alRight) {
        m_panel->SetWidth(size);
        m_button->resize(size, size);
    } else {
        m_panel->SetHeight(size);
        m_button->resize(size, size);
    }
    m_panel->Realign();
}

void TNLHeader::SetShowCheckBox(bool show)
{
    m_showCheckBox = show;
    // Applying the present alignment again sets the visibility of the check box, which also
    // depends on whether the header lies level.
    ApplyHeaderAlign(ControlAlign(m_panel));
}

// isHidden() tells the button's own state; isVisible() would also be false as long as the window
// is not shown.
bool TNLHeader::ShowExpandButton() const { return !m_button->isHidden(); }

void TNLHeader::SetShowExpandButton(bool show)
{
    m_button->setVisible(show);
    // Realign first: Resize() places the check box by the position of the button, or by the
    // panel's edge when the button is hidden.
    m_panel->Realign();
    Resize();
}

bool TNLHeader::Checked() const { return m_checkBox && m_checkBox->isChecked(); }

void TNLHeader::SetChecked(bool checked)
{
    if (m_checkBox)
        m_checkBox->setChecked(checked);
}

void TNLHeader::SetCheckBoxAlign(TLeftRight align)
{
    m_checkBoxAlign = align;
    if (m_checkBox)
        m_checkBox->setLayoutDirection(align == TLeftRight::taLeftJustify ? Qt::LeftToRight : Qt::RightToLeft);
}

QString TNLHeader::CheckBoxCaption() const { return m_checkBox ? m_checkBox->text() : QString(); }

void TNLHeader::SetCheckBoxCaption(const QString& caption)
{
    if (m_checkBox) {
        m_checkBox->setText(caption);
        // A negative m_checkBoxWidth means that the width follows the text; a fixed width is kept
        // when the caption changes.
        if (m_checkBoxWidth < 0)
            m_checkBox->resize(m_checkBox->sizeHint());
        Resize();
    }
}

int TNLHeader::CheckBoxWidth() const
{
    return m_checkBoxWidth >= 0 ? m_checkBoxWidth : m_checkBox ? m_checkBox->sizeHint().width() : 0;
}

void TNLHeader::SetCheckBoxWidth(int width)
{
    m_checkBoxWidth = width;
    if (m_checkBox) {
        m_checkBox->resize(width, m_checkBox->height());
        Resize();
    }
}

void TNLHeader::SetCheckBoxFont(const QFont& font)
{
    m_checkBoxFont = font;
    if (m_checkBox)
        m_checkBox->setFont(font);
    Resize();
    m_panel->update();
}

void TNLHeader::Resize()
{
    if (!m_checkBox || !m_showCheckBox)
        return;
    // The check box has a place only in a level header; beside a turned caption ApplyHeaderAlign()
    // hides it.
    const TAlign a = ControlAlign(m_panel);
    if (a != TAlign::alTop && a != TAlign::alBottom && a != TAlign::alClient && a != TAlign::alCustom)
        return;
    // The check box ends where the button begins: with the button at x = 176 and a width of 60 it
    // starts at 116. Without the button it ends at the panel's edge; QRect::right() is the last
    // pixel inside, hence the + 1.
    const int right = m_button->isHidden() ? m_panel->AlignRect().right() + 1 : m_button->x();
    const int w = m_checkBoxWidth >= 0 ? m_checkBoxWidth : m_checkBox->sizeHint().width();
    m_checkBox->setGeometry(right - w, 0, w, m_panel->height());
    // The label fills the rest of the panel and would otherwise be able to cover the check box.
    m_checkBox->raise();
}

void TNLHeader::Assign(const TNLHeader& source)
{
    // Setters are used instead of plain field copies so that the widgets follow and
    // OnCaptionChanged runs. The two select values are only stored, because they first show at the
    // next Highlight().
    SetAlignment(source.Alignment());
    SetCaption(source.Caption());
    SetGlyph(source.Glyph());
    SetShowExpandButton(source.ShowExpandButton());
    SetCheckBoxCaption(source.CheckBoxCaption());
    SetChecked(source.Checked());
    if (source.m_checkBoxWidth >= 0)
        SetCheckBoxWidth(source.m_checkBoxWidth);
    SetColor(source.m_color);
    SetFont(source.m_font);
    m_selectColor = source.m_selectColor;
    m_selectFont = source.m_selectFont;
    SetCheckBoxFont(source.m_checkBoxFont);
    SetCheckBoxAlign(source.m_checkBoxAlign);
    SetShowCheckBox(source.m_showCheckBox);
    SetSize(source.m_size);
}

void TNLHeader::Highlight()
{
    ApplyPanelLook(m_selectColor, m_selectFont);
    m_panel->repaint();
}

void TNLHeader::Unhighlight()
{
    ApplyPanelLook(m_color, m_font);
    m_panel->repaint();
}

void TNLHeader::SetArrow(int direction)
{
    static const char* const names[] = {"ARROWLEFT", "ARROWRIGHT", "ARROWUP", "ARROWDOWN"};
    // A direction outside 0 to 3 is ignored and the present glyph stays.
    if (direction < 0 || direction > 3)
        return;
    const QString name = QString::fromLatin1(names[direction]);
    QPixmap image;
    // The picture is loaded into a local first, so when it is missing and the exception leaves,
    // glyph and arrow name are unchanged.
    if (!image.load(u":/nlib/ui/"_qs + name + u".png"_qs, "PNG"))
        throw Exception(Format(u"Resource %s not found", {name}));
    m_arrowName = name;
    SetGlyph(image);
}

void TNLHeader::ApplyHeaderAlign(TAlign align)
{
    switch (align) {
    case TAlign::alTop:
    case TAlign::alClient:
    case TAlign::alCustom:
    case TAlign::alBottom: {
        // Client and custom alignment count as top here: the header itself only ever lies along
        // one edge of the box.
        const TAlign side = align == TAlign::alBottom ? TAlign::alBottom : TAlign::alTop;
        m_label->SetOrientation(0);
        m_button->resize(m_size, m_size);
        SetControlAlign(m_button, TAlign::alRight);
        if (m_checkBox)
            m_checkBox->setVisible(m_showCheckBox);
        // A panel already at the right edge with the right height is left alone, which saves a
        // needless new alignment.
        if (ControlAlign(m_panel) != side || m_panel->height() != m_size) {
            m_panel->resize(m_panel->parentWidget() ? m_panel->parentWidget()->width() : m_panel->width(), m_size);
            SetControlAlign(m_panel, side);
        }
        break;
    }
    case TAlign::alLeft:
    case TAlign::alRight: {
        // In a turned header the panel is m_size wide and as high as the box, and the button moves
        // from the right end to the top.
        m_label->SetOrientation(900);
        m_button->resize(m_size, m_size);
        SetControlAlign(m_button, TAlign::alTop);
        if (m_checkBox)
            m_checkBox->setVisible(false);
        m_panel->resize(m_size, m_panel->parentWidget() ? m_panel->parentWidget()->height() : m_panel->height());
        SetControlAlign(m_panel, align);
        break;
    }
    default:
        return;
    }
    m_panel->Realign();
    Resize();
}

// -- the box ----------------------------------------------------------------------------------

TNLCustomGroupBox::TNLCustomGroupBox(QWidget* parent) : TNLCustomPanel(parent)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    m_header = std::make_unique<TNLHeader>(this);
    m_header->SetCaption(u"Caption"_qs);
    SetHeight(200);

    // The header panel is watched from outside: a press on its free area focuses the content, and
    // each change of its size places the check box again.
    new TEventHook(m_header->Panel(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            FocusFirstControl();
        else if (e->type() == QEvent::Resize)
            m_header->Resize();
    });
    QObject::connect(m_header->Button(), &QToolButton::clicked, this, Guarded([this] { SetExpanded(!m_expanded); }));
    m_header->Label()->OnMouseDown = [this](QMouseEvent* e) { LabelMouseDown(e); };
    m_header->Label()->OnMouseMove = [this](QMouseEvent* e) { LabelMouseMove(e); };
    m_header->Label()->OnMouseUp = [this](QMouseEvent* e) { LabelMouseUp(e); };
    // clicked() comes from the user's click, not from SetChecked(), so setting the state in code
    // does not call OnClickCheck.
    QObject::connect(m_header->CheckBox(), &QCheckBox::clicked, this, Guarded([this] {
        if (OnClickCheck)
            OnClickCheck(this);
    }));
    // The signal covers the whole application; FocusChanged() picks out the moves into and out of
    // this box. With this box as context, Qt drops the connection when the box is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     Guarded([this](QWidget* old, QWidget* now) { FocusChanged(old, now); }));
    // The accelerator of the caption, Alt and its letter, as a window shortcut.
    auto* shortcut = new QShortcut(this);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, Guarded([this] { DialogChar(Accelerator(m_header->Caption())); }));
    m_header->OnCaptionChanged = [this, shortcut] { shortcut->setKey(QKeySequence::mnemonic(m_header->Caption())); };
    // The first caption was set above, before the callback existed, so its key has to be set once
    // by hand.
    shortcut->setKey(QKeySequence::mnemonic(m_header->Caption()));
}

TNLCustomGroupBox::~TNLCustomGroupBox()
{
    // The handler set in SetSplitter() captures this box, and the splitter may outlive it.
    if (m_splitter && m_splitter->OnMoved)
        m_splitter->OnMoved = nullptr;
}

int TNLCustomGroupBox::Extent() const
{
    // This is the dimension that collapsing changes: the height of a box at the top or bottom, the
    // width of one at the left or right.
    const TAlign a = Align();
    return a == TAlign::alTop || a == TAlign::alBottom ? height() : width();
}

void TNLCustomGroupBox::SetSplitter(TNLSplitter* splitter)
{
    m_splitter = splitter;
    if (splitter)
        splitter->OnMoved = [this](TNLSplitter* s) { SplitterMoved(s); };
}

void TNLCustomGroupBox::SetExpanded(bool expanded)
{
    // Where collapsing is not allowed, every request becomes an expansion, so a box sized down to
    // its header gets its extent back through DoExpand(). The flag is set before the size changes
    // below because Resize() decides by it.
    m_expanded = expanded || !m_allowCollapse;
    if (m_expanded) {
        DoExpand();
        if (OnExpanded)
            OnExpanded(this);
    } else {
        DoCollapse();
        if (OnCollapsed)
            OnCollapsed(this);
    }
}

void TNLCustomGroupBox::DoExpand()
{
    ApplyHeaderAlign(TAlign::alTop);
    const TAlign a = Align();
    const int size = m_header->Size();
    // A remembered extent at the header size or below would collapse the box again at once.
    const int restore = m_lastSize > size ? m_lastSize : 2 * size;
    if (a == TAlign::alTop || a == TAlign::alBottom)
        SetHeight(restore);
    else if (a == TAlign::alLeft || a == TAlign::alRight)
        SetWidth(restore);
    if (m_splitter) {
        m_splitter->show();
        const QRect g = geometry();
        switch (a) {
        // The splitter is moved to the inner edge of the box before it is aligned again. For a box
        // at top 0 with height 120 that is y = 120; QRect::bottom() would give 119, the last row
        // inside the box.
        case TAlign::alTop: m_splitter->move(m_splitter->x(), g.top() + g.height()); break;
        case TAlign::alBottom: m_splitter->move(m_splitter->x(), g.top() - m_splitter->height()); break;
        case TAlign::alLeft: m_splitter->move(g.left() + g.width(), m_splitter->y()); break;
        case TAlign::alRight: m_splitter->move(g.left() - m_splitter->width(), m_splitter->y()); break;
        default: break;
        }
        SetControlAlign(m_splitter, a);
    }
    UpdateArrow();
    m_header->Panel()->update();
}

void TNLCustomGroupBox::DoCollapse()
{
    if (m_splitter)
        m_splitter->hide();
    const TAlign a = Align();
    const int size = m_header->Size();
    if (a == TAlign::alTop || a == TAlign::alBottom) {
        ApplyHeaderAlign(TAlign::alTop);
        // Collapsing because the box was sized down to its header keeps the extent remembered
        // before, so that expanding gives the content room again.
        if (height() > size)
            m_lastSize = height();
        SetHeight(size);
    } else if (a == TAlign::alLeft || a == TAlign::alRight) {
        // A box at either side collapses to a narrow strip, so its caption is turned to read
        // upwards; DoExpand() lays it level again.
        ApplyHeaderAlign(TAlign::alLeft);
        if (width() > size)
            m_lastSize = width();
        SetWidth(size);
    } else {
        ApplyHeaderAlign(TAlign::alTop);
    }
    UpdateArrow();
    m_header->Panel()->update();
}

void TNLCustomGroupBox::UpdateArrow()
{
    if (!m_header)
        return;
    switch (Align()) {
    case TAlign::alTop:
    // The numbers index the names in SetArrow(): 0 left, 1 right, 2 up, 3 down. A box at the right
    // mirrors one at the left, and other alignments keep the glyph they have.
    case TAlign::alBottom: m_header->SetArrow(m_expanded ? 3 : 0); break;
    case TAlign::alLeft: m_header->SetArrow(m_expanded ? 0 : 1); break;
    case TAlign::alRight: m_header->SetArrow(m_expanded ? 1 : 0); break;
    default: break;
    }
}

void TNLCustomGroupBox::Resize()
{
    // The header is created in the constructor's body, after the base panel; until then there is
    // nothing to measure against.
    if (!m_header)
        return;
    const int extent = Extent();
    const int size = m_header->Size();
    if (m_expanded) {
        // The remembered extent is at least twice the header: with a header of 24, a height of 30
        // is stored as 48 and one of 200 as 200. At 24 or less a box aligned to one of the four
        // sides collapses.
        if (extent > size)
            m_lastSize = std::max(extent, 2 * size);
        else if (Align() != TAlign::alNone && Align() != TAlign::alCustom && Align() != TAlign::alClient)
            SetExpanded(false);
    } else if (extent > size) {
        // This is stored before the call because DoExpand() sizes the box from it: a collapsed box
        // pulled from 24 to 30 opens at 48.
        m_lastSize = std::max(extent, 2 * size);
        SetExpanded(true);
    }
    m_header->Resize();
}

void TNLCustomGroupBox::SplitterMoved(TNLSplitter*)
{
    // A collapsed box keeps the extent it had while open.
    if (!m_expanded)
        return;
    const TAlign a = Align();
    const int extent = a == TAlign::alTop || a == TAlign::alBottom ? height() : width();
    m_lastSize = std::max(extent, 2 * m_header->Size());
}

void TNLCustomGroupBox::AlignChanged()
{
    const int size = m_header->Size();
    switch (Align()) {
    case TAlign::alTop:
    // The minimum equals the header size, so a box can shrink to exactly the extent at which
    // Resize() collapses it, but not below, and the header stays visible.
    case TAlign::alBottom: setMinimumSize(0, size); break;
    case TAlign::alLeft:
    case TAlign::alRight: setMinimumSize(size, 0); break;
    case TAlign::alClient: setMinimumSize(size, size); break;
    default: break;
    }
    UpdateArrow();
}

QWidget* TNLCustomGroupBox::FirstControl() const
{
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* w : all) {
        // The header's own widgets are passed over; otherwise the check box could take the focus
        // meant for the content.
        if (w == m_header->Panel() || m_header->Panel()->isAncestorOf(w))
            continue;
        // A child that was never shown also counts as hidden in Qt. The attribute tells it from
        // one hidden on purpose, so the search also works before the window appears.
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled() &&
            !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            return w;
    }
    return nullptr;
}

void TNLCustomGroupBox::FocusFirstControl()
{
    if (QWidget* w = FirstControl())
        w->setFocus(Qt::OtherFocusReason);
}

bool TNLCustomGroupBox::DialogChar(QChar key)
{
    const QChar accel = Accelerator(m_header->Caption());
    // Upper and lower case count as equal. False means that the key was not used: no accelerator,
    // another letter, or a box that is disabled or not visible.
    if (accel.isNull() || key.toUpper() != accel.toUpper() || !isEnabled() || !isVisible())
        return false;
    FocusFirstControl();
    return true;
}

void TNLCustomGroupBox::mousePressEvent(QMouseEvent* event)
{
    TNLCustomPanel::mousePressEvent(event);
    FocusFirstControl();
}

void TNLCustomGroupBox::FocusChanged(QWidget*, QWidget* now)
{
    // No focus widget at all counts as outside. The flag keeps the header from being painted again
    // while the focus moves between controls inside the box.
    const bool inside = now && isAncestorOf(now);
    if (inside && !m_highlighted) {
        m_highlighted = true;
        m_header->Highlight();
    } else if (!inside && m_highlighted) {
        m_highlighted = false;
        m_header->Unhighlight();
    }
}

void TNLCustomGroupBox::LabelMouseDown(QMouseEvent* event)
{
    m_trackControl = nullptr;
    m_trackPrevControl = nullptr;
    if (!m_allowSizing || !parentWidget())
        return;
    for (QObject* o : parentWidget()->children()) {
        auto* box = dynamic_cast<TNLCustomGroupBox*>(o);
        if (!box || box == this)
            continue;
        // The neighbour above is the box whose bottom edge meets this top edge: one at y = 0 with
        // height 150 touches a box at y = 152, as the gap of 2 is within the slack.
        if ((box->Align() == TAlign::alTop || box->Align() == TAlign::alClient) &&
            std::abs(box->y() + box->height() - y()) <= kDragSlack) {
            m_trackPrevControl = box;
            break;
        }
    }
    switch (Align()) {
    // Dragging the caption of a top or client box moves the border to the box above, so that one
    // is sized; a bottom box is sized itself. Without a box to size, the release is simply a
    // click.
    case TAlign::alTop:
    case TAlign::alClient: m_trackControl = m_trackPrevControl; break;
    case TAlign::alBottom: m_trackControl = this; break;
    default: break;
    }
    if (m_trackControl) {
        m_startTrackHeight = m_trackControl->height();
        // Screen coordinates are needed because the label moves along with the box being sized.
        m_startTrackPos = event->globalPosition().toPoint();
    }
}

void TNLCustomGroupBox::LabelMouseMove(QMouseEvent* event)
{
    if (!m_trackControl)
        return;
    const int dy = event->globalPosition().toPoint().y() - m_startTrackPos.y();
    // A bottom box grows when dragged upwards: from 100 with dy = -30 it becomes 130. The box
    // above grows downwards: from 150 with dy = 20 it becomes 170.
    m_trackControl->SetHeight(Align() == TAlign::alBottom ? m_startTrackHeight - dy : m_startTrackHeight + dy);
}

void TNLCustomGroupBox::LabelMouseUp(QMouseEvent*)
{
    // The change in height decides, not the path of the mouse: from 100 to 103 still toggles, from
    // 100 to 110 does not, and a drag back to the start counts as a click.
    if (!m_trackControl || std::abs(m_trackControl->height() - m_startTrackHeight) <= kDragSlack)
        SetExpanded(!m_expanded);
    m_trackControl = nullptr;
    m_trackPrevControl = nullptr;
}

} // namespace nlib::NLib5GroupBox
