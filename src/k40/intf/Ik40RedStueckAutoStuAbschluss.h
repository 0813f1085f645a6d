#pragma once

#include "k40/intf/Ik40StutzenSegment.h"

namespace tdb40 {
class TBauFERNORedStueck;
} // namespace tdb40

namespace k40 {

/// The socket end piece of an automatic nozzle with a FERNO thread reducer.
class Ik40RedStueckAutoStuAbschluss : public virtual Ik40MuffeAutoStuAbschluss {
public:
    virtual tdb40::TBauFERNORedStueck* GetBauFERNORedStueck() const = 0;

protected:
    ~Ik40RedStueckAutoStuAbschluss() = default;
};

} // namespace k40
