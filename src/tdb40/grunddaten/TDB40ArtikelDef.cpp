/*
 * Registers TArtikelDef with the run-time type system, so that its values can be stored and edited
 * by name. Each stored value appears twice: the member as a field marked IO, and its getter and
 * setter as a property with caption and category. Active is a property only, since GetActive works
 * it out from the article number.
 */
#include "tdb40/grunddaten/TDB40ArtikelDef.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TArtikelDef, "TDB40.Grunddaten.ArtikelDef")
{
    using C = TArtikelDef;
    c.Field(u"FArtikelNr", &C::m_artikelNr).IO();
    c.Field(u"FArtikelNrAlt", &C::m_artikelNrAlt).IO();
    c.Field(u"FMengeneinheit", &C::m_mengeneinheit).IO();
    c.Field(u"FKurzText1", &C::m_kurzText1).IO();
    c.Field(u"FKurzText2", &C::m_kurzText2).IO();
    c.Field(u"FLangText", &C::m_langText).IO();
    c.Field(u"FLosgroesse", &C::m_losgroesse).IO();
    // The order in which a property view lists them.
    const auto edit = [](MemberBuilder<PropertyInfo> p, const char16_t* caption) {
        // All seven values get the sort value 100 and the same category, so neither sets one apart
        // from another; only the sequence of the calls below does.
        p.Attr<CaptionAttribute>(caption, u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    };
    c.Property(u"Active", &C::GetActive);
    edit(c.Property(u"Mengeneinheit", &C::Mengeneinheit, &C::SetMengeneinheit), u"Mengeneinheit");
    edit(c.Property(u"Kurztext1", &C::Kurztext1, &C::SetKurztext1), u"Kurztext 1");
    edit(c.Property(u"Kurztext2", &C::Kurztext2, &C::SetKurztext2), u"Kurztext 2");
    edit(c.Property(u"LangText", &C::LangText, &C::SetLangText), u"Langtext");
    edit(c.Property(u"ArtikelNr", &C::ArtikelNr, &C::SetArtikelNr), u"Artikel Nr.");
    edit(c.Property(u"ArtikelNrAlt", &C::ArtikelNrAlt, &C::SetArtikelNrAlt), u"Artikel Nr. alt");
    edit(c.Property(u"Losgroesse", &C::Losgroesse, &C::SetLosgroesse), u"Losgröße");
}

void RegisterTypesOfTDB40ArtikelDef()
{
    TypeOf<TArtikelDef>();
}

} // namespace tdb40
