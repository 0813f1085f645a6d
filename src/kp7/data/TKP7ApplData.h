#pragma once

#include "nlib/util/TNLEvent.h"

namespace kp7 {

class TKP7TemplateFileData;

/// Writes the product template file; the application installs it.
using TKP7SaveProductTemplateEvent = nlib::TNLEvent<void()>;

/// The application layer's share of the process-wide data: the product templates and the
/// callback that writes them. Class-level data only, filled at start-up; it owns nothing.
class TKP7ApplData {
public:
    TKP7ApplData() = delete;

    /// The product templates (belonging to the application object); none before start-up.
    static inline TKP7TemplateFileData* ProductTemplate = nullptr;
    static inline TKP7SaveProductTemplateEvent OnSaveProductTemplate;

    /// Calls OnSaveProductTemplate when one is set.
    static void SaveProductTemplate();
    /// Empties both fields; the application layer's shut-down ends with it.
    static void Clear();
};

} // namespace kp7
