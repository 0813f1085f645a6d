#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace nlib {
class TNLMessageList;
}

namespace k40 {

/// The data of a project beside its modules: the file name the file handler sets (not
/// stored), a designation and remarks. The application layer adds addresses and commission.
class TK40ProjectData : public nlib::TNLNode {
    NL_OBJECT(TK40ProjectData, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& AFileName) { FFileName = AFileName; }
    virtual QString GetBezeichnung() const { return FBezeichnung; }
    virtual void SetBezeichnung(const QString& ABezeichnung) { FBezeichnung = ABezeichnung; }
    QString Bezeichnung() const { return GetBezeichnung(); }
    QString Bemerkungen() const { return FBemerkungen; }
    void SetBemerkungen(const QString& ABemerkungen) { FBemerkungen = ABemerkungen; }

    /// The checks of the project data, as messages; none here.
    virtual void Validate(nlib::TNLMessageList* AMessageList) {}

private:
    QString FFileName;
    QString FBezeichnung;
    QString FBemerkungen;
};

void RegisterTypesOfTK40ProjectData();

} // namespace k40
