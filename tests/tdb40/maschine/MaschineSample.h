#pragma once

// A small document for the tests of the machine data and the pre-calculation building blocks:
// a plain owner whose root "TDB40" holds the machine group, a key/value list, a node that
// links a saw, set-up time nodes, a rate record and a work step.

#include "nlib/core/TNLOwner.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/vorkalk/TDB40VKKeyValue.h"
#include "tdb40/vorkalk/TDB40VKPro.h"
#include "tdb40/vorkalk/TDB40VKRuestzeitProDim.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40::test {

// The key/value list instance of the library (the cutting table).
using TSampleKeyValueList = TTDB40VKSaegeKeyValueList;

/// A work step whose kind the test sets (not stored).
class TSampleWorkStep : public TTDB40VorkalkArbeitsgang {
    NL_OBJECT(TSampleWorkStep, TTDB40VorkalkArbeitsgang)
public:
    using TTDB40VorkalkArbeitsgang::TTDB40VorkalkArbeitsgang;
    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override { return m_typ; }
    void SetTyp(TTDB40VorkalkArbeitsgangTyp typ) { m_typ = typ; }

private:
    TTDB40VorkalkArbeitsgangTyp m_typ = TTDB40VorkalkArbeitsgangTyp::None;
};

/// A node that links a saw, as the pre-calculation's saw entries do.
class TSampleSawUser : public nlib::TNLNode {
    NL_OBJECT(TSampleSawUser, nlib::TNLNode)
public:
    explicit TSampleSawUser(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleSawUser() override;
    TTDB40SaegeLink* Saege() const { return m_saege; }

private:
    TTDB40SaegeLink* m_saege;
};

class TSampleMaschineRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TSampleMaschineRoot, nlib::TNLCustomNode)
public:
    explicit TSampleMaschineRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleMaschineRoot() override;

    QString GetName() override { return QStringLiteral("TDB40"); }
    int32_t GetCount() const override { return 7; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40MaschineGrp* MaschineGrp() const { return m_maschineGrp; }
    TSampleKeyValueList* KeyValues() const { return m_keyValues; }
    TSampleSawUser* SawUser() const { return m_sawUser; }
    TTDB40VKRuestzeitStutzenAufsetzenHand* Hand() const { return m_hand; }
    TTDB40VKRuestzeitEndbodenAufsetzen* Endboden() const { return m_endboden; }
    TTDB40VKMinPro* MinPro() const { return m_minPro; }
    TSampleWorkStep* WorkStep() const { return m_workStep; }

private:
    TTDB40MaschineGrp* m_maschineGrp;
    TSampleKeyValueList* m_keyValues;
    TSampleSawUser* m_sawUser;
    TTDB40VKRuestzeitStutzenAufsetzenHand* m_hand;
    TTDB40VKRuestzeitEndbodenAufsetzen* m_endboden;
    TTDB40VKMinPro* m_minPro;
    TSampleWorkStep* m_workStep;
};

class TSampleMaschineDoc : public nlib::TNLOwner {
    NL_OBJECT(TSampleMaschineDoc, nlib::TNLOwner)
public:
    explicit TSampleMaschineDoc(nlib::TNLCustomNode* parent = nullptr);
    ~TSampleMaschineDoc() override;

    nlib::TNLCustomNode* GetRoot() override { return m_root; }
    TSampleMaschineRoot& Root() const { return *m_root; }
    TTDB40MaschineGrp& Grp() const { return *m_root->MaschineGrp(); }

    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    TSampleMaschineRoot* m_root;
};

QByteArray SaveMaschineDoc(TSampleMaschineDoc& doc);
/// Reads the stored form into the document, then runs Setup over the root as loading does.
void LoadMaschineDoc(const QByteArray& bytes, TSampleMaschineDoc& doc);

void RegisterMaschineSamples();

} // namespace tdb40::test
