#pragma once
// What the modeller itself asks of an intersection edge beyond its public interfaces: its standard cells,
// the initial-edge information it keeps, its direct initialisation from a decoded definition, its sick
// body, its stored version and named properties, the orientation corrections and checks, and the second
// forms of the public operations that take the other kind of feature handle.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"

using QORListValQORBrpLocation_var = QORList<QORBrpLocation_var>;

class QORIMfPrivIntersectionEdge : public virtual QORIMfYTIntersectionEdge {
  QOR_INTERFACE(QORIMfPrivIntersectionEdge);

 public:
  using QORIMfIntersectionEdge::GetEdgesAllInit;
  using QORIMfIntersectionEdge::GetFirstOperands;
  using QORIMfIntersectionEdge::GetIntersectionEdgeInit;
  using QORIMfIntersectionEdge::GetIntersectionResolveMode;
  using QORIMfIntersectionEdge::GetSecondOperands;
  using QORIMfIntersectionEdge::IsIntersectionSameResult;
  using QORIMfIntersectionEdge::SetFirstOperands;
  using QORIMfIntersectionEdge::SetIntersectionResolveMode;
  using QORIMfIntersectionEdge::SetSecondOperands;

  /// The edge's cells and their orientations, as its plain resolution gives them.
  virtual HRESULT GetStandardCells(QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations) = 0;
  /// @name The initial-edge information: its result feature, the two touches of the edge-init check and
  /// the six naming locations of the initial edge.
  ///@{
  virtual HRESULT SetFeatureResInit(unsigned featureNumber) = 0;
  virtual HRESULT SetInfoInit(int firstTouch, int secondTouch) = 0;
  virtual HRESULT SetLocationsInit(const QORListValQORBrpLocation_var& locations) = 0;
  /// The number of the initial edge's result feature, 0 when none is stored.
  virtual HRESULT GetFeatureResInit(unsigned& featureNumber) = 0;
  virtual HRESULT GetInfoInit(int& firstTouch, int& secondTouch) = 0;
  /// Six entries, null where no location is stored.
  virtual HRESULT GetLocationsInit(QORListValQORBrpLocation_var& locations) = 0;
  ///@}
  /// Initialises the edge directly from a decoded definition: its type, resolution mode, B-rep version,
  /// behaviour version, tangent-propagation mode, operands, applicative object, initial edges and
  /// support. Nonzero on success.
  virtual int InitDirectos(unsigned const& type, unsigned const& resolutionMode, double const& brepVersion,
                           int const& ieVersion, unsigned const& tangentMode,
                           QORListValQORISpecObject_var const& firstOperands,
                           QORListValQORISpecObject_var const& secondOperands,
                           QORBaseUnknown_var const& applicativeObject,
                           QORListValQORISpecObject_var const& initialEdges, QORISpecObject_var const& support) = 0;
  /// The internal body, the sick one when the feature is out of date or carries an update error.
  virtual HRESULT GetDirectSickBody(QORBody_var& body) = 0;
  /// Stores the edge's behaviour version; with `releaseCaches` the next build resolves from scratch.
  virtual HRESULT SetIntersEdgeVersion(int version, int releaseCaches) = 0;
  /// @name Named properties: mode 0 removes, 1 reads into the value, 2 writes it.
  ///@{
  virtual HRESULT ManagePropertyOneSemanticOrientation(int mode, int& value) = 0;
  virtual HRESULT ManagePropertyOneSCFactor(int mode, int& value) = 0;
  ///@}
  /// The product of the stored corrections (SC factor and semantic orientation, or the cached orientation of
  /// the access's first cell).
  virtual HRESULT GetCumulatedCorrectingOrientation(int& value, const QORIBRepAccess_var& access) = 0;
  /// An unset convexity reads -666.
  virtual HRESULT ManagePropertyOneSemanticConvexity(int mode, int& value) = 0;
  /// Checks an edge migrated by the MGN18 clean version: whether the orientation of its stored body wire
  /// still agrees with what the corrected version resolves. `configuration`: units digit 0 off, 1 C1 edges,
  /// 2 only C1 edges that are not semantic; tens digit 1 only edges under an edge fillet. The answer is 1
  /// or -1 for an edge concerned, 0 otherwise; the second answer is always 0; the indicator, when asked
  /// for, is -1 undecided, 0 or 1.
  virtual HRESULT CompareOrientationBodyWireVersusEdges(int mode, int configuration, int& answer, int& second,
                                                        int* indicator) = 0;
  virtual HRESULT ManagePropertyMGN18(int mode, int& value) = 0;
  /// The edges of the stored body, domain by domain, with their orientations in their domains.
  virtual HRESULT GetEdgesOrientedV2(QORListPtrQORCell& cells, QORRawCollint& orientations) = 0;
  /// Resolves the edge for the feature and gives its cells with the orientations of the resolution.
  virtual HRESULT ComputeEdgesOrientedV2(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                         const QORISpecObject_var& feature) = 0;

  /// @name Second forms of the public operations.
  ///@{
  virtual HRESULT SetIntersectionResolveMode(unsigned mode, const QORBaseUnknown_var& applicationResult) = 0;
  virtual HRESULT GetIntersectionResolveMode(int& mode, QORBaseUnknown_var& applicationResult) = 0;
  virtual HRESULT SetFirstOperands(const QORListValQORIZviMechanicalFeature_var& operands) = 0;
  virtual HRESULT GetFirstOperands(QORListValQORISpecObject_var& operands) = 0;
  virtual HRESULT SetSecondOperands(const QORListValQORIZviMechanicalFeature_var& operands) = 0;
  virtual HRESULT GetSecondOperands(QORListValQORISpecObject_var& operands) = 0;
  virtual HRESULT GetIntersectionEdgeInit(QORIMfBRep_var& initialEdge) = 0;
  virtual HRESULT GetEdgesAllInit(int flag, QORListValQORISpecObject_var& edges) = 0;
  virtual HRESULT GetIntersectionEdgesOriented(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                               const QORISpecObject_var& feature) = 0;
  virtual int IsIntersectionSameResult(const QORIMfIntersectionEdge_var& other, const QORISpecObject_var& context) = 0;
  ///@}
};
using QORIMfPrivIntersectionEdge_var = QORHandle<QORIMfPrivIntersectionEdge>;
