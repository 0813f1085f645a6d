#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>

namespace nlib {

// Objects of the three payload kinds carry their content after their stored fields. A class
// takes part by implementing one of these interfaces; a string list is recognised before a
// string collection, a string collection before a memory stream.

/// A string list with its settings.
class IStreamStringList {
public:
    virtual ~IStreamStringList() = default;
    virtual QStringList StreamStrings() const = 0;
    /// The duplicates policy as its one-byte ordinal.
    virtual uint8_t StreamDuplicates() const = 0;
    virtual bool StreamSorted() const = 0;
    virtual bool StreamCaseSensitive() const = 0;
    /// Clears the list, adds the strings in order, then applies the settings (a sorted list
    /// sorts after loading).
    virtual void LoadStreamStringList(const QStringList& strings, uint8_t duplicates, bool sorted,
                                      bool caseSensitive) = 0;
};

/// Any other ordered list of strings.
class IStreamStrings {
public:
    virtual ~IStreamStrings() = default;
    virtual QStringList StreamStrings() const = 0;
    /// Clears the collection, then adds the strings in order.
    virtual void LoadStreamStrings(const QStringList& strings) = 0;
};

/// A growable byte buffer.
class IStreamMemory {
public:
    virtual ~IStreamMemory() = default;
    virtual QByteArray StreamMemory() const = 0;
    virtual void LoadStreamMemory(const QByteArray& bytes) = 0;
};

} // namespace nlib
