#pragma once

#include "nlib/core/TNLCustomObject.h"

#include <QString>

#include <vector>

namespace nlib {

/// The mark of one reviewed field: its name and when it was proved (days since 1899-12-30).
struct TNLProveRec {
    QString FieldName;
    double ProveDate = 0;
};
NL_DECLARE_TYPE(TNLProveRec)

/// Which fields of an object a person has reviewed and marked as proved. Not reference
/// counted: the object that creates the review frees it.
class INLReview {
public:
    virtual bool GetIsProved(const QString& fieldName) const = 0;
    virtual double GetProveDate(const QString& fieldName) const = 0;
    virtual void Proved(const QString& fieldName) = 0;
    virtual void UnProved(const QString& fieldName) = 0;

protected:
    ~INLReview() = default;
};

/// The review marks of an object, stored with it, in the order the marks were first set.
/// Field names are compared exactly (case matters).
class TNLReview : public TNLCustomObject, public INLReview {
    NL_OBJECT(TNLReview, TNLCustomObject)
public:
    TNLReview() = default;

    bool GetIsProved(const QString& fieldName) const override { return IndexOf(fieldName) >= 0; }
    /// 0 for a field without a mark.
    double GetProveDate(const QString& fieldName) const override;
    /// Marks the field (appending it when new) with the current local date and time.
    void Proved(const QString& fieldName) override;
    /// Removes the field's mark, if any; later marks move down.
    void UnProved(const QString& fieldName) override;

    const std::vector<TNLProveRec>& Marks() const { return m_array; }

private:
    int IndexOf(const QString& fieldName) const;

    std::vector<TNLProveRec> m_array;
};

} // namespace nlib
