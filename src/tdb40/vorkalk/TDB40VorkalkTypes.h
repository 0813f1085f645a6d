#pragma once

#include "nlib/core/RttiDecl.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// The kind of a work step of the pre-calculation; stored as one byte.
enum class TTDB40VorkalkArbeitsgangTyp : uint8_t {
    None,
    Saegen,
    Brennschneiden,
    StutzenAnfertigen,
    KammerZusammenbauen,
    LaengsnahtSchweissen,
    AbgaengeAufsetzenHand,
    AbgaengeAufsetzenAuto,
    AusrichtenAbpressenVerputzen,
    Lackieren,
    Endkontrolle,
    Kommissionieren
};
NL_DECLARE_TYPE(TTDB40VorkalkArbeitsgangTyp)

/// The display text of a work-step kind ("Sägen", …; empty for None).
QString VorkalkArbeitsgangTypText(TTDB40VorkalkArbeitsgangTyp typ);

/// The segment of the pre-calculation's linkable nodes (root, groups, work steps, rate records,
/// key/value rows and lists); the parameter nodes below the work steps keep the base value 0.
constexpr uint16_t kVorkalkSegmentID = 105;

void RegisterTypesOfTDB40VorkalkTypes();

} // namespace tdb40
