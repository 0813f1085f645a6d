/*
 * Shows the form dialogs with Qt's own widgets, each modal over m_parent, and turns their outcome
 * into the library's result values. Message boxes go through one button table twice, first to add
 * the buttons asked for and then to translate the clicked one back. The radio dialog is put
 * together by hand, and the folder choice is left to QFileDialog.
 */
#include "nlib/ui/INLFormDialogs.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nlib {

namespace {

struct TButtonMap {
    TMsgDlgBtn Btn;
    QMessageBox::StandardButton Qt;
};
// The order matters, as the first matching row wins. mbAll and mbYesToAll share one Qt button:
// asked for together they give a single button, which answers as mbAll.
constexpr TButtonMap kFormDialogButtons[] = {
    {TMsgDlgBtn::mbYes, QMessageBox::Yes},       {TMsgDlgBtn::mbNo, QMessageBox::No},
    {TMsgDlgBtn::mbOK, QMessageBox::Ok},         {TMsgDlgBtn::mbCancel, QMessageBox::Cancel},
    {TMsgDlgBtn::mbAbort, QMessageBox::Abort},   {TMsgDlgBtn::mbRetry, QMessageBox::Retry},
    {TMsgDlgBtn::mbIgnore, QMessageBox::Ignore}, {TMsgDlgBtn::mbAll, QMessageBox::YesToAll},
    {TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll}, {TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll},
    {TMsgDlgBtn::mbHelp, QMessageBox::Help},     {TMsgDlgBtn::mbClose, QMessageBox::Close},
};

QMessageBox::Icon FormDialogIconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

TModalResult TNLQtFormDialogs::TaskMessageDlg(const QString& title, const QString& text, TMsgDlgType type,
                                              TMsgDlgButtons buttons)
{
    QMessageBox box(FormDialogIconOf(type), title, text, QMessageBox::NoButton, m_parent);
    // The title serves twice, as window title and as main text; setText replaces the text given to
    // the constructor, which moves to the informative line below.
    box.setText(title);
    box.setInformativeText(text);
    for (const TButtonMap& b : kFormDialogButtons)
        if (buttons.Contains(b.Btn) && !box.button(b.Qt))
            box.addButton(b.Qt);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Contains is tested first because button() is null for a button that was not added, and would
    // equal a null clicked.
    for (const TButtonMap& b : kFormDialogButtons)
        if (buttons.Contains(b.Btn) && clicked == box.button(b.Qt))
            return ModalResultOf(b.Btn);
    // Reached when the clicked button matches no requested one, for example with an empty set,
    // where Qt supplies an OK button itself.
    return mrCancel;
}

TModalResult TNLQtFormDialogs::RadioTaskDlg(const QString& caption, const QString& title, const QString& text,
                                            const QStringList& radios, int defaultRadio, int& chosen)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(caption);
    auto* col = new QVBoxLayout(&dialog);
    auto* head = new QLabel(title, &dialog);
    QFont f = head->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    head->setFont(f);
    head->setStyleSheet(QStringLiteral("color: #1f4e99;"));
    col->addWidget(head);
    col->addWidget(new QLabel(text, &dialog));
    // Declared after dialog, so it is destroyed first and leaves the dialog's children before the
    // dialog deletes them.
    QButtonGroup group(&dialog);
    for (int i = 0; i < radios.size(); ++i) {
        auto* r = new QRadioButton(radios[i], &dialog);
        r->setChecked(i == defaultRadio);
        // The id is the position in radios, so checkedId below answers an index into that list, or
        // -1 when none is checked.
        group.addButton(r, i);
        col->addWidget(r);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    col->addWidget(box);
    const int r = dialog.exec();
    // Written on Cancel too, so callers must look at the result before using it.
    chosen = group.checkedId();
    return r == QDialog::Accepted ? mrOk : mrCancel;
}

// Cancelling gives an empty path; folder then keeps its old value.
bool TNLQtFormDialogs::FolderDialog(QString& folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(m_parent, QString(), folder);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

} // namespace nlib
