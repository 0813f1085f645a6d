/*
 * Has the bar manager delete an inherited item, then nulls the member, which would otherwise
 * dangle.
 */
#include "kp7/frame/TfrmKP7OccView.h"

#include "nlib/ui/TNLBarManager.h"

using namespace Qt::StringLiterals;

namespace kp7 {

TfrmKP7OccView::TfrmKP7OccView(QWidget* owner, const QString& name)
    : TfrmOccView(owner, name.isEmpty() ? u"frmKP7OccView"_s : name)
{
    dxBarManager1->DeleteItem(bInfo);
    bInfo = nullptr;
}

} // namespace kp7
