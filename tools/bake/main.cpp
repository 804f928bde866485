// Bakes a project's art/ and res/ into the folder that the game reads; see docs/art.md.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "bake/Archive.h"
#include "bake/Cache.h"
#include "bake/Sheet.h"
#include "bake/sound/Recipes.h"

namespace daytrip::bake {
namespace {

/// Lists what the last run left in the output folder: a fingerprint and a path a line.
constexpr std::string_view kLedger = ".baked";
// Takes the place of a fingerprint while a file is due. It holds no space, since readLedger() ends
// the fingerprint at the first one.
constexpr std::string_view kUnfinished = "-";

using Products = std::map<std::string, Product>;
using Ledger = std::map<std::string, std::string>;

// main() puts "error: " before the first problem, and the separator does so for the rest.
void failOn(std::vector<std::string> problems) {
    std::erase(problems, "");
    if (!problems.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(problems, "\nerror: ")));
    }
}

/// Does all the jobs, on all cores, and then throws what any of them threw.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // One slot a job: threads write without a lock, and the messages come in job order.
    std::vector<std::string> problems(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& problem) {
                problems[index] = problem.what();
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a jthread joins it, so the problems are complete before they are moved on.
    workers.clear();
    failOn(std::move(problems));
}

std::vector<std::vector<Product>> readSheets(const fs::path& project) {
    const fs::path folder = "art/pictures";
    std::vector<fs::path> sheets = filesBelow(project / folder);
    std::erase_if(sheets, [](const fs::path& file) { return file.extension() != ".svg"; });
    std::vector<std::vector<Product>> pictures(sheets.size());
    prepareSheetReading();
    inParallel(sheets.size(), [&](std::size_t index) {
        // Relative to the project, so that origins and errors do not depend on where it lies.
        const fs::path name = folder / sheets[index];
        pictures[index] = readSheet(readFile(project / name), name.string());
    });
    return pictures;
}

std::vector<Product> archives(const fs::path& art) {
    return {readyProduct("box.bin", "art", zipFolders(art, {"shaders", "particles"})),
            readyProduct("kv.bin", "art", zipFolders(art, {"catalogue"})),
            readyProduct("game.bin", "art", zipFolders(art, {"config"}))};
}

Products plan(const fs::path& project) {
    std::vector<std::vector<Product>> groups = readSheets(project);
    groups.push_back(archives(project / "art"));
    if (const std::string book = "art/sounds.json"; fs::exists(project / book)) {
        groups.push_back(readRecipes(readFile(project / book), book));
    }

    Products products;
    std::vector<std::string> duplicates;
    for (std::vector<Product>& group : groups) {
        for (Product& product : group) {
            // The product is copied, not moved, as a clash still needs its path and origin.
            const auto [first, isNew] = products.try_emplace(product.path, product);
            if (!isNew) {
                duplicates.push_back(fmt::format("{}: duplicate id: {} is also made by {}",
                                                 product.origin, product.path,
                                                 first->second.origin));
            }
        }
    }
    failOn(std::move(duplicates));

    // Files from res/ come last and replace a baked product of the same path without an error:
    // res/box.bin would win over the archive.
    for (const fs::path& file : filesBelow(project / "res")) {
        const std::string path = file.generic_string();
        products[path] = readyProduct(path, "res/" + path, readFile(project / "res" / file));
    }
    return products;
}

Ledger readLedger(const fs::path& output) {
    Ledger ledger;
    std::ifstream file(output / kLedger);
    // The first word is the fingerprint and the rest of the line the path, which may thus contain
    // spaces. A missing ledger gives no entries, so every product is due.
    for (std::string fingerprint, path; std::getline(file >> fingerprint >> std::ws, path);) {
        ledger[path] = fingerprint;
    }
    return ledger;
}

void writeLedger(const fs::path& output, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, fingerprint] : ledger) {
        text += fmt::format("{} {}\n", fingerprint, path);
    }
    writeFile(output / kLedger, text);
}

// For "a/b/c.png" this removes the file, then a/b and a if they are empty. A folder with contents
// makes fs::remove fail and ends the loop; the empty path ends it before the output folder itself.
void removeWithEmptyFolders(const fs::path& output, fs::path path) {
    std::error_code notEmpty;
    while (!path.empty() && fs::remove(output / path, notEmpty)) {
        path = path.parent_path();
    }
}

void bake(const fs::path& project, const fs::path& output) {
    // Planning comes first, so a broken project throws before the output is touched.
    const Products products = plan(project);
    Ledger ledger = readLedger(output);
    // Only paths in the ledger are removed; other files in the output folder stay.
    const std::size_t removed = std::erase_if(ledger, [&](const auto& entry) {
        const bool stale = !products.contains(entry.first);
        if (stale) {
            removeWithEmptyFolders(output, entry.first);
        }
        return stale;
    });

    std::vector<const Product*> due;
    for (const auto& [path, product] : products) {
        // A file that was deleted from the output is due even if its fingerprint still matches.
        if (ledger[path] != product.fingerprint || !fs::exists(output / path)) {
            ledger[path] = kUnfinished;
            due.push_back(&product);
        }
    }
    if (due.empty() && removed == 0) {
        return;
    }

    // Written before and after, so that a run that is cut short leaves no wrong entry.
    writeLedger(output, ledger);
    const Cache cache;
    inParallel(due.size(), [&](std::size_t index) {
        const Product& product = *due[index];
        try {
            writeFile(output / product.path, cache.bytesOf(product));
        } catch (const std::exception& problem) {
            throw std::runtime_error(fmt::format("{}: {}", product.origin, problem.what()));
        }
        // Reached only once the file is written. The loop above has made the entry, so at() leaves
        // the map's structure alone, and threads write to different entries without a lock.
        ledger.at(product.path) = product.fingerprint;
    });
    // Not reached if a job failed: the ledger on disk then still marks all due files as
    // unfinished, and the next run takes them up again.
    writeLedger(output, ledger);
    cache.trim();
    fmt::print("Baked {} of {} files, removed {}\n", due.size(), products.size(), removed);
}

}  // namespace
}  // namespace daytrip::bake

int main(int argc, char** argv) {
    // Exit code 2 means a wrong call, 1 a failed bake.
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "Usage: daytrip-bake PROJECT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        daytrip::bake::bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "error: {}\n", problem.what());
        return 1;
    }
}
