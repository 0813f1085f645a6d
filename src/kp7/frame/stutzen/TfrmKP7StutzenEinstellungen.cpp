/*
 * Binds a group of radio buttons to the pipe make of the current product. The constructor builds
 * the group box and its connector, SetData connects or releases the product's values, and the
 * destructor releases them last.
 */
#include "kp7/frame/stutzen/TfrmKP7StutzenEinstellungen.h"

#include "k40/product/Tk40Product.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kp7 {

TfrmKP7StutzenEinstellungen::TfrmKP7StutzenEinstellungen(QWidget* owner, const QString& name)
    : nlib::TNLCustomFrame(owner, name.isEmpty() ? u"frmKP7StutzenEinstellungen"_s : name)
{
    auto* layout = new QVBoxLayout(this);
    gbRohrAusfuehrung = new QGroupBox(u"Rohrausführung"_s, this);
    gbRohrAusfuehrung->setMinimumHeight(120);
    layout->addWidget(gbRohrAusfuehrung);
    layout->addStretch();
    FMVCRohrAusfuehrung = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbRohrAusfuehrung);
}

TfrmKP7StutzenEinstellungen::~TfrmKP7StutzenEinstellungen()
{
    // The connector lets go of the product's values while it and the group box still exist; both
    // are destroyed only after this body.
    FMVCRohrAusfuehrung->DisconectSuperValue();
}

void TfrmKP7StutzenEinstellungen::SetData(nlib::TObject* AData)
{
    // The base receives the cast result, so an object that is not a product is stored as null,
    // just like no data.
    auto* product = dynamic_cast<k40::Tk40Product*>(AData);
    nlib::TNLCustomFrame::SetData(product);
    if (product)
        FMVCRohrAusfuehrung->ConectSuperValue(product->GetSVRohrTypEnum(), product->GetSVRohrTyp());
    else
        FMVCRohrAusfuehrung->DisconectSuperValue();
}

} // namespace kp7
