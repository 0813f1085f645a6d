#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <QString>

namespace nlib {
class TNLEnumSuperValue;
class TNLSuperValue;
} // namespace nlib

namespace k40 {

/// The valve of a nozzle (slot 5); on its own it never has a valve.
class Tk40ArmaturSegment : public Tk40StutzenSegment, public Ik40ArmaturSegment {
    NL_OBJECT(Tk40ArmaturSegment, Tk40StutzenSegment)
public:
    using Tk40StutzenSegment::Tk40StutzenSegment;

    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Armatur; }
    QString GetShortName() const override { return QStringLiteral("Armatur"); }

    /// The choice list of the valve and the value holding the choice; none here.
    virtual nlib::TNLEnumSuperValue* GetSVCustomArmaturEnum() const { return nullptr; }
    virtual nlib::TNLSuperValue* GetSVCustomArmatur() const { return nullptr; }
    /// The name of the chosen valve; empty here, and setting it does nothing.
    virtual QString GetArmaturText() const { return {}; }
    virtual void SetArmaturText(const QString& AText) {}
    virtual QString GetArmaturShortText() const { return {}; }
    QString ArmaturText() const { return GetArmaturText(); }
    QString ArmaturShortText() const { return GetArmaturShortText(); }

    /// A free description of the valve.
    QString Description() const { return FDescription; }
    void SetDescription(const QString& AText) { FDescription = AText; }

private:
    QString FDescription;
};

/// The valve segment used in practice: a valve of a standard chosen by the user.
class Tk40SimpleArmaturSegment : public Tk40ArmaturSegment {
    NL_OBJECT(Tk40SimpleArmaturSegment, Tk40ArmaturSegment)
public:
    using Tk40ArmaturSegment::Tk40ArmaturSegment;
};

using TSVArmaturSegment = nlib::TNLObjectSuperValueT<Tk40ArmaturSegment>;

void RegisterTypesOfTk40ArmaturSegment();

} // namespace k40
