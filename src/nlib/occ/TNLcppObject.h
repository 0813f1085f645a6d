#pragma once

#include <cstdint>

namespace nlib {

/// Holds the address of one object that lives in a foreign library (0 = none). It never frees
/// that object: the subclass hands it back to its library; destruction only forgets the address.
class TNLcppObject {
public:
    explicit TNLcppObject(uint64_t cppInstance = 0) : m_cppInstance(cppInstance) {}
    virtual ~TNLcppObject() { m_cppInstance = 0; }
    TNLcppObject(const TNLcppObject&) = delete;
    TNLcppObject& operator=(const TNLcppObject&) = delete;

    uint64_t cppInstance() const { return m_cppInstance; }

protected:
    void SetCppInstance(uint64_t cppInstance) { m_cppInstance = cppInstance; }

private:
    uint64_t m_cppInstance = 0;
};

} // namespace nlib
