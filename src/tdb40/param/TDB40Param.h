#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwned.h"

#include <QString>

/// A stored value of a parameter node: the field F<Name> (the stored name, so the class reads
/// like its list of values) with the accessors <Name> and Set<Name>. Leaves the access private.
#define TDB40_PARAM_VALUE(Type, Name)                                                             \
public:                                                                                          \
    Type Name() const { return F##Name; }                                                        \
    void Set##Name(Type v) { F##Name = v; }                                                      \
                                                                                                 \
private:                                                                                         \
    Type F##Name = Type();

namespace tdb40 {

/// Base of the nodes of the parameter tree: held in segment 106 and named by their caption (the
/// stored name is never shown). A new node holds 0 and empty values only; the database file
/// supplies them. Several parameter nodes own children, so the base is the general node (our
/// TNLNode is sealed to leaves); the stored fields are the same.
class TTDB40CustomParamNode : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40CustomParamNode, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    uint16_t GetSegmentID() const override { return 106; }
    QString GetName() override { return QString(); }
};

/// Base of the lists of the parameter tree, with T as the class of their items; segment 106,
/// named by their caption.
template<class T>
class TTDB40CustomParamList : public nlib::TNLListNode<T> {
    NL_TEMPLATE_OBJECT(TTDB40CustomParamList, nlib::TNLListNode<T>)
public:
    using nlib::TNLListNode<T>::TNLListNode;

    uint16_t GetSegmentID() const override { return 106; }
    QString GetName() override { return QString(); }
};

/// "Endboden": no values.
class TTDB40EndbodenParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40EndbodenParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Endboden"); }
};

/// "Entleerung": no values.
class TTDB40EntleerungParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40EntleerungParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Entleerung"); }
};

/// "ERP": no values.
class TTDB40ERPParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40ERPParamGrp, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("ERP"); }
};

/// "Fertigung": no values.
class TTDB40FertigungParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40FertigungParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Fertigung"); }
};

/// "Zuganker": no values.
class TTDB40ZugankerParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40ZugankerParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Zuganker"); }
};

/// "Kunden Ausdrucke": the two footer lines of the documents printed for customers.
class TTDB40KundenDokParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40KundenDokParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Kunden Ausdrucke"); }

    TDB40_PARAM_VALUE(QString, Fusszeile1)
    TDB40_PARAM_VALUE(QString, Fusszeile2)
};

/// "Dokumente": the customer documents' node, its only child.
class TTDB40DokumenteParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40DokumenteParamGrp, TTDB40CustomParamNode)
public:
    explicit TTDB40DokumenteParamGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40DokumenteParamGrp() override;

    QString GetName() override { return QStringLiteral("Dokumente"); }
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40KundenDokParam* KundenDokParam() const { return m_kundenDokParam; }

private:
    nlib::TNLOwned<TTDB40KundenDokParam> m_kundenDokParam;
};

void RegisterTypesOfTDB40Param();

} // namespace tdb40
