/*
 * Ties a project to its own project data, which is created with it and stored as one of its
 * fields, and names the class for its modules.
 */
#include "kp7/data/Tkp7Project.h"

#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace kp7 {

Tkp7Project::Tkp7Project(TNLCustomNode* parent) : k40::Tk40Project(parent), FProjectData(new Tkp7ProjectData(this)) {}

// The modules go first: their outputs may still name the project data's parts.
Tkp7Project::~Tkp7Project()
{
    // Emptied here because the base destructor runs only after this body, when the project data is
    // already gone.
    DeleteAll();
    delete FProjectData;
    FProjectData = nullptr;
}

k40::TK40ProjectData* Tkp7Project::GetProjectData() const { return FProjectData; }

const TypeInfo* Tkp7Project::DefaultChildClass() const { return &TypeOf<Tkp7Modul>(); }

NL_REGISTER_CLASS(Tkp7Project, "KP7.Project")
{
    using C = Tkp7Project;
    c.Field(u"FProjectData", &C::FProjectData).IO();
    c.Property(u"KP7ProjectData", &C::KP7ProjectData);
}

void RegisterTypesOfTkp7Project() { TypeOf<Tkp7Project>(); }

} // namespace kp7
