#pragma once
// What the build of the test pads is told to do.

#include <string>

#include "Host/Features/QORISpecObject.h"

enum class TestFailure { None, UpdateError, HostError, Foreign };

struct TestBuildOrders {
  std::string feature;  // the pad these orders are for
  int result = 0;
  TestFailure failure = TestFailure::None;
  bool reroute = false;         // raises the reroute's update request
  QORISpecObject_var updating;  // a feature to update from inside the build
};
extern TestBuildOrders buildOrders;
