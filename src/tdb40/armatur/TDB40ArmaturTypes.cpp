/*
 * Registers the valve enumerations and the drawing record with the type system under the unit name
 * TDB40.Armatur.Types, and instantiates the super value templates for switching direction and
 * valve state.
 */
#include "tdb40/armatur/TDB40ArmaturTypes.h"

#include "nlib/core/TNLSuperValueTRtti.h"

NL_INSTANTIATE_SUPER_VALUE(tdb40::TSchaltrichtung)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TArmaturState)

namespace tdb40 {

using namespace nlib;

NL_REGISTER_ENUM(TDurchflussrichtung, "TDB40.Armatur.Types")
{
    // Names belong to the enumerators by position, so Positiv, third here, names ordinal 2. A
    // value added to the enumeration needs its name at the same place in this list.
    e.Names({u"None", u"Bilateral", u"Positiv", u"Negativ"});
}

NL_REGISTER_ENUM(TSchaltrichtung, "TDB40.Armatur.Types")
{
    e.Names({u"UntenRechts", u"RechtsOben", u"ObenLinks", u"LinksUnten"});
}

NL_REGISTER_ENUM(TArmaturState, "TDB40.Armatur.Types")
{
    e.Names({u"None", u"Simple", u"Extended"});
}

NL_REGISTER_RECORD(Tk40ArmaturGraphicData2D, "TDB40.Armatur.Types")
{
    using R = Tk40ArmaturGraphicData2D;
    r.Field(u"Sight", &R::Sight);
    r.Field(u"Durchflussrichtung", &R::Durchflussrichtung);
    r.Field(u"SchaltRichtung", &R::SchaltRichtung);
    r.Field(u"Gedreht", &R::Gedreht);
    r.Field(u"Breite", &R::Breite);
    r.Field(u"Hoehe", &R::Hoehe);
    r.Field(u"Spindelhoehe", &R::Spindelhoehe);
}

void RegisterTypesOfTDB40ArmaturTypes()
{
    TypeOf<TDurchflussrichtung>();
    TypeOf<TSchaltrichtung>();
    TypeOf<TArmaturState>();
    TypeOf<Tk40ArmaturGraphicData2D>();
    TypeOf<TNLSuperValueT<TSchaltrichtung>>();
    TypeOf<TNLSuperValueT<TArmaturState>>();
}

} // namespace tdb40
