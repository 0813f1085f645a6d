#pragma once

#include "k40/intf/Ik40KammerVer.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/kammer/Tk40KammerVerbindung.h"

namespace k40 {

class Ik40Verteiler;
class Tk40KammerVer;

/// The chamber list of a distributor: every chamber it adds is a distributor chamber.
class Tk40KammerListVer : public Tk40KammerList {
    NL_OBJECT(Tk40KammerListVer, Tk40KammerList)
public:
    using Tk40KammerList::Tk40KammerList;
    const nlib::TypeInfo* DefaultChildClass() const override;
    Tk40KammerVer* GetKammerVer(int32_t AIndex) const;
};

/// A distributor chamber: its execution follows the distributor kind, its definition the
/// chosen execution, and it owns the joint to the chamber below it (Typ Q kinds); the chambers
/// are stacked downwards from the top of the list, each below the gap of the one above.
class Tk40KammerVer : public Tk40Kammer, public Ik40KammerVer {
    NL_OBJECT(Tk40KammerVer, Tk40Kammer)
public:
    explicit Tk40KammerVer(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    void ValidateKammerAusf(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerDefIndex(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateZwischenblWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerVerbTyp(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerVerbBreite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    virtual void ValidateKammerVerbindung(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The three joint kinds a distributor chamber makes.
    enum class TVerbindungArt : uint8_t { VierkantVerschweisst, VierkantVerschraubt, Rundrohr };
    /// The class made for a joint kind; the joint kinds enter themselves at start-up. A kind
    /// without a class makes no joint.
    static const nlib::TypeInfo* VerbindungClass(TVerbindungArt AArt);
    static void SetVerbindungClass(TVerbindungArt AArt, const nlib::TypeInfo* AClass);

    Tk40SVKammerVerbindung* GetSVKammerVerbindung() const override { return FSVKammerVerbindung; }
    Tk40SVKammerVerbindung* SVKammerVerbindung() const { return FSVKammerVerbindung; }

private:
    Ik40Verteiler* Verteiler() const;
    bool IsLast() const;

    Tk40SVKammerVerbindung* FSVKammerVerbindung;
};

void RegisterTypesOfTk40KammerVer();

} // namespace k40
