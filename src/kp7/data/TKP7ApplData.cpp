/*
 * Calls the installed template-saving callback, if set, and resets the shared fields without
 * deleting the templates.
 */
#include "kp7/data/TKP7ApplData.h"

namespace kp7 {

void TKP7ApplData::SaveProductTemplate()
{
    if (OnSaveProductTemplate)
        OnSaveProductTemplate();
}

void TKP7ApplData::Clear()
{
    ProductTemplate = nullptr;
    OnSaveProductTemplate = {};
}

} // namespace kp7
