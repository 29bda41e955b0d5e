#pragma once
// Decides whether the orientations that a tangency propagation gave to a chain of edges agree with the
// semantic orientation of the chain: the SC factor, +1 or -1, by which every orientation of the chain is
// to be multiplied. It compares, on one edge of the chain (the leader cell), the propagated orientation
// with the one that the semantic analysis of that edge gives.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

class QORBrpScope;

class QORZvrMSECOOperator {
 public:
  QORZvrMSECOOperator() = default;
  virtual ~QORZvrMSECOOperator();
  QORZvrMSECOOperator(const QORZvrMSECOOperator&) = delete;
  QORZvrMSECOOperator& operator=(const QORZvrMSECOOperator&) = delete;

  /// The scope of the resolution and the feature that selects in it (the scope's feature, or its master).
  HRESULT SetSelectingFeature(QORBrpScope* scope);
  void SetIEVersion(int version) { _version = version; }
  HRESULT SetListOfEdgeInit(const QORListPtrQORCell& edges);
  HRESULT SetListOfEdgePropagated(const QORListPtrQORCell& edges, const QORRawCollint& orientations,
                                  const QORRawCollint& other);
  HRESULT RunMSECO();
  HRESULT GetSCFactor(int& factor);
  /// Appends the propagated orientations multiplied by the SC factor.
  HRESULT GetListOfReversedOrientPropag(QORRawCollint& out);

  /// One complete use of an operator; `orientations` is replaced by the reversed ones when the factor is -1.
  static HRESULT ServiceComputeSCFactorWithCells(QORBrpScope* scope, int version, const QORListPtrQORCell& initialEdges,
                                                 QORListPtrQORCell& propagatedEdges, QORRawCollint& orientations,
                                                 const QORRawCollint& other, int& factor);
  /// The same with the edges given as handles.
  static HRESULT ServiceComputeSCFactor(QORBrpScope* scope, int version,
                                        const QORListValQORBaseUnknown_var& initialEdges,
                                        QORListValQORBaseUnknown_var& propagatedEdges, QORRawCollint& orientations,
                                        const QORRawCollint& groups, int& factor);

 protected:
  void Reset();

 private:
  /// The leader cell of the chain as the switch's value F chooses it; a failure code, or 0.
  int FindLeaderCell(int algorithm, QORCell_var& leader);
  /// The semantic orientation of the leader cell; a failure code, or 0.
  int SemanticOrientation(const QORCell_var& leader, int& orientation);

  QORBrpScope* _scope = nullptr;
  QORISpecObject_var _selectingFeature;
  int _version = MfIE_Unknown;
  QORListPtrQORCell _initialEdges;
  QORListPtrQORCell _propagatedEdges;
  QORRawCollint _propagatedOrientations;
  QORRawCollint _other;
  QORRawCollint _reversedOrientations;
  int _factor = 0;
};
