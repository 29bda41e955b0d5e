#pragma once
// The external view of a feature input ("MfInput") for user-defined features and feature templates: an
// input publishes no attributes of parents; everything else is the modeler's adapter.

#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"

class QOREMfInputUdfExternalView : public QORZvrUdfExternalViewAdapter {
  QOR_CLASS(QOREMfInputUdfExternalView);

 public:
  /// A new, empty list.
  UnknownList GetParentsAttributes(int mode) override;
};
