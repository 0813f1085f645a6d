#include "k40/stutzensegment/Tk40StuAnschluss.h"

#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/math/TNLSVMatrix3D.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40StuAnschluss)

using namespace nlib;

namespace k40 {

QString Tk40StuAnschluss::GetShortName() const { return QStringLiteral("Anschluss"); }

void Tk40StuAnschluss::ValidateMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVMatrix3D* input = Stutzen()->GetSVAbsMat();
    if (ASender->CheckAbort(input))
        return;
    SVMatrixA()->SetTypedValue(input->TypedValue());
    AValid = true;
}

NL_REGISTER_CLASS(Tk40StuAnschluss, "K40.StuSeg.Anschluss") { c.Attr<CaptionAttribute>(u"Stutzen Anschluss", u""); }
NL_REGISTER_CLASS(Tk40RundrohrStuAnschluss, "K40.StuSeg.Anschluss.Rundrohr") {}
NL_REGISTER_CLASS(Tk40HYSRundrohrStuAnschluss, "K40.StuSeg.Anschluss.Rundrohr.HYS") {}
NL_REGISTER_CLASS(Tk40MultiRundrohrStuAnschluss, "K40.StuSeg.Anschluss.MultiRundrohr") {}
NL_REGISTER_CLASS(Tk40VierkantStuAnschluss, "K40.StuSeg.Anschluss.Vierkant") {}
NL_REGISTER_CLASS(Tk40HYSVierkantStuAnschluss, "K40.StuSeg.Anschluss.Vierkant.HYS") {}
NL_REGISTER_CLASS(Tk40DoppelkammerStuAnschluss, "K40.StuSeg.Anschluss.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40MultikammerStuAnschluss, "K40.StuSeg.Anschluss.Multikammer") {}
NL_REGISTER_CLASS(Tk40AutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu") {}
NL_REGISTER_CLASS(Tk40VierkantAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Vierkant") {}
NL_REGISTER_CLASS(Tk40LunoxAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Lunox") {}
NL_REGISTER_CLASS(Tk40DoppelkammerAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40MultikammerAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Multikammer") {}
NL_REGISTER_CLASS(Tk40StirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn") {}
NL_REGISTER_CLASS(Tk40RundrohrStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Rundrohr") {}
NL_REGISTER_CLASS(Tk40HYSRundrohrStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Rundrohr.HYS") {}
NL_REGISTER_CLASS(Tk40VierkantStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Vierkant") {}
NL_REGISTER_CLASS(Tk40DoppelkammerStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40MultikammerStirnStuAnschluss, "K40.StuSeg.Anschluss.Stirn.Multikammer") {}
NL_REGISTER_CLASS(Tk40StirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn") {}
NL_REGISTER_CLASS(Tk40VierkantStirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn.Vierkant") {}
NL_REGISTER_CLASS(Tk40DoppelkammerStirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn.Doppelkammer") {}
NL_REGISTER_CLASS(Tk40MultikammerStirnAutoStuAnschluss, "K40.StuSeg.Anschluss.AutoStu.Stirn.Multikammer") {}
NL_REGISTER_CLASS(Tk40HYSStandfussAnschluss, "K40.StuSeg.Anschluss.HYSStandfuss") {}

void RegisterTypesOfTk40StuAnschluss()
{
    TypeOf<Tk40StuAnschluss>();
    TypeOf<Tk40RundrohrStuAnschluss>();
    TypeOf<Tk40HYSRundrohrStuAnschluss>();
    TypeOf<Tk40MultiRundrohrStuAnschluss>();
    TypeOf<Tk40VierkantStuAnschluss>();
    TypeOf<Tk40HYSVierkantStuAnschluss>();
    TypeOf<Tk40DoppelkammerStuAnschluss>();
    TypeOf<Tk40MultikammerStuAnschluss>();
    TypeOf<Tk40AutoStuAnschluss>();
    TypeOf<Tk40VierkantAutoStuAnschluss>();
    TypeOf<Tk40LunoxAutoStuAnschluss>();
    TypeOf<Tk40DoppelkammerAutoStuAnschluss>();
    TypeOf<Tk40MultikammerAutoStuAnschluss>();
    TypeOf<Tk40StirnStuAnschluss>();
    TypeOf<Tk40RundrohrStirnStuAnschluss>();
    TypeOf<Tk40HYSRundrohrStirnStuAnschluss>();
    TypeOf<Tk40VierkantStirnStuAnschluss>();
    TypeOf<Tk40DoppelkammerStirnStuAnschluss>();
    TypeOf<Tk40MultikammerStirnStuAnschluss>();
    TypeOf<Tk40StirnAutoStuAnschluss>();
    TypeOf<Tk40VierkantStirnAutoStuAnschluss>();
    TypeOf<Tk40DoppelkammerStirnAutoStuAnschluss>();
    TypeOf<Tk40MultikammerStirnAutoStuAnschluss>();
    TypeOf<Tk40HYSStandfussAnschluss>();
    TypeOf<TSVStuAnschluss>();
}

} // namespace k40
