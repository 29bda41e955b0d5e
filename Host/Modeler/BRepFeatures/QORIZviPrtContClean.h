#pragma once
// Checks or cleans the intersection edges of a part's B-rep features against the MGN18 orientation rule.

#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The features handed to a clean or a check, by plain pointer, in order.
using _SEQUENCE_QORBaseUnknown_ptr = std::vector<QORBaseUnknown*>;

class QORIZviPrtContClean : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPrtContClean);

 public:
  /// Inverts the impacted features and upgrades their edges; the lists, when all three are given, receive
  /// each visible feature once with its status and marker.
  virtual void CleanAsMGN18(_SEQUENCE_QORBaseUnknown_ptr& features, int* processed, int* inversions,
                            QORListValQORISpecObject_var* list, QORRawCollint* statuses, QORRawCollint* markers) = 0;
  /// Counts the features whose edge the rule concerns, listing their visible features when a list is given.
  virtual void CheckAsMGN18(_SEQUENCE_QORBaseUnknown_ptr& features, int* processed,
                            QORListValQORISpecObject_var* list) = 0;
};
using QORIZviPrtContClean_var = QORHandle<QORIZviPrtContClean>;
