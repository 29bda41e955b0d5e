#pragma once
// The performance measure facility: pieces of work of a domain (the update of one feature, say) are timed
// between a start and a stop and summed under their names in a measure, which a session reads back. Work
// reports into the process's monitored measure, when there is one.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// The kinds of work that are measured.
enum QORWMVMeasureDomain : int { QORWMVMeasureDomain_Feat = 1 };

/// One piece of work under measure: its domain, its name (null when it has none) and its state, 1 while it
/// runs and -1 once it stopped.
struct QORWMVMeasureRecord {
  QORWMVMeasureDomain domain = QORWMVMeasureDomain_Feat;
  const char* name = nullptr;
  int state = 0;
  std::chrono::steady_clock::time_point started;
};

/// What a measure gathered under one domain and name.
struct QORWMVMeasureTotal {
  /// Pieces of work stopped.
  std::int64_t count = 0;
  /// Their summed wall-clock time, in seconds.
  double seconds = 0;
};

/// A measure: the totals of the records it gathered, by domain and name. Its first member is its flag byte;
/// while the bit `Paused` is set, the work that reports into it neither starts nor stops its records.
class QORWMVMeasure {
 public:
  static constexpr unsigned char Paused = 0x40;
  unsigned char flags = 0;

  /// The total under the domain and name; an unnamed record counts under the empty name.
  QORWMVMeasureTotal Total(QORWMVMeasureDomain domain, const std::string& name) const;
  /// The names gathered under the domain, in order.
  std::vector<std::string> Names(QORWMVMeasureDomain domain) const;

  /// The measure that work reports into; null when nothing is measured.
  static QORWMVMeasure* _Monitored;
  /// Makes `measure` the monitored one (null: none); the caller keeps it alive while it is monitored.
  static void Monitor(QORWMVMeasure* measure);
  /// 1 when the record will be gathered, so that naming it is worth its cost: a measure is monitored and not
  /// paused. Sets the facility up first.
  static int PrefetchCSI(const QORWMVMeasureRecord& record);
  /// Sets the facility up once a process: when the environment variable QORWMVMeasure is set and no measure is
  /// monitored yet, the process's own measure becomes the monitored one.
  static void MakeSureInitDone();
  /// Takes the record into the measure: state 1 starts it, -1 stops it and adds its time to its name's total;
  /// any other state, or a null measure, does nothing.
  static void Gathering(QORWMVMeasure* measure, QORWMVMeasureRecord& record);

 private:
  std::map<std::pair<int, std::string>, QORWMVMeasureTotal> totals_;
};

/// 1 once the facility was set up in this process.
extern int _QORWMVMeasure_Computed;
