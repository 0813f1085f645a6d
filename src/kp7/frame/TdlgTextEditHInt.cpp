/*
 * A borderless tool window that edits one title for the objects in its select list. The caller
 * fills the list and then shows the window, because showEvent is where the list is read into the
 * label and the edit; a list changed while the window is visible does not reach them. Enter and a
 * pointer leaving the inner rectangle both run ApplyText before hiding, Escape hides without
 * writing. hideEvent then calls OnHide whichever way the window closed, so the caller can refresh
 * its drawing there.
 */
#include "kp7/frame/TdlgTextEditHInt.h"

#include "k40/aufbau/Tk40Aufbau.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "nlib/core/TNLCustomObject.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace kp7 {

TdlgTextEditHInt::TdlgTextEditHInt(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("dlgTextEditHInt"));
    setWindowOpacity(224.0 / 255.0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    // With a fixed size constraint the window follows the layout's size hint, so the label text
    // set in showEvent also sets the window's width.
    column->setSizeConstraint(QLayout::SetFixedSize);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setMinimumWidth(200);
    // This policy replaces the line edit's built-in menu with the signal connected below, which
    // opens pmClipboard.
    cxTextEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(Label1);
    column->addWidget(cxTextEdit1);
    pmClipboard = new QMenu(this);
    pmClipboard->setObjectName(QStringLiteral("pmClipboard"));
    miCopy = pmClipboard->addAction(QStringLiteral("Kopieren"));
    miPaste = pmClipboard->addAction(QStringLiteral("Einfügen"));
    QObject::connect(miCopy, &QAction::triggered, this, [this] { CopyClick(); });
    QObject::connect(miPaste, &QAction::triggered, this, [this] { PasteClick(); });
    QObject::connect(cxTextEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        pmClipboardPopup();
        pmClipboard->exec(cxTextEdit1->mapToGlobal(p));
    });
    // A leave event goes to the widget that was left, and the label and edit cover much of the
    // window, so all three are watched.
    installEventFilter(this);
    Label1->installEventFilter(this);
    cxTextEdit1->installEventFilter(this);
}

TdlgTextEditHInt::~TdlgTextEditHInt() = default;

QRect TdlgTextEditHInt::InnerRect() const
{
    // The layout's margin of 10 keeps label and edit 2 pixels inside this rectangle, so a pointer
    // passing from one to the other does not count as having left.
    return frameGeometry().adjusted(8, 8, -8, -8);
}

void TdlgTextEditHInt::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    if (FSelectList.size() == 1) {
        auto* node = dynamic_cast<nlib::TNLCustomNode*>(FSelectList.first());
        Label1->setText(node ? node->GetName() : QString());
        if (auto* a = dynamic_cast<k40::Tk40Aufbau*>(FSelectList.first()))
            cxTextEdit1->setText(a->GetTitle());
        else if (auto* s = dynamic_cast<k40::Tk40AbstStutzen*>(FSelectList.first()))
            cxTextEdit1->setText(s->GetTitle());
        else
            cxTextEdit1->clear();
    } else {
        // The first object alone decides the wording; an empty list reads "0 Stutzen".
        const bool elements = !FSelectList.isEmpty() && dynamic_cast<k40::TK40AufbauElement*>(FSelectList.first());
        Label1->setText((elements ? QStringLiteral("%1 Aufbauelemente") : QStringLiteral("%1 Stutzen"))
                            .arg(FSelectList.size()));
        cxTextEdit1->clear();
    }
    cxTextEdit1->setFocus(Qt::OtherFocusReason);
    cxTextEdit1->selectAll();
}

void TdlgTextEditHInt::hideEvent(QHideEvent* AEvent)
{
    QWidget::hideEvent(AEvent);
    if (OnHide)
        OnHide();
}

void TdlgTextEditHInt::ApplyText()
{
    const QString text = cxTextEdit1->text();
    for (nlib::TObject* o : FSelectList) {
        if (auto* a = dynamic_cast<k40::TK40AufbauElement*>(o))
            a->SetTitle(text);
        else if (auto* s = dynamic_cast<k40::Tk40AbstStutzen*>(o))
            s->SetTitle(text);
    }
}

void TdlgTextEditHInt::MouseLeft(const QPoint& AGlobalPos)
{
    // A leave that arrives once the window is hidden must not write the text, or Escape would end
    // up applying it.
    if (!isVisible() || InnerRect().contains(AGlobalPos))
        return;
    ApplyText();
    hide();
}

bool TdlgTextEditHInt::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Leave && (AWatched == this || AWatched == Label1 || AWatched == cxTextEdit1)) {
        MouseLeft(QCursor::pos());
    } else if (AEvent->type() == QEvent::KeyPress && AWatched == cxTextEdit1) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        // The Enter key of the number pad carries KeypadModifier; masking it out lets that key
        // pass as a plain Enter, while Shift or Control with Enter still goes on to the edit.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            ApplyText();
            hide();
            return true;
        }
        if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TdlgTextEditHInt::pmClipboardPopup()
{
    miCopy->setEnabled(cxTextEdit1->hasSelectedText());
    miPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TdlgTextEditHInt::CopyClick()
{
    if (cxTextEdit1->hasSelectedText())
        QApplication::clipboard()->setText(cxTextEdit1->selectedText());
    KeepPointerInside();
}

void TdlgTextEditHInt::PasteClick()
{
    cxTextEdit1->insert(QApplication::clipboard()->text());
    KeepPointerInside();
}

void TdlgTextEditHInt::KeepPointerInside()
{
    // The popup may close over a point outside the window, whose leave would apply the text.
    const int bottom = cxTextEdit1->mapToGlobal(QPoint(0, cxTextEdit1->height())).y() - 4;
    // Only a pointer too low is moved, and only upwards: with the edit's lower edge at 300 the
    // limit is 296, so a pointer at 340 goes to 296 and keeps its x.
    QPoint p = QCursor::pos();
    if (p.y() > bottom) {
        p.setY(bottom);
        QCursor::setPos(p);
    }
}

} // namespace kp7
