/*
 * Specialises the project file data for kp7: a new object starts with a Tkp7Project as its root,
 * and AdoptRoot gives a root its product data class and application type. The two subclasses
 * differ only in the ident their headers carry.
 */
#include "kp7/data/TKP7FileData.h"

#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7Project.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/util/ScopeExit.h"

using namespace nlib;

namespace kp7 {

TKP7FileData::TKP7FileData(TNLCustomNode* parent) : TK40FileData(parent)
{
    auto* project = new Tkp7Project(this);
    // Frees the project if SetObj throws; once the root link has it, the guard must let go.
    ScopeExit freeProject([project] { delete project; });
    RootLink().SetObj(project);
    freeProject.Dismiss();
    // The base class's loading calls AdoptRoot for a project read from a file; one made here needs
    // the same call.
    AdoptRoot(project);
}

Tkp7Project* TKP7FileData::KP7Project() const { return dynamic_cast<Tkp7Project*>(K40Project()); }

void TKP7FileData::AdoptRoot(k40::Tk40Project* AProject)
{
    AProject->SetProductDataClass(&TypeOf<Tkp7ProductData>());
    AProject->SetApplTyp(GetApplTyp());
}

// The base constructor has already filled the header with "KOV40"; running InitHeader here
// replaces that with "KORplan7".
TKP7StandardFileData::TKP7StandardFileData(TNLCustomNode* parent) : TKP7FileData(parent) { InitHeader(); }

QString TKP7StandardFileData::GetApplIdent() const { return QStringLiteral("KORplan7"); }

TKP7TemplateFileData::TKP7TemplateFileData(TNLCustomNode* parent) : TKP7FileData(parent) { InitHeader(); }

QString TKP7TemplateFileData::GetApplIdent() const { return QStringLiteral("KP7.Template"); }

NL_REGISTER_CLASS(TKP7FileData, "KP7.FileData")
{
    c.Property(u"KP7Project", &TKP7FileData::KP7Project);
}

NL_REGISTER_CLASS(TKP7StandardFileData, "KP7.FileData.Standard") {}

NL_REGISTER_CLASS(TKP7TemplateFileData, "KP7.FileData.Template") {}

void RegisterTypesOfTKP7FileData()
{
    TypeOf<TKP7FileData>();
    TypeOf<TKP7StandardFileData>();
    TypeOf<TKP7TemplateFileData>();
}

} // namespace kp7
