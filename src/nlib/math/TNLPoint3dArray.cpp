#include "nlib/math/TNLPoint3dArray.h"

#include "nlib/core/Exception.h"
#include "nlib/util/Format.h"

using namespace Qt::StringLiterals;

namespace nlib {

TNLPoint3dArray::TNLPoint3dArray(std::size_t length)
{
    if (length > 0)
        m_data = std::make_shared<std::vector<TNLPoint3D>>(length);
}

TNLPoint3dArray::TNLPoint3dArray(std::initializer_list<TNLPoint3D> points)
{
    if (points.size() > 0)
        m_data = std::make_shared<std::vector<TNLPoint3D>>(points);
}

void TNLPoint3dArray::SetLength(std::size_t length)
{
    if (length == 0) {
        m_data.reset();
        return;
    }
    auto fresh = m_data ? std::make_shared<std::vector<TNLPoint3D>>(*m_data) : std::make_shared<std::vector<TNLPoint3D>>();
    fresh->resize(length);
    m_data = std::move(fresh);
}

TNLPoint3D& TNLPoint3dArray::operator[](std::size_t index) const
{
    if (index >= Length())
        throw EArgumentOutOfRange(Format(u"Invalid Index %d>=%d", {static_cast<long long>(index), static_cast<long long>(Length())}));
    return (*m_data)[index];
}

QString TNLPoint3dArray::ToText() const
{
    return ToText(DefaultFormatSettings());
}

QString TNLPoint3dArray::ToText(const TFormatSettings& settings) const
{
    constexpr std::size_t shown = 10;
    const std::size_t count = Length();
    QString r = QString::number(count) + u'[';
    for (std::size_t i = 0; i < count && i < shown; ++i) {
        if (i > 0)
            r += u"; "_s;
        const TNLPoint3D& p = (*m_data)[i];
        r += Format(u"(%.3f %.3f %.3f)", {p.X, p.Y, p.Z}, settings);
    }
    if (count > shown)
        r += u"; ..."_s;
    return r + u']';
}

} // namespace nlib
