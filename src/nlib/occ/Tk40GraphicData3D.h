#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {

class TOCC_Assembly;
class TOCC_Difference;
class TOCC_Document;
class TOCC_Node;

/// What the model hands to every object that adds itself to a 3-D scene: the document being
/// built and the stack of open assemblies and differences, the document's root at the bottom,
/// so that a model object asks where to add its parts instead of knowing where it stands. It
/// owns nothing but the stack; every node it opens belongs to the document's tree.
class Tk40GraphicData3D {
public:
    /// Keeps the document (not owned) and opens its root.
    explicit Tk40GraphicData3D(TOCC_Document* occDocument);
    Tk40GraphicData3D(const Tk40GraphicData3D&) = delete;
    Tk40GraphicData3D& operator=(const Tk40GraphicData3D&) = delete;

    /// A new assembly named `name`, appended to CurAssembly and opened.
    void BeginAssembly(const QString& name);
    /// Closes the innermost open node; with `deleteIfEmpty` an assembly left without children
    /// is removed again from the assembly that is current afterwards.
    void EndAssembly(bool deleteIfEmpty);
    /// A new difference named `name`, appended to CurAssembly and opened.
    void BeginDifference(const QString& name);
    /// Closes the innermost open node; a difference stays even when its minuend is empty.
    void EndDifference();

    TOCC_Document* OccDocument() const { return m_occDocument; }
    /// Where model objects add their parts now: the open assembly on top, or the minuend of the
    /// difference on top. Raises EListError "Unbalanced stack or queue operation" on an empty
    /// stack (more ends than begins).
    TOCC_Assembly* CurAssembly() const;
    /// The difference on top; nullptr when an assembly is on top (one opened inside a
    /// difference hides it). Raises as CurAssembly on an empty stack.
    TOCC_Difference* CurDifference() const;
    int32_t CurAbschn() const { return m_curAbschn; }
    void SetCurAbschn(int32_t value) { m_curAbschn = value; }

private:
    TOCC_Node* Peek() const;
    TOCC_Node* Pop();

    TOCC_Document* m_occDocument;
    std::vector<TOCC_Node*> m_occNodeStack;
    int32_t m_curAbschn = 0;
};

} // namespace nlib
