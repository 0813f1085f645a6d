#pragma once

#include "k40/intf/Ik40KonsoleGrp.h"
#include "k40/intf/Ik40VerKonsoleGrp.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>

namespace nlib {
class TNLGraphic;
class TNLLinkSuperValue;
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
class Tk40GraphicData3D;
struct TNLMatrix33;
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLLinkEnumSuperValueT;
} // namespace nlib

namespace tdb40 {
class TBauAufnahmeRundrohr;
class TBauKonsoleAufnahme;
class TKonsoleDef;
class TSVKonsoleTyp;
class TTDBRoot;
struct Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelHandler;
class Ik40Sonderkonsole;
class Tk40Sonderkonsole;
using Tk40SVSonderkonsole = nlib::TNLObjectSuperValueT<Tk40Sonderkonsole>;

/// The product's console group: says which console carries the product. The base draws,
/// builds and hands in nothing; MakeGraphic2D runs the mount, console and measure parts in
/// that order.
class Tk40KonsoleGrp : public nlib::TNLCustomNode, public virtual Ik40KonsoleGrp {
    NL_OBJECT(Tk40KonsoleGrp, nlib::TNLCustomNode)
public:
    explicit Tk40KonsoleGrp(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Konsolen-Gruppe"); }

    virtual QString GetBezeichnung() { return {}; }
    virtual QString GetBezeichnungShort() { return {}; }
    virtual QString GetPrintTitle() { return {}; }
    virtual bool GetGraphicPartEnabled() { return false; }
    virtual void MakeAufnahmeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeKonsoleGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeKonsoleMeasure2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    /// The parts database of the owning product; none without one.
    virtual tdb40::TTDBRoot* GetTDBRoot() const;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override {}
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    virtual nlib::TNLGraphic* ObsoletGetGraphic(nlib::TNLSight AView, const nlib::TNLMatrix33& AMatrix) { return nullptr; }
    virtual nlib::TNLGraphic* ObsoletGetGraphic2D(nlib::TNLSight AView) { return nullptr; }
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override {}

    QString Bezeichnung() { return GetBezeichnung(); }
    QString BezeichnungShort() { return GetBezeichnungShort(); }
    QString PrintTitle() { return GetPrintTitle(); }
    bool GraphicPartEnabled() { return GetGraphicPartEnabled(); }
};

/// The value of a product that holds its console group: only console-group classes are
/// taken; any other class leaves the value as it stands.
class TSVKonsoleGrp : public nlib::TNLObjectSuperValueT<Tk40KonsoleGrp> {
    NL_OBJECT(TSVKonsoleGrp, nlib::TNLObjectSuperValueT<Tk40KonsoleGrp>)
public:
    using nlib::TNLObjectSuperValueT<Tk40KonsoleGrp>::TNLObjectSuperValueT;
    void SetObjectClass(const nlib::TypeInfo* objectClass) override;
};

void RegisterTypesOfTk40KonsoleGrp();

} // namespace k40
