/*
 * Keeps review marks in a list searched by field name, with the mark's record and the list itself
 * registered as stored fields.
 */
#include "nlib/core/TNLReview.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/DateTime.h"

namespace nlib {

int TNLReview::IndexOf(const QString& fieldName) const
{
    // Searches from the end, so if a name occurs twice the last mark counts.
    for (int i = int(m_array.size()) - 1; i >= 0; --i)
        if (m_array[size_t(i)].FieldName == fieldName)
            return i;
    return -1;
}

double TNLReview::GetProveDate(const QString& fieldName) const
{
    const int i = IndexOf(fieldName);
    return i < 0 ? 0.0 : m_array[size_t(i)].ProveDate;
}

void TNLReview::Proved(const QString& fieldName)
{
    int i = IndexOf(fieldName);
    if (i < 0) {
        // The 0 is only a placeholder: the date is set below for new and existing marks alike, so
        // proving again renews the date in place.
        m_array.push_back({fieldName, 0});
        i = int(m_array.size()) - 1;
    }
    m_array[size_t(i)].ProveDate = Now();
}

void TNLReview::UnProved(const QString& fieldName)
{
    const int i = IndexOf(fieldName);
    if (i >= 0)
        m_array.erase(m_array.begin() + i);
}

NL_REGISTER_RECORD(TNLProveRec, "NLib5Classes")
{
    r.Field(u"FieldName", &TNLProveRec::FieldName).IO();
    r.Field(u"ProveDate", &TNLProveRec::ProveDate).IO();
}

NL_REGISTER_CLASS(TNLReview, "NLib5Classes") { c.Field(u"FArray", &TNLReview::m_array).IO(); }

} // namespace nlib
