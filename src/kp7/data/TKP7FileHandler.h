#pragma once

#include "kp7/data/TK40FileHandler.h"

class QIODevice;

namespace nlib {
class TNLFileClass;
}

namespace kp7 {

/// The document object of a project file ("KORplan7"): its selection is the application's
/// (the first selected object among the open documents), and a module is copied to and pasted
/// from the application's module clipboard, never the system's.
class TKP7FileHandler : public TK40FileHandler {
    NL_OBJECT(TKP7FileHandler, TK40FileHandler)
public:
    explicit TKP7FileHandler(nlib::TNLCustomNode* parent = nullptr);

    /// TKP7StandardFileData.
    const nlib::TypeInfo* GetFileDataClass() const override;
    nlib::TObject* GetSelection() const override;
    void SetSelection(nlib::TObject* AObject) override;
    /// The module of the node into the emptied clipboard; nothing for an index outside the
    /// list or without clipboard.
    void Copy(int32_t AIndex) override;
    /// A new module at the index clamped to 0 .. Count (-1: first) read from the clipboard,
    /// brought up to date, made current and selected; nothing while the clipboard is empty.
    void Paste(int32_t AIndex) override;
};

/// The six events of the project file's document type, which the application registers.
class TKP7FileEvents {
public:
    nlib::TObject* CreateObject();
    void InitObject(nlib::TObject* AObject);
    void LoadObjectFromFile(QString& AFileName, nlib::TObject*& AObject, bool ACrashProtection, bool& AHandled);
    void LoadObjectFromStream(QIODevice* AStream, nlib::TObject*& AObject, bool ACrashProtection);
    void SaveObjectToFile(QString& AFileName, nlib::TObject* AObject, bool ACrashProtection, bool& AHandled);
    void SaveObjectToStream(QIODevice* AStream, nlib::TObject* AObject, bool ACrashProtection);

    /// Sets the six on the document type.
    void Bind(nlib::TNLFileClass* AFileClass);
};

void RegisterTypesOfTKP7FileHandler();

} // namespace kp7
