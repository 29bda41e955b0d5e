#pragma once
// How a feature is put into its father and its chain, taken out of them and moved inside them.

#include "Host/Features/QORISpecObject.h"

class QORIPrtProceduralView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtProceduralView);

 public:
  /// Takes the feature out, then puts it in again at `destination`.
  virtual void Reorder(const QORISpecObject_var& destination) = 0;
  /// Appends the features that bound where the feature may be moved.
  virtual void GetLimitPositionsForReorder(QORListValQORISpecObject_var& limits) = 0;
  virtual void ExtractFromProceduralView() = 0;
  /// Puts the feature after `destination`, or after the part's current feature when it is empty.
  virtual void InsertInProceduralView(const QORISpecObject_var& destination) = 0;
};
using QORIPrtProceduralView_var = QORHandle<QORIPrtProceduralView>;
