#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLSet.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>

namespace tdb40 {

// The enumerations the model, the catalogue finders, the views and the printed documents share
// (unit "K40.Types"; Tk40KammerVerbTyp and Tk40WinkelStMontageTyp live in TDB40Types.h). A
// value is stored as its ordinal with the qualified type name: never reorder the members.

/// Kind of product of a module.
enum class Tk40ProductTyp : uint8_t { None, Verteiler, HYS, Entleerrinne };
/// Surface treatment of a distributor.
enum class Tk40OberflaecheTyp : uint8_t { None, Grundiert, Verzinkt, NachAGIQ151, Hammerschlag, Unbehandelt };
/// End of a chamber made of tube, at a section end.
enum class Tk40EndbodenRundrohrTyp : uint8_t {
    None, Ohne, Direkt, Reduzierung, Kloepperboden, Flachgewoelbt, Scheibe,
};
/// End of a double chamber.
enum class Tk40EndbodenDoppelkTyp : uint8_t { None, Einzel, Ganz, Verschluss, AnschlMuffe, Calvex };
/// End of a multi-chamber.
enum class Tk40EndbodenMultikTyp : uint8_t { None, Standard, WinkelOben, WinkelUnten, WinkelVersatz };
/// Kind of a nozzle segment, in the fixed order of the segments of a nozzle.
enum class Tk40StutzenSegmentTyp : uint8_t {
    Anschluss, ReduzierungRundStirn, Bogen, ReduzierungVierkantPost, Abschluss, Armatur,
};
/// List a nozzle belongs to: primary side, secondary side, extra, automatic.
enum class Tk40StutzenListMode : uint8_t { Primary, Secondary, Extra, Auto };
/// Kind of a section link.
enum class Tk40AbschnVerknTyp : uint8_t { None, Abschluss, Winkel, Verbindung };
/// How the nozzle distances are recomputed when the distributor length is trimmed.
enum class Tk40TrimMode : uint8_t { None, Auto, Linear, Proportional };
/// Direction into which a nozzle's bend turns, in steps of 90 degrees.
enum class Tk40BogenMode : uint8_t { None, C0, C90, C180, C270 };
/// Placement of a reducer: concentric or eccentric with the offset towards 0, 90, 180 or 270
/// degrees.
enum class Tk40ReduzierungMode : uint8_t {
    Konzentrisch, Exzentrisch0, Exzentrisch90, Exzentrisch180, Exzentrisch270,
};
/// Column of the nozzle table of printed documents.
enum class Tk40DocStuColTyp : uint8_t {
    None, Seite, Index, StuTyp, Dimension, AnschlussDurchm, Nenndruck, Armatur, Laenge, SpindelHoehe,
    Ausladung, Kammer, Abstand,
};
/// Switch of one part or dimension chain of the 2-D product drawing (bit number in
/// Tk40GraphicParts).
enum class Tk40GraphicPart : uint8_t {
    Selection, HiddenLines, ScreenMode, DocumentMode, KundeMode, Kammer, KammerLaenge,
    KammerBreiteHoehe, Stutzen, StuNr, StuDim, StuKette, StuSteigend, StuHoehe, StuAusladung, Armatur,
    Spindelhoehe, ArmaturHoehe, Konsole, KonAufnahme, KonKette, KonSteigend, KonHoehe, Isolierung,
    IsoLaenge, IsoKette, IsoSteigend, IsoBreiteHoehe, IsoMFFalz, HYS, DuesenrohrOben, DuesenrohrUnten,
};
/// Column of the nozzle list view.
enum class Tk40StutzenColumnTyp : uint8_t {
    None, Name, StutzenTyp, Dimension, Nenndruck, Armatur, Spindelhoehe, Hoehe, KammerIndex, Abstand,
    VerteilerSeite, Ausrichtung, PosOffset, Ausladung, ArmaturBeschr, BogenMode,
};
/// How a separator's nozzle tube is fitted: led through or pushed in.
enum class Tk40HYSDuesenrohrTyp : uint8_t { None, Durchgefuehrt, Eingeschoben };
/// Unit of quantity of a tender-text article.
enum class Tk40AuTxtMengenEinheit : uint8_t { Liter, Stueck, MM, CM, M, Kg, Gruppe, Satz, QM, CBM };

NL_DECLARE_TYPE(Tk40ProductTyp)
NL_DECLARE_TYPE(Tk40OberflaecheTyp)
NL_DECLARE_TYPE(Tk40EndbodenRundrohrTyp)
NL_DECLARE_TYPE(Tk40EndbodenDoppelkTyp)
NL_DECLARE_TYPE(Tk40EndbodenMultikTyp)
NL_DECLARE_TYPE(Tk40StutzenSegmentTyp)
NL_DECLARE_TYPE(Tk40StutzenListMode)
NL_DECLARE_TYPE(Tk40AbschnVerknTyp)
NL_DECLARE_TYPE(Tk40TrimMode)
NL_DECLARE_TYPE(Tk40BogenMode)
NL_DECLARE_TYPE(Tk40ReduzierungMode)
NL_DECLARE_TYPE(Tk40DocStuColTyp)
NL_DECLARE_TYPE(Tk40GraphicPart)
NL_DECLARE_TYPE(Tk40StutzenColumnTyp)
NL_DECLARE_TYPE(Tk40HYSDuesenrohrTyp)
NL_DECLARE_TYPE(Tk40AuTxtMengenEinheit)

// One bit per member, bit number = ordinal.
using Tk40StutzenListModes = nlib::TNLSet<Tk40StutzenListMode>;
using Tk40GraphicParts = nlib::TNLSet<Tk40GraphicPart>;
NL_DECLARE_TYPE(Tk40StutzenListModes)
NL_DECLARE_TYPE(Tk40GraphicParts)

/// Registers the enumerations and sets above (called by InitTDB40).
void RegisterTypesOfK40Types();

} // namespace tdb40
