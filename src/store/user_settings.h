#pragma once

#include <QString>

namespace velquin::store {

/// A text in the platform's per-user settings store (on Windows, the registry).
struct UserSetting {
    QString application;
    QString section;
    QString key;

    QString read(const QString& fallback = {}) const;
    /// Throws Failure.
    void write(const QString& value) const;
};

} // namespace velquin::store
