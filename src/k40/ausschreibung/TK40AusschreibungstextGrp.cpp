/*
 * Chooses the article group by the module's product type, keeps it as this node's single child,
 * and writes the tender text from it. ArtikelGrp is the central step: it makes the group when
 * missing and runs its Execute on each request. GetAUText goes through it, so its text comes from
 * a group that has just been executed, while GetItem hands out the group as it stands.
 */
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"

#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpHYS.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpVer.h"
#include "k40/intf/Ik40Modul.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/NLib5StrUtils.h"
#include "tdb40/types/K40Types.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace k40 {

TK40AusschreibungstextGrp::TK40AusschreibungstextGrp(TNLCustomNode* parent) : TNLCustomNode(parent) {}

TK40AusschreibungstextGrp::~TK40AusschreibungstextGrp()
{
    // The group belongs to this node. Deleting null does nothing, so a node that was never asked
    // for its group needs no check.
    delete FArtikelGrp;
    FArtikelGrp = nullptr;
}

// GetCount is 1 even before the group exists, so index 0 can give null.
TNLCustomNode* TK40AusschreibungstextGrp::GetItem(int32_t AIndex) const { return AIndex == 0 ? FArtikelGrp : nullptr; }

Ik40Modul* TK40AusschreibungstextGrp::Modul() const { return FindParentIntf<Ik40Modul>(); }

Ik40Product* TK40AusschreibungstextGrp::Product() const { return Modul()->GetProductIntf(); }

TK40AusschrTextArtikelGrp* TK40AusschreibungstextGrp::ArtikelGrp()
{
    // The product type is read only while there is no group; an existing one is kept with the
    // user's choices, whatever the type is now.
    if (!FArtikelGrp) {
        switch (Modul()->GetProductTyp()) {
        case tdb40::Tk40ProductTyp::Verteiler:
            FArtikelGrp = new TK40AusschrTextArtikelGrpVer(this);
            break;
        case tdb40::Tk40ProductTyp::HYS:
            FArtikelGrp = new TK40AusschrTextArtikelGrpHYS(this);
            break;
        default:
            break;
        }
    }
    // Runs for a kept group as well as a new one; another product type gives null here.
    if (FArtikelGrp)
        FArtikelGrp->Execute();
    return FArtikelGrp;
}

QString TK40AusschreibungstextGrp::GetAUText(Tk40AUTextVersions AVersions)
{
    QString result;
    TK40AusschrTextArtikelGrp* grp = ArtikelGrp();
    if (!grp)
        return result;
    const QString strich = QString(40, u'-') + u"\r\n"_s;
    grp->IterateAusschrTextArtikel([&](TK40AusschrTextArtikel* AArtikel, bool&) {
        result += u"Artikelnummer :"_s + AArtikel->ArtikelNr() + u"\r\n"_s;
        result += strich;
        // The two versions are tested independently: with both set an article gets three hyphen
        // lines, with neither only its number line and one hyphen line.
        if (AVersions.Contains(Tk40AUTextVersion::Kurz))
            result += WrapText(AArtikel->AuTxtKurz(), 40) + u"\r\n"_s + strich;
        if (AVersions.Contains(Tk40AUTextVersion::Lang))
            result += WrapText(AArtikel->AuTxtLang(), 40) + u"\r\n"_s + strich;
    });
    return result;
}

NL_REGISTER_CLASS(TK40AusschreibungstextGrp, "K40.Ausschreibung.Grp")
{
    using C = TK40AusschreibungstextGrp;
    c.Field(u"FArtikelGrp", &C::FArtikelGrp).IO();
}

void RegisterTypesOfTK40AusschreibungstextGrp() { TypeOf<TK40AusschreibungstextGrp>(); }

} // namespace k40
