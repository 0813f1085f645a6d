/*
 * Keeps the selection as the osSelected state of the nodes themselves, so there is no separate
 * record to hold in step. FindSelection reads it back by walking the document trees until a node
 * matches; SelectObject walks every tree, setting one node and clearing the others.
 */
#include "kp7/data/KP7Selection.h"

#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/TNLCustomNode.h"

using namespace nlib;

namespace kp7 {

namespace {

TNLCustomNode* FirstSelected(TNLCustomNode* ANode)
{
    if (!ANode)
        return nullptr;
    if (ANode->GetSelected())
        return ANode;
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        if (TNLCustomNode* hit = FirstSelected(ANode->GetItem(i)))
            return hit;
    return nullptr;
}

void MarkSelected(TNLCustomNode* ANode, const TObject* AObject)
{
    if (!ANode)
        return;
    // With a null AObject the comparison fails for each node, which is how the whole selection
    // gets cleared.
    const bool selected = ANode == AObject;
    // Nodes already in the wanted state are left alone, because SetState overrides such as the
    // file handler's also change the current module.
    if (ANode->GetSelected() != selected)
        ANode->SetState(TNLObjectState::osSelected, selected);
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        MarkSelected(ANode->GetItem(i), AObject);
}

bool Holds(const TNLCustomNode* AData, const TObject* AObject)
{
    // Climbs from the object through its parents instead of searching the tree. An object that is
    // no node, or a null AData, gives false.
    for (auto* node = dynamic_cast<const TNLCustomNode*>(AObject); node; node = node->Parent())
        if (node == AData)
            return true;
    return false;
}

} // namespace

TObject* FindSelection(const TNLFileHandler& AFileHandler)
{
    for (int32_t i = 0; i < AFileHandler.GetCount(); ++i)
        if (TNLCustomNode* hit = FirstSelected(dynamic_cast<TNLCustomNode*>(AFileHandler.GetFileItem(i)->Data())))
            return hit;
    return nullptr;
}

void SelectObject(TNLFileHandler& AFileHandler, TObject* AObject)
{
    if (auto* item = dynamic_cast<TNLFileItem*>(AObject))
        AObject = item->Data();
    for (int32_t i = 0; i < AFileHandler.GetCount(); ++i) {
        auto* data = dynamic_cast<TNLCustomNode*>(AFileHandler.GetFileItem(i)->Data());
        if (AObject && Holds(data, AObject) && AFileHandler.GetActiveIndex() != i)
            AFileHandler.SetActiveIndex(i);
        MarkSelected(data, AObject);
    }
}

} // namespace kp7
