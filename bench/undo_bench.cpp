// Undo and the recovery copy on a project of 2 000 walls (each with two windows, a door, a slanted
// end and a plinth section, in 20 groups) over a price list of 50 000 records:
// - BM_RecordChange: what every change now costs for its undo step (the project's archive made
//   and compared with the last one), here the insert of a group;
// - BM_UndoOneChange: the undo of one change (the state read back, the tree built again, the
//   selection and the editor), in the engine's document;
// - BM_RecoveryCopyUserInterface: the part of a recovery copy that runs on the user-interface
//   thread (the copy is posted; the archive is the one the last change made);
// - BM_RecoveryCopyWrite: the file written, on the worker thread;
// - BM_UndoInTheWindow: the undo through the main window of the desktop program, up to the tree
//   shown again and the group's form open (offscreen unless a display is given).
//
// Each benchmark runs a fixed number of iterations: what restores the state between two of them
// (paused) takes longer than the part measured.
//
//   cmake --build build/bench --target undo_bench && build/bench/bench/undo_bench
//     --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/command_line.h"
#include "app/persistent_classes.h"
#include "bench_price_list.h"
#include "demo_settings.h"
#include "document/belvo_doc.h"
#include "document/element_commands.h"
#include "document/project_file.h"
#include "document/recovery_copy.h"
#include "gui/main/desktop_session.h"
#include "gui/main/main_window.h"
#include "model/projekt.h"
#include "model/skupina.h"
#include "platform/system_info.h"
#include "platform/unattended_ui.h"
#include "settings/memory_settings_store.h"
#include "support/price_list_bed.h"
#include "support/recording_views.h"
#include "support/recovery_doubles.h"
#include "support/temp_dir.h"
#include "walls/zed.h"

namespace belvo::bench {
namespace {

constexpr int kWalls = 2000;
constexpr int kWallsPerGroup = 100;
constexpr std::size_t kPriceListRecords = 50000;

std::unique_ptr<CZed> MakeWall(int i)
{
    auto wall = std::make_unique<CZed>();
    wall->Nazev = "Zeď " + std::to_string(i);
    wall->Popis = "obvodová, severní strana";
    wall->Sirka = CCislo(300 + 10 * (i % 20));
    wall->Delka = CCislo(4000 + 125 * (i % 17));
    wall->Vyska = CCislo(2750);
    wall->MaterialText = "Cihla " + std::to_string(i % 40);
    wall->ObjCislo = std::to_string(100000 + i % 40);
    wall->Otoceni = CCislo(0);
    wall->TeplaMalta = 1;
    wall->Omitka = 3;
    wall->SarePerlit = CCislo(2);
    for (int w = 0; w < 3; ++w) {
        auto opening = std::make_unique<COkna>();
        opening->Nazev = w < 2 ? "Okno" : "Dveře";
        opening->Sirka = CCislo(900 + 150 * ((i + w) % 6));
        opening->Vyska = CCislo(w < 2 ? 1500 : 2100);
        opening->Plocha = opening->Sirka * opening->Vyska;
        opening->PocetPrekladu = CCislo(2);
        wall->Okna.push_back(std::move(opening));
    }
    auto slant = std::make_unique<CZkoseni>();
    slant->Delka = CCislo(1000);
    slant->Vyska = CCislo(600);
    slant->Plocha = CCislo(300000);
    wall->Zkoseni.push_back(std::move(slant));
    auto plinth = std::make_unique<CZedSokl>();
    plinth->Nazev = "Sokl";
    plinth->ObjCislo = std::to_string(100000 + (i + 1) % 40);
    plinth->PocetSaru = CCislo(1);
    wall->Sokly.push_back(std::move(plinth));
    return wall;
}

// The project file and the price list of the benchmarks, written once per process.
struct Files {
    test::TempDir dir;
    std::string project = dir.File("sídliště.kar");
    std::string priceList = dir.File("Karno.dat");

    Files()
    {
        ProjectFile file;
        file.CenikId = "CZ20160515 14:30 (Kč)";
        file.materials = MakeLargePriceList(kPriceListRecords);
        WritePriceListFile(priceList, file.CenikId, file.materials, PersistentClasses());
        auto projekt = std::make_unique<CProjekt>();
        projekt->Nazev = "Sídliště\nBrno";
        projekt->CenikId = file.CenikId;
        for (int g = 0; g < kWalls / kWallsPerGroup; ++g) {
            auto group = std::make_unique<CSkupina>();
            group->Nazev = "Dům " + std::to_string(g);
            for (int i = 0; i < kWallsPerGroup; ++i) group->Prvky.push_back(MakeWall(g * kWallsPerGroup + i));
            projekt->Prvky.push_back(std::move(group));
        }
        file.projekty.push_back(std::move(projekt));
        WriteProjectFile(project, file, PersistentClasses());
    }
};

Files& TheFiles()
{
    static Files files;
    return files;
}

// The engine's document on the project, with windows that only record.
struct Engine {
    UnattendedUi ui;
    MemorySettingsStore settings;
    FixedSystemInfo system;
    test::RecordingShell shell;
    test::NoWeb web;
    test::RecordingViews views;
    CBelvoDoc doc{DocumentEnvironment{ui, settings, system, PersistentClasses(), shell, web, nullptr,
                                      TheFiles().dir.Path().string()},
                  views.Views()};

    Engine()
    {
        ConfigureDemoSettings(settings, TheFiles().priceList);
        if (!doc.OnOpenDocument(TheFiles().project)) throw std::runtime_error("the project did not open");
        doc.Tree().Select(doc.Tree().Children(doc.ProjectItem()).at(7));
    }
};

void BM_RecordChange(benchmark::State& state)
{
    Engine engine;
    for (auto _ : state) {
        Insert(engine.doc, InsertCommand::Skupina);
        state.PauseTiming();
        engine.doc.OnEditUndo();
        engine.doc.Tree().Select(engine.doc.Tree().Children(engine.doc.ProjectItem()).at(7));
        state.ResumeTiming();
    }
    state.counters["archive_kB"] = static_cast<double>(engine.doc.State().obsah->size()) / 1024.0;
}
BENCHMARK(BM_RecordChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

void BM_UndoOneChange(benchmark::State& state)
{
    Engine engine;
    Insert(engine.doc, InsertCommand::Skupina);
    for (auto _ : state) {
        engine.doc.OnEditUndo();
        state.PauseTiming();
        engine.doc.OnEditRedo();
        state.ResumeTiming();
    }
    state.counters["tree_items"] = static_cast<double>(kWalls + kWalls / kWallsPerGroup + 1);
}
BENCHMARK(BM_UndoOneChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

void BM_RecoveryCopyUserInterface(benchmark::State& state)
{
    Engine engine;
    test::FakeRecoveryPlace place;
    test::HeldTasks tasks;
    RecoveryCopy copy(place, tasks);
    // Two changes, so that undo and redo of the second give a new state to copy at every turn.
    Insert(engine.doc, InsertCommand::Skupina);
    Insert(engine.doc, InsertCommand::Skupina);
    bool undone = false;
    for (auto _ : state) {
        copy.Update(engine.doc);
        state.PauseTiming();
        if (tasks.queued.size() != 1) state.SkipWithError("no copy was posted");
        tasks.queued.clear();
        if (undone) engine.doc.OnEditRedo();
        else engine.doc.OnEditUndo();
        undone = !undone;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecoveryCopyUserInterface)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(100);

void BM_RecoveryCopyWrite(benchmark::State& state)
{
    Engine engine;
    test::FakeRecoveryPlace place;
    test::HeldTasks tasks;
    RecoveryCopy copy(place, tasks);
    Insert(engine.doc, InsertCommand::Skupina);
    for (auto _ : state) {
        state.PauseTiming();
        copy.Remove();
        tasks.Wait();
        copy.Update(engine.doc);
        state.ResumeTiming();
        tasks.Wait();
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(copy.File())) / 1e6;
}
BENCHMARK(BM_RecoveryCopyWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The desktop program on the project: the insert of a group undone through the menu's action,
// up to the tree and the form of the group selected before shown again.
void BM_UndoInTheWindow(benchmark::State& state)
{
    UnattendedUi ui;
    MemorySettingsStore settings;
    ConfigureDemoSettings(settings, TheFiles().priceList);
    FixedSystemInfo system;
    test::RecordingShell shell;
    test::NoWeb web;
    gui::DesktopSession session(
        gui::SessionServices{ui, settings, system, shell, web, nullptr, TheFiles().dir.Path().string()});
    DesktopCommandLine line;
    line.projectFile = TheFiles().project;
    if (session.Start(line)) {
        state.SkipWithError("the project did not open");
        return;
    }
    session.Window().resize(1200, 800);
    session.Window().show();
    QTest::qWait(100);
    CBelvoDoc& doc = session.Document();
    doc.Tree().Select(doc.Tree().Children(doc.ProjectItem()).at(7));
    Insert(doc, InsertCommand::Skupina);
    QApplication::processEvents();
    QAction* undo = session.Window().Action("undo");
    QAction* redo = session.Window().Action("redo");
    for (auto _ : state) {
        undo->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        redo->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace belvo::bench
