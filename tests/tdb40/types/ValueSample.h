#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>

namespace tdb40::test {

/// An owner of plain and choice values of the database and model enumerations; each value's
/// callback runs the rule the test gives it (none: valid at once). The surfaces offered are
/// fixed, as a distributor fills them: Grundiert, Verzinkt, NachAGIQ151.
class TValueOwner : public nlib::TNLCustomNode {
    NL_OBJECT(TValueOwner, nlib::TNLCustomNode)
public:
    using TRule = std::function<void(nlib::TNLSuperValue& self, bool& valid)>;

    explicit TValueOwner(nlib::TNLCustomNode* parent = nullptr);

    void ValidateValue(nlib::TNLSuperValue* sender, bool& valid);
    std::map<const nlib::TNLSuperValue*, TRule> Rules;

    TSVNenndruck* Nenndruck;
    TSVNenndruckEnum* NenndruckEnum;
    TSVBogenRadiusTyp* BogenRadius;
    TSVStutzenTypEnum* StutzenTypEnum;
    Tk40SVOberflaecheTyp* Oberflaeche;
    Tk40SVOberflaecheTypEnum* OberflaecheEnum;

private:
    nlib::TNLValidateEvent Validate() { return nlib::TNLValidateEvent(this, &TValueOwner::ValidateValue); }
};

/// The sample types' registry phase "tdb40_tests" (run by the test start-up).
void RegisterValueSamples();

/// The application's message dialog: keeps "state|text" of what it was shown and takes over.
struct TDialog {
    QStringList Seen;
    void Show(nlib::TNLMessageList* list, bool& takeOver);
    void Attach() { nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(this, &TDialog::Show); }
};

/// A fresh value handler per test and an owner named "Verteiler".
class ValueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nlib::CreateSuperValueHandler();
        owner.SetName(QStringLiteral("Verteiler"));
    }
    void TearDown() override { nlib::CreateSuperValueHandler(); }

    TValueOwner owner;
    TDialog dialog;
};

/// The bytes of a stored enumeration value as the stream of `bytes` writes it: kind 3, the ID of
/// the type in the stream's type table, size 1, the ordinal. Empty when the table lacks the type.
QByteArray StoredEnumValue(const QByteArray& bytes, const QString& qualifiedName, uint8_t ordinal);

} // namespace tdb40::test
