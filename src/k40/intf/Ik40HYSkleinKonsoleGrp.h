#pragma once

#include "k40/intf/Ik40KonsoleGrp.h"

namespace nlib {
template<class T>
class TNLLinkEnumSuperValueT;
template<class T>
class TNLLinkSuperValueT;
class TNLSVInteger;
} // namespace nlib

namespace tdb40 {
class TKonsoleDef;
} // namespace tdb40

namespace k40 {

/// The small separator's console group, as the outputs and views read it.
class Ik40HYSkleinKonsoleGrp : public virtual Ik40KonsoleGrp {
public:
    virtual nlib::TNLLinkEnumSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDefEnum() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TKonsoleDef>* GetSVKonsoleDef() const = 0;
    virtual nlib::TNLSVInteger* GetSVDefaultAnzahl() const = 0;

protected:
    ~Ik40HYSkleinKonsoleGrp() = default;
};

} // namespace k40
