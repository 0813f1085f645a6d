#pragma once

// Registered classes for the tests of list streams, the compressed format, the I/O facade and
// object copies.

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLListNode.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace nlib {
class TNLBinReader;
class TNLBinWriter;
} // namespace nlib

namespace nlib::iosample {

class TPart : public TNLNode {
    NL_OBJECT(TPart, TNLNode)
public:
    using TNLNode::TNLNode;
    double m_length = 0;
    int32_t m_count = 0;
    QString m_note;
};

class TSteelPart : public TPart {
    NL_OBJECT(TSteelPart, TPart)
public:
    using TPart::TPart;
    QString m_grade;
};

/// A node that is not a part.
class TStranger : public TNLNode {
    NL_OBJECT(TStranger, TNLNode)
public:
    using TNLNode::TNLNode;
};

/// Not a node at all; counts its constructions.
class TThing : public TNLCustomObject {
    NL_OBJECT(TThing, TNLCustomObject)
public:
    TThing() { ++s_constructed; }
    static inline int s_constructed = 0;
};

/// Fails while it is written, after part of the stream is out.
class TBrokenPart : public TPart {
    NL_OBJECT(TBrokenPart, TPart)
public:
    using TPart::TPart;
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
};

using TPartList = TNLListNode<TPart>;

/// A document: a list of parts with an application header and a stored field of its own.
class TDoc : public TNLListNode<TPart> {
    NL_OBJECT(TDoc, TNLListNode<TPart>)
public:
    using TNLListNode<TPart>::TNLListNode;
    TNLApplHeader ApplHeader() const { return m_header; }
    void SetApplHeader(TNLApplHeader h)
    {
        m_header = h;
        ++HeaderSets;
    }
    int HeaderSets = 0;
    TNLApplHeader m_header;
    QString m_title;
};

/// A list of parts whose stored children include elements a part list must not take: a
/// thing, the record of no object, a node of another class, between two parts.
class TBadList : public TNLListNode<TPart> {
    NL_OBJECT(TBadList, TNLListNode<TPart>)
public:
    using TNLListNode<TPart>::TNLListNode;
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
};

/// Registers the classes above in their own registration phase (at start-up: CoreTestTypes.cpp).
void RegisterIOSamples();

/// A document with the parts "A" (1.5, 1) and "B" (2.5, 2) and the title "Plan".
TDoc* MakeDoc();

} // namespace nlib::iosample
