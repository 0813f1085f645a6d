/*
 * Holds the one process-wide set of dialog pointers, initially null.
 */
#include "kp7/frame/TKP7Dialogs.h"

namespace kp7 {

TKP7Dialogs& KP7Dialogs()
{
    static TKP7Dialogs dialogs;
    return dialogs;
}

} // namespace kp7
