#pragma once
// The numbers that automatic names take under one naming father.
//
// A feature named after a father takes its type, "." and the first number that no feature of the father's
// tree, nor the father, nor any other feature named after the father, bears after that type. A father that
// names keeps a table of those numbers by stem, made on its first naming by a walk of its tree, and the
// events that change one of these names or the features they belong to keep it up to date:
//   - a feature renamed: the tables of itself, of every father above it, and of the father it is named after;
//   - a component entering or leaving a feature's aggregation: the tables of that feature and of every
//     father above it take or give back the names of the component's whole tree;
//   - a feature starting or ceasing to be named after a father, or ending while it is: that father's table.
// Aggregation is read from the features' fathers, which match the components of their attributes as long
// as no component is aggregated twice. A stored document can still hold one twice, or hold a loop: while
// any feature so aggregated lives, fathers name by the walk alone and keep no table, and the tables made
// before it are made again afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "Host/Runtime/QORString.h"

class QORSpecObject;

class QORSpecNameTable {
 public:
  /// The first number of `stem` free under `father`.
  static long FirstFreeNumber(QORSpecObject& father, const std::wstring& stem);

  /// `feature` was renamed from `before`.
  static void Renamed(QORSpecObject& feature, const QORUnicodeString& before);
  /// `component` became a component of its father; when it was aggregated already, or ends in a loop, its
  /// aggregation is marked irregular.
  static void Entered(QORSpecObject& component);
  /// `component` is about to leave its father.
  static void Leaving(QORSpecObject& component);
  /// `feature` is now named after `father`, or is no longer.
  static void Joined(QORSpecObject& feature, QORSpecObject& father);
  static void Left(QORSpecObject& feature, QORSpecObject& father);
  /// A component found in a value of an aggregation that is not its own.
  static void MarkIrregular(QORSpecObject& component);
  /// `feature` ends: it no longer counts under the father it was named after.
  static void Ended(QORSpecObject& feature);
  /// Whether fathers are read from the features: no feature aggregated twice or in a loop lives.
  static bool Regular();

 private:
  struct Numbers {
    std::unordered_map<long, int> counts;
    long firstFree = 1;
  };

  void Take(const QORUnicodeString& name);
  void Give(const QORUnicodeString& name);
  void TakeTree(QORSpecObject& top, int sign);
  void Fill(QORSpecObject& father);
  long FirstFree(const std::wstring& stem) const;
  /// The table of `feature` when it keeps one that is current; null otherwise.
  static QORSpecNameTable* Current(QORSpecObject& feature);

  std::unordered_map<std::wstring, Numbers> stems_;
  std::uint64_t epoch_ = 0;
};
