#include "kp7/frame/TdlgMemo.h"

#include "kp7/frame/TKP7Dialogs.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kp7 {

TdlgMemo::TdlgMemo(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"dlgMemo"_s);
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1);
}

TdlgMemo* TdlgMemo::dlgMemo()
{
    if (TdlgMemo* made = KP7Dialogs().Memo)
        return made;
    // Parentless, it lives to the end of the application object, which frees the top-level
    // widgets still open.
    static QPointer<TdlgMemo> instance;
    if (!instance)
        instance = new TdlgMemo();
    return instance;
}

int TdlgMemo::ShowModal() { return exec(); }

} // namespace kp7
