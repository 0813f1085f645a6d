/*
 * Puts the manifold's tab view into the base view and translates a model node into the path of the
 * tab it belongs to. The constructor creates the tab view that GetTabView later returns.
 * GetViewPath climbs from a node through its parents, and the first recognised type decides.
 */
#include "kp7/frame/TfrmKP7VerteilerView.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "kp7/frame/TfrmKP7VerteilerTabView.h"
#include "nlib/ui/TNLBarManager.h"

namespace kp7 {

using namespace Qt::StringLiterals;
using tdb40::Tk40StutzenListMode;

TfrmKP7VerteilerView::TfrmKP7VerteilerView(QWidget* owner, const QString& name)
    : TfrmK40VerteilerView(owner, name.isEmpty() ? u"frmKP7VerteilerView"_s : name)
{
    frmKP7VerteilerTabView1 = new TfrmKP7VerteilerTabView(this, u"frmKP7VerteilerTabView1"_s);
    PlaceTabView(frmKP7VerteilerTabView1);
    if (nlib::TNLBarItem* item = ViewItem(u"bViewIsoMFFalz"_s))
        item->SetVisible(nlib::TNLBarItemVisible::ivNever);
}

nlib::TfrmTabViewController* TfrmKP7VerteilerView::GetTabView() const { return frmKP7VerteilerTabView1; }

QString TfrmKP7VerteilerView::GetViewPath(nlib::TNLCustomNode* ANode) const
{
    // The nearest hit wins: a Secondary nozzle gives the "Unten" path even below a Tk40Abschnitt,
    // which on its own would give "Oben". A null node skips the loop and ends with the empty path.
    for (nlib::TNLCustomNode* node = ANode; node; node = node->Parent()) {
        if (auto* stutzen = dynamic_cast<k40::Tk40Stutzen*>(node)) {
            switch (stutzen->ListMode()) {
            case Tk40StutzenListMode::Primary: return u"Stutzen\\Oben\\"_s;
            case Tk40StutzenListMode::Secondary: return u"Stutzen\\Unten\\"_s;
            case Tk40StutzenListMode::Extra: return u"Stutzen\\Extra\\"_s;
            case Tk40StutzenListMode::Auto: return u"Stutzen\\Auto\\"_s;
            }
        }
        if (dynamic_cast<k40::Tk40Abschnitt*>(node))
            return u"Stutzen\\Oben\\"_s;
        if (dynamic_cast<k40::Tk40IsoAbschn*>(node))
            return u"Isolierung\\"_s;
        if (dynamic_cast<k40::Tk40KonsoleAbschn*>(node))
            return u"Konsolen\\"_s;
        if (dynamic_cast<k40::Tk40AbschnKammer*>(node))
            return u"Grundk.\\"_s;
    }
    return {};
}

} // namespace kp7
