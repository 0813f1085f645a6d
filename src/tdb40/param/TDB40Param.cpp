#include "tdb40/param/TDB40Param.h"

#include "tdb40/param/ParamTable.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TTDB40DokumenteParamGrp::TTDB40DokumenteParamGrp(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), m_kundenDokParam(new TTDB40KundenDokParam(this))
{
}

TTDB40DokumenteParamGrp::~TTDB40DokumenteParamGrp() = default;

TNLCustomNode* TTDB40DokumenteParamGrp::GetItem(int32_t index) const
{
    return index == 0 ? m_kundenDokParam.Get() : nullptr;
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TTDB40CustomParamNode, "TDB40.Param")
{
    c.Property(u"Name", &TTDB40CustomParamNode::GetName);
}

NL_REGISTER_CLASS(TTDB40EndbodenParam, "TDB40.Param.Endboden") {}
NL_REGISTER_CLASS(TTDB40EntleerungParam, "TDB40.Param.Entleerung") {}
NL_REGISTER_CLASS(TTDB40ERPParamGrp, "TDB40.Param.ERP") {}
NL_REGISTER_CLASS(TTDB40FertigungParam, "TDB40.Param.Fertigung") {}
NL_REGISTER_CLASS(TTDB40ZugankerParam, "TDB40.Param.Zuganker") {}

NL_REGISTER_CLASS(TTDB40KundenDokParam, "TDB40.Param.Dokument")
{
    using C = TTDB40KundenDokParam;
    param::DeclareValues<C>(c, {
        {u"FFusszeile1", &C::FFusszeile1, u"Fußzeile 1"},
        {u"FFusszeile2", &C::FFusszeile2, u"Fußzeile 2"},
    });
}

NL_REGISTER_CLASS(TTDB40DokumenteParamGrp, "TDB40.Param.Dokument")
{
    using C = TTDB40DokumenteParamGrp;
    c.Field(u"FKundenDokParam", &C::m_kundenDokParam).IO();
    c.Property(u"KundenDokParam", &C::KundenDokParam);
}

void RegisterTypesOfTDB40Param()
{
    TypeOf<TTDB40EndbodenParam>();
    TypeOf<TTDB40EntleerungParam>();
    TypeOf<TTDB40ERPParamGrp>();
    TypeOf<TTDB40FertigungParam>();
    TypeOf<TTDB40ZugankerParam>();
    TypeOf<TTDB40DokumenteParamGrp>();
}

} // namespace tdb40
