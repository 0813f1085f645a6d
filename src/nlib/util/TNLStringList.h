/*
 * Lets several owners hold one string list at the same time. Callers work with the INLStrings
 * interface through an INLStringsRef, while TNLStringList stands behind it and passes each call
 * straight to the TStringList it holds, adding no checks or locking of its own. The forwarding
 * methods and the reference given out by StringList therefore act on the same list, and a change
 * made through one holder is seen by the others.
 */
#pragma once

#include "nlib/util/TStringList.h"

#include <memory>

namespace nlib {

/// A string list shared by reference: it lives as long as one INLStringsRef holds it.
/// Forwards to the owned list (`StringList`); indices outside it raise EStringListError.
class INLStrings {
public:
    // Virtual so that deleting through an INLStrings pointer also destroys the implementing object
    // and its list.
    virtual ~INLStrings() = default;

    // The reference does not keep the list alive, so an INLStringsRef must be held while it is
    // used. A reference bound to TNLStringList::Create()->StringList() dangles as soon as that
    // statement ends.
    virtual TStringList& StringList() = 0;
    // Chosen only for a const INLStrings. An INLStringsRef, even a const one, points to a
    // non-const object and so gets the writable overload.
    virtual const TStringList& StringList() const = 0;

    virtual int Count() const = 0;
    virtual QString Strings(int index) const = 0;
    virtual void SetStrings(int index, const QString& s) = 0;
    // The pointer is untyped; the caller must cast it back to the type it was stored as.
    virtual void* Objects(int index) const = 0;
    virtual void SetObjects(int index, void* object) = 0;
    virtual int Add(const QString& s) = 0;
    virtual int AddObject(const QString& s, void* object) = 0;
    virtual void Insert(int index, const QString& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int IndexOf(QStringView s) const = 0;
    virtual QString Text() const = 0;
    virtual void SetText(QStringView text) = 0;
    virtual QString CommaText() const = 0;
    virtual void SetCommaText(QStringView text) = 0;
    virtual QString Names(int index) const = 0;
    virtual QString KeyNames(int index) const = 0;
    virtual QString Values(QStringView name) const = 0;
    virtual void SetValues(QStringView name, const QString& value) = 0;
    virtual QString ValueFromIndex(int index) const = 0;
    virtual void SetValueFromIndex(int index, const QString& value) = 0;
};

using INLStringsRef = std::shared_ptr<INLStrings>;

/// The reference-counted string list: owns one TStringList (unsorted, duplicates allowed,
/// case-insensitive), created empty and freed with the last reference.
class TNLStringList final : public INLStrings {
public:
    // Each call makes a new, independent list; sharing comes from copying the returned reference.
    static INLStringsRef Create() { return std::make_shared<TNLStringList>(); }

    TStringList& StringList() override { return m_list; }
    const TStringList& StringList() const override { return m_list; }

    int Count() const override { return m_list.Count(); }
    QString Strings(int index) const override { return m_list.Strings(index); }
    void SetStrings(int index, const QString& s) override { m_list.SetStrings(index, s); }
    void* Objects(int index) const override { return m_list.Objects(index); }
    void SetObjects(int index, void* object) override { m_list.SetObjects(index, object); }
    int Add(const QString& s) override { return m_list.Add(s); }
    int AddObject(const QString& s, void* object) override { return m_list.AddObject(s, object); }
    void Insert(int index, const QString& s) override { m_list.Insert(index, s); }
    void Delete(int index) override { m_list.Delete(index); }
    void Clear() override { m_list.Clear(); }
    int IndexOf(QStringView s) const override { return m_list.IndexOf(s); }
    QString Text() const override { return m_list.Text(); }
    void SetText(QStringView text) override { m_list.SetText(text); }
    QString CommaText() const override { return m_list.CommaText(); }
    void SetCommaText(QStringView text) override { m_list.SetCommaText(text); }
    QString Names(int index) const override { return m_list.Names(index); }
    QString KeyNames(int index) const override { return m_list.KeyNames(index); }
    QString Values(QStringView name) const override { return m_list.Values(name); }
    void SetValues(QStringView name, const QString& value) override { m_list.SetValues(name, value); }
    QString ValueFromIndex(int index) const override { return m_list.ValueFromIndex(index); }
    void SetValueFromIndex(int index, const QString& value) override { m_list.SetValueFromIndex(index, value); }

private:
    TStringList m_list;
};

} // namespace nlib
