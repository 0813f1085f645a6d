#include "k40/abschnkammer/Tk40AbschnKammer.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"

using namespace nlib;

namespace k40 {

Tk40AbschnKammer::Tk40AbschnKammer(TNLCustomNode* parent) : TNLNode(parent)
{
    using V = Tk40AbschnKammer;
    FSVLichtesVolumen = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateAsSet));
    FSVAussenFlaeche = new TNLSVDouble(this, TNLValidateEvent(this, &V::ValidateAsSet));
    FSVDefaultMitNaechsterKammerFertigen = new TNLSVBoolean(this, TNLValidateEvent(this, &V::ValidateAsSet));
    FSVDefaultMitNaechsterKammerFertigen->SetTypedValue(true);
}

void Tk40AbschnKammer::ValidateAsSet(TNLSuperValue*, bool& AValid) { AValid = true; }

NL_REGISTER_CLASS(Tk40AbschnKammer, "K40.AbschnKammer")
{
    using C = Tk40AbschnKammer;
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Field(u"FSVDefaultMitNaechsterKammerFertigen", &C::FSVDefaultMitNaechsterKammerFertigen).IO();
    c.Property(u"SVLichtesVolumen", &C::GetSVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::GetSVAussenFlaeche);
    c.Property(u"SVDefaultMitNaechsterKammerFertigen", &C::GetSVDefaultMitNaechsterKammerFertigen);
}

void RegisterTypesOfTk40AbschnKammer() { TypeOf<Tk40AbschnKammer>(); }

} // namespace k40
