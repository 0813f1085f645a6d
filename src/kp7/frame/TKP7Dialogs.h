#pragma once

namespace nlib {
class TdlgOwnerInspector;
}

namespace kp7 {

class TdlgCalcDurchsatz;
class TdlgElementVorlagen;
class TdlgK40HInt;
class TdlgMemo;
class TdlgSuperValueMessage;
class TdlgTextEditHInt;

/// The program's dialogs, made once by the program's start in its order and reused by every
/// view (not owned here). A view that finds one missing makes its own for the one call.
struct TKP7Dialogs {
    TdlgCalcDurchsatz* CalcDurchsatz = nullptr;
    TdlgElementVorlagen* ElementVorlagen = nullptr;
    TdlgK40HInt* K40HInt = nullptr;
    TdlgSuperValueMessage* SuperValueMessage = nullptr;
    TdlgTextEditHInt* TextEditHInt = nullptr;
    nlib::TdlgOwnerInspector* OwnerInspector = nullptr;
    TdlgMemo* Memo = nullptr;
};
TKP7Dialogs& KP7Dialogs();

} // namespace kp7
