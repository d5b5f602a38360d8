#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace velquin::toolbox {

/// The page "反应条件", a builder of the input line's code for a reaction condition.
class ConditionPage : public QWidget {
    Q_OBJECT

public:
    ConditionPage();

signals:
    /// The code is to go to the caret of the input line.
    void codeOffered(const QString& code);
    /// The input line is to be written out.
    void outputWanted();

private:
    QLayout* makeTexts();
    QLayout* makeConnectors();
    QLayout* makeConditions();
    QLayout* makeCodeColumn();
    void showCode();

    std::array<QLineEdit*, 2> txtTJ{}; ///< The texts above and below the connector.
    QLineEdit* lastEntered_ = nullptr;
    QButtonGroup* optLJFH; ///< The connectors, by their digits in the code.
    QLabel* imgTJ;         ///< The chosen one.
    QLineEdit* txtResalt;  ///< The code.
};

} // namespace velquin::toolbox
