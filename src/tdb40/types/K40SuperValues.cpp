/*
 * Instantiates the value template for eight enumerations and registers a named value class for
 * each under the unit "K40.Types". RegisterK40SuperValues then requests the type of each class, so
 * that one call reaches them all. The instantiations, the registrations and that function list the
 * same eight in the same order.
 */
#include "tdb40/types/K40SuperValues.h"

#include "nlib/core/TNLSuperValueTRtti.h"

NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40OberflaecheTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40EndbodenRundrohrTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40EndbodenDoppelkTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40EndbodenMultikTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40AbschnVerknTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40BogenMode)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40ReduzierungMode)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40HYSDuesenrohrTyp)

namespace tdb40 {

NL_REGISTER_CLASS(Tk40SVOberflaecheTyp, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVEndbodenRundrohrTyp, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVEndbodenDoppelkTyp, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVEndbodenMultikTyp, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVAbschnVerknTyp, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVBogenMode, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVReduzierungMode, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVHYSDuesenrohrTyp, "K40.Types") {}

// A new value kind needs a line in each of the three groups; left out here, this call would not
// request its type.
void RegisterK40SuperValues()
{
    nlib::TypeOf<Tk40SVOberflaecheTyp>();
    nlib::TypeOf<Tk40SVEndbodenRundrohrTyp>();
    nlib::TypeOf<Tk40SVEndbodenDoppelkTyp>();
    nlib::TypeOf<Tk40SVEndbodenMultikTyp>();
    nlib::TypeOf<Tk40SVAbschnVerknTyp>();
    nlib::TypeOf<Tk40SVBogenMode>();
    nlib::TypeOf<Tk40SVReduzierungMode>();
    nlib::TypeOf<Tk40SVHYSDuesenrohrTyp>();
}

} // namespace tdb40
