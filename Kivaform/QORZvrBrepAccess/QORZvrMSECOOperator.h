#pragma once
// Decides whether the orientations that a tangency propagation gave to a chain of edges agree with the
// semantic orientation of the chain: the SC factor, +1 or -1, by which every orientation of the chain is
// to be multiplied.

#include "Host/Kernel/QORCell.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

class QORBrpScope;

class QORZvrMSECOOperator {
 public:
  QORZvrMSECOOperator() = delete;

  /// The SC factor of the chains of propagated edges grown from the initial edges; `orientations` is
  /// replaced by the reversed ones when the factor is -1.
  static HRESULT ServiceComputeSCFactor(QORBrpScope* scope, int version,
                                        const QORListValQORBaseUnknown_var& initialEdges,
                                        QORListValQORBaseUnknown_var& propagatedEdges, QORRawCollint& orientations,
                                        const QORRawCollint& groups, int& factor);
};
