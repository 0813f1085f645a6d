#pragma once

#include "nlib/core/TNLCustomNode.h"

namespace k40 {

/// An item of a product's section list: a section or a link between two sections. The list
/// alternates them, beginning and ending with a link.
class Tk40AbschnittItem : public nlib::TNLNode {
    NL_OBJECT(Tk40AbschnittItem, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;
};

void RegisterTypesOfTk40AbschnittItem();

} // namespace k40
