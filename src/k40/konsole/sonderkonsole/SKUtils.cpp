/*
 * Gives the parts of a special console their access to the product above them and the common steps
 * of their validators. A lookup climbs from the node to the product, reads its material and
 * database, and SKWerkstoffGrp turns these two into part groups. A missing link in that chain
 * yields null, wsNone or empty groups. Validators call SKCheckAbort first and touch their value
 * only when it returns false.
 */
#include "k40/konsole/sonderkonsole/SKUtils.h"

#include "k40/intf/Ik40SKProduct.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/types/TDB40SuperValues.h"

namespace k40 {

QString SKUngueltigerWerkstoffText() { return QString::fromUtf8("Ungültiger Werkstofftyp"); }

// AValid becomes true despite the error, since waiting would not help. Callers empty their list
// beforehand, as nothing is cleared here.
bool SKRejectWerkstoff(nlib::TNLSuperValue* ASender, bool& AValid, tdb40::TWerkstoffTyp AWerkstoff)
{
    if (SKIsWerkstoffGueltig(AWerkstoff))
        return false;
    ASender->StrictError(SKUngueltigerWerkstoffText());
    AValid = true;
    return true;
}

Ik40SKProduct* SKFindProduct(const nlib::TNLCustomNode* ANode)
{
    return ANode ? ANode->FindParentIntfOrNil<Ik40SKProduct>() : nullptr;
}

nlib::TNLSuperValue* SKWerkstoffValue(const nlib::TNLCustomNode* ANode)
{
    Ik40SKProduct* product = SKFindProduct(ANode);
    return product ? product->GetSVWerkstoffTyp() : nullptr;
}

// The wsNone fallback counts as an invalid material, so a list validator without a product ends in
// the strict error.
tdb40::TWerkstoffTyp SKWerkstoff(const nlib::TNLCustomNode* ANode)
{
    Ik40SKProduct* product = SKFindProduct(ANode);
    return product && product->GetSVWerkstoffTyp() ? product->GetSVWerkstoffTyp()->TypedValue()
                                                   : tdb40::TWerkstoffTyp::wsNone;
}

tdb40::TTDBRoot* SKTDBRoot(const nlib::TNLCustomNode* ANode)
{
    Ik40SKProduct* product = SKFindProduct(ANode);
    return product ? product->GetTDBRoot() : nullptr;
}

// Inputs are tested first, so even a value never validated waits for them. Only after that does
// IsInit force the first computation.
bool SKCheckAbort(nlib::TNLSuperValue* ASender, bool& AValid, std::initializer_list<nlib::TNLSuperValue*> AInputs)
{
    if (ASender->CheckAbort(AInputs)) {
        AValid = false;
        return true;
    }
    if (ASender->IsInit())
        return false;
    return ASender->CheckAbort(AValid);
}

// The cast is unchecked: ASender must be a TNLSVDouble.
void SKSetDoubleWert(nlib::TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<nlib::TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

// The order matters: SKAddParts keeps it, and SKValidateLink can take the first entry as default,
// which favours the EinkList caps.
std::vector<nlib::TNLCustomNode*> SKEndbodenListen(tdb40::TBauEndbodenGrp* AGrp)
{
    if (!AGrp)
        return {};
    return {AGrp->EinkList(), AGrp->DKGanzList()};
}

namespace {
template<class G> TSKWerkstoffGrp SKGruppenVon(G* AGrp)
{
    TSKWerkstoffGrp grp;
    if (!AGrp)
        return grp;
    grp.ProfilGrp = AGrp->ProfilGrp();
    grp.EndbodenGrp = AGrp->EndbodenGrp();
    grp.DiversGrp = AGrp->DiversGrp();
    grp.FlanschGrp = AGrp->FlanschGrp();
    grp.StutzenGrp = AGrp->StutzenGrp();
    return grp;
}
} // namespace

// Callers test the single pointers, as the struct itself is returned in every case.
TSKWerkstoffGrp SKWerkstoffGrp(tdb40::TTDBRoot* ARoot, tdb40::TWerkstoffTyp AWerkstoff)
{
    if (!ARoot || !ARoot->BauteilGrp())
        return {};
    if (AWerkstoff == tdb40::TWerkstoffTyp::wsStahl)
        return SKGruppenVon(ARoot->BauteilGrp()->StahlBauteilGrp());
    if (AWerkstoff == tdb40::TWerkstoffTyp::wsEdelstahl)
        return SKGruppenVon(ARoot->BauteilGrp()->EdelStahlBauteilGrp());
    return {};
}

} // namespace k40
