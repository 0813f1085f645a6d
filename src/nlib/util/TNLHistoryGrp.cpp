/*
 * Maps names to histories with a linear search over a vector, which keeps the order of creation
 * for saving. Lookup, loading and renaming go through IndexOf, while each history reads and writes
 * its own element.
 */
#include "nlib/util/TNLHistoryGrp.h"

#include <QDomDocument>
#include <QDomElement>

using namespace Qt::StringLiterals;

namespace nlib {

TNLHistoryGrp::TNLHistoryGrp() = default;
TNLHistoryGrp::~TNLHistoryGrp() = default;

int TNLHistoryGrp::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_namedList.size(); ++i)
        if (m_namedList[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TNLHistory& TNLHistoryGrp::GetHistory(const QString& name)
{
    const int i = IndexOf(name);
    if (i >= 0)
        return *m_namedList[static_cast<size_t>(i)].second;
    // The vector holds pointers, so a returned reference survives later additions; it ends when
    // Load clears the list or the group is destroyed.
    m_namedList.emplace_back(name, std::make_unique<TNLHistory>(TNLHistoryTyp::Unknown));
    return *m_namedList.back().second;
}

bool TNLHistoryGrp::HistoryExists(const QString& name) const
{
    return IndexOf(name) >= 0;
}

bool TNLHistoryGrp::RenameHistory(const QString& oldName, const QString& newName)
{
    const int i = IndexOf(oldName);
    if (i < 0)
        return false;
    m_namedList[static_cast<size_t>(i)].first = newName;
    return true;
}

void TNLHistoryGrp::Load(const QDomElement& node)
{
    m_namedList.clear();
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName().compare(u"History"_s, Qt::CaseInsensitive) != 0)
            continue;
        // A repeated name finds the history made earlier and loads over it: "A", "B", "a" leave
        // two histories, the first still called "A" but with the content of the third element.
        GetHistory(child.attribute(u"Name"_s)).Load(child);
    }
}

void TNLHistoryGrp::Save(QDomElement& node)
{
    while (!node.firstChild().isNull())
        node.removeChild(node.firstChild());
    QDomDocument doc = node.ownerDocument();
    for (auto& [name, history] : m_namedList) {
        QDomElement element = doc.createElement(u"History"_s);
        element.setAttribute(u"Name"_s, name);
        node.appendChild(element);
        history->Save(element);
    }
}

} // namespace nlib
