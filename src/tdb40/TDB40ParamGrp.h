/*
 * Declares the tree node that owns the fifteen parameter nodes and offers them in two ways: by
 * position through GetCount and GetItem for code that walks the tree, and by type through one
 * getter per child. Both ways lead to the same pointers, which the constructor fills and the
 * destructor clears.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <QString>

namespace tdb40 {

// Forward declarations are enough for pointers and keep the parameter headers out of this one.
// Code that calls into a child, or passes it on as a TNLCustomNode, has to include the child's own
// header.
class TTDB40AbschnittParamGrp;
class TTDB40ArmaturParamGrp;
class TTDB40ParamBohrungGrp;
class TTDB40DokumenteParamGrp;
class TTDB40EndbodenParam;
class TTDB40EntleerungParam;
class TTDB40ERPParamGrp;
class TTDB40FertigungParam;
class TTDB40IsolierungParamGrp;
class TTDB40KammerVerbindungParam;
class TTDB40KonsolenParam;
class TTDB40RundrohrParamGrp;
class TTDB40StutzenParamGrp;
class TTDB40TypQParam;
class TTDB40ZugankerParam;

/// "Parameter": the tuning values of the planning rules, fifteen nodes that always exist in a
/// fixed order (child order = stored order = construction order); held in segment 106.
class TTDB40ParamGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40ParamGrp, nlib::TNLCustomNode)
public:
    // The parent only goes to the base class. Without one the group still creates its children.
    explicit TTDB40ParamGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ParamGrp() override;

    uint16_t GetSegmentID() const override { return 106; }
    QString GetName() override { return QStringLiteral("Parameter"); }
    // Has to match the cases of GetItem, which run from 0 to 14. A larger count would make a tree
    // walk receive null children.
    int32_t GetCount() const override { return 15; }
    /// The child of the fixed order; none outside 0 .. 14.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    // The getters lend the pointer, and the group stays the owner: callers must not delete a child
    // or use it after the group has gone.
    TTDB40AbschnittParamGrp* AbschnittParamGrp() const { return m_abschnittParamGrp; }
    TTDB40ArmaturParamGrp* ArmaturParamGrp() const { return m_armaturParamGrp; }
    TTDB40ParamBohrungGrp* BohrungenParamGrp() const { return m_bohrungenParamGrp; }
    TTDB40DokumenteParamGrp* DokumenteParamGrp() const { return m_dokumenteParamGrp; }
    TTDB40EndbodenParam* EndbodenParam() const { return m_endbodenParam; }
    TTDB40EntleerungParam* EntleerungParam() const { return m_entleerungParam; }
    TTDB40ERPParamGrp* ERPParamGrp() const { return m_erpParamGrp; }
    TTDB40FertigungParam* FertigungParam() const { return m_fertigungParam; }
    TTDB40IsolierungParamGrp* IsolierungParamGrp() const { return m_isolierungParamGrp; }
    TTDB40KammerVerbindungParam* KammerVerbindungParam() const { return m_kammerVerbindungParam; }
    TTDB40KonsolenParam* KonsolenParam() const { return m_konsolenParam; }
    TTDB40RundrohrParamGrp* RundrohrParamGrp() const { return m_rundrohrParamGrp; }
    TTDB40StutzenParamGrp* StutzenParamGrp() const { return m_stutzenParamGrp; }
    TTDB40TypQParam* TypQParam() const { return m_typQParam; }
    TTDB40ZugankerParam* ZugankerParam() const { return m_zugankerParam; }

private:
    // The declaration order decides the order of construction. The fields have no default values,
    // so a new one must also be set in the constructor before anything reads or deletes it.
    TTDB40AbschnittParamGrp* m_abschnittParamGrp;
    TTDB40ArmaturParamGrp* m_armaturParamGrp;
    TTDB40ParamBohrungGrp* m_bohrungenParamGrp;
    TTDB40DokumenteParamGrp* m_dokumenteParamGrp;
    TTDB40EndbodenParam* m_endbodenParam;
    TTDB40EntleerungParam* m_entleerungParam;
    TTDB40ERPParamGrp* m_erpParamGrp;
    TTDB40FertigungParam* m_fertigungParam;
    TTDB40IsolierungParamGrp* m_isolierungParamGrp;
    TTDB40KammerVerbindungParam* m_kammerVerbindungParam;
    TTDB40KonsolenParam* m_konsolenParam;
    TTDB40RundrohrParamGrp* m_rundrohrParamGrp;
    TTDB40StutzenParamGrp* m_stutzenParamGrp;
    TTDB40TypQParam* m_typQParam;
    TTDB40ZugankerParam* m_zugankerParam;
};

// Also registers the types of the parameter nodes, so one call covers the group and its children.
void RegisterTypesOfTDB40ParamGrp();

} // namespace tdb40
