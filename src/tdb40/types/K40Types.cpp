/*
 * Supplies the type registry with the member names of the shared enumerations and registers two
 * set types over them. Each name list is positional: the first name belongs to ordinal 0, the next
 * to 1, so it must follow the declaration in K40Types.h member by member. RegisterTypesOfK40Types
 * then requests every one of these types in a single call.
 */
#include "tdb40/types/K40Types.h"

#include "nlib/core/RttiRegistration.h"

namespace tdb40 {

NL_REGISTER_ENUM(Tk40ProductTyp, "K40.Types")
{
    e.Names({u"None", u"Verteiler", u"HYS", u"Entleerrinne"});
}

NL_REGISTER_ENUM(Tk40OberflaecheTyp, "K40.Types")
{
    e.Names({u"None", u"Grundiert", u"Verzinkt", u"NachAGIQ151", u"Hammerschlag", u"Unbehandelt"});
}

// None (0) and Ohne (1) are separate values, so a test for one does not cover the other.
NL_REGISTER_ENUM(Tk40EndbodenRundrohrTyp, "K40.Types")
{
    e.Names({u"None", u"Ohne", u"Direkt", u"Reduzierung", u"Kloepperboden", u"Flachgewoelbt", u"Scheibe"});
}

NL_REGISTER_ENUM(Tk40EndbodenDoppelkTyp, "K40.Types")
{
    e.Names({u"None", u"Einzel", u"Ganz", u"Verschluss", u"AnschlMuffe", u"Calvex"});
}

NL_REGISTER_ENUM(Tk40EndbodenMultikTyp, "K40.Types")
{
    e.Names({u"None", u"Standard", u"WinkelOben", u"WinkelUnten", u"WinkelVersatz"});
}

// There is no None here: ordinal 0 is Anschluss, so a zero-initialised value already denotes a
// real segment.
NL_REGISTER_ENUM(Tk40StutzenSegmentTyp, "K40.Types")
{
    e.Names({u"Anschluss", u"ReduzierungRundStirn", u"Bogen", u"ReduzierungVierkantPost", u"Abschluss",
             u"Armatur"});
}

NL_REGISTER_ENUM(Tk40StutzenListMode, "K40.Types")
{
    e.Names({u"Primary", u"Secondary", u"Extra", u"Auto"});
}

NL_REGISTER_ENUM(Tk40AbschnVerknTyp, "K40.Types")
{
    e.Names({u"None", u"Abschluss", u"Winkel", u"Verbindung"});
}

NL_REGISTER_ENUM(Tk40TrimMode, "K40.Types")
{
    e.Names({u"None", u"Auto", u"Linear", u"Proportional"});
}

// Ordinals 1 to 4 stand for 0, 90, 180 and 270 degrees, so C180, ordinal 3, is (3 - 1) * 90.
// Tk40ReduzierungMode numbers its eccentric members the same way but has Konzentrisch at 0 instead
// of None.
NL_REGISTER_ENUM(Tk40BogenMode, "K40.Types")
{
    e.Names({u"None", u"C0", u"C90", u"C180", u"C270"});
}

NL_REGISTER_ENUM(Tk40ReduzierungMode, "K40.Types")
{
    e.Names({u"Konzentrisch", u"Exzentrisch0", u"Exzentrisch90", u"Exzentrisch180", u"Exzentrisch270"});
}

NL_REGISTER_ENUM(Tk40DocStuColTyp, "K40.Types")
{
    e.Names({u"None", u"Seite", u"Index", u"StuTyp", u"Dimension", u"AnschlussDurchm", u"Nenndruck",
             u"Armatur", u"Laenge", u"SpindelHoehe", u"Ausladung", u"Kammer", u"Abstand"});
}

NL_REGISTER_ENUM(Tk40GraphicPart, "K40.Types")
{
    e.Names({u"Selection", u"HiddenLines", u"ScreenMode", u"DocumentMode", u"KundeMode", u"Kammer",
             u"KammerLaenge", u"KammerBreiteHoehe", u"Stutzen", u"StuNr", u"StuDim", u"StuKette",
             u"StuSteigend", u"StuHoehe", u"StuAusladung", u"Armatur", u"Spindelhoehe", u"ArmaturHoehe",
             u"Konsole", u"KonAufnahme", u"KonKette", u"KonSteigend", u"KonHoehe", u"Isolierung",
             u"IsoLaenge", u"IsoKette", u"IsoSteigend", u"IsoBreiteHoehe", u"IsoMFFalz", u"HYS",
             u"DuesenrohrOben", u"DuesenrohrUnten"});
}

// Shares names with Tk40DocStuColTyp but not the ordinals: Armatur is 5 here and 7 there, so a
// value must not be cast from one to the other. The spelling differs too, Spindelhoehe here
// against SpindelHoehe there.
NL_REGISTER_ENUM(Tk40StutzenColumnTyp, "K40.Types")
{
    e.Names({u"None", u"Name", u"StutzenTyp", u"Dimension", u"Nenndruck", u"Armatur", u"Spindelhoehe",
             u"Hoehe", u"KammerIndex", u"Abstand", u"VerteilerSeite", u"Ausrichtung", u"PosOffset",
             u"Ausladung", u"ArmaturBeschr", u"BogenMode"});
}

NL_REGISTER_ENUM(Tk40HYSDuesenrohrTyp, "K40.Types")
{
    e.Names({u"None", u"Durchgefuehrt", u"Eingeschoben"});
}

NL_REGISTER_ENUM(Tk40AuTxtMengenEinheit, "K40.Types")
{
    e.Names({u"Liter", u"Stueck", u"MM", u"CM", u"M", u"Kg", u"Gruppe", u"Satz", u"QM", u"CBM"});
}

NL_REGISTER_SET(Tk40StutzenListModes, "K40.Types", Tk40StutzenListMode) {}
// The 32 members of Tk40GraphicPart take the bits 0 to 31, from Selection to DuesenrohrUnten; one
// more member would need bit 32.
NL_REGISTER_SET(Tk40GraphicParts, "K40.Types", Tk40GraphicPart) {}

// An enumeration or set added to this unit needs its line here as well as its registration above.
void RegisterTypesOfK40Types()
{
    nlib::TypeOf<Tk40ProductTyp>();
    nlib::TypeOf<Tk40OberflaecheTyp>();
    nlib::TypeOf<Tk40EndbodenRundrohrTyp>();
    nlib::TypeOf<Tk40EndbodenDoppelkTyp>();
    nlib::TypeOf<Tk40EndbodenMultikTyp>();
    nlib::TypeOf<Tk40StutzenSegmentTyp>();
    nlib::TypeOf<Tk40StutzenListMode>();
    nlib::TypeOf<Tk40AbschnVerknTyp>();
    nlib::TypeOf<Tk40TrimMode>();
    nlib::TypeOf<Tk40BogenMode>();
    nlib::TypeOf<Tk40ReduzierungMode>();
    nlib::TypeOf<Tk40DocStuColTyp>();
    nlib::TypeOf<Tk40GraphicPart>();
    nlib::TypeOf<Tk40StutzenColumnTyp>();
    nlib::TypeOf<Tk40HYSDuesenrohrTyp>();
    nlib::TypeOf<Tk40AuTxtMengenEinheit>();
    nlib::TypeOf<Tk40StutzenListModes>();
    nlib::TypeOf<Tk40GraphicParts>();
}

} // namespace tdb40
