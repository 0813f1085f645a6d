#pragma once

// What the 3-D binding's tests share: a fixture that ends every binding it made, and kernel
// folders made of fakes.

#include <gtest/gtest.h>

#include "nlib/occ/TOCC.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kp7test {

/// Every test ends the binding, so none outlives it.
class OccBindingTest : public ::testing::Test {
protected:
    void SetUp() override { nlib::ShutdownOcc(); }
    void TearDown() override { nlib::ShutdownOcc(); }
};

/// The kernel files the binding loads, in load order, without K40OCC.
QStringList OccKernelFileNames();

/// A kernel folder of fakes in a temporary folder: each file of OccKernelFileNames a link to a
/// fake toolkit in the kernel version of the build, except `missing` (left out) and
/// `oldVersion` (a fake in version 7.6.1.0).
class FakeKernelFolder {
public:
    explicit FakeKernelFolder(const QString& missing = {}, const QString& oldVersion = {});
    /// The folder, with delimiter.
    QString Path() const { return m_dir.path() + u'/'; }

private:
    QTemporaryDir m_dir;
};

/// The folder of the fake K40OCC, with delimiter.
QString FakeK40OCCPath();

/// An export of the fake K40OCC loaded by the binding; fails the test when missing.
void* FakeOccExport(const char* name);

/// The volume enclosed by the triangles of an STL file, as python3-stl computes it: a reader
/// independent of the kernel that wrote the file.
double StlVolume(const QString& file);

} // namespace kp7test
