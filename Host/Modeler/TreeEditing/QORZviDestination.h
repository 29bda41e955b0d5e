#pragma once
// Where an inserted or moved group of features goes: an object and a placement against it.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

/// 0 none given, 1 after the object, 2 before it, 3 inside it (at the end of its feature list).
using QORZviPositioning = std::int32_t;
enum : QORZviPositioning {
  QORZviNoPositioning = 0,
  QORZviAfter = 1,
  QORZviBefore = 2,
  QORZviInside = 3,
};

class QORZviDestination {
 public:
  QORZviDestination() = default;
  QORZviDestination(QORBaseUnknown_var object, QORZviPositioning positioning)
      : object_(std::move(object)), positioning_(positioning) {}

  void GetDestination(QORBaseUnknown_var& object, QORZviPositioning& positioning) const {
    object = object_;
    positioning = positioning_;
  }
  void SetDestination(const QORBaseUnknown_var& object, QORZviPositioning positioning) {
    object_ = object;
    positioning_ = positioning;
  }

 private:
  QORBaseUnknown_var object_;
  QORZviPositioning positioning_ = QORZviNoPositioning;
};
