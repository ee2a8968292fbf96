// The wall's form over a price list of 50 000 records: opening it (the brick list of the wall's
// thickness, the composition, the sketch) and the thickness check that refills the brick list,
// in the engine alone and through the form view on the offscreen platform. Each must stay well
// under 20 ms, so that a user never waits for the form.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>

#include "bench_form_host.h"
#include "form_window_timing.h"
#include "gui/forms/form_view.h"
#include "support/recording_form_host.h"
#include "walls/zed.h"
#include "walls/zed_form.h"

namespace {

using namespace belvo;

test::RecordingFormHost& Host() { return bench::LargeHost(); }

// A wall of the first brick of 300 in the large price list, with two openings and a slant.
CZed& Wall()
{
    static CZed wall = [] {
        CZed made;
        made.Nazev = "Zeď";
        made.Sirka = CCislo(300);
        made.Delka = CCislo(10500);
        made.Vyska = CCislo(2750);
        for (const CMaterial& m : Host().materials.InGroup(CCislo(1)))
            if (m.Sirka == made.Sirka && m.Typ == CCislo(0)) {
                made.ObjCislo = m.ObjCislo;
                made.Otoceni = m.Otoceni;
                made.MaterialText = MaterialEntryText(m);
                break;
            }
        for (int i = 0; i < 2; ++i) {
            auto okno = std::make_unique<COkna>();
            okno->Nazev = "Okno";
            okno->Sirka = CCislo(1200);
            okno->Vyska = CCislo(1500);
            okno->Plocha = okno->Sirka * okno->Vyska;
            okno->Preklady = kPrekladNosne;
            made.Okna.push_back(std::move(okno));
        }
        auto slant = std::make_unique<CZkoseni>();
        slant->Delka = CCislo(2000);
        slant->Vyska = CCislo(1000);
        slant->Plocha = CCislo(1000000);
        made.Zkoseni.push_back(std::move(slant));
        return made;
    }();
    return wall;
}

void BM_EngineOpen(benchmark::State& state)
{
    for (auto _ : state) {
        ZedForm form(Wall(), Host());
        benchmark::DoNotOptimize(form.Open());
    }
}
BENCHMARK(BM_EngineOpen)->Unit(benchmark::kMillisecond);

// Another thickness each time, so that every check refills the list.
void BM_EngineThicknessCheck(benchmark::State& state)
{
    ZedForm form(Wall(), Host());
    form.Open();
    int thickness = 300;
    for (auto _ : state) {
        thickness = thickness == 300 ? 301 : 300;
        form.Field(ZedForm::kSirka).text = std::to_string(thickness);
        benchmark::DoNotOptimize(form.Validate(ZedForm::kSirka));
    }
}
BENCHMARK(BM_EngineThicknessCheck)->Unit(benchmark::kMillisecond);

// The form beside the tree: the view made, opened and laid out, up to the first paint.
void BM_WindowOpen(benchmark::State& state)
{
    bench::TimeFormWindowOpen(state, [] { return std::make_unique<ZedForm>(Wall(), Host()); });
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);

// Typing another thickness and leaving the field: the check runs and the view shows the new
// brick list.
void BM_WindowThicknessCheck(benchmark::State& state)
{
    gui::FormView view(std::make_unique<ZedForm>(Wall(), Host()));
    view.Open();
    view.resize(1100, 650);
    view.show();
    QApplication::setActiveWindow(&view);
    QApplication::processEvents();
    auto* sirka = static_cast<QLineEdit*>(view.Control(ZedForm::kSirka));
    QWidget* delka = view.Control(ZedForm::kDelka);
    int thickness = 300;
    for (auto _ : state) {
        thickness = thickness == 300 ? 301 : 300;
        sirka->setFocus();
        sirka->setText(QString::number(thickness));
        delka->setFocus();
        // The check is posted when the field is left; it has run when the list has changed.
        while (view.Model().Field(ZedForm::kSirka).text != std::to_string(thickness) ||
               view.CheckingArmed() == false)
            QApplication::processEvents();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowThicknessCheck)->Unit(benchmark::kMillisecond);

}  // namespace
