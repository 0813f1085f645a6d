#pragma once

#include "GoldenFile.h"

#include "nlib/core/Rtti.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kp7test {

/// Every type that a library's sources register (NL_REGISTER_CLASS, _RECORD, _ENUM, _SET,
/// _INTEGER, _DYNARRAY, _STATIC_ARRAY at the start of a line) was defined by the start-up of the binary, in one of
/// the library's own registration phases (`scopes`, the first its library's). A type whose
/// registration block exists but that the library's type list never reaches fails here, by
/// name and file, instead of at the first stream that meets it. Class templates are
/// instantiated per argument and listed by their users, so they are not looked for.
inline void ExpectEverySourceRegistrationListed(const QStringList& sourceDirs, const QStringList& scopes)
{
    static const QRegularExpression registration(
        QString::fromUtf16(
            uR"re((?m)^NL_REGISTER_(?:CLASS|RECORD|ENUM|SET|INTEGER|DYNARRAY|STATIC_ARRAY)\(\s*(\w+)\s*,\s*"([^"]+)")re"));
    int found = 0;
    for (const QString& dir : sourceDirs) {
        QDirIterator files(SourcePath(QStringLiteral("src/") + dir), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = registration.globalMatch(text);
            while (matches.hasNext()) {
                const auto m = matches.next();
                ++found;
                const QString name = m.captured(2) + u'.' + m.captured(1);
                const nlib::TypeInfo* type = nlib::TypeRegistry::Find(name);
                EXPECT_NE(type, nullptr) << name.toStdString() << " (" << path.toStdString()
                                         << ") is registered in the sources but missing from the type list";
                if (type) {
                    EXPECT_TRUE(scopes.contains(nlib::TypeRegistry::ScopeOf(*type)))
                        << name.toStdString() << " was defined in the phase "
                        << nlib::TypeRegistry::ScopeOf(*type).toStdString() << ", not in "
                        << scopes.first().toStdString() << "'s";
                }
            }
        }
    }
    EXPECT_GT(found, 0) << "no registration found below " << sourceDirs.join(QStringLiteral(", ")).toStdString();
}

} // namespace kp7test
