#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>

namespace nlib {
class TNLLinkSuperValue;
class TNLSuperValue;
} // namespace nlib

namespace k40 {

class Ik40ArtikelHandler;
class Ik40Sonderkonsole;
class Tk40Sonderkonsole;
using Tk40SVSonderkonsole = nlib::TNLObjectSuperValueT<Tk40Sonderkonsole>;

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
    /// The special console the group holds, or none.
    virtual Ik40Sonderkonsole* GetSonderkonsoleIntf() const = 0;

protected:
    ~Ik40VerKonsoleGrp() = default;
};

/// The product's console group. No console definition can be chosen yet. It holds the special
/// console while its console type is the special console: that type without one creates one,
/// another type removes it, and one the user set stays while the type is the special console.
/// While the group knows no type it leaves the special console as it stands.
class Tk40KonsoleGrp : public nlib::TNLCustomNode, public Ik40VerKonsoleGrp {
    NL_OBJECT(Tk40KonsoleGrp, nlib::TNLCustomNode)
public:
    explicit Tk40KonsoleGrp(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Konsolen"); }
    nlib::TNLLinkSuperValue* GetSVKonsoleDefLink() const override { return nullptr; }
    Ik40Sonderkonsole* GetSonderkonsoleIntf() const override;

    /// The value the console type follows (none: the group knows no type yet) and the type it
    /// gives: that of the chosen console definition, kotNone without one.
    virtual nlib::TNLSuperValue* GetSVKonsoleTypQuelle() const;
    virtual tdb40::TKonsoleTyp GetKonsoleTyp() const;

    /// The articles of the consoles at AAnzahl console positions: the special console's.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl);

    Tk40SVSonderkonsole* SVSonderkonsole() const { return FSVSonderkonsole; }
    Tk40Sonderkonsole* Sonderkonsole() const;
    Ik40Sonderkonsole* SonderkonsoleIntf() const { return GetSonderkonsoleIntf(); }

private:
    void ValidateSonderkonsole(nlib::TNLSuperValue* ASender, bool& AValid);

    Tk40SVSonderkonsole* FSVSonderkonsole;
};

/// The value of a product that holds its console group.
using TSVKonsoleGrp = nlib::TNLObjectSuperValueT<Tk40KonsoleGrp>;

void RegisterTypesOfTk40KonsoleGrp();

} // namespace k40
