#pragma once

// What the special console's parts share: the product they stand under, its material and the
// material's part groups, and the link rules of their catalogue choices.

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace nlib {
class TNLCustomNode;
class TNLSuperValue;
} // namespace nlib

namespace tdb40 {
class TBauDiversGrp;
class TBauEndbodenGrp;
class TBauFlanschGrp;
class TBauProfilGrp;
class TBauStutzenGrp;
class TTDBRoot;
} // namespace tdb40

namespace k40 {

class Ik40SKProduct;

/// The text of the strict error of a material that is neither steel nor stainless.
QString SKUngueltigerWerkstoffText();

/// A validator's answer to a material that is neither steel nor stainless: the strict error on
/// ASender, which then counts as validated. True when the material was rejected.
bool SKRejectWerkstoff(nlib::TNLSuperValue* ASender, bool& AValid, tdb40::TWerkstoffTyp AWerkstoff);

/// The product above the node; none when the node stands under none.
Ik40SKProduct* SKFindProduct(const nlib::TNLCustomNode* ANode);

/// The product's material value (none without a product) and its material (wsNone then).
nlib::TNLSuperValue* SKWerkstoffValue(const nlib::TNLCustomNode* ANode);
tdb40::TWerkstoffTyp SKWerkstoff(const nlib::TNLCustomNode* ANode);
/// The product's parts database; none without a product.
tdb40::TTDBRoot* SKTDBRoot(const nlib::TNLCustomNode* ANode);

/// The validators' guard: true while an input is not valid (AValid false: validate again in a
/// later pass) and, once the value has been validated, when neither it nor an input changed
/// (AValid true: nothing to recompute). A value never validated is always computed.
bool SKCheckAbort(nlib::TNLSuperValue* ASender, bool& AValid, std::initializer_list<nlib::TNLSuperValue*> AInputs);

/// The part groups of a material; none for any other material or without a database.
struct TSKWerkstoffGrp {
    tdb40::TBauProfilGrp* ProfilGrp = nullptr;
    tdb40::TBauEndbodenGrp* EndbodenGrp = nullptr;
    tdb40::TBauDiversGrp* DiversGrp = nullptr;
    tdb40::TBauFlanschGrp* FlanschGrp = nullptr;
    tdb40::TBauStutzenGrp* StutzenGrp = nullptr;
};
TSKWerkstoffGrp SKWerkstoffGrp(tdb40::TTDBRoot* ARoot, tdb40::TWerkstoffTyp AWerkstoff);

/// Steel or stainless.
inline bool SKIsWerkstoffGueltig(tdb40::TWerkstoffTyp AWerkstoff)
{
    return AWerkstoff == tdb40::TWerkstoffTyp::wsStahl || AWerkstoff == tdb40::TWerkstoffTyp::wsEdelstahl;
}

/// A link that keeps its part while the list offers it, else takes the first entry (or none
/// with `AFirst` false, and on an empty list). False while the list is not valid.
template<class T>
bool SKValidateLink(nlib::TNLLinkEnumSuperValueT<T>* AEnum, nlib::TNLLinkSuperValueT<T>* ALink, bool AFirst)
{
    if (AEnum->IsInvalid())
        return false;
    T* part = ALink->TypedObject();
    if (part && AEnum->Contain(part))
        return true;
    T* neu = (AFirst && AEnum->GetCount() > 0) ? AEnum->TypedItems(0)->GetTypedObject() : nullptr;
    if (neu != part)
        ALink->SetTypedObject(neu);
    return true;
}

/// A part's main drawing: the top view or the front view by the record's view direction; other
/// views draw nothing.
template<class D, class FA, class FF> void SKDrawMainView(const D& AData, FA AAbove, FF AFront)
{
    if (AData.Sight == nlib::TNLSight::Above)
        AAbove();
    else if (AData.Sight == nlib::TNLSight::Front)
        AFront();
}

/// A link's validator: waits for its list, then keeps or replaces its part as SKValidateLink does.
template<class T>
void SKValidateLinkOf(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLLinkEnumSuperValueT<T>* AEnum,
                      nlib::TNLLinkSuperValueT<T>* ALink, bool AFirst)
{
    if (SKCheckAbort(ASender, AValid, {AEnum}))
        return;
    AValid = SKValidateLink(AEnum, ALink, AFirst);
}

/// The double value ASender set to AWert, validated.
void SKSetDoubleWert(nlib::TNLSuperValue* ASender, bool& AValid, double AWert);

/// A measure taken from a linked part: waits for the link, then sets the double value ASender
/// to AWert of the part, 0 without one.
template<class T, class F>
void SKSetLinkWert(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLLinkSuperValueT<T>* ALink, F AWert)
{
    if (SKCheckAbort(ASender, AValid, {ALink}))
        return;
    T* part = ALink->TypedObject();
    SKSetDoubleWert(ASender, AValid, part ? double(AWert(part)) : 0.0);
}

/// The start of a part list's validator: waits for the inputs, empties the list and takes the
/// product's material into AWerkstoff. False when the list stays empty: while an input is not
/// valid, and (validated, with the strict error) for a material neither steel nor stainless.
template<class E>
bool SKBeginWerkstoffEnum(const nlib::TNLCustomNode* ANode, nlib::TNLSuperValue* ASender, bool& AValid, E* AEnum,
                          std::initializer_list<nlib::TNLSuperValue*> AInputs, tdb40::TWerkstoffTyp& AWerkstoff)
{
    if (SKCheckAbort(ASender, AValid, AInputs))
        return false;
    AEnum->Clear();
    AWerkstoff = SKWerkstoff(ANode);
    return !SKRejectWerkstoff(ASender, AValid, AWerkstoff);
}

/// Adds to the list the parts of kind T of the catalogue lists (each list's own items in order,
/// lists missing skipped) that APasst accepts, under their names.
template<class T, class E, class F>
void SKAddParts(E* AEnum, const std::vector<nlib::TNLCustomNode*>& ALists, F APasst)
{
    for (nlib::TNLCustomNode* list : ALists)
        for (int32_t i = 0; list && i < list->GetCount(); ++i)
            if (auto* part = dynamic_cast<T*>(list->GetItem(i)))
                if (APasst(part))
                    AEnum->Add(part, part->GetName());
}
template<class T, class E> void SKAddParts(E* AEnum, const std::vector<nlib::TNLCustomNode*>& ALists)
{
    SKAddParts<T>(AEnum, ALists, [](T*) { return true; });
}
/// The same for the parts whose dimension is named AName.
template<class T, class E>
void SKAddPartsOfDim(E* AEnum, const std::vector<nlib::TNLCustomNode*>& ALists, const QString& AName)
{
    SKAddParts<T>(AEnum, ALists, [&](T* part) { return part->DimName() == AName; });
}

/// The end-cap lists a plate of a special console chooses from: single-piece caps, then
/// dished whole caps; none without the group.
std::vector<nlib::TNLCustomNode*> SKEndbodenListen(tdb40::TBauEndbodenGrp* AGrp);

/// The name of a linked part, or an empty text.
template<class T> QString SKLinkName(nlib::TNLLinkSuperValueT<T>* ALink)
{
    T* part = ALink->TypedObject();
    return part ? part->GetName() : QString();
}

/// Links the list's entry of that name, or none.
template<class T> void SKSetLinkByName(nlib::TNLLinkEnumSuperValueT<T>* AEnum, nlib::TNLLinkSuperValueT<T>* ALink,
                                       const QString& AName)
{
    T* found = nullptr;
    for (int32_t i = 0; i < AEnum->GetCount(); ++i)
        if (AEnum->TypedItems(i)->GetName() == AName) {
            found = AEnum->TypedItems(i)->GetTypedObject();
            break;
        }
    ALink->SetTypedObject(found);
}

/// The names of the list, in list order.
template<class T> void SKFillNames(nlib::TNLLinkEnumSuperValueT<T>* AEnum, QStringList& AList)
{
    for (int32_t i = 0; i < AEnum->GetCount(); ++i)
        AList << AEnum->TypedItems(i)->GetName();
}

} // namespace k40
