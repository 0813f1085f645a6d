#pragma once

#include "nlib/core/TNLCustomNode.h"

namespace nlib {

/// A calculation action: takes its inputs when it is created and computes in Execute, which
/// raises ESVError (with an error code) or ESVStrictError when nothing fits.
class TNLSVAction : public TNLCustomNode {
    NL_OBJECT(TNLSVAction, TNLCustomNode)
public:
    using TNLCustomNode::TNLCustomNode;
    virtual void Execute() {}
};

} // namespace nlib
