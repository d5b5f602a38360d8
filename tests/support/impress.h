#pragma once

#include <QStringList>

#include <gtest/gtest.h>

namespace velquin::test {

/// Waits until LibreOffice Impress finds this in a PPTX file that a program keeps up to date: from
/// left to right, the texts that are not empty, with scripts as in richtext/notation.h, and "▣" for
/// each picture. Takes seconds.
testing::AssertionResult slideBecomes(const QString& path, const QStringList& expected);

} // namespace velquin::test
