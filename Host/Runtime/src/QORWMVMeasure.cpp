// The performance measure facility: the monitored domain, its totals and the timing of each measured piece of work.

#include "Host/Runtime/QORWMVMeasure.h"

#include "Host/Runtime/QOREnvironment.h"

// Null while nothing is monitored. The pointer is only stored, so an installed measure must stay
// alive until another replaces it.
QORWMVMeasure* QORWMVMeasure::_Monitored = nullptr;
int _QORWMVMeasure_Computed = 0;

QORWMVMeasureTotal QORWMVMeasure::Total(QORWMVMeasureDomain domain, const std::string& name) const {
  const auto found = totals_.find({domain, name});
  // A name never gathered gives a default total and adds no entry, so asking does not change what
  // Names lists.
  return found == totals_.end() ? QORWMVMeasureTotal{} : found->second;
}

std::vector<std::string> QORWMVMeasure::Names(QORWMVMeasureDomain domain) const {
  std::vector<std::string> names;
  for (const auto& [key, total] : totals_)
    if (key.first == domain) names.push_back(key.second);
  return names;
}

void QORWMVMeasure::Monitor(QORWMVMeasure* measure) { _Monitored = measure; }

int QORWMVMeasure::PrefetchCSI(const QORWMVMeasureRecord&) {
  MakeSureInitDone();
  return _Monitored && !(_Monitored->flags & Paused) ? 1 : 0;
}

void QORWMVMeasure::MakeSureInitDone() {
  // The environment is consulted once per process: after that, Monitor(nullptr) stays in force,
  // and a measure installed earlier is kept.
  if (_QORWMVMeasure_Computed) return;
  _QORWMVMeasure_Computed = 1;
  static QORWMVMeasure process;
  if (!_Monitored && QORGetEnv("QORWMVMeasure")) _Monitored = &process;
}

void QORWMVMeasure::Gathering(QORWMVMeasure* measure, QORWMVMeasureRecord& record) {
  if (!measure) return;
  const auto now = std::chrono::steady_clock::now();
  if (record.state == 1) {
    record.started = now;
  } else if (record.state == -1) {
    // The first stop for a domain and name creates the entry; runs of 0.2 s and 0.3 s leave
    // seconds 0.5, count 2.
    QORWMVMeasureTotal& total = measure->totals_[{record.domain, record.name ? record.name : ""}];
    total.seconds += std::chrono::duration<double>(now - record.started).count();
    ++total.count;
  }
}
