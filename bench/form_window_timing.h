// Timing a form beside the tree in the widget benchmarks: the view made over a new form model,
// opened, laid out and painted once; closing it is left out of the time.
#pragma once

#include <memory>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "gui/forms/form_view.h"

namespace belvo::bench {

// `makeForm` gives a new form model for each run.
template <class MakeForm>
void TimeFormWindowOpen(benchmark::State& state, MakeForm&& makeForm)
{
    for (auto _ : state) {
        auto view = std::make_unique<gui::FormView>(makeForm());
        view->Open();
        view->resize(1100, 650);
        view->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view->grab());
        state.PauseTiming();
        view.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace belvo::bench
