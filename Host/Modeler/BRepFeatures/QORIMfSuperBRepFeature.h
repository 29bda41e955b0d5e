/*
 * Sets the contract through which callers and the attached propagation drive one widening of a
 * B-rep feature, with no state or code of its own. A caller gives a propagation by Init, fills the
 * initial and backup lists, then asks for a resolution in a scope. Control also runs the other
 * way: the propagation asks this feature for its initial cells, body and B-reps, then answers the
 * widened cells. Results come back through reference arguments, while scopes travel as plain
 * pointers.
 */
#pragma once
// The super B-rep feature: the child of a B-rep feature that widens it by a propagation, with initial and
// backup B-reps, and resolves the widened set into an internal scope of its own.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

// Declarations are enough because both classes appear here only behind pointers; code that calls
// into a scope or a configuration needs their full definitions.
class QORBrpScope;
class QORSoftwareConfiguration;

/// Selectors of a resolution.
using QORListValQORReportSelect_var = QORList<QORReportSelect_var>;

/// Element arguments hold a B-rep feature, a B-rep access or a cell. The context that some resolutions
/// take is passed through by callers. Declaration order is the interface order.
class QORIMfSuperBRepFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSuperBRepFeature);

 public:
  // A class that overrides just one Init hides the other for calls made through that class's own
  // type, so override both or bring them in with a using declaration.
  virtual void Init(const QORISpecObject_var& propagation, std::uint32_t superBRepType) = 0;
  virtual void Init(const QORISpecObject_var& propagation) = 0;
  virtual QORIMfPropagation_var GetPropagation() = 0;
  // Takes the propagation as a feature object, whereas GetPropagation answers its
  // QORIMfPropagation interface.
  virtual void SetPropagation(const QORISpecObject_var& propagation) = 0;
  /// The feature's father, empty when it has none.
  virtual QORIMfBRep_var GetInitialBRep() = 0;

  /// @name Initial B-reps.
  ///@{
  virtual void AddInit(const QORBaseUnknown_var& element) = 0;
  virtual void AddInit(const QORIMfBRep_var& brep, int mode) = 0;
  // A literal 0 selects this overload, since an exact int match beats a conversion to a handle.
  virtual void RemoveInit(int position) = 0;
  virtual void RemoveInit(const QORBaseUnknown_var& element) = 0;
  virtual int GetNbInits() = 0;
  virtual QORBaseUnknown_var GetInit(int position) = 0;
  virtual bool IsInit(const QORBaseUnknown_var& element) = 0;
  virtual void SetInitsFromNamingReference(QORNamingReference* reference) = 0;
  // Serves one initial B-rep at a time, the counterpart of QORIMfPropagation::GetCells, which also
  // takes an index and a scope.
  virtual int ResolveInit(int position, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) = 0;
  ///@}

  /// @name Backup B-reps.
  ///@{
  virtual void AddSecours(const QORBaseUnknown_var& element) = 0;
  // QORIMfSuperBRep can read the backups and switch their mode but not add or remove one, so
  // callers holding that interface go through GetSuperBRepFeature first.
  virtual void AddSecours(const QORIMfBRep_var& brep, int mode) = 0;
  virtual int GetNbSecours() = 0;
  virtual void SetWithAutomaticSecours() = 0;
  virtual void SetWithoutSecours() = 0;
  // Tells the automatic mode only; GetNbSecours gives the number of backups.
  virtual bool IsWithAutomaticSecours() = 0;
  virtual QORBaseUnknown_var GetSecours(int position) = 0;
  virtual bool IsSecours(const QORBaseUnknown_var& element) = 0;
  virtual void RemoveSecours(int position) = 0;
  virtual void RemoveSecours(const QORBaseUnknown_var& element) = 0;
  virtual bool IsWithAutomaticSecondaryInits() = 0;
  virtual void SetWithAutomaticSecondaryInits() = 0;
  virtual void SetSecoursFromNamingReference(QORNamingReference* reference) = 0;
  ///@}

  /// @name Internal scope and body.
  ///@{
  virtual QORBrpScope* BuildInternalResult(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                                           QORListValQORBaseUnknown_var& cells,
                                           QORListValQORReportSelect_var& selectors, QORRawCollint& kinds) = 0;
  virtual QORBrpScope* GetInternalScope() = 0;
  virtual QORBrpScope* CreateInternalScope() = 0;
  // A QORBrpScope pointer does not keep its scope alive, so fetch it again after this call instead
  // of using one obtained before.
  virtual void DeleteInternalScope() = 0;
  virtual QORBody_var GetInternalBody() = 0;
  virtual QORBody_var GetBodyOfScope(QORBrpScope* scope) = 0;
  ///@}

  /// @name Resolution.
  ///@{
  virtual int ResolveWithoutPropagation(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) = 0;
  /// 1 or 0.
  virtual int IsSolvable(QORBrpScope* scope, const QORBaseUnknown_var& context, int mode) = 0;
  // Fills three lists where GNResolveCells fills two: selectors come back only here and from
  // BuildInternalResult.
  virtual int GNResolve(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells,
                        QORListValQORReportSelect_var& selectors, QORRawCollint& kinds, int mode) = 0;
  virtual int GNResolveCells(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells,
                             QORRawCollint& flags, int mode) = 0;
  virtual int GNResolveBReps(QORBrpScope* scope, const QORBaseUnknown_var& context,
                             QORListValQORBaseUnknown_var& accesses, QORRawCollint& flags, int mode) = 0;
  /// 0.
  virtual int GNResolveNodes(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                             QORListValQORBaseUnknown_var& accesses, QORRawCollint& flags, int mode) = 0;
  /// 0.
  virtual int GNResolveBrpObjects(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                                  QORListPtrQORBrpObject& nodes, QORRawCollint& flags, int mode) = 0;
  ///@}

  virtual int IsSame(const QORHandle<QORIMfSuperBRepFeature>& other) = 0;
  /// Built around the initial B-rep's naming reference.
  virtual QORNamingReference_var GetNamingReference(QORNamingReference* initialReference) = 0;

  /// @name The stored features of the initial and backup lists.
  ///@{
  virtual void AppendInit(const QORISpecObject_var& feature) = 0;
  // Needs both the stored feature and its position, which must name the same entry; GetInitLabel
  // reads the feature at a position.
  virtual void RemoveInitLabel(const QORISpecObject_var& feature, int position) = 0;
  virtual QORISpecObject_var GetInitLabel(int position) = 0;
  virtual void AppendSecours(const QORISpecObject_var& feature) = 0;
  virtual void RemoveSecoursLabel(const QORISpecObject_var& feature, int position) = 0;
  virtual QORISpecObject_var GetSecoursLabel(int position) = 0;
  ///@}

  virtual QORBody_var GetBody(int mode) = 0;
  virtual QORBody_var GetSickBody() = 0;
  virtual QORBody_var GetSickInternalBody() = 0;
  // Typed cells, unlike the GetCells overloads below, whose lists hold base handles that must be
  // asked for their cell interface.
  virtual QORListValQORCell_var GetSickInternalCells() = 0;
  // A literal nullptr as first argument selects this overload, because a pointer conversion beats
  // a conversion to a handle.
  virtual int GetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) = 0;
  virtual int GetCells(const QORISpecObject_var& context, QORListValQORBaseUnknown_var& cells, int mode) = 0;
  virtual int GetCells(QORListValQORBaseUnknown_var& cells, int mode) = 0;
};
using QORIMfSuperBRepFeature_var = QORHandle<QORIMfSuperBRepFeature>;
