/*
 * Holds the commission data of a project and keeps the project's name in step with the commission
 * text.
 */
#include "k40/appl/TKommissionData.h"

#include "k40/intf/Ik40Project.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

void TKommissionData::SetKommission(const QString& AValue)
{
    // The comparison needs the old text, so it must run before the assignment below. With project
    // "Alpha" and commission "alpha", setting "Beta" renames the project; a project called "Other"
    // keeps its name. An empty name matches an empty commission.
    if (auto* project = dynamic_cast<TNLCustomObject*>(FindParentIntfOrNil<Ik40Project>()))
        if (project->GetName().compare(FKommission, Qt::CaseInsensitive) == 0)
            project->SetName(AValue);
    FKommission = AValue;
}

void TKommissionData::Clear()
{
    // Writing the field directly bypasses SetKommission, so clearing does not rename the project.
    FKommission.clear();
    FSachbearbeiter.clear();
    FLieferDatum = 0;
    TNLNode::Clear();
}

NL_REGISTER_CLASS(TKommissionData, "K40.Appl.KommissionData")
{
    using C = TKommissionData;
    c.Field(u"FKommission", &C::FKommission).IO();
    c.Field(u"FSachbearbeiter", &C::FSachbearbeiter).IO();
    c.Field(u"FLieferDatum", &C::FLieferDatum).IO();
    c.Property(u"Kommission", &C::Kommission, &C::SetKommission);
    c.Property(u"Sachbearbeiter", &C::Sachbearbeiter, &C::SetSachbearbeiter);
    c.Property(u"LieferDatum", &C::LieferDatum, &C::SetLieferDatum);
}

void RegisterTypesOfTKommissionData() { TypeOf<TKommissionData>(); }

} // namespace k40
