// A start backup of a store that a long game has filled (2,000 entries: ten
// pictures' slots, upgrades and the rest), as every start takes one before
// the store opens (each one also rotates the folder).

#include <benchmark/benchmark.h>

#include <string>

#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/store_backups.hpp"

namespace {

using engine::PrefsStore;

void FillStore(const std::filesystem::path& file) {
    PrefsStore::Open(file);
    for (int i = 0; i < 2000; ++i) {
        PrefsStore::SetFloat("lvl" + std::to_string(i), static_cast<float>(i) * 1.5f);
    }
    PrefsStore::SetString("curMoney", "123456789.5");
    PrefsStore::Save();
    PrefsStore::Close();
}

void BM_StartBackupOfAFullStore(benchmark::State& state) {
    testing_support::TempDir folder;
    FillStore(folder / "prefs.sqlite");
    engine::StoreBackups backups(folder / "prefs.sqlite");
    engine::DateTime now{2026, 1, 1, 12, 0, 0};
    for (auto _ : state) {
        std::string error;
        now = now.AddSeconds(3600);
        if (!backups.Make(now, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_StartBackupOfAFullStore)->Unit(benchmark::kMillisecond);

}  // namespace
