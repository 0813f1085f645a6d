/*
 * Builds the node tree of a document from nested Begin and End calls. A stack holds the open nodes
 * with the document's root at the bottom; each Begin adds a node to the current assembly and
 * pushes it, and the matching End pops it. The calls must therefore pair up.
 */
#include "nlib/occ/Tk40GraphicData3D.h"

#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/util/Exception.h"

using namespace Qt::StringLiterals;

namespace nlib {

Tk40GraphicData3D::Tk40GraphicData3D(TOCC_Document* occDocument) : m_occDocument(occDocument)
{
    m_occNodeStack.push_back(occDocument->Root());
}

TOCC_Node* Tk40GraphicData3D::Peek() const
{
    if (m_occNodeStack.empty())
        throw EListError(u"Unbalanced stack or queue operation"_s);
    return m_occNodeStack.back();
}

TOCC_Node* Tk40GraphicData3D::Pop()
{
    // Peek goes first so that an empty stack throws before pop_back, which is undefined on an
    // empty container.
    TOCC_Node* node = Peek();
    m_occNodeStack.pop_back();
    return node;
}

TOCC_Assembly* Tk40GraphicData3D::CurAssembly() const
{
    TOCC_Node* top = Peek();
    if (auto* assembly = dynamic_cast<TOCC_Assembly*>(top))
        return assembly;
    // While a difference is on top, new nodes go into its minuend.
    if (auto* difference = dynamic_cast<TOCC_Difference*>(top))
        return difference->Minuend();
    return nullptr;
}

TOCC_Difference* Tk40GraphicData3D::CurDifference() const
{
    return dynamic_cast<TOCC_Difference*>(Peek());
}

void Tk40GraphicData3D::BeginAssembly(const QString& name)
{
    m_occNodeStack.push_back(CurAssembly()->AddNew<TOCC_Assembly>(name));
}

void Tk40GraphicData3D::EndAssembly(bool deleteIfEmpty)
{
    if (!deleteIfEmpty) {
        Pop();
        return;
    }
    // Fetched before the pop, because afterwards CurAssembly means the parent, through which the
    // empty child is deleted.
    TOCC_Assembly* closing = CurAssembly();
    Pop();
    if (closing != nullptr && closing->GetCount() == 0)
        CurAssembly()->Delete(closing);
}

void Tk40GraphicData3D::BeginDifference(const QString& name)
{
    // CurDifference returns this node while it is on top; an assembly begun inside makes it return
    // null until that assembly is closed.
    m_occNodeStack.push_back(CurAssembly()->AddNew<TOCC_Difference>(name));
}

void Tk40GraphicData3D::EndDifference()
{
    Pop();
}

} // namespace nlib
