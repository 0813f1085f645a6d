#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kp7 {

/// A plain window with one read-only memo, in which the program shows texts such as the 3-D
/// viewer's diagnostic information. One instance, made on first use and reused.
class TdlgMemo : public QDialog {
public:
    explicit TdlgMemo(QWidget* parent = nullptr);
    /// The program's one memo window.
    static TdlgMemo* dlgMemo();
    /// Shows the window modally; answers the dialog's result.
    int ShowModal();

    QPlainTextEdit* Memo1 = nullptr;
};

} // namespace kp7
