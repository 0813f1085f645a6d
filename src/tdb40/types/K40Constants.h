#pragma once

#include "tdb40/types/K40Types.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace nlib {
enum class TNLSide : uint8_t;
}

namespace tdb40 {

// The display texts of the model enumerations, read by member, so that model objects and
// views take every text from one place: the constant tables of the model and the captions
// the owners show in their choices and columns. The empty text stands for a member without
// caption. A member outside its enumeration raises EArgumentOutOfRange.

/// Captions of the distributor's surface choices.
QString OberflaecheTypText(Tk40OberflaecheTyp typ);
/// The surface as the tender texts name it.
QString OberflaecheTypAuTxtText(Tk40OberflaecheTyp typ);
/// "Oberer", "Unterer", "Zusätzlicher", "Auto": part of a nozzle's name.
QString StutzenListModeText(Tk40StutzenListMode mode);
/// "l", "Stück", "mm" ... "m³".
QString AuTxtMengenEinheitText(Tk40AuTxtMengenEinheit einheit);
/// Sets `einheit` to the first member whose text equals `text` exactly (case-sensitive);
/// false, with `einheit` unchanged, when none does.
bool AuTxtMengenEinheitFromText(QStringView text, Tk40AuTxtMengenEinheit& einheit);

/// Captions of the round-tube chamber end's choices; None and Scheibe are never offered.
QString EndbodenRundrohrTypText(Tk40EndbodenRundrohrTyp typ);
/// Captions of the multi-chamber end's choices; None is never offered.
QString EndbodenMultikTypText(Tk40EndbodenMultikTyp typ);
/// Captions of the reducer's placement choices.
QString ReduzierungModeText(Tk40ReduzierungMode mode);
/// Choices of the length trimming ("Berechnungsmodus"); None means no choice was made.
QString TrimModeText(Tk40TrimMode mode);
/// Column captions of the nozzle list view; None is the grouping column of the sections.
QString StutzenColumnTypText(Tk40StutzenColumnTyp typ);
/// The direction of a nozzle's bend named by the distributor side it turns to, which depends
/// on the side the nozzle sits on: the caption of the bend choices and the bend text.
QString BogenModeText(nlib::TNLSide side, Tk40BogenMode mode);

} // namespace tdb40
