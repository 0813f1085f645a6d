#pragma once

#include "k40/stutzen/Tk40Stutzen.h"

namespace k40 {

class Tk40AufbauElementGrp;

/// A nozzle placed by its distance to its predecessor in a row.
class Ik40CustomAbstStutzen {
public:
    /// The target distance to the predecessor (set by the user or automatic).
    virtual nlib::TNLSVDouble* GetSVSollAbstand() const = 0;
    /// The actual distance to the predecessor.
    virtual nlib::TNLSVDouble* GetSVIstAbstand() const = 0;

protected:
    ~Ik40CustomAbstStutzen() = default;
};

/// Only asked for, to tell a real distance nozzle from the end-distance pseudo nozzle.
class Ik40AbstStutzen {
protected:
    ~Ik40AbstStutzen() = default;
};

/// Base of the nozzles of a row, the end-distance pseudo nozzle included.
class Tk40CustomAbstStutzen : public Tk40Stutzen, public Ik40CustomAbstStutzen {
    NL_OBJECT(Tk40CustomAbstStutzen, Tk40Stutzen)
public:
    explicit Tk40CustomAbstStutzen(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* SVMinAbstand() const { return FSVMinAbstand; }
    nlib::TNLSVDouble* SVSollAbstand() const { return FSVSollAbstand; }
    nlib::TNLSVDouble* SVIstAbstand() const { return FSVIstAbstand; }
    nlib::TNLSVDouble* GetSVSollAbstand() const override { return FSVSollAbstand; }
    nlib::TNLSVDouble* GetSVIstAbstand() const override { return FSVIstAbstand; }

    /// In a row of a distributor section: the first nozzle takes the row's first number + 1,
    /// each further one its predecessor's + 1; elsewhere as every nozzle.
    void ValidateStutzenNr(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    nlib::TNLSVDouble* FSVMinAbstand;
    nlib::TNLSVDouble* FSVSollAbstand;
    nlib::TNLSVDouble* FSVIstAbstand;
};

/// A real nozzle of a row, with the column of build-up elements below it as its child.
class Tk40AbstStutzen : public Tk40CustomAbstStutzen, public Ik40AbstStutzen {
    NL_OBJECT(Tk40AbstStutzen, Tk40CustomAbstStutzen)
public:
    explicit Tk40AbstStutzen(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40AbstStutzen() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    Tk40AufbauElementGrp* AufbauElementGrp() const { return FAufbauElementGrp; }

private:
    Tk40AufbauElementGrp* FAufbauElementGrp;
};

/// A nozzle of a row with fixed spacing.
class Tk40FixAbstStutzen : public Tk40AbstStutzen {
    NL_OBJECT(Tk40FixAbstStutzen, Tk40AbstStutzen)
public:
    using Tk40AbstStutzen::Tk40AbstStutzen;
};

/// A nozzle of a LUNOX row.
class Tk40LUNOXAbstStutzen : public Tk40FixAbstStutzen {
    NL_OBJECT(Tk40LUNOXAbstStutzen, Tk40FixAbstStutzen)
public:
    using Tk40FixAbstStutzen::Tk40FixAbstStutzen;
};

void RegisterTypesOfTk40AbstStutzen();

} // namespace k40
