#pragma once

#include "k40/appl/Tk40Project.h"

namespace kp7 {

class Tkp7ProjectData;

/// The application's project: it holds the application's project data (stored with it) and
/// makes every module of its list a Tkp7Modul.
class Tkp7Project : public k40::Tk40Project {
    NL_OBJECT(Tkp7Project, k40::Tk40Project)
public:
    explicit Tkp7Project(nlib::TNLCustomNode* parent = nullptr);
    ~Tkp7Project() override;

    k40::TK40ProjectData* GetProjectData() const override;
    Tkp7ProjectData* KP7ProjectData() const { return FProjectData; }
    /// Tkp7Modul.
    const nlib::TypeInfo* DefaultChildClass() const override;

private:
    Tkp7ProjectData* FProjectData;
};

void RegisterTypesOfTkp7Project();

} // namespace kp7
