#pragma once
// The load mode of a part document, Design until it is marked otherwise.

#include "Host/Modeler/QORIMfLoadMode.h"

class QORMfLoadModeExt : public QORIMfLoadMode {
  QOR_CLASS(QORMfLoadModeExt);

 public:
  int GetLoadMode() override { return mode_; }
  void SetLoadMode(int mode) override { mode_ = mode; }

 private:
  int mode_ = Design;
};
