#pragma once
// The persistent B-rep feature as the part-modelling interfaces see it: a feature of the part that names a
// face, an edge, a vertex, a domain or a volume of another feature's result and finds it again at every
// build.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORReportSelect;

using QORNamingReference_var = QORHandle<QORNamingReference>;

/// The public operations of a B-rep feature: its kind and flags, its support and label, what it resolves
/// to in a context, its body and sick body, its initialisation. Declaration order is the interface order.
class QORIMfBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBRep);

 public:
  /// 0 functional, 1 relimited, 2 border, 3 wire, 4 none.
  virtual int GetBRepType() = 0;
  virtual bool IsBRepType(int brepType) = 0;
  virtual bool IsSuperBRepMode(std::uint32_t mode) = 0;
  virtual bool IsSemanticBRep() = 0;
  virtual int IsSameLabel(const QORUnicodeString& label) = 0;
  virtual int IsSame(const QORBaseUnknown_var& other) = 0;
  virtual bool IsSelectionCompatible(const QORIBRepAccess_var& selection) = 0;
  /// The cells in the result of `result` (the feature's own resolution scope when empty).
  virtual QORListValQORBaseUnknown_var GetCells(const QORISpecObject_var& result) = 0;
  virtual QORListValQORBaseUnknown_var GetCellGeometries(const QORBaseUnknown_var& context) = 0;
  /// A new selection with a new support and featurize mode.
  virtual int Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& support,
                     std::uint32_t featurizeMode) = 0;
  virtual int Modify(const QORIBRepAccess_var& selection) = 0;
  virtual QORISpecObject_var GetSupport() = 0;
  virtual void GetMasterSupport(QORISpecObject_var& support) = 0;
  virtual int UpdateSupport(const QORISpecObject_var& support) = 0;
  virtual int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) = 0;
  /// How many faces the label names.
  virtual int GetCard() = 0;
  virtual int IsSolvable(const QORBaseUnknown_var& context) = 0;
  /// 0 not connex, 1 connex, 2 undetermined.
  virtual int GetConnexity(const QORBaseUnknown_var& context) = 0;
  /// The access objects of the resolved elements in a context.
  virtual QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) = 0;
  virtual QORListValQORBaseUnknown_var GetRSurs(const QORISpecObject_var& feature, int index) = 0;
  virtual QORListValQORBaseUnknown_var GetRSurs(int index) = 0;
  virtual QORMfBRepBuildType GetBRepBuildType() = 0;
  virtual QORBody_var CalcBody(int mode) = 0;
  /// The body of the internal scope, empty when none.
  virtual QORBody_var GetBody() = 0;
  virtual QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int index) = 0;
  virtual QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int index) = 0;
  virtual QORListValQORBaseUnknown_var GetFaces(int index) = 0;
  virtual QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) = 0;
  virtual int IsImpactedBy(const QORISpecObject_var& feature) = 0;
  virtual void ListNecessaryFeatures(QORListValQORISpecObject_var& features) = 0;
  virtual void CreateSickBody(QORBody_var& body) = 0;
  virtual void GetSickBody(QORBody_var& body) = 0;
  virtual void GetSickCells(QORListValQORBaseUnknown_var& cells) = 0;
  virtual HRESULT GetBrepFtrDimension(int& dimension, int& category) = 0;
  virtual HRESULT GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetBrepFtrInputs(int mode, QORListValQORISpecObject_var& inputs) = 0;
  virtual void SetSickBody(const QORBody_var& body) = 0;
  /// @name Initialisation from a label text, a spec label or an access; 0 on success.
  ///@{
  virtual int Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType,
                   std::uint32_t featurizeMode, double version) = 0;
  virtual int Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
                   std::uint32_t featurizeMode, double version) = 0;
  virtual int Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
                   std::uint32_t featurizeMode, double version) = 0;
  ///@}
  virtual double GetBRepVersion() = 0;
  /// 0 vertex, 1 edge, 2 face, 3 volume; -1 unknown.
  virtual int GetDimension() = 0;
  virtual int SetSupport(const QORISpecObject_var& support) = 0;
  virtual int UnsetSupport() = 0;
  virtual QORISpecObject_var GetConnectedSupport() = 0;
  virtual bool IsSupportOnShapeInOut() = 0;
  virtual QORISpecObject_var GetSpecLabel() = 0;
  virtual void SetSpecLabel(const QORISpecObject_var& specLabel) = 0;
  /// A new selector; the caller gives it back through DeleteSelector.
  virtual QORHandle<QORReportSelect> GetSelector() = 0;
  virtual void DeleteSelector(QORHandle<QORReportSelect> selector) = 0;
  /// The extended label of the feature's selector.
  virtual QORUnicodeString GetEtiquette() = 0;
  virtual void SetEtiquette(const QORUnicodeString& label) = 0;
  /// Makes the feature a super B-rep, widened by the given propagation.
  virtual QORISpecObject_var SetSuperBRep(const QORBaseUnknown_var& propagation, std::uint32_t mode) = 0;
  virtual QORISpecObject_var CreateSuperBRepFeature(const QORBaseUnknown_var& propagation) = 0;
  virtual QORISpecObject_var GetResolveScopeAccess(const QORBaseUnknown_var& context) = 0;
  virtual void GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) = 0;
  virtual int UpdateCache() = 0;
  virtual QORNamingReference_var GetNamingReference() = 0;
};
using QORIMfBRep_var = QORHandle<QORIMfBRep>;

/// A B-rep feature whose result is a feature of its own (relimited faces and edges, domains, volumes):
/// the operations of QORIMfBRep, nothing more.
class QORIMfBRepFeature : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfBRepFeature);
};
using QORIMfBRepFeature_var = QORHandle<QORIMfBRepFeature>;
