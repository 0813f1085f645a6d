#pragma once

// What the special console's parts share: the product they stand under, its material and the
// material's part groups, and the link rules of their catalogue choices.

#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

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
