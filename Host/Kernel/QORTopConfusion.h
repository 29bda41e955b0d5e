#pragma once
// Whether two bodies cover the same geometry: every point of the faces, edges and vertices of each lies on
// the other within the factory's resolution. Two faces on one surface that cover different regions are
// not confused; two handles on one body always are.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORTopData.h"

class QORTopConfusion {
 public:
  QORTopConfusion(QORGeoFactory* factory, QORBody* first, QORBody* second);
  /// Compares; 0 on success. An empty body throws a host error.
  int Run();
  /// 1 when the bodies are confused, 0 when they are not; 0 before Run.
  int GetConfusion() const { return confusion_; }

 private:
  QORGeoFactory_var factory_;
  QORBody_var first_;
  QORBody_var second_;
  int confusion_ = 0;
};

std::unique_ptr<QORTopConfusion> QORPGMCreateTopConfusion(QORGeoFactory* factory, QORTopData* topData, QORBody* first,
                                                          QORBody* second);
