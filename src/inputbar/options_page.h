/*
 * Declares a page that edits its own copy of the settings and sends out the whole copy at each
 * change.
 */
#pragma once

#include "store/settings.h"

#include <QWidget>

class QLayout;

namespace velquin::inputbar {

/// The page "公式选项": the typing options and the quick texts.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPage(const store::Settings& options, QWidget* parent = nullptr);

signals:
    void changed(const store::Settings& options);

private:
    // `chooseFirst` gets true when the first button is chosen, false when the second is.
    QLayout* makeChoice(const char* name, const QString& first, const QString& second,
                        bool firstIsChosen, const std::function<void(bool)>& chooseFirst);
    QLayout* makeReplacements();
    QLayout* makeQuickTexts();

    store::Settings options_;
};

} // namespace velquin::inputbar
