#pragma once
// A scope guard: state that a scope changes for its own work is put back on every way out of it, a return or
// an exception alike.
//
//   building.push_back(&feature);
//   const QORScopeGuard leaveBuilding([&] { std::erase(building, &feature); });

#include <utility>

/// Runs its restore once, when it goes out of scope.
template <class Restore>
class [[nodiscard]] QORScopeGuard {
 public:
  explicit QORScopeGuard(Restore restore) : restore_(std::move(restore)) {}
  ~QORScopeGuard() { restore_(); }
  QORScopeGuard(const QORScopeGuard&) = delete;
  QORScopeGuard& operator=(const QORScopeGuard&) = delete;

 private:
  Restore restore_;
};
