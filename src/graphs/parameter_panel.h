#pragma once

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace velquin::graphs {

class FormulaView;
struct FigureKind;

/// The title, boxes and option list of one kind of figure. Its size is the same for all kinds.
class ParameterPanel : public QGroupBox {
public:
    explicit ParameterPanel(QWidget* parent = nullptr);

    /// Shows the kind with its initial values.
    void showKind(const FigureKind& kind);

    /// Of the boxes that are shown.
    QStringList texts() const;
    void setTexts(const QStringList& texts);
    /// The position of the list's chosen item.
    int option() const;

private:
    static constexpr int boxCount = 6;

    QLabel* lblTitle;                       ///< The title of a kind without a formula.
    FormulaView* imgTxt;                    ///< The name and formula of the others.
    std::array<QLabel*, boxCount> lbl{};    ///< The captions of the boxes.
    std::array<QLineEdit*, boxCount> txt{}; ///< The boxes.
    QLabel* lblXuanXiang;                   ///< The caption of the option list.
    QComboBox* cmbXuanXiang;                ///< The option list.
};

} // namespace velquin::graphs
