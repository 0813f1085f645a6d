#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <type_traits>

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

/// Which of the three payloads the objects of a class carry; a property of the class, so
/// that an object written as one of its ancestors carries the ancestor's payload.
enum class TStreamPayload : uint8_t { None, StringList, Strings, Memory };

template<class C> constexpr TStreamPayload StreamPayloadOf()
{
    if constexpr (std::is_base_of_v<IStreamStringList, C>)
        return TStreamPayload::StringList;
    else if constexpr (std::is_base_of_v<IStreamStrings, C>)
        return TStreamPayload::Strings;
    else if constexpr (std::is_base_of_v<IStreamMemory, C>)
        return TStreamPayload::Memory;
    else
        return TStreamPayload::None;
}

} // namespace nlib
