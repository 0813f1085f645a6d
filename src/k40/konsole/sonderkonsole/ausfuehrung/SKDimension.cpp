/*
 * Narrows a database dimension list to what a column may use and settles a link on one entry of
 * it. SKFillDimensionEnum fills the list and SKValidateDimensionLink then chooses from it, so the
 * list has to be valid before the link can be. The caller supplies the part lists and the fit
 * test, which lets tubes and sockets share this code. A dimension the user already has is kept
 * while the list contains it.
 */
#include "k40/konsole/sonderkonsole/ausfuehrung/SKDimension.h"

#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"

#include <cstdlib>

using namespace nlib;

namespace k40 {

void SKFillDimensionEnum(tdb40::TSVDimensionEnum* AEnum, TNLCustomNode* ADimList, int32_t AMaxDimWert,
                         const std::vector<TNLCustomNode*>& AKandidaten,
                         const std::function<bool(TNLCustomNode*, const QString&)>& APasst)
{
    if (!ADimList)
        return;
    for (int32_t i = 0; i < ADimList->GetCount(); ++i) {
        auto* dim = dynamic_cast<tdb40::TCustomDimension*>(ADimList->GetItem(i));
        if (!dim || dim->Wert() > AMaxDimWert)
            continue;
        const QString name = dim->GetName();
        bool found = false;
        for (TNLCustomNode* list : AKandidaten) {
            if (!list)
                continue;
            list->IterateNodes(
                [&](TNLCustomNode* node) {
                    // After the first fit the flag keeps APasst from being called again for this
                    // dimension, even if the walk goes on.
                    if (!found && APasst(node, name))
                        found = true;
                },
                true);
            if (found)
                break;
        }
        if (found)
            AEnum->Add(dim, name);
    }
}

tdb40::TDimensionGrp* SKDimensionGrp(tdb40::TTDBRoot* ARoot)
{
    return ARoot && ARoot->BasicGrp() ? ARoot->BasicGrp()->DimensionGrp() : nullptr;
}

namespace {
bool SKWaehleDimension(tdb40::TSVDimensionEnum* AEnum, tdb40::TSVDimensionLink* ALink)
{
    if (AEnum->IsInvalid())
        return false;
    tdb40::TCustomDimension* alt = ALink->TypedObject();
    if (AEnum->GetCount() == 0) {
        if (alt)
            ALink->SetTypedObject(nullptr);
        return true;
    }
    if (alt && AEnum->Contain(alt))
        return true;
    // Without an old dimension the search runs from 0, so the entry with the Wert nearest to 0 is
    // taken.
    const int32_t altWert = alt ? alt->Wert() : 0;
    tdb40::TCustomDimension* neu = nullptr;
    int32_t best = 1000000;
    for (int32_t i = 0; i < AEnum->GetCount(); ++i) {
        tdb40::TCustomDimension* dim = AEnum->TypedItems(i)->GetTypedObject();
        if (!dim)
            continue;
        const int32_t diff = std::abs(dim->Wert() - altWert);
        // The strict comparison keeps the first of two equally near entries: from 50, with 40
        // listed before 60, it stays at 40. The test on neu accepts the first usable entry
        // whatever its distance.
        if (!neu || diff < best) {
            best = diff;
            neu = dim;
        }
    }
    ALink->SetTypedObject(neu);
    // Wert is whole, so a step down by 1 already asks: from 50 to 40, 49.5 > 40 holds. A larger
    // dimension is taken without a question, and so is the first choice from 0 unless its Wert is
    // negative.
    if (neu && altWert - 0.5 > neu->Wert())
        ALink->Question(QString::fromUtf8("Dimension muss auf %1 geändert werden.").arg(neu->GetShortTitle()));
    return true;
}
} // namespace

void SKValidateDimensionLink(TNLSuperValue* ASender, bool& AValid, tdb40::TSVDimensionEnum* AEnum,
                             tdb40::TSVDimensionLink* ALink)
{
    if (SKCheckAbort(ASender, AValid, {AEnum}))
        return;
    AValid = SKWaehleDimension(AEnum, ALink);
}

} // namespace k40
