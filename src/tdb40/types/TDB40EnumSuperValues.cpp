/*
 * Compiles the template code of the twelve choice-value kinds once and enters their classes in the
 * runtime type registry. The explicit instantiations answer the extern template declarations of
 * the header, so units that include it link against this copy instead of generating their own. The
 * class registrations attach each class to the unit name "TDB40.Types", and the function at the
 * end requests each type once.
 */
#include "tdb40/types/TDB40EnumSuperValues.h"

#include "nlib/core/TNLEnumSuperValueTRtti.h"

// Pairs with the two declaration lines for the same enumeration in the header. The enumerator is
// extern there, so without its definition here the units that use it fail to link.
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TIsolierungTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TIsolierungTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TWerkstoffTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TWerkstoffTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TBogenRadiusTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TBogenRadiusTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TNenndruckTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TNenndruckTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TVerteilerTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TVerteilerTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TVerwendung)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TVerwendung>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TSanitaerTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TSanitaerTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TStutzenTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TStutzenTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TRohrTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TRohrTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TRundrohrAnschlussTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TRundrohrAnschlussTyp>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::TPosAlign)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::TPosAlign>>;
NL_INSTANTIATE_ENUM_SUPER_VALUE(tdb40::THYSTyp)
template class nlib::TNLNodeEnumerator<nlib::TNLSVEnumItemT<tdb40::THYSTyp>>;

namespace tdb40 {

// The empty braces are the body of the registration, the place where the enumerations list their
// member names; these classes have nothing to add.
NL_REGISTER_CLASS(TSVIsolierungTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVWerkstoffTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVBogenRadiusTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVNenndruckEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVVerteilerTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVVerwendungEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVSanitaerTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVStutzenTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVRohrTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVRundrohrAnschlussTypEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVPosAlignEnum, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVHYSTypEnum, "TDB40.Types") {}

void RegisterTDB40EnumSuperValues()
{
    // The returned type is dropped, since the call is made for its registering effect. A new
    // choice class needs its own line here as well as its registration above.
    nlib::TypeOf<TSVIsolierungTypEnum>();
    nlib::TypeOf<TSVWerkstoffTypEnum>();
    nlib::TypeOf<TSVBogenRadiusTypEnum>();
    nlib::TypeOf<TSVNenndruckEnum>();
    nlib::TypeOf<TSVVerteilerTypEnum>();
    nlib::TypeOf<TSVVerwendungEnum>();
    nlib::TypeOf<TSVSanitaerTypEnum>();
    nlib::TypeOf<TSVStutzenTypEnum>();
    nlib::TypeOf<TSVRohrTypEnum>();
    nlib::TypeOf<TSVRundrohrAnschlussTypEnum>();
    nlib::TypeOf<TSVPosAlignEnum>();
    nlib::TypeOf<TSVHYSTypEnum>();
}

} // namespace tdb40
