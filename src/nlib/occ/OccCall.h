#pragma once

/* Calls of callback-style exports that raise the kernel's failure once the export returned. */

#include "nlib/occ/TOCC_Proxy.h"

#include <type_traits>

namespace nlib {

/// Calls `exportFn(args..., RaiseOccError)` and raises what the callback kept.
template<class F, class... A>
auto CallOccReporting(F exportFn, A... args)
{
    DiscardPendingOccError();
    if constexpr (std::is_void_v<decltype(exportFn(args..., &RaiseOccError))>) {
        exportFn(args..., &RaiseOccError);
        RaisePendingOccError();
    } else {
        auto result = exportFn(args..., &RaiseOccError);
        RaisePendingOccError();
        return result;
    }
}

} // namespace nlib
