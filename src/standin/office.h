#pragma once

#include "office/automation.h"
#include "standin/leeway.h"
#include "standin/output_mirror.h"

namespace velquin::standin {

class PowerPointApplication;
class WordApplication;

/// The back end for machines without Office. The applications live in this process, as long as it.
class Office : public office::Backend {
public:
    enum class Windows {
        Shown, ///< A visible application has a window.
        None,  ///< It only behaves as if it had one.
    };

    explicit Office(Windows windows = Windows::Shown);
    ~Office() override;

    /// Of several Words, the one that was started first.
    office::ObjectPtr attach(office::Program program) override;
    office::ObjectPtr create(office::Program program) override;
    void closeAllWord() override;

    /// The running Words, in the order of their start.
    const std::vector<std::shared_ptr<WordApplication>>& words() const { return words_; }
    /// Null unless it runs.
    PowerPointApplication* powerPoint() const { return powerPoint_.get(); }

    /// Which way the applications take where the reference leaves it open. A change holds for
    /// the running ones too.
    Leeway& leeway() { return leeway_; }

private:
    office::ObjectPtr startWord();
    void startPowerPoint();

    Windows windows_;
    Leeway leeway_;
    OutputMirror mirror_;
    std::vector<std::shared_ptr<WordApplication>> words_;
    std::shared_ptr<PowerPointApplication> powerPoint_;
};

} // namespace velquin::standin
