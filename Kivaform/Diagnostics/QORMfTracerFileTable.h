#pragma once
// The registry of the source files the profiling tracer has loaded.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QORMfTracerRootTable;
class QORMfTracerMethodFacadeBase;

/// The process-wide list of traced source files, in registration order, at most 1024; it also owns every
/// file table and facade the tracer makes (none is ever freed: static contexts of any library point at them
/// until the process ends), and holds the running totals of the coverage report.
class QORMfTracerFileTable {
 public:
  static constexpr int kCapacity = 1024;

  static QORMfTracerFileTable& Get();

  /// Appends the file; past the capacity it writes "***ERROR*** file table overflow " on the trace stream
  /// and leaves it out. Returns the file either way.
  QORMfTracerRootTable* Register(QORMfTracerRootTable* file);
  int Count() const { return count_; }
  /// Entry `index` (0-based), or null.
  QORMfTracerRootTable* At(int index) const;

  /// Takes ownership of a file table or a facade made by the tracer, for the rest of the process.
  QORMfTracerRootTable* Keep(std::unique_ptr<QORMfTracerRootTable> file);
  QORMfTracerMethodFacadeBase* Keep(std::unique_ptr<QORMfTracerMethodFacadeBase> facade);

  std::int32_t totalCount = 0;
  std::int32_t totalPoints = 0;

 private:
  QORMfTracerFileTable() = default;

  std::array<QORMfTracerRootTable*, kCapacity> entries_{};
  std::int32_t count_ = 0;
  std::vector<std::unique_ptr<QORMfTracerRootTable>> files_;
  std::vector<std::unique_ptr<QORMfTracerMethodFacadeBase>> facades_;
};
