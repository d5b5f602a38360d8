#pragma once

#include "store/settings.h"

#include <QTabWidget>

namespace velquin::inputbar {

class Connectors;

/// `sTab`, the input bar's settings: the connector designer, the typing options and the hints.
class SettingsTabs : public QTabWidget {
    Q_OBJECT

public:
    /// The tab "学科词条管理" shows `termsPage`, which the tabs then own.
    SettingsTabs(Connectors& connectors, const store::Settings& options, QWidget* termsPage,
                 QWidget* parent = nullptr);

signals:
    void optionsChanged(const store::Settings& options);
};

} // namespace velquin::inputbar
