// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/FeedReaders.h"

#include <mutex>
#include <new>
#include <utility>

#include "feed/FeedError.h"
#include "feed/ReaderModule.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/module/ModuleLoader.h"
#include "platform/types/PlatformServices.h"

namespace {

std::string ModulePath() {
  if (const auto& named = platform::InstalledServices().readersModulePath) return *named;
  return platform::ModuleBesideProgram(feed::kReaderModuleFileName);
}

bool Complete(const feed::ReaderModuleEntry& entry) {
  return entry.referenceDay != nullptr && entry.currencyApiDay != nullptr && entry.readCurrencyApiRates != nullptr &&
         entry.readRateHistory != nullptr && entry.fromIsoCodes != nullptr;
}

// The module's users: the first read loads it, and it stays loaded for the
// reads after it (loading and checking it again for every update would cost
// more than the reads). A load that failed is not tried again until every
// user of that moment has left, so that one command tells its reason once.
// Reads run on the user-interface thread, the update's wait worker and the
// automatic update's thread.
class ReaderModuleUsers {
 public:
  void Join() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++users_;
  }

  // For a user that joined: the entry, loading the module when none is
  // loaded yet; or null with `problem` saying why.
  const feed::ReaderModuleEntry* Entry(std::string& problem) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A module named elsewhere (a test's) is judged and loaded on its own;
    // the one loaded before stays, as reads may still run in it.
    if (std::string path = ModulePath(); path != path_) {
      path_ = std::move(path);
      entry_ = nullptr;
      problem_.clear();
    }
    if (entry_ == nullptr && problem_.empty()) {
      entry_ = static_cast<const feed::ReaderModuleEntry*>(
          platform::LoadModuleEntry(path_, feed::kReaderModuleSymbol, "rate file readers", problem_));
      if (entry_ != nullptr && !Complete(*entry_)) {
        problem_ = path_ + " is not the rate file readers module";
        platform::UnloadModule(path_);
        entry_ = nullptr;
      }
      if (entry_ == nullptr) platform::TellStandardError({problem_});
    }
    problem = problem_;
    return entry_;
  }

  void Leave() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (--users_ == 0) problem_.clear();
  }

 private:
  std::mutex mutex_;
  int users_ = 0;
  std::string path_;
  std::string problem_;
  const feed::ReaderModuleEntry* entry_ = nullptr;
};

ReaderModuleUsers& Users() {
  // Never destroyed: a thread may still leave at exit.
  static ReaderModuleUsers& users = *new ReaderModuleUsers;
  return users;
}

// One user for the length of one read.
class Joined {
 public:
  Joined() {
    Users().Join();
    entry_ = Users().Entry(problem_);
  }
  ~Joined() { Users().Leave(); }
  Joined(const Joined&) = delete;
  Joined& operator=(const Joined&) = delete;

  // The entry; FeedError with the reason when the module cannot be loaded.
  const feed::ReaderModuleEntry& Entry() const {
    if (entry_ == nullptr) throw feed::FeedError(problem_);
    return *entry_;
  }
  const feed::ReaderModuleEntry* Loaded() const { return entry_; }

 private:
  std::string problem_;
  const feed::ReaderModuleEntry* entry_ = nullptr;
};

// The value that came back across the module's edge, or what the reader
// threw, thrown again on this side.
template <class Value>
Value Raised(feed::ReaderOutcome<Value> outcome) {
  if (outcome.outOfMemory) throw std::bad_alloc();
  if (!outcome.value) throw feed::FeedError(outcome.refusal);
  return std::move(*outcome.value);
}

}  // namespace

FeedReadersInUse::FeedReadersInUse() { Users().Join(); }

FeedReadersInUse::~FeedReadersInUse() { Users().Leave(); }

std::string FeedReadersInUse::Problem() const {
  std::string problem;
  Users().Entry(problem);
  return problem;
}

feed::DollarDay ReadReferenceDay(const feed::SourceFile& file) {
  const Joined readers;
  return Raised(readers.Entry().referenceDay(file));
}

feed::DollarDay ReadCurrencyApiDay(const feed::SourceFile& file, const feed::CurrencyNames& names) {
  const Joined readers;
  return Raised(readers.Entry().currencyApiDay(file, names));
}

feed::DollarDay ReadCurrencyApiFile(std::string_view bytes, const std::string& what) {
  const Joined readers;
  return Raised(readers.Entry().readCurrencyApiRates(bytes, what));
}

feed::RateHistory ReadRateHistoryFile(std::string_view bytes, const std::string& what) {
  const Joined readers;
  return Raised(readers.Entry().readRateHistory(bytes, what));
}

std::optional<feed::CurrencyNames> ReadIsoCodesNames(const std::string& path) {
  const Joined readers;
  if (readers.Loaded() == nullptr) return std::nullopt;
  // Why the names are unusable is the tool's to tell; the list comes out
  // with the built-in names all the same.
  std::string problem;
  return readers.Loaded()->fromIsoCodes(path, &problem);
}
