#pragma once

#include "kp7/data/TK40FileData.h"

namespace kp7 {

class Tkp7Project;

/// The application's file data: its root is a new Tkp7Project whose products create
/// Tkp7ProductData, planning for the file's application type.
class TKP7FileData : public TK40FileData {
    NL_OBJECT(TKP7FileData, TK40FileData)
public:
    explicit TKP7FileData(nlib::TNLCustomNode* parent = nullptr);

    Tkp7Project* KP7Project() const;

protected:
    void AdoptRoot(k40::Tk40Project* AProject) override;
};

/// The root of a project file ("KORplan7").
class TKP7StandardFileData : public TKP7FileData {
    NL_OBJECT(TKP7StandardFileData, TKP7FileData)
public:
    explicit TKP7StandardFileData(nlib::TNLCustomNode* parent = nullptr);
    QString GetApplIdent() const override;
};

/// The root of the product template file ("KP7.Template").
class TKP7TemplateFileData : public TKP7FileData {
    NL_OBJECT(TKP7TemplateFileData, TKP7FileData)
public:
    explicit TKP7TemplateFileData(nlib::TNLCustomNode* parent = nullptr);
    QString GetApplIdent() const override;
};

void RegisterTypesOfTKP7FileData();

} // namespace kp7
