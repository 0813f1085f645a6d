#pragma once

// Projects whose modules plan the real products: the distributor and the separator of the model
// over the demo parts database, as the application's module makes them by the module's kind.

#include "k40/K40Fixtures.h"

namespace k40::test {

/// A module of a project that makes the real product of its kind: `Tk40Verteiler` for a
/// distributor, `Tk40HYS` for a separator, none for the other kinds.
class RealProjectModul : public TestProjectModul {
    NL_OBJECT(RealProjectModul, TestProjectModul)
public:
    using TestProjectModul::TestProjectModul;

    /// The real product class of a kind; none for the kinds without a product.
    static const nlib::TypeInfo* RealProductClassOf(tdb40::Tk40ProductTyp AProductTyp);

protected:
    void ValidateProduct(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// A project whose modules are RealProjectModul's.
class RealProject : public TestProject {
    NL_OBJECT(RealProject, TestProject)
public:
    using TestProject::TestProject;
    const nlib::TypeInfo* DefaultChildClass() const override;
};

/// A project written as a file of another program version holds it: after its first module
/// a foreign element, after the last an empty record.
class RealMixedProject : public RealProject {
    NL_OBJECT(RealMixedProject, RealProject)
public:
    using RealProject::RealProject;
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);
};

/// Enters the classes above into the registry (called from the test start-up's list); made
/// in tests/k40/appl/Tk40ProjectTest.cpp.
void RegisterRealProductTestTypes();

} // namespace k40::test
