#pragma once

#include "k40/intf/Ik40AbschnittItem.h"
#include "tdb40/types/K40Types.h"

#include <cstdint>

namespace tdb40 {
enum class Tk40AbschnVerknTyp : uint8_t;
} // namespace tdb40

namespace k40 {

class Ik40Abschnitt;

/// A link between two sections (or at an end of the list) as its neighbours read it.
class Ik40AbschnittVerknuepfung : public virtual Ik40AbschnittItem {
public:
    virtual tdb40::Tk40AbschnVerknTyp GetAbschnVerknTyp() = 0;
    /// The section before / after the link; none at the ends of the list.
    virtual Ik40Abschnitt* PrevAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* NextAbschnittIntf() const = 0;

protected:
    ~Ik40AbschnittVerknuepfung() = default;
};

} // namespace k40
