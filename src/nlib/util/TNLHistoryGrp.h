#pragma once

#include "nlib/util/TNLHistory.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QDomElement;

namespace nlib {

/// Histories by name (names compare ignoring letter case), in the order they were made, read
/// and written as "History" elements of a settings document. The group owns its histories.
class TNLHistoryGrp {
public:
    TNLHistoryGrp();
    ~TNLHistoryGrp();

    TNLHistoryGrp(const TNLHistoryGrp&) = delete;
    TNLHistoryGrp& operator=(const TNLHistoryGrp&) = delete;

    /// The history of that name; a new one of kind Unknown is appended when there is none.
    TNLHistory& GetHistory(const QString& name);
    bool HistoryExists(const QString& name) const;
    /// Renames the first history named oldName; false when there is none. A history already
    /// named newName is not looked for.
    bool RenameHistory(const QString& oldName, const QString& newName);

    /// Replaces the histories with those of the child elements "History" (any letter case),
    /// each selected by its attribute "Name"; other children are ignored.
    void Load(const QDomElement& node);
    /// Replaces the children of node with one element "History" per history, in list order.
    void Save(QDomElement& node);

private:
    int IndexOf(const QString& name) const;

    std::vector<std::pair<QString, std::unique_ptr<TNLHistory>>> m_namedList;
};

} // namespace nlib
