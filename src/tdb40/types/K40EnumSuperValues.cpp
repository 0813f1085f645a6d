/*
 * Instantiates and registers the super-value templates for five of the model enumerations. An
 * enumeration takes part in three places: the instantiations, a class registration, and a TypeOf
 * call in RegisterK40EnumSuperValues.
 */
#include "tdb40/types/K40EnumSuperValues.h"

#include "nlib/core/TNLEnumSuperValueTRtti.h"

// These stand outside namespace tdb40 because C++ requires an explicit instantiation to appear in
// a namespace enclosing its template, here nlib.
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::Tk40OberflaecheTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40OberflaecheTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::Tk40EndbodenRundrohrTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40EndbodenRundrohrTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::Tk40EndbodenMultikTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40EndbodenMultikTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::Tk40BogenMode)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40BogenMode>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::Tk40ReduzierungMode)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::Tk40ReduzierungMode>>;

namespace tdb40 {

NL_REGISTER_CLASS(Tk40SVOberflaecheTypEnum, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVEndbodenRundrohrTypEnum, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVEndbodenMultikTypEnum, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVBogenModeEnum, "K40.Types") {}
NL_REGISTER_CLASS(Tk40SVReduzierungModeEnum, "K40.Types") {}

// Only the act of requesting each type description counts; the returned values are dropped.
void RegisterK40EnumSuperValues()
{
    nlib::TypeOf<Tk40SVOberflaecheTypEnum>();
    nlib::TypeOf<Tk40SVEndbodenRundrohrTypEnum>();
    nlib::TypeOf<Tk40SVEndbodenMultikTypEnum>();
    nlib::TypeOf<Tk40SVBogenModeEnum>();
    nlib::TypeOf<Tk40SVReduzierungModeEnum>();
}

} // namespace tdb40
