#pragma once

#include "inputbar/piece.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLayout;
class QLineEdit;

namespace velquin::inputbar {

class Connectors;

/// The page "设置反应条件": it sets how connectors look, and previews them on a sample condition.
class ConnectorDesigner : public QWidget {
public:
    explicit ConnectorDesigner(Connectors& connectors, QWidget* parent = nullptr);

private:
    /// The controls of the upper or of the lower text.
    struct Side {
        QAbstractButton* opt = nullptr;     ///< Makes it the target of the candidate words.
        QLineEdit* txtTJ = nullptr;         ///< The sample text.
        QAbstractButton* lblFont = nullptr; ///< Shows its font, and opens the font dialog.
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLayout* makeSamples();
    QLayout* makePreview();
    QLayout* makeWords();
    QLayout* makeStyles();
    QLayout* makeSwitches();

    void appendWord(const QString& word);
    void chooseLabelFont(std::size_t index);
    void chooseLineColor();
    void showSettings();
    void drawConditionPreview();
    void showLastConnector();

    Connectors& connectors_;
    std::array<Side, 2> sides_;
    QButtonGroup* optLJFH = nullptr;     ///< The style buttons, by `ConnectorStyle`.
    QAbstractButton* picColor = nullptr; ///< Shows the line colour, and opens the colour dialog.
    QLabel* picReview = nullptr;         ///< Shows the connector that was rendered last.
};

} // namespace velquin::inputbar
