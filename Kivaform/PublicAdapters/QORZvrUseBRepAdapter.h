#pragma once
// The public B-rep face of persistent B-rep features: support, comparisons and sub-element accesses, where
// the integer the operations take is a requested limitation type compared with the feature's own.

#include "Host/Modeler/BRepAccess/QORIZviUseBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Runtime/QORMetaClass.h"

/// A base to derive from: every operation calls the extended feature's QORIMfBRep and QORIMfBRepPriv. A
/// requested limitation that matches (IsDefaultLimitationType) takes the feature's own answer; another one is
/// answered through the feature's selector where that can be done, else E_NOTIMPL.
class QORZvrUseBRepAdapter : public QORIZviUseBRep {
 public:
  /// 1 for a functional feature, a wire vertex or a border vertex; 0 for a relimited one, a wire edge or a
  /// border edge; 2 otherwise.
  HRESULT GetBRepLimitationType(int& type) override;
  HRESULT IsSameBRep(const QORBaseUnknown_var& other, bool& same) override;
  HRESULT GetBRepSupport(QORIZviMechanicalFeature_var& support, bool master) override;
  HRESULT GetBrepNecessaryFeatures(QORListValQORIZviMechanicalFeature_var& features, int limitation) override;
  HRESULT GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int dimension, int limitation,
                   const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int limitation,
                   const QORIZviMechanicalFeature_var& feature) override;
  HRESULT IsImpactedBy(const QORIZviMechanicalFeature_var& feature, bool& impacted, int limitation) override;
  HRESULT IsBRepSolvable(const QORIZviMechanicalFeature_var& feature, bool& solvable, int limitation) override;

  /// Whether the requested limitation (2 for any) is the feature's own; E_INVALIDARG for a relimited request
  /// on a feature that is not relimited.
  virtual HRESULT IsDefaultLimitationType(int requested, bool& matches);

 protected:
  QORIMfBRep_var BRep() const { return As<QORIMfBRep>(Identity()); }

 private:
  /// The frame of the limitation-tested operations: `code` is the hundred of their breadcrumbs (x01 no
  /// B-rep feature, x02 a failed limitation test, x99 a modeler error); `clear` empties the out argument.
  template <class Work, class Clear>
  HRESULT Limited(const char* text, int code, int limitation, Clear&& clear, Work&& work);
  HRESULT NecessaryBySelector(QORIMfBRep& brep, QORListValQORISpecObject_var& features, int& code);
  HRESULT SolvableBySelector(QORIMfBRep& brep, const QORIZviMechanicalFeature_var& feature, bool& solvable, int& code);
};

class QORZvrUseBRepImpl : public QORZvrUseBRepAdapter {
  QOR_CLASS(QORZvrUseBRepImpl);
};

/// The build flags and internal body of a B-rep feature, to derive from.
class QORZvrUseMfBRepAdapter : public QORIZviUseMfBRep {
 public:
  HRESULT GetBRepFlag(bool& flag) override;
  HRESULT GetBRepBuildType(int& type) override;
  HRESULT GetBRepInternalBody(QORBody_var& body) override;
};

class QORZvrUseMfBRepImpl : public QORZvrUseMfBRepAdapter {
  QOR_CLASS(QORZvrUseMfBRepImpl);
};

/// The edges and sharpness of a relimited or functional edge feature.
class QORZvrUseMfEdge : public QORIZviUseMfEdge {
  QOR_CLASS(QORZvrUseMfEdge);

 public:
  /// Both outs emptied first, and again on a failure; E_FAIL when the edge feature gives a number of
  /// orientations other than its number of edges.
  HRESULT GetEdges(QORListValQORBaseUnknown_var& edges, QORRawCollint& orientations,
                   const QORBaseUnknown_var& element) override;
  HRESULT GetSharpness(int& sharpness, const QORBaseUnknown_var& element) override;
};
