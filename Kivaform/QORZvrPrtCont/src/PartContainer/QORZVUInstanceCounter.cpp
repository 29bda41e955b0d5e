// A named counter of live objects, and the count of live counters.

#include "Kivaform/QORZvrPrtCont/QORZVUInstanceCounter.h"

namespace {
int& LiveCounters() {
  static int live = 0;
  return live;
}
}  // namespace

QORZVUInstanceCounter::QORZVUInstanceCounter(const char* name) : name_(name) { ++LiveCounters(); }

QORZVUInstanceCounter::~QORZVUInstanceCounter() {
  --LiveCounters();
  name_ = nullptr;
  objects_.clear();
}

int QORZVUInstanceCounter::GetLiveCounters() { return LiveCounters(); }
