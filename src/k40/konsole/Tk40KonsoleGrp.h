#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class TNLLinkSuperValue;
}

namespace k40 {

/// The console group of a product.
class Ik40KonsoleGrp {
protected:
    ~Ik40KonsoleGrp() = default;
};

/// The console group of a distributor.
class Ik40VerKonsoleGrp : public virtual Ik40KonsoleGrp {
public:
    /// The link value to the chosen console definition; none while none is chosen.
    virtual nlib::TNLLinkSuperValue* GetSVKonsoleDefLink() const = 0;

protected:
    ~Ik40VerKonsoleGrp() = default;
};

/// The product's console group. No console definition can be chosen yet.
class Tk40KonsoleGrp : public nlib::TNLNode, public Ik40VerKonsoleGrp {
    NL_OBJECT(Tk40KonsoleGrp, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString GetName() override { return QStringLiteral("Konsolen"); }
    nlib::TNLLinkSuperValue* GetSVKonsoleDefLink() const override { return nullptr; }
};

/// The value of a product that holds its console group.
using TSVKonsoleGrp = nlib::TNLObjectSuperValueT<Tk40KonsoleGrp>;

void RegisterTypesOfTk40KonsoleGrp();

} // namespace k40
