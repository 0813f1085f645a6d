/*
 * Registers the project data class with its fields and properties for access by name, marking the
 * designation and remarks for storage.
 */
#include "k40/appl/TK40ProjectData.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(TK40ProjectData, "K40.Appl.ProjectData")
{
    using C = TK40ProjectData;
    c.Field(u"FFileName", &C::FFileName);
    c.Field(u"FBezeichnung", &C::FBezeichnung).IO();
    c.Field(u"FBemerkungen", &C::FBemerkungen).IO();
    c.Property(u"FileName", &C::FileName, &C::SetFileName);
    // Both accessors reach virtual methods, so overrides in a derived class take effect here too.
    c.Property(u"Bezeichnung", &C::Bezeichnung, &C::SetBezeichnung);
    c.Property(u"Bemerkungen", &C::Bemerkungen, &C::SetBemerkungen);
}

void RegisterTypesOfTK40ProjectData() { TypeOf<TK40ProjectData>(); }

} // namespace k40
