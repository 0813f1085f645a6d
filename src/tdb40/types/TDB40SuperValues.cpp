/*
 * Compiles the single-value templates for 24 enumerations and registers the value kinds built on
 * them. Twenty-one of these enumerations have a named class, registered under "TDB40.Types"; the
 * other three are used through the template itself. RegisterTDB40SuperValues then requests all 24
 * types, naming either the class or the generic instance.
 */
#include "tdb40/types/TDB40SuperValues.h"

#include "nlib/core/TNLSuperValueTRtti.h"

// One line for each declaration in the header. The list must stay level with it, because a
// template declared there and not instantiated here leaves its users without code to link against.
NL_INSTANTIATE_SUPER_VALUE(tdb40::TIsolierungTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TWerkstoffTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TEN_558_1)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TBogenRadiusTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TNenndruckTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TKammerTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TKammerAusf)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TVerteilerTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TLunoxAnschlussTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TVerwendung)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TSanitaerTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TKonsoleTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TStutzenTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TRohrTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TRundrohrAnschlussTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TVorekTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TLunoxTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TLunoxAbgangTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TAusrichtung)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TPosAlign)
NL_INSTANTIATE_SUPER_VALUE(tdb40::THYSTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40KammerVerbTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40WinkelStMontageTyp)
NL_INSTANTIATE_SUPER_VALUE(tdb40::TKonsolePosKind)

namespace tdb40 {

// No body is needed: the registration supplies the class name and unit, while the behaviour comes
// from the base.
NL_REGISTER_CLASS(TSVIsolierungTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVWerkstoffTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVEN_558_1, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVBogenRadiusTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVNenndruck, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVKammerTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVKammerAusf, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVVerteilerTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVLunoxAnschlussTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVVerwendung, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVSanitaerTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVKonsoleTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVStutzenTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVRohrTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVRundrohrAnschlussTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVVorekTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVLunoxTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVLunoxAbgangTyp, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVAusrichtung, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVPosAlign, "TDB40.Types") {}
NL_REGISTER_CLASS(TSVHYSTyp, "TDB40.Types") {}

void RegisterTDB40SuperValues()
{
    // Only the effect of the call counts, its result is not kept. The order follows the
    // registrations above, which makes a left-out class easy to spot.
    nlib::TypeOf<TSVIsolierungTyp>();
    nlib::TypeOf<TSVWerkstoffTyp>();
    nlib::TypeOf<TSVEN_558_1>();
    nlib::TypeOf<TSVBogenRadiusTyp>();
    nlib::TypeOf<TSVNenndruck>();
    nlib::TypeOf<TSVKammerTyp>();
    nlib::TypeOf<TSVKammerAusf>();
    nlib::TypeOf<TSVVerteilerTyp>();
    nlib::TypeOf<TSVLunoxAnschlussTyp>();
    nlib::TypeOf<TSVVerwendung>();
    nlib::TypeOf<TSVSanitaerTyp>();
    nlib::TypeOf<TSVKonsoleTyp>();
    nlib::TypeOf<TSVStutzenTyp>();
    nlib::TypeOf<TSVRohrTyp>();
    nlib::TypeOf<TSVRundrohrAnschlussTyp>();
    nlib::TypeOf<TSVVorekTyp>();
    nlib::TypeOf<TSVLunoxTyp>();
    nlib::TypeOf<TSVLunoxAbgangTyp>();
    nlib::TypeOf<TSVAusrichtung>();
    nlib::TypeOf<TSVPosAlign>();
    nlib::TypeOf<TSVHYSTyp>();
    // These three have no class of their own and therefore no registration line above, so the
    // generic instance is requested directly. Passing the bare enumeration instead would request
    // the enumeration's type, not that of the value holding it.
    nlib::TypeOf<nlib::TNLSuperValueT<Tk40KammerVerbTyp>>();
    nlib::TypeOf<nlib::TNLSuperValueT<Tk40WinkelStMontageTyp>>();
    nlib::TypeOf<nlib::TNLSuperValueT<TKonsolePosKind>>();
}

} // namespace tdb40
