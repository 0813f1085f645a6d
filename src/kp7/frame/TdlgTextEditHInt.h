#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace nlib {
class TObject;
}

namespace kp7 {

/// The title editor of the build-up element view: a frameless window on top, a little
/// transparent, with the name (or the count) of the objects over an edit of their title. Enter
/// gives every object the text, Escape leaves them; moving the mouse out of the window's inner
/// rectangle counts as Enter.
class TdlgTextEditHInt : public QWidget {
public:
    explicit TdlgTextEditHInt(QWidget* owner = nullptr);
    ~TdlgTextEditHInt() override;

    /// The objects to label: build-up elements or distance nozzles (not owned).
    QList<nlib::TObject*>& SelectList() { return FSelectList; }
    /// The window's rectangle shrunk by 8 pixels on each side, in screen coordinates.
    QRect InnerRect() const;
    /// Gives every object of the list the edit's text.
    void ApplyText();
    /// The mouse left a control at the screen point: outside the inner rectangle the text is
    /// applied and the window hides.
    void MouseLeft(const QPoint& AGlobalPos);
    void CopyClick();
    void PasteClick();
    /// The popup's items enabled as selection and clipboard allow.
    void pmClipboardPopup();

    std::function<void()> OnHide;
    /// The view that showed the editor last (one editor serves every view of the program).
    const void* ShownBy = nullptr;

    QLabel* Label1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QMenu* pmClipboard = nullptr;
    QAction* miCopy = nullptr;
    QAction* miPaste = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    /// Keeps the mouse pointer inside the window after a popup command.
    void KeepPointerInside();

    QList<nlib::TObject*> FSelectList;
};

} // namespace kp7
