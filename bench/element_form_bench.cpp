// The form of "všechny ceníkové položky" over a price list of 50 000 records: opening it (a new
// element, and one whose material stands near the end of the list), in the engine and through
// the form view up to the first paint; scrolling its open list to the end; and typing an order
// number into it, letter by letter, with the list narrowing. Opening must stay under 100 ms and
// a letter well under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include "bench_form_host.h"
#include "form_window_timing.h"
#include "document/element_commands.h"
#include "gui/forms/form_view.h"
#include "gui/forms/material_field.h"
#include "materials/kusy.h"
#include "materials/kusy_form.h"
#include "support/recording_form_host.h"

namespace {

using namespace belvo;

constexpr std::size_t kRecords = bench::kLargeRecords;

test::RecordingFormHost& Host() { return bench::LargeHost(); }

// A new element of the command, or one whose material is the record at 9/10 of the list.
std::unique_ptr<CKusy> Element(bool withMaterial)
{
    std::unique_ptr<CPrvek> made = NovyPrvek(InsertCommand::VsechnyPolozky, "");
    std::unique_ptr<CKusy> kusy(static_cast<CKusy*>(made.release()));
    if (withMaterial) {
        const CMaterial& record = Host().materials[Host().materials.size() * 9 / 10];
        kusy->ObjCislo = record.ObjCislo;
        kusy->MaterialText = MaterialEntryText(record);
        kusy->Pocet = CCislo(12);
    }
    return kusy;
}

void BM_EngineOpen(benchmark::State& state)
{
    const std::unique_ptr<CKusy> kusy = Element(state.range(0) != 0);
    for (auto _ : state) {
        KusyForm form(*kusy, Host());
        benchmark::DoNotOptimize(form.Open());
    }
}
BENCHMARK(BM_EngineOpen)->Arg(0)->Arg(1)->ArgName("withMaterial")->Unit(benchmark::kMillisecond);

void BM_WindowOpen(benchmark::State& state)
{
    const std::unique_ptr<CKusy> kusy = Element(state.range(0) != 0);
    bench::TimeFormWindowOpen(state, [&] { return std::make_unique<KusyForm>(*kusy, Host()); });
}
BENCHMARK(BM_WindowOpen)->Arg(0)->Arg(1)->ArgName("withMaterial")->Unit(benchmark::kMillisecond);

// The view with its material list open.
struct OpenList {
    std::unique_ptr<CKusy> kusy = Element(true);
    gui::FormView view{std::make_unique<KusyForm>(*kusy, Host())};
    gui::MaterialComboBox* combo = nullptr;
    OpenList()
    {
        view.Open();
        view.resize(1100, 650);
        view.show();
        QApplication::setActiveWindow(&view);
        combo = static_cast<gui::MaterialComboBox*>(view.Control(KusyForm::kMaterial));
        combo->setFocus();
        QApplication::processEvents();
    }
};

// The open list from its first row to its last and back, each painted.
void BM_ListScrollToEnd(benchmark::State& state)
{
    OpenList list;
    list.combo->showPopup();
    QAbstractItemView* rows = list.combo->view();
    QApplication::processEvents();
    bool end = false;
    for (auto _ : state) {
        end = !end;
        if (end)
            rows->scrollToBottom();
        else
            rows->scrollToTop();
        benchmark::DoNotOptimize(rows->viewport()->grab());
    }
    list.combo->hidePopup();
}
BENCHMARK(BM_ListScrollToEnd)->Unit(benchmark::kMillisecond);

// Typing an order number into the list: the time is per letter, the list narrowed and painted.
void BM_TypingAnOrderNumber(benchmark::State& state)
{
    OpenList list;
    const std::string number = Host().materials[kRecords / 2].ObjCislo;
    std::size_t letters = 0;
    for (auto _ : state) {
        for (const char letter : number) {
            QWidget* target = list.combo->view()->isVisible() ? list.combo->view() : static_cast<QWidget*>(list.combo);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(letter)));
            QApplication::sendEvent(target, &press);
            benchmark::DoNotOptimize(list.combo->view()->viewport()->grab());
            ++letters;
        }
        state.PauseTiming();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(list.combo->view(), &escape);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // The time shown is for the whole number; a letter takes it divided by this.
    state.counters["letters"] = static_cast<double>(number.size());
    benchmark::DoNotOptimize(letters);
}
BENCHMARK(BM_TypingAnOrderNumber)->Unit(benchmark::kMillisecond);

}  // namespace
