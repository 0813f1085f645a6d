#pragma once

#include "k40/intf/Ik40KammerList.h"
#include "k40/kammer/Tk40Kammer.h"
#include "nlib/core/TNLListNode.h"

namespace k40 {

/// The chambers of a product from the bottom up: the height of the stack, the largest width
/// and the largest wall thickness.
class Tk40KammerList : public nlib::TNLListNode<Tk40Kammer>, public Ik40KammerList, public Ik40NodeArtikel {
    NL_OBJECT(Tk40KammerList, nlib::TNLListNode<Tk40Kammer>)
public:
    explicit Tk40KammerList(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("KammerListe"); }
    const nlib::TypeInfo* DefaultChildClass() const override;

    Ik40Kammer* GetKammerIntf(int32_t AIndex) const override { return GetListItem(AIndex); }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVDouble* GetSVMaxBreite() const override { return FSVMaxBreite; }
    nlib::TNLSVDouble* GetSVMaxWandst() const override { return FSVMaxWandst; }
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }
    nlib::TNLSVDouble* SVMaxBreite() const { return FSVMaxBreite; }
    nlib::TNLSVDouble* SVMaxWandst() const { return FSVMaxWandst; }
    /// Nothing in this class.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override {}

private:
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMaxBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMaxWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The largest value of the chambers' values, from 0; invalid while one is.
    void ValidateMax(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* (Tk40Kammer::*AValue)() const);

    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVDouble* FSVMaxBreite;
    nlib::TNLSVDouble* FSVMaxWandst;
};

void RegisterTypesOfTk40KammerList();

} // namespace k40
