/*
 * Extends the inherited separator view with a settings frame on its standard page; SetData hands
 * over the separator the base class has just taken, and both overrides end by refreshing the
 * frame.
 */
#include "kp7/frame/TfrmKP7HYSView.h"

#include "k40/hys/Tk40HYS.h"
#include "kp7/frame/TfrmKP7HYSData.h"

#include <QLayout>

namespace kp7 {

using namespace Qt::StringLiterals;

TfrmKP7HYSView::TfrmKP7HYSView(QWidget* owner, const QString& name)
    : TfrmK40HYSView(owner, name.isEmpty() ? u"frmKP7HYSView"_s : name)
{
    // The inherited constructor must already have built tsStandard with a layout.
    frmKP7HYSData1 = new TfrmKP7HYSData(tsStandard, u"frmKP7HYSData1"_s);
    tsStandard->layout()->addWidget(frmKP7HYSData1);
}

void TfrmKP7HYSView::SetData(nlib::TObject* data)
{
    TfrmK40HYSView::SetData(data);
    frmKP7HYSData1->SetData(K40HYS());
    // The inherited step refreshed before the settings had their separator.
    frmKP7HYSData1->UpdateMain();
}

void TfrmKP7HYSView::updMain()
{
    TfrmK40HYSView::updMain();
    frmKP7HYSData1->UpdateMain();
}

} // namespace kp7
