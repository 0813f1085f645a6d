#pragma once

// Registered classes for the inspector tests: a class two levels below TObject with members of
// every kind the inspector shows, and a small owner with two segments, holders of links and a
// list node with parts.

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkList.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSet.h"
#include "nlib/core/TObject.h"
#include "nlib/math/TSIValue.h"

#include <QString>

#include <array>
#include <vector>

namespace nlib::inspectsample {

enum class TColorKind : uint8_t { Red, Green, Blue };
NL_DECLARE_TYPE(TColorKind)
using TColorKinds = TNLSet<TColorKind>;
NL_DECLARE_TYPE(TColorKinds)
/// An enumeration of 120 values (v0 .. v119).
enum class TBig : uint8_t {};
NL_DECLARE_TYPE(TBig)

struct TPoint2 {
    double X = 0;
    double Y = 0;
    QString AsText() const;
};
NL_DECLARE_TYPE(TPoint2)
/// A record whose text function fails.
struct TBadRec {
    int32_t A = 0;
    QString AsText() const;
};
NL_DECLARE_TYPE(TBadRec)
struct TIntArray : std::vector<int32_t> {};
NL_DECLARE_TYPE(TIntArray)
struct TFixed : std::array<int16_t, 3> {};
NL_DECLARE_TYPE(TFixed)

class TBase : public TObject {
    NL_OBJECT(TBase, TObject)
public:
    int32_t FCount = 7;
    int32_t FSecret = 1;
    int32_t Count() const { return FCount; }
};

class TMiddle : public TBase {
    NL_OBJECT(TMiddle, TBase)
public:
    double FRatio = 0.5;
    int32_t Failing() const;
    TColorKind Kind() const { return FKind; }
    TColorKind FKind = TColorKind::Green;
};

class TSample : public TMiddle {
    NL_OBJECT(TSample, TMiddle)
public:
    TSample();
    TIntArray FItems;
    TBig FBig = TBig(119);
    TPoint2 FPoint{1.5, 2};
    TBadRec FBad;
    TSample* FNext = nullptr;
    QString FText = QStringLiteral("Hallo");
    TColorKinds FKinds{TColorKind::Red, TColorKind::Blue};
    TFixed FFixed{};
    int64_t FBigNumber = 1234567890123;
    TSIValue FLength{1500, u"mm"};
    QString Caption() const { return QStringLiteral("Erste, \"a,b\"; zweite"); }
};

/// A benchmark object: 300 members (ten arrays of 150 integers, an enumeration of 120 values,
/// records, links and plain numbers).
class TWide : public TNLNode {
    NL_OBJECT(TWide, TNLNode)
public:
    explicit TWide(TNLCustomNode* parent = nullptr);
    ~TWide() override;
    std::array<TIntArray, 10> Arrays;
    std::array<TBig, 10> Bigs{};
    std::array<TPoint2, 30> Points{};
    std::array<TNLCustomLink*, 10> Links{};
    std::array<int32_t, 240> Numbers{};
};

// -- the owner -------------------------------------------------------------------------------

/// A part without a segment of its own until a link makes it one of segment 9.
class TPart : public TNLNode {
    NL_OBJECT(TPart, TNLNode)
public:
    using TNLNode::TNLNode;
    uint16_t GetSegmentID() const override { return 9; }
};

/// A linkable object of segment 7 holding a list of parts and two links to others of its kind.
class TTarget : public TNLListNode<TPart> {
    NL_OBJECT(TTarget, TNLListNode<TPart>)
public:
    explicit TTarget(TNLCustomNode* parent = nullptr);
    ~TTarget() override;
    uint16_t GetSegmentID() const override { return 7; }
    TNLLink<TTarget>& First() { return *m_first; }
    TNLLink<TTarget>& Second() { return *m_second; }

private:
    TNLLink<TTarget>* m_first;
    TNLLink<TTarget>* m_second;
};

class TOtherTarget : public TTarget {
    NL_OBJECT(TOtherTarget, TTarget)
public:
    using TTarget::TTarget;
    uint16_t GetSegmentID() const override { return 8; }
};

class THolder : public TNLNode {
    NL_OBJECT(THolder, TNLNode)
public:
    explicit THolder(TNLCustomNode* parent = nullptr);
    ~THolder() override;
    TNLLink<TTarget>& First() { return *m_first; }
    TNLLink<TTarget>& Second() { return *m_second; }
    TNLLink<TPart>& Part() { return *m_part; }
    TNLLinkList<TTarget>& List() { return *m_list; }

private:
    TNLLink<TTarget>* m_first;
    TNLLink<TTarget>* m_second;
    TNLLink<TPart>* m_part;
    TNLLinkList<TTarget>* m_list;
};

class TDoc : public TNLOwner {
    NL_OBJECT(TDoc, TNLOwner)
public:
    explicit TDoc(TNLCustomNode* parent = nullptr);
    ~TDoc() override;
    THolder& HolderA() { return *m_a; }
    THolder& HolderB() { return *m_b; }

private:
    THolder* m_a;
    THolder* m_b;
};

void RegisterInspectorSamples();

} // namespace nlib::inspectsample
